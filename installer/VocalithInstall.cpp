#include "installer/VocalithInstall.h"

#include "config/ConfigClasses.h"
#include "controls/ControlClasses.h"
#include "dialogs/DialogClasses.h"
#include "installer/VocalithInstallMain.h"
#include "platform/controls/Application.h"
#include "platform/controls/Register.h"
#include "runtime/Helpers.h"
#include "runtime/RuntimeClasses.h"

namespace {
const bool registered = UnitVersion("installer/VocalithInstall.cpp 1.0");
}

void RegisterSetupClasses() {
    RegisterCoreClasses();
    RegisterControlClasses();
    RegisterRuntimeClasses();
    RegisterDialogClasses();
    RegisterComboControlClasses();
    RegisterConfigClasses();
    RegisterInstallerClasses();
}

int VocalithInstall() {
    Application->SetTitle("Setup");
    Application->Initialize();
    Application->SetShowMainForm(false);
    TVocalithInstallForm* form = nullptr;
    try {
        Application->CreateForm(form);
    } catch (...) {
        // A window that cannot be made from its description: say why and end.
        Application->HandleException(nullptr);
        return 1;
    }
    if (form->Ready()) {
        form->Show();
    } else {
        Application->Terminate();
    }
    Application->Run();
    // The exit code of the quit that ended the program: 0 unless another
    // program asked for a different one.
    return Application->ExitCode();
}
