// The test robot: a Win32 console program that the Wine scenarios run beside
// the program under test. It finds the program's windows and drives them
// through real window messages, as a user (or an automation tool) would.
//
//   robot [--timeout SECONDS] [--poll MS] COMMAND ARGS... [:: COMMAND ARGS...]...
//
// Commands run in order; the first that fails prints "robot: COMMAND: why" to
// standard error and ends the robot with exit code 1 (2 for a usage error).
// Every wait and every expectation polls (every 20 ms, or --poll MS) until the
// timeout (default 20 s).
// Controls are named by their component name (the window property that the
// win32 backend sets), by "#ID" (control ID, decimal or 0x hex) or by "." (the
// current window itself). The commands are listed in Run() and in README.md.

// clang-format off
#include <windows.h>
#include <tlhelp32.h>
#include <shellapi.h>
#include <commctrl.h>
// clang-format on

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/PeerProperties.h"

namespace {

constexpr UINT kReplyTimeoutMs = 5000;
constexpr DWORD kDefaultPollMs = 20;

// A failed command; the text says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring Lower(std::wstring s) {
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(towlower(c));
    return s;
}

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Hex(UINT_PTR value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "0x%lx", static_cast<unsigned long>(value));
    return buffer;
}

// ---- reading another process's windows -------------------------------------------

LRESULT Ask(HWND window, UINT message, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wp, lp, SMTO_ABORTIFHUNG, kReplyTimeoutMs, &result)) {
        throw Failure("window " + Hex(reinterpret_cast<UINT_PTR>(window)) +
                      " does not answer message " + Hex(message));
    }
    return static_cast<LRESULT>(result);
}

std::wstring WindowText(HWND window) {
    auto length = static_cast<std::size_t>(Ask(window, WM_GETTEXTLENGTH));
    std::wstring buffer(length + 1, L'\0');
    auto got = static_cast<std::size_t>(
        Ask(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())));
    buffer.resize(got < length ? got : length);
    return buffer;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring ComponentName(HWND window) {
    auto atom = static_cast<ATOM>(
        reinterpret_cast<UINT_PTR>(GetPropW(window, win32::kComponentNameProperty)));
    if (atom == 0)
        return {};
    wchar_t name[256] = {};
    UINT n = GlobalGetAtomNameW(atom, name, 256);
    return std::wstring(name, n);
}

// The font a control of the program draws with, made in this process from
// the description the control carries (kFontProperty): a font handle of
// another process means nothing here, and WM_GETFONT does not cross
// processes. Null when the control carries none.
HFONT ControlFont(HWND window) {
    auto atom =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, win32::kFontProperty)));
    wchar_t text[128] = {};
    if (atom == 0 || GlobalGetAtomNameW(atom, text, 128) == 0)
        return nullptr;
    int height = 0;
    wchar_t bold = L'0', italic = L'0';
    int face = 0;
    if (std::swscanf(text, L"%d %lc%lc %n", &height, &bold, &italic, &face) < 3 || face == 0)
        return nullptr;
    return CreateFontW(height, 0, 0, 0, bold == L'1' ? FW_BOLD : FW_NORMAL, italic == L'1', FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, text + face);
}

bool IsCheckable(HWND window) {
    if (Lower(ClassOf(window)) != L"button")
        return false;
    LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
           type == BS_3STATE || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// A control's client size beside its text's size in its own font, and the
// room a check box's or radio button's glyph takes before the text.
struct TextBox {
    int width = 0, height = 0;
    int textWidth = 0, textHeight = 0;
    int glyph = 0;
    bool ownFont = false;
    bool Fits() const { return width >= glyph + textWidth && height >= textHeight; }
    std::string Text() const {
        return std::to_string(width) + "x" + std::to_string(height) + " pixels, its text " +
               std::to_string(textWidth) + "x" + std::to_string(textHeight) +
               (glyph != 0 ? " after a glyph of " + std::to_string(glyph) : std::string()) +
               (ownFont ? "" : " (in the default font: it names no font)");
    }
};

TextBox MeasureText(HWND control) {
    std::wstring text;
    for (wchar_t c : WindowText(control)) {
        if (c != L'&')
            text += c;
    }
    TextBox box;
    HFONT font = ControlFont(control);
    box.ownFont = font != nullptr;
    HDC dc = GetDC(control);
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE extent{};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    box.textWidth = extent.cx;
    box.textHeight = metrics.tmHeight;
    if (IsCheckable(control)) {
        // The glyph at the screen's scale, and the gap of half a digit that
        // the system leaves before the text.
        INT digit = 0;
        GetCharWidth32W(dc, L'0', L'0', &digit);
        box.glyph = GetSystemMetrics(SM_CXMENUCHECK) + (digit + 1) / 2;
    }
    if (old != nullptr)
        SelectObject(dc, old);
    ReleaseDC(control, dc);
    if (font != nullptr)
        DeleteObject(font);
    RECT client{};
    GetClientRect(control, &client);
    box.width = client.right;
    box.height = client.bottom;
    return box;
}

// Enabled and visible as a user sees it: the window and all its parents.
bool ReallyEnabled(HWND window) {
    for (HWND w = window; w != nullptr; w = GetAncestor(w, GA_PARENT)) {
        if (!IsWindowEnabled(w))
            return false;
        if (w == GetAncestor(w, GA_ROOT))
            break;
    }
    return true;
}

std::string Escaped(const std::wstring& text) {
    std::string raw = Utf8(text);
    std::string out;
    for (unsigned char c : raw) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof(buffer), "\\x%02x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

// Every descendant, parents before their children.
std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> found;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring ProcessName(DWORD pid) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return {};
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    std::wstring name;
    for (BOOL ok = Process32FirstW(snapshot, &entry); ok; ok = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == pid) {
            name = entry.szExeFile;
            break;
        }
    }
    CloseHandle(snapshot);
    std::size_t slash = name.find_last_of(L"\\/");
    return slash == std::wstring::npos ? name : name.substr(slash + 1);
}

