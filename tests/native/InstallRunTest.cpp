// The install and uninstall run behind "Continue": the file groups and their
// targets, the transfer of every file, the package registration and the
// window's state around a run, driven through the window as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "controls/FileSelect.h"
#include "installer/FileGroups.h"
#include "installer/InstallRun.h"
#include "installer/VocalithInstall.h"
#include "installer/VocalithInstallMain.h"
#include "platform/controls/Application.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Registry.h"
#include "platform/controls/RichEdit.h"
#include "platform/controls/Screen.h"
#include "platform/core/StrUtils.h"
#include "platform/sim/Machine.h"
#include "runtime/ButtonPanel.h"
#include "runtime/Vocalith.h"
#include "runtime/VocalithComboBox.h"
#include "tests/simuser/UserInput.h"

namespace {

using Lines = std::vector<std::string>;
constexpr os::RootKey HKLM = os::RootKey::LocalMachine;
constexpr os::RootKey HKCU = os::RootKey::CurrentUser;
const std::string kDist = "C:\\Dist";
const std::string kFolder = "C:\\Program Files\\Vocalith";
const char* const kBins[3] = {"C:\\D3\\Bin", "C:\\D4\\Bin", "C:\\D5\\Bin"};
const char* const kKnown[3] = {"Software\\Borland\\Delphi\\3.0\\Known Packages",
                               "Software\\Borland\\Delphi\\4.0\\Known Packages",
                               "Software\\Borland\\Delphi\\5.0\\Known Packages"};
const char* const kDisabled[3] = {"Software\\Borland\\Delphi\\3.0\\Disabled Packages",
                                  "Software\\Borland\\Delphi\\4.0\\Disabled Packages",
                                  "Software\\Borland\\Delphi\\5.0\\Disabled Packages"};
const char* const kDesign[3] = {"OstrellVocalith30Design.dpl", "OstrellVocalith40Design.bpl",
                                "OstrellVocalith50Design.bpl"};

std::string Bin(int v, const std::string& name) {
    return std::string(kBins[v]) + "\\" + name;
}

// Names in a folder, without its subfolders.
Lines FilesIn(sim::SimFiles& fs, const std::string& folder) {
    Lines names = fs.List(folder);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& n) { return n.back() == '\\'; }),
                names.end());
    return names;
}

// Whether wanted appear in lines in this order (other lines may come between).
::testing::AssertionResult InOrder(const Lines& lines, const Lines& wanted) {
    auto at = lines.begin();
    for (const std::string& w : wanted) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end())
            return ::testing::AssertionFailure() << "missing or out of order: " << w;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

class InstallRunTest : public ::testing::Test {
  protected:
    InstallRunTest() {
        RegisterSetupClasses();
        sim::SimFiles& fs = machine.Files();
        fs.SetProgramPath(kDist + "\\Install.exe");
        // Started from its own folder, as from the file manager.
        fs.SetCurrentDirectory(kDist);
        fs.AddDir(kDist);
        // Every file of every group: the installation folder takes them all.
        for (const TargetGroup& g : GroupsFor(InstallTarget::Folder, {true, true, true})) {
            for (const std::string& name : g.group->files)
                fs.AddFile(kDist + "\\" + name, name);
        }
    }

    // Delphi version v installed for this user, with its package lists.
    void InstallDelphi(int v) {
        static const char* const keys[3] = {"Software\\Borland\\Delphi\\3.0",
                                            "Software\\Borland\\Delphi\\4.0",
                                            "Software\\Borland\\Delphi\\5.0"};
        static const char* const values[3] = {"Delphi 3", "Delphi 4", "App"};
        machine.Registry().SetString(HKLM, keys[v], values[v], Bin(v, "delphi32.exe"));
        machine.Files().AddFile(Bin(v, "delphi32.exe"), "ide");
        machine.Registry().SetString(HKCU, kKnown[v], "C:\\Other\\Other.bpl", "Other");
        machine.Registry().CreateKey(HKCU, kDisabled[v]);
    }
    void InstallAllDelphis() {
        for (int v = 0; v < 3; ++v)
            InstallDelphi(v);
    }

    void Start() {
        app.emplace();
        VocalithInstall();
        form = dynamic_cast<TVocalithInstallForm*>(Application->MainForm());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->Ready());
    }
    void Stop() {
        form = nullptr;
        app.reset();
    }
    void TypeFolder(const std::string& text) {
        TFileSelect* field = form->FolderSelect;
        ASSERT_TRUE(user.Focus(field->TextField()));
        field->TextField()->SelectAll();
        ASSERT_TRUE(user.TypeText(field->TextField(), text));
    }
    void Uninstall() { ASSERT_TRUE(user.Click(form->BtnUninstall)); }
    TButtonItem* Button(int index) { return form->ButtonPanel->Buttons()->GetItem(index); }
    void Continue() { ASSERT_TRUE(user.Click(Button(0)->Button())); }
    Lines Log() const {
        Lines lines;
        for (int i = 0; i < form->Log()->Lines()->Count(); ++i)
            lines.push_back(form->Log()->Lines()->Get(i));
        return lines;
    }
    Lines BoxTexts() {
        Lines texts;
        const auto& boxes = machine.Windowing().MessageBoxes();
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            texts.push_back(boxes[i].text);
        return texts;
    }
    // A full install of every version into every target, then a new start.
    void InstallEverything() {
        Start();
        TypeFolder(kFolder);
        Continue();
        Stop();
        boxesBefore = machine.Windowing().MessageBoxes().size();
        Start();
    }

    sim::Machine machine;
    os::ScopedBackend use{machine};
    sim::UserInput user;
    std::optional<ScopedApplication> app;
    TVocalithInstallForm* form = nullptr;
    std::size_t boxesBefore = 0;
};

