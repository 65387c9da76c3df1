#include "controls/EditEx.h"

#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("$Header: controls/EditEx.cpp 1.0 $");
}

const TClassType& TComboBoxEx::StaticClass() {
    using P = Prop<TComboBoxEx>;
    static const TClassType type =
        TClassType::Define<TComboBoxEx, TComboBox>("TComboBoxEx")
            .Property(P::Bool("AutoColor", &TComboBoxEx::AutoColor, &TComboBoxEx::SetAutoColor,
                              kAutoColorDefault))
            .Property(P::Event<TObject*>("OnCloseUp", &TComboBoxEx::OnCloseUp, "TNotifyEvent"))
            .Property(
                P::Event<TObject*>("OnSelectionOK", &TComboBoxEx::OnSelectionOK, "TNotifyEvent"))
            .Property(ControlProps<TComboBoxEx>::Align());
    return type;
}

TComboBoxEx::TComboBoxEx(TComponent* owner) : TComboBox(owner), enabledColor_(Color()) {
    // The text is never taken from the component's name.
    SetControlStyle(ControlStyle() & ~csSetCaption);
}

void TComboBoxEx::SetAutoColor(bool autoColor) {
    if (autoColor == autoColor_)
        return;
    autoColor_ = autoColor;
    if (autoColor_ && !IsLoading())
        UpdateAutoColor(Enabled());
}

void TComboBoxEx::UpdateAutoColor(bool enabled) {
    if (enabled && Color() == disabledColor_) {
        SetColor(enabledColor_);
    } else if (!enabled && Color() == enabledColor_) {
        SetColor(disabledColor_);
    }
}

void TComboBoxEx::EnabledChanged() {
    TComboBox::EnabledChanged();
    if (autoColor_ && !IsLoading())
        UpdateAutoColor(Enabled());
}

void TComboBoxEx::Loaded() {
    TComboBox::Loaded();
    if (autoColor_)
        UpdateAutoColor(Enabled());
}

void TComboBoxEx::CNCommand(unsigned code) {
    TComboBox::CNCommand(code);
    switch (code) {
        case os::CBN_CLOSEUP:
            DoCloseUp();
            break;
        case os::CBN_SELENDOK:
            DoSelectionOK();
            break;
        default:
            break;
    }
}

void TComboBoxEx::DoCloseUp() {
    OnCloseUp(this);
}

void TComboBoxEx::DoSelectionOK() {
    OnSelectionOK(this);
}
