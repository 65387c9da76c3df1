// The installer window: detection of the targets at start-up, the message
// catalogue and language switching, closing, and the option rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "controls/FileSelect.h"
#include "installer/VocalithInstall.h"
#include "installer/VocalithInstallMain.h"
#include "platform/controls/Application.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/sim/Machine.h"
#include "platform/stream/FormResources.h"
#include "runtime/ButtonPanel.h"
#include "runtime/Helpers.h"
#include "runtime/Vocalith.h"
#include "runtime/VocalithComboBox.h"
#include "tests/simuser/UserInput.h"

namespace {

constexpr os::RootKey HKLM = os::RootKey::LocalMachine;
const std::string kDist = "C:\\Dist";
const char kD3Package[] = "OstrellVocalith30Design.dpl";
const char kD4Package[] = "OstrellVocalith40Design.bpl";
const char kD5Package[] = "OstrellVocalith50Design.bpl";
const char kD3Key[] = "Software\\Borland\\Delphi\\3.0";
const char kD4Key[] = "Software\\Borland\\Delphi\\4.0";
const char kD5Key[] = "Software\\Borland\\Delphi\\5.0";
const char kD5Exe[] = "C:\\Programme\\Borland\\Delphi 5\\Bin\\delphi32.exe";
const char kD5Bin[] = "C:\\Programme\\Borland\\Delphi 5\\Bin";

class InstallerTest : public ::testing::Test {
  protected:
    InstallerTest() {
        RegisterSetupClasses();
        machine.Files().SetProgramPath(kDist + "\\Install.exe");
        machine.Files().AddFile(kDist + "\\Install.exe", "program");
    }

    void AddPackage(const std::string& name) {
        machine.Files().AddFile(kDist + "\\" + name, "bpl");
    }
    void InstallDelphi3(const std::string& exe) {
        machine.Registry().SetString(HKLM, kD3Key, "Delphi 3", exe);
    }
    void InstallDelphi4(const std::string& exe) {
        machine.Registry().SetString(HKLM, kD4Key, "Delphi 4", exe);
    }
    void InstallDelphi5(const std::string& exe) {
        machine.Registry().SetString(HKLM, kD5Key, "App", exe);
    }

    // Runs the program entry until its message loop has nothing left to do.
    void Start() {
        app.emplace();
        VocalithInstall();
        form = dynamic_cast<TVocalithInstallForm*>(Application->MainForm());
        ASSERT_NE(form, nullptr);
    }
    // Ends the program as the end of the process would: the window is destroyed.
    void Stop() {
        form = nullptr;
        app.reset();
    }

    const std::vector<sim::ShownMessageBox>& Boxes() { return machine.Windowing().MessageBoxes(); }

    struct BoxState {
        std::string caption;
        bool checked;
        bool enabled;
    };
    static BoxState StateOf(const TCheckBox* box) {
        return {box->Caption(), box->Checked(), box->Enabled()};
    }

    sim::Machine machine;
    os::ScopedBackend use{machine};
    sim::UserInput user;
    std::optional<ScopedApplication> app;
    TVocalithInstallForm* form = nullptr;
};

void ExpectBox(const TCheckBox* box, const std::string& caption, bool checked, bool enabled) {
    SCOPED_TRACE(box->Name());
    EXPECT_EQ(box->Caption(), caption);
    EXPECT_EQ(box->Checked(), checked);
    EXPECT_EQ(box->Enabled(), enabled);
}

// ---- the window as described ------------------------------------------------------

TEST_F(InstallerTest, WindowHasTheDescribedLayout) {
    // The language label is placed as laid out and sized to its text in the
    // system's font.
    auto LabelSize = [&] {
        return os::windowing().TextExtent(form->LabelLang->Font()->PeerFont(), "Language:");
    };
    AddPackage(kD5Package);
    Start();
    EXPECT_EQ(Application->Title(), "Setup");
    EXPECT_EQ(form->Caption(), "Ostrell Vocalith - Installation");
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->ClientWidth(), 505);
    EXPECT_EQ(form->ClientHeight(), 368);
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(form->Font()->Height(), -11);

    struct Row {
        const TControl* control;
        const TControl* parent;
        os::Rect bounds;
        const char* caption;
    };
    const Row rows[] = {
        {form->ButtonPanel, form, {0, 328, 505, 40}, nullptr},
        {form->PanelMain, form, {0, 0, 505, 328}, nullptr},
        {form->GroupMode, form->PanelMain, {8, 8, 217, 73}, "Installation/uninstallation"},
        {form->BtnInstall, form->GroupMode, {16, 24, 185, 17}, "Install"},
        {form->BtnUninstall, form->GroupMode, {16, 48, 185, 17}, "Uninstall"},
        {form->LabelLang,
         form->PanelMain,
         {352, 8, LabelSize().width, LabelSize().height},
         "Language:"},
        {form->LangComboBox, form->PanelMain, {352, 24, 145, 21}, nullptr},
        {form->GroupFolder, form->PanelMain, {8, 96, 489, 81}, "Installation folder"},
        {form->BtnFolder, form->GroupFolder, {16, 24, 113, 17}, "Enabled"},
        // The description's height 25 gives way to the field's height rule.
        {form->FolderSelect, form->GroupFolder, {16, 49, 457, 24}, nullptr},
        {form->GroupDir, form->PanelMain, {8, 192, 273, 121}, "Package locations"},
        {form->BtnWindows, form->GroupDir, {16, 24, 241, 17}, nullptr},
        {form->BtnD3Dir, form->GroupDir, {16, 48, 241, 17}, "...\\Delphi 3\\Bin"},
        {form->BtnD4Dir, form->GroupDir, {16, 72, 241, 17}, "...\\Delphi 4\\Bin"},
        {form->BtnD5Dir, form->GroupDir, {16, 96, 241, 17}, nullptr},
        {form->GroupReg, form->PanelMain, {296, 216, 201, 97}, "Register packages to"},
        {form->BtnD3, form->GroupReg, {16, 24, 169, 17}, "Delphi 3"},
        {form->BtnD4, form->GroupReg, {16, 48, 169, 17}, "Delphi 4"},
        {form->BtnD5, form->GroupReg, {16, 72, 169, 17}, "Delphi 5"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.control, nullptr);
        SCOPED_TRACE(row.control->Name());
        EXPECT_EQ(row.control->Parent(), row.parent);
        EXPECT_EQ((os::Rect{row.control->Left(), row.control->Top(), row.control->Width(),
                            row.control->Height()}),
                  row.bounds);
        if (row.caption != nullptr) {
            EXPECT_EQ(row.control->Caption(), row.caption);
        }
    }

