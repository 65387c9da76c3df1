#include "platform/win32/ComboBoxPeer.h"

#include <algorithm>

#include "platform/win32/Dispatch.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/Utf16.h"

namespace win32 {

ComboBoxPeer::ComboBoxPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host,
                           bool editLine)
    : WindowPeer(windowing, params, host), editLine_(editLine), bounds_(params.bounds) {}

void ComboBoxPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.systemClass = L"COMBOBOX";
    window.style = !editLine_ ? CBS_DROPDOWNLIST : params.simpleList ? CBS_SIMPLE : CBS_DROPDOWN;
    // The list is sized to whole items here (see Resize); left to the system,
    // Wine fits it to whole items again and again as the window is set up,
    // each time moving the list's top-level window.
    window.style |= CBS_AUTOHSCROLL | WS_VSCROLL | CBS_NOINTEGRALHEIGHT;
    // As Resize makes it once the font is set, so that it need not move the
    // window again (a move is costly, see Resize), unless the list's items
    // are not as high as the font's lines.
    if (!params.simpleList)
        window.height += dropDownCount_ * Backend().LineHeight(params.font) + 2;
    applied_ = {params.bounds.left, params.bounds.top, params.bounds.width, window.height};
}

HWND ComboBoxPeer::FindInnerWindow() const {
    return editLine_ ? FindWindowExW(Window(), nullptr, L"Edit", nullptr) : nullptr;
}

void ComboBoxPeer::Created(const os::PeerSpec& params) {
    if (params.maxLength > 0)
        Send(Window(), CB_LIMITTEXT, static_cast<WPARAM>(params.maxLength));
    Resize(params.bounds);
}

bool ComboBoxPeer::TakesDialogKeysFirst(HWND window) const {
    return InnerWindow() != nullptr && window == InnerWindow() && !ComboDroppedDown();
}

LRESULT ComboBoxPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message != WM_CHAR || InnerWindow() == nullptr || window != InnerWindow())
        return WindowPeer::OnMessage(window, message, wp, lp);
    // An Enter or Escape that the message loop held back for the form: taken
    // here once, so that a key the host swallows cannot press the default or
    // cancel button with a later character.
    Windowing& windowing = Backend();
    bool forForm = (wp == VK_RETURN || wp == VK_ESCAPE) && windowing.dialogKeyPending;
    if (forForm)
        windowing.dialogKeyPending = false;
    if (!KeyPress(window, wp))
        return 0;
    if (forForm && (wp == VK_RETURN || wp == VK_ESCAPE)) {
        // With the list closed the edit line has no use for them (it would
        // only beep): the form may. With the list open the edit line passes
        // them on to the combo box, which closes the list.
        if (FormPeer* form = Form())
            form->DialogKey(wp);
        return 0;
    }
    return Base(window, message, wp, lp);
}

void ComboBoxPeer::Notify(unsigned code) {
    // The focus changes reach the host as PeerFocusChanged already.
    if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS)
        Guarded([&] { Host().PeerCommand(code); });
}

void ComboBoxPeer::FontChanged() {
    Resize(bounds_);
}

void ComboBoxPeer::Resize(const os::Rect& bounds) {
    HWND self = Window();
    int height = bounds.height;  // a simple combo box's list is inside the bounds
    if ((GetWindowLongW(self, GWL_STYLE) & 3) != CBS_SIMPLE) {
        // The window of a drop-down combo box spans its list too.
        int item = static_cast<int>(Send(self, CB_GETITEMHEIGHT, 0));
        if (item <= 0)
            item = 16;
        height = bounds.height + dropDownCount_ * item + 2;
    }
    // Only a real change: each move of a combo box moves its list's window
    // as well, a top-level window of the display server under Wine, which
    // costs it several rounds. The window's own rectangle cannot tell: a
    // drop-down combo box keeps the list's height apart and its window only
    // as high as its edit line.
    const os::Rect wanted{bounds.left, bounds.top, bounds.width, height};
    if (wanted == applied_)
        return;
    applied_ = wanted;
    MoveWindow(self, bounds.left, bounds.top, bounds.width, height, TRUE);
}

// ---- os::Peer --------------------------------------------------------------------

void ComboBoxPeer::SetBounds(const os::Rect& bounds) {
    if (Window() == nullptr)
        return;
    bounds_ = bounds;
    Resize(bounds);
    RethrowPending();
}

void ComboBoxPeer::ComboClear() {
    if (Window() == nullptr)
        return;
    Send(Window(), CB_RESETCONTENT);
    RethrowPending();
}

void ComboBoxPeer::ComboInsert(int index, const std::string& item) {
    if (Window() == nullptr)
        return;
    std::wstring wide = Widen(item);
    Send(Window(), CB_INSERTSTRING, static_cast<WPARAM>(index),
         reinterpret_cast<LPARAM>(wide.c_str()));
}

void ComboBoxPeer::ComboDelete(int index) {
    if (Window() == nullptr)
        return;
    Send(Window(), CB_DELETESTRING, static_cast<WPARAM>(index));
}

void ComboBoxPeer::ComboSetItemIndex(int index) {
    if (Window() == nullptr)
        return;
    Send(Window(), CB_SETCURSEL, static_cast<WPARAM>(index));
}

int ComboBoxPeer::ComboItemIndex() const {
    if (Window() == nullptr)
        return -1;
    auto index = static_cast<int>(Send(Window(), CB_GETCURSEL));
    return index == CB_ERR ? -1 : index;
}

void ComboBoxPeer::ComboSetDroppedDown(bool dropped) {
    if (Window() == nullptr)
        return;
    Send(Window(), CB_SHOWDROPDOWN, dropped ? TRUE : FALSE);
    RethrowPending();
}

bool ComboBoxPeer::ComboDroppedDown() const {
    return Window() != nullptr && Send(Window(), CB_GETDROPPEDSTATE) != 0;
}

void ComboBoxPeer::ComboSetDropDownCount(int count) {
    if (Window() == nullptr)
        return;
    count = count < 1 ? 1 : count;
    if (count == dropDownCount_)
        return;
    dropDownCount_ = count;
    Resize(bounds_);
}

void ComboBoxPeer::ComboSelectText(int start, int length) {
    if (Window() == nullptr)
        return;
    // Characters in, UTF-16 units out, each in the 16 bits the message has:
    // 0xFFFF as the end selects to the end of the text.
    const std::wstring text = WideText();
    const std::size_t first = static_cast<std::size_t>(std::max(start, 0));
    const std::size_t from = Utf16Offset(text, first);
    const std::size_t to =
        length < 0 ? text.size() : Utf16Offset(text, first + static_cast<std::size_t>(length));
    const auto startUnit = static_cast<WORD>(std::min<std::size_t>(from, 0xFFFE));
    const auto endUnit = static_cast<WORD>(
        length < 0 || to >= std::min<std::size_t>(text.size(), 0xFFFF) ? 0xFFFF : to);
    Send(Window(), CB_SETEDITSEL, 0, MAKELPARAM(startUnit, endUnit));
}

bool ComboBoxPeer::ComboSelection(int& start, int& length) const {
    if (Window() == nullptr || !editLine_)
        return false;
    DWORD from = 0;
    DWORD to = 0;
    Send(Window(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    // UTF-16 units in, characters out.
    const std::wstring text = WideText();
    const std::size_t first = CharactersIn(text, from);
    start = static_cast<int>(first);
    length = static_cast<int>(CharactersIn(text, std::max(from, to)) - first);
    return true;
}

}  // namespace win32
