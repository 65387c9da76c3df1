#include "platform/sim/SimShell.h"

#include <gtest/gtest.h>

#include "platform/sim/Machine.h"

using sim::BrowseStep;

namespace {

// A callback that records what the dialog reported and, like a caller of
// the real dialog, selects an initial folder when it initialises.
struct Recorder {
    sim::Machine& machine;
    std::string initialSelection;
    std::vector<std::pair<unsigned, std::string>> calls;  // message, path of the item

    os::BrowseRequest Request() {
        os::BrowseRequest r;
        r.owner = machine.Windowing().ApplicationWindow();
        r.title = "Pick a folder";
        r.flags = 0x0004;
        r.callback = [this](os::WindowHandle dialog, unsigned message, std::uintptr_t param) {
            std::string path;
            if (message == os::BFFM_SELCHANGED)
                path = os::shell().PathFromIdList(param);
            calls.emplace_back(message, path);
            if (message == os::BFFM_INITIALIZED && !initialSelection.empty()) {
                os::windowing().SendText(dialog, os::BFFM_SETSELECTION, 1, initialSelection);
            }
            return 0;
        };
        return r;
    }
};

class SimShellTest : public ::testing::Test {
  protected:
    sim::Machine machine;
    os::ScopedBackend use{machine};
    sim::SimShell& shell = machine.Shell();
    Recorder recorder{machine, {}, {}};
};

TEST_F(SimShellTest, SpecialFoldersGiveFreshListsThatMustBeFreed) {
    os::ItemIdList desktopList = 0;
    {
        os::UniqueIdList desktop = shell.SpecialFolderLocation(0, os::CSIDL_DESKTOP);
        os::UniqueIdList printers = shell.SpecialFolderLocation(0, os::CSIDL_PRINTERS);
        os::UniqueIdList again = shell.SpecialFolderLocation(0, os::CSIDL_DESKTOP);
        ASSERT_TRUE(desktop);
        EXPECT_NE(desktop.Get(), again.Get());
        EXPECT_EQ(shell.PathFromIdList(desktop.Get()), "C:\\WINDOWS\\Desktop");
        EXPECT_EQ(shell.PathFromIdList(printers.Get()), "");  // no file-system path
        EXPECT_EQ(shell.LiveIdLists(), 3);

        shell.RemoveSpecialFolder(os::CSIDL_PERSONAL);
        EXPECT_FALSE(shell.SpecialFolderLocation(0, os::CSIDL_PERSONAL));
        EXPECT_FALSE(shell.SpecialFolderLocation(0, 1));  // no such folder

        // A moved list is released once, by its new holder.
        os::UniqueIdList moved = std::move(again);
        EXPECT_FALSE(again);
        desktopList = desktop.Get();
    }
    EXPECT_EQ(shell.LiveIdLists(), 0);
    EXPECT_EQ(shell.InvalidFrees(), 0);
    shell.FreeIdList(desktopList);
    EXPECT_EQ(shell.InvalidFrees(), 1);
}

TEST_F(SimShellTest, UserSelectsAndConfirms) {
    int tools = shell.AddItem("C:\\Tools", "Tools", 7);
    int computer = shell.SpecialFolderItem(os::CSIDL_DRIVES);
    os::UniqueIdList root = shell.SpecialFolderLocation(0, os::CSIDL_DESKTOP);
    shell.ScriptBrowse({BrowseStep::Select(computer), BrowseStep::Select(tools),
                        BrowseStep::Select(tools), BrowseStep::Ok()});
    os::BrowseRequest request = recorder.Request();
    request.root = root.Get();

    auto result = shell.BrowseForFolder(request);

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(shell.PathFromIdList(result->list.Get()), "C:\\Tools");
    EXPECT_EQ(result->displayName, "Tools");
    EXPECT_EQ(result->imageIndex, 7);
    EXPECT_EQ(request.imageIndex, 7);
    // Selecting the selected item again reports nothing.
    const std::vector<std::pair<unsigned, std::string>> expected = {
        {os::BFFM_INITIALIZED, ""}, {os::BFFM_SELCHANGED, ""}, {os::BFFM_SELCHANGED, "C:\\Tools"}};
    EXPECT_EQ(recorder.calls, expected);

    ASSERT_EQ(shell.Browses().size(), 1u);
    const sim::BrowseRecord& rec = shell.Browses()[0];
    EXPECT_EQ(rec.title, "Pick a folder");
    EXPECT_EQ(rec.flags, 0x0004u);
    EXPECT_EQ(rec.owner, sim::SimWindowing::kApplicationWindow);
    EXPECT_EQ(rec.root, shell.SpecialFolderItem(os::CSIDL_DESKTOP));
    EXPECT_EQ(rec.reported, (std::vector<int>{computer, tools}));
    EXPECT_TRUE(rec.accepted);
    EXPECT_FALSE(rec.open);

    result.reset();
    root.Reset();
    EXPECT_EQ(shell.LiveIdLists(), 0);
    EXPECT_EQ(shell.InvalidFrees(), 0);
}

TEST_F(SimShellTest, SetSelectionSentDuringInitialisationReportsAtOnce) {
    shell.AddItem("C:\\Program Files\\Ostrell", "Ostrell");
    recorder.initialSelection = "c:\\program files\\ostrell\\";
    shell.ScriptBrowse({BrowseStep::Ok()});
    os::BrowseRequest request = recorder.Request();

    auto result = shell.BrowseForFolder(request);

    const std::vector<std::pair<unsigned, std::string>> expected = {
        {os::BFFM_INITIALIZED, ""}, {os::BFFM_SELCHANGED, "C:\\Program Files\\Ostrell"}};
    EXPECT_EQ(recorder.calls, expected);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(shell.PathFromIdList(result->list.Get()), "C:\\Program Files\\Ostrell");
    // The send went through the windowing and is recorded there.
    const auto& sent = machine.Windowing().SentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].window, shell.Browses()[0].dialog);
    EXPECT_EQ(sent[0].message, os::BFFM_SETSELECTION);
}

