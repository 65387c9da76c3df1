#include "dialogs/BrowseFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogClasses.h"
#include "platform/core/TypeInfo.h"
#include "platform/sim/Machine.h"
#include "platform/stream/Reader.h"
#include "platform/stream/Writer.h"
#include "runtime/Helpers.h"

using sim::BrowseStep;

namespace {

constexpr os::WindowHandle kMainForm = 0x50;

class BrowseFolderTest : public ::testing::Test {
  protected:
    sim::Machine machine;
    os::ScopedBackend use{machine};
    sim::SimShell& shell = machine.Shell();
    sim::SimWindowing& windowing = machine.Windowing();
    std::unique_ptr<TBrowseFolder> browse = std::make_unique<TBrowseFolder>(nullptr);
    int tools = shell.AddItem("C:\\Tools", "Tools", 5);
    int docs = shell.SpecialFolderItem(os::CSIDL_PERSONAL);
    int printers = shell.SpecialFolderItem(os::CSIDL_PRINTERS);
    // The component's events and the messages sent to windows, in the order
    // they happened: "OnShow", "WM_SETTEXT Choose", "BFFM_ENABLEOK 1" ...
    std::vector<std::pair<std::size_t, std::string>> events;

    void SetUp() override {
        windowing.SetTaskWindows({kMainForm});
        auto record = [this](const char* name) {
            return [this, name](TObject*) {
                events.emplace_back(windowing.SentMessages().size(), name);
            };
        };
        browse->OnShow = record("OnShow");
        browse->OnInitialized = record("OnInitialized");
        browse->OnSelectionChange = record("OnSelectionChange");
        browse->OnClose = record("OnClose");
    }

    std::vector<std::string> Trace() const {
        std::vector<std::string> trace;
        std::size_t e = 0;
        const auto& sent = windowing.SentMessages();
        for (std::size_t i = 0; i <= sent.size(); ++i) {
            for (; e < events.size() && events[e].first == i; ++e)
                trace.push_back(events[e].second);
            if (i == sent.size())
                break;
            const sim::SentMessage& m = sent[i];
            switch (m.message) {
                case os::WM_SETTEXT:
                    trace.push_back("WM_SETTEXT " + m.text);
                    break;
                case os::BFFM_SETSTATUSTEXT:
                    trace.push_back("BFFM_SETSTATUSTEXT " + std::to_string(m.wparam) + " " +
                                    m.text);
                    break;
                case os::BFFM_SETSELECTION:
                    trace.push_back("BFFM_SETSELECTION " + std::to_string(m.wparam) + " " + m.text);
                    break;
                case os::BFFM_ENABLEOK:
                    trace.push_back("BFFM_ENABLEOK " + std::to_string(m.wparam) + " " +
                                    std::to_string(m.lparam));
                    break;
                default:
                    trace.push_back("message " + std::to_string(m.message));
            }
        }
        return trace;
    }

    // The sends of one message from the send numbered `from` on.
    std::vector<sim::SentMessage> SentFrom(std::size_t from, unsigned message) const {
        std::vector<sim::SentMessage> found;
        const auto& sent = windowing.SentMessages();
        for (std::size_t i = from; i < sent.size(); ++i) {
            if (sent[i].message == message)
                found.push_back(sent[i]);
        }
        return found;
    }

