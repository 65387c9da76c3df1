#include "controls/FileSelect.h"

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/ControlClasses.h"
#include "platform/controls/CheckBox.h"
#include "platform/core/Exceptions.h"
#include "tests/simuser/UserInput.h"

namespace {

using Log = std::vector<std::string>;

TEST(FileSelectPath, SplitsAtTheLastSeparatorKeepingARootsBackslash) {
    struct Case {
        std::string path;
        TPathParts parts;
    };
    const Case cases[] = {
        {"C:\\Data\\list.txt", {"C:\\Data", "list.txt"}},
        {"C:\\list.txt", {"C:\\", "list.txt"}},
        {"C:\\Data", {"C:\\", "Data"}},
        {"C:\\Data\\", {"C:\\Data", ""}},
        {"C:list.txt", {"C:", "list.txt"}},
        {"\\list.txt", {"\\", "list.txt"}},
        {"\\\\server\\share", {"\\\\server", "share"}},
        {"\\\\x", {"\\\\", "x"}},
        {"list.txt", {"", "list.txt"}},
        {"", {"", ""}},
        {"D:\\Grüße\\Übersicht.txt", {"D:\\Grüße", "Übersicht.txt"}},
    };
    for (const Case& c : cases) {
        TPathParts parts = SplitFileSelectPath(c.path);
        EXPECT_EQ(parts.folder, c.parts.folder) << c.path;
        EXPECT_EQ(parts.name, c.parts.name) << c.path;
    }
}

// A shown form with the selector between two check boxes; the selector's
// events are logged.
struct SelectFixture : ::testing::Test {
    SimApp sim;
    TForm* form = NewForm();
    TCheckBox* before = new TCheckBox(form);
    TFileSelect* select = new TFileSelect(form);
    sim::UserInput input;
    Log log;

    void SetUp() override {
        before->SetParent(form);
        select->SetParent(form);
        select->SetBounds(8, 8, 300, 25);
        select->SetHistory("C:\\Data\\list.txt;C:\\Other;");
        select->OnChange = [this](TObject*) { log.push_back("Change " + select->FileName()); };
        form->Show();
        input.Focus(before);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < select->HistoryList()->Count(); ++i)
            entries.push_back(select->HistoryList()->Get(i));
        return entries;
    }
    bool ClickButton() { return input.Click(select->Button()); }
};

TEST(FileSelectDefaults, ANewSelectorChoosesFoldersWithEveryFileInTheFilter) {
    SimApp sim;
    TForm* form = NewForm();
    auto* select = new TFileSelect(form);
    EXPECT_EQ(select->Mode(), mDirectory);
    EXPECT_EQ(select->FileFilter(), "All files (*.*)|*.*");
    EXPECT_EQ(select->FileName(), "");
    EXPECT_EQ(select->HistoryListCount(), 8);
}

TEST_F(SelectFixture, TheFileDialogsOpenInTheFolderOfTheAcceptedTextAndProposeItsName) {
    struct Case {
        TFileSelectMode mode;
        std::string accepted;
        std::string folder;
        std::string name;
    };
    const Case cases[] = {
        {mFileOpen, "C:\\Data\\list.txt", "C:\\Data", "list.txt"},
        {mFileOpen, "C:\\list.txt", "C:\\", "list.txt"},
        {mFileSave, "C:\\Data", "C:\\", "Data"},
    };
    for (const Case& c : cases) {
        select->SetMode(c.mode);
        select->SetFileFilter("Text (*.txt)|*.txt|All files (*.*)|*.*");
        select->SetFileName(c.accepted);
        ASSERT_EQ(select->FileName(), c.accepted);
        std::size_t shown = sim.Windowing().FileDialogs().size();

        ASSERT_TRUE(ClickButton());

        ASSERT_EQ(sim.Windowing().FileDialogs().size(), shown + 1);
        const os::FileDialogRequest& request = sim.Windowing().FileDialogs().back().request;
        EXPECT_EQ(request.save, c.mode == mFileSave) << c.accepted;
        EXPECT_EQ(request.initialDir, c.folder) << c.accepted;
        EXPECT_EQ(request.fileName, c.name) << c.accepted;
        EXPECT_EQ(request.filter, "Text (*.txt)|*.txt|All files (*.*)|*.*");
        // Nothing scripted: the dialog was cancelled and nothing changed.
        EXPECT_EQ(select->FileName(), c.accepted);
    }
}

TEST_F(SelectFixture, AConfirmedFileIsEnteredAsIfTyped) {
    select->SetMode(mFileOpen);
    log.clear();
    sim.Windowing().ScriptFileDialog(os::FileDialogResult{"D:\\New\\file.txt", 1});

    ASSERT_TRUE(ClickButton());

    EXPECT_EQ(select->FileName(), "D:\\New\\file.txt");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D:\\New\\file.txt", "C:\\Data\\list.txt", "C:\\Other"}));
    EXPECT_EQ(log, (Log{"Change D:\\New\\file.txt"}));
}

