// The group writers of the profile export.
#include <cstring>

#include "cfgapi/core/configuration/parameters.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/group_writer.h"
#include "cfgapi/exchange/keywords.h"
#include "cfgapi/exchange/parameter_keys.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

// Turns the library's in-memory objects into the groups of an exported profile: parameters, nodes,
// local protocol settings, the current instance and catalogued databases. A group writer opens an
// Operation for reporting and a GroupWriter on the caller's file and buffer, writes a header, adds
// key lines and, on success, passes on the result of finish(). Node and instance groups leave
// their protocol part to helpers that share the same GroupWriter, so those lines land in the group
// already open. A helper's failure is returned at once, before finish(). The DCS formatter fills
// memory instead, and the database writer copies its lines.
constexpr size_t kCommSize = 33;
constexpr int kProtocolUnknown = 255;
constexpr unsigned short kClientNodeType = 2;  // A client without a local server.

// Renders one parameter of the mirror as profile text. The address is untyped, so the parameter's
// kind must match the real type of the field: it alone decides how many bytes are read and whether
// they are signed.
std::string parameterValue(const ParameterInfo& parameter, const cfgDBMCFG& mirror) {
  const void* field = parameter.address(mirror);
  // The release and the authentication are picked out by index before the switch, because their
  // kind alone would print them as plain decimals. A release of 2560 is written as 0xa00.
  if (parameter.index == ClientParms::release) {
    return formatText("%#x", static_cast<unsigned>(*static_cast<const uint16_t*>(field)));
  }
  if (parameter.index == ClientParms::authentication) {
    return std::string(authenticationKeyword(*static_cast<const uint16_t*>(field)));
  }
  switch (parameter.kind) {
    case ParameterKind::U16: return std::to_string(*static_cast<const uint16_t*>(field));
    case ParameterKind::S16: return std::to_string(*static_cast<const int16_t*>(field));
    case ParameterKind::U32: return std::to_string(*static_cast<const uint32_t*>(field));
    case ParameterKind::S32: return std::to_string(*static_cast<const int32_t*>(field));
    case ParameterKind::F32:
      // The float is widened to double for the variadic call and keeps six decimals, so 0.5 is
      // written as 5.000000e-01.
      return formatText("%e", static_cast<double>(*static_cast<const float*>(field)));
    case ParameterKind::Text:
      return std::string(textOf(static_cast<const char*>(field), parameter.width));
  }
  return {};
}

// Maps the security number of an APPC record to its profile word. A number outside 0 to 2 gives
// null, which the caller must test before writing.
const char* securityWord(unsigned short security) {
  switch (security) {
    case 0: return CFG_PROVALUE_NONE;
    case 1: return CFG_PROVALUE_SAME;
    case 2: return CFG_PROVALUE_PROGRAM;
    default: return nullptr;
  }
}

// Writes the keys of a CPIC node. The record of the node supplies just the symbolic destination
// name and the security; the remaining values are looked up through cfgGetAPPCValues, with that
// name already placed in the structure passed to it.
int writeAppcNode(cfgIntCB* cb, GroupWriter& group, const cfgAPPC& appc, Operation& op) {
  cfgAPPCData values{};
  unsigned short security = 0;
  appc.get(values.symDestName, &security);
  bool read = false;
  // Without APPC among the available protocols the lookup is skipped and the node is still
  // exported, with its protocol, destination name and security only.
  if (cb->getAvailableProtocols() & ProtocolBit::Appc) {
    values.selector = 0;
    const int rc = cfgGetAPPCValues(cb, &values, op.ca());
    // An incomplete APPC answer is accepted and what was filled in is written. Other failures end
    // the group.
    if (rc != Result::Ok && rc != Result::AppcIncomplete) return op.passOn(rc);
    read = true;
  }
  // The word is settled before the first key of the protocol is written, so a bad security number
  // adds no protocol keys to the group.
  const char* word = securityWord(security);
  if (!word) return op.fail(Result::Internal, Reason::BadValue);
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_APPC);
  if (read) {
    // The link type selects which of two keys names the partner: type 1 writes the link address,
    // and another type writes the TCP/IP service name. The two are never written together.
    if (values.linkType == 1) {
      group.text(CFG_LINK_ADDRESS, fieldText(values.linkAddress));
    } else {
      group.text(CFG_HOST_TCPIPSERVNAME, fieldText(values.tcpipServerName));
    }
    group.text(CFG_PARTNERLU_NETID, fieldText(values.partnerLuNetId));
    group.text(CFG_PARTNERLU_NAME, fieldText(values.partnerLuName));
    group.text(CFG_PARTNERCP_NETID, fieldText(values.partnerCpNetId));
    group.text(CFG_PARTNERCP_NAME, fieldText(values.partnerCpName));
    group.text(CFG_SESSION_MODE, fieldText(values.sessionMode));
    group.text(CFG_PROFIELD_SESSIONLIMIT, fieldText(values.sessionLimit));
    group.text(CFG_PROFIELD_MAXRUSIZE, fieldText(values.maxRuSize));
    group.text(CFG_TPNAME_WRITTEN, fieldText(values.tpName));
    group.yesNo(CFG_TPNAME_HEX, values.tpNameHex != 0);
    group.yesNo(CFG_HOST_QUIET_MODE, values.quietMode != 0);
  }
  group.text(CFG_HOST_SYMDESTNAME, fieldText(values.symDestName));
  group.text(CFG_PROFIELD_SECURITY, word);
  return 0;
}