    // What every showing leaves behind, however it ended.
    void ExpectCleanedUp() {
        EXPECT_TRUE(windowing.DisabledTaskWindows().empty());
        EXPECT_EQ(shell.LiveIdLists(), 0);
        EXPECT_EQ(shell.InvalidFrees(), 0);
        EXPECT_FALSE(browse->Showing());
        EXPECT_EQ(browse->DialogWindow(), 0u);
        ASSERT_FALSE(shell.Browses().empty());
        EXPECT_FALSE(shell.Browses().back().open);
    }
};

TEST(BrowseFolderTables, FlagsAndFoldersMapToTheShellsNumbers) {
    const struct {
        TBrowseInfoFlags flag;
        const char* name;
        std::uint32_t bit;
    } flags[] = {
        {bfFileSysDirsOnly, "bfFileSysDirsOnly", 0x0001},
        {bfDontGoBelowDomain, "bfDontGoBelowDomain", 0x0002},
        {bfStatusText, "bfStatusText", 0x0004},
        {bfFileSysAncestors, "bfFileSysAncestors", 0x0008},
        {bfBrowseForComputer, "bfBrowseForComputer", 0x1000},
        {bfBrowseForPrinter, "bfBrowseForPrinter", 0x2000},
    };
    std::uint32_t all = 0;
    for (const auto& c : flags) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BrowseInfoFlagsEnumInfo().NameOf(c.flag), c.name);
        EXPECT_EQ(BrowseFlagsToShell(BrowseFlagBit(c.flag)), c.bit);
        all |= c.bit;
    }
    EXPECT_EQ(BrowseFlagsToShell(0x3F), all);
    EXPECT_EQ(BrowseFlagsToShell(0), 0u);

    const struct {
        TSHFolders folder;
        const char* name;
        int csidl;
    } folders[] = {
        {foDesktop, "foDesktop", 0},
        {foPrograms, "foPrograms", 2},
        {foControls, "foControls", 3},
        {foPrinters, "foPrinters", 4},
        {foPersonal, "foPersonal", 5},
        {foFavorites, "foFavorites", 6},
        {foStartup, "foStartup", 7},
        {foRecent, "foRecent", 8},
        {foSendto, "foSendto", 9},
        {foRecycleBin, "foRecycleBin", 10},
        {foStartMenu, "foStartMenu", 11},
        {foDesktopDirectory, "foDesktopDirectory", 16},
        {foMyComputer, "foMyComputer", 17},
        {foNetwork, "foNetwork", 18},
        {foNetworkNeighborhood, "foNetworkNeighborhood", 19},
        {foFonts, "foFonts", 20},
        {foTemplates, "foTemplates", 21},
    };
    ASSERT_EQ(SHFoldersEnumInfo().names.size(), std::size(folders));
    for (const auto& c : folders) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SHFoldersEnumInfo().NameOf(c.folder), c.name);
        EXPECT_EQ(FolderToCsidl(c.folder), c.csidl);
    }
    EXPECT_THROW(FolderToCsidl(static_cast<TSHFolders>(17)), ECriticalError);
}

TEST_F(BrowseFolderTest, DefaultsAndTheFormDescription) {
    EXPECT_TRUE(browse->AutoEnableOK());
    EXPECT_EQ(browse->Flags(), BrowseFlagBit(bfStatusText));
    EXPECT_EQ(browse->Folder(), foDesktop);
    EXPECT_TRUE(browse->ShowFullPath());
    EXPECT_EQ(browse->Caption() + browse->Status() + browse->Title() + browse->Directory(), "");
    EXPECT_EQ(browse->DisplayName(), "");
    EXPECT_EQ(browse->ImageIndex(), 0);

    std::vector<std::string> names;
    for (const TPropInfo* p : TBrowseFolder::StaticClass().Properties())
        names.push_back(p->name);
    const std::vector<std::string> own = {"AutoEnableOK", "Caption",       "Flags",
                                          "Folder",       "ShowFullPath",  "Status",
                                          "Title",        "OnInitialized", "OnSelectionChange"};
    ASSERT_GE(names.size(), own.size());
    auto ownStart = names.end() - static_cast<std::ptrdiff_t>(own.size());
    EXPECT_EQ(std::vector<std::string>(ownStart, names.end()), own);

    // Only Flags, which has no declared default, is written for a new component.
    browse->SetName("Browse");
    std::string text = ComponentToText(*browse);
    EXPECT_NE(text.find("Flags = [bfStatusText]"), std::string::npos) << text;
    for (const char* absent : {"AutoEnableOK =", "Folder =", "ShowFullPath ="})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in " << text;

    browse->SetFlags(0);
    browse->SetFolder(foPrinters);
    browse->SetAutoEnableOK(false);
    browse->SetStatus("Pick one");
    text = ComponentToText(*browse);
    EXPECT_NE(text.find("Flags = []"), std::string::npos) << text;

    RegisterDialogClasses();
    ASSERT_EQ(FindClass("TBrowseFolder"), &TBrowseFolder::StaticClass());
    TBrowseFolder copy(nullptr);
    ReadComponentFromText(copy, text);
    EXPECT_EQ(copy.Flags(), 0u);
    EXPECT_EQ(copy.Folder(), foPrinters);
    EXPECT_FALSE(copy.AutoEnableOK());
    EXPECT_EQ(copy.Status(), "Pick one");
    EXPECT_TRUE(copy.ShowFullPath());
}

