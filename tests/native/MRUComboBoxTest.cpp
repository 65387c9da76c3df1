#include "controls/MRUComboBox.h"

#include <gtest/gtest.h>

#include <limits>

#include "ControlTestSupport.h"
#include "controls/ControlClasses.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/SpeedButton.h"
#include "platform/stream/Reader.h"
#include "platform/stream/Writer.h"
#include "tests/simuser/UserInput.h"

namespace {

using Log = std::vector<std::string>;

// Opens the protected reader and EnterText to the tests.
class TProbeBox : public TMRUComboBox {
  public:
    explicit TProbeBox(TComponent* owner) : TMRUComboBox(owner) {}
    using TCustomMRUComboBox::AcceptedText;
    using TCustomMRUComboBox::EnterText;
};

std::vector<std::string> Entries(const TCustomMRUComboBox& box) {
    std::vector<std::string> entries;
    for (int i = 0; i < box.HistoryList()->Count(); ++i)
        entries.push_back(box.HistoryList()->Get(i));
    return entries;
}

// A shown form: a check box, the box, a check box after it, and a default
// and a cancel button that log their clicks, as the box logs its events.
struct BoxFixture : ::testing::Test {
    SimApp sim;
    TForm* form = NewForm();
    TCheckBox* before = new TCheckBox(form);
    TProbeBox* box = new TProbeBox(form);
    TCheckBox* after = new TCheckBox(form);
    sim::UserInput input;
    Log log;

    void SetUp() override {
        for (TControl* c : std::initializer_list<TControl*>{before, box, after})
            c->SetParent(form);
        box->SetBounds(8, 8, 200, 24);
        for (bool cancel : {false, true}) {
            auto* button = new TButton(form);
            button->SetParent(form);
            (cancel ? button->SetCancel(true) : button->SetDefault(true));
            button->OnClick = [this, cancel](TObject*) {
                log.push_back(cancel ? "Cancel clicked" : "Default clicked");
            };
        }
        form->OnCloseQuery = [this](TObject*, bool&) { log.push_back("CloseQuery"); };
        box->OnChange = [this](TObject*) { log.push_back("Change " + box->AcceptedText()); };
        box->OnValidate = [this](TObject*, std::string& text, bool& valid) {
            log.push_back("Validate '" + text + "' " + (valid ? "true" : "false"));
        };
        box->OnEnter = [this](TObject*) { log.push_back("Enter"); };
        box->OnExit = [this](TObject*) { log.push_back("Exit " + box->AcceptedText()); };
        form->Show();
        input.Focus(before);
    }

    TComboBoxEx* Field() const { return box->TextField(); }
    void Type(const std::string& text) {
        input.Focus(Field());
        Field()->SelectAll();
        input.TypeText(Field(), text);
    }
};

TEST_F(BoxFixture, TheHistoryStringReadsBackEachEntryFollowedByASeparator) {
    struct Case {
        std::string written;
        std::vector<std::string> entries;
        std::string read;
    };
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}, "a;b;c;"},
        {"a;b;", {"a", "b"}, "a;b;"},
        {"a;;b", {"a", "", "b"}, "a;;b;"},
        {";", {""}, ";"},
        {"", {}, ""},
        // Line breaks end entries as ";" does; control characters stay.
        {"a\r\nb;c\rd\ne", {"a", "b", "c", "d", "e"}, "a;b;c;d;e;"},
        {"x\r;y;\n", {"x", "", "y", ""}, "x;;y;;"},
        {"ok;bell\a;tab\tbed;\x1b[2J;",
         {"ok", "bell\a", "tab\tbed", "\x1b[2J"},
         "ok;bell\a;tab\tbed;\x1b[2J;"},
        // Only the entries the history keeps.
        {"1;2;3;4;5;6;7;8;9;10;", {"1", "2", "3", "4", "5", "6", "7", "8"}, "1;2;3;4;5;6;7;8;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        box->SetHistory(c.written);
        EXPECT_EQ(Entries(*box), c.entries);
        EXPECT_EQ(box->History(), c.read);
        EXPECT_EQ(box->AcceptedText(), c.entries.empty() ? "" : c.entries[0]);
    }
}

