#include "installer/InstallRun.h"

#include "installer/FileTransfer.h"
#include "installer/MessageKeys.h"
#include "installer/PackageRegistration.h"
#include "platform/controls/Registry.h"
#include "platform/controls/RichEdit.h"
#include "platform/core/StrUtils.h"
#include "platform/os/Backend.h"
#include "runtime/Helpers.h"
#include "runtime/Vocalith.h"

namespace {

const bool registered = UnitVersion("installer/InstallRun.cpp 1.0");

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

bool IsProgramFolder(const std::string& dir) {
    if (dir.empty())
        return false;
    const std::string program = RemoveBackslash(GetApplicationDir());
    // The same folder by another way (a short name, a link) counts as well:
    // an uninstall through it would delete the distribution. A relative text
    // names no folder (see InstallationFolder), so it is not looked up.
    return SameText(ExpandFileNameByDir("", dir), program) ||
           (IsFullyQualified(dir) && os::files().SameFile(dir, program));
}

bool IsFullyQualified(const std::string& path) {
    if (path.size() < 3)
        return false;
    const char d = path[0];
    const bool letter = (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
    if (letter && path[1] == ':' && IsSeparator(path[2]))
        return true;
    // "\\server\share" with both names, but not the device namespaces "\\.\"
    // and "\\?\".
    if (!IsSeparator(path[0]) || !IsSeparator(path[1]))
        return false;
    const std::size_t serverEnd = path.find_first_of("\\/", 2);
    if (serverEnd == std::string::npos || serverEnd == 2 || serverEnd + 1 == path.size() ||
        IsSeparator(path[serverEnd + 1]))
        return false;
    const std::string_view server(path.data() + 2, serverEnd - 2);
    return server != "." && server != "?";
}

TInstallRun::TInstallRun(TWinControl& window, const TVocalith& texts, TRegistry& registry)
    : texts_(texts), registry_(registry), log_(TComponent::Create<TRichEdit>(&window)) {
    log_->SetAlign(alClient);
    log_->SetParentColor(true);
    log_->SetReadOnly(true);
    log_->SetScrollBars(ssBoth);
    log_->SetWordWrap(false);
    log_->SetParent(&window);
}

void TInstallRun::Append(const char* key, const std::vector<std::string>& args) {
    AppendLine(Format(texts_.GetString(key), args));
}

void TInstallRun::AppendLine(const std::string& line) {
    log_->Lines()->Add(line);
}

void TInstallRun::Execute(const RunChoices& choices) {
    ReportAllErrors = true;
    Installing = choices.installing;
    Append(Installing ? msgkey::InstStatus : msgkey::UninstStatus);
    AppendLine("");

    if (choices.folder)
        InstallationFolder(*choices.folder, choices.found);
    // Only the installation folder passes over the program's own folder. The
    // Windows directory and a Bin folder are handled wherever the program
    // lies: its files copied onto themselves stay as they are, and an
    // uninstall takes the package's files out of them, as asked.
    if (choices.windowsDir)
        TransferGroups(InstallTarget::Windows, *choices.windowsDir, choices.found);
    for (int v = dv3; v <= dv5; ++v) {
        const auto version = static_cast<DelphiVersion>(v);
        if (choices.found[v] && choices.binChosen[v])
            TransferGroups(BinTarget(version), choices.binDirs[v], choices.found);
    }

    // Uninstall takes the package out of every found version's list.
    RegisterPackages(choices, !Installing, "Known Packages");
    // Registering also takes the package off the list of disabled ones.
    Installing = false;
    RegisterPackages(choices, false, "Disabled Packages");
}

void TInstallRun::InstallationFolder(const std::string& folder, const VersionFlags& found) {
    if (IsProgramFolder(folder))
        return;
    // A relative text names a different folder depending on where the
    // program was started from, so it names none.
    const bool usable = IsFullyQualified(folder);
    bool ready = false;
    if (Installing) {
        if (usable && DirExist(folder)) {
            Append(msgkey::DirAlreadyExists, {folder});
            ready = true;
        } else {
            ready = usable && CreateDirRecurse(folder);
            Append(ready ? msgkey::DirCreated : msgkey::EDirCreate, {folder});
        }
    } else {
        ready = usable && DirExist(folder);
        if (!ready)
            Append(msgkey::EDirNotFound, {folder});
    }
    if (!ready)
        return;
    TransferGroups(InstallTarget::Folder, folder, found);
    if (!Installing) {
        // Only an empty folder goes: a file of the user's keeps it.
        const bool removed = os::files().RemoveDir(folder);
        Append(removed ? msgkey::DirDeleted : msgkey::EDirDelete, {folder});
    }
}

void TInstallRun::TransferGroups(InstallTarget target, const std::string& dir,
                                 const VersionFlags& found) {
    for (const TargetGroup& step : GroupsFor(target, found)) {
        ReportAllErrors = !step.quiet;
        TransferFiles(*this, *step.group, dir);
    }
    ReportAllErrors = true;
}

void TInstallRun::RegisterPackages(const RunChoices& choices, bool allFound, const char* list) {
    for (int v = dv3; v <= dv5; ++v) {
        const auto version = static_cast<DelphiVersion>(v);
        if (!choices.found[v] || !(allFound || choices.registerChosen[v]))
            continue;
        const std::string path = ExpandFileNameByDir(DesignPackage(version), choices.binDirs[v]);
        RegisterPackage(*this, registry_, DelphiKey(version) + "\\" + list, path);
    }
}
