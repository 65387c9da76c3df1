#include "platform/win32/WindowPeer.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/win32/Dispatch.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/PeerProperties.h"
#include "platform/win32/Utf16.h"

namespace win32 {

namespace {

// The peer of each of the program's windows that has one. It is looked up
// for every message a window gets, so it is kept here rather than in a
// window property, which Wine reads through its server (tens of
// microseconds a look). Windows are made and used on the user-interface
// thread only.
std::unordered_map<HWND, WindowPeer*>& Peers() {
    static std::unordered_map<HWND, WindowPeer*> peers;
    return peers;
}

// The class-library colours: 0x00BBGGRR, or a system colour index with the
// high bit set; clNone and clDefault leave the system's colours.
constexpr std::int32_t kNoColor = 0x1FFFFFFF;
constexpr std::int32_t kDefaultColor = 0x20000000;

COLORREF ToColorRef(std::int32_t color) {
    auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0x80000000u)
        return GetSysColor(static_cast<int>(bits & 0xFF));
    return bits & 0x00FFFFFFu;
}

}  // namespace

const wchar_t* CursorShape(os::Cursor cursor) {
    switch (cursor) {
        case os::Cursor::HourGlass:
            return IDC_WAIT;
        case os::Cursor::IBeam:
            return IDC_IBEAM;
        default:
            return IDC_ARROW;
    }
}

void WindowPeer::RegisterOwnClass(const std::wstring& name) {
    static std::vector<std::wstring> registered;
    for (const std::wstring& known : registered) {
        if (known == name)
            return;
    }
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = OwnClassProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = name.c_str();
    if (RegisterClassExW(&cls) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw EInvalidOperation("Error registering window class (" +
                                std::to_string(GetLastError()) + ")");
    }
    registered.push_back(name);
}

WindowPeer* WindowPeer::Of(HWND window) {
    if (window == nullptr)
        return nullptr;
    const auto& peers = Peers();
    auto found = peers.find(window);
    return found != peers.end() ? found->second : nullptr;
}

void WindowPeer::ShowAllHeldBack() {
    // A copy: showing may change the table (it should not, but a handler
    // may run while a window paints).
    std::vector<HWND> windows;
    for (const auto& [window, peer] : Peers()) {
        if (peer->Window() == window)
            windows.push_back(window);
    }
    for (HWND window : windows) {
        if (WindowPeer* peer = Of(window))
            peer->ShowHeldBack();
    }
}

WindowPeer::WindowPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host)
    : windowing_(windowing), host_(host), textColor_(ToColorRef(params.font.color)) {}

void WindowPeer::Create(const os::PeerSpec& params, WindowPeer* parent) {
    WindowSpec shape;
    shape.height = params.bounds.height;
    Describe(params, shape);
    const bool ownClass = !shape.ownClass.empty();
    if (ownClass)
        RegisterOwnClass(shape.ownClass);
    HWND parentWindow = shape.owner;
    HMENU id = nullptr;
    if (!shape.topLevel) {
        parentWindow = parent != nullptr ? parent->hwnd_ : nullptr;
        shape.style |= WS_CHILD | WS_CLIPSIBLINGS;
        id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(windowing_.NextControlId()));
    }
    if (!params.enabled)
        shape.style |= WS_DISABLED;
    if (params.tabStop && TakesFocus())
        shape.style |= WS_TABSTOP;
    // A control on a window that does not show yet is made visible at once:
    // nothing of it can show before it is set up, and showing it afterwards
    // would cost a round of its own. On a window that shows, it is shown
    // once it has its font and colours.
    bool showLater = params.visible;
    if (params.visible && !shape.topLevel && !IsWindowVisible(parentWindow)) {
        shape.style |= WS_VISIBLE;
        showLater = false;
    }

    HWND window =
        CreateWindowExW(shape.exStyle, ownClass ? shape.ownClass.c_str() : shape.systemClass,
                        Widen(params.text).c_str(), shape.style, params.bounds.left,
                        params.bounds.top, params.bounds.width, shape.height, parentWindow, id,
                        GetModuleHandleW(nullptr), ownClass ? this : nullptr);
    if (window == nullptr) {
        throw EInvalidOperation("Error creating window (" + std::to_string(GetLastError()) + ")");
    }
    hwnd_ = window;  // an own class's window has it from WM_NCCREATE on
    if (!ownClass)
        baseProc_ = Subclass(hwnd_);
    inner_ = FindInnerWindow();
    if (inner_ != nullptr)
        innerProc_ = Subclass(inner_);
    if (!params.name.empty()) {
        nameAtom_ = GlobalAddAtomW(Widen(params.name).c_str());
        if (nameAtom_ != 0) {
            SetPropW(hwnd_, kComponentNameProperty,
                     reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(nameAtom_)));
        }
    }
    ApplyFont(params.font, FALSE);
    Created(params);
    if (params.showHint && !params.hint.empty())
        SetHint(params.hint, true);
    if (showLater)
        ShowWindow(hwnd_, shape.topLevel ? SW_SHOW : SW_SHOWNA);
}

