// The tree of the current instance: its node directory, with the databases of its system
// database directory under their nodes.
#include "cfgapi/core/instances/instance_tree.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/directory_scan.h"
#include "cfgapi/core/directory/scan_fields.h"
#include "cfgapi/core/instances/registry_lookup.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "common/text.h"

using namespace vyr;

namespace {

constexpr char kLocalNodeKey[] = "!LOCAL  ";
// Given to a node that a database entry names but the node directory did not supply.
constexpr unsigned char kUnknownProtocol = 255;
constexpr char kStarFileServer[] = "*";

// What one build looks up again and again.
class BuildState {
 public:
  BuildState(cfgIntCB* cb, cfgNodeList& nodes, Operation& op) : cb_(cb), nodes_(nodes), op_(op) {}

  // The port of a service, resolved once per build.
  int portOf(const std::string& service, std::string& port) {
    // Failures are kept as well as ports, so a service that many nodes name is looked up once even
    // if it is unknown.
    auto found = ports_.find(service);
    if (found == ports_.end()) {
      char text[16] = {};
      const int rc = cfgGetPortNumber(cb_, service.c_str(), text, nullptr, op_.ca());
      found = ports_.emplace(service, std::pair<int, std::string>(rc, text)).first;
    }
    port = found->second.second;
    return found->second.first;
  }

  // The first node of that name, as the node list's lookup would find it.
  cfgNode* findNode(const std::string& name) const {
    const auto found = byName_.find(keyOf(name));
    return found == byName_.end() ? nullptr : found->second;
  }
  // emplace() does not replace an existing key, so with duplicate names the first node stays the
  // one found. The node must already have its name, since the key is taken from it.
  void remember(cfgNode* node) { byName_.emplace(keyOf(node->getName()), node); }

 private:
  static std::string keyOf(std::string_view name) {
    // Both sides of a lookup pass through here: at most eight characters, cut at a blank after the
    // first, in upper case. "node1   " and "NODE1" thus meet under "NODE1".
    std::string key(name.substr(0, 8));
    if (const size_t blank = key.find(' ', 1); blank != key.npos) key.resize(blank);
    return toUpper(key);
  }

