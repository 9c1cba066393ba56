// The reader of an exported client profile: the exporting system, the systems of its nodes, and
// the databases catalogued at them.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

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

// Rebuilds a tree of systems, instances and databases from an exported profile. The reader first
// checks the file header and learns the exporting system, then takes the groups in file order,
// sending each by its prefix to a handler that adds to the tree. Handlers share an index of the
// systems and the system touched last, so order matters: a system's group must come before the
// instance, database and administration node groups that refer to it. Instances and databases are
// built by two functions that read their own group and report through their own Operation.
constexpr unsigned short kClientNodeType = 2;
constexpr size_t kServerTypeSize = 17;
constexpr size_t kTypeWordSize = 9;
constexpr size_t kDriveSize = 216;
constexpr unsigned short kProgramSecurity = 2;
constexpr char kDcsType = 'D';
constexpr int kNodeNotProfiledRecord = 0x4004;

// True for a name made of nothing but ">" marks. An empty name gives false, so it isn't caught by
// this test.
bool onlyMarks(std::string_view group) {
  return !group.empty() && group.find_first_not_of('>') == std::string_view::npos;
}

// The tree's systems by name and by node name, so that a profile of many nodes reads in linear
// time. As in a walk of the tree, the first system of a key is the one found.
class SystemIndex {
 public:
  // Starts from the systems already in the tree, so that they count as duplicates too. A null tree
  // gives an empty index. The index holds plain pointers and owns none of the systems.
  explicit SystemIndex(const cfgWorkstationList* tree) {
    for (cfgWorkstation* system = tree ? tree->getFirstWorkstation() : nullptr; system;
         system = system->next()) {
      add(system);
    }
  }

  void add(cfgWorkstation* system) {
    const std::string node = folded(system->getNodeName());
    // try_emplace leaves an existing entry alone, which is what makes the first system of a key
    // win.
    byName_.try_emplace(system->getName(), system);
    byNode_.try_emplace(node, system);
    // The null character keeps the two parts of the key apart. Without it, name "AB" with node "C"
    // and name "A" with node "BC" would share one key.
    byNameAndNode_.try_emplace(system->getName() + ('\0' + node), system);
  }

  // The first system of that name, on that node unless the node is null. Node names are
  // compared without regard to case.
  cfgWorkstation* find(const std::string& name, const char* node) const {
    // A null node and an empty node differ. Null searches by name alone, while "" finds only the
    // system added with an empty node name, which is how the exporting system is stored.
    return node ? lookUp(byNameAndNode_, name + ('\0' + folded(node))) : lookUp(byName_, name);
  }
  cfgWorkstation* findByNodeName(const std::string& node) const {
    return lookUp(byNode_, folded(node));
  }

 private:
  using Systems = std::unordered_map<std::string, cfgWorkstation*>;

  // Takes its argument by value, since the conversion changes the text in place and must not touch
  // the caller's string.
  static std::string folded(std::string text) {
    sqlotoup(0, 0, text.data());
    return text;
  }
  static cfgWorkstation* lookUp(const Systems& systems, const std::string& key) {
    const auto found = systems.find(key);
    return found == systems.end() ? nullptr : found->second;
  }

  Systems byName_;
  Systems byNode_;
  Systems byNameAndNode_;
};

// What the export reader keeps from one group to the next.
class ExportReader {
 public:
  // Only pointers to the path, tree and error area are kept, so they must outlive the reader.
  ExportReader(cfgIntCB* cb, const char* path, cfgWorkstationList* tree, sqlca* ca)
      : cb_(cb),
        path_(path),
        tree_(tree),
        ca_(ca),
        op_(ExchangeFunction::BldExportProfile, CFG_SQLCA_CFGCEXPP, ca),
        systems_(tree) {}

  // Reads the whole profile and stops at the first group that fails. What earlier groups added
  // stays in the tree.
  int run();

