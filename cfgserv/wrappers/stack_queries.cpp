// The wrappers that ask the stack for the server's own APPC and IPX/SPX values.
#include <cstring>

#include "cfgserv/wrappers/protocol_cycle.h"
#include "cfgserv/wrappers/wrappers.h"
#include "common/field.h"

using namespace vyr;

namespace {

constexpr uint8_t kServerValues = 1;
// An answer within these five bits is a warning, not a failure: 0x03 leaves nothing outside the
// mask, while 0x23 leaves 0x20 and fails the query.
constexpr int kAppcIncompleteBits = 0x1F;
constexpr int32_t kAppcFilled = 1;

// Reads at most M bytes, so a source field filled to its last byte needs no NUL. The target gets
// at most N - 1 bytes, and zeros behind them.
template <size_t N, size_t M>
void copyName(char (&to)[N], const char (&from)[M]) {
  copyField(to, fieldText(from));
}

void fillAppc(const caProIf_appc_t& stack, cfgsAPPC& values) {
  values.appcValue1 = stack.stackType;
  values.appcValue2 = stack.stackLevel;
  copyName(values.linkAddress, stack.localLinkAddress);
  copyName(values.localXidBlock, stack.localXidBlock);
  copyName(values.localXidNumber, stack.localXidNumber);
  copyName(values.localCpNetId, stack.localCpNetId);
  copyName(values.localCpName, stack.localCpName);
  copyName(values.localLuNetId, stack.localLuNetId);
  copyName(values.localLuName, stack.localLuName);
  std::memcpy(values.defaultLu, &stack.defaultLu, sizeof values.defaultLu);
  std::memcpy(values.quietMode, &stack.quietMode, sizeof values.quietMode);
  // Set together with the values, so a record that a failed query leaves alone keeps the mark it
  // came with.
  values.appcSpare = kAppcFilled;
}

}  // namespace

int cfgsQueryAppc(const char* instance, cfgsAPPC* values, sqlca* ca) {
  Operation op(Function::ServerQueryAppc, CFG_SQLCA_CFGSQRYA, ca, CallerKind::Remote);
  caProIf_data_t data{};
  data.protocol = ProtocolSelector::Appc;
  copyField(data.instanceName, textOf(instance));
  data.selector = kServerValues;
  ServerProtocolCycle cycle(op, data);
  if (cycle.init() != 0) return cycle.initFailed();

  // The program name and the word are inputs, read from the record that later takes the answer.
  // Clearing it on entry, as cfgsQueryIpxspx does, would lose them.
  copyField(data.appc.localTpName, fieldText(values->tpName));
  std::memcpy(&data.appc.localTpValue, values->appcWord, sizeof data.appc.localTpValue);
  const int rc = caProIfQuery(&data, cycle.control());
  int result = Result::Ok;
  if (rc & ~kAppcIncompleteBits) {
    op.trace().logFailure(11, "PIF query APPC failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  } else {
    fillAppc(data.appc, *values);
    if (rc != 0) result = op.succeed(Result::AppcIncomplete);
  }
  // The incomplete warning gives way to a Term failure just as success does; a query failure is
  // kept.
  return cycle.term(result, result == Result::Ok || result == Result::AppcIncomplete);
}

int cfgsQueryIpxspx(cfgsIPXSPX* values, sqlca* ca) {
  Operation op(Function::ServerQueryIpxspx, CFG_SQLCA_CFGSQRYI, ca, CallerKind::Remote);
  // Cleared before Init, so the caller finds zeros, not old bytes, after a failure.
  std::memset(values, 0, sizeof *values);
  caProIf_data_t data{};
  data.protocol = ProtocolSelector::Ipxspx;
  data.selector = kServerValues;
  ServerProtocolCycle cycle(op, data);
  if (cycle.init() != 0) return cycle.initFailed();
  int result = Result::Ok;
  if (const int rc = caProIfQuery(&data, cycle.control())) {
    op.trace().logFailure(12, "PIF query IPXSPX failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  } else {
    // Network 0000000A and node 0000000000B1 become 0000000A.0000000000B1; copyField cuts what the
    // field cannot hold.
    const std::string address = std::string(fieldText(data.ipxspx.network)) + "." +
                                std::string(fieldText(data.ipxspx.node));
    copyField(values->internetworkAddress, address);
  }
  return cycle.term(result, result == Result::Ok);
}