  cfgIntCB* cb_;
  cfgNodeList& nodes_;
  Operation& op_;
  // From the service name to the return code and port text of its lookup.
  std::unordered_map<std::string, std::pair<int, std::string>> ports_;
  // From keyOf() to a node that the list owns; the map is only an index and must not outlive the
  // list's entries.
  std::unordered_map<std::string, cfgNode*> byName_;
};

// A TCP/IP node's service resolves to its port; a number stands for itself.
int makeTcpipRecord(const sqle_node_entry& entry, cfgIntCB* cb, BuildState& state, Operation& op,
                    void** record) {
  std::string service = cutField(entry.serviceName);
  std::string port;
  // Starting from "unknown" sends a machine without TCP/IP support down the same path as a failed
  // lookup.
  int rc = Result::ServiceUnknown;
  if (cb->getAvailableProtocols() & ProtocolBit::Tcpip) {
    rc = state.portOf(service, port);
    if (rc != Result::Ok && rc != Result::ServiceUnknown) return op.passOn(rc);
  }
  if (rc == Result::ServiceUnknown) {
    port.clear();
    if (isDigits(service)) {
      // The digits move to the port and leave the service empty: "50000" gives port "50000" and no
      // service name.
      port = std::exchange(service, "");
    } else {
      // The failure is only logged. The node still enters the tree with its service name and an
      // empty port, so one unresolved service does not spoil the whole build.
      op.trace().logFailure(3, "TCPIP Services file lookup failed for Service Name=\n", service);
    }
  }
  auto* r = new (std::nothrow) cfgTCPIP;
  if (!r) return op.fail(Result::NoMemory);
  r->set(cutField(entry.hostName).c_str(), port.c_str());
  r->setServiceName(service.c_str());
  r->setSocksSecurity(entry.security);
  *record = r;
  return 0;
}

// The protocol record of a node directory entry; null for the protocols without one.
int makeProtocolRecord(const sqle_node_entry& entry, cfgIntCB* cb, BuildState& state, Operation& op,
                       void** record) {
  *record = nullptr;
  switch (entry.protocol) {
    case Protocol::Netbios: {
      auto* r = new (std::nothrow) cfgNETBIOS;
      if (!r) return op.fail(Result::NoMemory);
      r->set(entry.adapter, cutField(entry.nname).c_str());
      *record = r;
      return 0;
    }
    case Protocol::Tcpip: return makeTcpipRecord(entry, cb, state, op, record);
    case Protocol::Cpic: {
      auto* r = new (std::nothrow) cfgAPPC;
      if (!r) return op.fail(Result::NoMemory);
      r->set(cutField(entry.symDestName).c_str(), entry.security);
      r->setServerType(entry.platform);
      *record = r;
      return 0;
    }
    case Protocol::Ipxspx: {
      auto* r = new (std::nothrow) cfgIPXSPX;
      if (!r) return op.fail(Result::NoMemory);
      const std::string fileServer = cutField(entry.fileServer);
      const std::string objectName = cutField(entry.objectName);
      r->set(fileServer.c_str(), objectName.c_str());
      // The counterpart of cfgNode::catalog(), which writes the internetwork address into the
      // object name field when the file server is "*".
      if (fileServer == kStarFileServer) r->setInterNetworkAddress(objectName.c_str());
      *record = r;
      return 0;
    }
    case Protocol::Local: {
      auto* r = new (std::nothrow) cfgLOCAL;
      if (!r) return op.fail(Result::NoMemory);
      r->set(cutField(entry.instanceName).c_str());
      *record = r;
      return 0;
    }
    // Not an error: the node is still added, just without a protocol record.
    default: return 0;
  }
}

// Copies each entry of the node directory into the list and indexes it by name for the databases
// that follow. A failure part-way leaves the nodes added so far in the list; what happens to them
// is up to the caller.
int addNodes(cfgIntCB* cb, cfgNodeList& nodes, BuildState& state, Operation& op) {
  sqlca* ca = op.ca();
  DirectoryScan scan(sqlencls_dx);
  sqlenops_dx(scan.handle(), NodeKind::Ordinary, scan.count(), ca);
  // A missing or empty directory is a valid state and gives a tree without nodes. These returns
  // come before scan.opened(), because no scan was started.
  if (ca->sqlcode == SqlCode::NoNodeDirectory || ca->sqlcode == SqlCode::NodeDirectoryEmpty ||
      ca->sqlcode == SqlCode::NoNodesOfKind) {
    return 0;
  }
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  scan.opened();

  for (uint16_t i = 0; i < scan.entries(); ++i) {
    const sqle_node_entry* entry = nullptr;
    sqlengne_dx(*scan.handle(), &entry, ca);
    if (ca->sqlcode != 0 || !entry) return op.passOn(Result::ClientError);
    cfgNode* node = nodes.add();
    if (!node) return op.fail(Result::NoMemory);
    void* record = nullptr;
    if (const int rc = makeProtocolRecord(*entry, cb, state, op, &record)) return rc;
    node->set(cutField(entry->name).c_str(), trimmedField(entry->comment).c_str(), entry->protocol,
              0, 1, entry->mark == kCatalogedMark ? 1 : 0, entry->platform, record);
    std::string system = trimmedField(entry->systemName);
    std::string instance = trimmedField(entry->remoteInstanceName);
    // A local node is on this machine, so an entry without a system name takes the machine's own.
    if (entry->protocol == Protocol::Local && system.empty()) {
      char name[kSystemNameSize];
      if (const int rc = lookUpSystemName(name, op)) return rc;
      system = name;
    }
    // These two protocols also carry an instance name in their address, which stands in when the
    // entry has no remote instance.
    if ((entry->protocol == Protocol::Local || entry->protocol == Protocol::NamedPipe) &&
        instance.empty()) {
      instance = cutField(entry->instanceName);
    }
    node->setCFAInfo(system.c_str(), instance.c_str());
    // Only after set(), as the index reads the name from the node.
    state.remember(node);
  }
  if (scan.close(ca) != 0) return op.passOn(Result::ClientError);
  return 0;
}

// Entries of other types are left out of the tree without an error.
bool takenIntoTree(char type) {
  return type == DatabaseType::Indirect || type == DatabaseType::Remote ||
         type == DatabaseType::Dce || type == DatabaseType::Ldap;
}

// Finds the node a database belongs under, or makes one. Local databases name no node and share
// "!LOCAL"; a remote entry may name a node that is not catalogued, and gets a node of unknown
// protocol so that the database still shows in the tree.
int nodeForDatabase(cfgIntCB* cb, const sqle_database_entry& entry, cfgNodeList& nodes,
                    BuildState& state, Operation& op, cfgNode** node) {
  const bool local = entry.type == DatabaseType::Indirect;
  const std::string key = local ? std::string(kLocalNodeKey) : cutField(entry.nodeName);
  if ((*node = state.findNode(key))) return 0;
  if (!(*node = nodes.add())) return op.fail(Result::NoMemory);
  char name[9] = {};
  copyText(name, sizeof name, key);
  // The key is padded to eight; the node is to be called "!LOCAL", without the blanks.
  cfgStripBlanks(name, 8);
  (*node)->set(name, "", local ? static_cast<unsigned char>(Protocol::Local) : kUnknownProtocol, 0,
               0, 0, 0, nullptr);
  // The next database with the same key finds this node instead of adding a second one.
  state.remember(*node);
  // Nothing is known of the system or instance behind an uncatalogued remote node, so only the
  // local one gets them.
  if (!local) return 0;
  char system[kSystemNameSize];
  if (const int rc = lookUpSystemName(system, op)) return rc;
  char instance[kInstanceNameSize] = {};
  if (cb->getCurrentInstance(instance)) return op.fail(Result::Internal, Reason::MissingArgument);
  (*node)->setCFAInfo(system, instance);
  return 0;
}

int addDatabase(const sqle_database_entry& entry, cfgNode& node, Operation& op) {
  // The list is made with the first database, so a node without databases has a null list, which
  // readers must allow for.
  if (!node.getDBList()) {
    auto* list = new (std::nothrow) cfgDatabaseList;
    if (!list) return op.fail(Result::NoMemory);
    node.setDBList(list);
  }
  cfgDatabase* database = node.getDBList()->add();
  if (!database) return op.fail(Result::NoMemory, Reason::MissingArgument);
  database->set(cutField(entry.name).c_str(), cutField(entry.alias).c_str(),
                trimmedField(entry.comment).c_str(), cutField(entry.path).c_str(), entry.type, 0, 0,
                1, nullptr, nullptr, &node, nullptr);
  database->setAuthentication(entry.authentication);
  database->setPrincipalName(trimmedField(entry.principalName).c_str());
  // An empty or blank target name means that the database has no DCS entry; it then gets no cfgDCS
  // object and is not marked as a DCS database.
  if (entry.dcsTargetName[0] == '\0' || entry.dcsTargetName[0] == ' ') return 0;
  auto* dcs = new (std::nothrow) cfgDCS;
  if (!dcs) return op.fail(Result::NoMemory);
  dcs->set(entry.dcsTargetName, entry.dcsArLibrary, entry.dcsParameters);
  dcs->setdcsComment(entry.dcsComment);
  database->setDCSDatabase(1);
  database->setDCS(dcs);
  return 0;
}

int addDatabases(cfgIntCB* cb, cfgNodeList& nodes, BuildState& state, Operation& op) {
  sqlca* ca = op.ca();
  DirectoryScan scan(sqledcls_dx);
  sqledosd_dx(nullptr, scan.handle(), kScanWithDcs, scan.count(), ca);
  if (ca->sqlcode == SqlCode::NoDatabaseDirectory ||
      ca->sqlcode == SqlCode::DatabaseDirectoryEmpty) {
    return 0;
  }
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  scan.opened();

  for (uint16_t i = 0; i < scan.entries(); ++i) {
    const sqle_database_entry* entry = nullptr;
    sqledgne_dx(*scan.handle(), &entry, ca);
    if (ca->sqlcode != 0 || !entry) return op.passOn(Result::ClientError);
    // The entry has already been fetched at this point, so skipping it keeps the count in step
    // with the scan.
    if (!takenIntoTree(entry->type)) continue;
    cfgNode* node = nullptr;
    if (const int rc = nodeForDatabase(cb, *entry, nodes, state, op, &node)) return rc;
    if (const int rc = addDatabase(*entry, *node, op)) return rc;
  }
  if (scan.close(ca) != 0) return op.passOn(Result::ClientError);
  return 0;
}

}  // namespace

