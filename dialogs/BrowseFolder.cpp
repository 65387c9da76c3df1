#include "dialogs/BrowseFolder.h"

#include <iterator>
#include <optional>

#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/os/Backend.h"
#include "runtime/Helpers.h"

namespace {

const bool registered = UnitVersion("dialogs/BrowseFolder.cpp 3.0");

// The BIF_* bit of each flag, by ordinal.
constexpr std::uint32_t kShellFlagBits[] = {
    os::BIF_RETURNONLYFSDIRS,  os::BIF_DONTGOBELOWDOMAIN, os::BIF_STATUSTEXT,
    os::BIF_RETURNFSANCESTORS, os::BIF_BROWSEFORCOMPUTER, os::BIF_BROWSEFORPRINTER,
};
static_assert(std::size(kShellFlagBits) == bfBrowseForPrinter + 1);

// The CSIDL number of each folder, by ordinal.
constexpr int kFolderCsidls[] = {
    os::CSIDL_DESKTOP,   os::CSIDL_PROGRAMS,  os::CSIDL_CONTROLS,  os::CSIDL_PRINTERS,
    os::CSIDL_PERSONAL,  os::CSIDL_FAVORITES, os::CSIDL_STARTUP,   os::CSIDL_RECENT,
    os::CSIDL_SENDTO,    os::CSIDL_BITBUCKET, os::CSIDL_STARTMENU, os::CSIDL_DESKTOPDIRECTORY,
    os::CSIDL_DRIVES,    os::CSIDL_NETWORK,   os::CSIDL_NETHOOD,   os::CSIDL_FONTS,
    os::CSIDL_TEMPLATES,
};
static_assert(std::size(kFolderCsidls) == foTemplates + 1);

// The text of the shell's buffer up to its first NUL.
std::string UpToNul(std::string text) {
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

}  // namespace

const TEnumInfo& BrowseInfoFlagsEnumInfo() {
    static const TEnumInfo info{
        "TBrowseInfoFlags",
        {"bfFileSysDirsOnly", "bfDontGoBelowDomain", "bfStatusText", "bfFileSysAncestors",
         "bfBrowseForComputer", "bfBrowseForPrinter"}};
    return info;
}

std::uint32_t BrowseFlagsToShell(TBrowseInfoFlagSet flags) {
    std::uint32_t bits = 0;
    for (std::size_t ordinal = 0; ordinal < std::size(kShellFlagBits); ++ordinal) {
        if ((flags & (1u << ordinal)) != 0)
            bits |= kShellFlagBits[ordinal];
    }
    return bits;
}

const TEnumInfo& SHFoldersEnumInfo() {
    static const TEnumInfo info{
        "TSHFolders",
        {"foDesktop", "foPrograms", "foControls", "foPrinters", "foPersonal", "foFavorites",
         "foStartup", "foRecent", "foSendto", "foRecycleBin", "foStartMenu", "foDesktopDirectory",
         "foMyComputer", "foNetwork", "foNetworkNeighborhood", "foFonts", "foTemplates"}};
    return info;
}

int FolderToCsidl(TSHFolders folder) {
    int ordinal = static_cast<int>(folder);
    if (ordinal < 0 || ordinal >= static_cast<int>(std::size(kFolderCsidls)))
        CaseError("TSHFolders " + IntToStr(ordinal));
    return kFolderCsidls[ordinal];
}

const TClassType& TBrowseFolder::StaticClass() {
    using P = Prop<TBrowseFolder>;
    static const TClassType type =
        TClassType::Define<TBrowseFolder, TCommonDialog>("TBrowseFolder")
            .Property(P::Bool("AutoEnableOK", &TBrowseFolder::AutoEnableOK,
                              &TBrowseFolder::SetAutoEnableOK, kBrowseAutoEnableOKDefault))
            .Property(P::Str("Caption", &TBrowseFolder::Caption, &TBrowseFolder::SetCaption))
            .Property(P::SetOf("Flags", BrowseInfoFlagsEnumInfo(), "TBrowseInfoFlagSet",
                               &TBrowseFolder::Flags, &TBrowseFolder::SetFlags, std::nullopt))
            .Property(P::Enum<TSHFolders>("Folder", SHFoldersEnumInfo(), &TBrowseFolder::Folder,
                                          &TBrowseFolder::SetFolder, kBrowseFolderDefault))
            .Property(P::Bool("ShowFullPath", &TBrowseFolder::ShowFullPath,
                              &TBrowseFolder::SetShowFullPath, kBrowseShowFullPathDefault))
            .Property(P::Str("Status", &TBrowseFolder::Status, &TBrowseFolder::SetStatus))
            .Property(P::Str("Title", &TBrowseFolder::Title, &TBrowseFolder::SetTitle))
            .Property(P::Event("OnInitialized", &TBrowseFolder::OnInitialized, "TNotifyEvent"))
            .Property(
                P::Event("OnSelectionChange", &TBrowseFolder::OnSelectionChange, "TNotifyEvent"));
    return type;
}

TBrowseFolder::TBrowseFolder(TComponent* owner) : TCommonDialog(owner) {}

void TBrowseFolder::SetCaption(const std::string& value) {
    caption_ = value;
    if (dialog_ != 0)
        os::windowing().SendText(dialog_, os::WM_SETTEXT, 0, caption_);
}

void TBrowseFolder::SetStatus(const std::string& value) {
    status_ = value;
    if (dialog_ != 0)
        os::windowing().SendText(dialog_, os::BFFM_SETSTATUSTEXT, 0, status_);
}

bool TBrowseFolder::Execute() {
    if (showing_)
        throw EBrowseDialogAlreadyShowing();
    os::Windowing& windowing = os::windowing();
    os::Shell& shell = os::shell();
    os::BrowseRequest request;
    os::UniqueIdList root;
    std::optional<os::BrowseResult> chosen;

    os::DisabledWindows disabled = windowing.DisableTaskWindows(0);
    ScopeExit cleanup([&] {
        windowing.EnableTaskWindows(disabled);
        showing_ = false;
        dialog_ = 0;
        chosen.reset();
        root.Reset();
    });
    showing_ = true;

    request.owner = windowing.ApplicationWindow();
    // Without a list for the folder the tree starts at the desktop.
    root = shell.SpecialFolderLocation(request.owner, FolderToCsidl(folder_));
    request.root = root.Get();
    request.title = title_;
    request.flags = BrowseFlagsToShell(flags_);
    request.callback = [this](os::WindowHandle dialog, unsigned message, std::uintptr_t param) {
        return BrowseCallback(dialog, message, param);
    };
    request.imageIndex = 0;
    DoShow();

    chosen = shell.BrowseForFolder(request);
    bool confirmed = chosen.has_value();
    if (confirmed) {
        directory_ = UpToNul(shell.PathFromIdList(chosen->list.Get()));
        std::string name = UpToNul(chosen->displayName);
        displayName_ = name.substr(0, Utf8ByteOffset(name, kBrowseDisplayNameCapacity - 1));
        imageIndex_ = chosen->imageIndex;
    }
    DoClose();
    return confirmed;
}

int TBrowseFolder::BrowseCallback(os::WindowHandle dialog, unsigned message, std::uintptr_t param) {
    if (message == os::BFFM_INITIALIZED) {
        Initialized(dialog);
    } else if (message == os::BFFM_SELCHANGED) {
        SelectionChanged(dialog, static_cast<os::ItemIdList>(param));
    }
    return 0;
}

void TBrowseFolder::Initialized(os::WindowHandle dialog) {
    dialog_ = dialog;
    CentreDialog(dialog);
    os::Windowing& windowing = os::windowing();
    if (!caption_.empty())
        windowing.SendText(dialog, os::WM_SETTEXT, 0, caption_);
    if (!status_.empty())
        windowing.SendText(dialog, os::BFFM_SETSTATUSTEXT, 0, status_);
    // Sent also when empty. The dialog may report the selection change at
    // once, which rewrites Directory: the message carries a copy.
    std::string selection = directory_;
    windowing.SendText(dialog, os::BFFM_SETSELECTION, 1, selection);
    DoInitialized();
}

void TBrowseFolder::SelectionChanged(os::WindowHandle dialog, os::ItemIdList item) {
    directory_ = UpToNul(os::shell().PathFromIdList(item));
    os::Windowing& windowing = os::windowing();
    if (autoEnableOK_)
        windowing.Send(dialog, os::BFFM_ENABLEOK, 0, directory_.empty() ? 0 : 1);
    DoSelectionChange();
    if (showFullPath_ && status_.empty()) {
        windowing.SendText(dialog, os::BFFM_SETSTATUSTEXT, 0,
                           ShortPath(directory_, kBrowseStatusPathLength));
    }
}

void TBrowseFolder::CentreDialog(os::WindowHandle dialog) {
    os::Windowing& windowing = os::windowing();
    os::Rect rect = windowing.WindowRect(dialog);
    os::Size screen = windowing.ScreenSize();
    // Integer division truncates toward zero: a dialog larger than the screen
    // gets a negative position, centred all the same.
    rect.left = (screen.width - rect.width) / 2;
    rect.top = (screen.height - rect.height) / 2;
    windowing.MoveWindowTo(dialog, rect, false);
}