int writeNetbiosKeys(GroupWriter& group, const cfgNETBIOS& netbios, Operation& op) {
  unsigned short adapter = 0;
  char nname[kShortNameSize] = {};
  if (const int rc = netbios.get(&adapter, nname)) return op.fail(Result::Internal, rc);
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_NETBIOS);
  group.text(CFG_PROFIELD_NNAME, nname);
  return group.number(CFG_PROFIELD_ADAPTER, adapter);
}

int writeTcpipKeys(GroupWriter& group, const cfgTCPIP& tcpip, Operation& op) {
  char host[kHostSize] = {};
  char port[kPortSize] = {};
  char service[kPortSize] = {};
  unsigned short socks = 0;
  // The bitwise "or" runs all three getters, where a logical "or" would stop at the first failure
  // and yield only 0 or 1. The result is zero only if each getter succeeded; answers of 1 and 2
  // would be reported as 3.
  if (const int rc =
          tcpip.get(host, port) | tcpip.getServiceName(service) | tcpip.getSocksSecurity(&socks)) {
    return op.fail(Result::Internal, rc);
  }
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_TCPIP);
  group.text(CFG_PROFIELD_HOSTNAME, host);
  group.text(CFG_PROFIELD_PORTNUMBER, port);
  // The service name is optional, so its key appears only when there is one. The host name and
  // port keys are written regardless.
  if (service[0]) group.text(CFG_PROFIELD_SERVICENAME, service);
  return group.number(CFG_PROFIELD_SECURITY, socks);
}

int writeIpxspxKeys(GroupWriter& group, const cfgIPXSPX& ipxspx, Operation& op) {
  char server[kNetworkNameSize] = {};
  char object[kNetworkNameSize] = {};
  if (const int rc = ipxspx.get(server, object)) return op.fail(Result::Internal, rc);
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_IPXSPX);
  group.text(CFG_FILESERVER, server);
  return group.text(CFG_OBJECTNAME, object);
}

int writeLocalKeys(GroupWriter& group, const cfgLOCAL& local, Operation& op) {
  char instance[kShortNameSize] = {};
  if (const int rc = local.get(instance)) return op.fail(Result::Internal, rc);
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_LOCAL);
  return group.text(CFG_INSTANCE_NAME, instance);
}

int writeNpipeKeys(GroupWriter& group, const cfgNPIPE& npipe, Operation& op) {
  char computer[kComputerSize] = {};
  char instance[kShortNameSize] = {};
  if (const int rc = npipe.get(computer, instance)) return op.fail(Result::Internal, rc);
  group.text(CFG_PROFIELD_PROTOCOL, CFG_PROTOCOL_NPIPE);
  group.text(CFG_COMPUTER_NAME, computer);
  return group.text(CFG_NPIPE_INSTANCE, instance);
}

// Guards the protocol writers against a node whose protocol number promises a record it doesn't
// hold. A null record is reported as a missing argument, and the callback runs only with a valid
// reference.
template <typename Record, typename Write>
int withRecord(const Record* record, Operation& op, Write write) {
  if (!record) return op.fail(Result::Internal, Reason::MissingArgument);
  return write(*record);
}