 private:
  // Fills instance_, system_ and nodeType_ from the file header; the group handlers depend on all
  // three.
  int describe();
  int group(const std::string& name);
  int nodeGroup(const std::string& name);
  int instanceGroup(const std::string& name);
  int databaseGroup(const std::string& name);
  int adminNodeGroup(const std::string& name);
  // Adds a system to the tree and the index, and makes it the one touched last.
  int addSystem(const char* name, const char* node);
  ProfileValue read(const char* group, const char* key, size_t size) const {
    return readProfileValue(path_, group, key, size);
  }

  cfgIntCB* cb_;
  const char* path_;
  cfgWorkstationList* tree_;
  sqlca* ca_;
  Operation op_;
  SystemIndex systems_;
  // The exporting instance, the only one for which an instance group is accepted.
  std::string instance_;
  // The exporting system, or the fixed client name when the profile comes from a client.
  std::string system_;
  unsigned short nodeType_ = 0;
  // The system that the latest node, instance or database group referred to. An administration
  // node carries no system of its own and is attached to this one.
  cfgWorkstation* last_ = nullptr;
};

int ExportReader::run() {
  if (const int rc = describe()) return rc;
  // A null group asks for the names of the groups themselves. The list is complete before the
  // first handler runs.
  const ProfileNames groups = readProfileNames(path_, nullptr);
  if (groups.noMemory) {
    op_.trace().logFailure(1, "sqlogmblk: rc = ", groups.memoryAnswer);
    return op_.fail(Result::NoMemory);
  }
  if (groups.count <= 0) return op_.fail(Result::BadProfile);
  for (const std::string& name : groups.names) {
    // A failure may come from this reader or from a function with its own Operation. Only a code
    // that op_ hasn't recorded is passed on, so that one failure isn't reported twice.
    if (const int rc = group(name)) return op_.failed() ? rc : op_.passOn(rc);
  }
  return 0;
}

// Accepts the file only if its type is an export and its version is not below 2.0, then finds out
// who exported it. The node type sits in the instance's own group, so the instance name has to be
// read first.
int ExportReader::describe() {
  const ProfileValue type = read(CFG_FILE_HEADER, CFG_FILE_TYPE, kFileContentSize);
  if (type.count <= 0 || type.text != CFG_EXPORT_APPLICATION) return op_.fail(Result::BadProfile);
  const ProfileValue version = read(CFG_FILE_HEADER, CFG_FILE_VERSION, kFileContentSize);
  if (version.count <= 0 || version.text < CFG_VERSION_2_0) return op_.fail(Result::BadProfile);
  const ProfileValue instance = read(CFG_FILE_HEADER, CFG_FILE_INSTANCE, kInstanceNameSize);
  if (instance.count <= 0) return op_.fail(Result::BadProfile);
  instance_ = instance.text;
  const std::string inst = qualifiedGroup(CFG_PROGROUP_INST, instance_);
  const ProfileValue nodeType = read(inst.c_str(), CFG_SERVER_NODETYPE, kNodeTypeSize);
  if (nodeType.count == 0) return op_.fail(Result::BadProfile);
  nodeType_ = static_cast<unsigned short>(std::atoi(nodeType.text.c_str()));
  // A client has no system name to offer, so a fixed one stands for it and the header key isn't
  // required.
  if (nodeType_ == kClientNodeType) {
    system_ = CFG_CLIENT_WORKSTATION;
    return 0;
  }
  const ProfileValue system = read(CFG_FILE_HEADER, CFG_SYSTEM_NAME, kSystemNameSize);
  if (system.count == 0) return op_.fail(Result::BadProfile);
  system_ = system.text;
  return 0;
}

