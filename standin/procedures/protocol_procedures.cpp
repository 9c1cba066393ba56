// The procedures on a server instance's protocols. Reading and setting an instance's values is
// the agent's work; defaults, verification and the stacks are its protocol wrappers'.
#include <cstring>

#include "cfgapi/core/remote_records.h"
#include "cfgserv/wrappers/wrappers.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "standin/machine/stack_state.h"
#include "standin/procedures/agent_run.h"
#include "standin/procedures/appc_values.h"
#include "standin/procedures/procedure.h"

namespace vyr::standin {
namespace {

constexpr int kInstanceValuesAgentRequest = 19;
constexpr int kConfigAgentRequest = 20;
constexpr uint32_t kNetbiosRecord = 1, kTcpipRecord = 2, kAppcRecord = 4, kIpxspxRecord = 8;
constexpr int kAppcIncomplete = 1004;

Status badCall() { return {SqlCode::BadArgument, {"sqlda"}}; }

std::optional<ProtocolSelector> selectorOf(int32_t protocol) {
  switch (protocol) {
    case Bit::Netbios: return ProtocolSelector::Netbios;
    case Bit::Tcpip: return ProtocolSelector::Tcpip;
    case Bit::Appc: return ProtocolSelector::Appc;
    case Bit::Ipxspx: return ProtocolSelector::Ipxspx;
    default: return std::nullopt;
  }
}

caProIf_data_t recordFor(ProtocolSelector protocol, const std::string& instance) {
  caProIf_data_t data{};
  data.protocol = protocol;
  copyField(data.instanceName, instance);
  return data;
}

template <typename T>
T recordAt(const std::vector<std::string>& records) {
  T record{};
  if (!records.empty()) std::memcpy(&record, records[0].data(), sizeof record);
  return record;
}

// The full APPC values of the instance's program name, where the stack has them.
void setAppcValues(ServedCall& call, const std::string& instance, cfgsAPPC appc) {
  sqlca ignored{};
  cfgsAPPC full = appc;
  if (appc.tpName[0] && StackState(Machine::local(), StackState::kAppc).isOn()) {
    const int rc = cfgsQueryAppc(instance.c_str(), &full, &ignored);
    if (rc == 0 || rc == kAppcIncomplete) appc = full;
  }
  size_t at = 6;
  call.setText(at++, fieldText(appc.tpName));
  call.setText(at++, {appc.appcWord, sizeof appc.appcWord});
  call.setInteger(at++, appc.appcValue1);
  call.setInteger(at++, appc.appcValue2);
  call.setText(at++, fieldText(appc.linkAddress));
  for (const char* name : {appc.localXidBlock, appc.localXidNumber, appc.localCpNetId,
                           appc.localCpName, appc.localLuNetId, appc.localLuName}) {
    call.setText(at++, textOf(name, sizeof appc.localXidBlock));
  }
  call.setText(at++, {appc.defaultLu, sizeof appc.defaultLu});
  call.setText(at, {appc.quietMode, sizeof appc.quietMode});
}

}  // namespace

Status queryProtocols(ServedCall& call) {
  if (!call.takes({SqlType::Char}, 1)) return badCall();
  const Machine machine = Machine::local();
  int32_t bits = Bit::Tcpip;
  if (StackState(machine, StackState::kNetbios).isOn()) bits |= Bit::Netbios;
  if (StackState(machine, StackState::kAppc).isOn()) bits |= Bit::Appc;
  if (StackState(machine, StackState::kIpxspx).isOn()) bits |= Bit::Ipxspx;
  call.setInteger(1, bits);
  call.finish(0);
  return {};
}

Status getInstanceValues(ServedCall& call) {
  if (!call.takes({SqlType::Integer, SqlType::Char}, 25)) return badCall();
  const std::string instance = call.text(1);
  const auto bits = static_cast<uint32_t>(call.integer(0));
  const auto answer =
      runAgent({kInstanceValuesAgentRequest, static_cast<int>(bits), true, {instance}});
  if (!answer) return answer.status();
  sqlca failure{};
  if (const int rc = agentResult(*answer, failure)) {
    call.finish(rc, &failure);
    return {};
  }
  const auto tcpip = recordAt<cfgsTCPIP>(recordsOf(*answer, kTcpipRecord, sizeof(cfgsTCPIP)));
  const auto netbios =
      recordAt<cfgsNETBIOS>(recordsOf(*answer, kNetbiosRecord, sizeof(cfgsNETBIOS)));
  const auto appc = recordAt<cfgsAPPC>(recordsOf(*answer, kAppcRecord, sizeof(cfgsAPPC)));
  auto ipxspx = recordAt<cfgsIPXSPX>(recordsOf(*answer, kIpxspxRecord, sizeof(cfgsIPXSPX)));
  call.setText(1, fieldText(tcpip.serviceName));
  call.setText(2, fieldText(tcpip.hostName));
  call.setInteger(3, tcpip.port);
  call.setText(4, fieldText(netbios.workstationName));
  call.setSmallint(5, netbios.adapter);
  setAppcValues(call, instance, appc);
  call.setText(19, fieldText(ipxspx.fileServer));
  call.setText(20, fieldText(ipxspx.objectName));
  call.setText(21, fieldText(ipxspx.socket));
  cfgsIPXSPX address{};
  sqlca ignored{};
  if ((bits & Bit::Ipxspx) && StackState(Machine::local(), StackState::kIpxspx).isOn() &&
      cfgsQueryIpxspx(&address, &ignored) == 0) {
    call.setText(22, fieldText(address.internetworkAddress));
  }
  call.setText(23, toUpper(Machine::local().hostName()));
  call.setText(24, instance);
  call.setInteger(25, 0);
  call.finish(0);
  return {};
}

Status getDefaults(ServedCall& call) {
  if (!call.takes({SqlType::Integer, SqlType::Char}, 21)) return badCall();
  const auto missing = static_cast<uint32_t>(call.integer(0));
  const std::string instance = call.text(1);
  for (const uint32_t bit : {Bit::Tcpip, Bit::Netbios, Bit::Appc, Bit::Ipxspx}) {
    if (!(missing & bit)) continue;
    caProIf_data_t data = recordFor(*selectorOf(static_cast<int32_t>(bit)), instance);
    sqlca ca{};
    const int rc = cfgsGetDefaultValues(&data, &ca);
    if (rc < 0) {
      call.finish(rc, &ca);
      return {};
    }
    switch (bit) {
      case Bit::Tcpip:
        call.setText(1, fieldText(data.tcpip.hostName));
        call.setText(2, fieldText(data.tcpip.serviceName));
        call.setText(3, std::to_string(data.tcpip.port));
        break;
      case Bit::Netbios:
        call.setText(4, fieldText(data.netbios.nname));
        call.setText(5, std::to_string(data.netbios.adapter));
        break;
      case Bit::Appc: setAppcOutputs(call, 6, data.appc); break;
      default:
        call.setText(19, fieldText(data.ipxspx.fileServer));
        call.setText(20, fieldText(data.ipxspx.objectName));
        call.setText(21, fieldText(data.ipxspx.socket));
    }
  }
  call.finish(0);
  return {};
}

Status updateComm(ServedCall& call) {
  if (!call.takes({SqlType::Integer, SqlType::Char}, 0)) return badCall();
  const auto bits = static_cast<uint32_t>(call.integer(0));
  std::string words;
  for (const auto& [bit, word] : {std::pair{Bit::Tcpip, "TCPIP"},
                                  {Bit::Netbios, "NETBIOS"},
                                  {Bit::Appc, "APPC"},
                                  {Bit::Ipxspx, "IPXSPX"}}) {
    if (bits & bit) words += (words.empty() ? "" : ",") + std::string(word);
  }
  char name[] = "VYRCOMM";
  char value[kRegistryTextSize] = {};
  copyText(value, sizeof value, words);
  const std::string instance = call.text(1);
  const int rc = sqloPRegValuePE(words.empty() ? RegistryRequest::Remove : RegistryRequest::Set,
                                 RegistryId::ByName, name, value, instance.c_str(), kAnyPartition);
  if (rc != 0 && !(words.empty() && rc == RegistryResult::NotSet)) {
    return {SqlCode::BadRegistryEntry, {"VYRCOMM"}};
  }
  call.finish(0);
  return {};
}

}  // namespace vyr::standin
