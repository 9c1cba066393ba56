#pragma once

namespace vyr::qgov {

// Whether the peer of a connected loopback socket is a process of this process's user. Local
// TCP has no credentials of its own, so the kernel's socket table is asked who owns the peer.
bool isPeerOfSameUser(int socket);

}  // namespace vyr::qgov
