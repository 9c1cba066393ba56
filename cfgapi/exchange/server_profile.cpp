// The reader of a server profile: one database server machine, its instances and administration
// servers, and the nodes and databases catalogued at each instance.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/keywords.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

constexpr unsigned short kHighestNodeType = 5;
constexpr size_t kIpAddressSize = 32;
constexpr size_t kWordSize = 32;
constexpr size_t kDriveSize = 256;
constexpr char kDcsType = 'D';
constexpr int kLookupRecord = 0x4102;

bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// The type of a directory entry by the words of Dir_entry_type, or 0 for none of them.
char entryTypeOf(const std::string& word) {
  // Looks at the first eight characters in upper case, so the case of the word and whatever
  // follows them do not matter. The tests run in a fixed order and the first match wins.
  const std::string upper = toUpper(word.substr(0, 8));
  if (contains(upper, CFG_TYPE_INDIRECT)) return DatabaseType::Indirect;
  if (contains(upper, CFG_TYPE_REMOTE)) return DatabaseType::Remote;
  if (contains(upper, CFG_TYPE_DCS)) return kDcsType;
  return 0;
}

// Whether a server profile describes this machine. Positive: the group is of another machine
// and says nothing of its protocols, so it is passed over.
int describesThisMachine(const std::string& system, bool hasProtocols, bool* here, Operation& op) {
  // Three answers are possible: 0 to read on, 1 to pass the group over, or the failure of the
  // lookup. cfgAddInstance tells the last two apart by their sign.
  char name[kSystemNameSize] = {};
  const int answer = sqloLookupVariableEx(CFG_SYSTEM_NAME, name, sizeof name, nullptr,
                                          kAnyPartition, kAllRegistryLevels);
  // A name that is not set is no failure; the profile then counts as one of another machine.
  if (answer != RegistryResult::Ok && answer != RegistryResult::NotSet) {
    op.trace().logFailure(1, "Lookup system name failed: rc = ", answer, kLookupRecord);
    return op.failLookup(CFG_SYSTEM_NAME, answer, Reason::SystemNameLookupFailed);
  }
  *here = answer == RegistryResult::Ok && equalsIgnoreCase(name, system);
  // A group of another machine that does list protocols gives 0, because its records can still be
  // read.
  return !*here && !hasProtocols ? 1 : 0;
}

// The protocol records of an instance group, released unless an instance takes them.
struct ServerRecords {
  int read(cfgIntCB* cb, const ProfileSection& section, const std::string& list, uint32_t* bits,
           Operation& op);
  int readTcpip(const ProfileSection& section, uint32_t* bits);
  int readIpxspx(const ProfileSection& section, uint32_t* bits);
  int readNetbios(cfgIntCB* cb, const ProfileSection& section, uint32_t* bits, Operation& op);
  int readAppc(const ProfileSection& section, uint32_t* bits);

  std::unique_ptr<cfgLOCAL> local;
  std::unique_ptr<cfgTCPIP> tcpip;
  std::unique_ptr<cfgIPXSPX> ipxspx;
  std::unique_ptr<cfgNETBIOS> netbios;
  std::unique_ptr<cfgAPPC> appc;
};

// The list must already be in upper case, as the search is case-sensitive; cfgAddInstance converts
// it. A listed protocol whose values are incomplete is no failure: its reader returns 0 and leaves
// both record and bit unset. The first failure stops the readers after it.
int ServerRecords::read(cfgIntCB* cb, const ProfileSection& section, const std::string& list,
                        uint32_t* bits, Operation& op) {
  int rc = 0;
  if (!rc && contains(list, CFG_PROTOCOL_TCPIP)) rc = readTcpip(section, bits);
  if (!rc && contains(list, CFG_PROTOCOL_IPXSPX)) rc = readIpxspx(section, bits);
  if (!rc && contains(list, CFG_PROTOCOL_NETBIOS)) rc = readNetbios(cb, section, bits, op);
  if (!rc && contains(list, CFG_PROTOCOL_APPC)) rc = readAppc(section, bits);
  // The readers return NoMemory without reporting it, so that is done here. Another code can only
  // come from cfgNetbiosQuery, which had the sqlca itself, and is passed on.
  if (rc == Result::NoMemory) return op.fail(rc);
  return rc ? op.passOn(rc) : 0;
}

