// The file and folder selector on the real backend: one selector per mode,
// each with a history, so that a Wine scenario can open the folder browse
// dialog and the open and save dialogs from their buttons. Every accepted
// value writes a line into the log view.

#include <string>

#include "controls/FileSelect.h"
#include "platform/controls/Form.h"
#include "platform/controls/RichEdit.h"
#include "tests/wine/ProbeForm.h"

namespace {

struct Selector {
    const char* name;
    TFileSelectMode mode;
    const char* history;
};

const Selector kSelectors[] = {
    {"SelectDir", mDirectory, "C:\\Probe\\Folders\\Start;C:\\Probe;"},
    {"SelectOpen", mFileOpen, "C:\\Probe\\Files\\list.txt;C:\\Probe\\Files;"},
    {"SelectSave", mFileSave, "C:\\Probe\\Files;C:\\Probe\\Files\\list.txt;"},
};

void BuildForm(TForm* form) {
    form->SetName("SelectProbe");
    form->SetCaption("Select probe");
    form->SetBorderStyle(bsDialog);
    form->SetClientWidth(420);
    form->SetClientHeight(260);

    auto* log = new TRichEdit(form);
    log->SetName("LogView");
    log->SetParent(form);
    log->SetBounds(8, 112, 404, 140);
    log->SetReadOnly(true);
    log->SetScrollBars(ssVertical);

    int top = 8;
    for (const Selector& s : kSelectors) {
        auto* select = new TFileSelect(form);
        select->SetName(s.name);
        select->SetParent(form);
        select->SetBounds(8, top, 404, 25);
        select->SetMode(s.mode);
        select->SetButtonCaption("...");
        select->SetFileFilter("Text files (*.txt)|*.txt|All files (*.*)|*.*");
        select->SetHistory(s.history);
        std::string name = s.name;
        select->OnChange = [log, select, name](TObject*) {
            log->Lines()->Add(name + " " + select->FileName());
        };
        top += 33;
    }
}

}  // namespace

int main() {
    return probe::Run("Select probe", BuildForm);
}
