// The configuration component: its settings, its load and save passes, the
// storage layout in both modes and how failures are kept from the caller.
#include "config/ConfigFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ControlTestSupport.h"
#include "config/ConfigClasses.h"
#include "platform/core/Exceptions.h"
#include "platform/stream/Reader.h"
#include "platform/stream/Writer.h"
#include "runtime/Helpers.h"
#include "runtime/RuntimeClasses.h"
#include "runtime/SuperForm.h"

namespace {

const char* kPath = "Software\\Ostrell GbR\\Formaxis\\Test";
const char* kFile = "C:\\Setup\\Install.cfg";
constexpr os::RootKey kUser = os::RootKey::CurrentUser;

// A component with properties to keep; it counts assignments of History.
class TConfigWidget : public TComponent {
    PF_CLASS(TConfigWidget)
  public:
    using TComponent::TComponent;
    const std::string& History() const { return history_; }
    void SetHistory(const std::string& value) {
        ++historySets;
        history_ = value;
    }
    int Count() const { return count_; }
    void SetCount(int value) {
        if (value < 0)
            throw EPropertyError("Count below zero");
        count_ = value;
    }
    int historySets = 0;

  private:
    std::string history_ = "C:\\A;C:\\B;";
    int count_ = 3;
};

const TClassType& TConfigWidget::StaticClass() {
    using P = Prop<TConfigWidget>;
    static const TClassType type =
        TClassType::Define<TConfigWidget, TComponent>("TConfigWidget")
            .Property(P::Str("History", &TConfigWidget::History, &TConfigWidget::SetHistory))
            .Property(P::Int("Count", &TConfigWidget::Count, &TConfigWidget::SetCount, 3));
    return type;
}

class TConfigTestForm : public TSuperForm {
    PF_CLASS(TConfigTestForm)
  public:
    explicit TConfigTestForm(TComponent* owner) : TSuperForm(owner) {}
    TConfigWidget* Widget = nullptr;
    TConfigFile* Config = nullptr;
};

const TClassType& TConfigTestForm::StaticClass() {
    static const TClassType type =
        TClassType::Define<TConfigTestForm, TSuperForm>("TConfigTestForm")
            .Field(PublishedField("Widget", &TConfigTestForm::Widget))
            .Field(PublishedField("Config", &TConfigTestForm::Config));
    return type;
}

// A values object: General names the section of Width and Height (index
// 1); Title has no index; Version can be read but not written.
class TConfigValues : public TPersistent {
    PF_CLASS(TConfigValues)
  public:
    int General() const { return 0; }
    void SetGeneral(int) {}
    int Width() const { return width; }
    void SetWidth(int v) { width = v; }
    int Height() const { return height; }
    void SetHeight(int v) { height = v; }
    const std::string& Title() const { return title; }
    void SetTitle(const std::string& v) {
        ++titleSets;
        title = v;
    }
    int Version() const { return 7; }

    int width = 640, height = 480, titleSets = 0;
    std::string title = "Main";
};

const TClassType& TConfigValues::StaticClass() {
    using P = Prop<TConfigValues>;
    using V = TConfigValues;
    static const TClassType type =
        TClassType::Define<TConfigValues, TPersistent>("TConfigValues")
            .Property(
                P::Int("General", &V::General, &V::SetGeneral).Stored(TStoredRule::Never).Index(1))
            .Property(P::Int("Width", &V::Width, &V::SetWidth).Index(1))
            .Property(P::Int("Height", &V::Height, &V::SetHeight).Index(1))
            .Property(P::Str("Title", &V::Title, &V::SetTitle))
            .Property(P::Int("Version", &V::Version, nullptr));
    return type;
}

// A descendant whose defaults come from its own GetDefaults.
class TDefaultsConfig : public TConfigFile {
    PF_CLASS(TDefaultsConfig)
  public:
    using TConfigFile::TConfigFile;
    int defaults = 0;

