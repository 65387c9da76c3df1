#include "platform/core/Object.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

void Abort() {
    throw EAbort();
}

const TClassType& TObject::StaticClass() {
    static const TClassType type = TClassType::DefineRoot("TObject");
    return type;
}

// ---- TPersistent -----------------------------------------------------------------

const TClassType& TPersistent::StaticClass() {
    static const TClassType type = TClassType::Define<TPersistent, TObject>("TPersistent");
    return type;
}

void TPersistent::Assign(const TPersistent& source) {
    source.AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest.ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

// ---- TComponent ------------------------------------------------------------------

const TClassType& TComponent::StaticClass() {
    static const TClassType type =
        TClassType::Define<TComponent, TPersistent>("TComponent")
            .Property(Prop<TComponent>::Str("Name", &TComponent::Name, &TComponent::SetName,
                                            "TComponentName")
                          .Stored(TStoredRule::Never))
            .Property(Prop<TComponent>::Int("Tag", &TComponent::Tag, &TComponent::SetTag,
                                            kTagDefault, "Longint"));
    return type;
}

// An ordered set: links are added and dropped in constant time, however many
// components one component is linked with.
struct TComponent::FreeLinks {
    std::list<TComponent*> order;
    std::unordered_map<TComponent*, std::list<TComponent*>::iterator> index;

    void Add(TComponent* c) {
        if (index.count(c) == 0)
            index.emplace(c, order.insert(order.end(), c));
    }
    void Remove(TComponent* c) {
        auto it = index.find(c);
        if (it == index.end())
            return;
        order.erase(it->second);
        index.erase(it);
    }
};

TComponent::TComponent(TComponent* owner) {
    if (owner != nullptr)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    SendFreeNotifications();
    DestroyComponents();
    if (owner_ != nullptr)
        owner_->RemoveComponent(this);
}

void TComponent::FreeNotification(TComponent* component) {
    if (component == nullptr || component == this)
        return;
    for (auto [from, to] : {std::pair{this, component}, std::pair{component, this}}) {
        if (!from->freeLinks_)
            from->freeLinks_ = std::make_unique<FreeLinks>();
        from->freeLinks_->Add(to);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (component == nullptr)
        return;
    if (freeLinks_)
        freeLinks_->Remove(component);
    if (component->freeLinks_)
        component->freeLinks_->Remove(this);
}

void TComponent::SendFreeNotifications() {
    // One at a time, each link dropped before its component hears: a
    // component freed by what another one does meanwhile leaves the list.
    while (freeLinks_ && !freeLinks_->order.empty()) {
        TComponent* other = freeLinks_->order.back();
        RemoveFreeNotification(other);
        other->Notification(this, TOperation::opRemove);
    }
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        RemoveComponent(last);
        FreeComponent(last);
    }
}

void TComponent::BeforeDestruction() {
    Destroying();
}

void FreeComponent(TComponent* component) {
    if (component == nullptr)
        return;
    if (!component->IsDestroying())
        component->BeforeDestruction();
    // Leave the owner, and tell those that asked, while the whole object
    // still exists, so that their Notification sees it as what it is.
    if (TComponent* owner = component->Owner())
        owner->RemoveComponent(component);
    component->SendFreeNotifications();
    delete component;
}

void CompleteConstruction(TComponent* component) {
    try {
        component->AfterConstruction();
    } catch (...) {
        FreeComponent(component);
        throw;
    }
}

bool IsValidIdent(std::string_view name) {
    if (name.empty())
        return false;
    auto alpha = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!alpha(name[0]))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void TComponent::SetName(const std::string& name) {
    if (name == name_)
        return;
    if (!name.empty() && !IsValidIdent(name)) {
        throw EComponentError("'" + name + "' is not a valid component name");
    }
    if (!name.empty() && owner_ != nullptr) {
        TComponent* other = owner_->FindComponent(name);
        if (other != nullptr && other != this) {
            throw EComponentError("A component named " + name + " already exists");
        }
    }
    if (owner_ != nullptr)
        owner_->Unindex(this);
    name_ = name;
    if (owner_ != nullptr && !name_.empty())
        owner_->names_[UpperCase(name_)] = this;
}

void TComponent::Unindex(TComponent* component) {
    if (component->name_.empty())
        return;
    auto it = names_.find(UpperCase(component->name_));
    if (it != names_.end() && it->second == component)
        names_.erase(it);
}

void TComponent::SetDesigning(bool designing, bool andChildren) {
    if (designing) {
        state_ |= csDesigning;
    } else {
        state_ &= ~csDesigning;
    }
    if (andChildren) {
        for (TComponent* c : components_)
            c->SetDesigning(designing, true);
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    }
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (owner_ == nullptr)
        return -1;
    auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    auto it = names_.find(UpperCase(name));
    return it == names_.end() ? nullptr : it->second;
}

void TComponent::Loaded() {
    state_ &= ~csLoading;
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    // A root writes the components it owns that have no parent to place them.
    if (root != this)
        return;
    for (TComponent* c : components_) {
        if (!c->HasParent())
            proc(c);
    }
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_ == this)
        return;
    if (!component->name_.empty()) {
        TComponent* other = FindComponent(component->name_);
        if (other != nullptr) {
            throw EComponentError("A component named " + component->name_ + " already exists");
        }
    }
    if (component->owner_ != nullptr)
        component->owner_->RemoveComponent(component);
    component->owner_ = this;
    components_.push_back(component);
    if (!component->name_.empty())
        names_[UpperCase(component->name_)] = component;
    if ((state_ & csDesigning) != 0)
        component->SetDesigning(true);
    // While a description is read into the owner, every component inserted
    // is new and none can hold a reference yet: telling each sibling of each
    // insert would only make reading quadratic in the components.
    if (IsReading())
        return;
    for (TComponent* c : components_) {
        if (c != component)
            c->Notification(component, TOperation::opInsert);
    }
}

void TComponent::RemoveComponent(TComponent* component) {
    // From the back: an owner frees its components last first.
    auto it = std::find(components_.rbegin(), components_.rend(), component);
    if (it == components_.rend())
        return;
    components_.erase(std::next(it).base());
    Unindex(component);
    component->owner_ = nullptr;
    // A published field that still points at the component would dangle.
    // While the owner is destroying, its derived parts may be gone already.
    if (!IsDestroying()) {
        for (const TClassType* t = &ClassType(); t != nullptr; t = t->Parent()) {
            for (const TFieldInfo& field : t->OwnFields()) {
                if (field.get && field.get(*this) == component)
                    field.set(*this, nullptr);
            }
        }
    }
    // Everyone that may hold a reference hears of the removal: the owner
    // itself and its other components. While the owner is destroyed they
    // all go, last first, and only those that keep a reference need to
    // hear: they asked through FreeNotification, which the freeing answers.
    Notification(component, TOperation::opRemove);
    if (IsDestroying())
        return;
    for (TComponent* c : components_)
        c->Notification(component, TOperation::opRemove);
}

void RegisterCoreClasses() {
    RegisterComponentClass(TPersistent::StaticClass());
    RegisterComponentClass(TComponent::StaticClass());
}
