#pragma once
// The configuration component: keeps chosen properties of a form's components
// from one run of the program to the next, in an INI-style file or below a
// registry key (Mode).
//
// Entries names the components (the form itself included) and their
// properties to keep. Every load and save pass can also carry the owner
// form's window state (SaveSuperFormState, for an owner that is a
// TSuperForm) and the published properties of a values object handed over by
// OnGetInstance.
//
// Storage layout, per value (section, value name = value text):
//   window state       [GetSection]   <form class without its T> = "Left,Top,Width,Height"
//   an entry           [GetSection]   <ComponentKey>.<property path> = the value as text
//   values object      [FindSection]  <property name> = the value as text
// where ComponentKey is a form's class name without its first letter
// ("VocalithInstallForm") and any other component's Name ("FolderSelect").
// A values-object property that is not stored and has an index specifier
// names the section of the stored properties with the same index; every
// other stored property lands in "Default Section".
//
// A pass never raises to its caller: a failure (a missing or locked file, a
// store that cannot be opened or written, a setter or handler that raises, a
// CheckValues that says no) makes it return False, shows the error box when
// ShowLoadError or ShowSaveError says so and calls OnLoadError or
// OnSaveError. The one exception is a pass started while another runs (from
// a handler or a setter called by it): ECriticalError, raised to the caller
// of the nested operation before it starts.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Events.h"
#include "runtime/Entries.h"
#include "runtime/ExComponent.h"
#include "runtime/ExIniFile.h"
#include "runtime/RegistryKey.h"

class TSuperForm;

enum class TConfigMode { cmFile, cmRegistry };
const TEnumInfo& ConfigModeEnumInfo();

enum class TConfigBusyState { idle, loading, saving };

using TCheckEvent = TEvent<TObject*, bool&>;
using TGetInstanceEvent = TEvent<TObject*, TObject*&>;
using TExIniFileEvent = TEvent<TObject*, TExIniFile*>;
using TQueryEvent = TEvent<TObject*, TComponent*, bool&>;

// The section of values-object properties that no section property claims.
inline constexpr const char* kDefaultSection = "Default Section";

// The declared defaults, which construction and the class table share.
namespace config_defaults {
inline constexpr int kHintPosition = 49;
inline constexpr const char* kRegistryPath = "Software\\Ostrell GbR\\MyApplication";
inline constexpr TRegistryKey kRegistryRoot = TRegistryKey::rkCurrentUser;
inline constexpr const char* kLoadErrorText = "Configuration file could not be loaded.";
inline constexpr const char* kSaveErrorText = "Configuration file could not be saved.";
}  // namespace config_defaults

class TCustomConfigFile : public TExComponent {
    PF_CLASS(TCustomConfigFile)
  public:
    explicit TCustomConfigFile(TComponent* owner);
    ~TCustomConfigFile() override;

    // ---- the passes (all return whether the pass succeeded) ----
    virtual bool Load();
    virtual bool Save();
    // A pass restricted to the entries of component; with none, nothing at
    // all happens and the result is True.
    virtual bool LoadComponent(TComponent* component);
    virtual bool SaveComponent(TComponent* component);

    // ---- settings ----
    bool AutoLoad() const { return autoLoad_; }
    void SetAutoLoad(bool value) { autoLoad_ = value; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& value) { fileName_ = value; }
    int HintPosition() const { return hintPosition_; }
    void SetHintPosition(int value) { hintPosition_ = value; }
    bool HintsEnabled() const { return hintsEnabled_; }
    void SetHintsEnabled(bool value) { hintsEnabled_ = value; }
    TConfigMode Mode() const { return mode_; }
    void SetMode(TConfigMode value) { mode_ = value; }
    const std::string& RegistryPath() const { return registryPath_; }
    void SetRegistryPath(const std::string& value) { registryPath_ = value; }
    TRegistryKey RegistryRoot() const { return registryRoot_; }
    void SetRegistryRoot(TRegistryKey value) { registryRoot_ = value; }
    bool SaveSuperFormState() const { return saveSuperFormState_; }
    // Switching it on needs an owner form that is a TSuperForm (Exception
    // otherwise); while read from a form description it is taken as it is.
    void SetSaveSuperFormState(bool value);
    const std::string& Section() const { return section_; }
    void SetSection(const std::string& value) { section_ = value; }
    const std::string& LoadErrorCaption() const { return loadErrorCaption_; }
    void SetLoadErrorCaption(const std::string& value) { loadErrorCaption_ = value; }
    const std::string& LoadErrorText() const { return loadErrorText_; }
    void SetLoadErrorText(const std::string& value) { loadErrorText_ = value; }
    const std::string& SaveErrorCaption() const { return saveErrorCaption_; }
    void SetSaveErrorCaption(const std::string& value) { saveErrorCaption_ = value; }
    const std::string& SaveErrorText() const { return saveErrorText_; }
    void SetSaveErrorText(const std::string& value) { saveErrorText_ = value; }
    bool ShowLoadError() const { return showLoadError_; }
    void SetShowLoadError(bool value) { showLoadError_ = value; }
    bool ShowSaveError() const { return showSaveError_; }
    void SetShowSaveError(bool value) { showSaveError_ = value; }

