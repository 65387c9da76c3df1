#include "controls/EditEx.h"

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/ControlClasses.h"
#include "platform/controls/CheckBox.h"
#include "tests/simuser/UserInput.h"
#include "platform/stream/Reader.h"

namespace {

// Logs its events and the notifications after the platform's handling.
class TLoggingComboEx : public TComboBoxEx {
  public:
    explicit TLoggingComboEx(TComponent* owner) : TComboBoxEx(owner) {
        OnCloseUp = [this](TObject*) { log.push_back("OnCloseUp"); };
        OnSelectionOK = [this](TObject*) {
            log.push_back("OnSelectionOK " + std::to_string(ItemIndex()) +
                          (DroppedDown() ? " open" : ""));
        };
        OnChange = [this](TObject*) { log.push_back("OnChange " + Text()); };
    }
    std::vector<std::string> log;
};

struct ComboExFixture : ::testing::Test {
    SimApp sim;
    TForm* form = NewForm();
    TLoggingComboEx* combo = nullptr;
    sim::UserInput input;

    void SetUp() override {
        auto* first = new TCheckBox(form);
        first->SetParent(form);
        combo = new TLoggingComboEx(form);
        combo->SetParent(form);
        combo->Items()->Add("English");
        combo->Items()->Add("Deutsch");
        form->Show();
    }
};

TEST_F(ComboExFixture, APickFiresSelectionOKThenCloseUpInTheNativeOrder) {
    ASSERT_TRUE(input.Pick(combo, 1));
    // CBN_SELENDOK arrives with the list still open, then CBN_CLOSEUP, then
    // CBN_SELCHANGE (the platform's OnChange).
    EXPECT_EQ(combo->log,
              (std::vector<std::string>{"OnSelectionOK 1 open", "OnCloseUp", "OnChange Deutsch"}));
}

TEST_F(ComboExFixture, EscapeFiresOnlyCloseUpAndEnterConfirmsTheListFirst) {
    input.DropDown(combo);
    input.PressKey(combo, '\x1b');
    input.DropDown(combo);
    input.PressKey(combo, '\r');  // confirms the list's (empty) selection
    EXPECT_EQ(combo->log,
              (std::vector<std::string>{"OnCloseUp", "OnSelectionOK -1 open", "OnCloseUp"}));
}

TEST_F(ComboExFixture, TheColourRuleSwitchesOnlyThePairsColours) {
    struct Case {
        const char* what;
        TColor start;
        bool autoColor;
        TColor disabled;
        TColor enabledAgain;
    };
    const Case cases[] = {
        {"window colour greys", clWindow, true, clBtnFace, clWindow},
        {"own colour stays", clYellow, true, clYellow, clYellow},
        {"without AutoColor nothing changes", clWindow, false, clWindow, clWindow},
        {"button face from the start turns window colour", clBtnFace, true, clBtnFace, clWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = new TComboBoxEx(form);
        box->SetColor(c.start);
        box->SetAutoColor(c.autoColor);
        box->SetEnabled(false);
        EXPECT_EQ(box->Color(), c.disabled);
        box->SetEnabled(true);
        EXPECT_EQ(box->Color(), c.enabledAgain);
        FreeComponent(box);
    }
}

TEST_F(ComboExFixture, SwitchingAutoColorOnGreysADisabledBoxAtOnce) {
    combo->SetAutoColor(false);
    combo->SetEnabled(false);
    EXPECT_EQ(combo->Color(), clWindow);
    combo->SetAutoColor(true);
    EXPECT_EQ(combo->Color(), clBtnFace);
    combo->SetAutoColor(false);  // leaves the colour
    EXPECT_EQ(combo->Color(), clBtnFace);
}

TEST(ComboExDescription, LoadingAppliesTheRuleOnceAtTheEnd) {
    SimApp sim;
    RegisterComboControlClasses();
    TForm* form = NewForm();
    ReadComponentFromText(*form, R"(object Probe: TForm
  object Grey: TComboBoxEx
    Enabled = False
    Align = alTop
  end
  object Plain: TComboBoxEx
    AutoColor = False
    Enabled = False
  end
end
)");
    auto* grey = dynamic_cast<TComboBoxEx*>(form->FindComponent("Grey"));
    auto* plain = dynamic_cast<TComboBoxEx*>(form->FindComponent("Plain"));
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(grey->Color(), clBtnFace);
    EXPECT_EQ(grey->Align(), alTop);
    EXPECT_EQ(grey->Text(), "");  // never the component's name
    EXPECT_EQ(plain->Color(), clWindow);
}

TEST(ComboExDescription, WhileLoadingEnableChangesLeaveTheColour) {
    SimApp sim;
    TForm* form = NewForm();
    auto* box = new TComboBoxEx(form);
    box->BeginLoading();
    box->SetEnabled(false);
    box->SetAutoColor(false);
    box->SetAutoColor(true);
    EXPECT_EQ(box->Color(), clWindow);
    box->EndReading();
    box->Loaded();
    EXPECT_EQ(box->Color(), clBtnFace);
}

TEST(ComboExName, NamingAtRunTimeLeavesTheTextEmpty) {
    SimApp sim;
    TForm* form = NewForm();
    auto* box = new TComboBoxEx(form);
    box->SetName("Folder");
    EXPECT_EQ(box->Text(), "");
}

}  // namespace
