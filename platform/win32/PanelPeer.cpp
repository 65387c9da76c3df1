#include "platform/win32/PanelPeer.h"

#include <string>

#include "platform/win32/Utf16.h"

namespace win32 {

namespace {

// One bevel of a panel: width lines, the top and left ones in top, the
// bottom and right ones in bottom; r shrinks by the width.
void DrawBevel(HDC dc, RECT& r, int kind, int width) {
    if (kind == 0)
        return;
    COLORREF top = GetSysColor(kind == 1 ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    COLORREF bottom = GetSysColor(kind == 1 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    for (int i = 0; i < width && r.right > r.left && r.bottom > r.top; ++i) {
        if (kind != 3) {  // a space bevel is blank
            HBRUSH topBrush = CreateSolidBrush(top);
            HBRUSH bottomBrush = CreateSolidBrush(bottom);
            RECT edge{r.left, r.top, r.right, r.top + 1};
            FillRect(dc, &edge, topBrush);
            edge = {r.left, r.top, r.left + 1, r.bottom};
            FillRect(dc, &edge, topBrush);
            edge = {r.left, r.bottom - 1, r.right, r.bottom};
            FillRect(dc, &edge, bottomBrush);
            edge = {r.right - 1, r.top, r.right, r.bottom};
            FillRect(dc, &edge, bottomBrush);
            DeleteObject(topBrush);
            DeleteObject(bottomBrush);
        }
        InflateRect(&r, -1, -1);
    }
}

}  // namespace

PanelPeer::PanelPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host)
    : WindowPeer(windowing, params, host),
      alignment_(params.alignment),
      bevelOuter_(params.bevelOuter),
      bevelInner_(params.bevelInner),
      bevelWidth_(params.bevelWidth),
      borderWidth_(params.borderWidth) {}

void PanelPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.ownClass = Widen(params.className.empty() ? "TPanel" : params.className);
    window.style = WS_CLIPCHILDREN;
    window.exStyle = WS_EX_CONTROLPARENT;
}

LRESULT PanelPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_PAINT) {
        Paint();
        return 0;
    }
    return WindowPeer::OnMessage(window, message, wp, lp);
}

void PanelPeer::TextChanged() {
    InvalidateRect(Window(), nullptr, TRUE);  // the caption is painted here
}

void PanelPeer::Paint() {
    HWND self = Window();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(self, &paint);
    RECT r;
    GetClientRect(self, &r);
    DrawBevel(dc, r, bevelOuter_, bevelWidth_);
    InflateRect(&r, -borderWidth_, -borderWidth_);
    DrawBevel(dc, r, bevelInner_, bevelWidth_);
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(self)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(self, caption.data(), static_cast<int>(caption.size()))));
    if (!caption.empty()) {
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(Send(self, WM_GETFONT)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(self) ? TextColor() : GetSysColor(COLOR_GRAYTEXT));
        UINT align = alignment_ == 0 ? DT_LEFT : alignment_ == 1 ? DT_RIGHT : DT_CENTER;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
                  align | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
    }
    EndPaint(self, &paint);
}

}  // namespace win32