// Dispatches on the part of the name before the qualifier, ignoring case. Parameter, ODBC and APPC
// groups are skipped on purpose, and an unknown prefix is skipped as well, so extra groups don't
// stop the import.
int ExportReader::group(const std::string& name) {
  if (onlyMarks(name)) return op_.fail(Result::BadProfile);
  const std::string_view prefix = groupPrefix(name);
  auto is = [&](const char* word) { return equalsIgnoreCase(prefix, word); };
  if (is(CFG_PROGROUP_DBMCFG) || is(CFG_PROGROUP_COMMON_ODBC) || is(CFG_PROGROUP_APPC)) return 0;
  if (is(CFG_PROGROUP_DESC)) {
    // The exporting system is the one with an empty node name. A second description group would
    // find it here and is refused.
    if (systems_.find(system_, "")) return op_.fail(Result::BadProfile);
    return addSystem(system_.c_str(), "");
  }
  if (is(CFG_PROGROUP_NODE)) return nodeGroup(name);
  if (is(CFG_PROGROUP_INST)) return instanceGroup(name);
  if (is(CFG_PROGROUP_DB)) return databaseGroup(name);
  if (is(CFG_PROGROUP_ADMINNODE)) return adminNodeGroup(name);
  return 0;
}

// Each node becomes a system entry of its own with one instance, even if several nodes name the
// same system. Nodes N1 and N2 on system SRV give two entries; a second N1 on SRV is an error.
int ExportReader::nodeGroup(const std::string& name) {
  const std::string node(groupQualifier(name));
  const ProfileValue system = read(name.c_str(), CFG_SYSTEM_NAME, kSystemNameSize);
  const std::string systemName = system.count > 0 ? system.text : CFG_UNKNOWN_STRING;
  if (systems_.find(systemName, node.c_str())) return op_.fail(Result::BadProfile);
  if (const int rc = addSystem(systemName.c_str(), node.c_str())) return rc;
  // addSystem has just set last_ to the new system, so the instance goes into that system's list.
  cfgInstanceList* instances = last_->getInstanceList();
  if (!instances) return op_.fail(Result::Internal, Reason::MissingArgument);
  cfgInstance* added = nullptr;
  return cfgAddExportInstance(cb_, path_, name.c_str(), system_.c_str(), last_, instances, &added,
                              ca_);
}

// Adds the exporting instance to the exporting system. Client profiles have no server instance to
// add, and their instance group is passed over without an error.
int ExportReader::instanceGroup(const std::string& name) {
  if (nodeType_ == kClientNodeType) return 0;
  if (groupQualifier(name) != instance_) return op_.fail(Result::BadProfile);
  cfgWorkstation* found = systems_.find(system_, "");
  // The description group must have come earlier, because it is what creates this system.
  if (!found) return op_.fail(Result::BadProfile);
  last_ = found;
  if (!found->getInstanceList()) return op_.fail(Result::Internal, Reason::MissingArgument);
  cfgInstance* added = nullptr;
  return cfgAddExportInstance(cb_, path_, name.c_str(), system_.c_str(), found,
                              found->getInstanceList(), &added, ca_);
}

// Finds the system by the node part of a qualifier such as NODE1:SAMPLE and adds the database to
// that system's first instance.
int ExportReader::databaseGroup(const std::string& name) {
  const std::string_view qualifier = groupQualifier(name);
  const size_t colon = qualifier.find(':');
  if (colon == std::string_view::npos) return op_.fail(Result::BadProfile);
  const std::string node(qualifier.substr(0, colon));
  // A database at the local node belongs to the exporting system, which is looked up by name
  // because it has no node name.
  cfgWorkstation* found = equalsIgnoreCase(node, CFG_LOCAL_NODE) ? systems_.find(system_, nullptr)
                                                                 : systems_.findByNodeName(node);
  // A database whose node isn't in the profile is logged and left out, and the import goes on.
  if (!found) {
    op_.trace().logFailure(2, "Node not profiled for associated DB\n", name,
                           kNodeNotProfiledRecord);
    return 0;
  }
  last_ = found;
  if (!found->getInstanceList()) return op_.fail(Result::Internal, Reason::MissingArgument);
  cfgInstance* instance = found->getInstanceList()->getFirstInstance();
  // A system can lack an instance, since cfgAddExportInstance adds none when no protocol could be
  // read. Its databases are then skipped without an error.
  if (!instance) return 0;
  if (!instance->getDBList()) return op_.fail(Result::Internal, Reason::MissingArgument);
  return cfgAddExportDatabase(cb_, path_, name.c_str(), instance, instance->getDBList(), ca_);
}