DWORD ProcessOf(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

// ---- tree views of another process ------------------------------------------------
//
// What Wine 8 does, measured with the browse probe (BrowseProbe.exe):
// - TVM_GETNEXTITEM, TVM_EXPAND, TVM_ENSUREVISIBLE, TVM_SELECTITEM and
//   TVM_GETITEMSTATE carry no pointers and work across processes as sent.
// - TVM_GETITEMW carries a pointer to a TVITEMW and its text buffer, which
//   the tree reads and writes in its own process: both are placed in the
//   program's memory (VirtualAllocEx, WriteProcessMemory, and
//   ReadProcessMemory for the answer). The robot and the program are both
//   32-bit, so the structure has the same layout in both.
// - The folder browse dialog fills an item's children when the item expands
//   (TVN_ITEMEXPANDING), so a path is walked by expanding each level, as a
//   click on its button does. TVM_SELECTITEM with TVGN_CARET gives the
//   TVN_SELCHANGED that a click gives, and the dialog answers it with
//   BFFM_SELCHANGED to the program's callback before the send returns.
// - Labels: "Desktop" at the top, then "My Computer" with the drives as
//   " (C:)" (a leading blank), and "Control Panel" below "My Computer".

// A block of memory in the process that owns a window, freed when it goes.
class RemoteMemory {
  public:
    RemoteMemory(HWND window, std::size_t size) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_ == nullptr)
            throw Failure("cannot open process " + std::to_string(pid));
        address_ = static_cast<char*>(
            VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        if (address_ == nullptr) {
            CloseHandle(process_);
            throw Failure("cannot allocate memory in process " + std::to_string(pid));
        }
    }
    ~RemoteMemory() {
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        CloseHandle(process_);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    char* Address() const { return address_; }
    void Write(const void* at, const void* data, std::size_t size) const {
        if (!WriteProcessMemory(process_, const_cast<void*>(at), data, size, nullptr))
            throw Failure("cannot write the program's memory");
    }
    void Read(const void* at, void* data, std::size_t size) const {
        if (!ReadProcessMemory(process_, at, data, size, nullptr))
            throw Failure("cannot read the program's memory");
    }

  private:
    HANDLE process_ = nullptr;
    char* address_ = nullptr;
};

HTREEITEM TreeNext(HWND tree, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        Ask(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::vector<HTREEITEM> TreeChildren(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> children;
    HTREEITEM child =
        parent == nullptr ? TreeNext(tree, TVGN_ROOT, nullptr) : TreeNext(tree, TVGN_CHILD, parent);
    for (; child != nullptr; child = TreeNext(tree, TVGN_NEXT, child))
        children.push_back(child);
    return children;
}

std::wstring TreeItemText(HWND tree, HTREEITEM item) {
    constexpr int kChars = 260;
    RemoteMemory remote(tree, sizeof(TVITEMW) + kChars * sizeof(wchar_t));
    auto* remoteText = reinterpret_cast<wchar_t*>(remote.Address() + sizeof(TVITEMW));
    TVITEMW query{};
    query.mask = TVIF_TEXT | TVIF_HANDLE;
    query.hItem = item;
    query.pszText = remoteText;
    query.cchTextMax = kChars;
    remote.Write(remote.Address(), &query, sizeof(query));
    wchar_t empty = 0;
    remote.Write(remoteText, &empty, sizeof(empty));
    if (!Ask(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.Address())))
        throw Failure("the tree does not give the text of an item");
    TVITEMW answer{};
    remote.Read(remote.Address(), &answer, sizeof(answer));
    // The tree may point pszText at its own copy of the text.
    wchar_t text[kChars] = {};
    remote.Read(answer.pszText, text, sizeof(text) - sizeof(wchar_t));
    return text;
}

// The labels from the top of the tree down to item, joined by "/".
std::wstring TreeItemPath(HWND tree, HTREEITEM item) {
    std::wstring path;
    for (HTREEITEM at = item; at != nullptr; at = TreeNext(tree, TVGN_PARENT, at))
        path = TreeItemText(tree, at) + (path.empty() ? L"" : L"/" + path);
    return path;
}

// Every item whose parents are all expanded, one line each, indented by level.
void PrintTreeItems(HWND tree, HTREEITEM parent, int level) {
    for (HTREEITEM item : TreeChildren(tree, parent)) {
        Print(std::string(static_cast<std::size_t>(level) * 2, ' ') +
              Utf8(TreeItemText(tree, item)));
        if (Ask(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
            TVIS_EXPANDED) {
            PrintTreeItems(tree, item, level + 1);
        }
    }
}

std::wstring TrimBlanks(const std::wstring& s) {
    std::size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    return s.substr(first, s.find_last_not_of(L' ') - first + 1);
}

// Selects the item at path ("Desktop/My Computer/(C:)/Probe", labels without
// regard to case or surrounding blanks: Wine labels a drive " (C:)"), expanding each level on the
// way; polls up to timeoutMs for each level to show its children.
void SelectTreePath(HWND tree, const std::wstring& path, DWORD timeoutMs) {
    HTREEITEM parent = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find(L'/', start);
        std::wstring label =
            path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
        start = slash == std::wstring::npos ? path.size() + 1 : slash + 1;
        if (parent != nullptr)
            Ask(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
        HTREEITEM found = nullptr;
        std::wstring seen;
        for (DWORD begin = GetTickCount();;) {
            seen.clear();
            for (HTREEITEM child : TreeChildren(tree, parent)) {
                std::wstring text = TreeItemText(tree, child);
                seen += (seen.empty() ? L"" : L", ") + text;
                if (Lower(TrimBlanks(text)) == Lower(TrimBlanks(label))) {
                    found = child;
                    break;
                }
            }
            if (found != nullptr)
                break;
            if (GetTickCount() - begin >= timeoutMs) {
                throw Failure("no tree item '" + Utf8(label) + "' among: " + Utf8(seen));
            }
            Sleep(kDefaultPollMs);
        }
        parent = found;
    }
    Ask(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(parent));
    if (!Ask(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(parent)))
        throw Failure("the tree refused to select '" + Utf8(path) + "'");
}

// ---- window placement ----------------------------------------------------------------

// "left top width height" of a window, and whether it is centred on the
// screen within one pixel each way (the program halves with truncation).
std::string RectText(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

bool IsCentred(HWND window) {
    RECT r{};
    if (!GetWindowRect(window, &r))
        return false;
    int wantLeft = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    int wantTop = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    return std::abs(r.left - wantLeft) <= 1 && std::abs(r.top - wantTop) <= 1;
}

// ---- how long the window does not answer ----------------------------------------------

// A message box of the process is up (a dialog with the static text 0xFFFF).
// Only the dialogs are looked at, which the system lists by class in one
// request: the watch loops call this every few milliseconds through the
// wineserver that the watched program needs too.
bool ShowsMessageBox(DWORD pid) {
    for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
        if (IsWindowVisible(window) && ProcessOf(window) == pid &&
            GetDlgItem(window, 0xFFFF) != nullptr) {
            return true;
        }
    }
    return false;
}

// The title of another process's top-level window as the system keeps it: no
// message goes to the program, so a busy program cannot hold this up.
std::wstring CachedTitle(HWND window) {
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    return title;
}

// Waits up to budgetMs for the program to show a message box, looking at the
// window list only: no message goes to the program, so the wait costs the
// program nothing (as the time of a run that ends in a box). Prints how long
// it took, from start (a QueryPerformanceCounter reading; 0 for now). With a
// control given, also prints when that control, once seen disabled, is
// enabled again (as "Close" at the end of a run, before its box); its state
// is read as the system keeps it, without a message.
void MeasureUntilBox(DWORD pid, DWORD budgetMs, LARGE_INTEGER start, HWND watched,
                     const std::wstring& watchedName) {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    if (start.QuadPart == 0)
        QueryPerformanceCounter(&start);
    double at = 0;
    bool seenDisabled = false;
    for (;;) {
        QueryPerformanceCounter(&now);
        at = static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
             static_cast<double>(frequency.QuadPart);
        if (watched != nullptr) {
            const bool enabled = IsWindowEnabled(watched) != FALSE;
            if (!enabled) {
                seenDisabled = true;
            } else if (seenDisabled) {
                char line[160];
                std::snprintf(line, sizeof(line), "%s enabled after %.0f ms",
                              Utf8(watchedName).c_str(), at);
                Print(line);
                watched = nullptr;
            }
        }
        if (ShowsMessageBox(pid)) {
            char line[128];
            std::snprintf(line, sizeof(line), "message box after %.0f ms", at);
            Print(line);
            return;
        }
        if (at >= budgetMs)
            break;
        // Every look goes through the shared wineserver, which the program
        // needs too: looking every 5 ms keeps the watch from slowing the run.
        Sleep(5);
    }
    Print("no message box within " + std::to_string(budgetMs) + " ms");
}

// Sends WM_NULL to the window again and again (1 ms apart) for budgetMs, or
// until the window is gone or the program shows a message box. An answer
// comes only when the program's thread takes its messages, so the time
// between two answers is how long the window did not answer. Prints the
// longest such gap, and the same per window title for the answers whose
// title was the same before the message and after its answer (a program can
// mark a phase in its title, which reads without a message).
void MeasureStall(HWND window, DWORD pid, DWORD budgetMs) {
    struct Phase {
        std::wstring title;
        int answers = 0;
        double longest = 0;
    };
    std::vector<Phase> phases;
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    auto elapsed = [&] {
        QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
               static_cast<double>(frequency.QuadPart);
    };
    double lastAnswer = 0;
    double longest = 0;
    int answers = 0;
    int unanswered = 0;
    std::string ended = "time up";
    for (;;) {
        double sent = elapsed();
        if (sent >= budgetMs)
            break;
        if (!IsWindow(window)) {
            ended = "window gone";
            break;
        }
        if (ShowsMessageBox(pid)) {
            ended = "message box";
            break;
        }
        std::wstring before = CachedTitle(window);
        DWORD_PTR result = 0;
        auto wait = static_cast<UINT>(budgetMs - sent) + 1;
        bool answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, wait, &result);
        double at = elapsed();
        longest = std::max(longest, at - lastAnswer);
        if (answered) {
            ++answers;
            std::wstring after = CachedTitle(window);
            if (after == before) {
                auto phase = std::find_if(phases.begin(), phases.end(),
                                          [&](const Phase& p) { return p.title == after; });
                if (phase == phases.end())
                    phase = phases.insert(phases.end(), Phase{after});
                ++phase->answers;
                phase->longest = std::max(phase->longest, at - lastAnswer);
            }
        } else {
            ++unanswered;
        }
        lastAnswer = at;
        Sleep(1);
    }
    char line[256];
    std::snprintf(line, sizeof(line), "longest stall %.0f ms, %d answers in %.0f ms (%s)", longest,
                  answers, elapsed(), ended.c_str());
    Print(line);
    for (const Phase& phase : phases) {
        std::snprintf(line, sizeof(line), "%d answers, longest stall %.0f ms", phase.answers,
                      phase.longest);
        Print("while \"" + Escaped(phase.title) + "\": " + line);
    }
    if (unanswered > 0)
        Print(std::to_string(unanswered) + " messages unanswered");
}

// ---- the robot ----------------------------------------------------------------------

struct WindowQuery {
    std::wstring className;
    std::wstring title;
    std::wstring titlePart;
    std::wstring exe;
    DWORD pid = 0;
    bool hidden = false;  // hidden windows match too
};

class Robot {
  public:
    Robot(DWORD timeoutMs, DWORD pollMs) : timeoutMs_(timeoutMs), pollMs_(pollMs) {}
    void Run(const std::wstring& command, const std::vector<std::wstring>& args);

  private:
    // Polls until test holds or the timeout passes; then fails with what().
    void WaitFor(const std::function<bool()>& test, const std::function<std::string()>& what);
    HWND FindTopLevel(const WindowQuery& query, HWND except) const;
    WindowQuery ParseQuery(const std::vector<std::wstring>& args, std::size_t from) const;
    HWND Scope() const;
    HWND Control(const std::wstring& params) const;
    // Control, polling until it exists.
    HWND WaitControl(const std::wstring& params);
    HWND EditOf(HWND control) const;
    // The combo box itself, or the first one inside a composite control.
    HWND ComboOf(HWND control) const;
    void RequireUsable(HWND control, const std::wstring& params) const;
    std::string Describe(HWND window) const;
    std::string CheckText(HWND window) const;
    // A key press posted to the window; false when the window is gone.
    bool TryPostKey(HWND window, UINT vk) const;
    void PostKey(HWND window, UINT vk) const;
    void SelectItem(HWND combo, const std::wstring& item, bool byMouse);
    HWND DroppedList(HWND combo) const;
    // Real input through SendInput, as from the keyboard and the mouse: it
    // goes to the foreground window's thread, so the program's window is made
    // the foreground window first.
    void BringToForeground();
    void SendKey(const std::wstring& combination);
    void SendText(const std::wstring& text);
    void MouseClick(HWND control);
    // Moves the real cursor onto the control, where it then rests.
    void Hover(HWND control);
    // The text of the program's tool tip that shows now; while none shows,
    // how many tip windows the program has.
    std::string ShownToolTip() const;

    DWORD timeoutMs_;
    DWORD pollMs_;
    LARGE_INTEGER keySentAt_{};   // when SendKey last sent its keys
    LARGE_INTEGER launchedAt_{};  // when launch started the program
    HWND main_ = nullptr;
    DWORD pid_ = 0;
    HWND scope_ = nullptr;
};

void Robot::WaitFor(const std::function<bool()>& test, const std::function<std::string()>& what) {
    DWORD start = GetTickCount();
    for (;;) {
        if (test())
            return;
        if (GetTickCount() - start >= timeoutMs_)
            throw Failure(what());
        Sleep(pollMs_);
    }
}

WindowQuery Robot::ParseQuery(const std::vector<std::wstring>& args, std::size_t from) const {
    WindowQuery query;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::wstring& a = args[i];
        std::size_t eq = a.find(L'=');
        if (eq == std::wstring::npos) {
            if (a == L"hidden") {
                query.hidden = true;
                continue;
            }
            throw UsageError("expected key=value, got '" + Utf8(a) + "'");
        }
        std::wstring key = a.substr(0, eq);
        std::wstring value = a.substr(eq + 1);
        if (key == L"class") {
            query.className = value;
        } else if (key == L"title") {
            query.title = value;
        } else if (key == L"title~") {
            query.titlePart = value;
        } else if (key == L"exe") {
            query.exe = value;
        } else if (key == L"pid") {
            query.pid = static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 0));
        } else {
            throw UsageError("unknown window filter '" + Utf8(key) + "'");
        }
    }
    return query;
}

