// Checks at compile time that the numbers the seam declares for the layers
// above are the ones Windows uses, so that the backend can pass them on as
// they are. The seam's values are captured before <windows.h> is read.

#include "platform/os/Shell.h"
#include "platform/os/Windowing.h"

namespace {

constexpr unsigned kSetText = os::WM_SETTEXT;
constexpr unsigned kClose = os::WM_CLOSE;
constexpr unsigned kComboCodes[] = {os::CBN_SELCHANGE,   os::CBN_DBLCLK,     os::CBN_SETFOCUS,
                                    os::CBN_KILLFOCUS,   os::CBN_EDITCHANGE, os::CBN_EDITUPDATE,
                                    os::CBN_DROPDOWN,    os::CBN_CLOSEUP,    os::CBN_SELENDOK,
                                    os::CBN_SELENDCANCEL};
constexpr unsigned kBoxFlags[] = {
    os::MB_OK,          os::MB_OKCANCEL,        os::MB_ABORTRETRYIGNORE, os::MB_YESNOCANCEL,
    os::MB_YESNO,       os::MB_RETRYCANCEL,     os::MB_ICONERROR,        os::MB_ICONQUESTION,
    os::MB_ICONWARNING, os::MB_ICONINFORMATION, os::MB_TASKMODAL};
constexpr int kAnswers[] = {os::IDOK, os::IDCANCEL, os::IDYES, os::IDNO};
constexpr unsigned kBrowse[] = {os::BFFM_INITIALIZED, os::BFFM_SELCHANGED, os::BFFM_SETSTATUSTEXT,
                                os::BFFM_ENABLEOK, os::BFFM_SETSELECTION};
constexpr int kFolders[] = {os::CSIDL_DESKTOP,   os::CSIDL_PROGRAMS,  os::CSIDL_CONTROLS,
                            os::CSIDL_PRINTERS,  os::CSIDL_PERSONAL,  os::CSIDL_FAVORITES,
                            os::CSIDL_STARTUP,   os::CSIDL_RECENT,    os::CSIDL_SENDTO,
                            os::CSIDL_BITBUCKET, os::CSIDL_STARTMENU, os::CSIDL_DESKTOPDIRECTORY,
                            os::CSIDL_DRIVES,    os::CSIDL_NETWORK,   os::CSIDL_NETHOOD,
                            os::CSIDL_FONTS,     os::CSIDL_TEMPLATES};
constexpr std::uint32_t kBrowseFlags[] = {os::BIF_RETURNONLYFSDIRS,  os::BIF_DONTGOBELOWDOMAIN,
                                          os::BIF_STATUSTEXT,        os::BIF_RETURNFSANCESTORS,
                                          os::BIF_BROWSEFORCOMPUTER, os::BIF_BROWSEFORPRINTER};
constexpr std::uint32_t kFileDialogFlags[] = {os::OFN_READONLY,
                                              os::OFN_OVERWRITEPROMPT,
                                              os::OFN_HIDEREADONLY,
                                              os::OFN_NOCHANGEDIR,
                                              os::OFN_SHOWHELP,
                                              os::OFN_NOVALIDATE,
                                              os::OFN_ALLOWMULTISELECT,
                                              os::OFN_EXTENSIONDIFFERENT,
                                              os::OFN_PATHMUSTEXIST,
                                              os::OFN_FILEMUSTEXIST,
                                              os::OFN_CREATEPROMPT,
                                              os::OFN_SHAREAWARE,
                                              os::OFN_NOREADONLYRETURN,
                                              os::OFN_NOTESTFILECREATE,
                                              os::OFN_NONETWORKBUTTON,
                                              os::OFN_NOLONGNAMES,
                                              os::OFN_EXPLORER,
                                              os::OFN_NODEREFERENCELINKS,
                                              os::OFN_ENABLEINCLUDENOTIFY,
                                              os::OFN_ENABLESIZING};

}  // namespace

#include "platform/win32/WinApi.h"

static_assert(kSetText == WM_SETTEXT && kClose == WM_CLOSE);
static_assert(kComboCodes[0] == CBN_SELCHANGE && kComboCodes[1] == CBN_DBLCLK &&
              kComboCodes[2] == CBN_SETFOCUS && kComboCodes[3] == CBN_KILLFOCUS &&
              kComboCodes[4] == CBN_EDITCHANGE && kComboCodes[5] == CBN_EDITUPDATE &&
              kComboCodes[6] == CBN_DROPDOWN && kComboCodes[7] == CBN_CLOSEUP &&
              kComboCodes[8] == CBN_SELENDOK && kComboCodes[9] == CBN_SELENDCANCEL);
