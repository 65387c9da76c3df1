#pragma once
// A group box's peer: a BUTTON of the group box style, a framed container
// with a caption, which takes its background from its parent unless it has a
// colour of its own.

#include "platform/win32/WindowPeer.h"

namespace win32 {

class GroupBoxPeer final : public WindowPeer {
  public:
    using WindowPeer::WindowPeer;
    ~GroupBoxPeer() override { Destroy(); }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;
};

}  // namespace win32
