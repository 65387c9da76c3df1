#include "runtime/Msg.h"

#include "platform/controls/Application.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/os/Backend.h"
#include "runtime/Helpers.h"

namespace {

const bool registered = UnitVersion("runtime/Msg.cpp 3.0");

std::uint32_t IconFlags(int kind) {
    switch (kind) {
        case mkPlain:
            return 0;
        case mkError:
            return os::MB_ICONERROR;
        case mkInformation:
            return os::MB_ICONINFORMATION;
        case mkWarning:
            return os::MB_ICONWARNING;
        case mkConfirmation:
            return os::MB_ICONQUESTION;
        default:
            CaseError("Msg kind " + IntToStr(kind));
    }
}

std::uint32_t ButtonFlags(TMsgButtons buttons) {
    if (buttons == 0 || buttons == MsgButtons({mbOK}))
        return os::MB_OK;
    if (buttons == MsgButtons({mbOK, mbCancel}))
        return os::MB_OKCANCEL;
    if (buttons == MsgButtons({mbYes, mbNo}))
        return os::MB_YESNO;
    if (buttons == MsgButtons({mbYes, mbNo, mbCancel}))
        return os::MB_YESNOCANCEL;
    if (buttons == MsgButtons({mbRetry, mbCancel}))
        return os::MB_RETRYCANCEL;
    if (buttons == MsgButtons({mbAbort, mbRetry, mbIgnore}))
        return os::MB_ABORTRETRYIGNORE;
    CaseError("Msg buttons " + IntToStr(buttons));
}

}  // namespace

int Msg(const std::string& text, const std::string& caption, int kind, TMsgButtons buttons,
        int helpContext) {
    (void)helpContext;
    std::uint32_t flags = IconFlags(kind) | ButtonFlags(buttons);
    std::string title = caption.empty() ? MsgDefaultTitle() : caption;
    os::Windowing& windowing = os::windowing();
    return windowing.ShowMessageBox(windowing.ApplicationWindow(), text, title, flags);
}

std::string MsgDefaultTitle() {
    if (Application != nullptr)
        return Application->Title();
    return ProgramName();
}