int ExportReader::addSystem(const char* name, const char* node) {
  if (const int rc = cfgAddWorkstation(cb_, tree_, name, node, &last_, ca_)) return rc;
  // The index must follow the tree, or later duplicate checks and lookups would miss this system.
  systems_.add(last_);
  return 0;
}

// Attaches an administration node to the system touched last. The node's name is the qualifier up
// to a colon, or all of it when there is no colon.
int ExportReader::adminNodeGroup(const std::string& name) {
  const std::string_view qualifier = groupQualifier(name);
  if (qualifier.empty()) return op_.fail(Result::BadProfile);
  const std::string node(qualifier.substr(0, qualifier.find(':')));
  // Before any system there is none to hold the node.
  if (!last_) return op_.fail(Result::BadProfile);
  cfgNodeList* nodes = last_->getAdminNodeList();
  // The list is made at the first administration node of a system and handed to that system; later
  // nodes reuse it.
  if (!nodes) {
    nodes = new (std::nothrow) cfgNodeList;
    if (!nodes) return op_.fail(Result::NoMemory);
    last_->setAdminNodeList(nodes);
  }
  cfgNode* added = nodes->add();
  if (!added) return op_.fail(Result::NoMemory);
  // The node readers leave their report to the reader of the file.
  const int rc =
      cfgReadNodeFromProfile(cb_, path_, name.c_str(), node.c_str(), CFG_ADMIN_NODE, added, ca_);
  return rc ? op_.fail(rc) : 0;
}

// The protocol records of an instance being read, released unless an instance takes them.
struct InstanceRecords {
  // Copying is disabled because two copies would delete the same records.
  InstanceRecords() = default;
  InstanceRecords(const InstanceRecords&) = delete;
  InstanceRecords& operator=(const InstanceRecords&) = delete;
  // The instance that took the records owns them now.
  void release() {
    tcpip = nullptr;
    netbios = nullptr;
    ipxspx = nullptr;
    appc = nullptr;
    local = nullptr;
  }
  // Deleting null is harmless, so this also serves after release() and for protocols that were
  // never read.
  ~InstanceRecords() {
    delete tcpip;
    delete netbios;
    delete ipxspx;
    delete appc;
    delete local;
  }

  // The bits of the protocols whose sections could be read. A failing reader leaves its out.
  uint32_t read(const char* path, const char* group, const std::string& list) {
    uint32_t bits = 0;
    // The search respects case, so the list must already be in upper case, as cfgAddExportInstance
    // makes it.
    auto named = [&](const char* word) { return list.find(word) != std::string::npos; };
    if (named(CFG_PROTOCOL_TCPIP) && cfgReadTcpipFromProfile(path, group, &tcpip) == 0) {
      bits |= ProtocolBit::Tcpip;
    }
    if (named(CFG_PROTOCOL_NETBIOS) && cfgReadNetbiosFromProfile(path, group, &netbios) == 0) {
      bits |= ProtocolBit::Netbios;
    }
    if (named(CFG_PROTOCOL_IPXSPX) && cfgReadIpxspxFromProfile(path, group, &ipxspx) == 0) {
      bits |= ProtocolBit::Ipxspx;
    }
    const size_t appcAt = list.find(CFG_PROTOCOL_APPC);
    // If the first hits for APPC and APPCLU are at the same place, the hit is only the start of
    // the longer word and doesn't count as APPC. The bit also requires that a record was really
    // produced.
    if (appcAt != std::string::npos && appcAt != list.find(CFG_PROTOCOL_APPCLU) &&
        cfgReadAppcFromProfile(path, group, &appc) == 0 && appc) {
      bits |= ProtocolBit::Appc;
    }
    return bits;
  }

  cfgTCPIP* tcpip = nullptr;
  cfgNETBIOS* netbios = nullptr;
  cfgIPXSPX* ipxspx = nullptr;
  cfgAPPC* appc = nullptr;
  cfgLOCAL* local = nullptr;
};

