#include <string>

#include "cfgserv/wrappers/protocol_cycle.h"
#include "cfgserv/wrappers/wrappers.h"
#include "common/field.h"

using namespace vyr;

namespace {
constexpr size_t kHostSize = 256;
constexpr size_t kPortTextSize = 7;
}  // namespace

int cfgsGetPortNumber(const char* instance, const char* serviceName, char* host, char* port,
                      sqlca* ca) {
  Operation op(Function::ServerPortNumber, CFG_SQLCA_CFGSGPRT, ca, CallerKind::Remote);
  caProIf_data_t data{};
  data.protocol = ProtocolSelector::Tcpip;
  copyField(data.instanceName, textOf(instance));
  ServerProtocolCycle cycle(op, data);
  if (cycle.init() != 0) return cycle.initFailed();

  copyField(data.tcpip.serviceName, textOf(serviceName));
  const int rc = caProIfQuery(&data, cycle.control());
  copyText(host, kHostSize, fieldText(data.tcpip.hostName));
  int result = Result::Ok;
  if (rc == 0) {
    copyText(port, kPortTextSize, std::to_string(data.tcpip.port));
  } else if (rc == TcpipResult::ServiceUnknown) {
    result = op.succeed(Result::ServiceUnknown);
  } else {
    op.trace().logFailure(4, "PIF query TCPIP failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  }
  return cycle.term(result, result == Result::Ok);
}