int ServerRecords::readTcpip(const ProfileSection& section, uint32_t* bits) {
  std::string host = section.text(CFG_HOSTNAME, kHostSize);
  const ProfileValue address = section.read(CFG_IPADDRESS, kIpAddressSize);
  const std::string port = section.text(CFG_PORTNUMBER, kPortSize);
  // The address stands in for a missing host name. Without a port, or with neither host nor
  // address, the protocol is left out.
  if (host.empty() && address.count != 0) host = address.text;
  if (host.empty() || port.empty()) return 0;
  tcpip.reset(new (std::nothrow) cfgTCPIP);
  if (!tcpip) return Result::NoMemory;
  tcpip->set(host.c_str(), port.c_str());
  tcpip->setIpAddress(address.text.c_str());
  *bits |= ProtocolBit::Tcpip;
  return 0;
}

int ServerRecords::readIpxspx(const ProfileSection& section, uint32_t* bits) {
  const std::string server = section.text(CFG_FILESERVER, kNetworkNameSize);
  const std::string object = section.text(CFG_OBJECTNAME, kNetworkNameSize);
  const std::string address = section.text(CFG_INTERNETWORK_ADDRESS, kNetworkNameSize);
  // All three values are needed; one that is empty leaves the protocol out.
  if (server.empty() || object.empty() || address.empty()) return 0;
  ipxspx.reset(new (std::nothrow) cfgIPXSPX);
  if (!ipxspx) return Result::NoMemory;
  ipxspx->set(server.c_str(), object.c_str());
  ipxspx->setInterNetworkAddress(address.c_str());
  *bits |= ProtocolBit::Ipxspx;
  return 0;
}

// The name alone makes the record and its bit. The adapter is not in the profile but is asked of
// this machine, and only when NetBIOS is among its available protocols.
int ServerRecords::readNetbios(cfgIntCB* cb, const ProfileSection& section, uint32_t* bits,
                               Operation& op) {
  const std::string nname = section.text(CFG_NNAME, kShortNameSize);
  if (nname.empty()) return 0;
  netbios.reset(new (std::nothrow) cfgNETBIOS);
  if (!netbios) return Result::NoMemory;
  netbios->setNname(nname.c_str());
  *bits |= ProtocolBit::Netbios;
  if (!(cb->getAvailableProtocols() & ProtocolBit::Netbios)) return 0;
  caProIf_data_t data;
  std::memset(&data, 0, sizeof data);
  const int rc = cfgNetbiosQuery(cb, &data, op.ca());
  // NetBIOS that turns out to be unavailable is no failure; the record stays, with adapter 0.
  if (rc == Result::NetbiosUnavailable) {
    netbios->setAdapter(0);
    return 0;
  }
  // The bit is already set at this point, but cfgAddInstance gives up on a failure, so no instance
  // receives it.
  if (rc) return rc;
  // The number is copied out of the raw bytes, because a cast pointer at that offset could be
  // misaligned for a uint16_t.
  uint16_t adapter = 0;
  std::memcpy(&adapter, reinterpret_cast<const char*>(&data) + kNetbiosAdapterOffset,
              sizeof adapter);
  netbios->setAdapter(adapter);
  return 0;
}

