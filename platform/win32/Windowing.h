#pragma once
// Windowing through the standard Windows controls, so that screen readers and
// automation tools see an ordinary dialog: a form is a top-level window of a
// class named after the form's class, containers are plain windows, and the
// controls are BUTTON, STATIC, COMBOBOX and RichEdit20W windows. Every peer
// window carries its component's name as a window property (see
// PeerProperties.h) and every child window a control ID of its own.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Windowing.h"

namespace win32 {

class WindowPeer;

class Windowing : public os::Windowing {
  public:
    Windowing();
    ~Windowing() override;
    Windowing(const Windowing&) = delete;
    Windowing& operator=(const Windowing&) = delete;

    std::unique_ptr<os::Peer> CreatePeer(const os::PeerSpec& params, os::Peer* parent,
                                         os::PeerHost& host) override;
    os::Size NonClientSize(os::BorderStyle style) override;
    std::intptr_t Send(os::WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam) override;
    std::intptr_t SendText(os::WindowHandle window, unsigned message, std::uintptr_t wparam,
                           const std::string& text) override;
    os::Rect WindowRect(os::WindowHandle window) override;
    void MoveWindowTo(os::WindowHandle window, const os::Rect& rect, bool repaint) override;
    os::WindowHandle ApplicationWindow() override;
    os::DisabledWindows DisableTaskWindows(os::WindowHandle except) override;
    void EnableTaskWindows(const os::DisabledWindows& windows) override;
    os::Size ScreenSize() override;
    int PixelsPerInch() override;
    void SetCursor(os::Cursor cursor) override;
    void ProcessPendingMessages() override;
    os::LoopTurn HandleMessage() override;
    int QuitExitCode() const override { return quitExitCode_; }
    void PostCall(std::function<void()> call) override;
    void PostQuit(int exitCode) override;
    void EndProcess(int exitCode) override;
    bool ShutdownBlockReasonCreate(os::WindowHandle window, const std::string& reason) override;
    void ShutdownBlockReasonDestroy(os::WindowHandle window) override;
    int ShowMessageBox(os::WindowHandle owner, const std::string& text, const std::string& caption,
                       std::uint32_t flags) override;
    std::optional<os::FileDialogResult> ShowFileDialog(
        const os::FileDialogRequest& request) override;

    // The size of one line of text in the font, measured by the system.
    os::Size TextExtent(const os::FontSpec& font, const std::string& text) override;

    // ---- for the peers --------------------------------------------------------
    os::Cursor CurrentCursor() const { return cursor_; }
    // True once the backend is being destroyed: windows that go with it no
    // longer report to their hosts.
    bool ShuttingDown() const { return shuttingDown_; }
    // A font for the params, made once and kept until the end: its handle
    // and the atom that describes it (kFontProperty).
    struct Font {
        os::FontSpec description;
        std::uintptr_t handle;
        std::uint16_t atom;
        int lineHeight = 0;  // measured on first use, see LineHeight
    };
    const Font& FontFor(const os::FontSpec& font);
    // The height of a line of text in the font (its cell height, which a
    // list gives each item).
    int LineHeight(const os::FontSpec& font);
    int NextControlId() { return nextControlId_++; }
    // Loads the rich edit library once, before the first rich text view.
    void LoadRichEdit();
    // Queues work that a window does not need in order to show and be
    // right, such as its hints: done, in order, once the message loop finds
    // nothing pending (the window shown and painted, waiting for the user),
    // or before the next mouse move is handled, whichever comes first.
    void WhenIdle(std::function<void()> work);
    // The key down that the message loop has already reported to its peer,
    // so that the peer's window procedure does not report it again.
    struct ReportedKey {
        std::uintptr_t window = 0;
        std::uintptr_t key = 0;
    };
    ReportedKey reportedKey;
    // The shift keys held when the key message being handled was sent: the
    // thread's key state, which follows the messages as they are taken.
    static os::ShiftKeys HeldShiftKeys();
    // Set while the Enter or Escape that a combo box's edit line received
    // (list closed) is on its way as a character: if the control leaves the
    // character alone, the form answers it (default or cancel button).
    bool dialogKeyPending = false;

    // ---- for the file worker ----------------------------------------------------
    // Handles every pending message as ProcessPendingMessages does, but keeps
    // the first error a handler raises for the next ProcessPendingMessages or
    // HandleMessage to raise, instead of raising it here: the file call that
    // waits meanwhile finishes first and reports its own outcome, and the
    // error then reaches the application as one raised after the file.
    void DispatchPendingKeepingErrors();

  private:
    // One message through the key preview, the dialog keys and the window
    // procedure.
    void Dispatch(void* message);
    // Raises the error DispatchPendingKeepingErrors kept, if any.
    void RaiseKeptError();
    // Takes the next pending message and dispatches it; false when none is
    // left. A quit message is kept for HandleMessage instead.
    bool DispatchNextPending();
    // The font made for the description, made now if it is new.
    Font& KnownFont(const os::FontSpec& font);
    // Does the first piece of the queued idle work (all of it when all is
    // set); an error it raises is kept as a handler's is (see Dispatch.h).
    void RunIdleWork(bool all);

    // A quit message that ProcessPendingMessages took off the queue, with
    // its exit code, until HandleMessage returns it.
    std::optional<int> pendingQuit_;
    int quitExitCode_ = 0;
    std::uintptr_t appWindow_ = 0;
    os::Cursor cursor_ = os::Cursor::Default;
    std::vector<Font> fonts_;
    void* richEditLibrary_ = nullptr;
    bool shuttingDown_ = false;
    std::exception_ptr keptError_;
    std::deque<std::function<void()>> idleWork_;
    int nextControlId_ = 100;  // clear of IDOK, IDCANCEL and the 0xFFFF of static texts
};

}  // namespace win32
