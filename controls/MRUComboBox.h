#pragma once
// TCustomMRUComboBox: a text field (TComboBoxEx) whose drop-down list is a
// most-recently-used history, with a button at its right edge.
//
// What the user types or picks is trimmed and checked (OnValidate); an
// accepted value becomes the box's value, moves to the top of the history
// and is reported by OnChange. The history is the text field's own item list,
// entry 0 the most recent, and is capped at HistoryListCount entries so that
// the list stays a short choice of recent values; History exposes it as one
// string, each entry followed by ";".
//
// The box's OnEnter and OnExit follow the text field alone: moving the focus
// to the button counts as leaving the box. The button is a TBitBtn (a tab
// stop) or, with ButtonTabStop false, a TSpeedButton; the kind can only be
// chosen in a description, and takes effect in Loaded. What a click on it
// does is left to descendants (DoButtonClick).
//
// The parts are named "ComboBox" and "Button" inside the box, so that their
// native windows can be found; the box owns them, so a description holds
// only the box.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/EditEx.h"
#include "platform/controls/Bitmap.h"

// Decides whether text is accepted; a handler may change both.
using TOnValidate = TEvent<TObject*, std::string&, bool&>;

constexpr bool kButtonTabStopDefault = true;
constexpr int kMRUDefaultHeight = 24;
constexpr int kMRUMinDropDownCount = 4;

class TCustomMRUComboBox : public TWinControl {
    PF_CLASS(TCustomMRUComboBox)
  public:
    explicit TCustomMRUComboBox(TComponent* owner);
    ~TCustomMRUComboBox() override;

    // Closes an open list and checks the text in the field; false when the
    // check rejected it. Callers use it to take what the user typed before
    // they read the value.
    bool ApplyText();

    // ---- the button -------------------------------------------------------
    // These work on whichever kind of button the box holds.
    std::string ButtonCaption() const;
    void SetButtonCaption(const std::string& caption);
    // Null without a button; writing copies the image.
    TBitmap* ButtonGlyph() const;
    void SetButtonGlyph(const TBitmap* glyph);
    std::string ButtonHint() const;
    void SetButtonHint(const std::string& hint);
    int ButtonNumGlyphs() const;
    void SetButtonNumGlyphs(int count);
    bool ButtonTabStop() const { return buttonTabStop_; }
    // Only while loading or designing; otherwise Exception
    // "<class>.ButtonTabStop can only be changed at designing time".
    void SetButtonTabStop(bool tabStop);
    bool ButtonVisible() const;
    // A hidden button leaves the box, and the text field takes its room.
    void SetButtonVisible(bool visible);

    // ---- size -------------------------------------------------------------
    // The box's height, unless the text field is higher or the box is
    // aligned to the top or bottom edge.
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int height);
    void SetBounds(int left, int top, int width, int height) override;

    // ---- history ----------------------------------------------------------
    // Rows of the list; at least 4.
    int DropDownCount() const { return field_->DropDownCount(); }
    void SetDropDownCount(int count);
    // The entries, each followed by ";"; writing replaces the history (an
    // entry holding ";" comes back as two) and makes entry 0 the value.
    std::string History() const;
    void SetHistory(const std::string& history);
    // The live item list of the text field; writing copies the list and
    // makes entry 0 the value.
    TStrings* HistoryList() const { return field_->Items(); }
    void SetHistoryList(const TStrings* list);
    // Most entries the history keeps; never fewer than DropDownCount.
    int HistoryListCount() const { return historyListCount_; }
    void SetHistoryListCount(int count);

    // ---- parts --------------------------------------------------------------
    TComboBoxEx* TextField() const { return field_; }
    // A TBitBtn or a TSpeedButton.
    TControl* Button() const { return button_; }

    // ---- events -------------------------------------------------------------
    // The accepted value changed.
    TNotifyEvent OnChange;
    TOnValidate OnValidate;
    // OnEnter and OnExit (inherited) fire when the text field gains and loses
    // the focus.

    void Loaded() override;

  protected:
    // The value last accepted by the text check.
    const std::string& AcceptedText() const { return accepted_; }
    // Puts text into the field and checks it, unless it equals the accepted
    // text exactly.
    void EnterText(const std::string& text);

    // Places the text field, centred in the height, beside the square button.
    virtual void ArrangeControls();
    virtual void DoChange();
    virtual void DoValidate(std::string& text, bool& valid);
    // A click on the button; nothing here.
    virtual void DoButtonClick();

    void CreateWnd() override;
    void EnabledChanged() override;
    void FontChanged() override;
    // DefaultHeight scales with the rest.
    void ChangeScale(int m, int d) override;
    // The container's own focus notifications stay silent: the text field's
    // handlers fire OnEnter and OnExit.
    void DoEnter() override {}
    void DoExit() override {}

  private:
    enum StateFlag : std::uint8_t { sfHistoryAssigned = 1u << 0, sfChangeReported = 1u << 1 };

    bool ValidateText();
    void ResetValue();
    void TrimHistory();
    void RecreateButton(const std::string& caption, bool visible);
    template <class F>
    void ForButton(F&& f) const;

    void FieldEnter(TObject* sender);
    void FieldExit(TObject* sender);
    void FieldKeyPress(TObject* sender, char& key);
    void FieldSelectionOK(TObject* sender);

    TComboBoxEx* field_ = nullptr;
    TControl* button_ = nullptr;
    bool focused_ = false;
    std::int32_t checkLock_ = 0;
    std::uint8_t state_ = 0;
    bool buttonTabStop_ = kButtonTabStopDefault;
    int defaultHeight_ = kMRUDefaultHeight;
    int historyListCount_ = 0;
    std::string accepted_;
    // False once the box is destroyed: a check whose handler freed the box
    // touches nothing of it afterwards.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The published history combo box.