TEST_F(BoxFixture, WritingTheHistoryTakesTrimmedEntryZeroAsTheValue) {
    box->SetHistory(" x ;y;");
    EXPECT_EQ(box->AcceptedText(), "x");
    EXPECT_EQ(Field()->Text(), "x");
    // The trimmed value is a new entry: the untrimmed one stays below it.
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"x", " x ", "y"}));
    EXPECT_EQ(log, (Log{"Validate 'x' true", "Change x"}));
}

TEST_F(BoxFixture, WritingTheHistoryListCopiesItAndTakesEntryZero) {
    TStringList list;
    list.Add("first");
    list.Add("second");
    box->SetHistoryList(&list);
    list.Add("later");  // a copy: the box does not follow the list
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(box->AcceptedText(), "first");
    EXPECT_EQ(log, (Log{"Validate 'first' true", "Change first"}));
}

TEST_F(BoxFixture, ApplyTextClosesTheListAndAcceptsWhatWasTyped) {
    box->SetHistory("a;b;");
    Type("typed");
    ASSERT_TRUE(input.DropDown(Field()));
    ASSERT_TRUE(Field()->DroppedDown());
    log.clear();

    EXPECT_TRUE(box->ApplyText());

    EXPECT_FALSE(Field()->DroppedDown());
    EXPECT_EQ(box->AcceptedText(), "typed");
    // Closing the list picked nothing on the way: the typed text is on top.
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"typed", "a", "b"}));
    EXPECT_EQ(log, (Log{"Validate 'typed' true", "Change typed"}));
}

TEST_F(BoxFixture, EnterAcceptsTheTrimmedTextWithoutPressingTheDefaultButton) {
    box->SetHistory("old;");
    log.clear();
    Type(" New ");
    input.PressKey(Field(), '\r');
    EXPECT_EQ(Field()->Text(), "New");
    EXPECT_EQ(Field()->SelText(), "New");  // the user is still in the field
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"New", "old"}));
    EXPECT_EQ(log, (Log{"Enter", "Validate 'New' true", "Change New"}));
    EXPECT_TRUE(Field()->Focused());
}

