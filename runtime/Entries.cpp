#include "runtime/Entries.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "runtime/ClassInfo.h"
#include "runtime/Helpers.h"

namespace {

const bool registered = UnitVersion("runtime/Entries.cpp 3.0");

constexpr std::uint32_t Bit(TSubType t) {
    return 1u << t;
}

}  // namespace

const TEnumInfo& SubTypeEnumInfo() {
    static const TEnumInfo info{"TSubType", {"stPubPropObject", "stCollectionItems", "stStrings"}};
    return info;
}

// ---- TPropItem ----------------------------------------------------------------------

const TClassType& TPropItem::StaticClass() {
    static const TClassType type =
        TClassType::Define<TPropItem, TCollectionItem>("TPropItem")
            .Property(Prop<TPropItem>::Str("Name", &TPropItem::Name, &TPropItem::SetName))
            .Property(Prop<TPropItem>::Enum<TTypeKind>("Kind", TypeKindEnumInfo(), &TPropItem::Kind,
                                                       &TPropItem::SetKind, std::nullopt));
    return type;
}

void TPropItem::SetName(const std::string& name) {
    if (name == name_)
        return;
    name_ = name;
    Changed(false);
}

void TPropItem::SetKind(TTypeKind kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    Changed(false);
}

void TPropItem::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TPropItem*>(&source)) {
        name_ = other->name_;
        kind_ = other->kind_;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(source);
}

// ---- TPropItems ---------------------------------------------------------------------

const TClassType& TPropItems::StaticClass() {
    static const TClassType type = TClassType::Define<TPropItems, TOwnedCollection>("TPropItems");
    return type;
}

TPropItems::TPropItems(TCustomEntry* owner)
    : TOwnedCollection(owner, TPropItem::StaticClass(),
                       [](TCollection* c) { return std::make_unique<TPropItem>(c); }) {}

void TPropItems::Update(TCollectionItem*) {
    if (auto* entry = dynamic_cast<TCustomEntry*>(GetOwner()))
        entry->EntryChanged();
}

// ---- TCustomEntry -------------------------------------------------------------------

const TClassType& TCustomEntry::StaticClass() {
    static const TClassType type =
        TClassType::Define<TCustomEntry, TCollectionItem>("TCustomEntry");
    return type;
}

TCustomEntry::TCustomEntry(TCollection* collection, int level)
    : TCollectionItem(collection),
      props_(std::make_unique<TPropItems>(this)),
      items_(std::make_unique<TSubEntries>(this, level + 1)),
      level_(level) {}

TCustomEntry::~TCustomEntry() = default;

void TCustomEntry::SetSubType(TSubTypes subType) {
    if (subType == subType_)
        return;
    subType_ = subType;
    EntryChanged();
}

void TCustomEntry::EntryChanged() {
    if (auto* parent =
            Collection() ? dynamic_cast<TCustomEntry*>(Collection()->GetOwner()) : nullptr) {
        parent->EntryChanged();
    }
}

void TCustomEntry::AssignEntry(const TCustomEntry& source) {
    props_->Assign(*source.props_);
    items_->Assign(*source.items_);
    subType_ = source.subType_;
    EntryChanged();
}

// ---- TSubEntry / TSubEntries ----------------------------------------------------------

const TClassType& TSubEntry::StaticClass() {
    static const TClassType type =
        TClassType::Define<TSubEntry, TCustomEntry>("TSubEntry")
            .Property(Prop<TSubEntry>::Str("Name", &TSubEntry::Name, &TSubEntry::SetName))
            .Property(Prop<TSubEntry>::Object<TPropItems>("Props", &TSubEntry::Props, nullptr))
            .Property(Prop<TSubEntry>::Object<TSubEntries>("Items", &TSubEntry::Items, nullptr))
            .Property(Prop<TSubEntry>::SetOf("SubType", SubTypeEnumInfo(), "TSubTypes",
                                             &TSubEntry::SubType, &TSubEntry::SetSubType,
                                             std::nullopt));
    return type;
}

void TSubEntry::SetName(const std::string& name) {
    if (name == name_)
        return;
    name_ = name;
    EntryChanged();
}

void TSubEntry::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TSubEntry*>(&source)) {
        name_ = other->name_;
        AssignEntry(*other);
        return;
    }
    TCustomEntry::Assign(source);
}

const TClassType& TSubEntries::StaticClass() {
    static const TClassType type = TClassType::Define<TSubEntries, TOwnedCollection>("TSubEntries");
    return type;
}

TSubEntries::TSubEntries(TCustomEntry* owner, int level)
    : TOwnedCollection(owner, TSubEntry::StaticClass(),
                       [level](TCollection* c) { return std::make_unique<TSubEntry>(c, level); }) {}

void TSubEntries::Update(TCollectionItem*) {
    if (auto* entry = dynamic_cast<TCustomEntry*>(GetOwner()))
        entry->EntryChanged();
}

// ---- TPropertyEntry -----------------------------------------------------------------

