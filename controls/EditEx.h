#pragma once
// TComboBoxEx: the editable combo box with three additions. It greys itself
// while disabled (AutoColor), it reports the closing of its list and the
// confirmation of a list entry as events (OnCloseUp, OnSelectionOK), and it
// publishes Align.
//
// The colour rule works on a private pair fixed at construction: the colour
// the box had then (the window colour) and the button-face colour. Only a
// box showing one of the two is switched to the other; a colour of its own
// (set in code or by a description) stays through disable and enable.

#include "platform/controls/ComboBox.h"

constexpr bool kAutoColorDefault = true;

class TComboBoxEx : public TComboBox {
    PF_CLASS(TComboBoxEx)
  public:
    explicit TComboBoxEx(TComponent* owner);

    bool AutoColor() const { return autoColor_; }
    // Switching it on applies the rule at once (outside loading); switching
    // it off leaves the colour as it is.
    void SetAutoColor(bool autoColor);

    // The list closed (CBN_CLOSEUP).
    TNotifyEvent OnCloseUp;
    // The user confirmed a list entry (CBN_SELENDOK).
    TNotifyEvent OnSelectionOK;

    // The platform handles the notification first, then the events fire.
    void CNCommand(unsigned code) override;
    void Loaded() override;

  protected:
    virtual void DoCloseUp();
    virtual void DoSelectionOK();

    void EnabledChanged() override;

  private:
    void UpdateAutoColor(bool enabled);

    TColor enabledColor_;
    TColor disabledColor_ = clBtnFace;
    bool autoColor_ = kAutoColorDefault;
};
