#pragma once
// TLabel: a line of static text. With AutoSize, the label is as large as its
// text: measured once its description has been read, and again on every
// caption or font change. FocusControl names the
// control that the label's accelerator key focuses.

#include "platform/controls/Control.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
const TEnumInfo& TextLayoutEnumInfo();

class TWinControl;

// Declared defaults of its own properties: they initialise the members and
// decide, in the class tables, whether a value is stored.
constexpr TAlignment kLabelAlignmentDefault = taLeftJustify;
constexpr bool kLabelAutoSizeDefault = true;
constexpr TTextLayout kLabelLayoutDefault = tlTop;
constexpr bool kLabelWordWrapDefault = false;
constexpr bool kShowAccelCharDefault = true;
constexpr bool kTransparentDefault = false;

class TCustomLabel : public TControl {
    PF_CLASS(TCustomLabel)
  public:
    explicit TCustomLabel(TComponent* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout) { layout_ = layout; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // Whether "&" marks the accelerator key ("&&" shows an ampersand).
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    // The caption as shown: without the accelerator marks.
    std::string DisplayText() const;

    os::PeerKind NativeKind() const override { return os::PeerKind::Label; }
    std::string PeerText() const override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

  protected:
    void TextChanged() override;
    void FontChanged() override;
    // An auto-sized label measures itself again rather than scale its size.
    void ChangeScale(int m, int d) override;
    void CreateParams(os::PeerSpec& params) const override;

  private:
    void AdjustBounds();

    bool autoSize_ = kLabelAutoSizeDefault;
    TAlignment alignment_ = kLabelAlignmentDefault;
    TTextLayout layout_ = kLabelLayoutDefault;
    bool wordWrap_ = kLabelWordWrapDefault;
    bool showAccelChar_ = kShowAccelCharDefault;
    bool transparent_ = kTransparentDefault;
    TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
    PF_CLASS(TLabel)
  public:
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};