// On the exporting machine itself, an instance is also reached locally, unless it is the
// current one.
int addLocalRecord(cfgIntCB* cb, const char* path, const char* group, const char* system, bool inst,
                   const std::string& list, InstanceRecords& records, Operation& op) {
  // The registry tells the name of the machine doing the import. A name that isn't set means the
  // two machines can't be matched, so no local record is made and the import continues.
  char here[kSystemNameSize] = {};
  const int answer = sqloLookupVariableEx(CFG_SYSTEM_NAME, here, sizeof here, nullptr,
                                          kAnyPartition, kAllRegistryLevels);
  if (answer != RegistryResult::Ok && answer != RegistryResult::NotSet) {
    return op.failLookup(CFG_SYSTEM_NAME, answer, Reason::SystemNameLookupFailed);
  }
  const bool wantsLocal = list.find(CFG_PROTOCOL_LOCAL) != std::string::npos;
  // An instance group qualifies by itself, while a node group must name the local protocol in its
  // list.
  if (answer != RegistryResult::Ok || std::strcmp(system, here) != 0 || !(inst || wantsLocal)) {
    return 0;
  }
  const ProfileValue localName =
      readProfileValue(path, group, CFG_INSTANCE_NAME, kInstanceNameSize);
  if (localName.count == 0) return op.fail(Result::BadProfile);
  if (wantsLocal) {
    // The comparison with the current instance is made only for a list that names the local
    // protocol. On a match no local record is added.
    char current[9] = {};
    if (const int rc = cb->getCurrentInstance(current)) return op.fail(Result::Internal, rc);
    if (localName.text == current) return 0;
  }
  records.local = new (std::nothrow) cfgLOCAL;
  if (!records.local) return op.fail(Result::NoMemory);
  records.local->set(localName.text.c_str());
  return 0;
}

// The DCS entry of a database group, when it names a target; false without memory.
bool readDcs(const char* path, const char* group, std::unique_ptr<cfgDCS>* dcs) {
  const ProfileValue target =
      readProfileValue(path, group, CFG_PROFIELD_TARGETDATABASE, kTargetSize);
  if (target.count == 0) return true;
  dcs->reset(new (std::nothrow) cfgDCS);
  if (!*dcs) return false;
  (*dcs)->set(
      target.text.c_str(),
      readProfileValue(path, group, CFG_PROFIELD_APPLICATIONREQUESTOR, kArLibrarySize).text.c_str(),
      readProfileValue(path, group, CFG_PROFIELD_ARPARAMETERS, kParametersSize).text.c_str());
  return true;
}

// The keys of a database catalogued at a node. A node of the local protocol takes the name.
int readRemoteDatabase(const char* path, const char* group, const std::string& node,
                       const std::string& name, int* authentication, std::string* principal,
                       std::string* alias) {
  const ProfileValue auth = readProfileValue(path, group, CFG_AUTHENTICATION, kAuthenticationSize);
  if (auth.count < 0) return Result::BadProfile;
  if (auth.count > 0) *authentication = cfgAuthStr2Int(auth.text.c_str());
  const ProfileValue principalName =
      readProfileValue(path, group, CFG_PRINCIPALNAME, kPrincipalSize);
  if (principalName.count < 0) return Result::BadProfile;
  *principal = principalName.text;
  // The protocol isn't in the database group. It is taken from the group of the node, which must
  // therefore be in the same profile.
  const std::string nodeGroup = qualifiedGroup(CFG_PROGROUP_NODE, node);
  const ProfileValue protocol =
      readProfileValue(path, nodeGroup.c_str(), CFG_PROFIELD_PROTOCOL, kProtocolListSize);
  if (protocol.count == 0) return Result::BadProfile;
  // Over a local node the alias taken from the group name is replaced by the database's own name.
  if (toUpper(protocol.text).find(CFG_PROTOCOL_LOCAL) != std::string::npos) *alias = name;
  return 0;
}

}  // namespace
}  // namespace vyr