int ServerRecords::readAppc(const ProfileSection& section, uint32_t* bits) {
  const std::string tpName = section.text(CFG_TPNAME, kTpNameSize);
  const std::string hexWord = section.text(CFG_TPNAME_HEX, kYesSize);
  const std::string luNetId = section.text(CFG_LU_NETID, kShortNameSize);
  const std::string luName = section.text(CFG_LU_NAME, kShortNameSize);
  const std::string link = section.text(CFG_LINK_ADDRESS, kLinkAddressSize);
  const std::string server = section.text(CFG_HOST_TCPIPSERVNAME, kHostSize);
  // Four values are required, and besides them a link address or a TCP/IP server name. The hex
  // word has to be there too, though a word other than yes just means 0.
  if (tpName.empty() || hexWord.empty() || luNetId.empty() || luName.empty() ||
      (link.empty() && server.empty())) {
    return 0;
  }
  appc.reset(new (std::nothrow) cfgAPPC);
  if (!appc) return Result::NoMemory;
  const bool quiet = equalsIgnoreCase(section.text(CFG_QUIETMODE, kQuietSize), CFG_PROVALUE_YES);
  // The first argument follows from the link address: 1 when there is one, even if a server name
  // is given as well, and 2 when the server name alone made the group complete.
  appc->setServer(link.empty() ? 2 : 1, link.c_str(), "", "",
                  section.text(CFG_CP_NETID, kShortNameSize).c_str(),
                  section.text(CFG_CP_NAME, kShortNameSize).c_str(), luNetId.c_str(),
                  luName.c_str(), server.c_str(), CFG_DEFAULT_MODE, "", "", tpName.c_str(),
                  equalsIgnoreCase(hexWord, CFG_PROVALUE_YES) ? 1 : 0, quiet ? 1 : 0);
  appc->setSecurity(0);
  *bits |= ProtocolBit::Appc;
  return 0;
}

// A NODE or ADMINNODE group: "[NODE>instance:node]".
int nodeOfServer(cfgIntCB* cb, const char* path, const std::string& group,
                 cfgWorkstation* workstation, bool admin, Operation& op) {
  // In "NODE>inst1:nodeA" the mark is at 4 and the colon at 10, so the instance name takes 10 - 4
  // - 1 = 5 characters, "inst1", and the node name is "nodeA". The colon is searched from the mark
  // on, so one in front of it is not taken. Instance names are cut to 8 characters.
  const size_t mark = group.find('>');
  const size_t colon = group.find(':', mark == std::string::npos ? 0 : mark);
  if (mark == std::string::npos || colon == std::string::npos) return op.fail(Result::BadProfile);
  const std::string instanceName = group.substr(mark + 1, std::min<size_t>(colon - mark - 1, 8));
  const std::string nodeName = group.substr(colon + 1);
  cfgInstanceList* instances = workstation ? workstation->getInstanceList() : nullptr;
  cfgInstance* instance = nullptr;
  if (instances && instances->getNumberOfEntries() > 0)
    instances->find(instanceName.c_str(), &instance);
  // An instance that is not in the list is passed over without a failure, as cfgAddInstance may
  // have skipped its group. This also means that an instance's group has to come before those of
  // its nodes.
  if (!instance) return 0;
  cfgNodeList* nodes = admin ? instance->getAdminNodeList() : instance->getNodeList();
  // The list is made with the first node and attached to the instance before the node is added, so
  // a later failure cannot lose it.
  if (!nodes) {
    nodes = new (std::nothrow) cfgNodeList;
    if (!nodes) return op.fail(Result::NoMemory);
    if (admin) {
      instance->setAdminNodeList(nodes);
    } else {
      instance->setNodeList(nodes);
    }
  }
  cfgNode* node = nodes->add();
  if (!node) return op.fail(Result::NoMemory);
  // The node readers leave their report to the reader of the file.
  const int rc = cfgReadNodeFromProfile(cb, path, group.c_str(), nodeName.c_str(),
                                        admin ? CFG_ADMIN_NODE : CFG_NODE, node, op.ca());
  return rc ? op.fail(rc) : 0;
}

