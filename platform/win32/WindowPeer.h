#pragma once
// A native peer: one window of a standard control class (or of the backend's
// form and container classes) that mirrors a control and reports user input
// to its host. Internal to the win32 backend.
//
// This base owns the window and its subclassing and does what every kind of
// control shares (text, bounds, font, colours, focus, keys, cursor, hints,
// passing notifications on to the child that sent them). One final class per
// kind derives from it, says which window it is made of and handles that
// window's own messages; MakePeer (PeerFactory.h) picks the class. The
// window's messages reach the kind's handlers from the first to the last:
// MakePeer makes the window once the peer is whole, and each kind's
// destructor destroys it before the kind's part of the peer goes.

#include "platform/win32/WinApi.h"
#include "platform/win32/Windowing.h"

namespace win32 {

class FormPeer;

// The system cursor that shows a cursor of the seam.
const wchar_t* CursorShape(os::Cursor cursor);

class WindowPeer : public os::Peer {
  public:
    WindowPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host);
    ~WindowPeer() override;
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    // The peer a window belongs to (its own window, or an inner window such
    // as a combo box's edit line); null for other windows.
    static WindowPeer* Of(HWND window);

    HWND Window() const { return hwnd_; }
    os::PeerHost& Host() { return host_; }
    // Puts on screen now what every window of the program holds back for
    // a while (a log's batched lines): before a modal window, which the user
    // reads together with what is behind it.
    static void ShowAllHeldBack();

    // True when the control has a hint to show.
    bool ShowsHint() const { return showHint_; }
    // Adds the control's windows to the form's tool tip window as tools
    // that show its hint, or takes them off when it shows none.
    void RegisterHint(HWND tips, HWND form);
    // True when Enter and Escape pressed in window, one of this peer's, go
    // to the control as characters first, the form answering them only when
    // the control leaves them (a combo box's edit line, its list closed).
    virtual bool TakesDialogKeysFirst(HWND window) const {
        (void)window;
        return false;
    }

    // ---- os::Peer -------------------------------------------------------------
    os::WindowHandle Handle() const override { return reinterpret_cast<os::WindowHandle>(hwnd_); }
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetBounds(const os::Rect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const os::FontSpec& font) override;
    void SetColor(std::int32_t color) override;
    void SetFocus() override;
    void PlaceAfter(const os::Peer* previous) override;
    void SetCursor(os::Cursor cursor) override;
    void SetHint(const std::string& hint, bool show) override;
    // Kinds without a check state, a list or lines of text ignore these.
    void SetChecked(bool checked) override { (void)checked; }
    bool Checked() const override { return false; }
    void ComboClear() override {}
    void ComboInsert(int index, const std::string& item) override {
        (void)index;
        (void)item;
    }
    void ComboDelete(int index) override { (void)index; }
    void ComboSetItemIndex(int index) override { (void)index; }
    int ComboItemIndex() const override { return -1; }
    void ComboSetDroppedDown(bool dropped) override { (void)dropped; }
    bool ComboDroppedDown() const override { return false; }
    void ComboSetDropDownCount(int count) override { (void)count; }
    void ComboSelectText(int start, int length) override {
        (void)start;
        (void)length;
    }
    void RichAppendLine(const std::string& line) override { (void)line; }
    void RichClear() override {}
    void RichSetReadOnly(bool readOnly) override { (void)readOnly; }

  protected:
    friend std::unique_ptr<WindowPeer> MakePeer(Windowing& windowing, const os::PeerSpec& params,
                                                WindowPeer* parent, os::PeerHost& host);
    // Makes the window, under parent's window (a top-level one: owned as its
    // description says), and attaches this peer to it.
    void Create(const os::PeerSpec& params, WindowPeer* parent);
    // Destroys the window without telling the host; each kind's destructor
    // calls it.
    void Destroy();