// ---- the groups and their targets ---------------------------------------------------

TEST(FileGroups, EachTargetTakesItsGroupsInOrder) {
    auto count = [](const std::vector<TargetGroup>& groups) {
        std::size_t n = 0;
        for (const TargetGroup& g : groups)
            n += g.group->files.size();
        return n;
    };
    auto names = [](const std::vector<TargetGroup>& groups) {
        std::vector<std::string> out;
        for (const TargetGroup& g : groups)
            out.push_back(std::string(g.group->name) + (g.quiet ? " quiet" : ""));
        return out;
    };
    const VersionFlags all{true, true, true};
    EXPECT_EQ(count(GroupsFor(InstallTarget::Folder, all)), 27u);
    EXPECT_EQ(count(GroupsFor(InstallTarget::Windows, all)), 9u);
    for (InstallTarget bin : {InstallTarget::Bin3, InstallTarget::Bin4, InstallTarget::Bin5})
        EXPECT_EQ(count(GroupsFor(bin, all)), 6u);

    const VersionFlags only4{false, true, false};
    EXPECT_EQ(
        names(GroupsFor(InstallTarget::Folder, only4)),
        (Lines{"RuntimeFiles40", "DesignFiles40", "HelpFiles", "ExtraFiles", "VclFiles40 quiet"}));
    EXPECT_EQ(names(GroupsFor(InstallTarget::Windows, only4)), (Lines{"RuntimeFiles40"}));
    EXPECT_TRUE(GroupsFor(InstallTarget::Bin3, only4).empty());
    EXPECT_TRUE(GroupsFor(InstallTarget::Bin5, only4).empty());
    EXPECT_EQ(filegroups::ExtraFiles.files,
              (Lines{"Vocalith - History.txt", "Vocalith.int", "Demo.zip", "Demo.exe",
                     "Install.exe", "ReadMeEng.txt", "ReadMeGer.txt"}));
}

TEST(FileGroups, OnlyAFullyQualifiedFolderNamesOnePlace) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Tools", true},
        {"d:/x", true},
        {"\\\\server\\share\\x", true},
        {"Tools\\Vocalith", false},
        {"..\\x", false},
        {"C:Tools", false},
        {"\\Tools", false},
        {"", false},
        {"\\\\.\\C:\\x", false},
        {"\\\\?\\C:\\x", false},
        {"C:", false},
        {"\\\\server", false},
        {"\\\\server\\", false},
        {"\\\\server\\share", true},
        {"\\\\\\share", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(IsFullyQualified(path), expected) << path;
}

// ---- a whole run ------------------------------------------------------------------------

TEST_F(InstallRunTest, AFullInstallFillsEveryTargetRegistersAndLeavesOnlyClose) {
    InstallAllDelphis();
    // A read-only file of the distribution arrives writable.
    machine.Files().AddFile(kDist + "\\Demo.exe", "demo", os::faReadOnly);
    machine.Registry().SetString(HKCU, kDisabled[1], Bin(1, kDesign[1]), "x");
    machine.Registry().SetString(HKCU, kDisabled[1], "C:\\Else\\Else.bpl", "x");
    Start();
    TypeFolder(kFolder);
    const TCursor before = Screen->Cursor();
    TCursor during = before;
    machine.Windowing().PostCall([&] { during = Screen->Cursor(); });
    Continue();

    sim::SimFiles& fs = machine.Files();
    EXPECT_EQ(FilesIn(fs, kFolder).size(), 27u);
    EXPECT_EQ(FilesIn(fs, "C:\\WINDOWS").size(), 9u);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(FilesIn(fs, kBins[v]).size(), 7u);  // 6 and the IDE
        EXPECT_EQ(machine.Registry().GetString(HKCU, kKnown[v], Bin(v, kDesign[v])),
                  "Ostrell Vocalith");
        EXPECT_EQ(machine.Registry().GetString(HKCU, kKnown[v], "C:\\Other\\Other.bpl"), "Other");
    }
    EXPECT_EQ(fs.Attributes(kFolder + "\\Demo.exe"), os::faNormal);
    EXPECT_EQ(fs.Contents(kFolder + "\\Demo.exe"), "demo");
    EXPECT_EQ(machine.Registry().ValueNames(HKCU, kDisabled[1]), (Lines{"C:\\Else\\Else.bpl"}));

    const Lines log = Log();
    ASSERT_EQ(log.size(), 2u + 1u + 27u + 9u + 18u + 3u + 2u);
    EXPECT_EQ(
        Lines(log.begin(), log.begin() + 4),
        (Lines{"Status of installation:", "", "Directory 'C:\\Program Files\\Vocalith' created.",
               "File 'OstrellVocalith30.dpl' copied to 'C:\\Program Files\\Vocalith'."}));
    EXPECT_TRUE(InOrder(
        log, {"File 'vcl50.de' copied to 'C:\\Program Files\\Vocalith'.",
              "File 'OstrellVocalith30.dpl' copied to 'C:\\WINDOWS'.",
              "File 'OstrellVocalithGer.hlp' copied to 'C:\\D5\\Bin'.",
              "Package 'OstrellVocalith30Design.dpl' registered to Delphi.",
              "Package 'OstrellVocalith50Design.bpl' registered to Delphi.", "", "Finished."}));
    EXPECT_EQ(log.back(), "Finished.");

    // After the run: the log in place of the options, only "Close" left.
    TRichEdit* view = form->Log();
    EXPECT_EQ(view->Owner(), form);
    EXPECT_EQ(view->Parent(), form);
    EXPECT_EQ(view->Align(), alClient);
    EXPECT_TRUE(view->ParentColor());
    EXPECT_TRUE(view->ReadOnly());
    EXPECT_EQ(view->ScrollBars(), ssBoth);
    EXPECT_FALSE(view->WordWrap());
    EXPECT_FALSE(form->PanelMain->Visible());
    EXPECT_FALSE(form->PanelMain->Enabled());
    EXPECT_FALSE(Button(0)->Button()->Visible());
    EXPECT_TRUE(Button(1)->Button()->Enabled());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(during, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), before);
    EXPECT_EQ(BoxTexts(), (Lines{"Installation completed."}));
    EXPECT_EQ(machine.Windowing().MessageBoxes()[0].flags & 0xF0, os::MB_ICONINFORMATION);
    // Pending messages went through after every one of the 54 files.
    EXPECT_GE(machine.Windowing().ProcessCalls(), 54);
    // The last key stays open until the registry object goes.
    EXPECT_EQ(form->Registry()->CurrentPath(), kDisabled[2]);
    Stop();
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