HWND Robot::FindTopLevel(const WindowQuery& query, HWND except) const {
    // With a class, Wine's server picks the windows of that class: a look
    // then costs it a request or two instead of several for each top-level
    // window of the session, which while the robot waits every few
    // milliseconds slowed the very program it waited for.
    std::vector<HWND> candidates;
    if (!query.className.empty()) {
        for (HWND w = nullptr;
             (w = FindWindowExW(nullptr, w, query.className.c_str(), nullptr)) != nullptr;)
            candidates.push_back(w);
    } else {
        candidates = TopLevelWindows();
    }
    for (HWND window : candidates) {
        if (window == except)
            continue;
        if (!query.hidden && !IsWindowVisible(window))
            continue;
        if (!query.className.empty() && Lower(ClassOf(window)) != Lower(query.className))
            continue;
        if (query.pid != 0 && ProcessOf(window) != query.pid)
            continue;
        if (!query.exe.empty() && Lower(ProcessName(ProcessOf(window))) != Lower(query.exe)) {
            continue;
        }
        if (!query.title.empty() || !query.titlePart.empty()) {
            std::wstring title;
            try {
                title = WindowText(window);
            } catch (const Failure&) {
                continue;
            }
            if (!query.title.empty() && title != query.title)
                continue;
            if (!query.titlePart.empty() && title.find(query.titlePart) == std::wstring::npos) {
                continue;
            }
        }
        return window;
    }
    return nullptr;
}

HWND Robot::Scope() const {
    if (scope_ != nullptr)
        return scope_;
    if (main_ != nullptr)
        return main_;
    throw Failure("no window yet: start with the window command");
}

HWND Robot::Control(const std::wstring& params) const {
    // "OUTER/INNER": INNER (a name or a window class) inside OUTER, for the
    // unnamed parts of a composite control, e.g. "FolderSelect/Button".
    std::size_t slash = params.find(L'/');
    if (slash != std::wstring::npos) {
        HWND outer = Control(params.substr(0, slash));
        if (outer == nullptr)
            return nullptr;
        std::wstring inner = params.substr(slash + 1);
        for (HWND child : Descendants(outer)) {
            if (ComponentName(child) == inner || Lower(ClassOf(child)) == Lower(inner))
                return child;
        }
        return nullptr;
    }
    HWND scope = Scope();
    if (params == L".")
        return scope;
    if (!params.empty() && params[0] == L'#') {
        auto id = static_cast<int>(std::wcstol(params.c_str() + 1, nullptr, 0));
        for (HWND child : Descendants(scope)) {
            if (GetDlgCtrlID(child) == id)
                return child;
        }
        return nullptr;
    }
    // Names are looked up in the current window, then in the main window.
    for (HWND root : {scope, main_}) {
        if (root == nullptr)
            continue;
        if (ComponentName(root) == params)
            return root;
        for (HWND child : Descendants(root)) {
            if (ComponentName(child) == params)
                return child;
        }
    }
    return nullptr;
}

HWND Robot::WaitControl(const std::wstring& params) {
    HWND found = nullptr;
    WaitFor([&] { return (found = Control(params)) != nullptr; },
            [&] { return "no control '" + Utf8(params) + "' in " + Describe(Scope()); });
    return found;
}

HWND Robot::ComboOf(HWND control) const {
    if (Lower(ClassOf(control)) == L"combobox")
        return control;
    for (HWND child : Descendants(control)) {
        if (Lower(ClassOf(child)) == L"combobox")
            return child;
    }
    throw Failure(Describe(control) + " holds no combo box");
}

HWND Robot::EditOf(HWND control) const {
    std::wstring cls = Lower(ClassOf(control));
    if (cls == L"edit" || cls.rfind(L"richedit", 0) == 0)
        return control;
    for (HWND child : Descendants(control)) {
        if (Lower(ClassOf(child)) == L"edit")
            return child;
    }
    return nullptr;
}