namespace vyr {

// The nodes have to come first. Databases are attached by looking up node names, and with an empty
// index each would end up under a made-up node.
int fillInstanceTree(cfgIntCB* cb, cfgNodeList& nodes, Operation& op) {
  BuildState state(cb, nodes, op);
  if (const int rc = addNodes(cb, nodes, state, op)) return rc;
  return addDatabases(cb, nodes, state, op);
}

// Builds the list on first use and afterwards returns the one the instance has, without reading
// the directories again.
int nodeListOf(cfgIntCB* cb, cfgInstance& instance, Operation& op, cfgNodeList** nodes) {
  *nodes = instance.getNodeList();
  if (*nodes) return 0;
  std::unique_ptr<cfgNodeList> made(new (std::nothrow) cfgNodeList);
  if (!made) return op.fail(Result::NoMemory);
  // The scans answer into the caller's sqlca; once they succeed, it is the caller's again.
  const sqlca before = *op.ca();
  // On failure the half-built list is freed and the instance stays without one, so a later call
  // tries again. The sqlca then keeps the error of the scan, since it is put back only after
  // success.
  if (const int rc = fillInstanceTree(cb, *made, op)) return rc;
  *op.ca() = before;
  instance.setNodeList(*nodes = made.release());
  return 0;
}

}  // namespace vyr