TEST_F(InstallRunTest, UninstallRemovesWhatTheInstallPutThere) {
    InstallAllDelphis();
    InstallEverything();
    machine.Registry().SetString(HKCU, kDisabled[0], Bin(0, kDesign[0]), "stays");
    TypeFolder(kFolder);
    Uninstall();
    // Registration boxes are off in uninstall mode; every found version is
    // unregistered all the same.
    EXPECT_FALSE(form->BtnD3->Checked());
    Continue();

    sim::SimFiles& fs = machine.Files();
    EXPECT_FALSE(fs.Exists(kFolder));
    EXPECT_TRUE(FilesIn(fs, "C:\\WINDOWS").empty());
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(FilesIn(fs, kBins[v]), (Lines{"delphi32.exe"}));
        EXPECT_EQ(machine.Registry().ValueNames(HKCU, kKnown[v]), (Lines{"C:\\Other\\Other.bpl"}));
    }
    EXPECT_EQ(machine.Registry().GetString(HKCU, kDisabled[0], Bin(0, kDesign[0])), "stays");
    EXPECT_EQ(FilesIn(fs, kDist).size(), 27u);  // the distribution is untouched
    const Lines log = Log();
    EXPECT_EQ(log.size(), 2u + 27u + 1u + 9u + 18u + 2u);
    EXPECT_TRUE(
        InOrder(log, {"Status of uninstallation:", "",
                      "File 'C:\\Program Files\\Vocalith\\OstrellVocalith30.dpl' deleted.",
                      "Directory 'C:\\Program Files\\Vocalith' deleted.",
                      "File 'C:\\WINDOWS\\OstrellVocalith30.dpl' deleted.",
                      "File 'C:\\D5\\Bin\\OstrellVocalithGer.hlp' deleted.", "", "Finished."}));
    EXPECT_EQ(BoxTexts(), (Lines{"Deinstallation completed."}));
}

// ---- bad input and the program's own folder ------------------------------------------

TEST_F(InstallRunTest, AFolderThatCannotBeMadeIsReportedAndNothingElseAppears) {
    InstallDelphi(2);
    machine.Files().AddFile("C:\\Blocked", "a file where the folder should be");
    const std::string tooLong =
        "C:\\Program Files\\" + std::string(120, 'a') + "\\" + std::string(120, 'b');
    const char* const folders[] = {"C:\\Program Files\\Bad|Name", "Q:\\Vocalith", tooLong.c_str(),
                                   "C:\\Blocked", "C:\\Blocked\\Sub",
                                   // Relative texts name no folder of their own: they depend on
                                   // where the program was started from.
                                   "Tools\\Vocalith", "..\\x", "C:Vocalith", "\\Vocalith"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        Start();
        const Lines before = machine.Files().AllPaths();
        TypeFolder(folder);
        ASSERT_TRUE(user.Click(form->BtnD5Dir));  // the folder and Windows only
        Continue();
        const Lines log = Log();
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[2], "Error: Directory '" + form->FolderSelect->FileName() +
                              "' could not be created.");
        // The Windows directory still gets its files, and nothing else changed.
        EXPECT_EQ(log.size(), 3u + 9u + 2u);
        Lines after = machine.Files().AllPaths();
        after.erase(
            std::remove_if(after.begin(), after.end(),
                           [](const std::string& p) { return p.rfind("C:\\WINDOWS\\", 0) == 0; }),
            after.end());
        Lines expected = before;
        expected.erase(
            std::remove_if(expected.begin(), expected.end(),
                           [](const std::string& p) { return p.rfind("C:\\WINDOWS\\", 0) == 0; }),
            expected.end());
        EXPECT_EQ(after, expected);
        Stop();
    }
}