void Robot::RequireUsable(HWND control, const std::wstring& params) const {
    if (!IsWindowVisible(control))
        throw Failure("'" + Utf8(params) + "' is not visible");
    if (!ReallyEnabled(control))
        throw Failure("'" + Utf8(params) + "' is disabled");
}

std::string Robot::CheckText(HWND window) const {
    if (!IsCheckable(window))
        return "-";
    return std::to_string(Ask(window, BM_GETCHECK));
}

std::string Robot::Describe(HWND window) const {
    std::wstring name = ComponentName(window);
    std::string text = Utf8(name.empty() ? L"-" : name);
    text += " class=" + Utf8(ClassOf(window));
    text += " id=" + std::to_string(GetDlgCtrlID(window));
    return text;
}

bool Robot::TryPostKey(HWND window, UINT vk) const {
    UINT scan = MapVirtualKeyW(vk, 0);
    LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
    LPARAM up = down | (1L << 30) | (1L << 31);
    if (!PostMessageW(window, WM_KEYDOWN, vk, down))
        return false;
    PostMessageW(window, WM_KEYUP, vk, up);
    return true;
}

void Robot::PostKey(HWND window, UINT vk) const {
    if (!TryPostKey(window, vk))
        throw Failure("cannot post a key to " + Describe(window));
}

HWND Robot::DroppedList(HWND combo) const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(combo, &info) && info.hwndList != nullptr)
        return info.hwndList;
    // Otherwise: the visible top-level ComboLBox of the program's thread that
    // lies where the combo box drops its list.
    RECT dropped{};
    Ask(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    DWORD thread = GetWindowThreadProcessId(combo, nullptr);
    for (HWND window : TopLevelWindows()) {
        if (GetWindowThreadProcessId(window, nullptr) != thread || !IsWindowVisible(window))
            continue;
        if (Lower(ClassOf(window)) != L"combolbox")
            continue;
        RECT r{};
        GetWindowRect(window, &r);
        if (r.left == dropped.left)
            return window;
    }
    return nullptr;
}

// Picking an item as a user does, so that the program gets the real
// notifications. What Wine 8 does, measured with the probe:
// - CB_SETCURSEL and CB_SELECTSTRING notify nothing; CB_SHOWDROPDOWN sends
//   CBN_DROPDOWN but gives no focus. A click on the arrow does both.
// - A click in the open list (a ComboLBox top-level window, found with
//   GetComboBoxInfo): CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE (Windows
//   sends CBN_SELCHANGE first). At CBN_SELENDOK the selection is the new item
//   but the edit line still shows the old text.
// - Arrow keys in the open list: one CBN_SELCHANGE per step, each before the
//   edit line shows the item; Enter then gives CBN_SELENDOK and CBN_CLOSEUP.
//   Wine closes the list on the Enter character (WM_CHAR) that reaches the
//   edit line, not on the key down.
void Robot::SelectItem(HWND combo, const std::wstring& item, bool byMouse) {
    int count = static_cast<int>(Ask(combo, CB_GETCOUNT));
    int target = -1;
    if (!item.empty() && item[0] == L'#') {
        target = static_cast<int>(std::wcstol(item.c_str() + 1, nullptr, 10));
    } else {
        for (int i = 0; i < count; ++i) {
            auto length = static_cast<int>(Ask(combo, CB_GETLBTEXTLEN, i));
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            Ask(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length));
            if (text == item) {
                target = i;
                break;
            }
        }
    }
    if (target < 0 || target >= count)
        throw Failure("no item '" + Utf8(item) + "' in the list");
    auto length = static_cast<int>(Ask(combo, CB_GETLBTEXTLEN, target));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    Ask(combo, CB_GETLBTEXT, target, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));

    // Open the list with a click on its arrow button: the combo box takes the
    // focus and drops the list down (CBN_DROPDOWN).
    RECT client{};
    GetClientRect(combo, &client);
    LPARAM arrow = MAKELPARAM(client.right - GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom / 2);
    PostMessageW(combo, WM_LBUTTONDOWN, MK_LBUTTON, arrow);
    PostMessageW(combo, WM_LBUTTONUP, 0, arrow);
    WaitFor([&] { return Ask(combo, CB_GETDROPPEDSTATE) != 0; },
            [] { return std::string("the list does not drop down"); });
    if (byMouse) {
        // Point at the item and release the button over it, as a click in the
        // open list does: the list box tracks the mouse while it is dropped.
        HWND list = DroppedList(combo);
        if (list == nullptr)
            throw Failure("the dropped list window is not found");
        Ask(list, LB_SETTOPINDEX, target);
        RECT r{};
        if (Ask(list, LB_GETITEMRECT, target, reinterpret_cast<LPARAM>(&r)) == LB_ERR) {
            throw Failure("the item is not in the list window");
        }
        LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        PostMessageW(list, WM_MOUSEMOVE, 0, at);
        PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(list, WM_LBUTTONUP, 0, at);
    } else {
        // Move there with the arrow keys and confirm with Enter.
        HWND keys = EditOf(combo);
        if (keys == nullptr)
            keys = combo;
        int current = static_cast<int>(Ask(combo, CB_GETCURSEL));
        if (current < 0) {
            PostKey(keys, VK_DOWN);  // the first press selects entry 0
            current = 0;
        }
        for (; current < target; ++current)
            PostKey(keys, VK_DOWN);
        for (; current > target; --current)
            PostKey(keys, VK_UP);
        PostKey(keys, VK_RETURN);
    }
    // The list closes on the picked item; a history box may move the entry
    // to the top of its list, so its text tells what was picked.
    WaitFor(
        [&] {
            return Ask(combo, CB_GETDROPPEDSTATE) == 0 &&
                   (static_cast<int>(Ask(combo, CB_GETCURSEL)) == target ||
                    WindowText(combo) == text);
        },
        [&] {
            return "the list did not close on item " + std::to_string(target) + " (selected " +
                   std::to_string(Ask(combo, CB_GETCURSEL)) + ", showing '" +
                   Utf8(WindowText(combo)) + "')";
        });
}

UINT KeyCode(const std::wstring& name) {
    static const std::pair<const wchar_t*, UINT> names[] = {
        {L"TAB", VK_TAB},     {L"RETURN", VK_RETURN}, {L"ENTER", VK_RETURN}, {L"ESCAPE", VK_ESCAPE},
        {L"SPACE", VK_SPACE}, {L"UP", VK_UP},         {L"DOWN", VK_DOWN},    {L"LEFT", VK_LEFT},
        {L"RIGHT", VK_RIGHT}, {L"HOME", VK_HOME},     {L"END", VK_END},      {L"DELETE", VK_DELETE},
        {L"BACK", VK_BACK},
    };
    for (const auto& [n, vk] : names) {
        if (name == n)
            return vk;
    }
    if (name.size() >= 2 && name[0] == L'F' && iswdigit(name[1])) {
        int n = static_cast<int>(std::wcstol(name.c_str() + 1, nullptr, 10));
        if (n >= 1 && n <= 24)
            return VK_F1 + static_cast<UINT>(n - 1);
    }
    if (name.size() == 1 && ((name[0] >= L'A' && name[0] <= L'Z') || iswdigit(name[0])))
        return static_cast<UINT>(name[0]);  // letters and digits are their own key codes
    wchar_t* end = nullptr;
    unsigned long vk = std::wcstoul(name.c_str(), &end, 0);
    if (end == name.c_str() || *end != 0)
        throw UsageError("unknown key '" + Utf8(name) + "'");
    return static_cast<UINT>(vk);
}

int ButtonId(const std::wstring& name) {
    static const std::pair<const wchar_t*, int> names[] = {
        {L"OK", IDOK},         {L"Cancel", IDCANCEL}, {L"Abort", IDABORT}, {L"Retry", IDRETRY},
        {L"Ignore", IDIGNORE}, {L"Yes", IDYES},       {L"No", IDNO},
    };
    for (const auto& [n, id] : names) {
        if (name == n)
            return id;
    }
    return 0;
}