// The node of a host database's group, made even when one of that name is there already.
int hostNodeRecord(cfgIntCB* cb, const ProfileSection& section, uint8_t protocol,
                   const ProfileValue& host, void** record, Operation& op) {
  // Makes a record for TCP/IP and for CPI-C. For another protocol it returns 0 and leaves `record`
  // as it was, which is null in addHostNode.
  if (protocol == Protocol::Tcpip) {
    std::string service = section.text(CFG_PROFIELD_SERVICENAME, kPortSize);
    std::string port = section.text(CFG_PROFIELD_PORTNUMBER, kPortSize);
    // A lookup is made only when a service stands without a port. If the service is unknown but
    // written in digits, such as "5000", it becomes the port and the service is emptied. An
    // unknown name that is no number stays as the service, with an empty port.
    if (!service.empty() && port.empty()) {
      char resolved[kPortSize] = {};
      const int rc = cfgGetPortNumber(cb, service.c_str(), resolved, nullptr, op.ca());
      if (rc != Result::Ok && rc != Result::ServiceUnknown) return op.passOn(rc);
      if (rc == Result::Ok) {
        port = resolved;
      } else if (isDigits(service)) {
        port = service;
        service.clear();
      }
    }
    auto* tcpip = new (std::nothrow) cfgTCPIP;
    if (!tcpip) return op.fail(Result::NoMemory);
    tcpip->set(host.text.c_str(), port.c_str());
    tcpip->setServiceName(service.c_str());
    tcpip->setIpAddress(section.text(CFG_PROFIELD_IPADDRESS, kIpAddressSize).c_str());
    *record = tcpip;
  } else if (protocol == Protocol::Cpic) {
    auto* appc = new (std::nothrow) cfgAPPC;
    if (!appc) return op.fail(Result::NoMemory);
    // The server type is 0 for now; addHostNode replaces it with the platform once the node
    // exists. The host name goes into the place that readAppc uses for the TCP/IP server name.
    appc->setServer(0, section.text(CFG_LINK_ADDRESS, kLinkAddressSize).c_str(), nullptr, nullptr,
                    nullptr, nullptr, section.text(CFG_LU_NETID, kShortNameSize).c_str(),
                    section.text(CFG_LU_NAME, kShortNameSize).c_str(), host.text.c_str(),
                    section.text(CFG_SESSION_MODE, kShortNameSize).c_str(),
                    section.text(CFG_PROFIELD_SESSIONLIMIT, kLimitSize).c_str(),
                    section.text(CFG_PROFIELD_MAXRUSIZE, kLimitSize).c_str(),
                    section.text(CFG_TPNAME_WRITTEN, kTpNameSize).c_str(), 0, 0);
    appc->set(section.text(CFG_HOST_SYMDESTNAME, kShortNameSize).c_str(),
              static_cast<unsigned short>(
                  std::atoi(section.text(CFG_PROFIELD_SECURITY, kWordSize).c_str())));
    *record = appc;
  }
  return 0;
}

// The settings of a host database's node; a node without a name has none.
struct HostNodeKeys {
  // Reads the keys in rising order of weight. A protocol word for TCP/IP together with an LU net
  // id ends as Cpic, because the later test overwrites the earlier result.
  HostNodeKeys(const ProfileSection& section, bool named) {
    if (!named) return;
    // The last key that says so decides the protocol.
    const std::string word = toUpper(section.text(CFG_PROFIELD_PROTOCOL, kWordSize));
    // The word for APPC selects Cpic and not Appc, so that hostNodeRecord makes a cfgAPPC record
    // for it.
    if (word == CFG_PROTOCOL_APPC) protocol = Protocol::Cpic;
    if (word == CFG_PROTOCOL_TCPIP) protocol = Protocol::Tcpip;
    system = section.text(CFG_SYSTEM_NAME, kSystemNameSize);
    instance = section.text(CFG_INSTANCE_NAME, kInstanceNameSize);
    const ProfileValue serverType = section.read(CFG_PROFIELD_SERVERTYPE, kWordSize);
    if (serverType.count != 0) platform = cfgPlatformStr2Int(serverType.text.c_str());
    comment = section.text(CFG_NODECOMMENT, kCommentSize);
    host = section.read(CFG_PROFIELD_HOSTNAME, kHostSize);
    if (host.count != 0) protocol = Protocol::Tcpip;
    if (section.read(CFG_HOST_SYMDESTNAME, kShortNameSize).count != 0) protocol = Protocol::Cpic;
    if (section.read(CFG_LU_NETID, kShortNameSize).count != 0) protocol = Protocol::Cpic;
  }