  protected:
    void GetDefaults() override {
        TConfigFile::GetDefaults();
        ++defaults;
        SetSection("Own defaults");
    }
};

const TClassType& TDefaultsConfig::StaticClass() {
    static const TClassType type =
        TClassType::Define<TDefaultsConfig, TConfigFile>("TDefaultsConfig");
    return type;
}

class ConfigFileTest : public ::testing::Test {
  protected:
    SimApp sim;
    TConfigTestForm* form = nullptr;
    TConfigWidget* widget = nullptr;
    TConfigFile* config = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        RegisterRuntimeClasses();
        RegisterConfigClasses();
        RegisterComponentClass(TConfigWidget::StaticClass());
        sim.machine.Files().AddDir("C:\\Setup");
        sim.machine.Files().SetProgramPath("C:\\Setup\\Install.exe");
        form = TCustomForm::Create<TConfigTestForm>(Application);
        widget = new TConfigWidget(form);
        widget->SetName("Widget");
        config = MakeConfig(form);
    }

    TConfigFile* MakeConfig(TComponent* owner) {
        auto* c = new TConfigFile(owner);
        c->SetMode(TConfigMode::cmRegistry);
        c->SetRegistryPath(kPath);
        AddEntry(*c, widget, {"History", "Count"});
        return c;
    }

    static void AddEntry(TConfigFile& c, TComponent* component,
                         std::initializer_list<const char*> props) {
        TComponentEntry* entry = c.Entries().Add();
        entry->SetRef(component);
        for (const char* name : props)
            entry->Props()->Add()->SetName(name);
    }

    // Records every event of c into `events`.
    void Record(TConfigFile& c) {
        auto note = [this](const std::string& what) { events.push_back(what); };
        c.BeforeLoad = [note](TObject*, TExIniFile* s) { note(s ? "BeforeLoad" : "BeforeLoad?"); };
        c.AfterLoad = [note](TObject*, TExIniFile* s) { note(s ? "AfterLoad" : "AfterLoad?"); };
        c.BeforeSave = [note](TObject*, TExIniFile*) { note("BeforeSave"); };
        c.AfterSave = [note](TObject*, TExIniFile*) { note("AfterSave"); };
        c.OnGetDefaults = [note](TObject*) { note("GetDefaults"); };
        c.OnGetInstance = [note](TObject*, TObject*&) { note("GetInstance"); };
        c.OnCheckValues = [note](TObject*, bool&) { note("CheckValues"); };
        c.OnLoadComponentQuery = [note](TObject*, TComponent* k, bool&) {
            note("LoadQuery " + k->Name());
        };
        c.OnSaveComponentQuery = [note](TObject*, TComponent* k, bool&) {
            note("SaveQuery " + k->Name());
        };
        c.OnLoadError = [note](TObject*) { note("LoadError"); };
        c.OnSaveError = [note](TObject*) { note("SaveError"); };
    }

    std::optional<std::string> Stored(const std::string& section, const std::string& name) {
        return sim.machine.Registry().GetString(kUser, std::string(kPath) + "\\" + section, name);
    }
    const std::vector<sim::ShownMessageBox>& Boxes() { return sim.Windowing().MessageBoxes(); }
};

TEST_F(ConfigFileTest, PublishesItsSettingsInOrderWithTheirDefaults) {
    std::vector<std::string> names;
    for (const TPropInfo* p : TConfigFile::StaticClass().Properties())
        names.push_back(p->name);
    const std::vector<std::string> expected = {"Name",
                                               "Tag",
                                               "AutoLoad",
                                               "ConfigFile",
                                               "FileName",
                                               "HintPosition",
                                               "HintsEnabled",
                                               "Mode",
                                               "RegistryPath",
                                               "RegistryRoot",
                                               "SaveSuperFormState",
                                               "Section",
                                               "LoadErrorCaption",
                                               "LoadErrorText",
                                               "SaveErrorCaption",
                                               "SaveErrorText",
                                               "ShowLoadError",
                                               "ShowSaveError",
                                               "OnCheckValues",
                                               "OnGetDefaults",
                                               "OnGetInstance",
                                               "AfterLoad",
                                               "AfterSave",
                                               "BeforeLoad",
                                               "BeforeSave",
                                               "OnLoadComponentQuery",
                                               "OnSaveComponentQuery"};
    EXPECT_EQ(names, expected);

    // A fresh component writes its always-stored switch and its texts only;
    // ConfigFile reads as none and takes nothing.
    auto* fresh = new TConfigFile(form);
    fresh->SetName("Fresh");
    const TPropInfo* ref = TConfigFile::StaticClass().FindProperty("ConfigFile");
    ref->setObj(*fresh, widget);
    EXPECT_EQ(ref->getObj(*fresh), nullptr);
    EXPECT_EQ(ComponentToText(*fresh),
              "object Fresh: TConfigFile\n"
              "  RegistryPath = 'Software\\Ostrell GbR\\MyApplication'\n"
              "  SaveSuperFormState = False\n"
              "  LoadErrorText = 'Configuration file could not be loaded.'\n"
              "  SaveErrorText = 'Configuration file could not be saved.'\n"
              "end\n");
    EXPECT_EQ(fresh->RegistryRoot(), TRegistryKey::rkCurrentUser);
    EXPECT_EQ(fresh->HintPosition(), 49);
    EXPECT_EQ(fresh->SuperForm(), form);
}