// Under Wine 8 on an Xvfb display without a window manager, measured with
// another program's window in the foreground: SetForegroundWindow from the
// robot (a console program without windows) succeeds and the program's
// window gets the keyboard; a SendInput click on its caption did not
// activate it. Windows refuses SetForegroundWindow to a process that does
// not own the foreground; sharing the program thread's input state
// (AttachThreadInput) is the usual way round that, tried second.
void Robot::BringToForeground() {
    HWND window = GetAncestor(Scope(), GA_ROOT);
    if (GetForegroundWindow() == window)
        return;
    if (!SetForegroundWindow(window)) {
        DWORD ours = GetCurrentThreadId();
        DWORD theirs = GetWindowThreadProcessId(window, nullptr);
        if (AttachThreadInput(ours, theirs, TRUE)) {
            SetForegroundWindow(window);
            AttachThreadInput(ours, theirs, FALSE);
        }
    }
    WaitFor([&] { return GetForegroundWindow() == window; },
            [&] {
                return "the window does not come to the foreground (it is " +
                       Hex(reinterpret_cast<UINT_PTR>(GetForegroundWindow())) + ")";
            });
}

namespace {

bool IsExtendedKey(UINT vk) {
    switch (vk) {
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_INSERT:
        case VK_DELETE:
            return true;
        default:
            return false;
    }
}

INPUT KeyInput(UINT vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, 0));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void Send(std::vector<INPUT>& inputs) {
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size())
        throw Failure("SendInput took " + std::to_string(sent) + " of " +
                      std::to_string(inputs.size()) + " events");
}

}  // namespace

// "Shift+Tab", "Alt+C", "Ctrl+Shift+End": the modifiers go down in order,
// then the key is pressed and released, then the modifiers go up.
void Robot::SendKey(const std::wstring& combination) {
    std::vector<UINT> held;
    std::wstring rest = combination;
    for (std::size_t plus; (plus = rest.find(L'+')) != std::wstring::npos && plus + 1 < rest.size();
         rest = rest.substr(plus + 1)) {
        std::wstring modifier = Lower(rest.substr(0, plus));
        if (modifier == L"shift")
            held.push_back(VK_SHIFT);
        else if (modifier == L"alt")
            held.push_back(VK_MENU);
        else if (modifier == L"ctrl")
            held.push_back(VK_CONTROL);
        else
            throw UsageError("unknown modifier '" + Utf8(modifier) + "'");
    }
    std::wstring name = rest;
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(towupper(c));
    UINT vk = KeyCode(name);
    BringToForeground();
    std::vector<INPUT> inputs;
    for (UINT m : held)
        inputs.push_back(KeyInput(m, false));
    inputs.push_back(KeyInput(vk, false));
    inputs.push_back(KeyInput(vk, true));
    for (auto m = held.rbegin(); m != held.rend(); ++m)
        inputs.push_back(KeyInput(*m, true));
    Send(inputs);
    QueryPerformanceCounter(&keySentAt_);
}

// Each character as a Unicode key press (KEYEVENTF_UNICODE): the focused
// control gets WM_KEYDOWN with VK_PACKET, then WM_CHAR with the character.
void Robot::SendText(const std::wstring& text) {
    BringToForeground();
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = static_cast<WORD>(c);
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    if (!inputs.empty())
        Send(inputs);
}

// The real cursor moved to the control's centre, then the left button
// pressed and released there.
void Robot::MouseClick(HWND control) {
    BringToForeground();
    RECT r{};
    GetWindowRect(control, &r);
    int x = (r.left + r.right) / 2;
    int y = (r.top + r.bottom) / 2;
    if (!SetCursorPos(x, y))
        throw Failure("cannot move the cursor");
    // Every event carries the position too: measured under Wine 8 on a
    // loaded machine, a press sent after the cursor was only warped could
    // land where the cursor was before.
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> inputs(3);
    const DWORD flags[] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = (x * 65536 + width / 2) / width;
        inputs[i].mi.dy = (y * 65536 + height / 2) / height;
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    Send(inputs);
}

// Whether the focus of the control's thread is on the control or inside it;
// focused tells where it is.
bool HoldsFocus(HWND control, HWND& focused) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &info);
    focused = info.hwndFocus;
    return focused == control || (focused != nullptr && IsChild(control, focused));
}

// Whether a window of the control's thread holds the mouse capture: between
// a press and its release, an edit field selects from where it was pressed
// to wherever the cursor moves, so keys sent then can be given a selection
// the keys themselves did not make.
bool HoldsCapture(HWND control) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &info);
    return info.hwndCapture != nullptr;
}

struct ToolTipSearch {
    DWORD pid;
    std::string text;
    int windows = 0;  // tool tip windows of the process, shown or not
};

// The text of a visible tool tip window of the searched process.
BOOL CALLBACK FindToolTip(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ToolTipSearch*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != search->pid || ClassOf(window) != L"tooltips_class32")
        return TRUE;
    ++search->windows;
    if (!IsWindowVisible(window))
        return TRUE;
    search->text = Utf8(WindowText(window));
    return FALSE;
}

// Tool tips are top-level popups of the program's process. Measured under
// Wine 8: the tip appears about half a second after the cursor comes to
// rest, and WM_GETTEXT on the tip window gives the text it shows.
void Robot::Hover(HWND control) {
    BringToForeground();
    RECT r{};
    GetWindowRect(control, &r);
    // Real mouse moves onto the control, then rest: a tip shows after the
    // mouse moved over a tool and stopped there.
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    for (int dx : {3, 6}) {
        INPUT move{};
        move.type = INPUT_MOUSE;
        move.mi.dx = ((r.left + dx) * 65536 + width / 2) / width;
        move.mi.dy = (((r.top + r.bottom) / 2) * 65536 + height / 2) / height;
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &move, sizeof move);
        Sleep(30);
    }
}

std::string Robot::ShownToolTip() const {
    ToolTipSearch search{pid_, {}, 0};
    EnumWindows(FindToolTip, reinterpret_cast<LPARAM>(&search));
    if (search.text.empty())
        return "(" + std::to_string(search.windows) + " tip windows, none shown)";
    return search.text;
}