// Chooses the writer by the node's protocol and returns its result. The callbacks capture by
// reference, which is sound because withRecord calls them before it returns.
int writeProtocolKeys(cfgIntCB* cb, GroupWriter& group, const cfgNode& node, Operation& op) {
  switch (node.getProtocol()) {
    // An APPC node must have its record, yet no protocol keys are written for it. A CPIC node uses
    // the same kind of record and does get them.
    case Protocol::Appc: return withRecord(node.getAPPC(), op, [](const cfgAPPC&) { return 0; });
    case Protocol::Netbios:
      return withRecord(node.getNETBIOS(), op,
                        [&](const cfgNETBIOS& r) { return writeNetbiosKeys(group, r, op); });
    case Protocol::Tcpip:
      return withRecord(node.getTCPIP(), op,
                        [&](const cfgTCPIP& r) { return writeTcpipKeys(group, r, op); });
    case Protocol::Cpic:
      return withRecord(node.getAPPC(), op,
                        [&](const cfgAPPC& r) { return writeAppcNode(cb, group, r, op); });
    case Protocol::Ipxspx:
      return withRecord(node.getIPXSPX(), op,
                        [&](const cfgIPXSPX& r) { return writeIpxspxKeys(group, r, op); });
    case Protocol::Local:
      return withRecord(node.getLOCAL(), op,
                        [&](const cfgLOCAL& r) { return writeLocalKeys(group, r, op); });
    case Protocol::NamedPipe:
      return withRecord(node.getNPIPE(), op,
                        [&](const cfgNPIPE& r) { return writeNpipeKeys(group, r, op); });
    // A protocol without a writer is an internal error. The unknown protocol doesn't come this
    // far, since cfgWriteNodeEntry finishes such a node itself.
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
}

// The words of VYRCOMM that the instance group describes, in the order they are written.
struct CommWord {
  // Searched for in the upper-cased registry value.
  const char* inValue;
  // Put into the exported list, and also compared to choose the protocol's writer.
  const char* written;
};
constexpr CommWord kCommWords[] = {{CFG_PROTOCOL_TCPIP, CFG_PROVALUE_TCPIP},
                                   {CFG_PROTOCOL_NETBIOS, CFG_PROVALUE_NETBIOS},
                                   {CFG_PROTOCOL_IPXSPX, CFG_PROVALUE_IPXSPX},
                                   {CFG_PROTOCOL_APPC, CFG_PROVALUE_APPC}};

// Adds the TCP/IP keys of the instance from the service name in its configuration. An instance
// without a service name, or a machine without TCP/IP, adds nothing and still succeeds.
int writeTcpipInstance(cfgIntCB* cb, GroupWriter& group, cfgDBMCFG& mirror, Operation& op) {
  const std::string service(textOf(mirror.getsvcename(), 14));
  if (service.empty() || !(cb->getAvailableProtocols() & ProtocolBit::Tcpip)) return 0;
  char port[kPortSize] = {};
  cfgTCPIPHostData host{};
  const int rc = cfgGetPortNumber(cb, service.c_str(), port, &host, op.ca());
  // An unknown service isn't an error here, because the configured text may be a port number and
  // not a name. The host name and address are written in both cases.
  if (rc != Result::Ok && rc != Result::ServiceUnknown) return op.passOn(rc);
  group.text(CFG_PROFIELD_HOSTNAME, fieldText(host.hostName));
  group.text(CFG_PROFIELD_IPADDRESS, fieldText(host.ipAddress));
  if (rc == Result::Ok) {
    group.text(CFG_PROFIELD_SERVICENAME, service);
    return group.text(CFG_PROFIELD_PORTNUMBER, port);
  }
  // A service of 50000 that can't be resolved is digits only and is written as the port itself. An
  // unresolved name with letters gets no port key.
  return isDigits(service) ? group.text(CFG_PROFIELD_PORTNUMBER, service) : 0;
}

// Adds the IPX/SPX keys from the configured file server, object name and socket. Without a file
// server there is nothing to describe, and the helper succeeds without writing.
int writeIpxspxInstance(cfgIntCB* cb, GroupWriter& group, cfgDBMCFG& mirror, Operation& op) {
  const std::string server(textOf(mirror.getnwfsname(), 48));
  if (server.empty()) return 0;
  std::string address;
  // Only a server of "*" leads to a query for this machine's own address. With a named server the
  // address stays empty, though its key is still passed to the writer.
  if (server == "*" && (cb->getAvailableProtocols() & ProtocolBit::Ipxspx)) {
    caProIf_data_t data;
    std::memset(&data, 0, sizeof data);
    if (const int rc = cfgIpxspxQuery(cb, &data, op.ca())) return op.passOn(rc);
    const std::string_view network = fieldText(data.ipxspx.network);
    const std::string_view node = fieldText(data.ipxspx.node);
    const std::string_view socket = textOf(mirror.getnwsocket(), 4);
    // The address needs all three parts, joined as network.node.socket; if one is missing, none of
    // it is used. The views point into the local record and the mirror, so the parts are copied
    // into the string here.
    if (!network.empty() && !node.empty() && !socket.empty()) {
      address = std::string(network) + '.' + std::string(node) + '.' + std::string(socket);
    }
  }
  group.text(CFG_FILESERVER, server);
  group.text(CFG_OBJECTNAME, textOf(mirror.getnwobjname(), 48));
  return group.text(CFG_INTERNETWORK_ADDRESS, address);
}

// The writer clears its APPC record and has no values of the instance to put in it.
int writeAppcInstance(GroupWriter& group, cfgDBMCFG& mirror) {
  const std::string_view tpName = textOf(mirror.gettpname(), 64);
  // The transaction program name decides whether the instance has APPC keys at all.
  if (tpName.empty()) return 0;
  const cfgAPPCData values{};
  group.text(CFG_TPNAME, tpName);
  group.yesNo(CFG_TPNAME_HEX, false);
  group.text(CFG_PARTNERCP_NETID, fieldText(values.localCpNetId));
  group.text(CFG_PARTNERCP_NAME, fieldText(values.localCpName));
  group.text(CFG_PARTNERLU_NETID, fieldText(values.localLuNetId));
  group.text(CFG_PARTNERLU_NAME, fieldText(values.localLuName));
  group.text(CFG_LINK_ADDRESS, fieldText(values.linkAddress));
  group.text(CFG_HOST_TCPIPSERVNAME, fieldText(values.tcpipServerName));
  group.text(CFG_SESSION_MODE, fieldText(values.sessionMode));
  group.text(CFG_PROFIELD_SESSIONLIMIT, fieldText(values.sessionLimit));
  group.text(CFG_PROFIELD_MAXRUSIZE, fieldText(values.maxRuSize));
  return group.yesNo(CFG_HOST_QUIET_MODE, values.quietMode != 0);
}

}  // namespace
}  // namespace vyr

