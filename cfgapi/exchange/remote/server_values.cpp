// The server's protocols and their values (code 19), and the protocols that its instance listens
// on (code 52).
#include <cstdlib>
#include <cstring>

#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/appc_variables.h"
#include "cfgapi/exchange/remote/procedure_call.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "common/field.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr int16_t kPortTextLength = 7;
constexpr int16_t kAdapterTextLength = 5;

// Shared by the current and the default values, so both bind these three in one order. The
// internetwork address is left out because only the current values have it.
void ipxspxOutputs(ProcedureCall& call, cfgsIPXSPX& ipxspx) {
  call.out(ipxspx.fileServer, sizeof ipxspx.fileServer);
  call.out(ipxspx.objectName, sizeof ipxspx.objectName);
  call.out(ipxspx.socket, sizeof ipxspx.socket);
}

// Leaves attach, platform, protocols and serverValue alone: the instance name in attach is an
// input of the calls that follow, and the protocol bits have to survive until currentValues sends
// them.
void clearValues(cfgsServerValues& r) {
  r.appc = {};
  r.tcpip = {};
  r.netbios = {};
  r.ipxspx = {};
  std::memset(r.serverText16, 0, sizeof r.serverText16);
  std::memset(r.serverText9, 0, sizeof r.serverText9);
  r.defaultAppc = {};
  r.defaultTcpip = {};
  r.defaultNetbios = {};
  r.defaultIpxspx = {};
}

// Stores the bits twice: in r for the calls that follow, and in cb, where the verification of an
// update looks for them later. Both are written after the call has succeeded, so a failure leaves
// the earlier bits standing.
int queryProtocols(cfgsIntCB& cb, cfgsServerValues& r, sqlca* ca, Operation& op) {
  ProcedureCall call("vyrsfadr!cfgsQueryProtocols");
  int32_t bits = 0;
  call.in(r.attach.instanceName, kInstanceLength);
  call.out(bits);
  if (const int rc = procedureResult(call, op, ca)) return rc;
  cb.serverProtocols = r.protocols = static_cast<uint32_t>(bits);
  r.serverValue = 0;
  return Result::Ok;
}

// Binds the outputs of all protocols whatever bits are sent, since the variables are told apart by
// their order alone.
int currentValues(cfgsServerValues& r, sqlca* ca, Operation& op) {
  ProcedureCall call("vyrsfadr!cfgsGetInstValues");
  auto bits = static_cast<int32_t>(r.protocols);
  call.in(bits);
  call.in(r.attach.instanceName, kInstanceLength);
  call.out(r.tcpip.serviceName, kServiceLength);
  call.out(r.tcpip.hostName, sizeof r.tcpip.hostName);
  call.out(r.tcpip.port);
  call.out(r.netbios.workstationName, kWorkstationLength);
  call.out(r.netbios.adapter);
  appcVariables(r.appc, [&](auto&&... v) { call.out(v...); });
  ipxspxOutputs(call, r.ipxspx);
  call.out(r.ipxspx.internetworkAddress, sizeof r.ipxspx.internetworkAddress);
  call.out(r.serverText16, sizeof r.serverText16);
  call.out(r.serverText9, sizeof r.serverText9);
  call.out(r.serverValue);
  return procedureResult(call, op, ca);
}

// The protocols that the server has, whose values it has not set yet.
uint32_t missingProtocols(const cfgsServerValues& r) {
  uint32_t missing = 0;
  const auto has = [&](uint32_t bit) { return (r.protocols & bit) != 0; };
  // A protocol counts as set once its key field has text. A server with TCP/IP and NetBIOS bits, a
  // service name and a blank workstation name yields just the NetBIOS bit.
  if (has(ServerProtocol::Tcpip) && fieldText(r.tcpip.serviceName).empty()) {
    missing |= ServerProtocol::Tcpip;
  }
  // IPX/SPX needs two names, so one empty name is enough to make it missing.
  if (has(ServerProtocol::Ipxspx) &&
      (fieldText(r.ipxspx.fileServer).empty() || fieldText(r.ipxspx.objectName).empty())) {
    missing |= ServerProtocol::Ipxspx;
  }
  if (has(ServerProtocol::Appc) && fieldText(r.appc.tpName).empty()) {
    missing |= ServerProtocol::Appc;
  }
  if (has(ServerProtocol::Netbios) && fieldText(r.netbios.workstationName).empty()) {
    missing |= ServerProtocol::Netbios;
  }
  return missing;
}

