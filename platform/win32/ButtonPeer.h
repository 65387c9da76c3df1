#pragma once
// The common part of the peers of clickable BUTTON controls (push buttons,
// speed buttons, check boxes, radio buttons): a click reaches the host, and
// the check state the control pushes is shown as the button's check.

#include "platform/win32/WindowPeer.h"

namespace win32 {

class ButtonPeer : public WindowPeer {
  public:
    using WindowPeer::WindowPeer;

    void SetChecked(bool checked) override;
    bool Checked() const override;
    void SetCheckState(int state) override;

  protected:
    void Notify(unsigned code) override;
};

}  // namespace win32