    ASSERT_EQ(form->ButtonPanel->Buttons()->Count(), 2);
    TBitBtn* next = form->ButtonPanel->Buttons()->GetItem(0)->Button();
    TBitBtn* close = form->ButtonPanel->Buttons()->GetItem(1)->Button();
    EXPECT_EQ(next->Caption(), "&Continue");
    EXPECT_EQ(close->Caption(), "Close");
    // Right-aligned, 128 x 32, 8 apart and 8 from the edge.
    EXPECT_EQ((os::Rect{next->Left(), next->Top(), next->Width(), next->Height()}),
              (os::Rect{233, 4, 128, 32}));
    EXPECT_EQ((os::Rect{close->Left(), close->Top(), close->Width(), close->Height()}),
              (os::Rect{369, 4, 128, 32}));
    EXPECT_TRUE(next->Enabled() && next->Visible() && close->Enabled());

    ASSERT_EQ(form->LangComboBox->Items()->Count(), 2);
    EXPECT_EQ(form->LangComboBox->Items()->Get(0), "English");
    EXPECT_EQ(form->LangComboBox->Items()->Get(1), "Deutsch");
    EXPECT_EQ(form->LangComboBox->ItemIndex(), 0);
    EXPECT_TRUE(form->BtnInstall->Checked());
    EXPECT_FALSE(form->BtnUninstall->Checked());
    EXPECT_TRUE(form->BtnFolder->Checked());
    EXPECT_TRUE(form->GroupReg->Enabled());
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(form->Left(), (1024 - form->Width()) / 2);
    EXPECT_EQ(form->Top(), (768 - form->Height()) / 2);
}

// ---- the window at other display scales ------------------------------------------

// A screen of 120, 144 or 192 pixels per inch: the window, laid out at 96, is
// scaled by the same factor with one rounding rule, whether it loads there or
// moves there from a screen of 96.
class ScaledInstallerTest : public InstallerTest, public ::testing::WithParamInterface<int> {
  protected:
    int S(int pixels) const { return MulDiv(pixels, GetParam(), 96); }
    os::Rect S(os::Rect r) const { return {S(r.left), S(r.top), S(r.width), S(r.height)}; }
    static os::Rect BoundsOf(const TControl* c) {
        return {c->Left(), c->Top(), c->Width(), c->Height()};
    }

