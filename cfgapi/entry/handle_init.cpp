// The rest of opening a handle: what every later request relies on.
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/entry/entry.h"

namespace vyr {
namespace {

// Completes a new control block: it lists the local instances, works out the available protocols,
// looks for the gateway library and reads the manager configuration. The findings are stored in
// the control block first and then copied to the caller's record, if there is one.
constexpr unsigned short kClientNodeType = 2;
constexpr char kGatewayLibrary[] = "/lib/libhgw.a";

// Counts the gateway as installed when its library is found under the install path. A failed path
// lookup or search gives false and does not stop the opening. The search is closed only after it
// has succeeded.
bool gatewayInstalled() {
  char path[kInstallPathSize] = {};
  if (sqloipth(path) != 0) return false;
  const std::string library = std::string(path) + kGatewayLibrary;
  sqlo_find_handle search = nullptr;
  sqlo_find_entry found{};
  uint32_t room = 1;
  if (sqlofindf2(library.c_str(), &search, &found, &room, kFindAnyEntry) != 0) return false;
  sqlofindclose(search);
  return true;
}

}  // namespace

int initializeHandle(cfgIntCB& cb, cfgInitData* data, sqlca* ca, Operation& op) {
  auto* instances = new (std::nothrow) cfgInstanceList;
  if (!instances) return op.fail(Result::NoMemory);
  if (const int rc = cb.setInstanceList(instances)) {
    // The list is deleted here because the control block did not accept it; from then on it is
    // reached through the control block.
    delete instances;
    return op.fail(Result::Internal, rc);
  }
  if (const int rc = cfgGetLocalInstances(&cb, instances, ca)) return op.passOn(rc);

  unsigned long protocols = 0;
  if (const int rc = cfgQueryProtocol(&cb, &protocols, ca)) return op.passOn(rc);
  uint16_t nodeType = 0;
  const sqlfupd entry{ConfigToken::nodetype, &nodeType};
  sqlfxsys(1, &entry, ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  // Any node type other than 2 adds the local server bit to the protocols found by the query.
  if (nodeType != kClientNodeType) protocols |= ProtocolBit::LocalServer;
  cb.setAvailableProtocols(static_cast<uint32_t>(protocols));
  cb.setODBCInstalled(0);
  cb.setHGWInstalled(gatewayInstalled() ? 1 : 0);
  if (data) {
    data->availableProtocols = cb.getAvailableProtocols();
    data->odbcInstalled = 0;
    data->hgwInstalled = cb.getHGWInstalled();
    data->netbiosAdapter = 0;
    if (cb.getAvailableProtocols() & ProtocolBit::Netbios) {
      caProIf_data_t netbios{};
      const int rc = cfgNetbiosQuery(&cb, &netbios, ca);
      if (rc == Result::Ok) {
        data->netbiosAdapter = netbios.netbios.adapter;
      } else if (rc != Result::NetbiosUnavailable) {
        // An unavailable NetBIOS is no reason to refuse the handle: the adapter stays 0 and
        // opening goes on. Other failures end it.
        return op.passOn(rc);
      }
    }
  }
  return op.passOn(cfgReadDBMConfig(&cb, ca));
}

}  // namespace vyr
