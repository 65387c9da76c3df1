#include "platform/win32/PeerFactory.h"

#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/win32/CheckBoxPeer.h"
#include "platform/win32/ComboBoxPeer.h"
#include "platform/win32/FlatButtonPeer.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/GroupBoxPeer.h"
#include "platform/win32/LabelPeer.h"
#include "platform/win32/PanelPeer.h"
#include "platform/win32/PushButtonPeer.h"
#include "platform/win32/RadioButtonPeer.h"
#include "platform/win32/RichEditPeer.h"

namespace win32 {

namespace {

template <class P, class... Args>
std::unique_ptr<WindowPeer> New(Args&&... args) {
    static_assert(std::is_final_v<P>,
                  "a kind's class destroys the window in its destructor, so none derives from it");
    return std::make_unique<P>(std::forward<Args>(args)...);
}

}  // namespace

std::unique_ptr<WindowPeer> MakePeer(Windowing& windowing, const os::PeerSpec& params,
                                     WindowPeer* parent, os::PeerHost& host) {
    std::unique_ptr<WindowPeer> peer;
    switch (params.kind) {
        case os::PeerKind::Form:
            peer = New<FormPeer>(windowing, params, host);
            break;
        case os::PeerKind::Panel:
            peer = New<PanelPeer>(windowing, params, host);
            break;
        case os::PeerKind::GroupBox:
            peer = New<GroupBoxPeer>(windowing, params, host);
            break;
        case os::PeerKind::Label:
            peer = New<LabelPeer>(windowing, params, host);
            break;
        case os::PeerKind::CheckBox:
            peer = New<CheckBoxPeer>(windowing, params, host);
            break;
        case os::PeerKind::RadioButton:
            peer = New<RadioButtonPeer>(windowing, params, host);
            break;
        case os::PeerKind::PushButton:
            peer = New<PushButtonPeer>(windowing, params, host);
            break;
        case os::PeerKind::FlatButton:
            peer = New<FlatButtonPeer>(windowing, params, host);
            break;
        case os::PeerKind::ComboBox:
            peer = New<ComboBoxPeer>(windowing, params, host, true);
            break;
        case os::PeerKind::ComboList:
            peer = New<ComboBoxPeer>(windowing, params, host, false);
            break;
        case os::PeerKind::RichEdit:
            peer = New<RichEditPeer>(windowing, params, host);
            break;
    }
    if (peer == nullptr)
        throw EInvalidOperation("No window for this kind of control");
    // Made once the peer is whole, so that its handlers get the window's
    // first messages; a window made before a failure goes with the peer.
    peer->Create(params, parent);
    return peer;
}

}  // namespace win32
