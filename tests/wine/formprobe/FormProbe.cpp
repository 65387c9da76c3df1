// The class library's controls on the real backend: a form built in code from
// the library's controls, run by the library's application object, so that a
// Wine scenario can check the two together before the setup program does.
// Every event writes a line into the log view.

#include <string>

#include "controls/MRUComboBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Form.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RichEdit.h"
#include "platform/controls/SpeedButton.h"
#include "tests/wine/ProbeForm.h"

namespace {

void BuildForm(TForm* form) {
    form->SetName("FormProbe");
    form->SetCaption("Form probe");
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetClientWidth(400);
    form->SetClientHeight(300);

    auto* log = probe::Place<TRichEdit>(form, form, "LogView", 8, 150, 384, 100);
    log->SetReadOnly(true);
    log->SetScrollBars(ssVertical);
    auto write = [log](const std::string& line) { log->Lines()->Add(line); };

    auto* group = probe::Place<TGroupBox>(form, form, "GroupMode", 8, 8, 185, 73);
    group->SetCaption("Mode");
    auto* install = probe::Place<TRadioButton>(form, group, "BtnInstall", 16, 24, 150, 17);
    install->SetCaption("Install");
    install->SetChecked(true);
    auto* uninstall = probe::Place<TRadioButton>(form, group, "BtnUninstall", 16, 48, 150, 17);
    uninstall->SetCaption("Uninstall");
    auto modeClick = [install, write](TObject*) {
        write(std::string("mode ") + (install->Checked() ? "install" : "uninstall"));
    };
    install->OnClick = modeClick;
    uninstall->OnClick = modeClick;

    auto* allow = probe::Place<TCheckBox>(form, form, "CheckAllowClose", 8, 90, 150, 17);
    allow->SetCaption("Allow closing");
    allow->OnClick = [allow, write](TObject*) {
        write(std::string("allow closing ") + (allow->Checked() ? "1" : "0"));
    };

    auto* label = probe::Place<TLabel>(form, form, "LabelLang", 208, 8, 60, 13);
    label->SetCaption("Language:");
    auto* language = probe::Place<TComboBox>(form, form, "LangComboBox", 208, 24, 184, 21);
    language->SetStyle(csDropDownList);
    language->Items()->Add("English");
    language->Items()->Add("Deutsch");
    language->SetItemIndex(0);
    language->OnChange = [language, label, write](TObject*) {
        bool german = language->ItemIndex() == 1;
        label->SetCaption(german ? "Sprache:" : "Language:");
        write("language " + language->Text());
    };

    auto* folder = probe::Place<TComboBox>(form, form, "FolderBox", 208, 56, 184, 21);
    folder->Items()->Add("C:\\Programme\\Ostrell Vocalith");
    folder->Items()->Add("C:\\Ostrell Vocalith");
    folder->SetItemIndex(0);
    folder->OnChange = [folder, write](TObject*) { write("folder " + folder->Text()); };

    // Two speed buttons of one group: they never take the focus, and the
    // one clicked stays down.
    auto* left = probe::Place<TSpeedButton>(form, form, "BtnLeft", 208, 88, 40, 24);
    auto* right = probe::Place<TSpeedButton>(form, form, "BtnRight", 252, 88, 40, 24);
    for (TSpeedButton* speed : {left, right}) {
        speed->SetCaption(speed == left ? "L" : "R");
        speed->SetGroupIndex(1);
        speed->OnClick = [left, right, write](TObject*) {
            write(std::string("speed left ") + (left->Down() ? "1" : "0") + ", right " +
                  (right->Down() ? "1" : "0"));
        };
    }

    // A history combo box: Enter and Escape in its field belong to it, not to
    // the default and cancel buttons.
    auto* select = probe::Place<TMRUComboBox>(form, form, "FolderSelect", 8, 118, 384, 24);
    select->SetHistory("C:\\One;C:\\Two;");
    select->OnChange = [select, write](TObject*) {
        write("history value " + select->TextField()->Text());
    };

    auto* buttons = probe::Place<TPanel>(form, form, "ButtonPanel", 0, 260, 400, 40);
    buttons->SetCaption("");
    buttons->SetBevelOuter(bvNone);
    auto* go = probe::Place<TButton>(form, buttons, "BtnContinue", 128, 6, 128, 28);
    go->SetCaption("&Continue");
    go->SetDefault(true);
    go->OnClick = [write](TObject*) {
        int answer = Application->ShowMessageBox("Installation completed.", "Setup",
                                                 os::MB_OK | os::MB_ICONINFORMATION);
        write("completed, answer " + std::to_string(answer));
    };
    auto* close = probe::Place<TButton>(form, buttons, "BtnClose", 264, 6, 128, 28);
    close->SetCaption("Close");
    close->SetCancel(true);
    close->OnClick = [form](TObject*) { form->Close(); };
    auto* fail = probe::Place<TButton>(form, buttons, "BtnFail", 8, 6, 112, 28);
    fail->SetCaption("&Fail");
    fail->OnClick = [](TObject*) { throw Exception("Handler failed"); };

    form->OnCloseQuery = [allow, write](TObject*, bool& canClose) {
        canClose = allow->Checked();
        write(canClose ? "close granted" : "close refused");
    };
}

}  // namespace

int main() {
    return probe::Run("Form probe", BuildForm);
}
