#include "installer/PackageRegistration.h"

#include "installer/InstallRun.h"
#include "installer/MessageKeys.h"
#include "platform/controls/Registry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("installer/PackageRegistration.cpp 1.0");
}  // namespace

void RegisterPackage(TInstallRun& run, TRegistry& registry, const std::string& key,
                     const std::string& packagePath) {
    registry.CloseKey();
    registry.SetRootKey(os::RootKey::CurrentUser);
    // The IDE makes its lists; a user who never started it has none.
    if (!registry.OpenKey(key, false))
        return;
    const std::string file = ExtractFileName(packagePath);
    if (!run.Installing) {
        // Not registered, or not removable: either way there is nothing to
        // say, whatever the registry raised.
        try {
            registry.DeleteValue(packagePath);
        } catch (...) {
        }
        return;
    }
    // Whatever goes wrong here, of whatever type, is this package's failure
    // and one log line; the run goes on.
    try {
        // A package whose copy failed must not be announced to the IDE.
        if (!FileExist(packagePath))
            Abort();
        registry.WriteString(packagePath, kPackageDescription);
        run.Append(msgkey::PackageRegistered, {file});
    } catch (...) {
        run.Append(msgkey::EPackageRegister, {file});
    }
}
