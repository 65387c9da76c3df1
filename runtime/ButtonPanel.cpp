#include "runtime/ButtonPanel.h"

#include <algorithm>
#include <cstdint>

#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("runtime/ButtonPanel.cpp 3.0");
}

// ---- TButtonItem -----------------------------------------------------------------

const TClassType& TButtonItem::StaticClass() {
    using P = Prop<TButtonItem>;
    auto boolProp = [](const char* name, int index, bool def) {
        return P::Bool(
                   name, [index](const TButtonItem& item) { return item.GetBool(index); },
                   [index](TButtonItem& item, bool value) { item.SetBool(index, value); }, def)
            .Index(index);
    };
    static const TClassType type =
        TClassType::Define<TButtonItem, TCollectionItem>("TButtonItem")
            .Property(
                P::Str("Caption", &TButtonItem::Caption, &TButtonItem::SetCaption, "TCaption"))
            .Property(P::Str("Hint", &TButtonItem::Hint, &TButtonItem::SetHint))
            .Property(P::Enum<TBitBtnKind>("Kind", BitBtnKindEnumInfo(), &TButtonItem::Kind,
                                           &TButtonItem::SetKind, kBitBtnKindDefault))
            .Property(P::Int("ModalResult", &TButtonItem::ModalResult, &TButtonItem::SetModalResult,
                             kModalResultDefault, "TModalResult"))
            .Property(boolProp("Default", kDefaultIndex, kDefaultButtonDefault))
            .Property(boolProp("Cancel", kCancelIndex, kCancelButtonDefault))
            .Property(boolProp("Enabled", kEnabledIndex, kEnabledDefault))
            .Property(boolProp("Visible", kVisibleIndex, kVisibleDefault))
            .Property(P::Event("OnClick", &TButtonItem::OnClick, "TNotifyEvent"));
    return type;
}

TButtonItem::TButtonItem(TCollection* collection) : TCollectionItem(collection) {}

TButtonItem::~TButtonItem() {
    // The bar owns the button; an item removed on its own takes it along.
    if (button_ != nullptr)
        DeleteClass(button_);
}

void TButtonItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    Changed(false);
}

void TButtonItem::SetHint(const std::string& hint) {
    hint_ = hint;
    Changed(false);
}

void TButtonItem::SetKind(TBitBtnKind kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    if (kind != bkCustom) {
        default_ = kind == bkOK || kind == bkYes;
        cancel_ = kind == bkCancel || kind == bkNo;
        modalResult_ = BitBtnModalResult(kind);
    }
    Changed(false);
}

void TButtonItem::SetModalResult(TModalResult result) {
    modalResult_ = result;
    Changed(false);
}

bool TButtonItem::GetBool(int index) const {
    switch (index) {
        case kDefaultIndex:
            return default_;
        case kCancelIndex:
            return cancel_;
        case kEnabledIndex:
            return enabled_;
        case kVisibleIndex:
            return visible_;
    }
    CaseError("TButtonItem.GetBool " + std::to_string(index));
}

void TButtonItem::SetBool(int index, bool value) {
    switch (index) {
        case kDefaultIndex:
            default_ = value;
            break;
        case kCancelIndex:
            cancel_ = value;
            break;
        case kEnabledIndex:
            enabled_ = value;
            break;
        case kVisibleIndex:
            visible_ = value;
            break;
        default:
            CaseError("TButtonItem.SetBool " + std::to_string(index));
    }
    Changed(index == kVisibleIndex);
}

std::string TButtonItem::DisplayName() const {
    return caption_.empty() ? TCollectionItem::DisplayName() : caption_;
}

void TButtonItem::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TButtonItem*>(&source)) {
        caption_ = other->caption_;
        hint_ = other->hint_;
        kind_ = other->kind_;
        modalResult_ = other->modalResult_;
        default_ = other->default_;
        cancel_ = other->cancel_;
        enabled_ = other->enabled_;
        visible_ = other->visible_;
        OnClick = other->OnClick;
        Changed(true);
        return;
    }
    TCollectionItem::Assign(source);
}