TEST_F(SimShellTest, DialogWindowAnswersItsMessagesWhileOpen) {
    int printers = shell.SpecialFolderItem(os::CSIDL_PRINTERS);
    shell.SetDialogRect({10, 20, 300, 320});
    os::Rect seen;
    shell.ScriptBrowse({BrowseStep::Run([&](os::WindowHandle dialog) {
                            seen = os::windowing().WindowRect(dialog);
                            os::windowing().SendText(dialog, os::WM_SETTEXT, 0, "Choose");
                            os::windowing().SendText(dialog, os::BFFM_SETSTATUSTEXT, 0, "C:\\x");
                            os::windowing().Send(dialog, os::BFFM_ENABLEOK, 0, 0);
                        }),
                        BrowseStep::Ok(), BrowseStep::Select(printers)});
    os::BrowseRequest request = recorder.Request();

    auto result = shell.BrowseForFolder(request);

    // OK was disabled: the press did nothing and the script ran out.
    EXPECT_FALSE(result.has_value());
    const sim::BrowseRecord& rec = shell.Browses()[0];
    EXPECT_EQ(seen, (os::Rect{10, 20, 300, 320}));
    EXPECT_EQ(rec.caption, "Choose");
    EXPECT_EQ(rec.status, "C:\\x");
    EXPECT_FALSE(rec.okEnabled);
    EXPECT_EQ(rec.disabledOkPresses, 1);
    EXPECT_EQ(rec.selection, printers);
    // The window is gone with the dialog.
    EXPECT_EQ(os::windowing().WindowRect(rec.dialog), os::Rect{});
    EXPECT_EQ(shell.LiveIdLists(), 0);
}

