// Components: ownership, freeing order, notifications, names and states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records its destruction and every removal it hears of, with whether the
// removed component was still a TWatcher when it heard.
class TWatcher : public TComponent {
    PF_CLASS(TWatcher)
  public:
    TWatcher(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
    ~TWatcher() override { Events().push_back("free " + Name()); }
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove) {
            Events().push_back(Name() + " heard " + component->Name() +
                               (dynamic_cast<TWatcher*>(component) != nullptr ? "" : " (gone)"));
        }
    }
};

const TClassType& TWatcher::StaticClass() {
    static const TClassType type = TClassType::Define<TWatcher, TComponent>("TWatcher");
    return type;
}

class THolder : public TWatcher {
    PF_CLASS(THolder)
  public:
    using TWatcher::TWatcher;
    TWatcher* Kept = nullptr;
};

const TClassType& THolder::StaticClass() {
    static const TClassType type = TClassType::Define<THolder, TWatcher>("THolder").Field(
        PublishedField("Kept", &THolder::Kept));
    return type;
}

// Records every insert it hears of, by the newcomer's index (it has no name yet).
class TJoinWatcher : public TComponent {
    PF_CLASS(TJoinWatcher)
  public:
    TJoinWatcher(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opInsert)
            Events().push_back(Name() + " saw #" + std::to_string(component->ComponentIndex()) +
                               " join");
    }
};

const TClassType& TJoinWatcher::StaticClass() {
    static const TClassType type = TClassType::Define<TJoinWatcher, TComponent>("TJoinWatcher");
    return type;
}

// Names its kind from AfterConstruction through a virtual call, which a
// constructor would answer with its own class's kind.
class TBase : public TComponent {
    PF_CLASS(TBase)
  public:
    using TComponent::TComponent;
    ~TBase() override { Events().push_back("free"); }
    void AfterConstruction() override {
        TComponent::AfterConstruction();
        Events().push_back("completed " + Kind());
        if (failing)
            throw 1;
    }
    virtual std::string Kind() const { return "base"; }
    static inline bool failing = false;
};

const TClassType& TBase::StaticClass() {
    static const TClassType type = TClassType::Define<TBase, TComponent>("TBase");
    return type;
}

class TDerived : public TBase {
    PF_CLASS(TDerived)
  public:
    using TBase::TBase;
    std::string Kind() const override { return "derived"; }
};

const TClassType& TDerived::StaticClass() {
    static const TClassType type = TClassType::Define<TDerived, TBase>("TDerived");
    return type;
}

class ComponentTest : public ::testing::Test {
  protected:
    void SetUp() override { Events().clear(); }
};

TEST_F(ComponentTest, OwnerFreesItsComponentsLastFirstTellingThoseThatAsked) {
    auto* owner = new TComponent(nullptr);
    auto* a = new TWatcher(owner, "A");
    new TWatcher(owner, "B");
    auto* c = new TWatcher(owner, "C");
    c->FreeNotification(a);  // A keeps a reference to C
    FreeComponent(owner);
    // Only A hears, of C, before C goes: every other sibling goes as well.
    EXPECT_EQ((std::vector<std::string>{"A heard C", "free C", "free B", "free A"}), Events());
}

TEST_F(ComponentTest, AFreeNotificationReachesAcrossOwnersUntilEitherIsFreed) {
    TComponent first(nullptr);
    TComponent second(nullptr);
    auto* kept = new TWatcher(&first, "Kept");
    auto* holder = new TWatcher(&second, "Holder");
    auto* gone = new TWatcher(&second, "Gone");
    kept->FreeNotification(holder);
    kept->FreeNotification(holder);  // once is enough
    kept->FreeNotification(gone);
    FreeComponent(gone);  // its sibling hears as ever, Kept through the link
    FreeComponent(kept);  // Gone's link went with it
    EXPECT_EQ((std::vector<std::string>{"Holder heard Gone", "Kept heard Gone", "free Gone",
                                        "Holder heard Kept", "free Kept"}),
              Events());

    Events().clear();
    auto* other = new TWatcher(&first, "Other");
    other->FreeNotification(holder);
    other->RemoveFreeNotification(holder);
    FreeComponent(other);
    EXPECT_EQ((std::vector<std::string>{"free Other"}), Events());
}

