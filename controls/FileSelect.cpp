#include "controls/FileSelect.h"

#include <memory>

#include "dialogs/BrowseFolder.h"
#include "platform/controls/Dialogs.h"
#include "platform/core/StrUtils.h"
#include "runtime/Helpers.h"

namespace {

const bool registered = UnitVersion("$Header: controls/FileSelect.cpp 1.0 $");

// Frees a component made without an owner, however the scope ends.
struct ComponentDeleter {
    void operator()(TComponent* component) const { FreeComponent(component); }
};
template <class T>
using OwnedComponent = std::unique_ptr<T, ComponentDeleter>;

}  // namespace

const TEnumInfo& FileSelectModeEnumInfo() {
    static const TEnumInfo info{"TFileSelectMode", {"mDirectory", "mFileOpen", "mFileSave"}};
    return info;
}

TPathParts SplitFileSelectPath(const std::string& path) {
    std::size_t cut = path.find_last_of("\\:");
    if (cut == std::string::npos)
        return {"", path};
    std::string folder = path.substr(0, cut + 1);
    bool keepBackslash =
        path[cut] != '\\' || cut == 0 || path[cut - 1] == ':' || path[cut - 1] == '\\';
    if (!keepBackslash)
        folder.pop_back();
    return {folder, path.substr(cut + 1)};
}

const TClassType& TFileSelect::StaticClass() {
    using P = Prop<TFileSelect>;
    static const TClassType type =
        MRUComboBoxProps<TFileSelect>::Publish(
            TClassType::Define<TFileSelect, TCustomMRUComboBox>("TFileSelect"))
            .Property(P::Str("FileFilter", &TFileSelect::FileFilter, &TFileSelect::SetFileFilter)
                          .Stored(TStoredRule::Always))
            .Property(P::Str("FileName", &TFileSelect::FileName, &TFileSelect::SetFileName)
                          .Stored(TStoredRule::Never))
            .Property(P::Enum<TFileSelectMode>("Mode", FileSelectModeEnumInfo(), &TFileSelect::Mode,
                                               &TFileSelect::SetMode, kFileSelectModeDefault));
    return type;
}

TFileSelect::TFileSelect(TComponent* owner) : TCustomMRUComboBox(owner) {}

void TFileSelect::DoButtonClick() {
    switch (mode_) {
        case mDirectory:
            BrowseForFolder();
            break;
        case mFileOpen:
            ChooseFile(false);
            break;
        case mFileSave:
            ChooseFile(true);
            break;
        default:
            CaseError("TFileSelect.Mode " + IntToStr(static_cast<int>(mode_)));
    }
}

void TFileSelect::BrowseForFolder() {
    OwnedComponent<TBrowseFolder> dialog(Create<TBrowseFolder>(nullptr));
    dialog->SetDirectory(AcceptedText());
    dialog->SetAutoEnableOK(true);
    dialog->SetShowFullPath(true);
    dialog->SetFlags(dialog->Flags() | BrowseFlagBit(bfStatusText));
    if (dialog->Execute())
        EnterText(dialog->Directory());
}

void TFileSelect::ChooseFile(bool save) {
    OwnedComponent<TOpenDialog> dialog(save ? Create<TSaveDialog>(nullptr)
                                            : Create<TOpenDialog>(nullptr));
    TPathParts parts = SplitFileSelectPath(AcceptedText());
    dialog->SetInitialDir(parts.folder);
    dialog->SetFileName(parts.name);
    dialog->SetFilter(fileFilter_);
    if (dialog->Execute())
        EnterText(dialog->FileName());
}