void Robot::Run(const std::wstring& command, const std::vector<std::wstring>& args) {
    auto need = [&](std::size_t n) {
        if (args.size() < n) {
            throw UsageError(std::to_string(n) + " argument(s) needed, " +
                             std::to_string(args.size()) + " given");
        }
    };
    auto flag = [&](std::size_t i) {
        if (args[i] != L"0" && args[i] != L"1")
            throw UsageError("expected 0 or 1");
        return args[i] == L"1";
    };

    if (command == L"launch") {
        // launch PROGRAM: starts the program (a Windows path) with its own
        // folder as the working directory, as a double click does; the time
        // of the start is what elapsed counts from.
        need(1);
        std::wstring program = args[0];
        std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
        std::wstring commandLine = L"\"" + program + L"\"";
        // The program gets the null device as its standard handles and none
        // of the robot's: holding the robot's output (a pipe to the caller),
        // it would keep that open for as long as it runs.
        for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
            SetHandleInformation(GetStdHandle(which), HANDLE_FLAG_INHERIT, 0);
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE nul =
            CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inherit, OPEN_EXISTING, 0, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
        PROCESS_INFORMATION started{};
        QueryPerformanceCounter(&launchedAt_);
        BOOL ok =
            CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           folder.empty() ? nullptr : folder.c_str(), &startup, &started);
        DWORD error = GetLastError();
        if (nul != INVALID_HANDLE_VALUE)
            CloseHandle(nul);
        if (!ok)
            throw Failure("cannot start the program, error " + std::to_string(error));
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
        pid_ = started.dwProcessId;
    } else if (command == L"elapsed") {
        // elapsed LABEL: prints "LABEL after N ms", the time since launch.
        need(1);
        if (launchedAt_.QuadPart == 0)
            throw Failure("no program started: use launch first");
        LARGE_INTEGER frequency, now;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&now);
        char line[160];
        std::snprintf(line, sizeof(line), "%s after %.1f ms", Utf8(args[0]).c_str(),
                      static_cast<double>(now.QuadPart - launchedAt_.QuadPart) * 1000.0 /
                          static_cast<double>(frequency.QuadPart));
        Print(line);
    } else if (command == L"window") {
        // window [class=C] [title=T] [title~=PART] [exe=NAME] [pid=N] [hidden]
        // (after launch: a window of the launched program)
        WindowQuery query = ParseQuery(args, 0);
        if (query.pid == 0 && launchedAt_.QuadPart != 0)
            query.pid = pid_;
        HWND found = nullptr;
        WaitFor([&] { return (found = FindTopLevel(query, nullptr)) != nullptr; },
                [] { return std::string("no such window appeared"); });
        main_ = found;
        pid_ = ProcessOf(found);
        scope_ = nullptr;
    } else if (command == L"dialog" || command == L"box") {
        // dialog [class=C] [title=T] ...: another window of the program
        // (default class #32770); box: a message box, with its text Static.
        WindowQuery query = ParseQuery(args, 0);
        if (query.className.empty())
            query.className = L"#32770";
        if (query.pid == 0)
            query.pid = pid_;
        HWND found = nullptr;
        WaitFor(
            [&] {
                found = FindTopLevel(query, main_);
                return found != nullptr && (command == L"dialog" || GetDlgItem(found, 0xFFFF));
            },
            [&] { return "no " + Utf8(command) + " appeared"; });
        scope_ = found;
    } else if (command == L"no-dialog") {
        // no-dialog [filters]: fails when such a window of the program is up.
        WindowQuery query = ParseQuery(args, 0);
        if (query.className.empty())
            query.className = L"#32770";
        if (query.pid == 0)
            query.pid = pid_;
        if (HWND found = FindTopLevel(query, main_)) {
            throw Failure("a dialog is showing: \"" + Escaped(WindowText(found)) + "\"");
        }
    } else if (command == L"main") {
        scope_ = nullptr;
    } else if (command == L"dump") {
        HWND root = args.empty() ? Scope() : WaitControl(args[0]);
        std::vector<HWND> windows{root};
        for (HWND child : Descendants(root))
            windows.push_back(child);
        for (HWND window : windows) {
            RECT r{};
            GetWindowRect(window, &r);
            // Child windows relative to their parent's client area,
            // top-level windows on the screen.
            bool child = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0;
            HWND parent = child ? GetAncestor(window, GA_PARENT) : nullptr;
            if (parent != nullptr)
                MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
            std::wstring parentName = parent != nullptr ? ComponentName(parent) : L"";
            if (parentName.empty() && parent != nullptr)
                parentName = L"#" + std::to_wstring(GetDlgCtrlID(parent));
            Print(Describe(window) + " parent=" + (parent ? Utf8(parentName) : std::string("-")) +
                  " text=\"" + Escaped(WindowText(window)) + "\" check=" + CheckText(window) +
                  " enabled=" + (IsWindowEnabled(window) ? "1" : "0") +
                  " visible=" + (IsWindowVisible(window) ? "1" : "0") +
                  " rect=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                  std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top));
        }
    } else if (command == L"text") {
        need(1);
        std::string text = Utf8(WindowText(WaitControl(args[0])));
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                continue;
            out += text[i];
        }
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        Print(out);
    } else if (command == L"check") {
        need(1);
        Print(CheckText(WaitControl(args[0])));
    } else if (command == L"pushed") {
        // pushed BUTTON: 1 while a push button is shown pushed in.
        need(1);
        Print((Ask(WaitControl(args[0]), BM_GETSTATE) & BST_PUSHED) != 0 ? "1" : "0");
    } else if (command == L"enabled" || command == L"visible") {
        need(1);
        HWND control = WaitControl(args[0]);
        bool on = command == L"enabled" ? IsWindowEnabled(control) : IsWindowVisible(control);
        Print(on ? "1" : "0");
    } else if (command == L"focused") {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(Scope(), nullptr), &info)) {
            throw Failure("no thread information");
        }
        HWND focus = info.hwndFocus;
        // The edit line of a combo box stands for its combo box.
        if (focus != nullptr && ComponentName(focus).empty() && GetParent(focus) != nullptr &&
            !ComponentName(GetParent(focus)).empty()) {
            focus = GetParent(focus);
        }
        Print(focus != nullptr ? Describe(focus) : "-");
    } else if (command == L"items") {
        need(1);
        HWND combo = ComboOf(WaitControl(args[0]));
        int count = static_cast<int>(Ask(combo, CB_GETCOUNT));
        for (int i = 0; i < count; ++i) {
            auto length = static_cast<int>(Ask(combo, CB_GETLBTEXTLEN, i));
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            Ask(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length));
            Print(Utf8(text));
        }
    } else if (command == L"selection") {
        // selection COMBO: the edit line's selection as the window holds it,
        // in UTF-16 units, and the text it covers.
        need(1);
        HWND combo = ComboOf(WaitControl(args[0]));
        auto range = static_cast<DWORD>(Ask(combo, CB_GETEDITSEL));
        std::size_t from = LOWORD(range);
        std::size_t to = HIWORD(range);
        std::wstring text = WindowText(combo);
        std::wstring covered = from < to && to <= text.size() ? text.substr(from, to - from) : L"";
        Print(std::to_string(from) + " " + std::to_string(to) + " '" + Utf8(covered) + "'");
    } else if (command == L"expect-text" || command == L"expect-contains" ||
               command == L"expect-lacks") {
        need(2);
        HWND control = WaitControl(args[0]);
        std::wstring last;
        WaitFor(
            [&] {
                last = WindowText(control);
                if (command == L"expect-text")
                    return last == args[1];
                bool has = last.find(args[1]) != std::wstring::npos;
                return command == L"expect-contains" ? has : !has;
            },
            [&] {
                return Utf8(args[0]) + ": expected " +
                       (command == L"expect-text"       ? "text"
                        : command == L"expect-contains" ? "text containing"
                                                        : "text without") +
                       " \"" + Escaped(args[1]) + "\", got \"" + Escaped(last) + "\"";
            });
    } else if (command == L"expect-check") {
        need(2);
        HWND control = WaitControl(args[0]);
        std::string want = Utf8(args[1]);
        std::string got;
        WaitFor([&] { return (got = CheckText(control)) == want; },
                [&] { return Utf8(args[0]) + ": expected check " + want + ", got " + got; });
    } else if (command == L"expect-enabled" || command == L"expect-visible") {
        need(2);
        HWND control = WaitControl(args[0]);
        bool want = flag(1);
        bool got = false;
        WaitFor(
            [&] {
                got = command == L"expect-enabled" ? IsWindowEnabled(control) != 0
                                                   : IsWindowVisible(control) != 0;
                return got == want;
            },
            [&] {
                return Utf8(args[0]) + ": expected " + Utf8(command.substr(7)) + " " +
                       (want ? "1" : "0") + ", got " + (got ? "1" : "0");
            });
    } else if (command == L"expect-focus") {
        need(1);
        HWND control = WaitControl(args[0]);
        HWND got = nullptr;
        WaitFor([&] { return HoldsFocus(control, got); },
                [&] {
                    return Utf8(args[0]) + ": expected the focus, it is on " +
                           (got != nullptr ? Describe(got) : std::string("nothing"));
                });
    } else if (command == L"click" || command == L"post-click") {
        // click: BM_CLICK sent, returns when the program has handled it;
        // post-click: for a click that opens a modal window.
        need(1);
        HWND control = WaitControl(args[0]);
        RequireUsable(control, args[0]);
        if (command == L"click") {
            Ask(control, BM_CLICK);
        } else if (!PostMessageW(control, BM_CLICK, 0, 0)) {
            throw Failure("cannot post the click");
        }
    } else if (command == L"select" || command == L"select-keys") {
        // select COMBO ITEM|#INDEX: drop the list down and click the item;
        // select-keys: drop it down, move with the arrow keys, press Enter.
        need(2);
        HWND combo = ComboOf(WaitControl(args[0]));
        RequireUsable(combo, args[0]);
        SelectItem(combo, args[1], command == L"select");
    } else if (command == L"settext") {
        // WM_SETTEXT: sets the text without any change notification.
        need(2);
        HWND control = WaitControl(args[0]);
        Ask(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(args[1].c_str()));
    } else if (command == L"type") {
        // WM_CHAR per character into the control's edit line, like typing.
        need(2);
        HWND control = WaitControl(args[0]);
        RequireUsable(control, args[0]);
        HWND edit = EditOf(control);
        if (edit == nullptr)
            throw Failure("'" + Utf8(args[0]) + "' has no edit line");
        for (wchar_t c : args[1])
            Ask(edit, WM_CHAR, c, 1);
    } else if (command == L"key") {
        // key CONTROL|focus NAME: a key press posted to the control (or to the
        // window that has the focus), through the program's message loop.
        need(2);
        const UINT vk = KeyCode(args[1]);
        if (args[0] == L"focus") {
            // The focus can move on between reading it and posting to it, to
            // a window that is then gone: it is read again until a post lands.
            HWND target = nullptr;
            WaitFor(
                [&] {
                    GUITHREADINFO info{};
                    info.cbSize = sizeof(info);
                    GetGUIThreadInfo(GetWindowThreadProcessId(Scope(), nullptr), &info);
                    target = info.hwndFocus;
                    return target != nullptr && TryPostKey(target, vk);
                },
                [&] {
                    return target == nullptr ? std::string("no window has the focus")
                                             : "cannot post a key to " + Describe(target);
                });
        } else {
            HWND target = WaitControl(args[0]);
            if (HWND edit = EditOf(target))
                target = edit;
            PostKey(target, vk);
        }
    } else if (command == L"foreground") {
        // foreground: the current window becomes the foreground window.
        BringToForeground();
    } else if (command == L"send-key") {
        // send-key [MODIFIER+]...KEY: a real key press (SendInput), e.g.
        // Tab, Shift+Tab, Alt+C, Alt+Down, F4, Enter, Escape, Space.
        need(1);
        SendKey(args[0]);
    } else if (command == L"send-text") {
        // send-text TEXT: real typing into the focused control.
        need(1);
        SendText(args[0]);
    } else if (command == L"mouse-click") {
        // mouse-click CONTROL: the real cursor moved there, and a click.
        need(1);
        HWND control = WaitControl(args[0]);
        RequireUsable(control, args[0]);
        MouseClick(control);
    } else if (command == L"click-focus") {
        // click-focus CONTROL: a real click into the control, until the focus
        // is in it and the release is handled too. A click that a loaded
        // machine lost is made again after a second; a click that lands and
        // sends the focus elsewhere fails.
        need(1);
        HWND control = WaitControl(args[0]);
        RequireUsable(control, args[0]);
        HWND got = nullptr;
        DWORD clicked = 0;
        WaitFor(
            [&] {
                if (HoldsFocus(control, got))
                    return !HoldsCapture(control);
                if (clicked == 0 || GetTickCount() - clicked >= 1000) {
                    MouseClick(control);
                    clicked = GetTickCount();
                }
                return false;
            },
            [&] {
                if (HoldsFocus(control, got))
                    return Utf8(args[0]) + ": clicked, but the press was never released";
                return Utf8(args[0]) + ": clicked, but the focus is on " +
                       (got != nullptr ? Describe(got) : std::string("nothing"));
            });
    } else if (command == L"expect-tooltip") {
        // expect-tooltip CONTROL TEXT: the real cursor rests on the control
        // until the program's tool tip shows TEXT.
        need(2);
        HWND control = WaitControl(args[0]);
        std::string want = Utf8(args[1]);
        std::string seen;
        Hover(control);
        WaitFor([&] { return (seen = ShownToolTip()) == want; },
                [&] {
                    return "tool tip of " + Utf8(args[0]) + ": wanted '" + want + "', saw '" +
                           seen + "'";
                });
    } else if (command == L"press") {
        // press OK|Cancel|Yes|No|#ID|NAME in the current dialog, then wait
        // until the dialog has gone.
        need(1);
        HWND dialog = Scope();
        if (dialog == main_)
            throw Failure("no dialog: use dialog or box first");
        int id = ButtonId(args[0]);
        HWND button = id != 0 ? GetDlgItem(dialog, id) : WaitControl(args[0]);
        if (button == nullptr)
            throw Failure("no button '" + Utf8(args[0]) + "'");
        if (!PostMessageW(button, BM_CLICK, 0, 0))
            throw Failure("cannot post the click");
        WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); },
                [] { return std::string("the dialog stayed open"); });
        scope_ = nullptr;
    } else if (command == L"close") {
        // close [CONTROL]: WM_CLOSE posted to the current window.
        HWND window = args.empty() ? Scope() : WaitControl(args[0]);
        if (!PostMessageW(window, WM_CLOSE, 0, 0))
            throw Failure("cannot post WM_CLOSE");
    } else if (command == L"post-quit") {
        // post-quit [CODE]: the quit message with exit code CODE (default 0)
        // posted to the thread of the current window, as another program
        // would post it.
        HWND window = Scope();
        DWORD thread = GetWindowThreadProcessId(window, nullptr);
        WPARAM code = args.empty() ? 0 : std::wcstoul(args[0].c_str(), nullptr, 10);
        if (thread == 0 || !PostThreadMessageW(thread, WM_QUIT, code, 0))
            throw Failure("cannot post the quit message, error " + std::to_string(GetLastError()));
    } else if (command == L"thread-time") {
        // thread-time: prints the processor time, in milliseconds, that the
        // thread of the current window has used so far.
        DWORD thread = GetWindowThreadProcessId(Scope(), nullptr);
        HANDLE handle = OpenThread(THREAD_QUERY_INFORMATION, FALSE, thread);
        FILETIME created{}, exited{}, kernel{}, user{};
        bool read = handle != nullptr && GetThreadTimes(handle, &created, &exited, &kernel, &user);
        DWORD error = GetLastError();
        if (handle != nullptr)
            CloseHandle(handle);
        if (!read)
            throw Failure("cannot read the thread's times, error " + std::to_string(error));
        auto ms = [](const FILETIME& t) {
            return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
                   10000;
        };
        Print(std::to_string(ms(kernel) + ms(user)));
    } else if (command == L"wait-gone") {
        HWND window = Scope();
        WaitFor([&] { return !IsWindow(window); },
                [] { return std::string("the window is still there"); });
        if (window == scope_)
            scope_ = nullptr;
    } else if (command == L"wait-exit") {
        // wait-exit [pid=N]: the program's process has ended.
        DWORD pid = args.empty() ? pid_ : ParseQuery(args, 0).pid;
        if (pid == 0)
            throw Failure("no process: use window first");
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
        if (process == nullptr)
            return;  // gone already
        DWORD rc = WaitForSingleObject(process, timeoutMs_);
        CloseHandle(process);
        if (rc != WAIT_OBJECT_0)
            throw Failure("process " + std::to_string(pid) + " still runs");
    } else if (command == L"tree-select") {
        // tree-select TREE PATH: the item at PATH of labels joined by "/",
        // expanded to and selected as a user does.
        need(2);
        SelectTreePath(WaitControl(args[0]), args[1], timeoutMs_);
    } else if (command == L"tree-selected") {
        // tree-selected TREE: prints the path of the selected item.
        need(1);
        HWND tree = WaitControl(args[0]);
        HTREEITEM selected = TreeNext(tree, TVGN_CARET, nullptr);
        Print(selected == nullptr ? std::string() : Utf8(TreeItemPath(tree, selected)));
    } else if (command == L"tree-items") {
        // tree-items TREE: prints the items that show, indented by level.
        need(1);
        PrintTreeItems(WaitControl(args[0]), nullptr, 0);
    } else if (command == L"rect") {
        // rect [CONTROL]: prints "left top width height" of the window.
        Print(RectText(args.empty() ? Scope() : WaitControl(args[0])));
    } else if (command == L"dpi-changed") {
        // dpi-changed DPI LEFT TOP WIDTH HEIGHT: tells the current window, as
        // Windows does when it moves to a monitor of another scale, that it
        // now has DPI pixels per inch and the suggested window rectangle,
        // which is written into the program's own memory (the message
        // carries a pointer that no process boundary translates).
        need(5);
        HWND window = Scope();
        auto number = [&](std::size_t i) {
            return static_cast<LONG>(std::wcstol(args[i].c_str(), nullptr, 10));
        };
        RECT suggested{number(1), number(2), number(1) + number(3), number(2) + number(4)};
        HANDLE process =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, ProcessOf(window));
        if (process == nullptr)
            throw Failure("cannot open the program's process, error " +
                          std::to_string(GetLastError()));
        void* remote =
            VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
        bool written = remote != nullptr &&
                       WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr);
        if (written) {
            auto dpi = static_cast<WORD>(number(0));
            Ask(window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                reinterpret_cast<LPARAM>(remote));
        }
        if (remote != nullptr)
            VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        if (!written)
            throw Failure("cannot write into the program's memory, error " +
                          std::to_string(GetLastError()));
    } else if (command == L"expect-centred") {
        // expect-centred [CONTROL]: the window is centred on the screen.
        HWND window = args.empty() ? Scope() : WaitControl(args[0]);
        WaitFor([&] { return IsCentred(window); },
                [&] {
                    return "not centred: " + RectText(window) + " on a screen of " +
                           std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" +
                           std::to_string(GetSystemMetrics(SM_CYSCREEN));
                });
    } else if (command == L"idle") {
        // idle: the program has handled its input and painted its windows
        // (for a screenshot): it answers a message, then paints what is due.
        HWND window = Scope();
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid_);
        if (process != nullptr) {
            WaitForInputIdle(process, timeoutMs_);
            CloseHandle(process);
        }
        for (int round = 0; round < 3; ++round) {
            Ask(window, WM_NULL);
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            Sleep(50);
        }
    } else if (command == L"measure-run") {
        // measure-run MS [CONTROL]: see MeasureUntilBox; timed from the last
        // key sent, so that finding the control takes nothing off the time.
        need(1);
        HWND watched = args.size() > 1 ? WaitControl(args[1]) : nullptr;
        MeasureUntilBox(pid_, static_cast<DWORD>(std::wcstoul(args[0].c_str(), nullptr, 10)),
                        keySentAt_, watched, args.size() > 1 ? args[1] : L"");
    } else if (command == L"log-shown") {
        // log-shown VIEW: whether a rich text view shows all its text now,
        // printed as "log shown" or "log not shown: WHY". All its text is in
        // when reading it moves nothing: reading puts in whatever the program
        // held back, and the caret stays at the end of the last insertion.
        // Shown when nothing of the view waits to be painted.
        need(1);
        HWND view = WaitControl(args[0]);
        const auto caret = [&] { return HIWORD(static_cast<DWORD>(Ask(view, EM_GETSEL))); };
        const WORD before = caret();
        const BOOL unpainted = GetUpdateRect(view, nullptr, FALSE);
        Ask(view, WM_GETTEXTLENGTH);
        const WORD after = caret();
        if (before == after && !unpainted) {
            Print("log shown");
        } else {
            Print("log not shown: " +
                  (before != after ? std::to_string(after - before) + " characters held back"
                                   : std::string("all in")) +
                  (unpainted ? ", not painted" : ", painted"));
        }
    } else if (command == L"measure-stall") {
        // measure-stall MS: see MeasureStall.
        need(1);
        MeasureStall(Scope(), pid_, static_cast<DWORD>(std::wcstoul(args[0].c_str(), nullptr, 10)));
    } else if (command == L"hold-open") {
        // hold-open FILE MS: keeps the file open with no sharing for MS
        // milliseconds, as another program locking it; prints "held" once open.
        need(2);
        HANDLE file = CreateFileW(args[0].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            throw Failure("cannot open the file, error " + std::to_string(GetLastError()));
        Print("held");
        Sleep(static_cast<DWORD>(std::wcstoul(args[1].c_str(), nullptr, 10)));
        CloseHandle(file);
    } else if (command == L"expect-text-fits") {
        // expect-text-fits CONTROL: the control is at least as wide and as
        // high as its text drawn in its own font (an accelerator's "&" not
        // counted); a check box or radio button leaves room for its glyph too.
        need(1);
        HWND control = WaitControl(args[0]);
        TextBox box;
        WaitFor([&] { return (box = MeasureText(control)).Fits(); },
                [&] { return Utf8(args[0]) + ": " + box.Text(); });
    } else if (command == L"expect-text-size") {
        // expect-text-size CONTROL: the control is exactly as large as its
        // text in its own font (a label that sizes itself).
        need(1);
        HWND control = WaitControl(args[0]);
        TextBox box;
        WaitFor(
            [&] {
                box = MeasureText(control);
                return box.glyph == 0 && box.width == box.textWidth && box.height == box.textHeight;
            },
            [&] { return Utf8(args[0]) + ": " + box.Text(); });
    } else if (command == L"modules") {
        // modules: prints the full path of every module loaded in the current
        // window's process, one per line.
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, ProcessOf(Scope()));
        if (snapshot == INVALID_HANDLE_VALUE)
            throw Failure("cannot list the modules, error " + std::to_string(GetLastError()));
        MODULEENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Module32FirstW(snapshot, &entry); more;
             more = Module32NextW(snapshot, &entry)) {
            Print(Utf8(entry.szExePath));
        }
        CloseHandle(snapshot);
    } else if (command == L"version-value") {
        // version-value FILE NAME: prints a text of the file's version
        // resource ("CompanyName", "FileDescription", ...), as the file's
        // properties show it.
        need(2);
        DWORD ignored = 0;
        DWORD size = GetFileVersionInfoSizeW(args[0].c_str(), &ignored);
        if (size == 0)
            throw Failure("no version resource, error " + std::to_string(GetLastError()));
        std::vector<BYTE> data(size);
        if (!GetFileVersionInfoW(args[0].c_str(), 0, size, data.data()))
            throw Failure("cannot read the version resource");
        struct Translation {
            WORD language;
            WORD codePage;
        }* translations = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translations), &length) ||
            length < sizeof(Translation))
            throw Failure("the version resource names no language");
        wchar_t path[128];
        std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                      translations->codePage, args[1].c_str());
        wchar_t* value = nullptr;
        if (!VerQueryValueW(data.data(), path, reinterpret_cast<void**>(&value), &length))
            throw Failure("no value " + Utf8(args[1]));
        Print(Utf8(std::wstring(value, length > 0 ? length - 1 : 0)));
    } else if (command == L"manifest") {
        // manifest FILE: prints the program's embedded manifest.
        need(1);
        HMODULE module = LoadLibraryExW(args[0].c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (module == nullptr)
            throw Failure("cannot load the file, error " + std::to_string(GetLastError()));
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        if (found == nullptr) {
            FreeLibrary(module);
            throw Failure("no manifest resource");
        }
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
        std::string manifest(text, SizeofResource(module, found));
        FreeLibrary(module);
        Print(manifest);
    } else if (command == L"sleep") {
        need(1);
        Sleep(static_cast<DWORD>(std::wcstoul(args[0].c_str(), nullptr, 10)));
    } else {
        throw UsageError("unknown command");
    }
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> words(argv + 1, argv + argc);
    LocalFree(argv);

    DWORD timeoutMs = 20000;
    DWORD pollMs = kDefaultPollMs;
    std::size_t i = 0;
    for (; i + 1 < words.size(); i += 2) {
        if (words[i] == L"--timeout") {
            timeoutMs = static_cast<DWORD>(std::wcstod(words[i + 1].c_str(), nullptr) * 1000);
        } else if (words[i] == L"--poll") {
            pollMs = static_cast<DWORD>(std::wcstoul(words[i + 1].c_str(), nullptr, 10));
        } else {
            break;
        }
    }
    if (i >= words.size()) {
        std::fputs(
            "usage: robot [--timeout SECONDS] [--poll MS] COMMAND ARGS... [:: COMMAND "
            "ARGS...]...\n",
            stderr);
        return 2;
    }
    Robot robot(timeoutMs, pollMs);
    while (i < words.size()) {
        std::wstring command = words[i++];
        std::vector<std::wstring> args;
        while (i < words.size() && words[i] != L"::")
            args.push_back(words[i++]);
        if (i < words.size())
            ++i;  // the separator
        try {
            robot.Run(command, args);
        } catch (const UsageError& e) {
            std::fprintf(stderr, "robot: %s: %s\n", Utf8(command).c_str(), e.what());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "robot: %s: %s\n", Utf8(command).c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
