#pragma once
// A check box's peer: a BUTTON of the plain check box style, which never
// checks itself (the control owns its state), three-state once the control
// shows the grayed state.

#include "platform/win32/ButtonPeer.h"

namespace win32 {

class CheckBoxPeer final : public ButtonPeer {
  public:
    using ButtonPeer::ButtonPeer;
    ~CheckBoxPeer() override { Destroy(); }

    void SetCheckState(int state) override;

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
};

}  // namespace win32