TEST_F(ComponentTest, AComponentFreedEarlyLeavesItsOwnerAndItsSiblingsHearOfIt) {
    auto* owner = new THolder(nullptr, "Owner");
    auto* a = new TWatcher(owner, "A");
    auto* b = new TWatcher(owner, "B");
    new TWatcher(owner, "C");
    owner->Kept = b;
    Events().clear();

    TWatcher* doomed = b;
    DeleteClass(doomed);
    EXPECT_EQ(nullptr, doomed);
    // The owner and the siblings hear while B is still whole; then it goes.
    EXPECT_EQ((std::vector<std::string>{"Owner heard B", "A heard B", "C heard B", "free B"}),
              Events());
    ASSERT_EQ(2, owner->ComponentCount());
    EXPECT_EQ(a, owner->Components(0));
    EXPECT_EQ(nullptr, owner->FindComponent("B"));
    EXPECT_EQ(nullptr, owner->Kept);  // the published field does not dangle
    FreeComponent(owner);
}

TEST_F(ComponentTest, RemoveAndInsertMoveAComponentBetweenOwners) {
    TComponent first(nullptr);
    TComponent second(nullptr);
    auto* c = new TWatcher(&first, "Moving");
    second.InsertComponent(c);
    EXPECT_EQ(&second, c->Owner());
    EXPECT_EQ(0, first.ComponentCount());
    EXPECT_EQ(c, second.FindComponent("moving"));

    auto* clash = new TWatcher(nullptr, "MOVING");
    EXPECT_THROW(second.InsertComponent(clash), EComponentError);
    EXPECT_EQ(nullptr, clash->Owner());
    FreeComponent(clash);

    second.RemoveComponent(c);
    EXPECT_EQ(nullptr, c->Owner());
    EXPECT_EQ(-1, c->ComponentIndex());
    FreeComponent(c);
}

TEST_F(ComponentTest, FindComponentIgnoresCase) {
    TComponent owner(nullptr);
    auto* c = new TWatcher(&owner, "BtnInstall");
    EXPECT_EQ(c, owner.FindComponent("btninstall"));
    EXPECT_EQ(nullptr, owner.FindComponent(""));
    EXPECT_EQ(nullptr, owner.FindComponent("BtnInstal"));
    EXPECT_EQ(0, c->ComponentIndex());
    EXPECT_THROW(owner.Components(1), EListError);
}

