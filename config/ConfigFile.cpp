#include "config/ConfigFile.h"

#include <exception>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeInfo.h"
#include "platform/os/Backend.h"
#include "platform/stream/Reader.h"
#include "platform/stream/Writer.h"
#include "runtime/ClassInfo.h"
#include "runtime/Helpers.h"
#include "runtime/Msg.h"
#include "runtime/SuperForm.h"

namespace {

const bool registered = UnitVersion("config/ConfigFile.cpp 3.0");

const char* RequestName(TConfigBusyState state) {
    return state == TConfigBusyState::loading ? "Load" : "Save";
}

const char* RunningName(TConfigBusyState state) {
    return state == TConfigBusyState::loading ? "loading" : "saving";
}

// A class name without its first letter, "TVocalithInstallForm" giving
// "VocalithInstallForm".
std::string WithoutFirstLetter(const std::string& className) {
    return className.empty() ? className : className.substr(1);
}

}  // namespace

const TEnumInfo& ConfigModeEnumInfo() {
    static const TEnumInfo info{"TConfigMode", {"cmFile", "cmRegistry"}};
    return info;
}

std::string ComponentKey(const TComponent& component) {
    if (dynamic_cast<const TCustomForm*>(&component) != nullptr)
        return WithoutFirstLetter(component.ClassName());
    return component.Name();
}

std::string FindSection(TObject& values, std::int32_t index) {
    TClassInfo info(values);
    for (int i = 0; i < info.Count(); ++i) {
        if (info.Select(i) && !info.IsStored() && info.IndexSpecifier() != NoIndexSpecifier &&
            info.IndexSpecifier() == index) {
            return info.Name();
        }
    }
    return kDefaultSection;
}

// ---- TCustomConfigFile ----------------------------------------------------------

const TClassType& TCustomConfigFile::StaticClass() {
    static const TClassType type =
        TClassType::Define<TCustomConfigFile, TExComponent>("TCustomConfigFile");
    return type;
}

TCustomConfigFile::TCustomConfigFile(TComponent* owner)
    : TExComponent(owner),
      superForm_(dynamic_cast<TSuperForm*>(owner)),
      entries_(std::make_unique<TComponentEntries>(this, 0)) {}

void TCustomConfigFile::AfterConstruction() {
    TExComponent::AfterConstruction();
    // No handler can be assigned yet; a descendant that overrides
    // GetDefaults puts its defaults in place here.
    GetDefaults();
}

TCustomConfigFile::~TCustomConfigFile() {
    CloseStore();
}

void TCustomConfigFile::SetSaveSuperFormState(bool value) {
    if (IsReading()) {
        saveSuperFormState_ = value;
        return;
    }
    if (value == saveSuperFormState_)
        return;
    if (value && superForm_ == nullptr) {
        throw Exception(ClassName() +
                        ".SaveSuperFormState property not changable: Owner form is not a "
                        "TSuperForm");
    }
    saveSuperFormState_ = value;
}

void TCustomConfigFile::DefineProperties(TFiler& filer) {
    TExComponent::DefineProperties(filer);
    filer.DefineProperty(
        "Entries", [this](TReader& reader) { reader.ReadCollection(*entries_); },
        [this](TWriter& writer) { writer.WriteCollection(*entries_); }, entries_->Count() > 0);
}

void TCustomConfigFile::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TCustomConfigFile*>(&source);
    if (other == nullptr) {
        TExComponent::Assign(source);
        return;
    }
    autoLoad_ = other->autoLoad_;
    fileName_ = other->fileName_;
    hintPosition_ = other->hintPosition_;
    hintsEnabled_ = other->hintsEnabled_;
    mode_ = other->mode_;
    registryPath_ = other->registryPath_;
    registryRoot_ = other->registryRoot_;
    if (superForm_ != nullptr)
        saveSuperFormState_ = other->saveSuperFormState_;
    section_ = other->section_;
    loadErrorCaption_ = other->loadErrorCaption_;
    loadErrorText_ = other->loadErrorText_;
    saveErrorCaption_ = other->saveErrorCaption_;
    saveErrorText_ = other->saveErrorText_;
    showLoadError_ = other->showLoadError_;
    showSaveError_ = other->showSaveError_;
}