    void ExpectScaledLayout() {
        EXPECT_EQ(form->PixelsPerInch(), GetParam());
        EXPECT_EQ(form->ClientWidth(), S(505));
        EXPECT_EQ(form->ClientHeight(), S(368));
        EXPECT_EQ(form->Font()->Height(), S(-11));
        const std::pair<const TControl*, os::Rect> rows[] = {
            {form->ButtonPanel, {0, 328, 505, 40}},  {form->PanelMain, {0, 0, 505, 328}},
            {form->GroupMode, {8, 8, 217, 73}},      {form->BtnInstall, {16, 24, 185, 17}},
            {form->BtnUninstall, {16, 48, 185, 17}}, {form->GroupFolder, {8, 96, 489, 81}},
            {form->BtnFolder, {16, 24, 113, 17}},    {form->FolderSelect, {16, 49, 457, 24}},
            {form->GroupDir, {8, 192, 273, 121}},    {form->BtnWindows, {16, 24, 241, 17}},
            {form->BtnD3Dir, {16, 48, 241, 17}},     {form->BtnD4Dir, {16, 72, 241, 17}},
            {form->BtnD5Dir, {16, 96, 241, 17}},     {form->GroupReg, {296, 216, 201, 97}},
            {form->BtnD3, {16, 24, 169, 17}},        {form->BtnD4, {16, 48, 169, 17}},
            {form->BtnD5, {16, 72, 169, 17}},
        };
        for (const auto& [control, bounds] : rows) {
            SCOPED_TRACE(control->Name());
            EXPECT_EQ(BoundsOf(control), S(bounds));
            // Every control but the form follows the form's font.
            EXPECT_EQ(control->Font()->Height(), S(-11));
        }
        // The buttons: their size and spacing scale, and they stand as laid out.
        EXPECT_EQ(BoundsOf(form->ButtonPanel->Buttons()->GetItem(0)->Button()),
                  S(os::Rect{233, 4, 128, 32}));
        EXPECT_EQ(BoundsOf(form->ButtonPanel->Buttons()->GetItem(1)->Button()),
                  S(os::Rect{369, 4, 128, 32}));
        // The label measures its text in the scaled font; the combo box takes
        // the height of its font's line.
        os::Size text =
            os::windowing().TextExtent(form->LabelLang->Font()->PeerFont(), "Language:");
        EXPECT_EQ(BoundsOf(form->LabelLang), (os::Rect{S(352), S(8), text.width, text.height}));
        EXPECT_GT(text.height, 13);
        EXPECT_EQ(form->LangComboBox->Left(), S(352));
        EXPECT_EQ(form->LangComboBox->Top(), S(24));
        EXPECT_EQ(form->LangComboBox->Width(), S(145));
        EXPECT_EQ(form->LangComboBox->Height(), form->LangComboBox->Font()->TextHeight() + 8);
        // The folder field's height and square button follow its DefaultHeight.
        TCustomMRUComboBox* field = form->FolderSelect;
        EXPECT_EQ(field->DefaultHeight(), S(24));
        const auto* button = dynamic_cast<const TControl*>(field->FindComponent("Button"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(BoundsOf(button), (os::Rect{S(457) - S(24), 0, S(24), S(24)}));
    }
};

TEST_P(ScaledInstallerTest, TheWindowLoadsScaledToTheScreen) {
    machine.Windowing().SetPixelsPerInch(GetParam());
    AddPackage(kD5Package);
    Start();
    ExpectScaledLayout();
    // Centred on the screen with its scaled size.
    EXPECT_EQ(form->Left(), (1024 - form->Width()) / 2);
}

TEST_P(ScaledInstallerTest, TheWindowFollowsAScreenOfAnotherScale) {
    AddPackage(kD5Package);
    Start();
    EXPECT_EQ(form->PixelsPerInch(), 96);
    int left = form->Left();
    form->PeerScaleChanged(GetParam());
    ExpectScaledLayout();
    EXPECT_EQ(form->Left(), left);
    // And back: the layout of 96 again.
    form->PeerScaleChanged(96);
    EXPECT_EQ(form->ClientWidth(), 505);
    EXPECT_EQ(form->ClientHeight(), 368);
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(BoundsOf(form->GroupDir), (os::Rect{8, 192, 273, 121}));
    EXPECT_EQ(BoundsOf(form->FolderSelect), (os::Rect{16, 49, 457, 24}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledInstallerTest, ::testing::Values(120, 144, 192));

// ---- detection --------------------------------------------------------------------

TEST_F(InstallerTest, NoDesignTimePackageEndsWithTheNoFilesBox) {
    InstallDelphi5(kD5Exe);
    Start();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "No files to install found.");
    EXPECT_EQ(Boxes()[0].caption, "Setup");
    EXPECT_EQ(Boxes()[0].flags & 0xF0, os::MB_ICONERROR);
    EXPECT_FALSE(form->Ready());
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Application->Terminated());
    // Nothing was filled and no registry object made.
    EXPECT_EQ(form->Registry(), nullptr);
    ExpectBox(form->BtnD5Dir, "...\\Delphi 5\\Bin", false, false);
    EXPECT_EQ(form->BtnWindows->Caption(), "C:\\Windows");
    Stop();
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

TEST_F(InstallerTest, Delphi5OnlyReadsOnlyItsKeyAndShortensALongBinPath) {
    const std::string exe =
        "C:\\Program Files\\Borland Software\\Delphi 5 Enterprise\\Bin\\delphi32.exe";
    const std::string bin = "C:\\Program Files\\Borland Software\\Delphi 5 Enterprise\\Bin";
    AddPackage(kD5Package);
    InstallDelphi3("C:\\D3\\Bin\\delphi32.exe");
    InstallDelphi4("C:\\D4\\Bin\\delphi32.exe");
    InstallDelphi5(exe);
    std::vector<std::string> opened;
    machine.Registry().onOpenKey = [&](os::RootKey, std::string_view path) {
        if (path.rfind("Software\\Borland", 0) == 0)  // not the settings' keys
            opened.emplace_back(path);
    };
    Start();
    machine.Registry().onOpenKey = nullptr;

    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(form->Ready());
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(opened, std::vector<std::string>{kD5Key});

    ASSERT_GT(bin.size(), 35u);
    EXPECT_EQ(form->BtnD5Dir->Hint(), bin);
    EXPECT_EQ(form->BtnD5Dir->Caption(), ShortPath(bin, 35));
    EXPECT_LE(Utf8CharCount(form->BtnD5Dir->Caption()), 35u);
    EXPECT_TRUE(form->BtnD5Dir->Checked());
    EXPECT_TRUE(form->BtnD5Dir->Enabled());
    ExpectBox(form->BtnD5, "Delphi 5", true, true);
    ExpectBox(form->BtnD3Dir, "...\\Delphi 3\\Bin", false, false);
    ExpectBox(form->BtnD4Dir, "...\\Delphi 4\\Bin", false, false);
    ExpectBox(form->BtnD3, "Delphi 3", false, false);
    ExpectBox(form->BtnD4, "Delphi 4", false, false);

    EXPECT_EQ(form->BtnWindows->Hint(), "C:\\WINDOWS");
    ExpectBox(form->BtnWindows, "C:\\WINDOWS (Runtime packages only)", true, true);
}

TEST_F(InstallerTest, AllThreeVersionsAreDetected) {
    AddPackage(kD3Package);
    AddPackage(kD4Package);
    AddPackage(kD5Package);
    InstallDelphi3("C:\\Borland\\Delphi 3\\Bin\\delphi32.exe");
    InstallDelphi4("C:\\Borland\\Delphi4\\Bin\\delphi32.exe");
    InstallDelphi5(kD5Exe);
    Start();
    ExpectBox(form->BtnD3Dir, "C:\\Borland\\Delphi 3\\Bin", true, true);
    ExpectBox(form->BtnD4Dir, "C:\\Borland\\Delphi4\\Bin", true, true);
    ExpectBox(form->BtnD5Dir, kD5Bin, true, true);
    EXPECT_EQ(form->BtnD3Dir->Hint(), "C:\\Borland\\Delphi 3\\Bin");
    ExpectBox(form->BtnD3, "Delphi 3", true, true);
    ExpectBox(form->BtnD4, "Delphi 4", true, true);
    ExpectBox(form->BtnD5, "Delphi 5", true, true);
}

// A Delphi 4 row in the states that leave it off (the package is there).
TEST_F(InstallerTest, UnusableDelphiEntriesLeaveTheirRowsOff) {
    struct Case {
        const char* what;
        std::function<void(sim::SimRegistry&)> seed;
        bool package;
    };
    const Case cases[] = {
        {"package missing",
         [](sim::SimRegistry& r) { r.SetString(HKLM, kD4Key, "Delphi 4", "C:\\D4\\Bin\\d.exe"); },
         false},
        {"key missing", [](sim::SimRegistry&) {}, true},
        {"value missing", [](sim::SimRegistry& r) { r.CreateKey(HKLM, kD4Key); }, true},
        {"value not a text", [](sim::SimRegistry& r) { r.SetDWord(HKLM, kD4Key, "Delphi 4", 4); },
         true},
        {"value names no folder",
         [](sim::SimRegistry& r) { r.SetString(HKLM, kD4Key, "Delphi 4", "delphi32.exe"); }, true},
        {"value empty", [](sim::SimRegistry& r) { r.SetString(HKLM, kD4Key, "Delphi 4", ""); },
         true},
    };
    // Values that name no absolute folder are no better than unreadable ones.
    const char* const notAFolder[] = {
        "\\",
        "\\\\server",
        "\\\\server\\delphi32.exe",
        "C:",
        "C:delphi32.exe",
        "..\\delphi32.exe",
        "Bin\\delphi32.exe",
        "\\Bin\\delphi32.exe",
        "\\\\.\\C:\\Bin\\delphi32.exe",
        "%ProgramFiles%\\Bin\\delphi32.exe",  // a plain text is not expanded
        "C:\\D4\x07\\Bin\\delphi32.exe",
        "C:\\D4\r\nX\\delphi32.exe",
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* value : notAFolder) {
        all.push_back(
            {value, [value](sim::SimRegistry& r) { r.SetString(HKLM, kD4Key, "Delphi 4", value); },
             true});
    }
    all.push_back({"expandable value with an undefined variable",
                   [](sim::SimRegistry& r) {
                       r.SetExpandString(HKLM, kD4Key, "Delphi 4", "%NoSuchFolder%\\Bin\\d.exe");
                   },
                   true});
    for (const Case& c : all) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.what)));
        sim::Machine m;
        os::ScopedBackend useThis(m);
        m.Files().SetProgramPath(kDist + "\\Install.exe");
        m.Files().AddFile(kDist + "\\" + kD5Package, "bpl");
        if (c.package)
            m.Files().AddFile(kDist + "\\" + kD4Package, "bpl");
        c.seed(m.Registry());
        {
            ScopedApplication application;
            VocalithInstall();
            auto* f = dynamic_cast<TVocalithInstallForm*>(Application->MainForm());
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Ready());
            ExpectBox(f->BtnD4Dir, "...\\Delphi 4\\Bin", false, false);
            EXPECT_TRUE(f->BtnD4Dir->Hint().empty());
            ExpectBox(f->BtnD4, "Delphi 4", false, false);
            EXPECT_TRUE(m.Windowing().MessageBoxes().empty());
        }
        EXPECT_EQ(m.Registry().OpenHandles(), 0u);
    }
}

