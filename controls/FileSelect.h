#pragma once
// TFileSelect: a history combo box for paths. Its button opens the folder
// browse dialog, the open-file dialog or the save-file dialog, as Mode says,
// and a path chosen there is entered into the box as if the user had typed
// it: it passes the text check, goes to the top of the history and fires
// OnChange. FileName is the box's accepted value.

#include <string>

#include "controls/MRUComboBox.h"

enum TFileSelectMode { mDirectory, mFileOpen, mFileSave };
const TEnumInfo& FileSelectModeEnumInfo();

// Declared defaults, used by the constructor and the class table.
inline constexpr TFileSelectMode kFileSelectModeDefault = mDirectory;
inline constexpr const char* kFileFilterDefault = "All files (*.*)|*.*";

// A path split for the file dialogs: the folder they open in and the name
// they propose. The split is at the last "\" or ":"; a "\" there stays with
// the folder only when it is the path's first character or follows ":" or
// another "\" (so a file in a drive's root opens in "C:\").
struct TPathParts {
    std::string folder;
    std::string name;
    bool operator==(const TPathParts&) const = default;
};
TPathParts SplitFileSelectPath(const std::string& path);

class TFileSelect : public TCustomMRUComboBox {
    PF_CLASS(TFileSelect)
  public:
    explicit TFileSelect(TComponent* owner);

    // The filter of the open and save dialogs: description and pattern
    // pairs, every part separated by "|".
    const std::string& FileFilter() const { return fileFilter_; }
    void SetFileFilter(const std::string& filter) { fileFilter_ = filter; }
    TFileSelectMode Mode() const { return mode_; }
    void SetMode(TFileSelectMode mode) { mode_ = mode; }
    // The accepted value; writing it enters the text as if typed.
    std::string FileName() const { return AcceptedText(); }
    void SetFileName(const std::string& name) { EnterText(name); }

  protected:
    // Opens the dialog of Mode; a confirmed path is entered. The dialog is
    // freed however the click ends.
    void DoButtonClick() override;

  private:
    void BrowseForFolder();
    void ChooseFile(bool save);

    std::string fileFilter_ = kFileFilterDefault;
    TFileSelectMode mode_ = kFileSelectModeDefault;
};