void TCustomConfigFile::Loaded() {
    TExComponent::Loaded();
    TMainEntries::Init(*entries_);
    if (superForm_ == nullptr)
        saveSuperFormState_ = false;
    if (autoLoad_ && !IsDesigning())
        Load();
}

void TCustomConfigFile::Notification(TComponent* component, TOperation operation) {
    TExComponent::Notification(component, operation);
    if (entries_ != nullptr)
        entries_->Notification(component, operation);
}

// ---- public passes ---------------------------------------------------------------

bool TCustomConfigFile::Load() {
    return DoLoad(nullptr);
}

bool TCustomConfigFile::Save() {
    return DoSave(nullptr);
}

bool TCustomConfigFile::LoadComponent(TComponent* component) {
    return component == nullptr || DoLoad(component);
}

bool TCustomConfigFile::SaveComponent(TComponent* component) {
    return component == nullptr || DoSave(component);
}

// ---- event triggers --------------------------------------------------------------

bool TCustomConfigFile::LoadComponentQuery(TComponent* component) {
    bool doHandle = true;
    OnLoadComponentQuery(this, component, doHandle);
    return doHandle;
}

bool TCustomConfigFile::SaveComponentQuery(TComponent* component) {
    bool doHandle = true;
    OnSaveComponentQuery(this, component, doHandle);
    return doHandle;
}

bool TCustomConfigFile::CheckValues() {
    bool ok = true;
    OnCheckValues(this, ok);
    return ok;
}

TObject* TCustomConfigFile::GetInstance() {
    TObject* instance = nullptr;
    OnGetInstance(this, instance);
    return instance;
}

void TCustomConfigFile::DoAfterLoad() {
    AfterLoad(this, store_.get());
}

void TCustomConfigFile::DoAfterSave() {
    AfterSave(this, store_.get());
}

void TCustomConfigFile::DoBeforeLoad() {
    BeforeLoad(this, store_.get());
}

void TCustomConfigFile::DoBeforeSave() {
    BeforeSave(this, store_.get());
}

void TCustomConfigFile::GetDefaults() {
    OnGetDefaults(this);
}

// ---- store -----------------------------------------------------------------------

std::string TCustomConfigFile::GetConfigFileName() const {
    std::string name = fileName_.empty()
                           ? ChangeFileExt(ExtractFileName(os::files().ProgramPath()), ".cfg")
                           : fileName_;
    return ExpandApplicationDir(name);
}

std::string TCustomConfigFile::GetSection() const {
    if (!section_.empty())
        return section_;
    return Owner() != nullptr ? Owner()->ClassName() : std::string();
}

void TCustomConfigFile::OpenStore(bool loading) {
    CloseStore();
    if (mode_ == TConfigMode::cmFile)
        store_ = TExIniFile::Create(GetConfigFileName());
    else
        store_ = TExIniFile::CreateInRegistry(registryRoot_, registryPath_, !loading);
    store_->SetHintPosition(hintPosition_);
    store_->SetHintsEnabled(hintsEnabled_);
    store_->SetKeepComments(true);
}

void TCustomConfigFile::CloseStore() {
    store_.reset();
}

// ---- passes ----------------------------------------------------------------------

void TCustomConfigFile::CheckReentrance(TConfigBusyState request) const {
    if (busyState_ == TConfigBusyState::idle)
        return;
    throw ECriticalError(ClassName() + ": Invalid reentrance. " + RequestName(request) +
                         " request while " + RunningName(busyState_) +
                         " not possible. Change your conception");
}

std::string TCustomConfigFile::SuperFormKey() const {
    return WithoutFirstLetter(superForm_->ClassName());
}

// Runs steps with the store open, then the After event however the steps
// ended, then commits what was written, so that a failed write is this
// pass's failure rather than one lost when the store is freed. Any failure
// is reported and gives false.
template <typename Steps>
bool TCustomConfigFile::RunGuarded(bool loading, Steps steps) {
    try {
        if (loading && mode_ == TConfigMode::cmFile) {
            // A missing file, or one that another process holds open, fails here.
            std::string file = GetConfigFileName();
            if (!os::files().OpenExclusive(file))
                throw EIniFileError("Cannot open " + file);
        }
        OpenStore(loading);
        std::exception_ptr failure;
        try {
            steps();
        } catch (...) {
            failure = std::current_exception();
        }
        if (loading)
            DoAfterLoad();
        else
            DoAfterSave();
        if (failure)
            std::rethrow_exception(failure);
        store_->Commit();
        return true;
    } catch (...) {
        // Any failure, of whatever type, ends the pass with false.
        if (loading) {
            if (showLoadError_)
                Msg(loadErrorText_, loadErrorCaption_, mkError, 0, 0);
            OnLoadError(this);
        } else {
            if (showSaveError_)
                Msg(saveErrorText_, saveErrorCaption_, mkError, 0, 0);
            OnSaveError(this);
        }
        return false;
    }
}

