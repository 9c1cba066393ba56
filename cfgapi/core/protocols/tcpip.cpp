// TCP/IP: service names, host names and the services file.
#include <cstdlib>
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_cycle.h"

using namespace vyr;

namespace {

// What a TCP/IP query answers, without the host and name-server bits that do not concern a
// service lookup.
int serviceAnswer(int query) {
  return query & ~(TcpipResult::HostUnknown | TcpipResult::NoNameServer);
}

constexpr size_t kPortTextSize = 15;

}  // namespace

int cfgGetPortNumber(cfgIntCB* cb, const char* serviceName, char* port, cfgTCPIPHostData* host,
                     sqlca* ca) {
  Operation op(Function::GetPortNumber, CFG_SQLCA_CFGGPORT, ca);
  caProIf_data_t data{};
  prepareRecord(*cb, data, ProtocolSelector::Tcpip, false);
  copyField(data.tcpip.serviceName, textOf(serviceName));
  ProtocolCycle cycle(data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;

  const int query = caProIfQuery(&data, cycle.control());
  if (host) {
    copyBetween(host->hostName, data.tcpip.hostName);
    copyBetween(host->ipAddress, data.tcpip.ipAddress);
  }
  int result = Result::Ok;
  switch (serviceAnswer(query)) {
    case 0: copyText(port, kPortTextSize, std::to_string(data.tcpip.port)); break;
    case TcpipResult::ServiceUnknown: result = op.passOn(Result::ServiceUnknown); break;
    default:
      op.trace().logFailure(4, "PIF query TCPIP failed: rc = ", query);
      result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  }
  return op.passOn(terminateAndJudge(cycle, op, result));
}

int cfgGetIpAddress(cfgIntCB* cb, const char* hostName, char* address, sqlca* ca) {
  Operation op(Function::GetIpAddress, CFG_SQLCA_CFGGIPAD, ca);
  caProIf_data_t data{};
  prepareRecord(*cb, data, ProtocolSelector::Tcpip, false);
  copyField(data.tcpip.hostName, textOf(hostName));
  ProtocolCycle cycle(data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;

  int result = Result::Ok;
  if (caProIfQuery(&data, cycle.control()) == 0) {
    copyText(address, sizeof data.tcpip.ipAddress, fieldText(data.tcpip.ipAddress));
  } else {
    result = Result::HostUnknown;
  }
  // A failed Term is reported after the warning too.
  return op.passOn(terminateAndJudge(cycle, op, Result::Ok) ? op.result() : result);
}

int cfgAddServNamePort(cfgIntCB* cb, const char* serviceName, const char* port, sqlca* ca) {
  Operation op(Function::AddServNamePort, CFG_SQLCA_CFGADDT, ca);
  caProIf_data_t data{};
  prepareRecord(*cb, data, ProtocolSelector::Tcpip);
  copyField(data.tcpip.serviceName, textOf(serviceName));
  data.tcpip.port = std::atoi(textOf(port).data());
  ProtocolCycle cycle(data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;

  int result = Result::Ok;
  if (const int rc = caProIfAdd(&data, cycle.control())) {
    op.trace().logFailure(5, "PIF add TCPIP failed: rc = ", rc);
    result = op.fail(Result::ServiceNotAdded);
  }
  return op.passOn(terminateAndJudge(cycle, op, Result::Ok) ? op.result() : result);
}

int cfgTCPIPVerify(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::TCPIPVerify, CFG_SQLCA_CFGTCPV, ca);
  if (!data) return op.fail(Result::Internal, Reason::BadValue);
  prepareRecord(*cb, *data, ProtocolSelector::Tcpip);
  ProtocolCycle cycle(*data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;

  int result = Result::Ok;
  switch (const int rc = caProIfVerify(data, cycle.control())) {
    case 0: break;
    case TcpipResult::EntryExists: result = op.passOn(Result::ServiceEntryExists); break;
    case TcpipResult::BadEntry: result = op.fail(Result::ServiceNotResolved); break;
    case TcpipResult::NameInUse:
    case TcpipResult::PortInUse:
    case TcpipResult::NameInUse | TcpipResult::PortInUse:
      result = op.passOn(Result::ServiceUnusable);
      break;
    default:
      op.trace().logFailure(6, "PIF verify TCPIP failed: rc = ", rc);
      result = op.fail(Result::Internal, Reason::ProtocolVerifyFailed);
  }
  return op.passOn(terminateAndJudge(cycle, op, result));
}
