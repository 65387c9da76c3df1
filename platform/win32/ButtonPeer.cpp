#include "platform/win32/ButtonPeer.h"

#include "platform/win32/Dispatch.h"

namespace win32 {

void ButtonPeer::Notify(unsigned code) {
    if (code == BN_CLICKED)
        Guarded([&] { Host().PeerClicked(); });
}

void ButtonPeer::SetChecked(bool checked) {
    if (Window() == nullptr)
        return;
    Send(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool ButtonPeer::Checked() const {
    return Window() != nullptr && Send(Window(), BM_GETCHECK) == BST_CHECKED;
}

void ButtonPeer::SetCheckState(int state) {
    if (Window() == nullptr)
        return;
    Send(Window(), BM_SETCHECK,
         state == 1   ? BST_CHECKED
         : state == 2 ? BST_INDETERMINATE
                      : BST_UNCHECKED);
}

}  // namespace win32