// ---- TButtonCollection -----------------------------------------------------------

const TClassType& TButtonCollection::StaticClass() {
    static const TClassType type =
        TClassType::Define<TButtonCollection, TOwnedCollection>("TButtonCollection");
    return type;
}

TButtonCollection::TButtonCollection(TButtonPanel* panel)
    : TOwnedCollection(panel, TButtonItem::StaticClass(),
                       [](TCollection* c) { return std::make_unique<TButtonItem>(c); }),
      panel_(panel) {}

TButtonItem* TButtonCollection::GetItem(int index) const {
    return static_cast<TButtonItem*>(Items(index));
}

void TButtonCollection::Update(TCollectionItem*) {
    panel_->UpdateButtons();
}

// ---- TButtonPanel ----------------------------------------------------------------

const TClassType& TButtonPanel::StaticClass() {
    using P = Prop<TButtonPanel>;
    using C = ControlProps<TButtonPanel>;
    using W = WinControlProps<TButtonPanel>;
    static const TClassType type =
        TClassType::Define<TButtonPanel, TCustomPanel>("TButtonPanel")
            .Property(C::Align())
            .Property(C::Color(clBtnFace))
            .Property(C::Enabled())
            .Property(C::Font())
            .Property(C::ParentColor(false))
            .Property(C::ParentFont())
            .Property(W::TabOrder())
            .Property(C::Visible())
            .Property(P::Enum<TPanelBevel>("BevelOuter", PanelBevelEnumInfo(),
                                           &TButtonPanel::BevelOuter, &TButtonPanel::SetBevelOuter,
                                           kBevelOuterDefault))
            .Property(P::Enum<TAlignment>("Alignment", AlignmentEnumInfo(),
                                          &TButtonPanel::Alignment, &TButtonPanel::SetAlignment,
                                          kButtonBarAlignmentDefault))
            .Property(P::Int("ButtonWidth", &TButtonPanel::ButtonWidth,
                             &TButtonPanel::SetButtonWidth, kButtonWidthDefault))
            .Property(P::Int("ButtonHeight", &TButtonPanel::ButtonHeight,
                             &TButtonPanel::SetButtonHeight, kButtonHeightDefault))
            .Property(P::Int("Spacing", &TButtonPanel::Spacing, &TButtonPanel::SetSpacing,
                             kButtonSpacingDefault))
            .Property(P::Object<TCollection>("Buttons", &TButtonPanel::Buttons,
                                             &TButtonPanel::SetButtons));
    return type;
}

TButtonPanel::TButtonPanel(TComponent* owner)
    : TCustomPanel(owner), buttons_(std::make_unique<TButtonCollection>(this)) {
    SetAlignment(kButtonBarAlignmentDefault);
}

TButtonPanel::~TButtonPanel() {
    // The buttons go with the bar's other components; the items must not
    // free them a second time.
    for (int i = 0; i < buttons_->Count(); ++i)
        buttons_->GetItem(i)->button_ = nullptr;
    DestroyComponents();
}

void TButtonPanel::SetButtons(TCollection* buttons) {
    if (buttons != nullptr)
        buttons_->Assign(*buttons);
}

void TButtonPanel::SetButtonWidth(int width) {
    buttonWidth_ = std::clamp(width, 0, kMaxExtent);
    LayoutButtons();
}

void TButtonPanel::SetButtonHeight(int height) {
    buttonHeight_ = std::clamp(height, 0, kMaxExtent);
    LayoutButtons();
}

void TButtonPanel::SetSpacing(int spacing) {
    spacing_ = std::clamp(spacing, 0, kMaxExtent);
    LayoutButtons();
}

void TButtonPanel::SetAlignment(TAlignment alignment) {
    TCustomPanel::SetAlignment(alignment);
    LayoutButtons();
}

void TButtonPanel::Loaded() {
    TCustomPanel::Loaded();
    UpdateButtons();
}

