#include "controls/MRUComboBox.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/controls/BitBtn.h"
#include "platform/controls/SpeedButton.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("$Header: controls/MRUComboBox.cpp 1.0 $");

constexpr const char* kFieldName = "ComboBox";
constexpr const char* kButtonName = "Button";
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kHistorySeparator = ";";
}  // namespace

const TClassType& TCustomMRUComboBox::StaticClass() {
    static const TClassType type =
        TClassType::Define<TCustomMRUComboBox, TWinControl>("TCustomMRUComboBox");
    return type;
}

const TClassType& TMRUComboBox::StaticClass() {
    static const TClassType type = MRUComboBoxProps<TMRUComboBox>::Publish(
        TClassType::Define<TMRUComboBox, TCustomMRUComboBox>("TMRUComboBox"));
    return type;
}

TCustomMRUComboBox::TCustomMRUComboBox(TComponent* owner) : TWinControl(owner) {
    field_ = Create<TComboBoxEx>(this);
    field_->SetName(kFieldName);
    field_->SetParent(this);
    field_->OnEnter = [this](TObject* sender) { FieldEnter(sender); };
    field_->OnExit = [this](TObject* sender) { FieldExit(sender); };
    field_->OnKeyPress = [this](TObject* sender, char& key) { FieldKeyPress(sender, key); };
    field_->OnSelectionOK = [this](TObject* sender) { FieldSelectionOK(sender); };
    RecreateButton("", true);
    TrimHistory();
}

TCustomMRUComboBox::~TCustomMRUComboBox() {
    *alive_ = false;
}

// ---- the text check ---------------------------------------------------------------

bool TCustomMRUComboBox::ValidateText() {
    bool result = true;
    if (IsLoading() || checkLock_ > 0)
        return result;
    ++checkLock_;
    // A handler may free the box; then nothing of it is touched again.
    const std::shared_ptr<const bool> alive = alive_;
    ScopeExit unlock([this, &alive] {
        if (*alive)
            --checkLock_;
    });

    field_->SetText(Trim(field_->Text()));
    std::string text = field_->Text();
    if (text == accepted_)
        return result;
    bool valid = IsDesigning() || !text.empty();
    DoValidate(text, valid);
    result = valid;
    if (!valid && !focused_)
        text = accepted_;
    text = Trim(text);
    field_->SetText(text);
    if (!valid) {
        if (text == accepted_) {
            if (focused_)
                field_->SelectAll();
        } else {
            // The user stays in the field with the rejected text.
            field_->SetSelStart(static_cast<int>(Utf8CharCount(text)));
        }
        return result;
    }
    bool changed = text != accepted_;
    if (changed) {
        // A change of letter case alone takes the old entry's place unreported.
        changed = CompareText(text, accepted_) != 0;
        accepted_ = text;
        TStrings* history = field_->Items();
        int found = -1;
        for (int i = 0; i < history->Count(); ++i) {
            if (CompareText(history->Get(i), text) == 0) {
                found = i;
                break;
            }
        }
        if (found >= 0)
            history->Delete(found);
        history->Insert(0, text);
        if (found < 0)
            TrimHistory();
        field_->SetItemIndex(0);
    }
    if (focused_)
        field_->SelectAll();
    if (changed) {
        state_ |= sfChangeReported;
        DoChange();
    }
    return result;
}

bool TCustomMRUComboBox::ApplyText() {
    if (field_->DroppedDown())
        field_->SetDroppedDown(false);
    return ValidateText();
}

void TCustomMRUComboBox::EnterText(const std::string& text) {
    if (text == accepted_)
        return;
    field_->SetText(text);
    ValidateText();
}

void TCustomMRUComboBox::DoChange() {
    OnChange(this);
}

void TCustomMRUComboBox::DoValidate(std::string& text, bool& valid) {
    OnValidate(this, text, valid);
}

void TCustomMRUComboBox::DoButtonClick() {}

// ---- history ----------------------------------------------------------------------

void TCustomMRUComboBox::TrimHistory() {
    if (IsLoading())
        return;
    historyListCount_ = std::max(historyListCount_, DropDownCount());
    if (Parent() == nullptr)
        return;
    TStrings* history = field_->Items();
    while (history->Count() > historyListCount_)
        history->Delete(history->Count() - 1);  // the oldest go first
}

void TCustomMRUComboBox::ResetValue() {
    accepted_.clear();
    field_->SetText("");
    if (field_->Items()->Count() > 0)
        field_->SetItemIndex(0);
    TrimHistory();
    const std::shared_ptr<const bool> alive = alive_;
    ValidateText();
    if (*alive)  // an OnChange handler may have freed the box
        state_ |= sfHistoryAssigned;
}