  // Stays in place for an unnamed node, or when no key names a protocol. hostNodeRecord makes no
  // record for this value, so such a node is set with a null one.
  uint8_t protocol = Protocol::Appc;
  int platform = 0;
  std::string system, instance, comment;
  ProfileValue host;
};

// Adds a node to the instance and returns it through `node`, so that the caller can link the
// database to it directly instead of searching by name.
int addHostNode(cfgIntCB* cb, const ProfileSection& section, cfgInstance& instance,
                const std::string& nodeName, cfgNode** node, Operation& op) {
  const HostNodeKeys keys(section, !nodeName.empty());
  const uint8_t protocol = keys.protocol;
  const int platform = keys.platform;
  const ProfileValue& host = keys.host;

  cfgNodeList* nodes = instance.getNodeList();
  if (!nodes) {
    if (!(nodes = new (std::nothrow) cfgNodeList)) return op.fail(Result::NoMemory);
    instance.setNodeList(nodes);
  }
  void* record = nullptr;
  // The record is made before the node is added, so a failure here leaves no unfilled node in the
  // list.
  if (const int rc = hostNodeRecord(cb, section, protocol, host, &record, op)) return rc;
  if (!(*node = nodes->add())) {
    // The record is a void pointer by now and cannot be deleted without its type. A temporary node
    // of the same protocol takes it and releases it at the end of its own life.
    cfgNode orphan;
    orphan.set("", "", protocol, 0, 0, 0, 0, record);  // Releases the record.
    return op.fail(Result::NoMemory);
  }
  // The cast relies on hostNodeRecord having made a cfgAPPC for exactly this protocol; with Cpic
  // the record cannot be null here, as running out of memory has already returned.
  if (protocol == Protocol::Cpic) static_cast<cfgAPPC*>(record)->setServerType(platform);
  (*node)->set(nodeName.c_str(), keys.comment.c_str(), protocol, 0, 0, 0, platform, record);
  (*node)->setCFAInfo(keys.system.c_str(), keys.instance.c_str());
  return 0;
}

// Where a database group's database is: a path for a local one, else its node, and the DCS
// entry and node of a host database.
struct DatabasePlace {
  int read(cfgIntCB* cb, const char* file, const ProfileSection& section, char type,
           cfgInstance& instance, Operation& op);

  std::string path;
  std::string nodeName;
  std::unique_ptr<cfgDCS> dcs;  // Until the database takes it.
  cfgNode* node = nullptr;
};

// Fills either the path or the node name. A host database also gets its DCS entry and node here;
// for another database `node` stays null and cfgAddDatabase looks it up by name.
int DatabasePlace::read(cfgIntCB* cb, const char* file, const ProfileSection& section, char type,
                        cfgInstance& instance, Operation& op) {
  if (type == DatabaseType::Indirect) {
    const ProfileValue drive = section.read(CFG_DRIVE, kDriveSize);
    // The application is read from the file's header group, not from the database's own, because
    // databasePath needs it beside the drive to form the path.
    const ProfileValue application =
        readProfileValue(file, CFG_FILE_HEADER, CFG_FILE_APPLICATION, kAuthenticationSize);
    if (drive.count == 0 || application.count == 0) return op.fail(Result::BadProfile);
    if (!databasePath(application.text, drive.text, &path)) return op.fail(Result::BadProfile);
  } else {
    nodeName = section.text(CFG_NODENAME, kInstanceNameSize);
    const std::string target = section.text(CFG_PROFIELD_TARGETDATABASE, kTargetSize);
    // A target database name is what marks a host database here, whatever the entry type says.
    if (!target.empty()) {
      dcs.reset(new (std::nothrow) cfgDCS);
      if (!dcs) return op.fail(Result::NoMemory);
      dcs->set(target.c_str(),
               section.text(CFG_PROFIELD_APPLICATIONREQUESTOR, kArLibrarySize).c_str(),
               section.text(CFG_PROFIELD_ARPARAMETERS, kParametersSize).c_str());
      // When this fails, the unique_ptr still owns the DCS entry and releases it.
      if (const int rc = addHostNode(cb, section, instance, nodeName, &node, op)) return rc;
    }
  }
  return 0;
}

}  // namespace
}  // namespace vyr

