/*
 * Duplicates the record that belongs to a node's protocol, choosing the type by getProtocol and
 * copying through that type's copy constructor.
 */
#include "cfgapi/core/model/record_copy.h"

#include <new>

namespace vyr {

// The caller owns the copy and must cast it back to the type for the node's protocol before
// deleting it, since deleting a void pointer is undefined.
void* copyProtocolRecord(const cfgNode& node) {
  switch (node.getProtocol()) {
    case Protocol::Netbios:
      return node.getNETBIOS() ? new (std::nothrow) cfgNETBIOS(*node.getNETBIOS()) : nullptr;
    case Protocol::Tcpip:
      return node.getTCPIP() ? new (std::nothrow) cfgTCPIP(*node.getTCPIP()) : nullptr;
    // Both protocols share one record type, so either copy is a cfgAPPC.
    case Protocol::Appc:
    case Protocol::Cpic:
      return node.getAPPC() ? new (std::nothrow) cfgAPPC(*node.getAPPC()) : nullptr;
    case Protocol::Ipxspx:
      return node.getIPXSPX() ? new (std::nothrow) cfgIPXSPX(*node.getIPXSPX()) : nullptr;
    case Protocol::Local:
      return node.getLOCAL() ? new (std::nothrow) cfgLOCAL(*node.getLOCAL()) : nullptr;
    case Protocol::NamedPipe:
      return node.getNPIPE() ? new (std::nothrow) cfgNPIPE(*node.getNPIPE()) : nullptr;
    default: return nullptr;
  }
}

}  // namespace vyr
