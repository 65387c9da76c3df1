#include "platform/win32/RadioButtonPeer.h"

#include "platform/win32/Dispatch.h"

namespace win32 {

void RadioButtonPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.systemClass = L"BUTTON";
    window.style = BS_RADIOBUTTON;  // not BS_AUTORADIOBUTTON, as with check boxes
    if (params.alignment == 0)
        window.style |= BS_LEFTTEXT;
}

LRESULT RadioButtonPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = ButtonPeer::OnMessage(window, message, wp, lp);
    // A radio button reached from the keyboard (the arrow keys in its group)
    // is chosen as well, as with the system's automatic ones; a mouse press
    // chooses it when the button is released. The host may have destroyed
    // the control meanwhile: nothing of this peer is touched before Of says
    // it is still there.
    if (message == WM_SETFOCUS && Of(window) == this && GetKeyState(VK_LBUTTON) >= 0 &&
        Send(window, BM_GETCHECK) != BST_CHECKED) {
        Guarded([&] { Host().PeerClicked(); });
    }
    return result;
}

}  // namespace win32
