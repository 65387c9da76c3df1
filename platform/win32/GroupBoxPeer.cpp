#include "platform/win32/GroupBoxPeer.h"

namespace win32 {

void GroupBoxPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    (void)params;
    window.systemClass = L"BUTTON";
    window.style = BS_GROUPBOX | WS_CLIPCHILDREN;
    window.exStyle = WS_EX_CONTROLPARENT;
}

LRESULT GroupBoxPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_ERASEBKGND) {
        // A group box does not paint its own background.
        HBRUSH brush = OwnBrush();
        if (brush == nullptr) {
            brush = reinterpret_cast<HBRUSH>(
                Send(GetParent(window), WM_CTLCOLORSTATIC, wp, reinterpret_cast<LPARAM>(window)));
        }
        FillBackground(window, reinterpret_cast<HDC>(wp), brush);
        return 1;
    }
    return WindowPeer::OnMessage(window, message, wp, lp);
}

}  // namespace win32