int defaultValues(cfgsServerValues& r, uint32_t missing, sqlca* ca, Operation& op) {
  ProcedureCall call("vyrsfadr!cfgsGetDefaults");
  auto bits = static_cast<int32_t>(missing);
  // This procedure answers port and adapter as text, where currentValues receives numbers. The
  // extra zeroed byte keeps both texts terminated for atoi even when they fill their full length.
  char port[kPortTextLength + 1] = {}, adapter[kAdapterTextLength + 1] = {};
  call.in(bits);
  call.in(r.attach.instanceName, kInstanceLength);
  call.out(r.defaultTcpip.hostName, sizeof r.defaultTcpip.hostName);
  call.out(r.defaultTcpip.serviceName, kServiceLength);
  call.out(port, kPortTextLength);
  call.out(r.defaultNetbios.workstationName, kWorkstationLength);
  call.out(adapter, kAdapterTextLength);
  appcVariables(r.defaultAppc, [&](auto&&... v) { call.out(v...); });
  ipxspxOutputs(call, r.defaultIpxspx);
  if (const int rc = procedureResult(call, op, ca)) return rc;
  // The default host name goes into the current values as well, so a missing TCP/IP shows a host
  // there although its service name is still empty.
  if (missing & ServerProtocol::Tcpip) {
    r.defaultTcpip.port = std::atoi(port);
    std::memcpy(r.tcpip.hostName, r.defaultTcpip.hostName, sizeof r.tcpip.hostName);
  }
  if (missing & ServerProtocol::Netbios) {
    r.defaultNetbios.adapter = static_cast<uint16_t>(std::atoi(adapter));
  }
  return Result::Ok;
}

// The current values of every protocol that was not missing are its defaults too.
void currentAsDefaults(cfgsServerValues& r, uint32_t missing) {
  // With only the TCP/IP bit in `missing`, defaultTcpip keeps what the server proposed and the
  // other three are copied. A protocol that the server does not have is not missing either, so its
  // current values are copied too.
  if (!(missing & ServerProtocol::Tcpip)) r.defaultTcpip = r.tcpip;
  if (!(missing & ServerProtocol::Ipxspx)) {
    std::memcpy(r.defaultIpxspx.fileServer, r.ipxspx.fileServer, sizeof r.ipxspx.fileServer);
    std::memcpy(r.defaultIpxspx.objectName, r.ipxspx.objectName, sizeof r.ipxspx.objectName);
    std::memcpy(r.defaultIpxspx.socket, r.ipxspx.socket, sizeof r.ipxspx.socket);
  }
  if (!(missing & ServerProtocol::Appc)) {
    // The spare field is saved around the structure copy, which would otherwise overwrite it with
    // the current one.
    const int32_t spare = r.defaultAppc.appcSpare;
    r.defaultAppc = r.appc;
    r.defaultAppc.appcSpare = spare;
  }
  if (!(missing & ServerProtocol::Netbios)) r.defaultNetbios = r.netbios;
  // Copied whether or not IPX/SPX is missing, because defaultValues does not receive this field.
  std::memcpy(r.defaultIpxspx.internetworkAddress, r.ipxspx.internetworkAddress,
              sizeof r.ipxspx.internetworkAddress);
}

}  // namespace

// Works in a fixed order: the protocol bits select the current values, gaps in those decide which
// defaults are fetched, and the defaults are completed last.
int cfgsGetServerValues(cfgsIntCB* cb, cfgsServerValues* request, sqlca* ca) {
  Operation op(RemoteFunction::GetServerValues, CFG_SQLCA_CFGSSVRV, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgsServerValues& r = *request;
  clearValues(r);
  r.platform = cb->platform;
  if (const int rc = queryProtocols(*cb, r, ca, op)) return op.passOn(rc);
  clearValues(r);
  if (const int rc = currentValues(r, ca, op)) return op.passOn(rc);
  const uint32_t missing = missingProtocols(r);
  if (missing) {
    if (const int rc = defaultValues(r, missing, ca, op)) return op.passOn(rc);
  }
  // Has to follow defaultValues, whose call binds every protocol's default fields as outputs and
  // could overwrite what is copied here.
  currentAsDefaults(r, missing);
  return op.succeed();
}

// Sends the protocol bits and the instance name in one call, and hands the procedure's result
// back.
int cfgsUpdateVYRCOMM(cfgsIntCB* cb, cfgsUpdVYRCOMMData* request, sqlca* ca) {
  Operation op(RemoteFunction::UpdateVYRCOMM, CFG_SQLCA_CFGSUCOM, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  ProcedureCall call("vyrsfadr!cfgsUpdVYRCOMM");
  auto bits = static_cast<int32_t>(request->protocols);
  call.in(bits);
  call.in(request->attach.instanceName, kInstanceLength);
  return op.passOn(procedureResult(call, op, ca));
}