std::string TCustomMRUComboBox::History() const {
    return ReplaceAll(field_->Items()->Text(), kLineBreak, kHistorySeparator);
}

void TCustomMRUComboBox::SetHistory(const std::string& history) {
    // The entries as if every ";" were a line break and the result the list's
    // text: ";", CR, LF and CR LF each end an entry, and a rest after the
    // last break is one more. A history string may come from a store that
    // anyone can write: outside loading only the entries that the trim keeps
    // are read, so that a huge string costs no more than a short one.
    const bool capped = !IsLoading() && Parent() != nullptr;
    const std::size_t keep = static_cast<std::size_t>(std::max(historyListCount_, DropDownCount()));
    TStringList kept;
    std::string_view rest = history;
    while (!rest.empty() && !(capped && static_cast<std::size_t>(kept.Count()) >= keep)) {
        std::size_t end = rest.find_first_of(";\r\n");
        kept.Add(std::string(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        std::size_t next = end + 1;
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
            ++next;
        rest.remove_prefix(next);
    }
    field_->Items()->Assign(kept);
    ResetValue();
}

void TCustomMRUComboBox::SetHistoryList(const TStrings* list) {
    field_->SetItems(list);
    ResetValue();
}

void TCustomMRUComboBox::SetHistoryListCount(int count) {
    if (count == historyListCount_)
        return;
    historyListCount_ = count;
    TrimHistory();
}

void TCustomMRUComboBox::SetDropDownCount(int count) {
    field_->SetDropDownCount(std::max(count, kMRUMinDropDownCount));
    TrimHistory();
}

// ---- the text field's handlers ------------------------------------------------------

void TCustomMRUComboBox::FieldEnter(TObject*) {
    if (checkLock_ == 0)
        focused_ = true;
    OnEnter(this);
}

void TCustomMRUComboBox::FieldExit(TObject*) {
    if (checkLock_ == 0) {
        focused_ = false;
        const std::shared_ptr<const bool> alive = alive_;
        ValidateText();
        if (!*alive)
            return;
    }
    OnExit(this);
}

void TCustomMRUComboBox::FieldKeyPress(TObject*, char& key) {
    if (key == '\r') {
        key = 0;  // the box takes Enter: the form's default button does not
        if (field_->DroppedDown())
            field_->SetDroppedDown(false);
        ValidateText();
    } else if (key == '\x1b') {
        // An open list closes on the platform's own Escape; a closed one
        // leaves nothing for the form's cancel button.
        if (!field_->DroppedDown())
            key = 0;
        field_->SetText(accepted_);
        field_->SelectAll();
    }
}

void TCustomMRUComboBox::FieldSelectionOK(TObject*) {
    int index = field_->ItemIndex();
    if (!field_->DroppedDown() || index < 0)
        return;
    field_->SetText(field_->Items()->Get(index));
    ValidateText();
}

// ---- the button ---------------------------------------------------------------------

template <class F>
void TCustomMRUComboBox::ForButton(F&& f) const {
    if (auto* bitBtn = dynamic_cast<TBitBtn*>(button_)) {
        f(*bitBtn);
    } else if (auto* speedButton = dynamic_cast<TSpeedButton*>(button_)) {
        f(*speedButton);
    }
}

std::string TCustomMRUComboBox::ButtonCaption() const {
    std::string caption;
    ForButton([&](auto& b) { caption = b.Caption(); });
    return caption;
}

void TCustomMRUComboBox::SetButtonCaption(const std::string& caption) {
    ForButton([&](auto& b) { b.SetCaption(caption); });
}

TBitmap* TCustomMRUComboBox::ButtonGlyph() const {
    TBitmap* glyph = nullptr;
    ForButton([&](auto& b) { glyph = b.Glyph(); });
    return glyph;
}

void TCustomMRUComboBox::SetButtonGlyph(const TBitmap* glyph) {
    ForButton([&](auto& b) { b.SetGlyph(glyph); });
}

std::string TCustomMRUComboBox::ButtonHint() const {
    std::string hint;
    ForButton([&](auto& b) { hint = b.Hint(); });
    return hint;
}

void TCustomMRUComboBox::SetButtonHint(const std::string& hint) {
    ForButton([&](auto& b) { b.SetHint(hint); });
}

int TCustomMRUComboBox::ButtonNumGlyphs() const {
    int count = 1;
    ForButton([&](auto& b) { count = b.NumGlyphs(); });
    return count;
}

void TCustomMRUComboBox::SetButtonNumGlyphs(int count) {
    ForButton([&](auto& b) { b.SetNumGlyphs(count); });
}

bool TCustomMRUComboBox::ButtonVisible() const {
    return button_ != nullptr && button_->Visible();
}

void TCustomMRUComboBox::SetButtonVisible(bool visible) {
    if (button_ == nullptr || visible == button_->Visible())
        return;
    button_->SetVisible(visible);
    button_->SetParent(visible ? this : nullptr);
    ArrangeControls();
}

void TCustomMRUComboBox::SetButtonTabStop(bool tabStop) {
    if (!IsLoading() && !IsDesigning()) {
        throw Exception(ClassName() + ".ButtonTabStop can only be changed at designing time");
    }
    buttonTabStop_ = tabStop;
}

void TCustomMRUComboBox::RecreateButton(const std::string& caption, bool visible) {
    TControl* old = button_;
    auto glyph = std::make_unique<TBitmap>();
    int numGlyphs = 1;
    std::string hint;
    if (old != nullptr) {
        glyph->AssignFrom(ButtonGlyph());
        numGlyphs = ButtonNumGlyphs();
        hint = ButtonHint();
    }
    ScopeExit freeOld([&old] { DeleteClass(old); });
    if (old != nullptr) {
        old->Hide();
        old->SetName("");  // the new button takes the name
    }
    TControl* button = nullptr;
    if (buttonTabStop_) {
        button = Create<TBitBtn>(this);
    } else {
        button = Create<TSpeedButton>(this);
    }
    button->OnClick = [this](TObject*) { DoButtonClick(); };
    button_ = button;
    button->SetName(kButtonName);
    button->SetAlign(alRight);
    SetButtonCaption(caption);
    SetButtonGlyph(glyph.get());
    SetButtonNumGlyphs(numGlyphs);
    SetButtonHint(hint);
    SetButtonVisible(visible);
    button->SetParent(this);
    // It works as at run time, also inside a form designer.
    button->SetDesigning(false);
}

// ---- size and layout ------------------------------------------------------------------

void TCustomMRUComboBox::SetDefaultHeight(int height) {
    if (height == defaultHeight_)
        return;
    defaultHeight_ = height;
    SetBounds(Left(), Top(), Width(), Height());
}

void TCustomMRUComboBox::ChangeScale(int m, int d) {
    defaultHeight_ = MulDiv(defaultHeight_, m, d);
    TWinControl::ChangeScale(m, d);
}

void TCustomMRUComboBox::SetBounds(int left, int top, int width, int height) {
    if (field_ != nullptr && Align() != alTop && Align() != alBottom) {
        height = std::max(defaultHeight_, field_->Height());
        // In 64 bits: DefaultHeight may be anything a description says.
        const std::int64_t minWidth = 6 * static_cast<std::int64_t>(height);
        if (IsDesigning() && minWidth > width)
            width = static_cast<int>(std::min<std::int64_t>(minWidth, kMaxExtent));
    }
    int oldWidth = Width();
    int oldHeight = Height();
    TWinControl::SetBounds(left, top, width, height);
    if (Width() != oldWidth || Height() != oldHeight)
        ArrangeControls();
}

void TCustomMRUComboBox::ArrangeControls() {
    if (field_ == nullptr || IsLoading() || Parent() == nullptr || ClientHeight() <= 0)
        return;
    bool buttonShown = ButtonVisible();
    if (buttonShown)
        button_->SetWidth(ClientHeight());  // the right alignment gives it the full height
    int fieldHeight = field_->Height();
    if (fieldHeight <= 0)
        return;
    int top = (ClientHeight() - fieldHeight) / 2;
    int width = buttonShown ? ClientWidth() - (ClientHeight() + 4) : ClientWidth();
    if (width > 0)
        field_->SetBounds(0, top, width, fieldHeight);
}

// ---- notifications and lifecycle ------------------------------------------------------

void TCustomMRUComboBox::EnabledChanged() {
    TWinControl::EnabledChanged();
    field_->SetEnabled(Enabled());
    if (button_ != nullptr)
        button_->SetEnabled(Enabled());
}

void TCustomMRUComboBox::FontChanged() {
    TWinControl::FontChanged();
    ArrangeControls();
}

void TCustomMRUComboBox::CreateWnd() {
    TWinControl::CreateWnd();
    TrimHistory();
    ArrangeControls();
}

void TCustomMRUComboBox::Loaded() {
    TWinControl::Loaded();
    if (!buttonTabStop_)
        RecreateButton(ButtonCaption(), ButtonVisible());
    ArrangeControls();
    TrimHistory();
    if ((state_ & sfHistoryAssigned) != 0) {
        const std::shared_ptr<const bool> alive = alive_;
        ValidateText();
        if (!*alive)
            return;
    }
    if ((state_ & sfChangeReported) == 0)
        DoChange();
}
