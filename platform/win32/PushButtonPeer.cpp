#include "platform/win32/PushButtonPeer.h"

#include "platform/win32/FormPeer.h"

namespace win32 {

void PushButtonPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.systemClass = L"BUTTON";
    window.style = params.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void PushButtonPeer::Created(const os::PeerSpec& params) {
    if (FormPeer* form = Form()) {
        if (params.defaultButton)
            form->SetDefaultButton(Window());
        if (params.cancelButton)
            form->SetCancelButton(Window());
    }
}

}  // namespace win32