TEST_F(ComponentTest, NamesMustBeIdentifiersAndUniqueAmongTheOwnersComponents) {
    TComponent owner(nullptr);
    TComponent c(&owner);
    for (const char* name : {"A1", "_x", "Btn_D3", "", "z"}) {
        EXPECT_NO_THROW(c.SetName(name)) << name;
        EXPECT_EQ(name, c.Name());
    }
    for (const char* name : {"1a", "a b", "a.b", "a-b", "\xC3\xA4"}) {
        try {
            c.SetName(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EComponentError& e) {
            EXPECT_EQ("'" + std::string(name) + "' is not a valid component name", e.what());
        }
        EXPECT_EQ("z", c.Name());
    }

    TComponent other(&owner);
    other.SetName("Taken");
    try {
        c.SetName("TAKEN");
        ADD_FAILURE() << "no error for a duplicate";
    } catch (const EComponentError& e) {
        EXPECT_STREQ("A component named TAKEN already exists", e.what());
    }
    EXPECT_NO_THROW(other.SetName("TAKEN"));  // its own name in another case
    TComponent elsewhere(nullptr);
    EXPECT_NO_THROW(elsewhere.SetName("Taken"));  // another owner
}

TEST_F(ComponentTest, FindComponentFollowsRenamesRemovalsAndMoves) {
    TComponent owner(nullptr);
    TComponent second(nullptr);
    auto* a = new TWatcher(&owner, "Alpha");
    auto* b = new TWatcher(&owner, "Beta");

    a->SetName("Gamma");
    EXPECT_EQ(nullptr, owner.FindComponent("alpha"));
    EXPECT_EQ(a, owner.FindComponent("GAMMA"));
    b->SetName("ALPHA");  // the old name is free again
    EXPECT_EQ(b, owner.FindComponent("Alpha"));
    a->SetName("gamma");  // its own name in another case
    EXPECT_EQ(a, owner.FindComponent("Gamma"));
    EXPECT_EQ("gamma", a->Name());

    a->SetName("");
    EXPECT_EQ(nullptr, owner.FindComponent("gamma"));
    auto* unnamed = new TWatcher(&owner, "");  // several may have no name
    EXPECT_EQ(nullptr, owner.FindComponent(""));

    second.InsertComponent(b);
    EXPECT_EQ(nullptr, owner.FindComponent("Alpha"));
    EXPECT_EQ(b, second.FindComponent("alpha"));
    auto* again = new TWatcher(&owner, "Alpha");
    EXPECT_EQ(again, owner.FindComponent("ALPHA"));
    b->SetName("Delta");
    EXPECT_EQ(b, second.FindComponent("delta"));
    EXPECT_EQ(again, owner.FindComponent("alpha"));

    second.RemoveComponent(b);
    EXPECT_EQ(nullptr, second.FindComponent("Delta"));
    EXPECT_NO_THROW(new TWatcher(&second, "Delta"));
    FreeComponent(b);
    FreeComponent(again);
    EXPECT_EQ(nullptr, owner.FindComponent("Alpha"));
    EXPECT_EQ((std::vector<TComponent*>{a, unnamed}),
              (std::vector<TComponent*>{owner.Components(0), owner.Components(1)}));
}

TEST_F(ComponentTest, InsertsAreAnnouncedToTheSiblingsExceptWhileTheOwnerIsRead) {
    TComponent owner(nullptr);
    new TJoinWatcher(&owner, "A");
    new TJoinWatcher(&owner, "B");
    EXPECT_EQ((std::vector<std::string>{"A saw #1 join"}), Events());

    Events().clear();
    owner.BeginLoading();
    new TJoinWatcher(&owner, "C");
    owner.EndReading();
    new TJoinWatcher(&owner, "D");
    EXPECT_EQ((std::vector<std::string>{"A saw #3 join", "B saw #3 join", "C saw #3 join"}),
              Events());
}

TEST_F(ComponentTest, CreationCompletesTheWholeObjectOnceInCodeAndByClass) {
    TComponent owner(nullptr);
    TDerived* inCode = TComponent::Create<TDerived>(&owner);
    TComponent* byClass = TDerived::StaticClass().Create(&owner);
    EXPECT_EQ((std::vector<std::string>{"completed derived", "completed derived"}), Events());
    EXPECT_EQ(inCode, owner.Components(0));
    EXPECT_EQ(byClass, owner.Components(1));

    // A failure there frees the component and goes on to the caller.
    Events().clear();
    TBase::failing = true;
    EXPECT_THROW(TComponent::Create<TDerived>(&owner), int);
    EXPECT_THROW(TDerived::StaticClass().Create(&owner), int);
    TBase::failing = false;
    EXPECT_EQ((std::vector<std::string>{"completed derived", "free", "completed derived", "free"}),
              Events());
    EXPECT_EQ(2, owner.ComponentCount());
}

TEST_F(ComponentTest, LoadingStatesAndDesignMode) {
    TComponent owner(nullptr);
    auto* c = new TWatcher(&owner, "C");
    c->BeginLoading();
    EXPECT_TRUE(c->IsLoading());
    EXPECT_TRUE(c->IsReading());
    c->EndReading();
    EXPECT_TRUE(c->IsLoading());
    EXPECT_FALSE(c->IsReading());
    c->Loaded();
    EXPECT_FALSE(c->IsLoading());

    owner.SetDesigning(true);
    EXPECT_TRUE(c->IsDesigning());
    auto* late = new TWatcher(&owner, "Late");
    EXPECT_TRUE(late->IsDesigning());  // joins a designing owner designing
    owner.SetDesigning(false);
    EXPECT_FALSE(late->IsDesigning());
}

TEST_F(ComponentTest, TheRootListsItsComponentsWithoutAParentAsChildren) {
    TComponent root(nullptr);
    auto* a = new TWatcher(&root, "A");
    auto* b = new TWatcher(&root, "B");
    std::vector<TComponent*> children;
    root.GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
    EXPECT_EQ((std::vector<TComponent*>{a, b}), children);
    children.clear();
    a->GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
    EXPECT_TRUE(children.empty());
}

}  // namespace
