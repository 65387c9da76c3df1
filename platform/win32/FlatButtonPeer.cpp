#include "platform/win32/FlatButtonPeer.h"

#include "platform/win32/Dispatch.h"

namespace win32 {

void FlatButtonPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    (void)params;
    window.systemClass = L"BUTTON";
    window.style = BS_PUSHBUTTON;
}

LRESULT FlatButtonPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            return Mouse(message, lp);
    }
    return ButtonPeer::OnMessage(window, message, wp, lp);
}

LRESULT FlatButtonPeer::Mouse(UINT message, LPARAM lp) {
    HWND self = Window();
    RECT client;
    GetClientRect(self, &client);
    POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    // Pushed while the mouse holds it down over the button, else as its Down state.
    auto show = [this, self](bool pushed) {
        Send(self, BM_SETSTATE, pushed || down_ ? TRUE : FALSE);
    };
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            tracking_ = true;
            SetCapture(self);
            show(true);
            break;
        case WM_MOUSEMOVE:
            if (tracking_)
                show(PtInRect(&client, at) != 0);
            break;
        case WM_LBUTTONUP:
            if (tracking_) {
                tracking_ = false;
                ReleaseCapture();
                show(false);
                if (PtInRect(&client, at))
                    Guarded([&] { Host().PeerClicked(); });
            }
            break;
        case WM_CAPTURECHANGED:
            if (tracking_) {
                tracking_ = false;
                show(false);
            }
            break;
    }
    return 0;
}

void FlatButtonPeer::SetChecked(bool checked) {
    if (Window() == nullptr)
        return;
    down_ = checked;  // a speed button shows its Down state pushed in
    Send(Window(), BM_SETSTATE, down_ ? TRUE : FALSE);
}

}  // namespace win32
