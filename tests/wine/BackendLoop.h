#pragma once
// The message loop of the backend's own probes (Probe.exe, CopyProbe.exe),
// which drive the seam without the class library: it runs until the quit
// message, and a failure of one message goes into the form's log instead of
// ending the probe.

#include <exception>
#include <string>

#include "platform/os/Backend.h"

template <class Form>
void RunBackendLoop(Form& form) {
    os::Windowing& w = os::windowing();
    for (;;) {
        try {
            if (w.HandleMessage() == os::LoopTurn::Quit)
                return;
        } catch (const std::exception& error) {
            form.Log(std::string("error: ") + error.what());
        }
    }
}