TEST_F(BrowseFolderTest, AShowingSendsItsMessagesInOrderAndOkTakesTheChoice) {
    browse->SetCaption("Choose");
    browse->SetTitle("Where to install");
    browse->SetDirectory("c:\\tools\\");
    bool disabledWhileOpen = false;
    shell.ScriptBrowse({BrowseStep::Run([&](os::WindowHandle) {
                            disabledWhileOpen = windowing.DisabledTaskWindows() ==
                                                std::vector<os::WindowHandle>{kMainForm};
                        }),
                        BrowseStep::Select(docs), BrowseStep::Ok()});

    EXPECT_TRUE(browse->Execute());

    const std::vector<std::string> expected = {
        "OnShow",
        "WM_SETTEXT Choose",
        "BFFM_SETSELECTION 1 c:\\tools\\",
        // The dialog reports the initial selection at once.
        "BFFM_ENABLEOK 0 1",
        "OnSelectionChange",
        "BFFM_SETSTATUSTEXT 0 C:\\Tools",
        "OnInitialized",
        "BFFM_ENABLEOK 0 1",
        "OnSelectionChange",
        "BFFM_SETSTATUSTEXT 0 C:\\My Documents",
        "OnClose",
    };
    EXPECT_EQ(Trace(), expected);
    EXPECT_TRUE(disabledWhileOpen);

    const sim::BrowseRecord& rec = shell.Browses().at(0);
    EXPECT_EQ(rec.owner, sim::SimWindowing::kApplicationWindow);
    EXPECT_EQ(rec.title, "Where to install");
    EXPECT_EQ(rec.flags, os::BIF_STATUSTEXT);
    EXPECT_EQ(rec.root, shell.SpecialFolderItem(os::CSIDL_DESKTOP));
    EXPECT_EQ(rec.caption, "Choose");
    EXPECT_EQ(browse->Directory(), "C:\\My Documents");
    EXPECT_EQ(browse->DisplayName(), "My Documents");
    ExpectCleanedUp();

    // The display name is cut to what the shell's buffer holds.
    int longName = shell.AddItem("C:\\Long", std::string(300, 'n'), 9);
    shell.ScriptBrowse({BrowseStep::Select(longName), BrowseStep::Ok()});
    EXPECT_TRUE(browse->Execute());
    EXPECT_EQ(browse->DisplayName(), std::string(kBrowseDisplayNameCapacity - 1, 'n'));
    EXPECT_EQ(browse->ImageIndex(), 9);
}

TEST_F(BrowseFolderTest, TheDialogIsCentredWithItsSizeKept) {
    const struct {
        os::Size screen;
        os::Rect dialog;
        os::Rect centred;
    } cases[] = {
        {{1024, 768}, {10, 20, 306, 330}, {359, 219, 306, 330}},
        {{1023, 767}, {0, 0, 300, 300}, {361, 233, 300, 300}},  // halves rounded down
        // Larger than the screen: a negative position, truncated toward zero.
        {{800, 600}, {5, 5, 1001, 701}, {-100, -50, 1001, 701}},
        {{800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
    };
    for (const auto& c : cases) {
        windowing.SetScreenSize(c.screen);
        shell.SetDialogRect(c.dialog);
        os::Rect atInitialized;
        browse->OnInitialized = [&](TObject*) {
            atInitialized = windowing.WindowRect(browse->DialogWindow());
        };
        browse->Execute();
        EXPECT_EQ(atInitialized, c.centred);
        EXPECT_EQ(shell.Browses().back().rect, c.centred);
    }
}

TEST_F(BrowseFolderTest, StatusLineRules) {
    const std::string longPath = "C:\\Program Files\\Ostrell\\Vocalith\\Samples\\Languages";
    int deep = shell.AddItem(longPath, "Languages");
    const struct {
        const char* what;
        std::string status;
        bool showFullPath;
        int select;
        std::vector<std::string> sent;  // the status texts sent, in order
    } cases[] = {
        {"a fixed status stays", "Pick a folder", true, deep, {"Pick a folder"}},
        {"without the path display the shell's line stays", "", false, deep, {}},
        {"the path is shown", "", true, tools, {"C:\\Tools"}},
        {"a long path is shortened", "", true, deep, {"C:\\...\\Vocalith\\Samples\\Languages"}},
        {"an item without a path empties the line", "", true, printers, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        browse->SetStatus(c.status);
        browse->SetShowFullPath(c.showFullPath);
        browse->SetDirectory("");
        shell.ScriptBrowse({BrowseStep::Select(c.select), BrowseStep::Ok()});
        std::size_t from = windowing.SentMessages().size();
        browse->Execute();
        std::vector<std::string> texts;
        for (const sim::SentMessage& m : SentFrom(from, os::BFFM_SETSTATUSTEXT))
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.sent);
        EXPECT_EQ(shell.Browses().back().status, c.sent.empty() ? "" : c.sent.back());
    }
    // The full path is kept.
    shell.ScriptBrowse({BrowseStep::Select(deep), BrowseStep::Ok()});
    browse->Execute();
    EXPECT_EQ(browse->Directory(), longPath);
}

TEST_F(BrowseFolderTest, AutoEnableOkFollowsThePathOfTheSelection) {
    // On: OK is disabled for the printers folder, so the press does nothing.
    shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Select(printers), BrowseStep::Ok(),
                        BrowseStep::Cancel()});
    EXPECT_FALSE(browse->Execute());
    const sim::BrowseRecord& on = shell.Browses().back();
    EXPECT_EQ(on.disabledOkPresses, 1);
    EXPECT_FALSE(on.okEnabled);
    EXPECT_EQ(browse->Directory(), "");

    // Off: no BFFM_ENABLEOK at all, and OK on the printers folder confirms
    // it with an empty Directory.
    browse->SetAutoEnableOK(false);
    shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Select(printers), BrowseStep::Ok()});
    std::size_t from = windowing.SentMessages().size();
    EXPECT_TRUE(browse->Execute());
    EXPECT_TRUE(SentFrom(from, os::BFFM_ENABLEOK).empty());
    EXPECT_EQ(browse->Directory(), "");
    EXPECT_EQ(browse->DisplayName(), "Printers");
    ExpectCleanedUp();
}

