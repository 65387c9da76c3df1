#pragma once
// A panel's peer: a plain container window of the backend's own class, named
// after the panel's class, that paints its bevels and its caption itself.

#include "platform/win32/WindowPeer.h"

namespace win32 {

class PanelPeer final : public WindowPeer {
  public:
    PanelPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host);
    ~PanelPeer() override { Destroy(); }

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;
    void TextChanged() override;

  private:
    void Paint();

    int alignment_;  // of the caption: 0 left, 1 right, 2 centre
    int bevelOuter_;
    int bevelInner_;
    int bevelWidth_;
    int borderWidth_;
};

}  // namespace win32
