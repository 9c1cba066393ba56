// The procedures that verify new protocol values of a server instance, set them, and bring the
// server's stack up to date.
#include <cstdlib>

#include "cfgserv/wrappers/wrappers.h"
#include "common/field.h"
#include "platform/sqlda.h"
#include "standin/machine/machine.h"
#include "standin/procedures/agent_run.h"
#include "standin/procedures/appc_values.h"
#include "standin/procedures/procedure.h"

namespace vyr::standin {
namespace {

constexpr int kConfigAgentRequest = 20;

namespace StackMode {
enum Value : int32_t { Add = 1, Change = 2 };
}  // namespace StackMode

Status badCall() { return {SqlCode::BadArgument, {"sqlda"}}; }

// The values that follow the protocol and the instance, by protocol.
bool takesValues(const ServedCall& call, int32_t protocol, bool update) {
  constexpr int16_t C = SqlType::Char, I = SqlType::Integer, S = SqlType::Smallint;
  switch (protocol) {
    case Bit::Netbios: return call.takes({I, C, C, S}, 0);
    case Bit::Tcpip: return update ? call.takes({I, C, C}, 0) : call.takes({I, C, C, C, I}, 0);
    case Bit::Appc: return call.takes({I, C, C}, 0);
    case Bit::Ipxspx:
      return update ? call.takes({I, C, C, C, C, C, C}, 0) : call.takes({I, C, C, C, C}, 0);
    default: return false;
  }
}

void finishWith(ServedCall& call, int rc, const sqlca& ca) { call.finish(rc, &ca); }

}  // namespace

Status verifyProtocolValues(ServedCall& call) {
  const int32_t protocol = call.integer(0);
  if (!takesValues(call, protocol, false)) return badCall();
  caProIf_data_t data{};
  copyField(data.instanceName, call.text(1));
  switch (protocol) {
    case Bit::Netbios:
      data.protocol = ProtocolSelector::Netbios;
      copyField(data.netbios.nname, call.text(2));
      data.netbios.adapter = call.smallint(3);
      break;
    case Bit::Tcpip:
      data.protocol = ProtocolSelector::Tcpip;
      copyField(data.tcpip.hostName, call.text(2));
      copyField(data.tcpip.serviceName, call.text(3));
      data.tcpip.port = call.integer(4);
      break;
    case Bit::Appc:
      data.protocol = ProtocolSelector::Appc;
      copyField(data.appc.localTpName, call.text(2));
      break;
    default:
      data.protocol = ProtocolSelector::Ipxspx;
      copyField(data.ipxspx.fileServer, call.text(2));
      copyField(data.ipxspx.objectName, call.text(3));
      copyField(data.ipxspx.socket, call.text(4));
  }
  sqlca ca{};
  finishWith(call, cfgsVerifyValues(&data, &ca), ca);
  return {};
}

Status updateInstanceValues(ServedCall& call) {
  const bool none = call.inputCount() == 0;
  const int32_t protocol = none ? Bit::None : call.integer(0);
  if (!none && !takesValues(call, protocol, true)) return badCall();
  if (none && !call.takes({}, 0)) return badCall();
  // Without variables the request is about the attached instance itself.
  const std::string instance =
      none ? std::string(textOf(std::getenv("VYRINSTANCE"))) : call.text(1);
  std::vector<std::string> arguments = {instance};
  for (size_t at = 2; at < call.inputCount(); ++at) {
    const bool adapter = protocol == Bit::Netbios && at == 3;
    arguments.push_back(adapter ? std::to_string(call.smallint(at)) : call.text(at));
  }
  // A bindery login is given in full or not at all.
  if (protocol == Bit::Ipxspx && arguments.back().empty()) {
    arguments.pop_back();
    if (arguments.back().empty()) arguments.pop_back();
  }
  const auto answer = runAgent({kConfigAgentRequest, protocol, false, arguments});
  for (std::string& argument : arguments) std::fill(argument.begin(), argument.end(), '\0');
  if (!answer) return answer.status();
  sqlca failure{};
  const int rc = agentResult(*answer, failure);
  call.finish(rc, &failure);
  return {};
}

Status updateStack(ServedCall& call) {
  constexpr int16_t C = SqlType::Char, I = SqlType::Integer;
  const int32_t mode = call.integer(0), protocol = call.integer(1);
  caProIf_data_t data{};
  copyField(data.instanceName, call.text(2));
  if (protocol == Bit::Tcpip) {
    if (!call.takes({I, I, C, C, C, I}, 0)) return badCall();
    data.protocol = ProtocolSelector::Tcpip;
    copyField(data.tcpip.hostName, call.text(3));
    copyField(data.tcpip.serviceName, call.text(4));
    data.tcpip.port = call.integer(5);
  } else if (protocol == Bit::Appc) {
    if (call.inputCount() != 3 + kAppcVariables) return badCall();
    data.protocol = ProtocolSelector::Appc;
    readAppcInputs(call, 3, data.appc);
  } else {
    return badCall();
  }
  sqlca ca{};
  const int rc = mode == StackMode::Change ? cfgsChange(0, &data, &ca) : cfgsAdd(&data, &ca);
  finishWith(call, rc, ca);
  return {};
}

}  // namespace vyr::standin