// Rebuilds the tree of the current instance from the directories, whether or not it has one
// already. If the build fails, the instance keeps the partly filled list, unlike with
// nodeListOf(), and the request's first node is not set.
int cfgBldInstDBTree(cfgIntCB* cb, unsigned int mode, cfgDBList* request, sqlca* ca) {
  Operation op(Function::BldInstDBTree, CFG_SQLCA_CFGBITRE, ca);
  cfgInstanceList* instances = cb->getInstanceList();
  if (!instances) return op.fail(Result::Internal, Reason::MissingArgument);
  char name[kInstanceNameSize] = {};
  if (const int rc = cb->getCurrentInstance(name)) return op.fail(Result::Internal, rc);
  cfgInstance* instance = nullptr;
  if (const int rc = instances->find(name, &instance)) return op.fail(Result::Internal, rc);
  // The administration instances are searched second. A hit there is accepted only with a nonzero
  // mode; with mode 0 it is reported as not in the tree, but without the reason code that a name
  // found nowhere gets.
  if (!instance) {
    if (cb->getAdminInstList()) cb->getAdminInstList()->find(name, &instance);
    if (!instance) return op.fail(Result::InstanceNotInTree, Reason::InstanceNotFound);
    if (mode == 0) return op.fail(Result::InstanceNotInTree);
  }

  // An existing list is emptied and used again, so the instance keeps the same list object across
  // rebuilds.
  if (instance->getNodeList()) instance->getNodeList()->removeAll();
  if (!instance->getNodeList()) {
    auto* nodes = new (std::nothrow) cfgNodeList;
    if (!nodes) return op.fail(Result::NoMemory);
    instance->setNodeList(nodes);
  }
  cfgNodeList& nodes = *instance->getNodeList();
  if (const int rc = fillInstanceTree(cb, nodes, op)) return rc;
  // The request is optional; with empty directories there is no first node to report.
  if (request) request->firstNode = nodes.getFirstNode();
  return op.succeed();
}