const TClassType& TPropertyEntry::StaticClass() {
    static const TClassType type = TClassType::Define<TPropertyEntry, TObject>("TPropertyEntry");
    return type;
}

TPropertyEntry::TPropertyEntry(TComponentEntry& entry, TPropertyPath path, bool wholeList,
                               std::string typDef, int level)
    : entry_(&entry),
      path_(std::move(path)),
      pathText_(path_.ToString()),
      wholeList_(wholeList),
      typDef_(std::move(typDef)),
      level_(level) {}

// The object is found anew on every access; an error names the path.
template <typename Action>
auto TPropertyEntry::OnTarget(Action action) const {
    TComponent* component = entry_->GetRef();
    if (component == nullptr)
        throw EPropertyError(pathText_ + ": the entry has no component");
    try {
        if (wholeList_) {
            auto* list = dynamic_cast<TStrings*>(
                &WalkPropertyPath(*component, path_, path_.Segments().size()));
            if (list == nullptr)
                throw EPropertyError("Property " + path_.Segments().back().name +
                                     " is not a string list");
            return action(list, static_cast<const TPathTarget*>(nullptr));
        }
        TPathTarget target = ResolvePropertyPath(*component, path_);
        return action(static_cast<TStrings*>(nullptr), &target);
    } catch (const EPropertyError& e) {
        throw EPropertyError(pathText_ + ": " + e.Message());
    }
}

Variant TPropertyEntry::GetValue() const {
    return OnTarget([](TStrings* list, const TPathTarget* target) {
        return list != nullptr ? Variant(list->CommaText())
                               : target->info->GetValue(*target->object);
    });
}

void TPropertyEntry::SetValue(const Variant& value) {
    OnTarget([&value](TStrings* list, const TPathTarget* target) {
        if (list != nullptr)
            list->SetCommaText(value.ToString());
        else
            target->info->SetValue(*target->object, value);
    });
}

// ---- TComponentEntry ----------------------------------------------------------------

const TClassType& TComponentEntry::StaticClass() {
    static const TClassType type =
        TClassType::Define<TComponentEntry, TCustomEntry>("TComponentEntry")
            .Property(Prop<TComponentEntry>::Object<TComponent>("Ref", &TComponentEntry::GetRef,
                                                                &TComponentEntry::SetRef))
            .Property(Prop<TComponentEntry>::Object<TPropItems>("Props", &TComponentEntry::Props,
                                                                nullptr))
            .Property(Prop<TComponentEntry>::Object<TSubEntries>("Items", &TComponentEntry::Items,
                                                                 nullptr))
            .Property(Prop<TComponentEntry>::SetOf("SubType", SubTypeEnumInfo(), "TSubTypes",
                                                   &TComponentEntry::SubType,
                                                   &TComponentEntry::SetSubType, std::nullopt));
    return type;
}

TComponentEntry::~TComponentEntry() = default;

void TComponentEntry::SetRef(TComponent* component) {
    if (component == ref_)
        return;
    ref_ = component;
    WatchRef();
    EntryChanged();
}

void TComponentEntry::WatchRef() {
    // The component that holds the entries hears when ref_ is freed, whoever
    // owns it, and forwards that to the collection.
    auto* holder =
        Collection() != nullptr ? dynamic_cast<TComponent*>(Collection()->GetOwner()) : nullptr;
    if (ref_ != nullptr && holder != nullptr)
        ref_->FreeNotification(holder);
}

std::string TComponentEntry::DisplayName() const {
    return ref_ != nullptr && !ref_->Name().empty() ? ref_->Name() : ClassName();
}

void TComponentEntry::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TComponentEntry*>(&source)) {
        ref_ = other->ref_;
        WatchRef();
        AssignEntry(*other);
        return;
    }
    TCustomEntry::Assign(source);
}

void TComponentEntry::EntryChanged() {
    prepared_ = false;
}

void TComponentEntry::AddEntry(std::unique_ptr<TPropertyEntry> entry) {
    // Paths fold as SameText folds them; a path listed again is left out.
    if (!paths_.insert(UpperCase(entry->Path())).second)
        return;
    properties_.push_back(std::move(entry));
}

void TComponentEntry::AddProperty(TObject& object, const TPropItem& item, const TPropertyPath& at,
                                  int level) {
    const TPropInfo* info = object.ClassType().FindProperty(item.Name());
    if (info == nullptr) {
        throw EPropertyError(object.ClassName() + " has no property '" + item.Name() + "'");
    }
    if (!info->Readable() || !(info->IsOrdinal() || info->IsString())) {
        throw EPropertyError("Property " + object.ClassName() + "." + info->name +
                             " cannot be kept as a value");
    }
    if (item.Kind() != TTypeKind::tkUnknown && item.Kind() != info->kind) {
        throw EPropertyError("Property " + object.ClassName() + "." + info->name + " is of kind " +
                             TypeKindEnumInfo().NameOf(static_cast<int>(info->kind)) + ", not " +
                             TypeKindEnumInfo().NameOf(static_cast<int>(item.Kind())));
    }
    AddEntry(std::unique_ptr<TPropertyEntry>(
        new TPropertyEntry(*this, at.Child(info->name), false, TypeDescription(*info), level)));
}

