#pragma once
// TBrowseFolder: the shell's folder browse dialog as a non-visual component.
//
// Execute shows the dialog modally, rooted at a special folder. While it is
// open the component centres it on the screen, gives it a caption, a status
// line and an initial selection (Directory), keeps Directory on the selected
// item's file-system path, enables OK only for items that have one (when
// AutoEnableOK is set) and reports initialisation and every selection change
// through OnInitialized and OnSelectionChange. Caption and Status set while
// the dialog is open change it at once; Title, Flags and Folder are read when
// Execute starts.
//
// One component shows one dialog at a time: a second Execute from inside the
// first (an event handler) raises EBrowseDialogAlreadyShowing. The component
// must not be destroyed while its dialog is open.

#include <cstdint>
#include <string>

#include "platform/controls/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Shell.h"

class EBrowseDialogAlreadyShowing : public Exception {
  public:
    EBrowseDialogAlreadyShowing() : Exception("The browse dialog is already showing") {}
};

// Shell flags of the browse request, by ordinal.
enum TBrowseInfoFlags {
    bfFileSysDirsOnly,
    bfDontGoBelowDomain,
    bfStatusText,
    bfFileSysAncestors,
    bfBrowseForComputer,
    bfBrowseForPrinter
};
using TBrowseInfoFlagSet = std::uint32_t;  // bit (1 << flag)
constexpr TBrowseInfoFlagSet BrowseFlagBit(TBrowseInfoFlags flag) {
    return 1u << flag;
}
const TEnumInfo& BrowseInfoFlagsEnumInfo();
// The shell's BIF_* bits for a set of flags.
std::uint32_t BrowseFlagsToShell(TBrowseInfoFlagSet flags);

// The special folder at the root of the dialog's tree.
enum TSHFolders {
    foDesktop,
    foPrograms,
    foControls,
    foPrinters,
    foPersonal,
    foFavorites,
    foStartup,
    foRecent,
    foSendto,
    foRecycleBin,
    foStartMenu,
    foDesktopDirectory,
    foMyComputer,
    foNetwork,
    foNetworkNeighborhood,
    foFonts,
    foTemplates
};
const TEnumInfo& SHFoldersEnumInfo();
// The shell's CSIDL number of a folder; CaseError for a value outside the type.
int FolderToCsidl(TSHFolders folder);

// Declared defaults of the published properties: they initialise the members
// and decide, in the class table, whether a value is stored. Flags has no
// declared default and is always stored; a new component starts with
// kBrowseFlagsInitial.
constexpr bool kBrowseAutoEnableOKDefault = true;
constexpr TSHFolders kBrowseFolderDefault = foDesktop;
constexpr bool kBrowseShowFullPathDefault = true;
constexpr TBrowseInfoFlagSet kBrowseFlagsInitial = BrowseFlagBit(bfStatusText);

// The status line shows the selected path shortened to this many characters.
constexpr int kBrowseStatusPathLength = 35;
// The shell's display-name buffer, in characters, its terminating NUL included.
constexpr int kBrowseDisplayNameCapacity = 260;

class TBrowseFolder : public TCommonDialog {
    PF_CLASS(TBrowseFolder)
  public:
    explicit TBrowseFolder(TComponent* owner);

    // ---- published ------------------------------------------------------------
    bool AutoEnableOK() const { return autoEnableOK_; }
    void SetAutoEnableOK(bool value) { autoEnableOK_ = value; }
    const std::string& Caption() const { return caption_; }
    // Also retitles the open dialog.
    void SetCaption(const std::string& value);
    TBrowseInfoFlagSet Flags() const { return flags_; }
    void SetFlags(TBrowseInfoFlagSet value) { flags_ = value; }
    TSHFolders Folder() const { return folder_; }
    void SetFolder(TSHFolders value) { folder_ = value; }
    bool ShowFullPath() const { return showFullPath_; }
    void SetShowFullPath(bool value) { showFullPath_ = value; }
    const std::string& Status() const { return status_; }
    // Also changes the open dialog's status line.
    void SetStatus(const std::string& value);
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& value) { title_ = value; }
    TNotifyEvent OnInitialized;
    TNotifyEvent OnSelectionChange;

    // ---- public ---------------------------------------------------------------
    // Before Execute the folder to select; while the dialog is open the
    // selected item's path (empty for an item without one); after OK the
    // chosen item's path.
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& value) { directory_ = value; }
    // The chosen item's display name as the shell wrote it into its buffer at
    // the last OK, up to its NUL (at most 259 characters); the buffer's blank
    // filler is never returned, so it is empty before the first OK.
    const std::string& DisplayName() const { return displayName_; }
    // The chosen item's index in the system image list, stored at OK.
    int ImageIndex() const { return imageIndex_; }
    // The open dialog's window, 0 while none is open.
    os::WindowHandle DialogWindow() const { return dialog_; }
    bool Showing() const { return showing_; }

    // Shows the dialog modally; true when the user confirmed a selection with
    // OK, false when the dialog was cancelled or closed.
    bool Execute() override;

  protected:
    virtual void DoInitialized() { OnInitialized(this); }
    virtual void DoSelectionChange() { OnSelectionChange(this); }

  private:
    int BrowseCallback(os::WindowHandle dialog, unsigned message, std::uintptr_t param);
    void Initialized(os::WindowHandle dialog);
    void SelectionChanged(os::WindowHandle dialog, os::ItemIdList item);
    void CentreDialog(os::WindowHandle dialog);

    bool autoEnableOK_ = kBrowseAutoEnableOKDefault;
    std::string caption_;
    TBrowseInfoFlagSet flags_ = kBrowseFlagsInitial;
    TSHFolders folder_ = kBrowseFolderDefault;
    bool showFullPath_ = kBrowseShowFullPathDefault;
    std::string status_;
    std::string title_;
    std::string directory_;
    std::string displayName_;
    int imageIndex_ = 0;
    bool showing_ = false;
    os::WindowHandle dialog_ = 0;
};