class TMRUComboBox : public TCustomMRUComboBox {
    PF_CLASS(TMRUComboBox)
  public:
    explicit TMRUComboBox(TComponent* owner) : TCustomMRUComboBox(owner) {}
};

// The published properties of a history combo box, for every class that
// publishes them (TMRUComboBox and the boxes built on TCustomMRUComboBox).
// Publish adds the whole set to a class table in its order.
template <class C>
struct MRUComboBoxProps {
    using B = TCustomMRUComboBox;

    static TClassType Publish(TClassType type) {
        using CP = ControlProps<C>;
        using WP = WinControlProps<C>;
        return std::move(type)
            .Property(ButtonCaption())
            .Property(ButtonGlyph())
            .Property(ButtonHint())
            .Property(ButtonNumGlyphs())
            .Property(ButtonTabStop())
            .Property(ButtonVisible())
            .Property(DefaultHeight())
            .Property(DropDownCount())
            .Property(History())
            .Property(HistoryList())
            .Property(HistoryListCount())
            .Property(OnChange())
            .Property(WP::OnEnter())
            .Property(WP::OnExit())
            .Property(OnValidate())
            .Property(CP::Align())
            .Property(CP::Color(clBtnFace))
            .Property(CP::Font())
            .Property(CP::ParentColor(true))
            .Property(CP::ParentFont())
            .Property(CP::ParentShowHint())
            .Property(CP::ShowHint())
            .Property(WP::TabOrder())
            .Property(WP::TabStop(false))
            .Property(CP::Visible())
            .Property(CP::Enabled());
    }

    static TPropInfo ButtonCaption() {
        return Prop<C>::Str("ButtonCaption", &B::ButtonCaption, &B::SetButtonCaption, "TCaption");
    }
    static TPropInfo ButtonGlyph() {
        return Prop<C>::template Object<TBitmap>("ButtonGlyph", &B::ButtonGlyph,
                                                 &B::SetButtonGlyph);
    }
    static TPropInfo ButtonHint() {
        return Prop<C>::Str("ButtonHint", &B::ButtonHint, &B::SetButtonHint);
    }
    static TPropInfo ButtonNumGlyphs() {
        return Prop<C>::Int("ButtonNumGlyphs", &B::ButtonNumGlyphs, &B::SetButtonNumGlyphs,
                            std::nullopt, "TNumGlyphs");
    }
    static TPropInfo ButtonTabStop() {
        return Prop<C>::Bool("ButtonTabStop", &B::ButtonTabStop, &B::SetButtonTabStop,
                             kButtonTabStopDefault);
    }
    static TPropInfo ButtonVisible() {
        return Prop<C>::Bool("ButtonVisible", &B::ButtonVisible, &B::SetButtonVisible,
                             std::nullopt);
    }
    static TPropInfo DefaultHeight() {
        return Prop<C>::Int("DefaultHeight", &B::DefaultHeight, &B::SetDefaultHeight,
                            kMRUDefaultHeight);
    }
    static TPropInfo DropDownCount() {
        return Prop<C>::Int("DropDownCount", &B::DropDownCount, &B::SetDropDownCount, std::nullopt);
    }
    static TPropInfo History() { return Prop<C>::Str("History", &B::History, &B::SetHistory); }
    static TPropInfo HistoryList() {
        return Prop<C>::template Object<TStrings>("HistoryList", &B::HistoryList,
                                                  &B::SetHistoryList)
            .Stored(TStoredRule::Never);
    }
    static TPropInfo HistoryListCount() {
        return Prop<C>::Int("HistoryListCount", &B::HistoryListCount, &B::SetHistoryListCount,
                            std::nullopt);
    }
    static TPropInfo OnChange() {
        return Prop<C>::template Event<TObject*>(
            "OnChange", static_cast<TNotifyEvent C::*>(&B::OnChange), "TNotifyEvent");
    }
    static TPropInfo OnValidate() {
        return Prop<C>::template Event<TObject*, std::string&, bool&>(
            "OnValidate", static_cast<TOnValidate C::*>(&B::OnValidate), "TOnValidate");
    }
};