// What a usable but odd value becomes: the box shows and targets the plain
// full folder, never a control character or a trailing backslash.
TEST_F(InstallerTest, AnOddValueGivesThePlainFullFolder) {
    struct Case {
        std::string value;
        bool expandable;
        const char* caption;
        const char* hint;
    };
    const Case cases[] = {
        {"C:\\D4\\Bin\\\\", false, "C:\\D4\\Bin", "C:\\D4\\Bin"},
        {"C:\\D4\\\\Bin\\delphi32.exe", false, "C:\\D4\\Bin", "C:\\D4\\Bin"},
        {"d:/D4/Bin/delphi32.exe", false, "d:\\D4\\Bin", "d:\\D4\\Bin"},
        {"C:\\D4\\Lib\\..\\Bin\\.\\delphi32.exe", false, "C:\\D4\\Bin", "C:\\D4\\Bin"},
        {"\\\\server\\share\\delphi32.exe", false, "\\\\server\\share", "\\\\server\\share"},
        {"\\\\server\\share\\D4\\Bin\\delphi32.exe", false, "\\\\server\\share\\D4\\Bin",
         "\\\\server\\share\\D4\\Bin"},
        // Windows' text ends at its first NUL.
        {std::string("C:\\D4\\Bin\\delphi32.exe\0\x01\\junk", 29), false, "C:\\D4\\Bin",
         "C:\\D4\\Bin"},
        // A control character in the file name is dropped with it.
        {"C:\\D4\\Bin\\delphi\t32.exe", false, "C:\\D4\\Bin", "C:\\D4\\Bin"},
        {"%ProgramFiles%\\Borland\\Delphi4\\Bin\\delphi32.exe", true,
         "C:\\...\\Borland\\Delphi4\\Bin", "C:\\Program Files (x86)\\Borland\\Delphi4\\Bin"},
        {"%SystemDrive%\\%Undefined%x\\delphi32.exe", true, "C:\\%Undefined%x", "C:\\%Undefined%x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.value));
        sim::Machine m;
        os::ScopedBackend useThis(m);
        m.Files().SetProgramPath(kDist + "\\Install.exe");
        m.Files().AddFile(kDist + "\\" + kD4Package, "bpl");
        m.Files().SetEnvironmentVariable("ProgramFiles", "C:\\Program Files (x86)");
        m.Files().SetEnvironmentVariable("SYSTEMDRIVE", "C:");
        if (c.expandable)
            m.Registry().SetExpandString(HKLM, kD4Key, "Delphi 4", c.value);
        else
            m.Registry().SetString(HKLM, kD4Key, "Delphi 4", c.value);
        ScopedApplication application;
        VocalithInstall();
        auto* f = dynamic_cast<TVocalithInstallForm*>(Application->MainForm());
        ASSERT_NE(f, nullptr);
        ExpectBox(f->BtnD4Dir, c.caption, true, true);
        EXPECT_EQ(f->BtnD4Dir->Hint(), c.hint);
        ExpectBox(f->BtnD4, "Delphi 4", true, true);
    }
}

TEST_F(InstallerTest, ABinFolderAtADriveRootKeepsItsBackslash) {
    // The folder of the IDE's program file loses its trailing backslash, but
    // a drive's root keeps it: "D:" alone would mean the drive's current folder.
    AddPackage(kD5Package);
    InstallDelphi5("D:\\delphi32.exe");
    Start();
    EXPECT_EQ(form->BtnD5Dir->Hint(), "D:\\");
    EXPECT_TRUE(form->BtnD5Dir->Checked());
}

TEST_F(InstallerTest, AnErrorDuringDetectionShowsTheUnknownErrorBoxAndEnds) {
    AddPackage(kD5Package);
    InstallDelphi5(kD5Exe);
    machine.Registry().onOpenKey = [](os::RootKey, std::string_view) {
        throw std::runtime_error("registry unavailable");
    };
    Start();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "An unknown installation error has occured.");
    EXPECT_EQ(Boxes()[0].flags & 0xF0, os::MB_ICONERROR);
    EXPECT_FALSE(form->Ready());
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Application->Terminated());
    machine.Registry().onOpenKey = nullptr;
    Stop();
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