    TSuperForm* SuperForm() const { return superForm_; }
    TComponentEntries& Entries() const { return *entries_; }
    TConfigBusyState BusyState() const { return busyState_; }
    // The open store: only while a pass runs.
    TExIniFile* Store() const { return store_.get(); }

    // The file of file mode: FileName, or the program's name with ".cfg",
    // in the program's folder unless it names a folder of its own.
    std::string GetConfigFileName() const;
    // Section, or the owner's class name when it is empty.
    std::string GetSection() const;

    // ---- events ----
    TCheckEvent OnCheckValues;
    TNotifyEvent OnGetDefaults;
    TGetInstanceEvent OnGetInstance;
    TExIniFileEvent AfterLoad;
    TExIniFileEvent AfterSave;
    TExIniFileEvent BeforeLoad;
    TExIniFileEvent BeforeSave;
    TQueryEvent OnLoadComponentQuery;
    TQueryEvent OnSaveComponentQuery;
    // Called when a pass fails; not published.
    TNotifyEvent OnLoadError;
    TNotifyEvent OnSaveError;

    // Calls GetDefaults once the whole component exists.
    void AfterConstruction() override;
    void DefineProperties(TFiler& filer) override;
    void Assign(const TPersistent& source) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

  protected:
    // Event triggers: each fires its event when one is assigned.
    virtual bool LoadComponentQuery(TComponent* component);
    virtual bool SaveComponentQuery(TComponent* component);
    virtual bool CheckValues();
    virtual TObject* GetInstance();
    virtual void DoAfterLoad();
    virtual void DoAfterSave();
    virtual void DoBeforeLoad();
    virtual void DoBeforeSave();
    virtual void GetDefaults();

    // The passes, on all entries (only == null) or on those of one component.
    bool DoLoad(TComponent* only);
    bool DoSave(TComponent* only);

    void OpenStore(bool loading);
    void CloseStore();

  private:
    void CheckReentrance(TConfigBusyState request) const;
    // Runs the guarded part of a pass; false (after the error box and event)
    // when it failed.
    template <typename Steps>
    bool RunGuarded(bool loading, Steps steps);
    void ProcessEntries(bool loading, TComponent* only);
    void ProcessProperty(bool loading, TComponent* only, const std::string& section,
                         TPropertyEntry& property, const std::string& path);
    void ProcessValuesObject(bool loading, TObject& values);
    std::string SuperFormKey() const;

    TSuperForm* superForm_ = nullptr;
    std::unique_ptr<TComponentEntries> entries_;
    TConfigBusyState busyState_ = TConfigBusyState::idle;
    bool autoLoad_ = false;
    std::string fileName_;
    int hintPosition_ = config_defaults::kHintPosition;
    bool hintsEnabled_ = true;
    TConfigMode mode_ = TConfigMode::cmFile;
    std::string registryPath_ = config_defaults::kRegistryPath;
    TRegistryKey registryRoot_ = config_defaults::kRegistryRoot;
    bool saveSuperFormState_ = false;
    std::string section_;
    std::string loadErrorCaption_;
    std::string loadErrorText_ = config_defaults::kLoadErrorText;
    std::string saveErrorCaption_;
    std::string saveErrorText_ = config_defaults::kSaveErrorText;
    bool showLoadError_ = false;
    bool showSaveError_ = true;
    std::unique_ptr<TExIniFile> store_;
};

// The class that forms hold: publishes the settings and events.
class TConfigFile : public TCustomConfigFile {
    PF_CLASS(TConfigFile)
  public:
    explicit TConfigFile(TComponent* owner) : TCustomConfigFile(owner) {}
};

// The key of a component in value names: a form's class name without its
// first letter, any other component's Name.
std::string ComponentKey(const TComponent& component);

// The section of values-object properties with index specifier index: the
// name of the first published property of values that is not stored and has
// that index, else "Default Section".
std::string FindSection(TObject& values, std::int32_t index);
