// Which protocols the current instance can use.
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/protocols/protocol_cycle.h"

using namespace vyr;

namespace {

struct Probe {
  ProtocolSelector protocol;
  uint32_t bit;
  bool (*passes)(int query);
};

// TCP/IP tolerates an unknown host and a missing name server; APPC tolerates its warnings.
constexpr Probe kProbes[] = {
    {ProtocolSelector::Tcpip, ProtocolBit::Tcpip,
     [](int q) { return (q & ~(TcpipResult::HostUnknown | TcpipResult::NoNameServer)) == 0; }},
    {ProtocolSelector::Ipxspx, ProtocolBit::Ipxspx, [](int q) { return q == 0; }},
    {ProtocolSelector::Appc, ProtocolBit::Appc,
     [](int q) { return static_cast<unsigned>(q) < kAppcWarningLimit; }},
    {ProtocolSelector::Netbios, ProtocolBit::Netbios, [](int q) { return q == 0; }},
};

}  // namespace

int cfgQueryProtocol(cfgIntCB* cb, unsigned long* bits, sqlca* ca) {
  Operation op(Function::QueryProtocol, CFG_SQLCA_CFGQPROT, ca);
  for (const Probe& probe : kProbes) {
    caProIf_data_t data{};
    prepareRecord(*cb, data, probe.protocol);
    ProtocolCycle cycle(data);
    if (cycle.initialize() != 0) continue;
    if (probe.passes(caProIfQuery(&data, cycle.control()))) *bits |= probe.bit;
    if (const int rc = cycle.terminate()) {
      op.trace().logFailure(3, "PIF terminate failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::ProtocolTermFailed);
    }
  }
  return op.succeed();
}