TEST_F(InstallRunTest, UninstallFromARelativeFolderDeletesNothing) {
    InstallDelphi(2);
    // The same names lie below the program's folder, where a relative text
    // would lead.
    machine.Files().AddFile(kDist + "\\Tools\\Demo.exe", "keep");
    Start();
    TypeFolder("Tools");
    Uninstall();
    ASSERT_TRUE(user.Click(form->BtnWindows));
    ASSERT_TRUE(user.Click(form->BtnD5Dir));
    Continue();
    EXPECT_EQ(Log()[2], "Error: Directory 'Tools' not found.");
    EXPECT_EQ(machine.Files().Contents(kDist + "\\Tools\\Demo.exe"), "keep");
    EXPECT_EQ(FilesIn(machine.Files(), kDist).size(), 27u);
}

TEST_F(InstallRunTest, TheProgramsOwnFolderIsNeverATarget) {
    // In another letter case, with a trailing backslash, by a detour, or by a
    // second name of the folder.
    machine.Files().SetShortName(kDist, "DISTRI~1");
    for (const char* folder : {"c:\\dist", "C:\\DIST\\", "C:\\Dist\\Sub\\..", "c:/dist/",
                               "C:\\DISTRI~1", "c:\\distri~1\\."}) {
        for (bool install : {true, false}) {
            SCOPED_TRACE(std::string(folder) + (install ? " install" : " uninstall"));
            Start();
            TypeFolder(folder);
            if (!install)
                Uninstall();
            ASSERT_TRUE(user.Click(form->BtnWindows));
            Continue();
            // Accepted as the field's value, and not a line for it.
            EXPECT_EQ(form->FolderSelect->FileName(), folder);
            EXPECT_EQ(Log(),
                      (Lines{install ? "Status of installation:" : "Status of uninstallation:", "",
                             "", "Finished."}));
            EXPECT_EQ(FilesIn(machine.Files(), kDist).size(), 27u);
            Stop();
        }
    }
}

// ---- a copy that fails part-way, and an error in between ---------------------------------

TEST_F(InstallRunTest, FailedCopiesLeaveTheEarlierInstallationWholeAndNothingHalfDone) {
    InstallDelphi(2);
    sim::SimFiles& fs = machine.Files();
    fs.Remove(kDist + "\\OstrellVocalith30Design.dpl");
    fs.Remove(kDist + "\\OstrellVocalith40Design.bpl");
    // An earlier installation fills most of a small drive.
    const std::string folder = "S:\\Vocalith";
    fs.AddDrive('S');
    Lines names;
    for (const TargetGroup& g : GroupsFor(InstallTarget::Folder, {false, false, true})) {
        for (const std::string& name : g.group->files) {
            names.push_back(name);
            if (name != "vcl50.de")
                fs.AddFile(folder + "\\" + name, "earlier " + name);
        }
    }
    fs.SetAttributes(folder + "\\ReadMeEng.txt", os::faReadOnly);
    fs.SetCapacity('S', fs.UsedSpace('S') + 100);
    // Larger than the room left: over an earlier copy, and a new file.
    fs.AddFile(kDist + "\\Demo.zip", std::string(400, 'z'));
    fs.AddFile(kDist + "\\Demo.exe", std::string(250, 'e'));
    fs.AddFile(kDist + "\\vcl50.de", std::string(250, 'v'));
    Start();
    TypeFolder(folder);
    Continue();

    const Lines failed = {"Demo.zip", "Demo.exe", "ReadMeEng.txt", "vcl50.de"};
    Lines wanted = {"Directory 'S:\\Vocalith' already exists."};
    for (const std::string& name : names) {
        const bool fails = std::find(failed.begin(), failed.end(), name) != failed.end();
        wanted.push_back(fails
                             ? "Error: File '" + name + "' could not be copied to '" + folder + "'."
                             : "File '" + name + "' copied to '" + folder + "'.");
        if (name == "vcl50.de") {
            EXPECT_FALSE(fs.Exists(folder + "\\" + name));
        } else if (fails) {
            EXPECT_EQ(fs.Contents(folder + "\\" + name), "earlier " + name);
        } else {
            EXPECT_EQ(fs.Contents(folder + "\\" + name), fs.Contents(kDist + "\\" + name));
            EXPECT_EQ(fs.Attributes(folder + "\\" + name), os::faNormal);
        }
    }
    const Lines log = Log();
    ASSERT_GE(log.size(), 2u + wanted.size());
    EXPECT_EQ(Lines(log.begin() + 2, log.begin() + 2 + static_cast<long>(wanted.size())), wanted);
    EXPECT_EQ(log.back(), "Finished.");
    EXPECT_EQ(fs.Attributes(folder + "\\ReadMeEng.txt"), os::faReadOnly);
    // Only the files of the groups: no temporary or partial file.
    Lines expected = names;
    expected.erase(std::find(expected.begin(), expected.end(), "vcl50.de"));
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(FilesIn(fs, folder), expected);
    EXPECT_EQ(BoxTexts(), (Lines{"Installation completed."}));
}