// ---- languages --------------------------------------------------------------------

TEST_F(InstallerTest, SwitchingLanguagesRetextsTheWindowAndRebuildsTheWindowsCaption) {
    AddPackage(kD5Package);
    InstallDelphi5(kD5Exe);
    Start();
    TCustomComboBox* lang = form->LangComboBox;

    ASSERT_TRUE(user.Pick(lang, 1));
    EXPECT_EQ(form->Vocalith->Language(), "Deutsch");
    struct Text {
        const TControl* control;
        const char* german;
    };
    const Text texts[] = {
        {form->LabelLang, "Sprache:"},
        {form->GroupReg, "Packages registrieren für"},
        {form->GroupDir, "Package-Verzeichnisse"},
        {form->GroupMode, "Installation/Deinstallation"},
        {form->BtnInstall, "Installieren"},
        {form->BtnUninstall, "Deinstallieren"},
        {form->GroupFolder, "Installationsverzeichnis"},
        {form->BtnFolder, "Aktivieren"},
        {form, "Ostrell Vocalith - Installation"},
        {form->ButtonPanel->Buttons()->GetItem(0)->Button(), "&Weiter"},
        {form->ButtonPanel->Buttons()->GetItem(1)->Button(), "Schließen"},
        {form->BtnWindows, "C:\\WINDOWS (nur Laufzeit-Packages)"},
        {form->BtnD5Dir, kD5Bin},
        {form->BtnD5, "Delphi 5"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(t.control->Caption(), t.german) << t.control->Name();

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(user.Pick(lang, 0));
        ASSERT_TRUE(user.Pick(lang, 1));
    }
    EXPECT_EQ(form->BtnWindows->Caption(), "C:\\WINDOWS (nur Laufzeit-Packages)");
    ASSERT_TRUE(user.Pick(lang, 0));
    EXPECT_EQ(form->BtnWindows->Caption(), "C:\\WINDOWS (Runtime packages only)");
    EXPECT_EQ(form->LabelLang->Caption(), "Language:");
    EXPECT_EQ(form->ButtonPanel->Buttons()->GetItem(1)->Button()->Caption(), "Close");
    EXPECT_EQ(form->Caption(), "Ostrell Vocalith - Installation");
}

TEST_F(InstallerTest, TheCatalogueHasEveryKeyInBothLanguages) {
    AddPackage(kD5Package);
    Start();
    struct Entry {
        const char* key;
        const char* english;
        const char* german;
    };
    const Entry entries[] = {
        {"RTOnly", "(Runtime packages only)", "(nur Laufzeit-Packages)"},
        {"DirAlreadyExists", "Directory '%s' already exists.",
         "Verzeichnis '%s' existiert bereits."},
        {"DirCreated", "Directory '%s' created.", "Verzeichnis '%s' erstellt."},
        {"EDirCreate", "Error: Directory '%s' could not be created.",
         "Fehler: Verzeichnis '%s' konnte nicht erstellt werden."},
        {"EDirNotFound", "Error: Directory '%s' not found.",
         "Fehler: Verzeichnis '%s' nicht gefunden."},
        {"EDirDelete", "Error: Directory '%s' could not be deleted.",
         "Fehler: Verzeichnis '%s' konnte nicht gelöscht werden."},
        {"DirDeleted", "Directory '%s' deleted.", "Verzeichnis '%s' gelöscht."},
        {"FileCopied", "File '%s' copied to '%s'.", "Datei '%s' nach '%s' kopiert."},
        {"EFileCopy", "Error: File '%s' could not be copied to '%s'.",
         "Fehler: Datei '%s' konnte nicht nach '%s' kopiert werden."},
        {"FileDeleted", "File '%s' deleted.", "Datei '%s' gelöscht."},
        {"EFileDelete", "Error: File '%s' could not be deleted.",
         "Fehler: Datei '%s' konnte nicht gelöscht werden."},
        {"UninstStatus", "Status of uninstallation:", "Status der Deinstallation:"},
        {"InstStatus", "Status of installation:", "Status der Installation:"},
        {"Finished", "Finished.", "Abgeschlossen."},
        {"EPackageRegister", "Package '%s' could not be registered to Delphi.",
         "Package '%s' konnte nicht bei Delphi registriert werden."},
        {"PackageRegistered", "Package '%s' registered to Delphi.",
         "Package '%s' bei Delphi registriert."},
        {"EUnknownError", "An unknown installation error has occured.",
         "Ein unbekannter Installationsfehler ist aufgetreten."},
        {"NoFiles", "No files to install found.", "Keine Dateien zum Installieren gefunden."},
        {"InstallationCompleted", "Installation completed.", "Installation abgeschlossen."},
        {"DeinstallationCompleted", "Deinstallation completed.", "Deinstallation abgeschlossen."},
        // Added after the twenty of the window's first version; their indices stay.
        {"RunInProgress",
         "Setup is changing files and registry entries. Please wait until it has finished.",
         "Setup ändert gerade Dateien und Registrierungseinträge. Bitte warten Sie, bis es "
         "fertig ist."},
    };
    TVocalith& v = *form->Vocalith;
    ASSERT_EQ(v.Resources()->Count(), static_cast<int>(std::size(entries)));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        auto* r = static_cast<TVocalithResource*>(v.Resources()->Items(static_cast<int>(i)));
        EXPECT_EQ(r->Key(), entries[i].key) << "index " << i;
    }
    for (const Entry& e : entries)
        EXPECT_EQ(v.GetString(e.key), e.english) << e.key;
    v.SetLanguage("Deutsch");
    for (const Entry& e : entries)
        EXPECT_EQ(v.GetString(e.key), e.german) << e.key;
}