void WindowPeer::ApplyFont(const os::FontSpec& wanted, BOOL redraw) {
    const Windowing::Font& font = windowing_.FontFor(wanted);
    Send(hwnd_, WM_SETFONT, static_cast<WPARAM>(font.handle), redraw);
    SetPropW(hwnd_, kFontProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(font.atom)));
}

WNDPROC WindowPeer::Subclass(HWND window) {
    Peers()[window] = this;
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

void WindowPeer::Destroy() {
    destroying_ = true;
    if (hwnd_ != nullptr)
        DestroyWindow(hwnd_);  // OnNcDestroy detaches
}

WindowPeer::~WindowPeer() {
    Destroy();  // no window is left by now, unless a kind's destructor forgot it
    if (brush_ != nullptr)
        DeleteObject(brush_);
}

FormPeer* WindowPeer::Form() const {
    if (hwnd_ == nullptr)
        return nullptr;
    return FormPeer::OfWindow(GetAncestor(hwnd_, GA_ROOT));
}

void WindowPeer::FillBackground(HWND window, HDC dc, HBRUSH brush) {
    RECT r;
    GetClientRect(window, &r);
    FillRect(dc, &r, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

// ---- window procedures ----------------------------------------------------------

LRESULT CALLBACK WindowPeer::OwnClassProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) {
        auto* peer = static_cast<WindowPeer*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        peer->hwnd_ = window;
        Peers()[window] = peer;
    }
    WindowPeer* peer = Of(window);
    if (peer == nullptr)
        return DefWindowProcW(window, message, wp, lp);
    return peer->OnMessage(window, message, wp, lp);
}

LRESULT CALLBACK WindowPeer::SubclassProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    WindowPeer* peer = Of(window);
    if (peer == nullptr)
        return DefWindowProcW(window, message, wp, lp);
    return peer->OnMessage(window, message, wp, lp);
}

LRESULT WindowPeer::Base(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    WNDPROC base = window == inner_ ? innerProc_ : baseProc_;
    if (base == nullptr)
        return DefWindowProcW(window, message, wp, lp);
    return CallWindowProcW(base, window, message, wp, lp);
}

