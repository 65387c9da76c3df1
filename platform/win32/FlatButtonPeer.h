#pragma once
// A speed button's peer: a BUTTON that never takes the focus. It follows the
// mouse itself (pushed while the mouse holds it down over it, clicked when
// released there) and shows its Down state pushed in.

#include "platform/win32/ButtonPeer.h"

namespace win32 {

class FlatButtonPeer final : public ButtonPeer {
  public:
    using ButtonPeer::ButtonPeer;
    ~FlatButtonPeer() override { Destroy(); }

    void SetChecked(bool checked) override;
    bool Checked() const override { return down_; }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    bool TakesFocus() const override { return false; }
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;

  private:
    LRESULT Mouse(UINT message, LPARAM lp);

    bool tracking_ = false;  // the mouse button is down on it
    bool down_ = false;      // its Down state
};

}  // namespace win32