// ---- closing ----------------------------------------------------------------------

TEST_F(InstallerTest, CloseEndsTheProgramAndFreesTheRegistryObject) {
    AddPackage(kD5Package);
    InstallDelphi5(kD5Exe);
    Start();
    ASSERT_NE(form->Registry(), nullptr);
    ASSERT_TRUE(user.Click(form->ButtonPanel->Buttons()->GetItem(1)->Button()));
    EXPECT_TRUE(Application->Terminated());
    Stop();
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

TEST_F(InstallerTest, ACloseRequestIsRefusedWhileTheWindowIsDisabled) {
    AddPackage(kD5Package);
    Start();
    bool answer = true;
    form->SetEnabled(false);
    form->FormCloseQuery(form, answer);
    EXPECT_FALSE(answer);
    form->Close();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Visible());

    form->SetEnabled(true);
    ASSERT_TRUE(user.RequestClose(form));
    EXPECT_TRUE(Application->Terminated());
}

// ---- option rules -----------------------------------------------------------------

class OptionRulesTest : public InstallerTest {
  protected:
    void SetUp() override {
        AddPackage(kD3Package);
        AddPackage(kD5Package);
        InstallDelphi3("C:\\D3\\Bin\\delphi32.exe");
        InstallDelphi5(kD5Exe);
        Start();
    }
    bool ContinueEnabled() const {
        return form->ButtonPanel->Buttons()->GetItem(0)->Button()->Enabled();
    }
};

TEST_F(OptionRulesTest, UninstallModeDisablesRegistrationAndInstallRestoresIt) {
    ASSERT_TRUE(user.Click(form->BtnD3));  // the user unchecks Delphi 3's registration
    EXPECT_FALSE(form->BtnD3->Checked());

    ASSERT_TRUE(user.Click(form->BtnUninstall));
    EXPECT_FALSE(form->BtnInstall->Checked());
    EXPECT_FALSE(form->GroupReg->Enabled());
    ExpectBox(form->BtnD3, "Delphi 3", false, false);
    ExpectBox(form->BtnD5, "Delphi 5", false, false);
    EXPECT_EQ(form->BtnD5->Tag(), 1);
    EXPECT_EQ(form->BtnD3->Tag(), 0);

    // Unchecking and re-checking a Bin folder in uninstall mode changes nothing.
    ASSERT_TRUE(user.Click(form->BtnD5Dir));
    ASSERT_TRUE(user.Click(form->BtnD5Dir));
    ExpectBox(form->BtnD5, "Delphi 5", false, false);

    ASSERT_TRUE(user.Click(form->BtnInstall));
    EXPECT_TRUE(form->GroupReg->Enabled());
    ExpectBox(form->BtnD5, "Delphi 5", true, true);
    ExpectBox(form->BtnD3, "Delphi 3", false, true);
    // Delphi 4 was never detected: its registration box stays off.
    ExpectBox(form->BtnD4, "Delphi 4", false, false);
}

TEST_F(OptionRulesTest, ABinFolderBoxCarriesItsRegistrationBox) {
    ASSERT_TRUE(user.Click(form->BtnD5Dir));
    ExpectBox(form->BtnD5, "Delphi 5", false, false);
    ASSERT_TRUE(user.Click(form->BtnD5Dir));
    ExpectBox(form->BtnD5, "Delphi 5", true, true);
}

TEST_F(OptionRulesTest, ContinueNeedsATarget) {
    EXPECT_TRUE(ContinueEnabled());
    for (TCheckBox* box : {form->BtnFolder, form->BtnWindows, form->BtnD3Dir, form->BtnD5Dir}) {
        ASSERT_TRUE(user.Click(box));
    }
    EXPECT_FALSE(ContinueEnabled());
    ASSERT_TRUE(user.Click(form->BtnWindows));
    EXPECT_TRUE(ContinueEnabled());
    // The registration boxes do not count.
    ASSERT_TRUE(user.Click(form->BtnWindows));
    EXPECT_FALSE(ContinueEnabled());
}

// ---- the installation-folder field ---------------------------------------------------

TEST_F(OptionRulesTest, TheFolderFieldStartsFromItsDesignTimeHistory) {
    TFileSelect* field = form->FolderSelect;
    EXPECT_EQ(field->Mode(), mDirectory);
    EXPECT_EQ(field->FileFilter(), "All files (*.*)|*.*");
    EXPECT_EQ(field->ButtonCaption(), "...");
    EXPECT_TRUE(field->ButtonVisible());
    EXPECT_EQ(field->DropDownCount(), 8);
    EXPECT_EQ(field->HistoryListCount(), 8);
    EXPECT_EQ(field->History(),
              "C:\\Programme\\Ostrell Vocalith;C:\\Ostrell Vocalith;C:\\Programme\\Vocalith;"
              "C:\\Vocalith;C:\\Ostrell;");
    EXPECT_EQ(field->FileName(), "C:\\Programme\\Ostrell Vocalith");
    EXPECT_EQ(field->TextField()->Text(), "C:\\Programme\\Ostrell Vocalith");
    EXPECT_TRUE(field->Enabled());
    // Between the Enabled box and the package locations in the tab order.
    EXPECT_EQ(field->TabOrder(), 1);
    std::vector<TWinControl*> order;
    form->GetTabOrderList(order);
    auto at = [&](const TWinControl* c) { return std::find(order.begin(), order.end(), c); };
    EXPECT_LT(at(form->BtnFolder), at(field->TextField()));
    EXPECT_LT(at(field->TextField()), at(form->BtnWindows));
}

