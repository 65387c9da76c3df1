#pragma once
// What the class-library probe programs share: placing a named control, and
// running one form built by a function on the real backend until it closes.

#include <string>

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/os/Backend.h"
#include "platform/win32/Backend.h"

namespace probe {

// A control of class T owned by owner, named and placed on parent.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
         int width, int height) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// Installs the real backend, makes the application with the title, lets
// build fill the main form and runs the message loop; the program's exit code.
template <class Build>
int Run(const std::string& title, Build build) {
    win32::Backend backend;
    os::InstallBackend(&backend);
    {
        ScopedApplication app;
        Application->SetTitle(title);
        Application->Initialize();
        TForm* form = nullptr;
        Application->CreateForm(form);
        build(form);
        Application->Run();
    }
    os::InstallBackend(nullptr);
    return 0;
}

}  // namespace probe
