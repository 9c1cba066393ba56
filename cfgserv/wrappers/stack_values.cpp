// The wrappers that generate, verify, add or change the caller's protocol values.
#include <cstring>

#include "cfgserv/wrappers/protocol_cycle.h"
#include "cfgserv/wrappers/wrappers.h"

using namespace vyr;

namespace {

constexpr uint8_t kServerValues = 1;
// An APPC query answer within these bits only says that some values are missing.
constexpr int kAppcIncompleteBits = 0x1F;
// A TCP/IP add answer within these bits still leaves the service usable.
constexpr int kTcpipAddHarmless = 0x700;
// IPX/SPX verify answers: bits that do not matter, the one of a socket in use, and those of
// values that the server cannot use.
constexpr int kIpxspxIgnored = 0x131;
constexpr int kIpxspxSocketInUse = 0x800;
constexpr int kIpxspxUnusable = 0xEC6;

// True for 0 as well, so the caller asks only about a nonzero answer. For a protocol other than
// APPC it is false whatever the bits.
bool appcIncomplete(const caProIf_data_t& data, int rc) {
  return data.protocol == ProtocolSelector::Appc && (rc & ~kAppcIncompleteBits) == 0;
}

struct VerifyOutcome {
  int result;
  bool report;  // Errors go into the sqlca; warnings are returned without it.
  const char* text = nullptr;
};

// Expects a nonzero rc: 0 would come out as Internal for NetBIOS and APPC. The codes are read per
// protocol: 2 is a warning for NetBIOS, but for IPX/SPX it is a bit that means unusable values.
VerifyOutcome verifyOutcome(ProtocolSelector protocol, int rc) {
  switch (protocol) {
    case ProtocolSelector::Netbios:
      if (rc == 1) return {Result::NetbiosNameRefused, true};
      if (rc == 2) return {Result::ServerNetbiosProblem, false};
      return {Result::Internal, true, "PIF verify NetBIOS failed: rc = "};
    case ProtocolSelector::Tcpip:
      if (rc == TcpipResult::EntryExists) return {Result::ServerTcpipEntryExists, false};
      // Both in use counts as the name in use. The tests compare the whole answer, so another mix
      // of bits falls through to Internal.
      if (rc == TcpipResult::NameInUse || rc == (TcpipResult::NameInUse | TcpipResult::PortInUse)) {
        return {Result::ServerTcpipNameInUse, false};
      }
      if (rc == TcpipResult::PortInUse) return {Result::ServerTcpipPortInUse, false};
      return {Result::Internal, true, "PIF verify TCPIP failed: rc = "};
    case ProtocolSelector::Appc:
      if (rc == 1) return {Result::ServerAppcFirstOutcome, false};
      if (rc == 2) return {Result::ServerAppcSecondOutcome, false};
      return {Result::Internal, true, "PIF verify APPC failed: rc = "};
    case ProtocolSelector::Ipxspx: {
      // 0x931 loses its ignored bits and leaves 0x800, the socket in use. 0x802 is more than the
      // socket alone but lies within 0xEC6, so the values are unusable. 0x808 has bit 0x008
      // outside the masks and is Internal.
      const int left = rc & ~kIpxspxIgnored;
      if (left == 0) return {Result::Ok, false};
      // Has to come before the wider test below, because 0xEC6 contains 0x800 too.
      if (left == kIpxspxSocketInUse) return {Result::ServerIpxspxProblem, false};
      if ((left & ~kIpxspxUnusable) == 0) return {Result::IpxspxValuesUnusable, true};
      return {Result::Internal, true, "PIF verify IPXSPX failed: rc = "};
    }
    default: return {Result::Internal, true};
  }
}

}  // namespace

int cfgsGetDefaultValues(caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::ServerDefaultValues, CFG_SQLCA_CFGSGDEF, ca, CallerKind::Remote);
  // Written into the caller's own record, so the selector it came with is lost.
  data->selector = kServerValues;
  ServerProtocolCycle cycle(op, *data);
  if (cycle.init() != 0) return cycle.initFailed();
  int result = Result::Ok;
  bool incomplete = false;
  if (const int rc = caProIfQuery(data, cycle.control())) {
    if (appcIncomplete(*data, rc)) {
      // Only noted here: the result stays Ok, so generation still runs after an incomplete query,
      // and the warning waits until Term has succeeded.
      incomplete = true;
    } else {
      op.trace().logFailure(5, "PIF query failed: rc = ", rc);
      result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
    }
  }
  if (result == Result::Ok) {
    if (const int rc = caProIfGen(data, cycle.control())) {
      op.trace().logFailure(6, "PIF generate failed: rc = ", rc);
      result = op.fail(Result::Internal, Reason::ProtocolGenerateFailed);
    }
  }
  result = cycle.term(result, result == Result::Ok);
  if (result == Result::Ok && incomplete) return op.succeed(Result::AppcIncomplete);
  return result;
}

