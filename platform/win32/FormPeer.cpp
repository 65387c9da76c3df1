#include "platform/win32/FormPeer.h"

#include "platform/win32/Dispatch.h"
#include "platform/win32/DllSearch.h"
#include "platform/win32/PushButtonPeer.h"
#include "platform/win32/Utf16.h"

namespace win32 {

namespace {

// WM_DPICHANGED, which the headers of the oldest systems lack.
constexpr UINT kDpiChanged = 0x02E0;

bool Usable(HWND window) {
    return window != nullptr && IsWindow(window) && IsWindowVisible(window) &&
           IsWindowEnabled(window);
}

struct HintTools {
    HWND form;
    HWND tips;
};

// For each window on the form: the hint of the control whose own window it
// is (an inner window is registered with its control's).
BOOL CALLBACK RegisterHintOf(HWND window, LPARAM tools) {
    const auto& t = *reinterpret_cast<const HintTools*>(tools);
    WindowPeer* peer = WindowPeer::Of(window);
    if (peer != nullptr && peer->Window() == window && peer->ShowsHint())
        peer->RegisterHint(t.tips, t.form);
    return TRUE;
}

}  // namespace

DWORD FormWindowStyle(os::BorderStyle style, DWORD* exStyle) {
    *exStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
    switch (style) {
        case os::BorderStyle::None:
            return WS_POPUP;
        case os::BorderStyle::Single:
            return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        case os::BorderStyle::Sizeable:
            return WS_OVERLAPPEDWINDOW;
        case os::BorderStyle::Dialog:
            *exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        case os::BorderStyle::ToolWindow:
            *exStyle = WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW;
            return WS_CAPTION | WS_SYSMENU;
        case os::BorderStyle::SizeToolWindow:
            *exStyle = WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW;
            return WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    }
    return WS_POPUP;
}

FormPeer* FormPeer::OfWindow(HWND window) {
    return dynamic_cast<FormPeer*>(WindowPeer::Of(window));
}

void FormPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.ownClass = Widen(params.className.empty() ? "TForm" : params.className);
    window.style = FormWindowStyle(params.borderStyle, &window.exStyle) | WS_CLIPCHILDREN;
    // Owned by the hidden application window, like every top-level window of
    // the application; WS_EX_APPWINDOW keeps its taskbar button.
    window.topLevel = true;
    window.owner = reinterpret_cast<HWND>(Backend().ApplicationWindow());
}

void FormPeer::Created(const os::PeerSpec& params) {
    if (params.borderStyle == os::BorderStyle::Dialog) {
        // A dialog frame cannot be sized, minimised or maximised.
        HMENU menu = GetSystemMenu(Window(), FALSE);
        for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE}) {
            DeleteMenu(menu, command, MF_BYCOMMAND);
        }
    }
}