TEST_F(ConfigFileTest, SavesAndLoadsTheRegistryLayout) {
    config->SetSaveSuperFormState(true);
    form->SetBounds(100, 50, 400, 300);
    widget->SetHistory("C:\\Tools;");
    widget->SetCount(5);
    ASSERT_TRUE(config->Save());
    EXPECT_EQ(Stored("TConfigTestForm", "Widget.History"), "C:\\Tools;");
    EXPECT_EQ(Stored("TConfigTestForm", "Widget.Count"), "5");
    EXPECT_EQ(Stored("TConfigTestForm", "ConfigTestForm"), form->GetWindowStateData());

    widget->SetHistory("other");
    widget->SetCount(1);
    form->SetBounds(10, 10, 400, 300);
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(widget->History(), "C:\\Tools;");
    EXPECT_EQ(widget->Count(), 5);
    EXPECT_EQ(form->Left(), 100);
    EXPECT_EQ(config->Store(), nullptr);
    EXPECT_EQ(sim.machine.Registry().OpenHandles(), 0u);

    // A stored text equal to the current one is not assigned; an absent
    // value leaves the property as it is.
    int sets = widget->historySets;
    config->SetSection("Other");
    ASSERT_TRUE(config->Load());
    config->SetSection("");
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(widget->historySets, sets);
}

TEST_F(ConfigFileTest, WritesTheFileLayoutWithTypeHints) {
    config->SetMode(TConfigMode::cmFile);
    auto* entry = config->Entries().Add();
    entry->SetRef(form);
    entry->Props()->Add()->SetName("Caption");
    form->SetCaption("Setup");
    ASSERT_TRUE(config->Save());
    // Each hint's ";" stands at column 49.
    auto line = [](const std::string& value, const std::string& hint) {
        return value + std::string(49 - value.size(), ' ') + "; " + hint + "\r\n";
    };
    EXPECT_EQ(sim.machine.Files().Contents(kFile),
              "[TConfigTestForm]\r\n" + line("Widget.History=C:\\A;C:\\B;", "string") +
                  line("Widget.Count=3", "Integer") +
                  line("ConfigTestForm.Caption=Setup", "TCaption"));

    widget->SetHistory("x");
    form->SetCaption("y");
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(widget->History(), "C:\\A;C:\\B;");
    EXPECT_EQ(form->Caption(), "Setup");
}

