#pragma once
// A push button's (and a bitmap button's) peer: a BUTTON that the form's
// Enter or Escape may click as its default or cancel button.

#include "platform/win32/ButtonPeer.h"

namespace win32 {

class PushButtonPeer final : public ButtonPeer {
  public:
    using ButtonPeer::ButtonPeer;
    ~PushButtonPeer() override { Destroy(); }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    void Created(const os::PeerSpec& params) override;
};

}  // namespace win32