TEST_F(InstallRunTest, AnErrorOfAMessageHandlerIsShownAndTheRunGoesOn) {
    InstallDelphi(2);
    machine.Files().Remove(kDist + "\\OstrellVocalith30Design.dpl");
    machine.Files().Remove(kDist + "\\OstrellVocalith40Design.bpl");
    Start();
    TypeFolder(kFolder);
    std::size_t linesThen = 0;
    machine.Windowing().PostCall([&] {
        linesThen = Log().size();
        throw Exception("A handler failed");
    });
    Continue();

    // Shown after the first file, and every file still came.
    EXPECT_EQ(linesThen, 4u);
    EXPECT_EQ(BoxTexts(), (Lines{"A handler failed.", "Installation completed."}));
    const Lines log = Log();
    EXPECT_EQ(log.size(), 2u + 1u + 15u + 3u + 6u + 1u + 2u);
    EXPECT_EQ(log.back(), "Finished.");
    EXPECT_EQ(FilesIn(machine.Files(), kFolder).size(), 15u);
}

TEST_F(InstallRunTest, TheWindowsDirectoryAndABinFolderAreHandledWhereTheProgramLies) {
    struct Case {
        const char* what;
        InstallTarget target;
    };
    for (const Case& c : {Case{"Windows directory", InstallTarget::Windows},
                          Case{"Bin folder", InstallTarget::Bin5}}) {
        for (bool install : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (install ? " install" : " uninstall"));
            InstallDelphi(2);
            if (c.target == InstallTarget::Windows) {
                machine.Files().SetWindowsDirectory(kDist);
            } else {
                machine.Registry().SetString(HKLM, "Software\\Borland\\Delphi\\5.0", "App",
                                             kDist + "\\delphi32.exe");
                machine.Files().AddFile(kDist + "\\delphi32.exe", "ide");
            }
            Start();
            if (!install)
                Uninstall();
            ASSERT_TRUE(user.Click(form->BtnFolder));  // the one target alone
            ASSERT_TRUE(
                user.Click(c.target == InstallTarget::Windows ? form->BtnD5Dir : form->BtnWindows));
            Continue();
            const Lines log = Log();
            for (const TargetGroup& g : GroupsFor(c.target, {false, false, true})) {
                for (const std::string& name : g.group->files) {
                    SCOPED_TRACE(name);
                    const std::string path = kDist + "\\" + name;
                    if (install) {
                        // A copy onto itself goes through a temporary file
                        // like any other, and leaves the file whole.
                        EXPECT_EQ(std::count(log.begin(), log.end(),
                                             "File '" + name + "' copied to '" + kDist + "'."),
                                  1);
                        EXPECT_EQ(machine.Files().Contents(path), name);
                    } else {
                        EXPECT_TRUE(InOrder(log, {"File '" + path + "' deleted."}));
                        EXPECT_FALSE(machine.Files().Exists(path));
                        machine.Files().AddFile(path, name);  // for the next case
                    }
                }
            }
            Stop();
            machine.Files().SetWindowsDirectory("C:\\WINDOWS");
        }
    }
}

// ---- faults of the registration ----------------------------------------------------

TEST_F(InstallRunTest, RegistrationFaults) {
    InstallAllDelphis();
    // Delphi 3 was never started by this user: no lists at all.
    machine.Registry().DeleteKey(HKCU, "Software\\Borland\\Delphi\\3.0");
    // Delphi 4's list cannot be written.
    machine.Registry().DenyWrite(HKCU, kKnown[1]);
    // Delphi 5 has no list of disabled packages; the known one still counts.
    machine.Registry().DeleteKey(HKCU, kDisabled[2]);
    Start();
    ASSERT_TRUE(user.Click(form->BtnFolder));
    ASSERT_TRUE(user.Click(form->BtnWindows));
    Continue();
    const Lines log = Log();
    EXPECT_EQ(
        Lines(log.end() - 4, log.end()),
        (Lines{"Package 'OstrellVocalith40Design.bpl' could not be registered to Delphi.",
               "Package 'OstrellVocalith50Design.bpl' registered to Delphi.", "", "Finished."}));
    EXPECT_FALSE(machine.Registry().GetString(HKCU, kKnown[0], Bin(0, kDesign[0])));
    EXPECT_FALSE(machine.Registry().GetString(HKCU, kKnown[1], Bin(1, kDesign[1])));
    EXPECT_EQ(machine.Registry().GetString(HKCU, kKnown[2], Bin(2, kDesign[2])),
              "Ostrell Vocalith");
    EXPECT_EQ(BoxTexts(), (Lines{"Installation completed."}));
}

