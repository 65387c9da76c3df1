#include "platform/win32/LabelPeer.h"

namespace win32 {

void LabelPeer::Describe(const os::PeerSpec& params, WindowSpec& window) {
    window.systemClass = L"STATIC";
    window.style = params.alignment == 1   ? SS_RIGHT
                   : params.alignment == 2 ? SS_CENTER
                   : params.wordWrap       ? SS_LEFT
                                           : SS_LEFTNOWORDWRAP;
}

}  // namespace win32
