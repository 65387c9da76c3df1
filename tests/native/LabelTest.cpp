#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlTestSupport.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Register.h"
#include "platform/stream/Reader.h"

namespace {

TEST(Label, AnAutoSizedLabelFitsItsTextWhenTheCaptionChanges) {
    SimApp sim;
    TForm* form = NewForm();
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(352, 8, 51, 13);
    label->SetCaption("Sprache:");
    os::Size extent = sim.Windowing().TextExtent(label->Font()->PeerFont(), "Sprache:");
    EXPECT_EQ(label->BoundsRect(), (os::Rect{352, 8, extent.width, extent.height}));

    label->SetAlignment(taRightJustify);  // keeps its right edge
    int right = label->Left() + label->Width();
    label->SetCaption("Language of the setup:");
    EXPECT_EQ(label->Left() + label->Width(), right);

    label->SetAutoSize(false);
    label->SetBounds(0, 0, 10, 10);
    label->SetCaption("Anything");
    EXPECT_EQ(label->Width(), 10);
}

// The layout of a description was made with other font metrics: once read,
// an auto-sized label takes the size of its text in the system's font; one
// without AutoSize, or word-wrapped, keeps the description's size.
TEST(Label, AnAutoSizedLabelFitsItsTextOnceItsDescriptionIsRead) {
    SimApp sim;
    RegisterControlClasses();
    auto* form = new TForm(Application);
    ReadComponentFromText(*form,
                          "object Form: TForm\n"
                          "  object Auto: TLabel\n"
                          "    Left = 8\n    Top = 8\n    Width = 20\n    Height = 13\n"
                          "    Caption = 'Language:'\n"
                          "  end\n"
                          "  object Fixed: TLabel\n"
                          "    Width = 20\n    Height = 13\n    AutoSize = False\n"
                          "    Caption = 'Language:'\n"
                          "  end\n"
                          "  object Wrapped: TLabel\n"
                          "    Width = 20\n    Height = 13\n    WordWrap = True\n"
                          "    Caption = 'Language:'\n"
                          "  end\n"
                          "end\n");
    auto* label = static_cast<TLabel*>(form->FindComponent("Auto"));
    os::Size extent = sim.Windowing().TextExtent(label->Font()->PeerFont(), "Language:");
    ASSERT_GT(extent.width, 20);
    EXPECT_EQ(label->BoundsRect(), (os::Rect{8, 8, extent.width, extent.height}));
    EXPECT_EQ(static_cast<TLabel*>(form->FindComponent("Fixed"))->Width(), 20);
    EXPECT_EQ(static_cast<TLabel*>(form->FindComponent("Wrapped"))->Width(), 20);
}

TEST(Label, AccelerateMarksAreNotShown) {
    SimApp sim;
    TForm* form = NewForm();
    auto* label = new TLabel(form);
    label->SetCaption("&Folder && files");
    EXPECT_EQ(label->DisplayText(), "Folder & files");
    label->SetShowAccelChar(false);
    EXPECT_EQ(label->DisplayText(), "&Folder && files");
    EXPECT_EQ(label->PeerText(), "&&Folder &&&& files");
}

TEST(Label, TheFocusControlIsForgottenWhenItIsFreed) {
    SimApp sim;
    TForm* form = NewForm();
    auto* label = new TLabel(form);
    auto* box = new TCheckBox(form);
    label->SetFocusControl(box);
    FreeComponent(box);
    EXPECT_EQ(label->FocusControl(), nullptr);
}

// Notes what its FocusControl is when it goes.
class TLastLabel : public TLabel {
  public:
    TLastLabel(TComponent* owner, std::vector<TWinControl*>& seen) : TLabel(owner), seen_(seen) {}
    ~TLastLabel() override { seen_.push_back(FocusControl()); }

  private:
    std::vector<TWinControl*>& seen_;
};

TEST(Label, AFocusControlFreedFirstWithTheFormIsForgottenFirst) {
    // Labels before their controls, and one whose control lies on another
    // form that goes first.
    SimApp sim;
    std::vector<TWinControl*> seen;
    TForm* form = NewForm();
    TForm* other = NewForm();
    auto* near = new TLastLabel(form, seen);
    auto* far = new TLastLabel(form, seen);
    near->SetFocusControl(new TCheckBox(form));
    far->SetFocusControl(new TCheckBox(other));
    FreeComponent(other);
    FreeComponent(form);
    EXPECT_EQ(seen, (std::vector<TWinControl*>{nullptr, nullptr}));
}

}  // namespace