void TButtonPanel::SetBounds(int left, int top, int width, int height) {
    TCustomPanel::SetBounds(left, top, width, height);
    LayoutButtons();
}

void TButtonPanel::ChangeScale(int m, int d) {
    // Within the range the setters keep, whatever the factor.
    buttonWidth_ = std::clamp(MulDiv(buttonWidth_, m, d), 0, kMaxExtent);
    buttonHeight_ = std::clamp(MulDiv(buttonHeight_, m, d), 0, kMaxExtent);
    spacing_ = std::clamp(MulDiv(spacing_, m, d), 0, kMaxExtent);
    TCustomPanel::ChangeScale(m, d);
}

void TButtonPanel::Notification(TComponent* component, TOperation operation) {
    TCustomPanel::Notification(component, operation);
    // While the bar is destroyed its items have forgotten their buttons.
    if (operation != TOperation::opRemove || buttons_ == nullptr || IsDestroying())
        return;
    // A button freed by someone else must not be used or freed again.
    for (int i = 0; i < buttons_->Count(); ++i) {
        if (buttons_->GetItem(i)->button_ == component)
            buttons_->GetItem(i)->button_ = nullptr;
    }
}

void TButtonPanel::UpdateButtons() {
    if (IsLoading() || IsDestroying())
        return;
    for (int i = 0; i < buttons_->Count(); ++i) {
        TButtonItem& item = *buttons_->GetItem(i);
        if (item.button_ == nullptr) {
            item.button_ = Create<TBitBtn>(this);
            // Named after its place, so that automation tools can find it.
            item.button_->SetName("Button" + std::to_string(item.ID()));
            item.button_->SetParent(this);
            item.button_->OnClick.Bind(this, &TButtonPanel::ButtonClick);
        }
        item.button_->SetTabOrder(i);
        ApplyItem(item);
    }
    LayoutButtons();
}

void TButtonPanel::ApplyItem(TButtonItem& item) {
    TBitBtn& b = *item.button_;
    b.SetKind(item.kind_);
    b.SetCaption(item.caption_);
    b.SetHint(item.hint_);
    b.SetModalResult(item.modalResult_);
    b.SetDefault(item.default_);
    b.SetCancel(item.cancel_);
    b.SetEnabled(item.enabled_);
    b.SetVisible(item.visible_);
}

void TButtonPanel::LayoutButtons() {
    if (IsLoading() || buttons_ == nullptr)
        return;
    std::int64_t count = 0;
    for (int i = 0; i < buttons_->Count(); ++i) {
        TButtonItem& item = *buttons_->GetItem(i);
        if (item.button_ != nullptr && item.visible_)
            ++count;
    }
    // The sizes keep within the extent, but a row of many buttons does not:
    // the row is laid out in 64 bits, and each place is clamped.
    const std::int64_t step = std::int64_t{buttonWidth_} + spacing_;
    const std::int64_t rowWidth =
        count * buttonWidth_ + std::max<std::int64_t>(count - 1, 0) * spacing_;
    std::int64_t x = spacing_;
    if (Alignment() == taRightJustify)
        x = ClientWidth() - std::int64_t{spacing_} - rowWidth;
    if (Alignment() == taCenter)
        x = (ClientWidth() - rowWidth) / 2;
    const int y = (ClientHeight() - buttonHeight_) / 2;
    for (int i = 0; i < buttons_->Count(); ++i) {
        TButtonItem& item = *buttons_->GetItem(i);
        if (item.button_ == nullptr || !item.visible_)
            continue;
        const int left = static_cast<int>(std::clamp<std::int64_t>(x, -kMaxExtent, kMaxExtent));
        item.button_->SetBounds(left, y, buttonWidth_, buttonHeight_);
        x += step;
    }
}

void TButtonPanel::ButtonClick(TObject* sender) {
    for (int i = 0; i < buttons_->Count(); ++i) {
        TButtonItem* item = buttons_->GetItem(i);
        if (item->button_ == sender) {
            item->OnClick(item);
            return;
        }
    }
}