// Checks the header's type and version, then walks the groups in the order in which
// readProfileNames lists them. That order matters: the header group provides the machine for the
// rest, and an instance has to be there before its nodes and databases. The first failure ends the
// walk, and what earlier groups added stays in the tree.
int cfgBldSfaProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree,
                     cfgInstanceList* adminInstances, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::BldSfaProfile, CFG_SQLCA_CFGBSFAP, ca);
  const vyr::ProfileValue type =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_TYPE, vyr::kFileContentSize);
  if (type.count <= 0 || type.text != CFG_SERVER_FILETYPE) return op.fail(Result::BadProfile);
  const vyr::ProfileValue version =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_VERSION, vyr::kFileContentSize);
  if (version.count <= 0 || version.text < CFG_VERSION_1_0) return op.fail(Result::BadProfile);
  const vyr::ProfileNames groups = vyr::readProfileNames(path, nullptr);
  if (groups.noMemory) {
    op.trace().logFailure(1, "sqlogmblk: rc = ", groups.memoryAnswer);
    return op.fail(Result::NoMemory);
  }
  if (groups.count <= 0) return op.fail(Result::BadProfile);
  // Null until the header group has been handled. An instance or database group before that fails,
  // while a node group is passed over.
  cfgWorkstation* current = nullptr;
  for (const std::string& group : groups.names) {
    const std::string prefix = vyr::toUpper(vyr::groupPrefix(group));
    int rc = 0;
    if (prefix == CFG_DB_PREFIX) {
      rc = cfgAddDatabase(cb, path, group.c_str(), current, ca);
    } else if (prefix == CFG_INST_PREFIX || prefix == CFG_ADMIN_PREFIX) {
      rc = cfgAddInstance(cb, prefix == CFG_ADMIN_PREFIX ? 1 : 0, path, group.c_str(), current,
                          adminInstances, ca);
    } else if (prefix == CFG_FILE_HEADER) {
      const vyr::ProfileValue system =
          vyr::readProfileValue(path, group.c_str(), CFG_SYSTEM_NAME, vyr::kSystemNameSize);
      if (system.count == 0) return op.fail(Result::BadProfile);
      rc = cfgAddWorkstation(cb, tree, system.text.c_str(), nullptr, &current, ca);
    } else if (prefix == CFG_ADMINNODE_PREFIX || prefix == CFG_NODE_PREFIX) {
      rc = vyr::nodeOfServer(cb, path, group, current, prefix == CFG_ADMINNODE_PREFIX, op);
    }
    // nodeOfServer reports through this operation, so its failure is already recorded and goes
    // back as it is. The cfgAdd functions have operations of their own, and their failures are
    // passed on here. A group with an unknown prefix leaves rc at 0 and is skipped.
    if (rc) return op.failed() ? rc : op.passOn(rc);
  }
  return 0;
}