    // What CreateWindowEx makes for a kind of control.
    struct WindowSpec {
        // The window class: a system one, or, when ownClass is not empty, the
        // backend's own class of that name, registered on first use, whose
        // windows' messages the peer handles from the first one on instead
        // of subclassing them.
        const wchar_t* systemClass = nullptr;
        std::wstring ownClass;
        DWORD style = 0;
        DWORD exStyle = 0;
        // A top-level window, owned by owner, instead of a child window with
        // a control ID.
        bool topLevel = false;
        HWND owner = nullptr;
        int height = 0;  // of the window; starts as the control's
    };
    virtual void Describe(const os::PeerSpec& params, WindowSpec& window) = 0;
    // A window the control's window made inside itself that belongs to this
    // peer too (subclassed, named in hints); null for none.
    virtual HWND FindInnerWindow() const { return nullptr; }
    // What a kind sets up once its window is made and has its font.
    virtual void Created(const os::PeerSpec& params) { (void)params; }
    // Handles a message of one of this peer's windows; what a kind leaves to
    // the base ends in Base, the window class's own handling.
    virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp);
    LRESULT Base(HWND window, UINT message, WPARAM wp, LPARAM lp);
    // A WM_COMMAND notification from this (child) control.
    virtual void Notify(unsigned code) { (void)code; }
    // False for a control that never takes the focus: no tab stop either.
    virtual bool TakesFocus() const { return true; }
    // Shows and paints what the control holds back, if anything.
    virtual void ShowHeldBack() {}
    // After a new text, font or background colour went to the window.
    virtual void TextChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}

    // A typed character for the host, which may replace key or swallow it;
    // false when it was swallowed or the host destroyed the control.
    bool KeyPress(HWND window, WPARAM& key);
    // The form the window is on (a form's is itself); null when none is.
    FormPeer* Form() const;
    Windowing& Backend() { return windowing_; }
    HWND InnerWindow() const { return inner_; }
    COLORREF TextColor() const { return textColor_; }
    // The control's own background colour and its brush, when it has one.
    bool HasOwnColor() const { return brush_ != nullptr; }
    COLORREF OwnColor() const { return color_; }
    HBRUSH OwnBrush() const { return brush_; }
    // Fills the client area of window with brush, the button face for none.
    static void FillBackground(HWND window, HDC dc, HBRUSH brush);
    // The window's text as the system holds it, in UTF-16.
    std::wstring WideText() const;
    static LRESULT Send(HWND window, UINT message, WPARAM wp = 0, LPARAM lp = 0) {
        return SendMessageW(window, message, wp, lp);
    }

  private:
    // Registers the backend's window class for forms and containers of a name.
    static void RegisterOwnClass(const std::wstring& name);
    static LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
    // Attaches this peer to window and routes its messages here; returns its
    // class's procedure.
    WNDPROC Subclass(HWND window);

    LRESULT OnNcDestroy(HWND window, UINT message, WPARAM wp, LPARAM lp);
    // Gives the window the font and names it in kFontProperty.
    void ApplyFont(const os::FontSpec& wanted, BOOL redraw);
    // Moves the focus on before this window is hidden or disabled.
    void GiveUpFocus();
    // The parent's answer to WM_CTLCOLOR* for this control: its text colour
    // and, when it has a colour of its own, its brush.
    LRESULT ControlColor(HDC dc, LRESULT base) const;

    Windowing& windowing_;
    os::PeerHost& host_;
    HWND hwnd_ = nullptr;
    HWND inner_ = nullptr;
    WNDPROC baseProc_ = nullptr;
    WNDPROC innerProc_ = nullptr;
    ATOM nameAtom_ = 0;
    HBRUSH brush_ = nullptr;
    COLORREF color_ = 0;
    COLORREF textColor_ = 0;  // of the font
    bool destroying_ = false;
    os::Cursor cursor_ = os::Cursor::Default;
    std::wstring hint_;
    bool showHint_ = false;
};

}  // namespace win32