// Writes the parameters marked for export, in the order of the key table. The mirror supplies both
// the values and the flags, and without flags the group consists of its header alone.
int cfgWriteConfigParms(cfgIntCB* cb, int file, cfgDBMCFG* mirror, char* buffer, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteConfigParms, "", ca);
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(CFG_PROGROUP_DBMCFG);
  const cfgDBMCFGExportParms* flags = mirror->getexport();
  for (const vyr::ParameterKey& row : vyr::parameterKeys()) {
    if (!flags || !flags->isenabled(static_cast<int>(row.parameter))) continue;
    group.text(row.key, vyr::parameterValue(vyr::parameterAt(row.parameter), *mirror));
  }
  return op.passOn(group.finish());
}

// Writes one catalogued node, either as an ordinary node or as an administration node. The kind
// changes the group's name and not the keys in it.
int cfgWriteNodeEntry(cfgIntCB* cb, int file, cfgNode* node, CFG_NODETYPE kind, char* buffer,
                      sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteNodeEntry, "cfgwnent", ca);
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(kind == CFG_NODE ? CFG_PROGROUP_NODE : CFG_PROGROUP_ADMINNODE, node->getName());
  // A node of unknown protocol is complete after this one key. Its names, comment and server type
  // are left out, and writeProtocolKeys, which would reject it, isn't called.
  if (node->getProtocol() == vyr::kProtocolUnknown) {
    group.text(CFG_PROFIELD_PROTOCOL, CFG_PROVALUE_UNKNOWN);
    return op.passOn(group.finish());
  }
  // Empty names and comments are left out. On import, cfgAddExportInstance and the node group
  // reader put the unknown string in place of a missing instance or system name.
  if (node->getWkstnName()[0]) group.text(CFG_SYSTEM_NAME, node->getWkstnName());
  if (node->getInstName()[0]) group.text(CFG_FILE_INSTANCE, node->getInstName());
  if (node->getComment()[0]) group.text(CFG_COMMENT, node->getComment());
  group.text(CFG_PROFIELD_SERVERTYPE, vyr::platformKeyword(node->getPlatform()));
  if (const int rc = vyr::writeProtocolKeys(cb, group, *node, op)) return rc;
  return op.passOn(group.finish());
}