// Reads and checks the whole group before it adds the instance, so a group that fails or is passed
// over leaves no half-filled entry in a list.
int cfgAddInstance(cfgIntCB* cb, unsigned int admin, const char* path, const char* group,
                   cfgWorkstation* workstation, cfgInstanceList* adminInstances, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddInstance, CFG_SQLCA_CFGADDIN, ca);
  if (!workstation) return op.fail(Result::Internal, Reason::MissingArgument);
  const vyr::ProfileValue fileSystem =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_SYSTEM_NAME, vyr::kSystemNameSize);
  if (fileSystem.count == 0) return op.fail(Result::BadProfile);
  const std::string_view name(group);
  if (name.find('>') == std::string_view::npos) return op.fail(Result::BadProfile);
  const std::string instanceName(vyr::groupQualifier(name));
  const vyr::ProfileSection section(path, group);
  const vyr::ProfileValue comm = section.read(CFG_VYRCOMM, vyr::kProtocolListSize);
  const vyr::ProfileValue nodeTypeText = section.read(CFG_SERVER_NODETYPE, vyr::kNodeTypeSize);
  if (nodeTypeText.count == 0) return op.fail(Result::BadProfile);
  // A negative number wraps in the cast, -1 becoming 65535, and fails the range test. Text that is
  // no number reads as 0, which passes.
  const auto nodeType = static_cast<unsigned short>(std::atoi(nodeTypeText.text.c_str()));
  if (nodeType > vyr::kHighestNodeType) return op.fail(Result::BadProfile);

  bool thisMachine = false;
  if (const int rc =
          vyr::describesThisMachine(fileSystem.text, comm.count != 0, &thisMachine, op)) {
    // Positive means that the group is passed over, which is a success for the caller; a failure
    // goes back unchanged.
    return rc > 0 ? 0 : rc;
  }
  vyr::ServerRecords records;
  uint32_t bits = 0;
  // The local bit is assigned, not added, so this has to run before records.read adds the bits of
  // the protocols.
  if (thisMachine) {
    records.local.reset(new (std::nothrow) cfgLOCAL);
    if (!records.local) return op.fail(Result::NoMemory);
    records.local->set(instanceName.c_str());
    bits = vyr::ProtocolBit::LocalServer;
  }
  const vyr::ProfileValue application =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_APPLICATION, vyr::kAuthenticationSize);
  if (application.count == 0) return op.fail(Result::BadProfile);
  const int platform = vyr::platformOfApplication(application.text);
  const int authentication =
      cfgAuthStr2Int(section.text(CFG_AUTHENTICATION, vyr::kAuthenticationSize).c_str());
  if (const int rc = records.read(cb, section, vyr::toUpper(comm.text), &bits, op)) return rc;

  // An administration instance goes into the list that the caller brought, the others into the
  // machine's own. Only the others get a database list.
  cfgInstanceList* instances = admin ? adminInstances : workstation->getInstanceList();
  if (!instances) return op.fail(Result::Internal, Reason::MissingArgument);
  std::unique_ptr<cfgDatabaseList> databases;
  if (!admin) {
    databases.reset(new (std::nothrow) cfgDatabaseList);
    if (!databases) return op.fail(Result::NoMemory);
  }
  cfgInstance* instance = instances->add();
  if (!instance) return op.fail(Result::NoMemory);
  // The release calls hand the records and the database list to the instance. Until this point the
  // unique_ptrs own them, so every earlier return frees them.
  instance->setRemote(instanceName.c_str(), bits, static_cast<unsigned short>(authentication),
                      admin, platform, workstation, databases.release(), nullptr,
                      records.local.release(), nullptr, records.tcpip.release(),
                      records.ipxspx.release(), records.netbios.release(), records.appc.release());
  instance->setNodeType(nodeType);
  // The machine refers to the same instance that the administration list holds.
  if (admin) workstation->setAdminInstance(instance);
  return 0;
}