bool TCustomConfigFile::DoLoad(TComponent* only) {
    CheckReentrance(TConfigBusyState::loading);
    busyState_ = TConfigBusyState::loading;
    ScopeExit idle([this] { busyState_ = TConfigBusyState::idle; });
    ScopeExit close([this] { CloseStore(); });

    TMainEntries::Init(*entries_);
    TObject* values = GetInstance();
    const bool full = only == nullptr;
    if (full)
        GetDefaults();
    CloseStore();
    bool result = RunGuarded(true, [&] {
        DoBeforeLoad();
        if (saveSuperFormState_ && superForm_ != nullptr) {
            std::string state = store_->ReadString(GetSection(), SuperFormKey(), "");
            if (!state.empty())
                superForm_->SetWindowStateData(state);
        }
        ProcessEntries(true, only);
        if (full && values != nullptr) {
            ProcessValuesObject(true, *values);
            if (!CheckValues())
                throw EStreamError(ClassName() + ".CheckValues failed");
        }
    });
    CloseStore();
    if (full && !result)
        GetDefaults();
    return result;
}

bool TCustomConfigFile::DoSave(TComponent* only) {
    CheckReentrance(TConfigBusyState::saving);
    busyState_ = TConfigBusyState::saving;
    ScopeExit idle([this] { busyState_ = TConfigBusyState::idle; });
    ScopeExit close([this] { CloseStore(); });

    TMainEntries::Init(*entries_);
    TObject* values = GetInstance();
    const bool full = only == nullptr;
    return RunGuarded(false, [&] {
        DoBeforeSave();
        if (saveSuperFormState_ && superForm_ != nullptr) {
            store_->WriteString(GetSection(), SuperFormKey(), superForm_->GetWindowStateData());
        }
        ProcessEntries(false, only);
        if (full && values != nullptr)
            ProcessValuesObject(false, *values);
    });
}

void TCustomConfigFile::ProcessEntries(bool loading, TComponent* only) {
    ScopeExit restoreHints([this, hints = store_->HintsEnabled()] {
        if (store_ != nullptr)
            store_->SetHintsEnabled(hints);
    });
    const std::string section = GetSection();
    // A query handler may free a component; its entries then lose it and
    // are passed over for the rest of the pass.
    std::vector<TComponent*> refs;
    for (int i = 0; i < entries_->Count(); ++i)
        refs.push_back(entries_->GetItem(i)->GetRef());
    TStringList list;
    for (int i = 0; i < entries_->Count(); ++i) {
        TComponentEntry& entry = *entries_->GetItem(i);
        if (entry.GetRef() == nullptr && i < static_cast<int>(refs.size()) && refs[i] != nullptr)
            continue;
        TMainEntry::MoveSubItemsToStrings(entry, true, list);
        for (int line = 0; line < list.Count(); ++line) {
            auto* property = static_cast<TPropertyEntry*>(list.Objects(line));
            ProcessProperty(loading, only, section, *property, list.Get(line));
        }
        list.Clear();
    }
}

void TCustomConfigFile::ProcessProperty(bool loading, TComponent* only, const std::string& section,
                                        TPropertyEntry& property, const std::string& path) {
    TComponent* component = property.Entry().GetRef();
    if (component == nullptr || (only != nullptr && component != only))
        return;  // (none: a handler freed it earlier in this pass)
    const bool handle = loading ? LoadComponentQuery(component) : SaveComponentQuery(component);
    // The handler may have freed the component: its entry no longer has it.
    if (!handle || property.Entry().GetRef() != component)
        return;
    const std::string name = ComponentKey(*component) + "." + path;
    const std::string& typDef = property.GetTypDef();
    store_->SetHintsEnabled(!typDef.empty());
    const std::string current = property.GetValue().ToString();
    if (loading) {
        std::string stored = store_->ReadString(section, name, current);
        if (stored != current)
            property.SetValue(Variant(stored));
    } else {
        store_->WriteStringEx(section, name, current, typDef);
    }
}

