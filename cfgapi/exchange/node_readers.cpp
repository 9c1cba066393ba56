// The reader of one node group and the protocol sections that it hands on.
#include <cstdlib>
#include <cstring>

#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/keywords.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/text.h"

namespace vyr {
namespace {

constexpr size_t kServerTypeSize = 36;
constexpr size_t kProtocolWordSize = 256;
constexpr size_t kAppcSecuritySize = 33;
constexpr size_t kSecuritySize = 6;
constexpr int kNoProtocol = 255;

template <typename Record>
int readInto(int (*reader)(const char*, const char*, Record**), const char* path, const char* group,
             void** record) {
  Record* made = nullptr;
  const int rc = reader(path, group, &made);
  *record = made;
  return rc;
}

struct ProtocolWord {
  const char* word;
  uint8_t protocol;
};
constexpr ProtocolWord kProtocolWords[] = {
    {CFG_PROTOCOL_TCPIP, Protocol::Tcpip},   {CFG_PROTOCOL_NETBIOS, Protocol::Netbios},
    {CFG_PROTOCOL_IPXSPX, Protocol::Ipxspx}, {CFG_PROTOCOL_NPIPE, Protocol::NamedPipe},
    {CFG_PROTOCOL_APPC, Protocol::Cpic},     {CFG_PROTOCOL_APPCLU, Protocol::Appc},
    {CFG_PROTOCOL_LOCAL, Protocol::Local},
};

}  // namespace
}  // namespace vyr

using vyr::ProfileSection;

int cfgReadTcpipFromProfile(const char* path, const char* group, cfgTCPIP** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadTcpip));
  auto* tcpip = new (std::nothrow) cfgTCPIP;
  if (!tcpip) return trace.leave(Result::NoMemory);
  const ProfileSection section(path, group);
  std::string port = section.text(CFG_PROFIELD_PORTNUMBER, vyr::kPortSize);
  // A node exported with a service name and no port is reached by that name.
  const std::string service = section.text(CFG_PROFIELD_SERVICENAME, vyr::kPortSize);
  if (port.empty()) port = service;
  tcpip->set(section.text(CFG_PROFIELD_HOSTNAME, vyr::kHostSize).c_str(), port.c_str());
  if (!service.empty() && port == service) tcpip->setServiceName(service.c_str());
  tcpip->setSocksSecurity(static_cast<unsigned short>(
      std::atoi(section.text(CFG_PROFIELD_SECURITY, vyr::kSecuritySize).c_str())));
  *record = tcpip;
  return 0;
}

int cfgReadNetbiosFromProfile(const char* path, const char* group, cfgNETBIOS** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadNetbios));
  auto* netbios = new (std::nothrow) cfgNETBIOS;
  if (!netbios) return trace.leave(Result::NoMemory);
  const ProfileSection section(path, group);
  const std::string nname = section.text(CFG_PROFIELD_NNAME, vyr::kShortNameSize);
  const int adapter = std::atoi(section.text(CFG_PROFIELD_ADAPTER, vyr::kSecuritySize).c_str());
  netbios->set(static_cast<unsigned short>(adapter), nname.c_str());
  *record = netbios;
  return 0;
}

int cfgReadIpxspxFromProfile(const char* path, const char* group, cfgIPXSPX** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadIpxspx));
  auto* ipxspx = new (std::nothrow) cfgIPXSPX;
  if (!ipxspx) return trace.leave(Result::NoMemory);
  const ProfileSection section(path, group);
  const std::string server = section.text(CFG_PROFIELD_NWFSNAME, vyr::kNetworkNameSize);
  const std::string object = section.text(CFG_PROFIELD_NWOBJNAME, vyr::kNetworkNameSize);
  ipxspx->set(server.c_str(), object.c_str());
  // A server of "*" is reached by its address, which the object name holds.
  if (server == "*") ipxspx->setInterNetworkAddress(object.c_str());
  *record = ipxspx;
  return 0;
}

int cfgReadNpipeFromProfile(const char* path, const char* group, cfgNPIPE** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadNpipe));
  auto* npipe = new (std::nothrow) cfgNPIPE;
  if (!npipe) return trace.leave(Result::NoMemory);
  const ProfileSection section(path, group);
  npipe->set(section.text(CFG_COMPUTER_NAME, vyr::kComputerSize).c_str(),
             section.text(CFG_NPIPE_INSTANCE, vyr::kShortNameSize).c_str());
  *record = npipe;
  return 0;
}

int cfgReadLocalFromProfile(const char* path, const char* group, cfgLOCAL** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadLocal));
  auto* local = new (std::nothrow) cfgLOCAL;
  if (!local) return trace.leave(Result::NoMemory);
  local->set(ProfileSection(path, group).text(CFG_INSTANCE_NAME, vyr::kShortNameSize).c_str());
  *record = local;
  return 0;
}

