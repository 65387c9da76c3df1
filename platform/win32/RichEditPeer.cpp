#include "platform/win32/RichEditPeer.h"

#include "platform/win32/Utf16.h"

namespace win32 {

namespace {

// A log that grows line by line takes its new lines at most this often:
// under Wine each insertion into the rich text view costs one or two
// milliseconds and each repaint of a full view six to ten, several times the
// copy of a file, so a run of small files would be slow with a repaint per
// line. Five batches a second still show the lines as they come, and keep
// the repaints to a few percent of a long run.
constexpr DWORD kLogRepaintMs = 200;
constexpr UINT_PTR kLogRepaintTimer = 1;

}  // namespace

void RichEditPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    Backend().LoadRichEdit();
    window.systemClass = L"RichEdit20W";
    window.style = ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
    if (params.readOnly)
        window.style |= ES_READONLY;
    if ((params.scrollBars & 1) != 0)
        window.style |= WS_HSCROLL | ES_AUTOHSCROLL;
    if ((params.scrollBars & 2) != 0)
        window.style |= WS_VSCROLL;
    window.style |= params.alignment == 1 ? ES_RIGHT : params.alignment == 2 ? ES_CENTER : ES_LEFT;
    window.exStyle = WS_EX_CLIENTEDGE;
}

void RichEditPeer::Created(const os::PeerSpec& params) {
    Send(Window(), EM_SETTARGETDEVICE, 0, params.wordWrap ? 0 : 1);
    Send(Window(), EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    ApplyTextColor();
}

LRESULT RichEditPeer::OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_TIMER:
            if (wp == kLogRepaintTimer) {
                ShowAddedLines();
                return 0;
            }
            break;

        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case EM_GETLINE:
        case EM_GETLINECOUNT:
        case EM_GETTEXTRANGE:
        case EM_GETTEXTEX:
        case EM_GETTEXTLENGTHEX:
        case EM_STREAMOUT:
            // Whoever reads the log (a screen reader, an automation tool)
            // sees every line added, also those waiting for their batch.
            if (!pendingLines_.empty())
                ShowAddedLines();
            break;
    }
    return WindowPeer::OnMessage(window, message, wp, lp);
}

void RichEditPeer::ShowHeldBack() {
    if (pendingLines_.empty())
        return;
    ShowAddedLines();
    RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW);
}

void RichEditPeer::FontChanged() {
    ApplyTextColor();
}

void RichEditPeer::ColorChanged() {
    Send(Window(), EM_SETBKGNDCOLOR, HasOwnColor() ? 0 : 1, static_cast<LPARAM>(OwnColor()));
}

void RichEditPeer::ApplyTextColor() {
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = TextColor();
    Send(Window(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    Send(Window(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

void RichEditPeer::StopBatchTimer() {
    if (linesWaiting_) {
        KillTimer(Window(), kLogRepaintTimer);
        linesWaiting_ = false;
    }
}

void RichEditPeer::ShowAddedLines() {
    StopBatchTimer();
    if (!pendingLines_.empty()) {
        // Inserting and then scrolling would each paint the view, and a paint
        // of a full view costs several milliseconds under Wine; with drawing
        // off they paint once, later, with the frame, whose scroll bars may
        // have come or changed. Turning drawing back on shows a window, so a
        // hidden one is left as it is.
        HWND self = Window();
        const bool drawn = IsWindowVisible(self) != FALSE;
        if (drawn)
            Send(self, WM_SETREDRAW, FALSE);
        CHARRANGE end{-1, -1};
        Send(self, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
        Send(self, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pendingLines_.c_str()));
        pendingLines_.clear();
        Send(self, EM_SCROLLCARET);
        if (drawn) {
            Send(self, WM_SETREDRAW, TRUE);
            RedrawWindow(self, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
        }
    }
    shownAt_ = GetTickCount();
}

// ---- os::Peer --------------------------------------------------------------------

void RichEditPeer::RichAppendLine(const std::string& line) {
    if (Window() == nullptr)
        return;
    // Each line ends in a line break, as lines added to a text list do.
    pendingLines_ += Widen(line) + L"\r\n";
    if (GetTickCount() - shownAt_ >= kLogRepaintMs) {
        ShowAddedLines();
    } else if (!linesWaiting_) {
        linesWaiting_ = true;
        SetTimer(Window(), kLogRepaintTimer, kLogRepaintMs, nullptr);
    }
}

void RichEditPeer::RichClear() {
    if (Window() == nullptr)
        return;
    pendingLines_.clear();
    StopBatchTimer();
    Send(Window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

void RichEditPeer::RichSetReadOnly(bool readOnly) {
    if (Window() == nullptr)
        return;
    Send(Window(), EM_SETREADONLY, readOnly ? TRUE : FALSE);
}

}  // namespace win32
