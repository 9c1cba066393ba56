// The verification and the update of one protocol's values on the server (codes 65 and 66).
#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/appc_variables.h"
#include "cfgapi/exchange/remote/procedure_call.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "common/field.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

// The platforms whose servers verify APPC values.
constexpr int kAppcVerifyingPlatforms[] = {1, 5};

// How the server's stack takes new APPC values.
namespace StackMode {
enum Value : int32_t { Add = 1, Change = 2 };
}  // namespace StackMode

// APPC is decided by the platform in cb, every other protocol by the bits that queryProtocols
// stored there when the server's values were read. Those bits therefore have to be in cb before a
// verification is asked for.
bool serverHas(const cfgsIntCB& cb, uint32_t protocol) {
  if (protocol != ServerProtocol::Appc) return (cb.serverProtocols & protocol) == protocol;
  return std::find(std::begin(kAppcVerifyingPlatforms), std::end(kAppcVerifyingPlatforms),
                   cb.platform) != std::end(kAppcVerifyingPlatforms);
}

// What a call sends of the values: verifying takes a TCP/IP address, an update the bindery login.
enum class Purpose { Verify, Update };

// Adds the variables of one protocol to a call that already holds the leading ones. No names go
// along, so the order of the calls is what tells the variables apart, and it has to stay as it is.
int addValues(ProcedureCall& call, cfgsUpdServerValues& r, Purpose purpose, Operation& op) {
  switch (r.protocol) {
    case ServerProtocol::Netbios:
      call.in(r.netbios.workstationName, kWorkstationLength);
      call.in(r.netbios.adapter);
      return Result::Ok;
    case ServerProtocol::Tcpip:
      if (purpose == Purpose::Verify) call.in(r.tcpip.hostName, sizeof r.tcpip.hostName);
      call.in(r.tcpip.serviceName, kServiceLength);
      if (purpose == Purpose::Verify) call.in(r.tcpip.port);
      return Result::Ok;
    case ServerProtocol::Appc: call.in(r.appc.tpName, sizeof r.appc.tpName); return Result::Ok;
    case ServerProtocol::Ipxspx:
      call.in(r.ipxspx.fileServer, sizeof r.ipxspx.fileServer);
      call.in(r.ipxspx.objectName, sizeof r.ipxspx.objectName);
      call.in(r.ipxspx.socket, sizeof r.ipxspx.socket);
      if (purpose == Purpose::Update) {
        call.in(r.ipxspx.binderyUser, sizeof r.ipxspx.binderyUser);
        call.in(r.ipxspx.binderyPassword, sizeof r.ipxspx.binderyPassword);
      }
      return Result::Ok;
    case ServerProtocol::None:
      // An update to None has no values to add, which is fine; a verification of None falls
      // through to the failure, as there is nothing to verify.
      if (purpose == Purpose::Update) return Result::Ok;
      [[fallthrough]];
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
}

// Has the server verify the values. 0 with the verification's `outcome`, or a failed call.
int verify(cfgsUpdServerValues& r, int32_t& protocol, int& outcome, sqlca* ca, Operation& op) {
  // Two results leave this function: the return value says whether the call went through, and
  // `outcome` carries the server's verdict, which is written only after a successful call.
  // r.protocol picks the variables while `protocol` is sent, so both must hold the same value.
  ProcedureCall call("vyrsfadr!cfgsVerifyProtocolValues");
  call.in(protocol);
  call.in(r.instanceName, kInstanceLength);
  if (const int rc = addValues(call, r, Purpose::Verify, op)) return rc;
  if (const int rc = call.run(op, ca)) return rc;
  outcome = call.returnCode();
  return Result::Ok;
}

// A server takes no variable at all for an update of protocol None.
int updateInstance(cfgsUpdServerValues& r, int32_t& protocol, sqlca* ca, Operation& op) {
  ProcedureCall call("vyrsfadr!cfgsUpdInstValues");
  if (r.protocol != ServerProtocol::None) {
    call.in(protocol);
    call.in(r.instanceName, kInstanceLength);
  }
  if (const int rc = addValues(call, r, Purpose::Update, op)) return rc;
  return procedureResult(call, op, ca);
}

// Sends the values to the server's stack. The else branch stands for APPC, because the one caller
// lets no protocol but TCP/IP and APPC through.
int updateStack(cfgsUpdServerValues& r, int32_t& protocol, int32_t mode, sqlca* ca, Operation& op) {
  ProcedureCall call("vyrsfadr!cfgsUpdStack");
  call.in(mode);
  call.in(protocol);
  call.in(r.instanceName, kInstanceLength);
  if (r.protocol == ServerProtocol::Tcpip) {
    call.in(r.tcpip.hostName, sizeof r.tcpip.hostName);
    call.in(r.tcpip.serviceName, kServiceLength);
    call.in(r.tcpip.port);
  } else {
    appcVariables(r.appc, [&](auto&&... v) { call.in(v...); });
  }
  if (const int rc = call.run(op, ca)) return rc;
  if (call.returnCode() == 0) return Result::Ok;
  // The procedure's own return code is replaced by one result per protocol.
  return op.fail(r.protocol == ServerProtocol::Tcpip ? Result::ServerTcpipUpdateFailed
                                                     : Result::ServerAppcUpdateFailed);
}

}  // namespace

