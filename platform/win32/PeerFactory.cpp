#include "platform/win32/PeerFactory.h"

#include <utility>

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
    return std::make_unique<Live<WindowPeer>>(windowing, params, parent, host);
}

}  // namespace win32