// Reads the profile at the path into the caller's tree, which may already hold systems. The reader
// and its index last for this call only.
int cfgBldExportProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree, sqlca* ca) {
  vyr::ExportReader reader(cb, path, tree, ca);
  return reader.run();
}

// Builds one instance from either an instance group or a node group. Success doesn't imply an
// instance: if no protocol section could be read, the result is 0 and the output pointer stays
// null.
int cfgAddExportInstance(cfgIntCB* cb, const char* path, const char* group, const char* system,
                         cfgWorkstation* workstation, cfgInstanceList* instances,
                         cfgInstance** added, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddExportInstance, CFG_SQLCA_CFGADDEI, ca);
  if (!added) return op.fail(Result::Internal, Reason::MissingArgument);
  *added = nullptr;
  const std::string_view name(group);
  if (vyr::onlyMarks(name)) return op.fail(Result::BadProfile);
  auto read = [&](const char* key, size_t size) {
    return vyr::readProfileValue(path, group, key, size);
  };
  // The two kinds of group keep the same facts under different keys. An instance group has its
  // name in the header and its protocols in VYRCOMM; a node group has both in keys of its own and
  // no authentication.
  const bool inst = vyr::equalsIgnoreCase(vyr::groupPrefix(name), CFG_PROGROUP_INST);
  std::string instanceName;
  int authentication = vyr::kNoAuthentication;
  vyr::ProfileValue protocols;
  if (inst) {
    const vyr::ProfileValue auth = read(CFG_AUTHENTICATION, vyr::kAuthenticationSize);
    if (auth.count < 0) return op.fail(Result::BadProfile);
    authentication = cfgAuthStr2Int(auth.text.c_str());
    instanceName = vyr::groupQualifier(name);
    protocols = read(CFG_VYRCOMM, vyr::kProtocolListSize);
  } else {
    const vyr::ProfileValue instance = read(CFG_FILE_INSTANCE, vyr::kInstanceNameSize);
    instanceName = instance.count > 0 ? instance.text : CFG_UNKNOWN_STRING;
    protocols = read(CFG_PROFIELD_PROTOCOL, vyr::kProtocolListSize);
    // A node must name a protocol. The list of an instance group isn't checked, because the
    // instance may still be reachable locally.
    if (protocols.count < 1) return op.fail(Result::BadProfile);
  }
  const std::string list = vyr::toUpper(protocols.text);
  const vyr::ProfileValue serverType = read(CFG_PROFIELD_SERVERTYPE, vyr::kServerTypeSize);
  if (serverType.count <= 0) return op.fail(Result::BadProfile);
  const int platform = cfgPlatformStr2Int(serverType.text.c_str());
  const std::string comment = read(CFG_COMMENT, vyr::kCommentSize).text;

  // Owns the records until the instance takes them, so each early return below frees what was
  // read.
  vyr::InstanceRecords records;
  uint32_t bits = records.read(path, group, list);
  if (const int rc = vyr::addLocalRecord(cb, path, group, system, inst, list, records, op)) {
    return rc;
  }
  if (records.local) bits |= vyr::ProtocolBit::LocalServer;
  if (!bits) return 0;
  std::unique_ptr<cfgDatabaseList> databases(new (std::nothrow) cfgDatabaseList);
  // The database list is allocated before the instance is added. If memory runs out for it, no
  // half-built instance is left in the caller's list.
  cfgInstance* instance = databases ? instances->add() : nullptr;
  if (!instance) return op.fail(Result::NoMemory);
  *added = instance;
  instance->setRemote(instanceName.c_str(), bits, static_cast<unsigned short>(authentication), 0,
                      platform, workstation, databases.release(), nullptr, records.local, nullptr,
                      records.tcpip, records.ipxspx, records.netbios, records.appc);
  // Must follow setRemote directly. The instance owns the records from there on, and without this
  // call the destructor would delete them under it.
  records.release();
  instance->setNodeComment(comment.c_str());
  return 0;
}