TEST_F(InstallRunTest, ARegistryFailureOfAnyTypeIsTheRegistrationsAlone) {
    struct NotAnException {};
    InstallDelphi(2);
    machine.Registry().SetString(HKCU, kDisabled[2], Bin(2, kDesign[2]), "off");
    for (bool install : {true, false}) {
        SCOPED_TRACE(install ? "install" : "uninstall");
        Start();
        if (!install)
            Uninstall();
        // Writing the package's value, and deleting it, raise.
        machine.Registry().onChangeValue = [&](std::string_view name) {
            if (name == Bin(2, kDesign[2]))
                throw NotAnException{};
        };
        Continue();
        machine.Registry().onChangeValue = nullptr;
        const Lines log = Log();
        if (install) {
            EXPECT_EQ(Lines(log.end() - 3, log.end()),
                      (Lines{"Package 'OstrellVocalith50Design.bpl' could not be registered to "
                             "Delphi.",
                             "", "Finished."}));
        }
        EXPECT_EQ(BoxTexts().back(),
                  install ? "Installation completed." : "Deinstallation completed.");
        Stop();
    }
    EXPECT_FALSE(machine.Registry().GetString(HKCU, kKnown[2], Bin(2, kDesign[2])));
    EXPECT_EQ(machine.Registry().GetString(HKCU, kDisabled[2], Bin(2, kDesign[2])), "off");
}

TEST_F(InstallRunTest, OnlyTheChosenVersionsAreRegistered) {
    InstallAllDelphis();
    for (int v = 0; v < 3; ++v)
        machine.Registry().SetString(HKCU, kDisabled[v], Bin(v, kDesign[v]), "off");
    Start();
    ASSERT_TRUE(user.Click(form->BtnD3));
    ASSERT_TRUE(user.Click(form->BtnD4));
    Continue();
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        const bool chosen = v == 2;
        EXPECT_EQ(machine.Registry().GetString(HKCU, kKnown[v], Bin(v, kDesign[v])).has_value(),
                  chosen);
        EXPECT_EQ(machine.Registry().GetString(HKCU, kDisabled[v], Bin(v, kDesign[v])).has_value(),
                  !chosen);
    }
}

// ---- an unexpected error, and closing during a run -----------------------------------

TEST_F(InstallRunTest, AnUnexpectedErrorEndsTheRunInTheAfterRunState) {
    InstallDelphi(2);
    Start();
    TypeFolder(kFolder);
    const TCursor before = Screen->Cursor();
    machine.Registry().onOpenKey = [](os::RootKey, std::string_view) {
        throw std::runtime_error("registry unavailable");
    };
    Continue();
    machine.Registry().onOpenKey = nullptr;

    const Lines log = Log();
    EXPECT_EQ(log.back(), "Finished.");
    EXPECT_EQ(log[log.size() - 2], "");
    EXPECT_EQ(log[log.size() - 3], "File 'OstrellVocalithGer.hlp' copied to 'C:\\D5\\Bin'.");
    EXPECT_EQ(BoxTexts(), (Lines{"An unknown installation error has occured."}));
    EXPECT_EQ(machine.Windowing().MessageBoxes().back().flags & 0xF0, os::MB_ICONERROR);
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(Button(1)->Button()->Enabled());
    EXPECT_FALSE(Button(0)->Button()->Visible());
    EXPECT_EQ(Screen->Cursor(), before);
    Stop();
    EXPECT_EQ(machine.Registry().OpenHandles(), 0u);
}

TEST_F(InstallRunTest, ACloseRequestDuringTheRunIsRefused) {
    InstallDelphi(2);
    Start();
    std::optional<bool> closedDuring;
    machine.Windowing().PostCall([&] {
        user.RequestClose(form);
        closedDuring = Application->Terminated() || !form->Visible();
    });
    Continue();
    ASSERT_TRUE(closedDuring.has_value());
    EXPECT_FALSE(*closedDuring);
    EXPECT_EQ(Log().back(), "Finished.");
    // After the run the same request ends the program.
    ASSERT_TRUE(user.RequestClose(form));
    EXPECT_TRUE(Application->Terminated());
}

// ---- the end of the user's session and a quit during a run ---------------------------

struct SessionCase {
    const char* what;
    int language;
    bool reasonsKept;    // false: a system without them (Windows XP)
    const char* reason;  // what the system holds during the run
};

void PrintTo(const SessionCase& c, std::ostream* out) {
    *out << c.what;
}

