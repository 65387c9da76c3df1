#pragma once
// A radio button's peer: a BUTTON of the plain radio style, which never
// checks itself (the control owns its state); reached from the keyboard, it
// is chosen as well.

#include "platform/win32/ButtonPeer.h"

namespace win32 {

class RadioButtonPeer final : public ButtonPeer {
  public:
    using ButtonPeer::ButtonPeer;
    ~RadioButtonPeer() override { Destroy(); }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;
};

}  // namespace win32
