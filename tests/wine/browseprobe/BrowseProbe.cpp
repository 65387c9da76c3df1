// The folder browse dialog component on the real backend: a form whose
// buttons run a TBrowseFolder, so that a Wine scenario can drive the shell's
// dialog it opens. Every event and every result writes a line into the log
// view.

#include <string>

#include "dialogs/BrowseFolder.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/RichEdit.h"
#include "tests/wine/ProbeForm.h"

namespace {

// The folder selected when the dialog first opens: longer than the status
// line's 35 characters.
const char kStartFolder[] = "C:\\Probe\\Targets\\Level1\\Level2\\Level3\\Level4";

void BuildForm(TForm* form) {
    form->SetName("BrowseProbe");
    form->SetCaption("Browse probe");
    form->SetBorderStyle(bsDialog);
    form->SetClientWidth(400);
    form->SetClientHeight(200);

    auto* log = probe::Place<TRichEdit>(form, form, "LogView", 8, 48, 384, 144);
    log->SetReadOnly(true);
    log->SetScrollBars(ssVertical);
    auto write = [log](const std::string& line) { log->Lines()->Add(line); };

    auto* browse = new TBrowseFolder(form);
    browse->SetName("BrowseFolder");
    browse->SetCaption("Probe folder");
    browse->SetTitle("Choose a folder for the probe");
    browse->SetDirectory(kStartFolder);
    browse->OnShow = [write](TObject*) { write("show"); };
    browse->OnInitialized = [write](TObject*) { write("initialized"); };
    browse->OnSelectionChange = [browse, write](TObject*) {
        write("selection " + browse->Directory());
    };
    browse->OnClose = [write](TObject*) { write("close"); };

    // BtnBrowse shows the selected path in the status line; BtnBrowseFixed a
    // fixed status text.
    auto run = [browse, write](const std::string& status) {
        browse->SetStatus(status);
        bool confirmed = browse->Execute();
        write(std::string("result ") + (confirmed ? "1" : "0") + " directory " +
              browse->Directory() + " name " + browse->DisplayName());
    };
    auto* path = probe::Place<TButton>(form, form, "BtnBrowse", 8, 8, 188, 28);
    path->SetCaption("&Browse");
    path->OnClick = [run](TObject*) { run(""); };
    auto* fixed = probe::Place<TButton>(form, form, "BtnBrowseFixed", 204, 8, 188, 28);
    fixed->SetCaption("Browse with &status");
    fixed->OnClick = [run](TObject*) { run("Pick the install folder"); };
}

}  // namespace

int main() {
    return probe::Run("Browse probe", BuildForm);
}