static_assert(kBoxFlags[0] == MB_OK && kBoxFlags[1] == MB_OKCANCEL &&
              kBoxFlags[2] == MB_ABORTRETRYIGNORE && kBoxFlags[3] == MB_YESNOCANCEL &&
              kBoxFlags[4] == MB_YESNO && kBoxFlags[5] == MB_RETRYCANCEL &&
              kBoxFlags[6] == MB_ICONERROR && kBoxFlags[7] == MB_ICONQUESTION &&
              kBoxFlags[8] == MB_ICONWARNING && kBoxFlags[9] == MB_ICONINFORMATION &&
              kBoxFlags[10] == MB_TASKMODAL);
static_assert(kAnswers[0] == IDOK && kAnswers[1] == IDCANCEL && kAnswers[2] == IDYES &&
              kAnswers[3] == IDNO);
static_assert(kBrowse[0] == BFFM_INITIALIZED && kBrowse[1] == BFFM_SELCHANGED &&
              kBrowse[2] == BFFM_SETSTATUSTEXTA && kBrowse[3] == BFFM_ENABLEOK &&
              kBrowse[4] == BFFM_SETSELECTIONA);
static_assert(kFolders[0] == CSIDL_DESKTOP && kFolders[1] == CSIDL_PROGRAMS &&
              kFolders[2] == CSIDL_CONTROLS && kFolders[3] == CSIDL_PRINTERS &&
              kFolders[4] == CSIDL_PERSONAL && kFolders[5] == CSIDL_FAVORITES &&
              kFolders[6] == CSIDL_STARTUP && kFolders[7] == CSIDL_RECENT &&
              kFolders[8] == CSIDL_SENDTO && kFolders[9] == CSIDL_BITBUCKET &&
              kFolders[10] == CSIDL_STARTMENU && kFolders[11] == CSIDL_DESKTOPDIRECTORY &&
              kFolders[12] == CSIDL_DRIVES && kFolders[13] == CSIDL_NETWORK &&
              kFolders[14] == CSIDL_NETHOOD && kFolders[15] == CSIDL_FONTS &&
              kFolders[16] == CSIDL_TEMPLATES);
static_assert(kBrowseFlags[0] == BIF_RETURNONLYFSDIRS && kBrowseFlags[1] == BIF_DONTGOBELOWDOMAIN &&
              kBrowseFlags[2] == BIF_STATUSTEXT && kBrowseFlags[3] == BIF_RETURNFSANCESTORS &&
              kBrowseFlags[4] == BIF_BROWSEFORCOMPUTER && kBrowseFlags[5] == BIF_BROWSEFORPRINTER);
static_assert(
    kFileDialogFlags[0] == OFN_READONLY && kFileDialogFlags[1] == OFN_OVERWRITEPROMPT &&
    kFileDialogFlags[2] == OFN_HIDEREADONLY && kFileDialogFlags[3] == OFN_NOCHANGEDIR &&
    kFileDialogFlags[4] == OFN_SHOWHELP && kFileDialogFlags[5] == OFN_NOVALIDATE &&
    kFileDialogFlags[6] == OFN_ALLOWMULTISELECT && kFileDialogFlags[7] == OFN_EXTENSIONDIFFERENT &&
    kFileDialogFlags[8] == OFN_PATHMUSTEXIST && kFileDialogFlags[9] == OFN_FILEMUSTEXIST &&
    kFileDialogFlags[10] == OFN_CREATEPROMPT && kFileDialogFlags[11] == OFN_SHAREAWARE &&
    kFileDialogFlags[12] == OFN_NOREADONLYRETURN && kFileDialogFlags[13] == OFN_NOTESTFILECREATE &&
    kFileDialogFlags[14] == OFN_NONETWORKBUTTON && kFileDialogFlags[15] == OFN_NOLONGNAMES &&
    kFileDialogFlags[16] == OFN_EXPLORER && kFileDialogFlags[17] == OFN_NODEREFERENCELINKS &&
    kFileDialogFlags[18] == OFN_ENABLEINCLUDENOTIFY && kFileDialogFlags[19] == OFN_ENABLESIZING);