// Writes the local side of an APPC setup from the caller's structure. The partner fields of that
// structure aren't used.
int cfgWriteLocalAPPC(cfgIntCB* cb, int file, cfgAPPCData* appc, char* buffer, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteLocalAPPC, "", ca);
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(CFG_LOCAL_APPC);
  group.text(CFG_LU_NAME, vyr::fieldText(appc->localLuName));
  group.text(CFG_LU_NETID, vyr::fieldText(appc->localLuNetId));
  group.text(CFG_CP_NAME, vyr::fieldText(appc->localCpName));
  group.text(CFG_XIDBLK, vyr::fieldText(appc->localXidBlock));
  group.text(CFG_XIDNUM, vyr::fieldText(appc->localXidNumber));
  group.yesNo(CFG_DEFAULTLLU, appc->defaultLu != 0);
  group.yesNo(CFG_QUIETMODE, appc->quietMode != 0);
  return op.passOn(group.finish());
}

int cfgWriteLocalNETBIOS(cfgIntCB* cb, int file, char* nname, char* buffer, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteLocalNETBIOS, "", ca);
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(CFG_PROGROUP_NETBIOS);
  // The name is taken from at most 8 characters of the caller's buffer.
  group.text(CFG_PROFIELD_NNAME, vyr::textOf(nname, 8));
  return op.passOn(group.finish());
}

// Writes the group of the current instance. Its protocols come from the VYRCOMM registry variable,
// and the details of each from the instance's configuration mirror.
int cfgWriteInstanceData(cfgIntCB* cb, int file, char* buffer, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteInstanceData, "cfgwinsd", ca);
  char name[vyr::kShortNameSize] = {};
  if (const int rc = cb->getCurrentInstance(name)) return op.fail(Result::Internal, rc);
  cfgInstance* instance = cb->findthisinstance();
  if (!instance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  cfgDBMCFG& mirror = *instance->getcurdbmcfg();
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(CFG_PROGROUP_INST, name);
  // The name is in the header as well, but the import reads this key when it decides on a local
  // connection.
  group.text(CFG_INSTANCE_NAME, name);
  // Must be present for clients too: the import refuses a profile whose instance group has no node
  // type.
  group.number(CFG_SERVER_NODETYPE, mirror.getnodetype());
  group.text(CFG_PROFIELD_SERVERTYPE, vyr::platformKeyword(sqlo_my_platform()));
  // A client without a server accepts no connections, so neither authentication nor protocols are
  // written for it.
  if (mirror.getnodetype() == vyr::kClientNodeType) return op.passOn(group.finish());

  group.text(CFG_AUTHENTICATION, vyr::authenticationKeyword(mirror.getauthentication()));
  char comm[vyr::kCommSize] = {};
  const int answer =
      sqloLookupVariableEx(CFG_VYRCOMM, comm, sizeof comm, name, kAnyPartition, kAllRegistryLevels);
  // A variable that isn't set is an ordinary case and counts as an empty protocol list. Other
  // answers end the export of the group.
  if (answer != RegistryResult::Ok && answer != RegistryResult::NotSet) {
    op.trace().logFailure(1, "Lookup VYRCOMM failed: rc = ", answer);
    return op.failLookup(CFG_VYRCOMM, answer, Reason::CommLookupFailed);
  }
  const std::string upper = vyr::toUpper(answer == RegistryResult::Ok ? comm : "");
  std::string words;
  // The table sets the order, whatever the order in the registry. A value naming NetBIOS before
  // TCP/IP is still exported with TCP/IP first, and a repeated word is exported once.
  for (const vyr::CommWord& word : vyr::kCommWords) {
    if (upper.find(word.inValue) == std::string::npos) continue;
    if (!words.empty()) words += ',';
    // The word joins the list even if the protocol's helper finds no details and writes no keys.
    words += word.written;
    int rc = 0;
    if (word.written == CFG_PROVALUE_TCPIP) {
      rc = vyr::writeTcpipInstance(cb, group, mirror, op);
    } else if (word.written == CFG_PROVALUE_NETBIOS) {
      if (mirror.getnname()[0]) group.text(CFG_PROFIELD_NNAME, vyr::textOf(mirror.getnname(), 8));
    } else if (word.written == CFG_PROVALUE_IPXSPX) {
      rc = vyr::writeIpxspxInstance(cb, group, mirror, op);
    } else {
      rc = vyr::writeAppcInstance(group, mirror);
    }
    if (rc) return rc;
  }
  // The list can be written only after the loop has gathered it, so it follows the protocol keys
  // in the group.
  group.text(CFG_VYRCOMM, words);
  return op.passOn(group.finish());
}