TEST_F(OptionRulesTest, OnlyTheFolderFieldShowsItsHintInEitherLanguage) {
    TFileSelect* field = form->FolderSelect;
    EXPECT_EQ(field->Hint(), "This folder is used to save all installation files");
    EXPECT_TRUE(field->ShowHint());
    // The mouse rests on the field's parts: they show the field's hint.
    const TControl* parts[] = {field->TextField(), field->Button()};
    for (const TControl* part : parts) {
        EXPECT_EQ(part->ShownHint(), field->Hint());
        EXPECT_TRUE(part->ShowHint());
    }
    for (const TControl* other :
         std::initializer_list<const TControl*>{form->BtnWindows, form->BtnD5Dir, form->BtnFolder,
                                                form->LangComboBox, form->PanelMain}) {
        EXPECT_FALSE(other->ShowHint()) << other->Name();
    }

    ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
    EXPECT_EQ(field->Hint(),
              "Dieses Verzeichnis wird zum Speichern aller Installationsdateien verwendet");
    EXPECT_EQ(field->TextField()->ShownHint(), field->Hint());
    ASSERT_TRUE(user.Pick(form->LangComboBox, 0));
    EXPECT_EQ(field->Hint(), "This folder is used to save all installation files");
}

TEST_F(OptionRulesTest, TheEnabledBoxSwitchesTheFieldWithoutTouchingItsText) {
    TFileSelect* field = form->FolderSelect;
    ASSERT_TRUE(user.Click(form->BtnFolder));
    EXPECT_FALSE(field->Enabled());
    EXPECT_FALSE(field->TextField()->Enabled());
    EXPECT_FALSE(field->Button()->Enabled());
    EXPECT_EQ(field->TextField()->Text(), "C:\\Programme\\Ostrell Vocalith");
    EXPECT_FALSE(user.Click(field->Button()));

    ASSERT_TRUE(user.Click(form->BtnFolder));
    EXPECT_TRUE(field->Enabled());
    EXPECT_TRUE(field->TextField()->Enabled());
    EXPECT_TRUE(field->Button()->Enabled());
}

TEST_F(OptionRulesTest, EnterAndEscapeInTheFieldStayThere) {
    TFileSelect* field = form->FolderSelect;
    ASSERT_TRUE(user.Focus(field->TextField()));
    field->TextField()->SelectAll();
    ASSERT_TRUE(user.TypeText(field->TextField(), "  D:\\Tools\\Vocalith "));
    ASSERT_TRUE(user.PressKey(field->TextField(), '\r'));
    EXPECT_EQ(field->FileName(), "D:\\Tools\\Vocalith");
    EXPECT_EQ(field->HistoryList()->Get(0), "D:\\Tools\\Vocalith");
    EXPECT_EQ(field->HistoryList()->Count(), 6);

    ASSERT_TRUE(user.TypeText(field->TextField(), "abandoned"));
    ASSERT_TRUE(user.PressKey(field->TextField(), '\x1b'));
    EXPECT_EQ(field->TextField()->Text(), "D:\\Tools\\Vocalith");
    // Neither key reached the window's buttons: no run, no close.
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->ButtonPanel->Visible());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(InstallerTest, ADescriptionWithoutAComponentTheWindowUsesIsRefusedAtStartUp) {
    AddPackage(kD5Package);
    const std::string original = *FindFormDescription("TVocalithInstallForm");
    ScopeExit restore([&] { RegisterFormDescription("TVocalithInstallForm", original); });
    for (const char* name : {"BtnD5Dir", "BtnWindows", "Config"}) {
        SCOPED_TRACE(name);
        std::string text = original;
        std::string object = std::string("object ") + name + ":";
        std::size_t at = text.find(object);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, object.size(), std::string("object Renamed") + name + ":");
        RegisterFormDescription("TVocalithInstallForm", text);
        std::size_t boxes = Boxes().size();
        app.emplace();
        EXPECT_EQ(VocalithInstall(), 1);
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back().text,
                  std::string("The window's description has no component ") + name + ".");
        app.reset();
    }
}

// ---- settings kept between starts ----------------------------------------------------

class SettingsTest : public InstallerTest {
  protected:
    static constexpr os::RootKey HKCU = os::RootKey::CurrentUser;
    static constexpr const char* kHistoryKey =
        "Software\\Ostrell GbR\\Formaxis\\Vocalith\\Install\\TVocalithInstallForm";
    static constexpr const char* kLanguageKey = "Software\\Ostrell GbR\\Formaxis\\Global";
    static constexpr const char* kDesignHistory =
        "C:\\Programme\\Ostrell Vocalith;C:\\Ostrell Vocalith;C:\\Programme\\Vocalith;"
        "C:\\Vocalith;C:\\Ostrell;";

    SettingsTest() {
        AddPackage(kD5Package);
        InstallDelphi5(kD5Exe);
    }
    std::optional<std::string> StoredHistory() {
        return machine.Registry().GetString(HKCU, kHistoryKey, "FolderSelect.History");
    }
    std::optional<std::string> StoredLanguage() {
        return machine.Registry().GetString(HKCU, kLanguageKey, "Vocalith.Language");
    }
    void StoreHistory(const std::string& text) {
        machine.Registry().SetString(HKCU, kHistoryKey, "FolderSelect.History", text);
    }
    void StoreLanguage(const std::string& text) {
        machine.Registry().SetString(HKCU, kLanguageKey, "Vocalith.Language", text);
    }
    void EnterFolder(const std::string& folder) {
        TComboBoxEx* text = form->FolderSelect->TextField();
        ASSERT_TRUE(user.Focus(text));
        text->SelectAll();
        ASSERT_TRUE(user.TypeText(text, folder));
        ASSERT_TRUE(user.PressKey(text, '\r'));
    }
};