int cfgsVerifyValues(caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::ServerVerifyValues, CFG_SQLCA_CFGSVFYV, ca, CallerKind::Remote);
  ServerProtocolCycle cycle(op, *data);
  const bool appc = data->protocol == ProtocolSelector::Appc;
  if (cycle.init(appc ? "APPC initialize failed: rc = " : "PIF initialize failed: rc = ") != 0) {
    // For APPC a failed Init is logged but ends the call through succeed, with no verify and no
    // Term.
    return appc ? op.succeed() : cycle.initFailed();
  }
  int result = Result::Ok;
  if (const int rc = caProIfVerify(data, cycle.control())) {
    const VerifyOutcome outcome = verifyOutcome(data->protocol, rc);
    if (outcome.text) op.trace().logFailure(7, outcome.text, rc);
    if (!outcome.report) {
      result = op.succeed(outcome.result);
    } else if (outcome.result == Result::Internal) {
      // Another protocol reaches Internal through the default case of verifyOutcome, which has no
      // trace text, and gets a different reason.
      const bool known = data->protocol == ProtocolSelector::Netbios ||
                         data->protocol == ProtocolSelector::Tcpip ||
                         data->protocol == ProtocolSelector::Appc ||
                         data->protocol == ProtocolSelector::Ipxspx;
      result = op.fail(Result::Internal,
                       known ? Reason::ProtocolVerifyFailed : Reason::UnframedRecordType);
    } else {
      result = op.fail(outcome.result);
    }
  }
  // Zero and positive results give way to a Term failure, and a negative one is kept. A test for
  // Ok alone would let a positive warning hide that failure.
  return cycle.term(result, result >= 0);
}

int cfgsAdd(caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::ServerAdd, CFG_SQLCA_CFGSADD, ca, CallerKind::Remote);
  data->selector = kServerValues;
  ServerProtocolCycle cycle(op, *data);
  const bool appc = data->protocol == ProtocolSelector::Appc;
  if (cycle.init(appc ? "APPC initialize failed: rc = " : "PIF initialize failed: rc = ") != 0) {
    // As in cfgsVerifyValues, APPC ends without an error here, although caProIfAdd was not called.
    return appc ? op.succeed() : cycle.initFailed();
  }
  int result = Result::Ok;
  const int rc = caProIfAdd(data, cycle.control());
  // A TCP/IP answer of 0x300 lies within the mask and passes with no trace line; 0x301 leaves
  // 0x001 and fails.
  if (rc != 0 && data->protocol == ProtocolSelector::Tcpip && (rc & ~kTcpipAddHarmless) != 0) {
    op.trace().logFailure(8, "Services file has not been updated: rc = ", rc);
    result = op.fail(Result::ServerTcpipUpdateFailed);
  } else if (rc != 0 && appc) {
    op.trace().logFailure(9, "APPC stack has not been configured: rc = ", rc);
    // TCP/IP is excluded from the next branch because its harmless answers, though not 0, come
    // that far.
    result = op.fail(Result::ServerAppcUpdateFailed);
  } else if (rc != 0 && data->protocol != ProtocolSelector::Tcpip) {
    result = op.fail(Result::Internal, Reason::UnframedRecordType);
  }
  return cycle.term(result, result == Result::Ok);
}

int cfgsChange(uint32_t, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::ServerChange, CFG_SQLCA_CFGSCHG, ca, CallerKind::Remote);
  // Copied before Init, so the second record of the change call holds the values as the caller
  // passed them, whatever Init does to the first.
  caProIf_data_t copy{};
  copy.protocol = data->protocol;
  std::memcpy(copy.instanceName, data->instanceName, sizeof copy.instanceName);
  copy.selector = data->selector;
  copy.appc = data->appc;  // The whole protocol part, whatever the protocol.
  ServerProtocolCycle cycle(op, *data);
  if (cycle.init() != 0) return cycle.initFailed();
  int result = Result::Ok;
  const int rc = caProIfChange(data, &copy, cycle.control());
  // An answer of NothingToChange ends as success and is not traced.
  if (rc != 0 && rc != ProtocolResult::NothingToChange) {
    op.trace().logFailure(10, "PIF change failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolChangeFailed);
  }
  return cycle.term(result, result == Result::Ok);
}