TEST_F(SimShellTest, CancelWithoutAScriptAndOnlyFileSystemFolders) {
    os::BrowseRequest request = recorder.Request();
    EXPECT_FALSE(shell.BrowseForFolder(request).has_value());
    EXPECT_EQ(recorder.calls.size(), 1u);  // initialised, then cancelled

    // With BIF_RETURNONLYFSDIRS the dialog disables OK on an item without a path.
    int printers = shell.SpecialFolderItem(os::CSIDL_PRINTERS);
    int docs = shell.SpecialFolderItem(os::CSIDL_PERSONAL);
    shell.ScriptBrowse({BrowseStep::Select(printers), BrowseStep::Ok(), BrowseStep::Select(docs),
                        BrowseStep::Ok()});
    request.flags = os::BIF_RETURNONLYFSDIRS;
    auto result = shell.BrowseForFolder(request);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(shell.PathFromIdList(result->list.Get()), "C:\\My Documents");
    EXPECT_EQ(shell.Browses()[1].disabledOkPresses, 1);
}

TEST_F(SimShellTest, FreeingTheListLentToTheCallbackIsAnInvalidFree) {
    int tools = shell.AddItem("C:\\Tools", "Tools");
    shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Cancel()});
    os::BrowseRequest request = recorder.Request();
    request.callback = [](os::WindowHandle, unsigned message, std::uintptr_t param) {
        if (message == os::BFFM_SELCHANGED)
            os::shell().FreeIdList(param);
        return 0;
    };
    shell.BrowseForFolder(request);
    EXPECT_EQ(shell.InvalidFrees(), 1);
}

TEST_F(SimShellTest, TheTreeLimitsSelectionToTheRootAndPathsFindTheDeepestItem) {
    int desktop = shell.SpecialFolderItem(os::CSIDL_DESKTOP);
    int desktopFolder = shell.SpecialFolderItem(os::CSIDL_DESKTOPDIRECTORY);
    int computer = shell.SpecialFolderItem(os::CSIDL_DRIVES);
    int printers = shell.SpecialFolderItem(os::CSIDL_PRINTERS);
    int drive = shell.AddItem("C:\\", "(C:)", 0, computer);
    int tools = shell.AddItem("C:\\Tools", "Tools", 0, drive);
    EXPECT_EQ(shell.ItemParent(printers), computer);
    EXPECT_EQ(shell.ItemParent(computer), desktop);
    EXPECT_EQ(shell.ItemParent(desktop), -1);
    EXPECT_THROW(shell.AddItem(std::nullopt, "Orphan", 0, 999), std::invalid_argument);

    // The desktop and the desktop folder share a path: the deeper one is
    // selected, as the real dialog opens the file-system folder.
    recorder.initialSelection = "C:\\WINDOWS\\Desktop";
    os::BrowseRequest request = recorder.Request();
    shell.ScriptBrowse({BrowseStep::Cancel()});
    shell.BrowseForFolder(request);
    EXPECT_EQ(shell.Browses().back().selection, desktopFolder);

    // Rooted at My Computer: the drive's folder can be selected, the
    // desktop folder neither by path nor by a click.
    os::UniqueIdList root = shell.SpecialFolderLocation(0, os::CSIDL_DRIVES);
    request.root = root.Get();
    shell.SetDialogRect({0, 0, 200, 100});
    shell.ScriptBrowse({BrowseStep::Select(desktopFolder), BrowseStep::Select(tools),
                        BrowseStep::Run([](os::WindowHandle dialog) {
                            os::windowing().MoveWindowTo(dialog, {40, 50, 200, 100}, false);
                        }),
                        BrowseStep::Ok()});
    auto result = shell.BrowseForFolder(request);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(shell.PathFromIdList(result->list.Get()), "C:\\Tools");
    const sim::BrowseRecord& rec = shell.Browses().back();
    EXPECT_EQ(rec.root, computer);
    EXPECT_EQ(rec.outsideRoot, 2);  // the path sent at initialisation and the click
    EXPECT_EQ(rec.reported, std::vector<int>{tools});
    // The record keeps where the closed dialog was moved to.
    EXPECT_EQ(rec.rect, (os::Rect{40, 50, 200, 100}));
}

}  // namespace
