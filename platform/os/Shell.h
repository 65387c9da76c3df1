#pragma once
// The seam to the shell's folder browse dialog and special folders.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/os/Windowing.h"

namespace os {

// An item-ID list allocated by the shell; 0 is none.
using ItemIdList = std::uintptr_t;

class Shell;

// An item-ID list that the shell allocated, released when it goes. Move-only,
// so that no copy can release a list twice.
class UniqueIdList {
  public:
    UniqueIdList() = default;
    UniqueIdList(Shell& shell, ItemIdList list) : shell_(&shell), list_(list) {}
    ~UniqueIdList() { Reset(); }
    UniqueIdList(UniqueIdList&& other) noexcept;
    UniqueIdList& operator=(UniqueIdList&& other) noexcept;
    UniqueIdList(const UniqueIdList&) = delete;
    UniqueIdList& operator=(const UniqueIdList&) = delete;

    ItemIdList Get() const { return list_; }
    explicit operator bool() const { return list_ != 0; }
    // Releases the list now.
    void Reset() noexcept;

  private:
    Shell* shell_ = nullptr;
    ItemIdList list_ = 0;
};

// Special folders (CSIDL numbers).
constexpr int CSIDL_DESKTOP = 0x00;
constexpr int CSIDL_PROGRAMS = 0x02;
constexpr int CSIDL_CONTROLS = 0x03;
constexpr int CSIDL_PRINTERS = 0x04;
constexpr int CSIDL_PERSONAL = 0x05;
constexpr int CSIDL_FAVORITES = 0x06;
constexpr int CSIDL_STARTUP = 0x07;
constexpr int CSIDL_RECENT = 0x08;
constexpr int CSIDL_SENDTO = 0x09;
constexpr int CSIDL_BITBUCKET = 0x0A;
constexpr int CSIDL_STARTMENU = 0x0B;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x10;
constexpr int CSIDL_DRIVES = 0x11;
constexpr int CSIDL_NETWORK = 0x12;
constexpr int CSIDL_NETHOOD = 0x13;
constexpr int CSIDL_FONTS = 0x14;
constexpr int CSIDL_TEMPLATES = 0x15;

// Flags of a browse request.
constexpr std::uint32_t BIF_RETURNONLYFSDIRS = 0x0001;
constexpr std::uint32_t BIF_DONTGOBELOWDOMAIN = 0x0002;
constexpr std::uint32_t BIF_STATUSTEXT = 0x0004;
constexpr std::uint32_t BIF_RETURNFSANCESTORS = 0x0008;
constexpr std::uint32_t BIF_BROWSEFORCOMPUTER = 0x1000;
constexpr std::uint32_t BIF_BROWSEFORPRINTER = 0x2000;

// Browse dialog callback messages and the messages sent to the dialog. The
// text messages carry their ANSI numbers here; the real backend sends their
// wide forms with the text in UTF-16.
constexpr unsigned BFFM_INITIALIZED = 1;
constexpr unsigned BFFM_SELCHANGED = 2;
constexpr unsigned BFFM_SETSTATUSTEXT = 0x464;  // ANSI number
constexpr unsigned BFFM_ENABLEOK = 0x465;
constexpr unsigned BFFM_SETSELECTION = 0x466;  // ANSI number

struct BrowseRequest {
    WindowHandle owner = 0;
    ItemIdList root = 0;  // borrowed: the caller keeps it
    std::string title;
    std::uint32_t flags = 0;
    int imageIndex = 0;
    // Called with the dialog window, the message and its parameter (the item-ID
    // list for BFFM_SELCHANGED); returns 0.
    std::function<int(WindowHandle dialog, unsigned message, std::uintptr_t param)> callback;
};

struct BrowseResult {
    UniqueIdList list;        // the chosen item
    std::string displayName;  // of the chosen item
    int imageIndex = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // The special folder's item-ID list (CSIDL number), empty when there is none.
    virtual UniqueIdList SpecialFolderLocation(WindowHandle owner, int csidl) = 0;
    // Runs the modal dialog; nullopt when it was cancelled.
    virtual std::optional<BrowseResult> BrowseForFolder(BrowseRequest& request) = 0;
    // The file-system path of the item, empty when it has none.
    virtual std::string PathFromIdList(ItemIdList list) = 0;
    // Releases a list the shell allocated; 0 is accepted. UniqueIdList calls it.
    virtual void FreeIdList(ItemIdList list) = 0;
};

}  // namespace os