TEST_F(SelectFixture, TheBrowseDialogOpensOnTheAcceptedFolderAndEntersTheChosenOne) {
    sim::SimShell& shell = sim.machine.Shell();
    int data = shell.AddItem("C:\\Data\\list.txt", "list.txt");
    int tools = shell.AddItem("D:\\Tools", "Tools");
    int same = shell.AddItem("C:\\DATA\\LIST.TXT", "LIST.TXT");
    (void)data;
    log.clear();

    // Cancel: nothing changes.
    shell.ScriptBrowse({sim::BrowseStep::Select(tools), sim::BrowseStep::Cancel()});
    ASSERT_TRUE(ClickButton());
    ASSERT_EQ(shell.Browses().size(), 1u);
    const sim::BrowseRecord& first = shell.Browses()[0];
    EXPECT_NE(first.flags & os::BIF_STATUSTEXT, 0u);
    EXPECT_EQ(shell.ItemPath(first.reported.front()), "C:\\Data\\list.txt");  // opened on it
    EXPECT_EQ(select->FileName(), "C:\\Data\\list.txt");
    EXPECT_TRUE(log.empty());

    // Another folder: accepted, at the top, reported.
    shell.ScriptBrowse({sim::BrowseStep::Select(tools), sim::BrowseStep::Ok()});
    ASSERT_TRUE(ClickButton());
    EXPECT_EQ(select->FileName(), "D:\\Tools");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D:\\Tools", "C:\\Data\\list.txt", "C:\\Other"}));
    EXPECT_EQ(log, (Log{"Change D:\\Tools"}));

    // The same folder again: nothing.
    log.clear();
    shell.ScriptBrowse({sim::BrowseStep::Ok()});
    ASSERT_TRUE(ClickButton());
    EXPECT_TRUE(log.empty());

    // Only the letter case differs: the entry is replaced, no change reported.
    select->SetFileName("C:\\Data\\list.txt");
    log.clear();
    shell.ScriptBrowse({sim::BrowseStep::Select(same), sim::BrowseStep::Ok()});
    ASSERT_TRUE(ClickButton());
    EXPECT_EQ(select->FileName(), "C:\\DATA\\LIST.TXT");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"C:\\DATA\\LIST.TXT", "D:\\Tools", "C:\\Other"}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shell.LiveIdLists(), 0);
}

TEST_F(SelectFixture, AFailingDialogPassesOnAndLeavesNothingBehind) {
    sim::SimShell& shell = sim.machine.Shell();
    shell.ScriptBrowse({sim::BrowseStep::Run(
        [](os::WindowHandle) { throw EInvalidOperation("the shell failed"); })});
    // The click is user input: the error goes to the application's handler.
    std::vector<std::string> errors;
    Application->OnException = [&](TObject*, const Exception& e) { errors.push_back(e.Message()); };

    ASSERT_TRUE(ClickButton());

    EXPECT_EQ(errors, (std::vector<std::string>{"the shell failed"}));
    EXPECT_EQ(select->FileName(), "C:\\Data\\list.txt");
    EXPECT_EQ(shell.LiveIdLists(), 0);
    // The dialog went with the click: a second one opens.
    shell.ScriptBrowse({sim::BrowseStep::Cancel()});
    ASSERT_TRUE(ClickButton());
    EXPECT_EQ(shell.Browses().size(), 2u);
}

TEST_F(SelectFixture, AModeOutsideTheTypeRaisesAndChangesNothing) {
    select->SetMode(static_cast<TFileSelectMode>(3));
    std::vector<std::string> errors;
    Application->OnException = [&](TObject*, const Exception& e) { errors.push_back(e.Message()); };

    ASSERT_TRUE(ClickButton());

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Case error"), std::string::npos) << errors[0];
    EXPECT_TRUE(sim.Windowing().FileDialogs().empty());
    EXPECT_TRUE(sim.machine.Shell().Browses().empty());
    EXPECT_EQ(select->FileName(), "C:\\Data\\list.txt");
}

TEST_F(SelectFixture, WritingFileNameRunsTheTextCheck) {
    log.clear();
    select->SetFileName("  D:\\Spaced  ");
    EXPECT_EQ(select->FileName(), "D:\\Spaced");
    EXPECT_EQ(log, (Log{"Change D:\\Spaced"}));

    // Empty is rejected; outside the field the accepted text shows again.
    select->SetFileName("");
    EXPECT_EQ(select->FileName(), "D:\\Spaced");
    EXPECT_EQ(select->TextField()->Text(), "D:\\Spaced");

    // ... unless OnValidate allows it.
    select->OnValidate = [](TObject*, std::string&, bool& valid) { valid = true; };
    select->SetFileName("");
    EXPECT_EQ(select->FileName(), "");
}

TEST_F(SelectFixture, ButtonTabStopIsRefusedAtRunTimeNamingTheSelector) {
    try {
        select->SetButtonTabStop(true);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TFileSelect.ButtonTabStop can only be changed at designing time");
    }
}

}  // namespace
