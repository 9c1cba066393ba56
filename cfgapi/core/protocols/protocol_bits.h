// The available-protocol bits, and the bit that a node's protocol code stands for.
#pragma once

#include <cstdint>

#include "platform/libvyr/directories.h"

namespace vyr {

namespace ProtocolBit {
enum Value : uint32_t {
  Netbios = 0x1,
  Tcpip = 0x2,
  Appc = 0x4,
  Ipxspx = 0x8,
  NamedPipe = 0x10,
  LocalServer = 0x20,
};
}  // namespace ProtocolBit

// An APPC query answer below this is a warning; from it on, a failure.
inline constexpr unsigned kAppcWarningLimit = 32;

inline uint32_t protocolBitOf(uint8_t protocol) {
  switch (protocol) {
    case Protocol::Netbios: return ProtocolBit::Netbios;
    case Protocol::Tcpip: return ProtocolBit::Tcpip;
    case Protocol::Cpic: return ProtocolBit::Appc;
    case Protocol::Ipxspx: return ProtocolBit::Ipxspx;
    case Protocol::Local: return ProtocolBit::LocalServer;
    case Protocol::NamedPipe: return ProtocolBit::NamedPipe;
    default: return 0;
  }
}

}  // namespace vyr