void TComponentEntry::Build(TObject& object, const TCustomEntry& entry, const TPropertyPath& at,
                            const std::string& stringsType) {
    if (entry.Level() > kMaxEntryLevel)
        throw EPropertyError("Entries are nested too deeply");
    const TSubTypes sub = entry.SubType();
    const bool perItem = (sub & Bit(stCollectionItems)) != 0;
    auto where = [&] { return at.Empty() ? object.ClassName() : at.ToString(); };

    // A sub-entry below the object (or below an item of it).
    auto buildSub = [&](TObject& parent, const TSubEntry& child, const TPropertyPath& parentAt) {
        const TPropInfo* info = parent.ClassType().FindProperty(child.Name());
        if (info == nullptr || info->kind != TTypeKind::tkClass || !info->getObj) {
            throw EPropertyError(parent.ClassName() + " has no sub-object '" + child.Name() + "'");
        }
        TObject* childObject = info->getObj(parent);
        TPropertyPath childAt = parentAt.Child(info->name);
        if (childObject == nullptr)
            throw EPropertyError(childAt.ToString() + " is not assigned");
        Build(*childObject, child, childAt, info->typeName);
    };

    if ((sub & Bit(stPubPropObject)) != 0) {
        for (int i = 0; i < entry.Props()->Count(); ++i)
            AddProperty(object, *entry.Props()->GetItem(i), at, entry.Level());
    }
    if (perItem) {
        auto* collection = dynamic_cast<TCollection*>(&object);
        if (collection == nullptr || at.Empty())
            throw EPropertyError(where() + " is not a collection");
        for (int k = 0; k < collection->Count(); ++k) {
            TPropertyPath itemAt = at.Item(k);
            TCollectionItem& item = *collection->Items(k);
            for (int i = 0; i < entry.Props()->Count(); ++i)
                AddProperty(item, *entry.Props()->GetItem(i), itemAt, entry.Level());
            for (int i = 0; i < entry.Items()->Count(); ++i)
                buildSub(item, *entry.Items()->GetItem(i), itemAt);
        }
    }
    if ((sub & Bit(stStrings)) != 0) {
        if (at.Empty() || dynamic_cast<TStrings*>(&object) == nullptr)
            throw EPropertyError(where() + " is not a string list");
        AddEntry(std::unique_ptr<TPropertyEntry>(
            new TPropertyEntry(*this, at, true, stringsType, entry.Level())));
    }
    if (!perItem) {
        for (int i = 0; i < entry.Items()->Count(); ++i)
            buildSub(object, *entry.Items()->GetItem(i), at);
    }
}

void TComponentEntry::Prepare() {
    for (auto& p : properties_)
        retired_.push_back(std::move(p));
    properties_.clear();
    paths_.clear();
    error_.clear();
    prepared_ = true;
    try {
        if (ref_ == nullptr) {
            throw EPropertyError("Entry " + IntToStr(Index()) + " has no component");
        }
        Build(*ref_, *this, TPropertyPath(), "");
    } catch (const Exception& e) {
        for (auto& p : properties_)
            retired_.push_back(std::move(p));
        properties_.clear();
        paths_.clear();
        error_ = (ref_ != nullptr ? ref_->Name() + ": " : std::string()) + e.Message();
    }
}

// ---- TComponentEntries ---------------------------------------------------------------

const TClassType& TComponentEntries::StaticClass() {
    static const TClassType type =
        TClassType::Define<TComponentEntries, TOwnedCollection>("TComponentEntries");
    return type;
}

TComponentEntries::TComponentEntries(TComponent* owner, int level)
    : TOwnedCollection(
          owner, TComponentEntry::StaticClass(),
          [level](TCollection* c) { return std::make_unique<TComponentEntry>(c, level); }),
      level_(level) {}

void TComponentEntries::Notification(TComponent* component, TOperation operation) {
    if (operation != TOperation::opRemove || component == nullptr)
        return;
    for (int i = 0; i < Count(); ++i) {
        if (GetItem(i)->GetRef() == component)
            GetItem(i)->SetRef(nullptr);
    }
}

// ---- TMainEntries / TMainEntry -------------------------------------------------------

void TMainEntries::Init(TComponentEntries& entries) {
    for (int i = 0; i < entries.Count(); ++i) {
        TComponentEntry& entry = *entries.GetItem(i);
        entry.properties_.clear();
        entry.retired_.clear();
        entry.Prepare();
    }
}

void TMainEntry::MoveSubItemsToStrings(TComponentEntry& entry, bool recursive, TStrings& list) {
    if (!entry.prepared_)
        entry.Prepare();
    if (!entry.error_.empty())
        throw EPropertyError(entry.error_);
    for (const auto& property : entry.properties_) {
        if (recursive || property->level_ == entry.Level()) {
            list.AddObject(property->Path(), property.get());
        }
    }
}
