#include "platform/win32/PeerFactory.h"

#include <utility>

#include "platform/win32/CheckBoxPeer.h"
#include "platform/win32/FlatButtonPeer.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/GroupBoxPeer.h"
#include "platform/win32/LabelPeer.h"
#include "platform/win32/PanelPeer.h"
#include "platform/win32/PushButtonPeer.h"
#include "platform/win32/RadioButtonPeer.h"

namespace win32 {

namespace {

// A peer of class P with its window. The window is made once P is whole and
// destroyed before P's part of the object goes, so that every message the
// window gets on the way in and out (the first ones of a form's own class, a
// combo box's edit line going with it) reaches P's handlers.
template <class P>
class Live final : public P {
  public:
    template <class... Extra>
    Live(Windowing& windowing, const os::PeerSpec& params, WindowPeer* parent, os::PeerHost& host,
         Extra&&... extra)
        : P(windowing, params, host, std::forward<Extra>(extra)...) {
        try {
            this->Create(params, parent);
        } catch (...) {
            this->Destroy();  // a window made before the failure goes with the peer
            throw;
        }
    }
    ~Live() override { this->Destroy(); }
};

}  // namespace

std::unique_ptr<WindowPeer> MakePeer(Windowing& windowing, const os::PeerSpec& params,
                                     WindowPeer* parent, os::PeerHost& host) {
    switch (params.kind) {
        case os::PeerKind::Form:
            return std::make_unique<Live<FormPeer>>(windowing, params, parent, host);
        case os::PeerKind::Panel:
            return std::make_unique<Live<PanelPeer>>(windowing, params, parent, host);
        case os::PeerKind::GroupBox:
            return std::make_unique<Live<GroupBoxPeer>>(windowing, params, parent, host);
        case os::PeerKind::Label:
            return std::make_unique<Live<LabelPeer>>(windowing, params, parent, host);
        case os::PeerKind::CheckBox:
            return std::make_unique<Live<CheckBoxPeer>>(windowing, params, parent, host);
        case os::PeerKind::RadioButton:
            return std::make_unique<Live<RadioButtonPeer>>(windowing, params, parent, host);
        case os::PeerKind::PushButton:
            return std::make_unique<Live<PushButtonPeer>>(windowing, params, parent, host);
        case os::PeerKind::FlatButton:
            return std::make_unique<Live<FlatButtonPeer>>(windowing, params, parent, host);
        default:
            return std::make_unique<Live<WindowPeer>>(windowing, params, parent, host);
    }
}

}  // namespace win32