int cfgReadAppcFromProfile(const char* path, const char* group, cfgAPPC** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadAppc));
  *record = nullptr;
  const ProfileSection section(path, group);
  const vyr::ProfileValue securityWord =
      section.read(CFG_PROFIELD_SECURITY, vyr::kAppcSecuritySize);
  if (securityWord.count == 0) return trace.leave(Result::BadProfile);
  unsigned short security = 0;
  if (vyr::equalsIgnoreCase(securityWord.text, CFG_PROVALUE_NONE)) {
    security = 0;
  } else if (vyr::equalsIgnoreCase(securityWord.text, CFG_PROVALUE_SAME)) {
    security = 1;
  } else if (vyr::equalsIgnoreCase(securityWord.text, CFG_PROVALUE_PROGRAM)) {
    security = 2;
  } else {
    return trace.leave(Result::BadProfile);
  }
  const std::string symDest = section.text(CFG_HOST_SYMDESTNAME, vyr::kShortNameSize);
  const std::string tpName = section.text(CFG_TPNAME, vyr::kTpNameSize);
  const std::string tpHex = section.text(CFG_TPNAME_HEX, vyr::kYesSize);
  const std::string luNetId = section.text(CFG_PARTNERLU_NETID, vyr::kShortNameSize);
  const std::string luName = section.text(CFG_PARTNERLU_NAME, vyr::kShortNameSize);
  const std::string link = section.text(CFG_LINK_ADDRESS, vyr::kLinkAddressSize);
  const std::string server = section.text(CFG_HOST_TCPIPSERVNAME, vyr::kHostSize);
  const vyr::ProfileValue modeValue = section.read(CFG_SESSION_MODE, vyr::kShortNameSize);
  const std::string mode = modeValue.count > 0 ? modeValue.text : CFG_DEFAULT_MODE;
  const std::string limit = section.text(CFG_PROFIELD_SESSIONLIMIT, vyr::kLimitSize);
  const std::string maxRu = section.text(CFG_PROFIELD_MAXRUSIZE, vyr::kLimitSize);
  const bool quiet =
      vyr::equalsIgnoreCase(section.text(CFG_HOST_QUIET_MODE, vyr::kQuietSize), CFG_PROVALUE_YES);
  const bool complete = !tpName.empty() && !tpHex.empty() && !luNetId.empty() && !luName.empty() &&
                        !mode.empty() && (!link.empty() || !server.empty());
  if (symDest.empty() && !complete) return 0;

  auto* appc = new (std::nothrow) cfgAPPC;
  if (!appc) return trace.leave(Result::NoMemory);
  if (complete) {
    const bool hex = vyr::toUpper(tpHex.substr(0, 4)).find("YES") != std::string::npos;
    appc->setServer(link.empty() ? 2 : 1, link.c_str(), "", "", "", "", luNetId.c_str(),
                    luName.c_str(), server.c_str(), mode.c_str(), limit.c_str(), maxRu.c_str(),
                    tpName.c_str(), hex ? 1 : 0, quiet ? 1 : 0);
  }
  appc->set(symDest.c_str(), security);
  *record = appc;
  return 0;
}

int cfgReadAppcLuFromProfile(const char* path, const char* group, cfgAPPC** record) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadAppcLu));
  const ProfileSection section(path, group);
  const std::string localLu = section.text(CFG_PROFIELD_LOCALLU_NAME, vyr::kShortNameSize);
  const std::string partnerLu = section.text(CFG_PARTNERLU_NAME, vyr::kShortNameSize);
  const vyr::ProfileValue modeValue = section.read(CFG_SESSION_MODE, vyr::kShortNameSize);
  const std::string mode = modeValue.count >= 1 ? modeValue.text : CFG_DEFAULT_MODE;
  auto* appc = new (std::nothrow) cfgAPPC;
  if (!appc) return trace.leave(Result::NoMemory);
  appc->setLocal(nullptr, nullptr, nullptr, localLu.c_str(), nullptr, nullptr, 0, 0);
  appc->setServer(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, partnerLu.c_str(),
                  nullptr, mode.c_str(), nullptr, nullptr, nullptr, 0, 0);
  *record = appc;
  return 0;
}

int cfgReadNodeFromProfile(cfgIntCB*, const char* path, const char* group, const char* nodeName,
                           CFG_NODETYPE, cfgNode* node, sqlca*) {
  vyr::TraceScope trace(vyr::kComponent, static_cast<uint16_t>(vyr::ExchangeFunction::ReadNode));
  const ProfileSection section(path, group);
  const std::string system = section.text(CFG_SYSTEM_NAME, vyr::kSystemNameSize);
  const std::string instance = section.text(CFG_FILE_INSTANCE, vyr::kInstanceNameSize);
  const std::string comment = section.text(CFG_COMMENT, vyr::kCommentSize);
  const int platform =
      cfgPlatformStr2Int(section.text(CFG_PROFIELD_SERVERTYPE, vyr::kServerTypeSize).c_str());
  const std::string word = section.text(CFG_PROFIELD_PROTOCOL, vyr::kProtocolWordSize);

  uint8_t protocol = vyr::kNoProtocol;
  void* record = nullptr;
  int rc = 0;
  for (const vyr::ProtocolWord& entry : vyr::kProtocolWords) {
    if (!vyr::equalsIgnoreCase(word, entry.word)) continue;
    protocol = entry.protocol;
    switch (protocol) {
      case Protocol::Tcpip:
        rc = vyr::readInto(cfgReadTcpipFromProfile, path, group, &record);
        break;
      case Protocol::Netbios:
        rc = vyr::readInto(cfgReadNetbiosFromProfile, path, group, &record);
        break;
      case Protocol::Ipxspx:
        rc = vyr::readInto(cfgReadIpxspxFromProfile, path, group, &record);
        break;
      case Protocol::NamedPipe:
        rc = vyr::readInto(cfgReadNpipeFromProfile, path, group, &record);
        break;
      case Protocol::Local:
        rc = vyr::readInto(cfgReadLocalFromProfile, path, group, &record);
        break;
      default: {
        cfgAPPC* appc = nullptr;
        rc = protocol == Protocol::Cpic ? cfgReadAppcFromProfile(path, group, &appc)
                                        : cfgReadAppcLuFromProfile(path, group, &appc);
        if (appc) appc->setServerType(platform);
        record = appc;
      }
    }
    break;
  }
  if (rc) record = nullptr;
  node->set(nodeName, comment.c_str(), protocol, 0, 1, 0, platform, record);
  node->setCFAInfo(system.c_str(), instance.c_str());
  return trace.leave(rc);
}