class SessionEndTest : public InstallRunTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionEndTest, TheSessionCannotEndDuringARunAndTheSystemLearnsWhy) {
    using Reasons = std::map<os::WindowHandle, std::string>;
    const SessionCase& c = GetParam();
    InstallDelphi(2);
    machine.Windowing().SetShutdownBlockReasonsKept(c.reasonsKept);
    Start();
    if (c.language == 1) {
        ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
    }
    EXPECT_EQ(machine.Windowing().ShutdownBlockReasons(), Reasons{});
    std::optional<bool> endedDuring;
    Reasons reasonsDuring;
    std::size_t linesThen = 0;
    machine.Windowing().PostCall([&] {
        endedDuring = user.EndSession();
        reasonsDuring = machine.Windowing().ShutdownBlockReasons();
        linesThen = Log().size();
    });
    Continue();
    ASSERT_TRUE(endedDuring.has_value());
    EXPECT_FALSE(*endedDuring);
    Reasons wanted;
    if (c.reason != nullptr)
        wanted[form->Handle()] = c.reason;
    EXPECT_EQ(reasonsDuring, wanted);
    // The run went on to its end, and took the reason away.
    EXPECT_EQ(machine.Windowing().EndedProcess(), std::nullopt);
    EXPECT_LT(linesThen, Log().size());
    EXPECT_EQ(Log().back(), c.language == 0 ? "Finished." : "Abgeschlossen.");
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(machine.Windowing().ShutdownBlockReasons(), Reasons{});
    // After the run, the session may end.
    EXPECT_TRUE(user.EndSession());
    EXPECT_EQ(machine.Windowing().EndedProcess(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEndTest,
    ::testing::Values(
        SessionCase{"English", 0, true,
                    "Setup is changing files and registry entries. Please wait until it has "
                    "finished."},
        SessionCase{"German", 1, true,
                    "Setup ändert gerade Dateien und Registrierungseinträge. Bitte warten Sie, "
                    "bis es fertig ist."},
        SessionCase{"NoReasonsKept", 0, false, nullptr}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return info.param.what; });

TEST_F(InstallRunTest, AQuitDuringARunEndsTheProgramOnceTheRunIsDone) {
    // The program started from its entry; "Continue" is pressed once the
    // window is up, and another program posts the quit message after the
    // first file, with a call behind it that reads the log.
    InstallDelphi(2);
    app.emplace();
    sim::SimWindowing& windowing = machine.Windowing();
    std::optional<std::size_t> linesBehindTheQuit;
    windowing.PostCall([&] {
        form = dynamic_cast<TVocalithInstallForm*>(Application->MainForm());
        ASSERT_NE(form, nullptr);
        TypeFolder(kFolder);
        windowing.PostCall([&] {
            windowing.PostQuitFromOutside(5);
            windowing.PostCall([&] { linesBehindTheQuit = Log().size(); });
        });
        Continue();
    });
    const int exitCode = VocalithInstall();
    // The run went on with the messages behind the quit, to its whole log
    // and its completion box; then the program ended as the quit asked.
    ASSERT_TRUE(linesBehindTheQuit.has_value());
    EXPECT_GT(*linesBehindTheQuit, 2u);
    EXPECT_LT(*linesBehindTheQuit, Log().size());
    EXPECT_EQ(Log().back(), "Finished.");
    EXPECT_TRUE(InOrder(Log(), {"File 'Demo.zip' copied to '" + kFolder + "'.",
                                "Package 'OstrellVocalith50Design.bpl' registered to Delphi."}));
    EXPECT_EQ(BoxTexts(), (Lines{"Installation completed."}));
    EXPECT_EQ(exitCode, 5);
    EXPECT_TRUE(Application->Terminated());
    // The window is destroyed as at every end: the settings are stored.
    Stop();
    const auto history = machine.Registry().GetString(
        HKCU, "Software\\Ostrell GbR\\Formaxis\\Vocalith\\Install\\TVocalithInstallForm",
        "FolderSelect.History");
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->rfind(kFolder + ";", 0), 0u) << *history;
}

// ---- every log line, in both languages -------------------------------------------------

struct Texts {
    const char* english;
    const char* german;
};

class RunLinesTest : public InstallRunTest, public ::testing::WithParamInterface<int> {
  protected:
    void StartInLanguage() {
        Start();
        if (GetParam() == 1) {
            ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
        }
    }
    Lines Expected(const std::vector<Texts>& texts) const {
        Lines out;
        for (const Texts& t : texts)
            out.push_back(GetParam() == 0 ? t.english : t.german);
        return out;
    }
};

TEST_P(RunLinesTest, AnInstallWithFaultsLogsEveryOutcome) {
    InstallDelphi(1);
    InstallDelphi(2);
    sim::SimFiles& fs = machine.Files();
    fs.Remove(kDist + "\\OstrellVocalith30Design.dpl");  // no Delphi 3 this time
    fs.Remove(kDist + "\\Demo.zip");                     // missing: reported
    fs.Remove(kDist + "\\vcl40.de");                     // missing VCL file: silent
    fs.Lock(kFolder + "\\vcl50.bpl");                    // present VCL file: reported
    fs.Lock(Bin(1, kDesign[1]));                         // so Delphi 4 cannot register
    StartInLanguage();
    TypeFolder(kFolder + "\\");
    Continue();

    const Lines log = Log();
    EXPECT_TRUE(InOrder(
        log,
        Expected({
            {"Status of installation:", "Status der Installation:"},
            {"", ""},
            {"Directory 'C:\\Program Files\\Vocalith\\' created.",
             "Verzeichnis 'C:\\Program Files\\Vocalith\\' erstellt."},
            {"File 'OstrellVocalith40.bpl' copied to 'C:\\Program Files\\Vocalith'.",
             "Datei 'OstrellVocalith40.bpl' nach 'C:\\Program Files\\Vocalith' kopiert."},
            {"Error: File 'Demo.zip' could not be copied to 'C:\\Program Files\\Vocalith'.",
             "Fehler: Datei 'Demo.zip' konnte nicht nach 'C:\\Program Files\\Vocalith' kopiert "
             "werden."},
            {"File 'vcl40.bpl' copied to 'C:\\Program Files\\Vocalith'.",
             "Datei 'vcl40.bpl' nach 'C:\\Program Files\\Vocalith' kopiert."},
            {"Error: File 'vcl50.bpl' could not be copied to 'C:\\Program Files\\Vocalith'.",
             "Fehler: Datei 'vcl50.bpl' konnte nicht nach 'C:\\Program Files\\Vocalith' kopiert "
             "werden."},
            {"Error: File 'OstrellVocalith40Design.bpl' could not be copied to 'C:\\D4\\Bin'.",
             "Fehler: Datei 'OstrellVocalith40Design.bpl' konnte nicht nach 'C:\\D4\\Bin' kopiert "
             "werden."},
            {"Package 'OstrellVocalith40Design.bpl' could not be registered to Delphi.",
             "Package 'OstrellVocalith40Design.bpl' konnte nicht bei Delphi registriert werden."},
            {"Package 'OstrellVocalith50Design.bpl' registered to Delphi.",
             "Package 'OstrellVocalith50Design.bpl' bei Delphi registriert."},
            {"", ""},
            {"Finished.", "Abgeschlossen."},
        })));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("vcl40.de") != l.npos; }),
              0);
    EXPECT_EQ(log.back(), GetParam() == 0 ? "Finished." : "Abgeschlossen.");
    // 21 files in the folder, less the silent one; 6 in Windows; 12 in Bin.
    EXPECT_EQ(log.size(), 2u + 1u + 20u + 6u + 12u + 2u + 2u);
    EXPECT_FALSE(machine.Registry().GetString(HKCU, kKnown[1], Bin(1, kDesign[1])));
    EXPECT_EQ(BoxTexts(), Expected({{"Installation completed.", "Installation abgeschlossen."}}));
}

