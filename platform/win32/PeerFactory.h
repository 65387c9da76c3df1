#pragma once
// Makes the native peer of a control: the one place that picks the peer's
// class by the kind of control.

#include <memory>

#include "platform/win32/WindowPeer.h"

namespace win32 {

// The peer for params.kind with its window made, under parent's window (null
// for a form).
std::unique_ptr<WindowPeer> MakePeer(Windowing& windowing, const os::PeerSpec& params,
                                     WindowPeer* parent, os::PeerHost& host);

}  // namespace win32