LRESULT WindowPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_NCDESTROY:
            return OnNcDestroy(window, message, wp, lp);

        case WM_COMMAND: {
            // Notifications reach the control's parent, whichever that is:
            // every peer passes them on to the control's own host.
            WindowPeer* child = Of(reinterpret_cast<HWND>(lp));
            if (lp != 0 && child != nullptr && child != this) {
                child->Notify(HIWORD(wp));
                return 0;
            }
            break;
        }

        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            WindowPeer* child = Of(reinterpret_cast<HWND>(lp));
            if (child != nullptr && child != this) {
                return child->ControlColor(reinterpret_cast<HDC>(wp),
                                           Base(window, message, wp, lp));
            }
            break;
        }

        case WM_ERASEBKGND:
            if (brush_ != nullptr) {
                FillBackground(window, reinterpret_cast<HDC>(wp), brush_);
                return 1;
            }
            break;

        case WM_SETCURSOR:
            if (windowing_.CurrentCursor() == os::Cursor::Default &&
                cursor_ != os::Cursor::Default && reinterpret_cast<HWND>(wp) == window &&
                LOWORD(lp) == HTCLIENT) {
                ::SetCursor(LoadCursorW(nullptr, CursorShape(cursor_)));
                return TRUE;
            }
            if (windowing_.CurrentCursor() != os::Cursor::Default) {
                ::SetCursor(LoadCursorW(nullptr, CursorShape(windowing_.CurrentCursor())));
                return TRUE;
            }
            break;

        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            LRESULT result = Base(window, message, wp, lp);
            // Focus moving between a combo box and its own edit line is no change.
            if (Of(reinterpret_cast<HWND>(wp)) != this)
                Guarded([&] { host_.PeerFocusChanged(message == WM_SETFOCUS); });
            return result;
        }

        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            Windowing::ReportedKey& reported = windowing_.reportedKey;
            if (reported.window == reinterpret_cast<std::uintptr_t>(window) && reported.key == wp) {
                reported = {};  // the message loop has asked the host already
                break;
            }
            bool handled = false;
            Guarded([&] {
                handled = host_.PeerKeyDown(static_cast<unsigned>(wp), Windowing::HeldShiftKeys());
            });
            if (handled || Of(window) != this)
                return 0;  // handled, or the host destroyed the control
            break;
        }

        case WM_CHAR:
            if (!KeyPress(window, wp))
                return 0;
            break;
    }
    return Base(window, message, wp, lp);
}

bool WindowPeer::KeyPress(HWND window, WPARAM& key) {
    // The seam's key is one byte: characters up to U+00FF (the Latin-1
    // range, which the Windows ANSI code page shares) reach the host.
    if (key < 0x100) {
        char typed = static_cast<char>(key);
        Guarded([&] { host_.PeerKeyPress(typed); });
        if (typed == 0 || Of(window) != this)
            return false;
        key = static_cast<unsigned char>(typed);
    }
    return true;
}

LRESULT WindowPeer::OnNcDestroy(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (window == inner_) {
        WNDPROC base = innerProc_;
        SetWindowLongPtrW(inner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
        Peers().erase(inner_);
        inner_ = nullptr;
        innerProc_ = nullptr;
        return CallWindowProcW(base, window, message, wp, lp);
    }
    LRESULT result = 0;
    if (baseProc_ != nullptr) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(baseProc_));
        result = CallWindowProcW(baseProc_, window, message, wp, lp);
        baseProc_ = nullptr;
    } else {
        result = DefWindowProcW(window, message, wp, lp);
    }
    Peers().erase(window);
    RemovePropW(window, kFontProperty);
    if (nameAtom_ != 0) {
        RemovePropW(window, kComponentNameProperty);
        GlobalDeleteAtom(nameAtom_);
        nameAtom_ = 0;
    }
    hwnd_ = nullptr;
    // Only a window destroyed from elsewhere (with its parent) is news to the
    // host; the host may delete this peer, so nothing follows the call.
    if (!destroying_ && !windowing_.ShuttingDown())
        Guarded([&] { host_.PeerDestroyed(); });
    return result;
}

LRESULT WindowPeer::ControlColor(HDC dc, LRESULT base) const {
    if (IsWindowEnabled(hwnd_))
        SetTextColor(dc, textColor_);  // disabled text keeps the system's grey
    if (brush_ == nullptr)
        return base;
    SetBkColor(dc, color_);
    return reinterpret_cast<LRESULT>(brush_);
}