// Verifies the values where serverHas says that the server can, then applies them; otherwise it
// goes straight to cfgsUpdServerApply.
int cfgsUpdServerVerify(cfgsIntCB* cb, cfgsUpdServerValues* request, sqlca* ca) {
  Operation op(RemoteFunction::UpdServerVerify, CFG_SQLCA_CFGSUPDS, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgsUpdServerValues& r = *request;
  if (fieldText(r.instanceName).empty()) return op.fail(Result::Internal, Reason::BadValue);
  auto protocol = static_cast<int32_t>(r.protocol);
  if (serverHas(*cb, r.protocol)) {
    if (r.protocol == ServerProtocol::Appc) {
      // The caller's request itself is changed here, so the apply step works with the filled-in
      // net id too.
      if (fieldText(r.appc.localCpNetId).empty()) {
        copyField(r.appc.localCpNetId, fieldText(r.appc.localLuNetId));
      }
      if (fieldText(r.appc.tpName).empty()) return op.fail(Result::TpNameEmpty);
    }
    int outcome = Result::Ok;
    if (const int rc = verify(r, protocol, outcome, ca, op)) return op.passOn(rc);
    // An outcome other than Ok ends the request before anything is updated.
    if (outcome != Result::Ok) return op.passOn(outcome);
  }
  return op.passOn(cfgsUpdServerApply(cb, request, ca));
}

// Updates the instance first and the stack second, so when the stack step fails the instance
// values have already been sent.
int cfgsUpdServerApply(cfgsIntCB* cb, cfgsUpdServerValues* request, sqlca* ca) {
  Operation op(RemoteFunction::UpdServerApply, CFG_SQLCA_CFGSUPDS, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgsUpdServerValues& r = *request;
  if (fieldText(r.instanceName).empty()) return op.fail(Result::Internal, Reason::BadValue);
  auto protocol = static_cast<int32_t>(r.protocol);
  int outcome = Result::Ok;
  // APPC is verified here even when cfgsUpdServerVerify has just done so, because the outcome
  // steers the stack step below. It is not treated as a failure.
  if (r.protocol == ServerProtocol::Appc) {
    if (const int rc = verify(r, protocol, outcome, ca, op)) return op.passOn(rc);
  }
  if (const int rc = updateInstance(r, protocol, ca, op)) return op.passOn(rc);
  // For APPC the first outcome skips the stack, the second changes its entry, and other outcomes
  // add one. TCP/IP is never verified here, so its outcome stays Ok and its values are always
  // added.
  const bool appcStack =
      r.protocol == ServerProtocol::Appc && outcome != Result::ServerAppcFirstOutcome;
  if (r.protocol == ServerProtocol::Tcpip || appcStack) {
    const bool change =
        r.protocol == ServerProtocol::Appc && outcome == Result::ServerAppcSecondOutcome;
    const int rc = updateStack(r, protocol, change ? StackMode::Change : StackMode::Add, ca, op);
    if (rc) return op.passOn(rc);
  }
  return op.succeed();
}