TEST_F(ConfigFileTest, FiresItsEventsInOrder) {
    TConfigValues values;
    Record(*config);
    config->OnGetInstance = [&](TObject*, TObject*& instance) {
        events.push_back("GetInstance");
        instance = &values;
    };
    ASSERT_TRUE(config->Save());
    EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "BeforeSave", "SaveQuery Widget",
                                                "SaveQuery Widget", "AfterSave"}));
    events.clear();
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "GetDefaults", "BeforeLoad",
                                                "LoadQuery Widget", "LoadQuery Widget",
                                                "CheckValues", "AfterLoad"}));

    // Restricted to one component: no defaults, no values object, no check.
    events.clear();
    values.titleSets = 0;
    ASSERT_TRUE(config->LoadComponent(widget));
    EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "BeforeLoad", "LoadQuery Widget",
                                                "LoadQuery Widget", "AfterLoad"}));
    EXPECT_EQ(values.titleSets, 0);
    events.clear();
    ASSERT_TRUE(config->LoadComponent(form));  // no entry for it: nothing asked
    EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "BeforeLoad", "AfterLoad"}));

    // Without a component, nothing happens at all.
    events.clear();
    EXPECT_TRUE(config->LoadComponent(nullptr));
    EXPECT_TRUE(config->SaveComponent(nullptr));
    EXPECT_TRUE(events.empty());

    // A query that says no keeps the component out of the pass.
    config->OnSaveComponentQuery = [](TObject*, TComponent*, bool& doHandle) { doHandle = false; };
    sim.machine.Registry().DeleteKey(kUser, kPath);
    ASSERT_TRUE(config->Save());
    EXPECT_EQ(Stored("TConfigTestForm", "Widget.History"), std::nullopt);
}

TEST_F(ConfigFileTest, AFileThatIsMissingOrHeldOpenFailsTheLoadQuietly) {
    config->SetMode(TConfigMode::cmFile);
    Record(*config);
    for (bool show : {false, true}) {
        events.clear();
        config->SetShowLoadError(show);
        config->SetLoadErrorCaption("Setup");
        EXPECT_FALSE(config->Load());
        EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "GetDefaults", "LoadError",
                                                    "GetDefaults"}));
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Configuration file could not be loaded.");
    EXPECT_EQ(Boxes()[0].caption, "Setup");

    ASSERT_TRUE(config->Save());
    sim.machine.Files().Lock(kFile);
    events.clear();
    config->SetShowLoadError(false);
    EXPECT_FALSE(config->Load());
    EXPECT_EQ(events.back(), "GetDefaults");
    EXPECT_EQ(config->BusyState(), TConfigBusyState::idle);
}

TEST_F(ConfigFileTest, AFailedCheckFailsTheLoadAfterItsAfterEvent) {
    TConfigValues values;
    Record(*config);
    config->OnGetInstance = [&](TObject*, TObject*& instance) { instance = &values; };
    config->OnCheckValues = [&](TObject*, bool& ok) {
        events.push_back("CheckValues");
        ok = false;
    };
    config->SetShowLoadError(true);
    EXPECT_FALSE(config->Load());
    EXPECT_EQ(events, (std::vector<std::string>{"GetDefaults", "BeforeLoad", "LoadQuery Widget",
                                                "LoadQuery Widget", "CheckValues", "AfterLoad",
                                                "LoadError", "GetDefaults"}));
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ConfigFileTest, KeepsAValuesObjectInSectionsByIndex) {
    TConfigValues values;
    config->OnGetInstance = [&](TObject*, TObject*& instance) { instance = &values; };
    values.width = 800;
    values.title = "Kept";
    ASSERT_TRUE(config->Save());
    EXPECT_EQ(Stored("General", "Width"), "800");
    EXPECT_EQ(Stored("General", "Height"), "480");
    EXPECT_EQ(Stored("Default Section", "Title"), "Kept");
    EXPECT_EQ(Stored("Default Section", "Version"), "7");
    EXPECT_EQ(Stored("General", "General"), std::nullopt);
    EXPECT_EQ(Stored("Default Section", "General"), std::nullopt);

    values.width = 1;
    values.title = "Changed";
    values.titleSets = 0;
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(values.width, 800);
    EXPECT_EQ(values.title, "Kept");
    // Loaded always, also when unchanged; the read-only one never.
    ASSERT_TRUE(config->Load());
    EXPECT_EQ(values.titleSets, 2);
    EXPECT_EQ(FindSection(values, NoIndexSpecifier), "Default Section");
}