// Formats the DCS entry as key lines at the cursor and moves the cursor past them. The caller must
// provide room for all the lines. No terminating null is written, so the length is known from the
// cursor alone.
int cfgFormatDCSInfo(cfgIntCB*, char** cursor, cfgDCS* dcs, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::FormatDCSInfo, "cfgwrtsi", ca);
  char target[vyr::kTargetSize] = {};
  char library[vyr::kArLibrarySize] = {};
  char parameters[vyr::kParametersSize] = {};
  if (const int rc = dcs->get(target, library, parameters)) return op.fail(Result::Internal, rc);
  std::string text = std::string(CFG_PROFIELD_TARGETDATABASE) + '=' + target + CFG_LINE_END;
  // The requestor library and the parameters are optional, while the target database line is
  // always produced.
  if (library[0])
    text += std::string(CFG_PROFIELD_APPLICATIONREQUESTOR) + '=' + library + CFG_LINE_END;
  if (parameters[0])
    text += std::string(CFG_PROFIELD_ARPARAMETERS) + '=' + parameters + CFG_LINE_END;
  std::memcpy(*cursor, text.data(), text.size());
  *cursor += text.size();
  return 0;
}

// Writes one catalogued database under its node and alias, the pair by which the import finds the
// system it belongs to. A database without a node can't be named this way and is refused before a
// header is written.
int cfgWriteDBEntry(cfgIntCB* cb, int file, cfgDatabase* database, char* buffer, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteDBEntry, "cfgwdent", ca);
  const cfgNode* node = database->getNode();
  if (!node) return op.fail(Result::Internal, Reason::MissingArgument);
  vyr::GroupWriter group(cb, file, buffer, ca);
  group.header(CFG_PROGROUP_DB, node->getName(), database->getAlias());
  const char type = database->getType();
  // An indirect entry is local and needs its drive; a remote one needs authentication and perhaps
  // a principal. Other types have no form in the profile and are an error.
  if (type == DatabaseType::Indirect) {
    group.text(CFG_DIR_ENTRY_TYPE, CFG_TYPE_INDIRECT);
    group.text(CFG_DRIVE, database->getPath());
  } else if (type == DatabaseType::Remote) {
    // A DCS database is a remote entry with a flag, not a type of its own, so the flag picks the
    // word here and adds the DCS lines further down.
    group.text(CFG_DIR_ENTRY_TYPE, database->isDCS() == 1 ? CFG_TYPE_DCS : CFG_TYPE_REMOTE);
    group.text(CFG_AUTHENTICATION, vyr::authenticationKeyword(database->getAuthentication()));
    if (database->getPrincipalName()[0]) {
      group.text(CFG_PRINCIPALNAME, database->getPrincipalName());
    }
  } else {
    return op.fail(Result::Internal, Reason::BadFieldValue);
  }
  group.text(CFG_DBNAME, database->getName());
  if (database->getComment()[0]) group.text(CFG_COMMENT, database->getComment());
  if (type == DatabaseType::Remote && database->isDCS() == 1) {
    if (!database->getDCS()) return op.fail(Result::Internal, Reason::MissingArgument);
    char lines[1024] = {};
    char* cursor = lines;
    if (const int rc = cfgFormatDCSInfo(cb, &cursor, database->getDCS(), ca)) return op.passOn(rc);
    // Only the bytes up to the cursor are split. A carriage return left at the end of a piece is
    // removed, so that group.line gets the bare text of the line.
    for (std::string_view line : vyr::split(std::string_view(lines, cursor - lines), '\n')) {
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      group.line(line);
    }
  }
  return op.passOn(group.finish());
}