void TCustomConfigFile::ProcessValuesObject(bool loading, TObject& values) {
    TClassInfo info(values);
    for (int i = 0; i < info.Count(); ++i) {
        if (!info.Select(i) || !info.IsStored())
            continue;
        const std::string section = FindSection(values, info.IndexSpecifier());
        if (loading) {
            if (info.Access() != (afReadable | afWritable))
                continue;
            std::string current = info.GetValue().ToString();
            info.SetValue(Variant(store_->ReadString(section, info.Name(), current)));
        } else if ((info.Access() & afReadable) != 0) {
            store_->WriteStringEx(section, info.Name(), info.GetValue().ToString(), info.TypDef());
        }
    }
}

// ---- TConfigFile -----------------------------------------------------------------

const TClassType& TConfigFile::StaticClass() {
    using P = Prop<TCustomConfigFile>;
    using C = TCustomConfigFile;
    namespace d = config_defaults;
    static const TClassType type =
        TClassType::Define<TConfigFile, TCustomConfigFile>("TConfigFile")
            .Property(P::Bool("AutoLoad", &C::AutoLoad, &C::SetAutoLoad, false))
            .Property(P::Object<TComponent>(
                          "ConfigFile", [](const C&) -> TComponent* { return nullptr; },
                          [](C&, TComponent*) {})
                          .Stored(TStoredRule::Never))
            .Property(P::Str("FileName", &C::FileName, &C::SetFileName, "TFName"))
            .Property(
                P::Int("HintPosition", &C::HintPosition, &C::SetHintPosition, d::kHintPosition))
            .Property(P::Bool("HintsEnabled", &C::HintsEnabled, &C::SetHintsEnabled, true))
            .Property(P::Enum<TConfigMode>("Mode", ConfigModeEnumInfo(), &C::Mode, &C::SetMode,
                                           TConfigMode::cmFile))
            .Property(P::Str("RegistryPath", &C::RegistryPath, &C::SetRegistryPath))
            .Property(P::Enum<TRegistryKey>("RegistryRoot", RegistryKeyEnumInfo(), &C::RegistryRoot,
                                            &C::SetRegistryRoot, d::kRegistryRoot))
            .Property(P::Bool("SaveSuperFormState", &C::SaveSuperFormState,
                              &C::SetSaveSuperFormState, false)
                          .Stored(TStoredRule::Always))
            .Property(P::Str("Section", &C::Section, &C::SetSection))
            .Property(P::Str("LoadErrorCaption", &C::LoadErrorCaption, &C::SetLoadErrorCaption))
            .Property(P::Str("LoadErrorText", &C::LoadErrorText, &C::SetLoadErrorText))
            .Property(P::Str("SaveErrorCaption", &C::SaveErrorCaption, &C::SetSaveErrorCaption))
            .Property(P::Str("SaveErrorText", &C::SaveErrorText, &C::SetSaveErrorText))
            .Property(P::Bool("ShowLoadError", &C::ShowLoadError, &C::SetShowLoadError, false))
            .Property(P::Bool("ShowSaveError", &C::ShowSaveError, &C::SetShowSaveError, true))
            .Property(P::Event("OnCheckValues", &C::OnCheckValues, "TCheckEvent"))
            .Property(P::Event("OnGetDefaults", &C::OnGetDefaults, "TNotifyEvent"))
            .Property(P::Event("OnGetInstance", &C::OnGetInstance, "TGetInstanceEvent"))
            .Property(P::Event("AfterLoad", &C::AfterLoad, "TExIniFileEvent"))
            .Property(P::Event("AfterSave", &C::AfterSave, "TExIniFileEvent"))
            .Property(P::Event("BeforeLoad", &C::BeforeLoad, "TExIniFileEvent"))
            .Property(P::Event("BeforeSave", &C::BeforeSave, "TExIniFileEvent"))
            .Property(P::Event("OnLoadComponentQuery", &C::OnLoadComponentQuery, "TQueryEvent"))
            .Property(P::Event("OnSaveComponentQuery", &C::OnSaveComponentQuery, "TQueryEvent"));
    return type;
}