TEST_F(ConfigFileTest, RefusesANestedPassWithItsMessage) {
    struct Case {
        bool outerLoad;
        bool innerLoad;
        const char* message;
    };
    const Case cases[] = {
        {true, true,
         "TConfigFile: Invalid reentrance. Load request while loading not possible. "
         "Change your conception"},
        {true, false,
         "TConfigFile: Invalid reentrance. Save request while loading not "
         "possible. Change your conception"},
        {false, true,
         "TConfigFile: Invalid reentrance. Load request while saving not "
         "possible. Change your conception"},
        {false, false,
         "TConfigFile: Invalid reentrance. Save request while saving not "
         "possible. Change your conception"},
    };
    for (const Case& c : cases) {
        std::string caught;
        auto nested = [&](TObject*, TExIniFile*) {
            try {
                if (c.innerLoad)
                    config->LoadComponent(widget);
                else
                    config->Save();
            } catch (const ECriticalError& e) {
                caught = e.Message();
            }
        };
        config->AfterLoad = nested;
        config->AfterSave = nested;
        EXPECT_TRUE(c.outerLoad ? config->Load() : config->Save());
        EXPECT_EQ(caught, c.message);
    }

    // A handler that lets it pass fails its own pass, which raises nothing.
    Record(*config);
    config->AfterLoad = [&](TObject*, TExIniFile*) { config->Save(); };
    EXPECT_FALSE(config->Load());
    EXPECT_EQ(events.back(), "GetDefaults");
    EXPECT_EQ(config->BusyState(), TConfigBusyState::idle);
    EXPECT_TRUE(config->Save());
}