TEST_F(BoxFixture, AnEntryTypedAgainMovesToTheTopWithoutGrowing) {
    struct Case {
        const char* typed;
        std::vector<std::string> entries;
        Log events;
    };
    // The accepted value is "Abc"; a change of letter case alone is no change.
    const Case cases[] = {
        {"ABC", {"ABC", "def", "ghi"}, {"Validate 'ABC' true"}},
        {"DEF", {"DEF", "Abc", "ghi"}, {"Validate 'DEF' true", "Change DEF"}},
        {"ghi", {"ghi", "Abc", "def"}, {"Validate 'ghi' true", "Change ghi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->SetHistory("Abc;def;ghi;");
        Type(c.typed);
        log.clear();
        input.PressKey(Field(), '\r');
        EXPECT_EQ(Entries(*box), c.entries);
        EXPECT_EQ(box->AcceptedText(), c.typed);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(BoxFixture, ANewValueInAFullHistoryDropsTheOldestEntry) {
    box->SetHistory("e0;e1;e2;e3;e4;e5;e6;e7;e8;e9;");  // capped on writing
    EXPECT_EQ(box->HistoryList()->Count(), 8);
    Type("new");
    input.PressKey(Field(), '\r');
    EXPECT_EQ(box->HistoryList()->Count(), 8);
    EXPECT_EQ(box->HistoryList()->Get(0), "new");
    EXPECT_EQ(box->HistoryList()->Get(7), "e6");
}

TEST_F(BoxFixture, AnEmptyFieldIsRejectedOnTabAndTheAcceptedTextComesBack) {
    box->SetHistory("keep;");
    Type("\b");
    ASSERT_EQ(Field()->Text(), "");
    log.clear();
    input.PressKey(Field(), '\t');
    // The check runs before OnExit, and the focus goes on to the button.
    EXPECT_EQ(log, (Log{"Validate '' false", "Exit keep"}));
    EXPECT_EQ(Field()->Text(), "keep");
    EXPECT_TRUE(static_cast<TWinControl*>(box->Button())->Focused());
}

TEST_F(BoxFixture, EnterOnAnEmptyFieldKeepsItEmptyUntilTheFieldIsLeft) {
    box->SetHistory("keep;");
    Type("\b");
    input.PressKey(Field(), '\r');
    EXPECT_EQ(Field()->Text(), "");
    EXPECT_EQ(Field()->SelStart(), 0);
    EXPECT_EQ(box->AcceptedText(), "keep");
    input.Focus(after);
    EXPECT_EQ(Field()->Text(), "keep");
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"keep"}));
}

TEST_F(BoxFixture, ARejectedTextStaysInTheFieldWithTheCaretAtItsEnd) {
    box->SetHistory("keep;");
    box->OnValidate = [](TObject*, std::string& text, bool& valid) { valid = text != "bad"; };
    Type("bad");
    EXPECT_FALSE(box->ApplyText());
    EXPECT_EQ(Field()->Text(), "bad");
    EXPECT_EQ(Field()->SelStart(), 3);
    EXPECT_EQ(Field()->SelLength(), 0);
    // A handler may also correct the text.
    box->OnValidate = [](TObject*, std::string& text, bool&) { text = " fixed "; };
    EXPECT_TRUE(box->ApplyText());
    EXPECT_EQ(box->AcceptedText(), "fixed");
}

TEST_F(BoxFixture, EscapeRestoresTheAcceptedTextAndLeavesTheFormAlone) {
    box->SetHistory("keep;");
    Type("typed");
    log.clear();
    input.PressKey(Field(), '\x1b');
    EXPECT_EQ(Field()->Text(), "keep");
    EXPECT_EQ(Field()->SelText(), "keep");
    EXPECT_TRUE(log.empty()) << log.front();  // no event, no cancel button, no close
    EXPECT_TRUE(form->Visible());

    // With the list open, Escape restores the text and the list closes.
    Type("typed");
    input.DropDown(Field());
    input.PressKey(Field(), '\x1b');
    EXPECT_FALSE(Field()->DroppedDown());
    EXPECT_EQ(Field()->Text(), "keep");
    EXPECT_EQ(box->AcceptedText(), "keep");
}

TEST_F(BoxFixture, PickingAnEntryAcceptsItAtOnce) {
    box->SetHistory("a;b;c;");
    log.clear();
    ASSERT_TRUE(input.Pick(Field(), 2));
    EXPECT_EQ(box->AcceptedText(), "c");
    EXPECT_EQ(Field()->Text(), "c");
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(log, (Log{"Enter", "Validate 'c' true", "Change c"}));
    // A confirmation with the list closed does nothing.
    Field()->OnSelectionOK(Field());
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(BoxFixture, TheBoxIsEnteredAndLeftWithItsTextFieldAlone) {
    box->SetHistory("a;");
    log.clear();
    input.Focus(Field());
    ASSERT_NE(dynamic_cast<TBitBtn*>(box->Button()), nullptr);
    input.PressKey(Field(), '\t');  // to the button: leaving the box
    EXPECT_TRUE(static_cast<TWinControl*>(box->Button())->Focused());
    input.PressKey(static_cast<TWinControl*>(box->Button()), '\t');
    EXPECT_TRUE(after->Focused());
    EXPECT_EQ(log, (Log{"Enter", "Exit a"}));
}

TEST_F(BoxFixture, ACheckStartedFromItsOwnHandlersReturnsAtOnce) {
    box->SetHistory("a;");
    bool applied = false;
    box->OnChange = [&](TObject*) {
        applied = box->ApplyText();
        box->EnterText("nested");
    };
    Type("b");
    input.PressKey(Field(), '\r');
    EXPECT_TRUE(applied);
    EXPECT_EQ(box->AcceptedText(), "b");
    EXPECT_EQ(Field()->Text(), "nested");  // stays unchecked until the next check
    EXPECT_EQ(Entries(*box), (std::vector<std::string>{"b", "a"}));
    box->OnChange = nullptr;
    EXPECT_TRUE(box->ApplyText());
    EXPECT_EQ(box->AcceptedText(), "nested");
}

TEST_F(BoxFixture, AnErrorFromOnValidateReachesTheCallerAndReleasesTheCheck) {
    box->OnValidate = [](TObject*, std::string&, bool&) { throw Exception("refused"); };
    EXPECT_THROW(box->EnterText("x"), Exception);
    EXPECT_EQ(box->AcceptedText(), "");
    Field()->SetText("y");
    EXPECT_THROW(box->ApplyText(), Exception);
    box->OnValidate = nullptr;
    EXPECT_TRUE(box->ApplyText());
    EXPECT_EQ(box->AcceptedText(), "y");
}

TEST_F(BoxFixture, ButtonTabStopIsRefusedAtRunTime) {
    for (bool value : {true, false}) {
        try {
            box->SetButtonTabStop(value);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      "TMRUComboBox.ButtonTabStop can only be changed at designing time");
        }
    }
    EXPECT_TRUE(box->ButtonTabStop());
    box->SetDesigning(true);
    box->SetButtonTabStop(false);
    EXPECT_FALSE(box->ButtonTabStop());
    EXPECT_NE(dynamic_cast<TBitBtn*>(box->Button()), nullptr);  // until the next loading
}

TEST_F(BoxFixture, AnOnChangeHandlerMayFreeTheBox) {
    for (bool byHistory : {false, true}) {
        SCOPED_TRACE(byHistory ? "History written" : "text entered");
        auto* doomed = new TProbeBox(form);
        doomed->SetParent(form);
        doomed->OnChange = [&doomed](TObject*) { DeleteClass(doomed); };
        TProbeBox* box = doomed;
        if (byHistory)
            box->SetHistory("a;b;");
        else
            box->EnterText("typed");
        EXPECT_EQ(doomed, nullptr);
    }
}

TEST_F(BoxFixture, AHugeDefaultHeightKeepsTheDesignWidthInRange) {
    box->SetDesigning(true);
    box->SetDefaultHeight(std::numeric_limits<int>::max());
    EXPECT_EQ(box->Height(), kMaxExtent);
    EXPECT_EQ(box->Width(), kMaxExtent);
}

TEST_F(BoxFixture, HistoryListCountIsNeverBelowTheListRows) {
    EXPECT_EQ(box->HistoryListCount(), 8);
    box->SetHistoryListCount(2);
    EXPECT_EQ(box->HistoryListCount(), 8);
    box->SetDropDownCount(1);
    EXPECT_EQ(box->DropDownCount(), 4);
    box->SetHistory("1;2;3;4;5;6;");
    box->SetHistoryListCount(5);
    EXPECT_EQ(box->HistoryList()->Count(), 5);
}

TEST_F(BoxFixture, TheHeightFollowsDefaultHeightUnlessAlignedToAnEdge) {
    ASSERT_EQ(Field()->Height(), 21);
    box->SetBounds(8, 8, 100, 30);
    EXPECT_EQ(box->Height(), 24);
    box->SetDefaultHeight(28);
    EXPECT_EQ(box->Height(), 28);
    box->SetDefaultHeight(24);
    box->SetAlign(alTop);
    box->SetBounds(0, 0, 100, 30);
    EXPECT_EQ(box->Height(), 30);
    box->SetAlign(alNone);
    box->SetDesigning(true);
    box->SetBounds(0, 0, 100, 30);
    EXPECT_EQ(box->Height(), 24);
    EXPECT_EQ(box->Width(), 144);
}

TEST_F(BoxFixture, TheFieldTakesTheWidthThatTheSquareButtonLeaves) {
    box->SetBounds(8, 8, 200, 24);
    EXPECT_EQ(box->Button()->BoundsRect(), (os::Rect{176, 0, 24, 24}));
    EXPECT_EQ(Field()->BoundsRect(), (os::Rect{0, 1, 200 - 24 - 4, 21}));
    box->SetButtonVisible(false);
    EXPECT_EQ(box->Button()->Parent(), nullptr);
    EXPECT_EQ(Field()->BoundsRect(), (os::Rect{0, 1, 200, 21}));
    box->SetButtonVisible(true);
    EXPECT_EQ(box->Button()->Parent(), box);
    EXPECT_EQ(Field()->Width(), 172);
}

TEST_F(BoxFixture, DisablingTheBoxDisablesAndGreysItsParts) {
    box->SetEnabled(false);
    EXPECT_FALSE(Field()->Enabled());
    EXPECT_FALSE(box->Button()->Enabled());
    EXPECT_EQ(Field()->Color(), clBtnFace);
    box->SetEnabled(true);
    EXPECT_EQ(Field()->Color(), clWindow);
}

TEST_F(BoxFixture, TheButtonClickReachesDoButtonClick) {
    struct TClickBox : TMRUComboBox {
        using TMRUComboBox::TMRUComboBox;
        int clicks = 0;
        void DoButtonClick() override { ++clicks; }
    };
    auto* clickBox = new TClickBox(form);
    clickBox->SetParent(form);
    clickBox->SetBounds(0, 40, 200, 24);
    ASSERT_TRUE(input.Click(clickBox->Button()));
    EXPECT_EQ(clickBox->clicks, 1);
}

// ---- read from a form description ------------------------------------------------

class TBoxForm : public TForm {
    PF_CLASS(TBoxForm)
  public:
    explicit TBoxForm(TComponent* owner) : TForm(owner) {}
    TMRUComboBox* Folder = nullptr;
    Log calls;
    void FolderChange(TObject* sender) {
        calls.push_back("Change " + static_cast<TCustomMRUComboBox*>(sender)->TextField()->Text());
    }
};

const TClassType& TBoxForm::StaticClass() {
    static const TClassType type =
        TClassType::Define<TBoxForm, TForm>("TBoxForm")
            .Field(PublishedField("Folder", &TBoxForm::Folder))
            .Method(PublishedMethod("FolderChange", &TBoxForm::FolderChange));
    return type;
}

struct BoxDescription : ::testing::Test {
    SimApp sim;
    TBoxForm* form = nullptr;

    void Read(const std::string& boxProperties) {
        RegisterComboControlClasses();
        form = NewForm<TBoxForm>();
        ReadComponentFromText(*form, "object BoxForm: TBoxForm\n  object Folder: TMRUComboBox\n" +
                                         boxProperties + "  end\nend\n");
        ASSERT_NE(form->Folder, nullptr);
    }
};

TEST_F(BoxDescription, ABoxReadWithAHistoryTakesEntryZeroAndReportsOnce) {
    Read(
        "    Left = 8\n    Top = 8\n    Width = 200\n    Height = 30\n"
        "    History = 'x;y;'\n    HistoryListCount = 2\n    OnChange = FolderChange\n");
    EXPECT_EQ(form->calls, (Log{"Change x"}));
    EXPECT_EQ(form->Folder->TextField()->Text(), "x");
    EXPECT_EQ(form->Folder->History(), "x;y;");
    EXPECT_EQ(form->Folder->HistoryListCount(), 8);
    EXPECT_EQ(form->Folder->Height(), 24);
    EXPECT_EQ(form->Folder->TextField()->Width(), 200 - 24 - 4);
    EXPECT_NE(dynamic_cast<TBitBtn*>(form->Folder->Button()), nullptr);
}

TEST_F(BoxDescription, ABoxReadWithoutAHistoryStillReportsOnce) {
    Read("    OnChange = FolderChange\n");
    EXPECT_EQ(form->calls, (Log{"Change "}));
}

TEST_F(BoxDescription, ButtonTabStopFalseGivesASpeedButtonWithTheReadSettings) {
    Read(
        "    ButtonCaption = '...'\n    ButtonGlyph.Data = {0102030405}\n"
        "    ButtonHint = 'Browse'\n    ButtonNumGlyphs = 2\n    ButtonTabStop = False\n"
        "    ButtonVisible = False\n");
    auto* button = dynamic_cast<TSpeedButton*>(form->Folder->Button());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "...");
    EXPECT_EQ(button->Glyph()->Data(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(button->Hint(), "Browse");
    EXPECT_EQ(button->NumGlyphs(), 2);
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(form->Folder->ComponentCount(), 2);  // the bit button is gone
    EXPECT_FALSE(form->Folder->IsDesigning());
}

TEST_F(BoxDescription, AWrittenBoxHoldsNoPartsAndReadsBackTheSame) {
    Read("    History = 'x;y;'\n    ButtonCaption = '...'\n    ButtonTabStop = False\n");
    std::string text = ComponentToText(*form);
    EXPECT_EQ(text.find("object ComboBox"), std::string::npos) << text;
    EXPECT_EQ(text.find("object Button"), std::string::npos) << text;
    EXPECT_EQ(text.find("HistoryList "), std::string::npos) << text;
    EXPECT_EQ(text.find("HistoryList."), std::string::npos) << text;
    EXPECT_NE(text.find("ButtonTabStop = False"), std::string::npos) << text;

    FreeComponent(form);
    TBoxForm* copy = NewForm<TBoxForm>();
    ReadComponentFromText(*copy, text);
    ASSERT_NE(copy->Folder, nullptr);
    EXPECT_EQ(copy->Folder->History(), "x;y;");
    EXPECT_EQ(copy->Folder->ButtonCaption(), "...");
    EXPECT_NE(dynamic_cast<TSpeedButton*>(copy->Folder->Button()), nullptr);
}

}  // namespace