TEST_P(RunLinesTest, AnUninstallWithFaultsLogsEveryOutcome) {
    InstallDelphi(2);
    sim::SimFiles& fs = machine.Files();
    fs.Remove(kDist + "\\OstrellVocalith30Design.dpl");
    fs.Remove(kDist + "\\OstrellVocalith40Design.bpl");
    InstallEverything();
    if (GetParam() == 1) {
        ASSERT_TRUE(user.Pick(form->LangComboBox, 1));
    }
    fs.AddFile(kFolder + "\\Notes.txt", "the user's");         // keeps the folder
    fs.SetAttributes(kFolder + "\\Demo.exe", os::faReadOnly);  // deleted all the same
    fs.Lock(kFolder + "\\ReadMeEng.txt");                      // reported
    fs.Lock(kFolder + "\\vcl50.de");                           // silent
    fs.Remove("C:\\WINDOWS\\OstrellVocalith50.dcu");           // absent: silent
    TypeFolder(kFolder);
    Uninstall();
    Continue();

    const Lines log = Log();
    EXPECT_TRUE(InOrder(
        log, Expected({
                 {"Status of uninstallation:", "Status der Deinstallation:"},
                 {"", ""},
                 {"File 'C:\\Program Files\\Vocalith\\Demo.exe' deleted.",
                  "Datei 'C:\\Program Files\\Vocalith\\Demo.exe' gelöscht."},
                 {"Error: File 'C:\\Program Files\\Vocalith\\ReadMeEng.txt' could not be deleted.",
                  "Fehler: Datei 'C:\\Program Files\\Vocalith\\ReadMeEng.txt' konnte nicht "
                  "gelöscht werden."},
                 {"Error: Directory 'C:\\Program Files\\Vocalith' could not be deleted.",
                  "Fehler: Verzeichnis 'C:\\Program Files\\Vocalith' konnte nicht gelöscht "
                  "werden."},
                 {"File 'C:\\WINDOWS\\OstrellVocalith50.dcp' deleted.",
                  "Datei 'C:\\WINDOWS\\OstrellVocalith50.dcp' gelöscht."},
                 {"", ""},
                 {"Finished.", "Abgeschlossen."},
             })));
    // 15 files in the folder, one locked in silence; 2 in Windows; 6 in Bin.
    EXPECT_EQ(log.size(), 2u + 14u + 1u + 2u + 6u + 2u);
    EXPECT_EQ(FilesIn(fs, kFolder), (Lines{"Notes.txt", "ReadMeEng.txt", "vcl50.de"}));
    EXPECT_EQ(BoxTexts(),
              Expected({{"Deinstallation completed.", "Deinstallation abgeschlossen."}}));
}

TEST_P(RunLinesTest, TheInstallationFolderLines) {
    struct Case {
        bool install;
        const char* folder;
        bool exists;
        Texts line;
    };
    const Case cases[] = {
        {true,
         "C:\\Here",
         true,
         {"Directory 'C:\\Here' already exists.", "Verzeichnis 'C:\\Here' existiert bereits."}},
        {true,
         "C:\\Bad|Name",
         false,
         {"Error: Directory 'C:\\Bad|Name' could not be created.",
          "Fehler: Verzeichnis 'C:\\Bad|Name' konnte nicht erstellt "
          "werden."}},
        {false,
         "C:\\Gone",
         false,
         {"Error: Directory 'C:\\Gone' not found.",
          "Fehler: Verzeichnis 'C:\\Gone' nicht gefunden."}},
        {false,
         "C:\\Here",
         true,
         {"Directory 'C:\\Here' deleted.", "Verzeichnis 'C:\\Here' gelöscht."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        if (c.exists)
            machine.Files().AddDir(c.folder);
        StartInLanguage();
        TypeFolder(c.folder);
        if (!c.install)
            Uninstall();
        ASSERT_TRUE(user.Click(form->BtnWindows));  // the folder alone
        Continue();
        EXPECT_TRUE(InOrder(Log(), {GetParam() == 0 ? c.line.english : c.line.german}));
        Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RunLinesTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "German"; });

}  // namespace