// Adds the database of one group to its instance. The group's instance must have been read before,
// since it is looked up in the machine's list.
int cfgAddDatabase(cfgIntCB* cb, const char* path, const char* group, cfgWorkstation* workstation,
                   sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddDatabase, CFG_SQLCA_CFGADDDB, ca);
  if (!workstation) return op.fail(Result::Internal, Reason::MissingArgument);
  const std::string_view name(group);
  const size_t mark = name.find('>');
  if (mark == std::string_view::npos) return op.fail(Result::BadProfile);
  // In "P>inst1:SAMPLE" the mark is at 1 and the colon at 7, so the instance name is the 5
  // characters from 2 on, and the alias starts at 8. Without a colon the instance name runs to the
  // end.
  const size_t colon = name.find(':', mark);
  const std::string instanceName(name.substr(
      mark + 1, colon == std::string_view::npos ? std::string_view::npos : colon - mark - 1));
  if (instanceName.empty()) return op.fail(Result::BadProfile);
  cfgInstanceList* instances = workstation->getInstanceList();
  if (!instances) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgInstance* instance = nullptr;
  instances->find(instanceName.c_str(), &instance);
  // The instance is tested before the colon: a group of an unknown instance is passed over even
  // when it has no alias, and one of a known instance fails without it.
  if (!instance) return 0;
  if (colon == std::string_view::npos) return op.fail(Result::BadProfile);
  const std::string alias(name.substr(colon + 1));
  const vyr::ProfileSection section(path, group);

  const vyr::ProfileValue dbName = section.read(CFG_DBNAME, vyr::kInstanceNameSize);
  if (dbName.count == 0) return op.fail(Result::BadProfile);
  const std::string comment = section.text(CFG_COMMENT, vyr::kCommentSize);
  const vyr::ProfileValue auth = section.read(CFG_AUTHENTICATION, vyr::kAuthenticationSize);
  // Authentication and principal are optional: a count of 0 is accepted and a negative one is
  // refused. The database name and the entry type, by contrast, must be there.
  if (auth.count < 0) return op.fail(Result::BadProfile);
  const vyr::ProfileValue principal = section.read(CFG_PRINCIPALNAME, vyr::kPrincipalSize);
  if (principal.count < 0) return op.fail(Result::BadProfile);
  const vyr::ProfileValue typeWord = section.read(CFG_DIR_ENTRY_TYPE, vyr::kInstanceNameSize);
  if (typeWord.count == 0) return op.fail(Result::BadProfile);
  const char type = vyr::entryTypeOf(typeWord.text);
  if (!type) return op.fail(Result::BadProfile);

  vyr::DatabasePlace place;
  // The place is settled before the database is added, so a failure here leaves no empty database
  // in the list. A host database's node is in the instance's node list by then.
  if (const int rc = place.read(cb, path, section, type, *instance, op)) return rc;
  std::string& dbPath = place.path;
  std::string& nodeName = place.nodeName;
  cfgNode*& node = place.node;
  cfgDatabaseList* databases = instance->getDBList();
  if (!databases) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgDatabase* database = databases->add();
  if (!database) return op.fail(Result::NoMemory);
  // Skipped for a host database, which already has its node. The name is copied because find takes
  // a pointer to writable characters.
  if (!node && !nodeName.empty() && instance->getNodeList()) {
    std::string key = nodeName;
    instance->getNodeList()->find(key.data(), &node);
  }
  // The name is kept on the database even when no node is linked to it.
  if (!nodeName.empty()) database->setProfileNodeName(nodeName.c_str());
  // Taken before the call below: its arguments are evaluated in no fixed order, so a test of the
  // pointer among them could come after release has emptied it.
  const int dcsFlag = place.dcs ? 1 : 0;
  database->set(dbName.text.c_str(), alias.c_str(), comment.c_str(), dbPath.c_str(), type, 0,
                dcsFlag, 0, nullptr, place.dcs.release(), node, instance);
  database->setFileType(CFG_PROFILE_SERVER);
  database->setAuthentication(static_cast<unsigned short>(cfgAuthStr2Int(auth.text.c_str())));
  database->setPrincipalName(principal.text.c_str());
  return 0;
}