TEST_F(SettingsTest, AFirstStartShowsTheDesignTimeValuesAndStoresThemAtTheEnd) {
    Start();
    EXPECT_EQ(form->Vocalith->Language(), "English");
    EXPECT_EQ(form->FolderSelect->FileName(), "C:\\Programme\\Ostrell Vocalith");
    EXPECT_EQ(form->FolderSelect->History(), kDesignHistory);
    EXPECT_EQ(StoredHistory(), std::nullopt);
    Stop();
    EXPECT_EQ(StoredHistory(), kDesignHistory);
    EXPECT_EQ(StoredLanguage(), "English");
    // Nothing else is written.
    EXPECT_EQ(machine.Registry().ValueNames(HKCU, kHistoryKey).size(), 1u);
    EXPECT_EQ(machine.Registry().ValueNames(HKCU, kLanguageKey).size(), 1u);
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

TEST_F(SettingsTest, TheNextStartOpensWithTheChosenLanguageAndFolder) {
    Start();
    ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
    EnterFolder("D:\\Tools\\Vocalith");
    Stop();
    EXPECT_EQ(StoredLanguage(), "Deutsch");
    EXPECT_EQ(StoredHistory(), std::string("D:\\Tools\\Vocalith;") + kDesignHistory);

    Start();
    EXPECT_EQ(form->Vocalith->Language(), "Deutsch");
    EXPECT_EQ(form->LabelLang->Caption(), "Sprache:");
    EXPECT_EQ(form->LangComboBox->Text(), "Deutsch");
    EXPECT_EQ(form->FolderSelect->FileName(), "D:\\Tools\\Vocalith");
    EXPECT_EQ(form->FolderSelect->HistoryList()->Get(0), "D:\\Tools\\Vocalith");
    EXPECT_EQ(form->FolderSelect->HistoryList()->Count(), 6);
}

TEST_F(SettingsTest, ANinthFolderDropsTheOldest) {
    std::string eight;
    for (int i = 1; i <= 8; ++i)
        eight += "C:\\F" + std::to_string(i) + ";";
    StoreHistory(eight);
    Start();
    EXPECT_EQ(form->FolderSelect->FileName(), "C:\\F1");
    EnterFolder("C:\\F9");
    Stop();
    EXPECT_EQ(StoredHistory(), "C:\\F9;C:\\F1;C:\\F2;C:\\F3;C:\\F4;C:\\F5;C:\\F6;C:\\F7;");
}

TEST_F(SettingsTest, TheSessionEndingWhileTheWindowWaitsStoresBothOnce) {
    Start();
    ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
    EnterFolder("D:\\Tools\\Vocalith");
    ASSERT_EQ(StoredLanguage(), std::nullopt);
    // The user logs off: the window agrees, then is destroyed as at any
    // other end, and the process ends.
    ASSERT_TRUE(user.EndSession());
    EXPECT_EQ(machine.Windowing().EndedProcess(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(StoredLanguage(), "Deutsch");
    EXPECT_EQ(StoredHistory(), std::string("D:\\Tools\\Vocalith;") + kDesignHistory);
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
    // Nothing is stored again afterwards.
    machine.Registry().DeleteKey(HKCU, "Software\\Ostrell GbR");
    Stop();
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    EXPECT_EQ(StoredHistory(), std::nullopt);
}

TEST_F(SettingsTest, AStartEndingWithNoFilesStillStoresBoth) {
    machine.Files().Remove(kDist + "\\" + kD5Package);
    StoreLanguage("Deutsch");
    StoreHistory("D:\\Kept;");
    Start();
    // The stored language was applied before the box.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, form->Vocalith->GetString("NoFiles"));
    EXPECT_EQ(form->Vocalith->Language(), "Deutsch");
    EXPECT_NE(Boxes()[0].text, "No files to install found.");
    machine.Registry().DeleteKey(HKCU, "Software\\Ostrell GbR");
    Stop();
    EXPECT_EQ(StoredLanguage(), "Deutsch");
    EXPECT_EQ(StoredHistory(), "D:\\Kept;");
}

TEST_F(SettingsTest, HostileStoredValuesLeaveTheDesignTimeValues) {
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* language;
        const char* folder;
    };
    const Case cases[] = {
        {"unknown language", [this] { StoreLanguage("Klingon"); }, "English",
         "C:\\Programme\\Ostrell Vocalith"},
        {"language of another type",
         [this] { machine.Registry().SetDWord(HKCU, kLanguageKey, "Vocalith.Language", 1); },
         "English", "C:\\Programme\\Ostrell Vocalith"},
        {"history of another type",
         [this] {
             machine.Registry().SetBinary(HKCU, kHistoryKey, "FolderSelect.History", {1, 2});
         },
         "English", "C:\\Programme\\Ostrell Vocalith"},
        {"control characters",
         [this] {
             StoreLanguage("Deutsch\x01");
             StoreHistory(std::string("C:\\Bad\x07;D:\\Good;\x1b[2J;C:\\Tab\tbed;"));
         },
         "English", "C:\\Bad"},
        {"a huge history",
         [this] {
             std::string huge;
             for (int i = 0; huge.size() < 400000; ++i)
                 huge += "C:\\Folder" + std::to_string(i) + ";";
             StoreHistory(huge);
         },
         "English", "C:\\Folder0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        machine.Registry().DeleteKey(HKCU, "Software\\Ostrell GbR");
        c.store();
        Start();
        EXPECT_TRUE(form->Ready());
        EXPECT_EQ(form->Vocalith->Language(), c.language);
        EXPECT_EQ(form->FolderSelect->FileName(), c.folder);
        EXPECT_LE(form->FolderSelect->HistoryList()->Count(), 8);
        const std::string shown = form->FolderSelect->History();
        Stop();
        // What is stored afterwards is what the field held: a sound language
        // and the entries kept, each as it came.
        EXPECT_EQ(StoredLanguage(), c.language);
        EXPECT_EQ(StoredHistory(), shown);
        EXPECT_LE(shown.size(), 8u * 40u);
    }
}

}  // namespace