void WindowPeer::GiveUpFocus() {
    HWND focus = GetFocus();
    if (focus == nullptr || (focus != hwnd_ && !IsChild(hwnd_, focus)))
        return;
    FormPeer* form = Form();
    if (form == nullptr || form == this)
        return;
    HWND next = GetNextDlgTabItem(form->Window(), hwnd_, FALSE);
    if (next != nullptr && next != hwnd_ && !IsChild(hwnd_, next)) {
        ::SetFocus(next);
    } else {
        ::SetFocus(form->Window());
    }
}

// ---- os::Peer --------------------------------------------------------------------

void WindowPeer::SetText(const std::string& text) {
    if (hwnd_ == nullptr)
        return;
    std::wstring wide = Widen(text);
    Send(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    TextChanged();
    RethrowPending();
}

std::string WindowPeer::Text() const {
    return Narrow(WideText());
}

std::wstring WindowPeer::WideText() const {
    if (hwnd_ == nullptr)
        return {};
    auto length = static_cast<std::size_t>(Send(hwnd_, WM_GETTEXTLENGTH));
    std::wstring buffer(length + 1, L'\0');
    auto got = static_cast<std::size_t>(
        Send(hwnd_, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())));
    buffer.resize(std::min(got, length));
    return buffer;
}

void WindowPeer::SetBounds(const os::Rect& bounds) {
    if (hwnd_ == nullptr)
        return;
    MoveWindow(hwnd_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    RethrowPending();
}

void WindowPeer::SetVisible(bool visible) {
    if (hwnd_ == nullptr)
        return;
    if (!visible)
        GiveUpFocus();
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
    RethrowPending();
}

void WindowPeer::SetEnabled(bool enabled) {
    if (hwnd_ == nullptr)
        return;
    if (!enabled)
        GiveUpFocus();
    EnableWindow(hwnd_, enabled ? TRUE : FALSE);
    RethrowPending();
}

void WindowPeer::SetFont(const os::FontSpec& font) {
    if (hwnd_ == nullptr)
        return;
    textColor_ = ToColorRef(font.color);
    ApplyFont(font, TRUE);
    FontChanged();
    RethrowPending();
}

void WindowPeer::SetColor(std::int32_t color) {
    if (hwnd_ == nullptr)
        return;
    if (brush_ != nullptr)
        DeleteObject(brush_);
    brush_ = nullptr;
    if (color != kNoColor && color != kDefaultColor) {
        color_ = ToColorRef(color);
        brush_ = CreateSolidBrush(color_);
    }
    ColorChanged();
    // A window that does not show is painted whole when it comes.
    if (!IsWindowVisible(hwnd_))
        return;
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (inner_ != nullptr)
        InvalidateRect(inner_, nullptr, TRUE);
}

void WindowPeer::SetFocus() {
    if (hwnd_ == nullptr)
        return;
    if (TakesFocus()) {
        if (FormPeer* form = Form())
            form->RememberFocus(hwnd_);  // also for a form not yet active
        ::SetFocus(hwnd_);
    }
    RethrowPending();
}

void WindowPeer::PlaceAfter(const os::Peer* previous) {
    if (hwnd_ == nullptr)
        return;
    HWND after = previous != nullptr ? reinterpret_cast<HWND>(previous->Handle()) : HWND_TOP;
    SetWindowPos(hwnd_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WindowPeer::SetCursor(os::Cursor cursor) {
    cursor_ = cursor;
}

void WindowPeer::SetHint(const std::string& hint, bool show) {
    hint_ = Widen(hint);
    showHint_ = show && !hint.empty();
    FormPeer* form = Form();
    if (form != nullptr && form != this)
        form->HintChanged(*this);
}

void WindowPeer::RegisterHint(HWND tips, HWND form) {
    // One tool per window of the control: a combo box's edit line shows the
    // hint too, as the mouse rests on it rather than on the frame.
    for (HWND window : {hwnd_, inner_}) {
        if (window == nullptr)
            continue;
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = form;
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        Send(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (showHint_) {
            tool.lpszText = hint_.data();
            Send(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

}  // namespace win32