TEST_F(BrowseFolderTest, CancelKeepsTheImageIndexButDirectoryFollowsTheLastSelection) {
    shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Ok()});
    ASSERT_TRUE(browse->Execute());
    ASSERT_EQ(browse->ImageIndex(), 5);

    shell.ScriptBrowse({BrowseStep::Select(docs), BrowseStep::Cancel()});
    EXPECT_FALSE(browse->Execute());
    EXPECT_EQ(browse->Directory(), "C:\\My Documents");
    EXPECT_EQ(browse->ImageIndex(), 5);
    EXPECT_EQ(browse->DisplayName(), "Tools");
    ExpectCleanedUp();
}

TEST_F(BrowseFolderTest, CaptionAndStatusChangeTheOpenDialogOnly) {
    browse->SetTitle("Old title");
    shell.ScriptBrowse({BrowseStep::Run([&](os::WindowHandle) {
                            browse->SetCaption("New caption");
                            browse->SetStatus("Busy");
                            browse->SetTitle("New title");
                            browse->SetFlags(0);
                        }),
                        BrowseStep::Select(tools), BrowseStep::Cancel()});
    browse->Execute();
    const sim::BrowseRecord& rec = shell.Browses().back();
    EXPECT_EQ(rec.caption, "New caption");
    // The fixed status now replaces the path display.
    EXPECT_EQ(rec.status, "Busy");
    EXPECT_EQ(rec.title, "Old title");
    EXPECT_EQ(rec.flags, os::BIF_STATUSTEXT);

    std::size_t sent = windowing.SentMessages().size();
    browse->SetCaption("Closed");
    browse->SetStatus("");
    EXPECT_EQ(windowing.SentMessages().size(), sent);

    // An empty caption keeps the shell's own; an empty Directory is still
    // sent as the selection.
    shell.ScriptBrowse({BrowseStep::Cancel()});
    browse->SetCaption("");
    browse->SetDirectory("");
    browse->Execute();
    EXPECT_EQ(shell.Browses().back().caption, "Browse for Folder");
    std::vector<sim::SentMessage> selections = SentFrom(sent, os::BFFM_SETSELECTION);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].wparam, 1u);
    EXPECT_EQ(selections[0].text, "");
    EXPECT_TRUE(SentFrom(sent, os::WM_SETTEXT).empty());
}