TEST_F(ConfigFileTest, AFailingSetterOrWriteFailsThePassAndIsReportedOnce) {
    Record(*config);
    sim.machine.Registry().SetString(kUser, std::string(kPath) + "\\TConfigTestForm",
                                     "Widget.Count", "-1");
    EXPECT_FALSE(config->Load());
    EXPECT_EQ(widget->Count(), 3);

    // A file that cannot be replaced: the commit fails inside the pass.
    config->SetMode(TConfigMode::cmFile);
    sim.machine.Files().InjectFault(kFile, sim::fopMoveOnto, 5);
    events.clear();
    config->SetSaveErrorText("Not saved");
    EXPECT_FALSE(config->Save());
    EXPECT_EQ(events, (std::vector<std::string>{"GetInstance", "BeforeSave", "SaveQuery Widget",
                                                "SaveQuery Widget", "AfterSave", "SaveError"}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Not saved");
    EXPECT_EQ(sim.machine.Files().List("C:\\Setup"), std::vector<std::string>{});
}

TEST_F(ConfigFileTest, ADescendantsGetDefaultsRunsOnceWhenItIsMade) {
    RegisterComponentClass(TDefaultsConfig::StaticClass());
    auto* inCode = TComponent::Create<TDefaultsConfig>(form);
    auto* read = TComponent::Create<TConfigTestForm>(Application);
    ReadComponentFromText(*read,
                          "object ConfigTestForm: TConfigTestForm\n"
                          "  object Described: TDefaultsConfig\n"
                          "  end\n"
                          "end\n");
    auto* described = dynamic_cast<TDefaultsConfig*>(read->FindComponent("Described"));
    ASSERT_NE(described, nullptr);
    for (TDefaultsConfig* c : {inCode, described}) {
        EXPECT_EQ(c->defaults, 1);
        EXPECT_EQ(c->Section(), "Own defaults");
    }
}

TEST_F(ConfigFileTest, LoadHandlersMayWriteThroughTheRegistryStore) {
    ASSERT_TRUE(config->Save());  // the key is there
    config->BeforeLoad = [](TObject*, TExIniFile* s) { s->WriteString("Extra", "Before", "1"); };
    config->AfterLoad = [](TObject*, TExIniFile* s) { s->WriteString("Extra", "After", "2"); };
    EXPECT_TRUE(config->Load());
    EXPECT_EQ(Stored("Extra", "Before"), "1");
    EXPECT_EQ(Stored("Extra", "After"), "2");

    // A load makes no key: without one, the handler's write fails the pass.
    sim.machine.Registry().DeleteKey(kUser, kPath);
    EXPECT_FALSE(config->Load());
    EXPECT_FALSE(sim.machine.Registry().KeyExists(kUser, kPath));
    EXPECT_EQ(sim.machine.Registry().OpenHandles(), 0u);
}

TEST_F(ConfigFileTest, AQueryHandlerMayFreeTheComponentItIsAskedAbout) {
    auto* other = new TConfigWidget(form);
    other->SetName("Other");
    AddEntry(*config, widget, {"History"});  // a second entry for the same one
    AddEntry(*config, other, {"Count"});
    sim.machine.Registry().SetString(kUser, std::string(kPath) + "\\TConfigTestForm", "Other.Count",
                                     "5");
    for (bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "load" : "save");
        std::vector<std::string> asked;
        TConfigWidget* doomed = widget;
        auto query = [&](TObject*, TComponent* c, bool& handle) {
            asked.push_back(c->Name());
            if (c == doomed) {
                DeleteClass(doomed);
                handle = true;  // about a component that is gone
            }
        };
        (loading ? config->OnLoadComponentQuery : config->OnSaveComponentQuery) = query;
        EXPECT_TRUE(loading ? config->Load() : config->Save());
        EXPECT_EQ(asked, (std::vector<std::string>{"Widget", "Other"}));
        if (loading)
            EXPECT_EQ(other->Count(), 5);
        else
            EXPECT_EQ(Stored("TConfigTestForm", "Other.Count"), "5");
        // Another widget to free in the next pass.
        widget = new TConfigWidget(form);
        widget->SetName("Widget");
        config->Entries().GetItem(0)->SetRef(widget);
        config->Entries().GetItem(1)->SetRef(widget);
    }
}

TEST_F(ConfigFileTest, AFailureOfAnyTypeFailsThePassAndGoesNoFurther) {
    struct NotAnException {};
    Record(*config);
    config->BeforeLoad = [](TObject*, TExIniFile*) { throw NotAnException{}; };
    config->AfterSave = [](TObject*, TExIniFile*) { throw 7; };
    bool result = true;
    EXPECT_NO_THROW(result = config->Load());
    EXPECT_FALSE(result);
    EXPECT_NO_THROW(result = config->Save());
    EXPECT_FALSE(result);
    EXPECT_EQ(std::count(events.begin(), events.end(), "LoadError"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "SaveError"), 1);
    EXPECT_EQ(config->BusyState(), TConfigBusyState::idle);
    EXPECT_EQ(config->Store(), nullptr);
}

TEST_F(ConfigFileTest, HostileStoredTextsLeaveTheValuesThatAreThere) {
    const std::string section = std::string(kPath) + "\\TConfigTestForm";
    // A value of another type reads as absent.
    sim.machine.Registry().SetDWord(kUser, section, "Widget.History", 7);
    EXPECT_TRUE(config->Load());
    EXPECT_EQ(widget->History(), "C:\\A;C:\\B;");

    // A malformed file: lines that are no values are ignored; a value that
    // does not convert fails the pass and keeps its property, after what
    // was loaded before it.
    config->SetMode(TConfigMode::cmFile);
    sim.machine.Files().AddFile(kFile,
                                "\x01garbage\r\n[TConfigTestForm\r\n=\r\nno equals\r\n"
                                "[TConfigTestForm]\r\nWidget.History=C:\\Good;\r\n"
                                "Widget.Count=\"9\r\nWidget.Count=4\r\n");
    EXPECT_FALSE(config->Load());
    EXPECT_EQ(widget->History(), "C:\\Good;");
    EXPECT_EQ(widget->Count(), 3);  // "\"9" is no number

    // A number that the property's 32 bits cannot hold fails the pass too.
    for (const char* number : {"4294967396", "-2147483649"}) {
        SCOPED_TRACE(number);
        sim.machine.Files().WriteWholeFile(
            kFile, std::string("[TConfigTestForm]\r\nWidget.Count=") + number + "\r\n");
        EXPECT_FALSE(config->Load());
        EXPECT_EQ(widget->Count(), 3);
    }
}

TEST_F(ConfigFileTest, SuperFormStateNeedsASuperFormOwner) {
    auto* plain = new TConfigFile(widget);
    try {
        plain->SetSaveSuperFormState(true);
        ADD_FAILURE() << "switched on";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "TConfigFile.SaveSuperFormState property not changable: Owner form is not a "
                  "TSuperForm");
    }
    EXPECT_FALSE(plain->SaveSuperFormState());
    plain->SetSaveSuperFormState(false);

    // Read from a description it is taken, and Loaded switches it off.
    auto* holder = new TComponent(form);
    ReadComponentFromText(*holder,
                          "object Holder: TComponent\n"
                          "  object C: TConfigFile\n"
                          "    SaveSuperFormState = True\n"
                          "  end\n"
                          "end\n");
    auto* read = static_cast<TConfigFile*>(holder->FindComponent("C"));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->SaveSuperFormState());
}