// Builds one database from its group and adds it to the instance's list. All values are read and
// checked before the entry is added, so a bad group leaves no entry behind.
int cfgAddExportDatabase(cfgIntCB*, const char* path, const char* group, cfgInstance* instance,
                         cfgDatabaseList* databases, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddExportDatabase, CFG_SQLCA_CFGADDED, ca);
  const std::string_view name(group);
  // In DB>NODE1:SAMPLE the colon is at 8 and the mark at 2, so the node is the 5 characters from 3
  // and the alias is what follows 8. Only a mark before the first colon counts.
  const size_t colon = name.find(':');
  const size_t mark = name.substr(0, colon).find('>');
  if (colon == std::string_view::npos || mark == std::string_view::npos) {
    return op.fail(Result::BadProfile);
  }
  if (!instance || !databases) return op.fail(Result::Internal, Reason::MissingArgument);
  const std::string node(name.substr(mark + 1, colon - mark - 1));
  std::string alias(name.substr(colon + 1));
  auto read = [&](const char* key, size_t size) {
    return vyr::readProfileValue(path, group, key, size);
  };

  std::unique_ptr<cfgDCS> dcs;  // Until the database takes it.
  if (!vyr::readDcs(path, group, &dcs)) return op.fail(Result::NoMemory);
  // A host database is reached with the program's own security.
  const unsigned short appcSecurity = dcs ? vyr::kProgramSecurity : 0;
  const vyr::ProfileValue dbName = read(CFG_DBNAME, vyr::kInstanceNameSize);
  const vyr::ProfileValue typeWord = read(CFG_DIR_ENTRY_TYPE, vyr::kTypeWordSize);
  if (dbName.count == 0 || typeWord.count == 0) return op.fail(Result::BadProfile);
  const std::string comment = read(CFG_COMMENT, vyr::kCommentSize).text;
  // Remote is the default, so a type word that is neither indirect nor DCS is read as remote.
  char type = DatabaseType::Remote;
  if (vyr::equalsIgnoreCase(typeWord.text, CFG_TYPE_INDIRECT)) type = DatabaseType::Indirect;
  if (vyr::equalsIgnoreCase(typeWord.text, CFG_TYPE_DCS)) type = vyr::kDcsType;

  std::string dbPath;
  int authentication = vyr::kNoAuthentication;
  std::string principal;
  if (type == DatabaseType::Indirect) {
    const vyr::ProfileValue drive = read(CFG_DRIVE, vyr::kDriveSize);
    // Which application wrote the file comes from the file header, not from this group.
    // databasePath uses it together with the drive and may refuse the pair.
    const vyr::ProfileValue application = vyr::readProfileValue(
        path, CFG_FILE_HEADER, CFG_FILE_APPLICATION, vyr::kAuthenticationSize);
    if (drive.count == 0 || application.count == 0) return op.fail(Result::BadProfile);
    if (!vyr::databasePath(application.text, drive.text, &dbPath))
      return op.fail(Result::BadProfile);
  } else if (const int rc = vyr::readRemoteDatabase(path, group, node, dbName.text, &authentication,
                                                    &principal, &alias)) {
    return op.fail(rc);
  }
  cfgDatabase* database = databases->add();
  if (!database) return op.fail(Result::NoMemory);
  // Taken before the call because the order in which arguments are evaluated isn't fixed. Testing
  // dcs among them could happen after release() had already emptied it.
  const int dcsFlag = dcs ? 1 : 0;
  database->set(dbName.text.c_str(), alias.c_str(), comment.c_str(), dbPath.c_str(), type, 0,
                dcsFlag, 0, nullptr, dcs.release(), nullptr, instance);
  database->setAuthentication(static_cast<unsigned short>(authentication));
  database->setPrincipalName(principal.c_str());
  database->setProfileNodeName(node.c_str());
  database->setFileType(CFG_PROFILE_EXPORTED);
  // The security is kept on the instance's APPC record, not on the database, and each database
  // added sets it anew. An instance without such a record needs nothing.
  if (instance->getAPPC()) instance->getAPPC()->setSecurity(appcSecurity);
  return 0;
}
