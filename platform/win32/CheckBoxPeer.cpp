#include "platform/win32/CheckBoxPeer.h"

namespace win32 {

void CheckBoxPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.systemClass = L"BUTTON";
    window.style = BS_CHECKBOX;  // not BS_AUTOCHECKBOX: the control owns the state
    if (params.alignment == 0)
        window.style |= BS_LEFTTEXT;
}

void CheckBoxPeer::SetCheckState(int state) {
    if (Window() != nullptr && state == 2) {
        // Only a three-state box shows the grayed state; the control still owns it.
        LONG style = GetWindowLongW(Window(), GWL_STYLE);
        if ((style & BS_TYPEMASK) != BS_3STATE) {
            SetWindowLongW(Window(), GWL_STYLE, (style & ~BS_TYPEMASK) | BS_3STATE);
        }
    }
    ButtonPeer::SetCheckState(state);
}

}  // namespace win32