LRESULT FormPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_COMMAND:
            if (lp == 0) {
                // From the dialog manager: Escape (IDCANCEL) or an Enter that
                // found no default button (IDOK).
                if (LOWORD(wp) == IDCANCEL)
                    DialogKey(VK_ESCAPE);
                return 0;
            }
            break;

        case WM_CLOSE:
            // The control decides; the window is never destroyed from here.
            Guarded([&] { Host().PeerCloseRequest(); });
            return 0;

        case WM_QUERYENDSESSION: {
            bool agreed = true;
            Guarded([&] { agreed = Host().PeerQueryEndSession(); });
            return agreed ? TRUE : FALSE;
        }

        case WM_ENDSESSION:
            // wParam FALSE: the session goes on after all, nothing to do.
            // TRUE: the host may free the form and this peer, or end the
            // process; nothing of the peer is used after the call.
            if (wp != FALSE) {
                os::PeerHost& host = Host();
                Guarded([&] { host.PeerEndSession(); });
            }
            return 0;

        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(Window(), focus))
                    lastFocus_ = focus;
                return 0;
            } else {
                // Back to the control that had the focus, or the first tab stop.
                HWND target = lastFocus_;
                if (!Usable(target) || !IsChild(Window(), target)) {
                    target = GetNextDlgTabItem(Window(), nullptr, FALSE);
                }
                if (Usable(target)) {
                    ::SetFocus(target);
                    return 0;
                }
            }
            break;

        case kDpiChanged: {
            // Moved to a screen of another scale (per-monitor awareness):
            // the form scales its layout, then the window takes the place
            // and size the system suggests for the new scale.
            Guarded([&] { Host().PeerScaleChanged(HIWORD(wp)); });
            const auto* suggested = reinterpret_cast<const RECT*>(lp);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }

        case DM_GETDEFID: {
            HWND target = EnterTarget();
            if (target == nullptr)
                return 0;
            return MAKELRESULT(GetDlgCtrlID(target), DC_HASDEFID);
        }

        case WM_NEXTDLGCTL: {
            // Tab and Shift+Tab from the dialog manager, or a given control.
            HWND next = nullptr;
            if (LOWORD(lp) != 0) {
                next = reinterpret_cast<HWND>(wp);
            } else {
                HWND focus = GetFocus();
                if (focus != nullptr && !IsChild(Window(), focus))
                    focus = nullptr;
                next = GetNextDlgTabItem(Window(), focus, wp != 0);
            }
            if (next != nullptr) {
                ::SetFocus(next);
                if ((Send(next, WM_GETDLGCODE) & DLGC_HASSETSEL) != 0) {
                    Send(next, EM_SETSEL, 0, -1);
                }
            }
            return 0;
        }
    }
    return WindowPeer::OnMessage(window, message, wp, lp);
}

HWND FormPeer::EnterTarget() const {
    HWND focus = GetFocus();
    if (dynamic_cast<PushButtonPeer*>(WindowPeer::Of(focus)) != nullptr &&
        IsChild(Window(), focus) && Usable(focus)) {
        return focus;
    }
    return Usable(defaultButton_) ? defaultButton_ : nullptr;
}

bool FormPeer::DialogKey(WPARAM key) {
    HWND target = key == VK_RETURN        ? EnterTarget()
                  : Usable(cancelButton_) ? cancelButton_
                                          : nullptr;
    WindowPeer* button = WindowPeer::Of(target);
    if (button == nullptr)
        return false;
    Guarded([&] { button->Host().PeerClicked(); });
    return true;
}

void FormPeer::HintChanged(WindowPeer& control) {
    if (toolTips_ != nullptr) {
        control.RegisterHint(toolTips_, Window());
        return;
    }
    if (!control.ShowsHint() || toolTipsQueued_)
        return;
    toolTipsQueued_ = true;
    // By window: the form may be gone by then.
    HWND self = Window();
    Backend().WhenIdle([self] {
        if (FormPeer* form = OfWindow(self))
            form->MakeToolTips();
    });
}

void FormPeer::MakeToolTips() {
    if (toolTips_ != nullptr)
        return;
    // The common controls come from the system folder, loaded by path: an
    // import would be resolved from the program's folder first.
    static const auto init =
        SystemFunction<decltype(&InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    init(&classes);
    toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (toolTips_ == nullptr)
        return;
    // Long hints wrap instead of running off the screen.
    Send(toolTips_, TTM_SETMAXTIPWIDTH, 0, 400);
    HintTools tools{Window(), toolTips_};
    EnumChildWindows(Window(), RegisterHintOf, reinterpret_cast<LPARAM>(&tools));
}

// ---- os::Peer --------------------------------------------------------------------

void FormPeer::SetVisible(bool visible) {
    if (Window() == nullptr)
        return;
    ShowWindow(Window(), visible ? SW_SHOW : SW_HIDE);
    if (visible)
        SetForegroundWindow(Window());
    RethrowPending();
}

void FormPeer::SetFocus() {
    if (Window() == nullptr)
        return;
    SetForegroundWindow(Window());
    SetActiveWindow(Window());
    RethrowPending();
}

}  // namespace win32