TEST_F(BrowseFolderTest, ASecondExecuteWhileShowingRaisesAndLeavesTheDialogAlone) {
    std::string message;
    TBrowseFolder other(nullptr);
    bool otherResult = false;
    shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Run([&](os::WindowHandle) {
                            try {
                                browse->Execute();
                            } catch (const EBrowseDialogAlreadyShowing& e) {
                                message = e.what();
                            }
                            // Another component opens its own dialog meanwhile.
                            shell.ScriptBrowse({BrowseStep::Select(docs), BrowseStep::Ok()});
                            otherResult = other.Execute();
                        }),
                        BrowseStep::Ok()});

    EXPECT_TRUE(browse->Execute());

    EXPECT_EQ(message, "The browse dialog is already showing");
    ASSERT_EQ(shell.Browses().size(), 2u);
    EXPECT_TRUE(otherResult);
    EXPECT_EQ(other.Directory(), "C:\\My Documents");
    // The first dialog went on as before: its selection and OK stand.
    EXPECT_EQ(shell.Browses()[0].selection, tools);
    EXPECT_TRUE(shell.Browses()[0].accepted);
    EXPECT_EQ(browse->Directory(), "C:\\Tools");
    ExpectCleanedUp();
}

TEST_F(BrowseFolderTest, AHandlerThatRaisesStillGetsTheFullCleanup) {
    const char* handlers[] = {"OnShow", "OnInitialized", "OnSelectionChange"};
    for (const char* handler : handlers) {
        SCOPED_TRACE(handler);
        browse = std::make_unique<TBrowseFolder>(nullptr);
        bool closed = false;
        auto raise = [](TObject*) { throw Exception("handler failed"); };
        std::string name = handler;
        if (name == "OnShow")
            browse->OnShow = raise;
        if (name == "OnInitialized")
            browse->OnInitialized = raise;
        if (name == "OnSelectionChange")
            browse->OnSelectionChange = raise;
        browse->OnClose = [&](TObject*) { closed = true; };
        shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Ok()});
        std::size_t shown = shell.Browses().size();

        EXPECT_THROW(browse->Execute(), Exception);
        EXPECT_FALSE(closed);
        EXPECT_TRUE(windowing.DisabledTaskWindows().empty());
        EXPECT_EQ(shell.LiveIdLists(), 0);
        EXPECT_EQ(shell.InvalidFrees(), 0);
        EXPECT_FALSE(browse->Showing());
        EXPECT_EQ(browse->DialogWindow(), 0u);
        // OnShow fires before the dialog opens.
        EXPECT_EQ(shell.Browses().size(), name == "OnShow" ? shown : shown + 1);

        // A second showing works.
        browse->OnShow.Clear();
        browse->OnInitialized.Clear();
        browse->OnSelectionChange.Clear();
        shell.ScriptBrowse({BrowseStep::Select(tools), BrowseStep::Ok()});
        EXPECT_TRUE(browse->Execute());
        EXPECT_TRUE(closed);
        EXPECT_EQ(browse->Directory(), "C:\\Tools");
        ExpectCleanedUp();
    }
}

TEST_F(BrowseFolderTest, TheRootLimitsTheTreeAndAnUnknownRootIsTheDesktop) {
    int desktop = shell.SpecialFolderItem(os::CSIDL_DESKTOP);
    int laser = shell.AddItem(std::nullopt, "Laser", 0, printers);

    // Rooted at the printers: the folder to select lies outside and is not
    // selected; a printer inside can be chosen, and has no path.
    browse->SetFolder(foPrinters);
    browse->SetDirectory("C:\\Tools");
    shell.ScriptBrowse({BrowseStep::Select(docs), BrowseStep::Select(laser), BrowseStep::Ok()});
    EXPECT_FALSE(browse->Execute());  // OK is disabled on the printer
    const sim::BrowseRecord& printing = shell.Browses().back();
    EXPECT_EQ(printing.root, printers);
    EXPECT_EQ(printing.outsideRoot, 2);
    EXPECT_EQ(printing.reported, std::vector<int>{laser});

    // My Documents cannot be resolved: the tree starts at the desktop.
    shell.RemoveSpecialFolder(os::CSIDL_PERSONAL);
    for (TSHFolders folder : {foPersonal, foDesktop}) {
        browse->SetFolder(folder);
        browse->SetDirectory("C:\\Tools");
        shell.ScriptBrowse({BrowseStep::Ok()});
        EXPECT_TRUE(browse->Execute());
        EXPECT_EQ(shell.Browses().back().root, desktop);
        EXPECT_EQ(browse->Directory(), "C:\\Tools");
        ExpectCleanedUp();
    }
}

}  // namespace