TEST_F(ConfigFileTest, AssignCopiesSettingsButNotEventsOrEntries) {
    config->SetSaveSuperFormState(true);
    config->SetSection("S");
    config->SetShowSaveError(false);
    config->SetHintPosition(20);
    config->AfterLoad = [](TObject*, TExIniFile*) {};
    auto* copy = new TConfigFile(form);
    copy->Assign(*config);
    EXPECT_EQ(copy->Section(), "S");
    EXPECT_EQ(copy->Mode(), TConfigMode::cmRegistry);
    EXPECT_EQ(copy->RegistryPath(), kPath);
    EXPECT_EQ(copy->HintPosition(), 20);
    EXPECT_FALSE(copy->ShowSaveError());
    EXPECT_TRUE(copy->SaveSuperFormState());
    EXPECT_FALSE(copy->AfterLoad);
    EXPECT_EQ(copy->Entries().Count(), 0);

    auto* orphan = new TConfigFile(widget);
    orphan->Assign(*config);
    EXPECT_FALSE(orphan->SaveSuperFormState());
}

TEST_F(ConfigFileTest, AFormDescriptionHoldsItsEntriesAndLoadsThemWhenRead) {
    sim.machine.Registry().SetString(kUser, std::string(kPath) + "\\Saved", "Widget.History",
                                     "C:\\Stored;");
    const char* description =
        "object ConfigTestForm: TConfigTestForm\n"
        "  object Widget: TConfigWidget\n"
        "  end\n"
        "  object Config: TConfigFile\n"
        "    AutoLoad = True\n"
        "    Mode = cmRegistry\n"
        "    RegistryPath = 'Software\\Ostrell GbR\\Formaxis\\Test'\n"
        "    SaveSuperFormState = False\n"
        "    Section = 'Saved'\n"
        "    ShowSaveError = False\n"
        "    Entries = <\n"
        "      item\n"
        "        Ref = Widget\n"
        "        Props = <\n"
        "          item\n"
        "            Name = 'History'\n"
        "            Kind = tkLString\n"
        "          end>\n"
        "        Items = <>\n"
        "        SubType = [stPubPropObject]\n"
        "      end>\n"
        "  end\n"
        "end\n";
    for (bool designing : {false, true}) {
        auto* loaded = TCustomForm::Create<TConfigTestForm>(Application);
        loaded->SetDesigning(designing);
        ReadComponentFromText(*loaded, description);
        ASSERT_NE(loaded->Config, nullptr);
        EXPECT_EQ(loaded->Widget->History(), designing ? "C:\\A;C:\\B;" : "C:\\Stored;");
        std::string written = ComponentToText(*loaded->Config);
        EXPECT_NE(written.find("  Entries = <\n    item\n      Ref = ConfigTestForm.Widget\n"),
                  std::string::npos)
            << written;
        FreeComponent(loaded);
    }
}

TEST_F(ConfigFileTest, NamesItsFileAndSection) {
    config->SetMode(TConfigMode::cmFile);
    EXPECT_EQ(config->GetConfigFileName(), "C:\\Setup\\Install.cfg");
    config->SetFileName("Tool.ini");
    EXPECT_EQ(config->GetConfigFileName(), "C:\\Setup\\Tool.ini");
    config->SetFileName("D:\\Data\\Tool.ini");
    EXPECT_EQ(config->GetConfigFileName(), "D:\\Data\\Tool.ini");
    EXPECT_EQ(config->GetSection(), "TConfigTestForm");
    EXPECT_EQ(TConfigFile(nullptr).GetSection(), "");
    EXPECT_EQ(ComponentKey(*form), "ConfigTestForm");
    EXPECT_EQ(ComponentKey(*widget), "Widget");

    // Destroying the component writes nothing.
    DeleteClass(config);
    EXPECT_FALSE(sim.machine.Files().Contents(kFile).has_value());
}

}  // namespace
