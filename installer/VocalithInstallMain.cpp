#include "installer/VocalithInstallMain.h"

#include <algorithm>
#include "config/ConfigFile.h"
#include "controls/FileSelect.h"

#include "installer/InstallRun.h"
#include "installer/MessageKeys.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Registry.h"
#include "platform/controls/RichEdit.h"
#include "platform/controls/Screen.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/os/Backend.h"
#include "platform/stream/FormResources.h"
#include "runtime/ButtonPanel.h"
#include "runtime/Helpers.h"
#include "runtime/Msg.h"
#include "runtime/Vocalith.h"
#include "runtime/VocalithComboBox.h"

extern const char kVocalithInstallMainDfm[];

namespace {

const bool registered = UnitVersion("installer/VocalithInstallMain.cpp 1.1");

// The display form of a Bin folder in its box's caption.
constexpr int kFolderCaptionLength = 35;

// The Bin folder that a registry value names: the folder part of the file
// path it holds, in its plain full form ("/" as "\", no doubled or trailing
// separator but a drive's root, "." and ".." resolved). Empty when that is no folder wherever the
// program runs (a relative path, a bare drive or server) or when it holds a
// control character, which no Windows file name can.
std::string BinFolderOf(const std::string& value) {
    const std::string folder = ExtractFileDir(value);
    const bool control = std::any_of(folder.begin(), folder.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (control || !IsFullyQualified(folder))
        return {};
    return RemoveBackslash(ExpandFileNameByDir(folder, ""));
}

}  // namespace

const TVocalithInstallForm::DetectionRow TVocalithInstallForm::kDelphiVersions[3] = {
    {dv3, "Delphi 3", &TVocalithInstallForm::BtnD3Dir, &TVocalithInstallForm::BtnD3,
     &TVocalithInstallForm::d3Found_},
    {dv4, "Delphi 4", &TVocalithInstallForm::BtnD4Dir, &TVocalithInstallForm::BtnD4,
     &TVocalithInstallForm::d4Found_},
    {dv5, "App", &TVocalithInstallForm::BtnD5Dir, &TVocalithInstallForm::BtnD5,
     &TVocalithInstallForm::d5Found_},
};

const TClassType& TVocalithInstallForm::StaticClass() {
    using F = TVocalithInstallForm;
    static const TClassType type =
        TClassType::Define<F, TSuperForm>("TVocalithInstallForm")
            .Field(PublishedField("Vocalith", &F::Vocalith))
            .Field(PublishedField("Config", &F::Config))
            .Field(PublishedField("ConfigLang", &F::ConfigLang))
            .Field(PublishedField("LangComboBox", &F::LangComboBox))
            .Field(PublishedField("LabelLang", &F::LabelLang))
            .Field(PublishedField("PanelMain", &F::PanelMain))
            .Field(PublishedField("ButtonPanel", &F::ButtonPanel))
            .Field(PublishedField("GroupMode", &F::GroupMode))
            .Field(PublishedField("BtnInstall", &F::BtnInstall))
            .Field(PublishedField("BtnUninstall", &F::BtnUninstall))
            .Field(PublishedField("GroupFolder", &F::GroupFolder))
            .Field(PublishedField("BtnFolder", &F::BtnFolder))
            .Field(PublishedField("FolderSelect", &F::FolderSelect))
            .Field(PublishedField("GroupDir", &F::GroupDir))
            .Field(PublishedField("BtnWindows", &F::BtnWindows))
            .Field(PublishedField("BtnD3Dir", &F::BtnD3Dir))
            .Field(PublishedField("BtnD4Dir", &F::BtnD4Dir))
            .Field(PublishedField("BtnD5Dir", &F::BtnD5Dir))
            .Field(PublishedField("GroupReg", &F::GroupReg))
            .Field(PublishedField("BtnD3", &F::BtnD3))
            .Field(PublishedField("BtnD4", &F::BtnD4))
            .Field(PublishedField("BtnD5", &F::BtnD5))
            .Method(PublishedMethod("FormCloseQuery", &F::FormCloseQuery))
            .Method(PublishedMethod("FormCreate", &F::FormCreate))
            .Method(PublishedMethod("FormDestroy", &F::FormDestroy))
            .Method(PublishedMethod("VocalithChange", &F::VocalithChange))
            .Method(PublishedMethod("BtnInstallClick", &F::BtnInstallClick))
            .Method(PublishedMethod("BtnClick", &F::BtnClick))
            .Method(PublishedMethod("ButtonPanelCloseClick", &F::ButtonPanelCloseClick))
            .Method(PublishedMethod("ButtonPanelContinueClick", &F::ButtonPanelContinueClick));
    return type;
}

TVocalithInstallForm::TVocalithInstallForm(TComponent* owner) : TSuperForm(owner) {}

TVocalithInstallForm::~TVocalithInstallForm() = default;

void TVocalithInstallForm::Loaded() {
    TSuperForm::Loaded();
    for (const TFieldInfo& field : StaticClass().OwnFields()) {
        if (field.get(*this) == nullptr) {
            throw EComponentError("The window's description has no component " + field.name);
        }
    }
}

// ---- start-up --------------------------------------------------------------------

void TVocalithInstallForm::FormCreate(TObject*) {
    try {
        Detect();
    } catch (...) {
        // Whatever went wrong, the user learns only that it did; the program
        // then ends without showing the window.
        ready_ = false;
        Msg(Vocalith->GetString(msgkey::EUnknownError), "", mkError, 0, 0);
    }
}

void TVocalithInstallForm::Detect() {
    for (const DetectionRow& v : kDelphiVersions) {
        this->*v.found = FileExist(ExpandApplicationDir(DesignPackage(v.version)));
    }
    if (!d3Found_ && !d4Found_ && !d5Found_) {
        Msg(Vocalith->GetString(msgkey::NoFiles), "", mkError, 0, 0);
        return;
    }
    BtnWindows->SetHint(GetWindowsDir());
    BtnWindows->SetCaption(WindowsCaption());
    registry_ = std::make_unique<TRegistry>();
    for (const DetectionRow& v : kDelphiVersions) {
        if (!(this->*v.found))
            continue;
        TCheckBox& folderBox = *(this->*v.folderBox);
        TCheckBox& registerBox = *(this->*v.registerBox);
        ReadDelphiFolder(folderBox, DelphiKey(v.version), v.valueName);
        registerBox.SetChecked(folderBox.Enabled());
        registerBox.SetEnabled(folderBox.Enabled());
    }
    ready_ = true;
}

void TVocalithInstallForm::ReadDelphiFolder(TCheckBox& box, const std::string& key,
                                            const std::string& valueName) {
    registry_->CloseKey();
    registry_->SetRootKey(os::RootKey::LocalMachine);
    if (!registry_->OpenKey(key, false))
        return;
    std::string value;
    bool expandable = false;
    try {
        value = registry_->ReadString(valueName);
        expandable = registry_->GetDataType(valueName) == os::ValueType::ExpandString;
    } catch (const ERegistryException&) {
        // A missing value, or one that is not a text, leaves the box as it
        // is; any other error goes on to FormCreate's guard.
        registry_->CloseKey();
        return;
    }
    registry_->CloseKey();
    if (expandable)
        value = os::files().ExpandEnvironment(value);
    // A value that names no absolute folder leaves the box as an unreadable
    // one does: files must never be sent to a path that depends on where the
    // program was started, or to none.
    const std::string folder = BinFolderOf(value);
    if (folder.empty())
        return;
    box.SetCaption(ShortPath(folder, kFolderCaptionLength));
    box.SetHint(folder);
    box.SetChecked(true);
    box.SetEnabled(true);
}

std::string TVocalithInstallForm::WindowsCaption() const {
    return BtnWindows->Hint() + " " + Vocalith->GetString(msgkey::RTOnly);
}

// ---- languages -------------------------------------------------------------------

void TVocalithInstallForm::VocalithChange(TObject*) {
    BtnWindows->SetCaption(WindowsCaption());
}

// ---- closing ---------------------------------------------------------------------

void TVocalithInstallForm::FormCloseQuery(TObject*, bool& CanClose) {
    // A run disables the whole window; no close request is granted meanwhile,
    // and the user's session cannot end either.
    CanClose = Enabled();
}

void TVocalithInstallForm::FormDestroy(TObject*) {
    DeleteClass(registry_);
    // The folder history and the language are kept at every end of the
    // program; a save that fails loses them quietly.
    Config->Save();
    ConfigLang->Save();
}

void TVocalithInstallForm::ButtonPanelCloseClick(TObject*) {
    Close();
}

// ---- option rules ----------------------------------------------------------------

void TVocalithInstallForm::BtnInstallClick(TObject*) {
    GroupReg->SetEnabled(BtnInstall->Checked());
    UpdateOptions();
}

void TVocalithInstallForm::BtnClick(TObject*) {
    UpdateOptions();
}

void TVocalithInstallForm::UpdateOptions() {
    FolderSelect->SetEnabled(BtnFolder->Checked());
    UpdateRegisterBox(BtnD3Dir->Checked(), *BtnD3);
    UpdateRegisterBox(BtnD4Dir->Checked(), *BtnD4);
    UpdateRegisterBox(BtnD5Dir->Checked(), *BtnD5);
    bool anyTarget = BtnFolder->Checked() || BtnD3Dir->Checked() || BtnD4Dir->Checked() ||
                     BtnD5Dir->Checked() || BtnWindows->Checked();
    ButtonPanel->Buttons()->GetItem(0)->SetBool(TButtonItem::kEnabledIndex, anyTarget);
}

void TVocalithInstallForm::UpdateRegisterBox(bool folderChecked, TCheckBox& box) {
    bool allowed = GroupReg->Enabled() && folderChecked;
    if (allowed == box.Enabled())
        return;
    if (allowed) {
        box.SetChecked(box.Tag() == 1);
    } else {
        box.SetTag(box.Checked() ? 1 : 0);
        box.SetChecked(false);
    }
    box.SetEnabled(allowed);
}

// ---- the run ----------------------------------------------------------------------

void TVocalithInstallForm::ButtonPanelContinueClick(TObject*) {
    try {
        {
            const TCursor savedCursor = Screen->Cursor();
            ScopeExit closing([&] {
                SetSessionEndReason("");
                SetEnabled(true);
                ButtonPanel->Buttons()->GetItem(1)->SetBool(TButtonItem::kEnabledIndex, true);
                Screen->SetCursor(savedCursor);
                if (log_ != nullptr) {
                    log_->Lines()->Add("");
                    log_->Lines()->Add(Vocalith->GetString(msgkey::Finished));
                }
            });
            Screen->SetCursor(crHourGlass);
            // The end of the user's session is refused while the run works
            // (see FormCloseQuery); the system may show the user why. Set for
            // the whole run, since the system may ask for the reason at any
            // time, not only while it asks the window.
            SetSessionEndReason(Vocalith->GetString(msgkey::RunInProgress));
            // Disabled, the window takes no input and refuses to close.
            SetEnabled(false);
            ButtonPanel->Buttons()->GetItem(1)->SetBool(TButtonItem::kEnabledIndex, false);
            // One run per start: "Continue" does not come back.
            ButtonPanel->Buttons()->GetItem(0)->SetBool(TButtonItem::kVisibleIndex, false);
            PanelMain->SetEnabled(false);
            PanelMain->SetVisible(false);
            if (!registry_)
                throw ECriticalError("No registry object");
            TInstallRun run(*this, *Vocalith, *registry_);
            log_ = &run.Log();
            run.Execute(ReadChoices());
        }
        Msg(Vocalith->GetString(BtnInstall->Checked() ? msgkey::InstallationCompleted
                                                      : msgkey::DeinstallationCompleted),
            "", mkInformation, 0, 0);
    } catch (...) {
        // The closing steps have run; the log tells how far the run came.
        Msg(Vocalith->GetString(msgkey::EUnknownError), "", mkError, 0, 0);
    }
}

RunChoices TVocalithInstallForm::ReadChoices() {
    RunChoices c;
    c.installing = BtnInstall->Checked();
    c.found = {d3Found_, d4Found_, d5Found_};
    if (BtnFolder->Checked()) {
        FolderSelect->ApplyText();
        c.folder = FolderSelect->FileName();
    }
    if (BtnWindows->Checked())
        c.windowsDir = BtnWindows->Hint();
    for (int v = dv3; v <= dv5; ++v) {
        const DetectionRow& row = kDelphiVersions[v];
        const TCheckBox& folderBox = *(this->*row.folderBox);
        const TCheckBox& registerBox = *(this->*row.registerBox);
        c.binDirs[v] = folderBox.Hint();
        c.binChosen[v] = folderBox.Enabled() && folderBox.Checked();
        c.registerChosen[v] = registerBox.Enabled() && registerBox.Checked();
    }
    return c;
}

void RegisterInstallerClasses() {
    RegisterComponentClass(TVocalithInstallForm::StaticClass());
    RegisterFormDescription("TVocalithInstallForm", kVocalithInstallMainDfm);
}
