#pragma once
// A label's peer: a STATIC text, aligned and wrapped as the label says.

#include "platform/win32/WindowPeer.h"

namespace win32 {

class LabelPeer final : public WindowPeer {
  public:
    using WindowPeer::WindowPeer;
    ~LabelPeer() override { Destroy(); }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
};

}  // namespace win32
