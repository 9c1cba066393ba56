// The import of a whole profile into the current instance. It does what it can: a part that
// fails is logged and the rest goes on.
#include <cstring>
#include <map>
#include <string>

#include "cfgapi/core/instances/instance_tree.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/profile_tree.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

constexpr size_t kResolvedPathLimit = 254;
constexpr int kImportRecord = 0x4013;
constexpr int kAppcUndetected = 2013;

// The number and the fixed text of one log record, kept together so that they cannot be mixed up.
struct Probe {
  int number;
  const char* text;
};
constexpr Probe kParmsFailed{26, "Import Parms failed!\n - Import procedure will continue.\n"};
constexpr Probe kDatabaseReplaced{
    60,
    "A DB Alias identical to the Import DB Alias was found\nin the current DB directory.. the two "
    "entries may differ.\n - Import will replace the old DB entry.\n"};
constexpr Probe kAppcStack{66,
                           "Vyr is unable to detect the APPC stack but \nthe stack may still be "
                           "useable.\nUse manual stack configuration procedures.\n"};
constexpr const char* kUncatalogFailed =
    "UnCatalog Node failed!\n - Import procedure will continue.\n";
constexpr const char* kNodeReplaced =
    "A NodeName identical to the Import NodeName was found\nin the current Node directory.. the "
    "two entries may differ.\n - Import will replace the old Node entry.\n";
constexpr const char* kCatalogFailed = "Catalog Node failed!\n - Import procedure will continue.\n";
constexpr const char* kCatalogExcluded =
    "Catalog Node excluded!\n - Import procedure will continue.\n";
constexpr Probe kAdminFailed{18,
                             "Catalog Admin Node failed!\n - Import procedure will continue.\n"};

// Both kinds of profile log the same three node messages, but under different numbers, so a record
// shows which path wrote it.
struct NodeProbes {
  int uncatalogFailed;
  int replaced;
  int catalogFailed;
};
constexpr NodeProbes kExportedProbes{80, 81, 97};
constexpr NodeProbes kServerProbes{86, 87, 98};
// This is also the number of kExportedProbes.catalogFailed; the text of the record tells the two
// apart.
constexpr int kExcludedProbe = 97;

// The result picks the prefix while the number comes from ca in both cases: a ClientError with
// sqlcode -1013 gives " SQLcode: -1013". It must be called before ca is used again.
std::string label(int result, const sqlca& ca) {
  const bool client = result == Result::ClientError || result == Result::ClientWarning ||
                      result == Result::CliError;
  return std::string(client ? " SQLcode: " : " CFAcode: ") + std::to_string(ca.sqlcode);
}

void logLine(const TraceScope& trace, const Probe& probe, const std::string& line) {
  trace.logFailure(probe.number, probe.text, line, kImportRecord);
}

// The range is closed at both ends: 8 and 11 are host platforms, 7 and 12 are not.
bool isHostPlatform(int platform) { return platform >= 8 && platform <= 11; }

// Matches when exactly one known bit is set. A combination such as Tcpip with Appc equals none of
// the cases and returns previous.
uint8_t protocolOfBits(uint32_t bits, uint8_t previous) {
  switch (bits) {
    case ProtocolBit::Netbios: return Protocol::Netbios;
    case ProtocolBit::Tcpip: return Protocol::Tcpip;
    case ProtocolBit::Appc: return Protocol::Cpic;
    case ProtocolBit::Ipxspx: return Protocol::Ipxspx;
    case ProtocolBit::NamedPipe: return Protocol::NamedPipe;
    case ProtocolBit::LocalServer: return Protocol::Local;
    case 0x100: return Protocol::Appn;
    default: return previous;
  }
}

// One import, used for a single run(). The control block, the request and ca belong to the caller
// and must outlive it.
class Import {
 public:
  Import(cfgIntCB* cb, cfgImportAllData& request, sqlca* ca)
      : cb_(cb), request_(request), ca_(ca), op_(ExchangeFunction::ImportAll, "", ca) {}

  int run();

 private:
  int resolvePath();
  void importParameters(const cfgFileType& kind);
  int adminInstances(cfgWorkstation& workstation);
  int databases();
  int replaceDatabase(std::map<std::string, cfgDatabase*>& local, const cfgDatabase& database);
  // The new local entry, or null when the catalogue failed.
  cfgDatabase* catalogDatabase(cfgInstance& instance, cfgDatabase& database);
  void exportedNodes();
  void serverNodes();
  // Uncatalogues the local node of that name, if any; false when that failed.
  bool replaceNode(const char* name, const NodeProbes& probes);
  void catalogNode(cfgInstance* instance, uint8_t protocol, const char* name, cfgNode* node,
                   const NodeProbes& probes);

  cfgIntCB* cb_;
  cfgImportAllData& request_;
  sqlca* ca_;
  Operation op_;
  std::string path_;
  // The current instance's node list. It is fetched again after calls that change the catalogue,
  // so that later loops do not walk an earlier list. It may be null, which the loops treat as
  // empty.
  cfgNodeList* localNodes_ = nullptr;
};

// Reads the file into the profile tree, then catalogues from that tree: administration nodes,
// databases and at last nodes. The order matters, as the later steps walk the tree and use the
// node names that adminInstances() sets. Failed parameters and failed nodes are logged and passed
// over; a failure that would leave nothing to work on, or an old database that cannot be removed,
// ends the run.
int Import::run() {
  if (const int rc = resolvePath()) return rc;
  cfgFileType kind{};
  copyField(kind.path, path_);
  if (const int rc = cfgGetFileType(cb_, &kind, ca_)) return op_.passOn(rc);
  importParameters(kind);

  // This very file, whatever its name holds, replaces the profile tree.
  if (const int rc = buildTreeOfFile(cb_, CFG_PROFILE_TREE, path_, ca_)) return op_.passOn(rc);

  cfgInstance* current = cb_->findthisinstance();
  // Nothing can be catalogued without an instance to catalogue it in.
  if (!current) return op_.fail(Result::Internal, Reason::InstanceNotFound);
  if (const int rc = nodeListOf(cb_, *current, op_, &localNodes_)) return rc;

  // The refresh reports into a scratch area, so its failure does not overwrite the caller's ca.
  sqlca scratch{};
  int result = cfgRefreshAdminNodeList(cb_, nullptr, &scratch);
  cfgWorkstation* first = cb_->getProfileTree()->getFirstWorkstation();
  // A tree without workstations has nothing to catalogue, and the run ends with the result of the
  // refresh.
  if (!first) return op_.passOn(result);
  if (const int rc = adminInstances(*first)) return op_.passOn(rc);

  cb_->setReadProfileInProgress(0);
  // An exported profile keeps its administration nodes at the workstations, the other kind at the
  // instances, hence two functions that walk the tree differently.
  result = kind.fileKind == CFG_PROFILE_EXPORTED ? cfgImportAdminNodesCA(cb_, ca_)
                                                 : cfgImportAdminNodesSFA(cb_, ca_);
  if (result) return op_.passOn(result);
  if (const int rc = databases()) return op_.passOn(rc);
  if (kind.fileKind == CFG_PROFILE_EXPORTED) {
    exportedNodes();
  } else {
    serverNodes();
  }
  return op_.succeed();
}

// A name with a slash is taken as given, even a relative one. A bare name is put in the current
// directory: "a.prf" in /home/work becomes "/home/work/a.prf".
int Import::resolvePath() {
  const std::string_view given = textOf(request_.path, sizeof request_.path - 1);
  if (given.find('/') != std::string_view::npos) {
    path_ = given;
  } else {
    char directory[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte still ends the text.
    sqloqcurdrvdir(0, directory, sizeof directory - 1);
    path_ = std::string(directory) + '/' + std::string(given);
  }
  // A path of 254 characters passes and one of 255 is refused, before the file is opened.
  if (path_.size() > kResolvedPathLimit) return op_.fail(Result::Internal, Reason::BadFieldValue);
  return 0;
}

// Asks just for the sections that cfgGetFileType found in the file. A failure is logged and not
// returned, so the run goes on with the tree.
void Import::importParameters(const cfgFileType& kind) {
  cfgImportData parms{};
  copyField(parms.path, path_);
  parms.importParms = kind.hasDBMConfig;
  parms.importCommonODBC = kind.hasCommonODBC;
  parms.importLocalAPPC = kind.hasLocalAPPC;
  parms.importLocalNetBIOS = kind.hasLocalNetBIOS;
  const int rc = cfgImportParms(cb_, &parms, ca_);
  if (rc) logLine(op_.trace(), kParmsFailed, "Import Parms Info  " + label(rc, *ca_));
}

// Gives each administration instance the name of an administration node that leads to it: a
// catalogued node with the same address if there is one, otherwise a new one. Where an instance
// offers several usable protocols, TCP/IP is preferred to IPX/SPX and that to APPC. The
// workstation also takes the name, so the last instance handled decides it.
int Import::adminInstances(cfgWorkstation& workstation) {
  const uint32_t available = cb_->getAvailableProtocols();
  for (cfgInstance* instance = workstation.getAdminInstance(); instance;
       instance = instance->previous()) {
    // A protocol counts when this machine and the instance both have it: with Tcpip and Appc here
    // and Appc and Ipxspx there, Appc is left. The record of that protocol must also be present.
    const uint32_t usable = available & instance->getProtocols();
    uint8_t protocol = 0;
    void* data = nullptr;
    const void* search = nullptr;
    cfgTcpipData tcpip{};
    cfgIPXSPX ipxspx;
    cfgAPPCData appc{};
    if ((usable & ProtocolBit::Tcpip) && instance->getTCPIP()) {
      protocol = Protocol::Tcpip;
      data = instance->getTCPIP();
      // The search key holds the host name alone; its other fields stay zero.
      copyField(tcpip.hostName, instance->getTCPIP()->getTcpipHostName());
      search = &tcpip;
    } else if ((usable & ProtocolBit::Ipxspx) && instance->getIPXSPX()) {
      protocol = Protocol::Ipxspx;
      data = instance->getIPXSPX();
      ipxspx.set(instance->getIPXSPX()->getFileServer(), instance->getIPXSPX()->getObjectName());
      search = &ipxspx;
    } else if ((usable & ProtocolBit::Appc) && instance->getAPPC()) {
      protocol = Protocol::Cpic;
      instance->getAPPC()->getServer(reinterpret_cast<char*>(&appc.linkType), appc.linkAddress,
                                     appc.partnerExtra1, appc.partnerExtra2, appc.partnerCpNetId,
                                     appc.partnerCpName, appc.partnerLuNetId, appc.partnerLuName,
                                     appc.tcpipServerName, appc.sessionMode, appc.sessionLimit,
                                     appc.maxRuSize, appc.tpName, &appc.tpNameHex, &appc.quietMode);
      data = &appc;
      search = &appc;
    } else {
      op_.trace().data(1, "Admin instance without a usable protocol", instance->getName());
      // An instance passed over here keeps the node name it had, and so does the workstation.
      continue;
    }
    unsigned int found = 0;
    // With no administration node to compare, the search is skipped, found stays 0 and a new node
    // is catalogued.
    cfgNode* node = cb_->getAdminNodeList() ? cb_->getAdminNodeList()->getFirstNode() : nullptr;
    if (node) {
      const int rc =
          cfgIsAdminNodeCataloged(cb_, &node, const_cast<void*>(search), &found, protocol, ca_);
      // A negative code ends the import. A positive one does not, and found then decides as usual.
      if (rc < 0) return rc;
    }
    // Eight characters and the NUL. It stays empty when the catalogue call below fails.
    char name[9] = {};
    if (found) {
      node->getNodeName(name);
      cfgStripBlanks(name, 8);
    } else {
      cfgCatalogAdminNodeData catalog{};
      catalog.protocol = protocol;
      catalog.protocolData = data;
      catalog.platform = instance->getPlatform();
      copyField(catalog.wkstnName, workstation.getName());
      copyField(catalog.instName, instance->getName());
      // A failed catalogue call reports into its own area and does not stop the loop; the empty
      // name is then stored, and exportedNodes() passes over a workstation without a name.
      sqlca local{};
      if (cfgCatalogAdminNode(cb_, &catalog, &local) == 0) copyField(name, catalog.nodeName);
    }
    instance->setAdminNodeName(name);
    workstation.setNodeName(name);
  }
  return 0;
}

// Goes through each database of each instance in the profile tree, removes the local entry with
// the same alias and then catalogues the new one. A failed removal ends the import; a failed
// catalogue call does not.
int Import::databases() {
  // One listing of the local databases for the whole import, kept current as entries go and come.
  std::map<std::string, cfgDatabase*> local;
  {
    cfgDBListing listing;
    cfgNode* firstLocal = localNodes_ ? localNodes_->getFirstNode() : nullptr;
    if (firstLocal) cfgBldDBList(cb_, firstLocal, &listing);
    for (unsigned int i = 0; i < listing.GetCount(); ++i) {
      // The keys are in upper case so that aliases match whatever their case. emplace keeps the
      // first entry if two give the same key.
      local.emplace(toUpper(listing[i]->getAlias()), listing[i]);
    }
  }
  for (cfgWorkstation* w = cb_->getProfileTree()->getFirstWorkstation(); w; w = w->next()) {
    for (cfgInstance* i = w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
         i; i = i->next()) {
      for (cfgDatabase* d = i->getDBList() ? i->getDBList()->getFirstDatabase() : nullptr; d;
           d = d->next()) {
        if (const int rc = replaceDatabase(local, *d)) return rc;
        // The new entry joins the map at once, so a later database of the profile with the same
        // alias replaces it: after "sales", a "SALES" finds and removes the entry just made.
        if (cfgDatabase* added = catalogDatabase(*i, *d)) local[toUpper(added->getAlias())] = added;
      }
    }
  }
  return 0;
}

int Import::replaceDatabase(std::map<std::string, cfgDatabase*>& local, const cfgDatabase& d) {
  const auto found = local.find(toUpper(d.getAlias()));
  // No local entry has this alias, so there is nothing to remove and the caller may catalogue.
  if (found == local.end()) return 0;
  cfgDatabase* entry = found->second;
  const cfgNode* node = entry->getNode();
  // The description is put together before the entry is uncatalogued, because entry must not be
  // read afterwards. An entry without a node gives empty names.
  const std::string line = std::string("Old DB Info     ") + "Alias: " + entry->getAlias() +
                           " Name: " + entry->getName() +
                           " Node: " + (node ? node->getName() : "") +
                           " System: " + (node ? node->getWkstnName() : "");
  cfgUncatDB uncatalog{entry, nullptr, 1};
  if (const int rc = cfgUncatalogDB(cb_, &uncatalog, ca_)) return rc;
  // The pointer leaves the map together with the entry, so a later lookup cannot return it.
  local.erase(found);
  logLine(op_.trace(), kDatabaseReplaced, line);
  localNodes_ = cb_->findthisinstance()->getNodeList();
  return 0;
}

cfgDatabase* Import::catalogDatabase(cfgInstance& instance, cfgDatabase& d) {
  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.alias, d.getAlias());
  // The data source name and the ODBC type are optional and are filled in just when the profile's
  // database has them.
  if (d.getODBCDsn()) data.dsName.setdsName(d.getODBCDsn());
  copyField(data.comment, d.getComment());
  data.authentication = d.getAuthentication();
  copyField(data.principalName, d.getPrincipalName());
  if (d.getODBC()) data.odbcType = d.getODBC()->getType();
  struct cfgCatalogDB catalog {};
  // Bits above the low eight are cut off: 0x102 becomes 0x02.
  catalog.protocol = static_cast<uint8_t>(instance.getProtocols() & 0xFF);
  catalog.database = &d;
  catalog.data = &data;
  const int rc = cfgCatalogDB(cb_, &catalog, ca_);
  // This code adds a log record and nothing more; whether an entry was made is decided by the
  // return below.
  if (rc != 0 && ca_->sqlcode == kAppcUndetected) {
    op_.trace().logFailure(kAppcStack.number, kAppcStack.text, ca_->sqlcode, kImportRecord);
  }
  localNodes_ = cb_->findthisinstance()->getNodeList();
  // The pointer went in as the profile's own database, so a different one coming back is the new
  // local entry. A warning, with rc above zero, still counts if the pointer has changed. Null
  // tells the caller to leave the map alone.
  return rc >= 0 && catalog.database != &d ? catalog.database : nullptr;
}

// True means that the name is free, whether a node was removed or none was found. The callers
// catalogue the new node just in that case.
bool Import::replaceNode(const char* name, const NodeProbes& probes) {
  for (cfgNode* node = localNodes_ ? localNodes_->getFirstNode() : nullptr; node;
       node = node->next()) {
    if (!equalsIgnoreCase(node->getName(), name)) continue;
    cfgUncatNode uncatalog{};
    uncatalog.cascade = 0;
    uncatalog.node = node;
    if (const int rc = cfgUncatalogNode(cb_, &uncatalog, ca_)) {
      op_.trace().logFailure(probes.uncatalogFailed, kUncatalogFailed,
                             std::string("Failed Node Info  ") + " Name: " + name + label(rc, *ca_),
                             kImportRecord);
      return false;
    }
    op_.trace().logFailure(probes.replaced, kNodeReplaced,
                           std::string("Old NodeName   ") + " Name: " + name, kImportRecord);
    // After a removal neither node nor the old list may be used again, so the list is fetched anew
    // and the loop is left at once.
    localNodes_ = cb_->findthisinstance()->getNodeList();
    return true;
  }
  return true;
}

// The source is either an instance, with a null node, or a node, with a null instance:
// exportedNodes() passes the first and serverNodes() the second. A failure is logged and not
// returned, so the caller goes on to its next node.
void Import::catalogNode(cfgInstance* instance, uint8_t protocol, const char* name, cfgNode* node,
                         const NodeProbes& probes) {
  cfgCatalogNodeData catalog{};
  catalog.instance = instance;
  catalog.protocol = protocol;
  copyField(catalog.nodeName, name);
  catalog.node = node;
  if (const int rc = cfgCatalogNode(cb_, &catalog, ca_)) {
    op_.trace().logFailure(probes.catalogFailed, kCatalogFailed,
                           std::string("Failed Node Info  ") + " Name: " + name + label(rc, *ca_),
                           kImportRecord);
  }
  localNodes_ = cb_->findthisinstance()->getNodeList();
}

// Catalogues at most one node for a workstation, under the workstation's node name and with the
// protocol of its first instance.
void Import::exportedNodes() {
  // Declared outside the loop because protocolOfBits falls back on it: if one workstation gives
  // Tcpip and the next has two bits set, the next is catalogued with Tcpip as well.
  uint8_t protocol = 0;
  for (cfgWorkstation* w = cb_->getProfileTree()->getFirstWorkstation(); w; w = w->next()) {
    const std::string name = w->getNodeName();
    cfgInstance* first = w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
    if (name.empty() || !first) continue;
    // While the old node could not be removed its name is still taken, so the new one is not
    // tried.
    if (!replaceNode(name.c_str(), kExportedProbes)) continue;
    protocol = protocolOfBits(static_cast<uint32_t>(first->getProtocols()), protocol);
    catalogNode(first, protocol, name.c_str(), nullptr, kExportedProbes);
  }
}

// Here the nodes come ready-made from the profile's instances, each with its own name and
// protocol, so no protocol has to be derived from bits.
void Import::serverNodes() {
  for (cfgWorkstation* w = cb_->getProfileTree()->getFirstWorkstation(); w; w = w->next()) {
    for (cfgInstance* i = w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
         i; i = i->next()) {
      for (cfgNode* n = i->getNodeList() ? i->getNodeList()->getFirstNode() : nullptr; n;
           n = n->next()) {
        // Nodes of host platforms are left out, with a log record, unless the control block says
        // that HGW is installed. This comes before replaceNode, so a local node of the same name
        // is kept.
        if (!cb_->getHGWInstalled() && isHostPlatform(n->getPlatform())) {
          op_.trace().logFailure(kExcludedProbe, kCatalogExcluded,
                                 std::string("Excluded Node Info  ") + " Name: " + n->getName(),
                                 kImportRecord);
          continue;
        }
        if (!replaceNode(n->getName(), kServerProbes)) continue;
        catalogNode(nullptr, n->getProtocol(), n->getName(), n, kServerProbes);
      }
    }
  }
}

// Catalogues the administration nodes of one list of a profile tree.
int importAdminNodes(cfgIntCB* cb, cfgNodeList* nodes, sqlca* ca, int result) {
  // The returned result is that of the last node. An empty or null list hands back the result
  // passed in, so callers can carry it from one list to the next.
  for (cfgNode* node = nodes ? nodes->getFirstNode() : nullptr; node; node = node->next()) {
    result = cfgImportAdminNode(cb, cb->getAdminNodeList(), node, ca);
  }
  return result;
}

// The protocol data of a profile's administration node, as the catalogue takes it.
struct AdminAddress {
  // The pointer leads either into the node's own record or into a member of this object, so both
  // must live until the catalogue call is over. A protocol without its record, or an unknown one,
  // gives null.
  void* of(cfgNode& node) {
    switch (node.getProtocol()) {
      case Protocol::Netbios: return node.getNETBIOS();
      case Protocol::Tcpip: return node.getTCPIP() ? fromTcpip(*node.getTCPIP()) : nullptr;
      case Protocol::Cpic: return node.getAPPC() ? fromAppc(*node.getAPPC()) : nullptr;
      case Protocol::Ipxspx: return node.getIPXSPX() ? fromIpxspx(*node.getIPXSPX()) : nullptr;
      case Protocol::Local: return node.getLOCAL();
      case Protocol::NamedPipe: return node.getNPIPE();
      default: return nullptr;
    }
  }
  void* fromTcpip(const cfgTCPIP& record) {
    record.get(tcpip.hostName, tcpip.port);
    record.getServiceName(tcpip.serviceName);
    record.getSocksSecurity(&tcpip.socksSecurity);
    return &tcpip;
  }
  void* fromAppc(const cfgAPPC& record) {
    record.get(appc.symDestName, &appc.security);
    record.getServer(reinterpret_cast<char*>(&appc.linkType), appc.linkAddress, appc.partnerExtra1,
                     appc.partnerExtra2, appc.partnerCpNetId, appc.partnerCpName,
                     appc.partnerLuNetId, appc.partnerLuName, appc.tcpipServerName,
                     appc.sessionMode, appc.sessionLimit, appc.maxRuSize, appc.tpName,
                     &appc.tpNameHex, &appc.quietMode);
    return &appc;
  }
  void* fromIpxspx(const cfgIPXSPX& record) {
    char address[49] = {};
    record.getInterNetworkAddress(address);
    ipxspx.set(record.getFileServer(), record.getObjectName());
    ipxspx.setInterNetworkAddress(address);
    return &ipxspx;
  }

  cfgTcpipData tcpip{};
  cfgAPPCData appc{};
  cfgIPXSPX ipxspx;
};

}  // namespace
}  // namespace vyr

int cfgImportAll(cfgIntCB* cb, cfgImportAllData* request, sqlca* ca) {
  vyr::Import import(cb, *request, ca);
  return import.run();
}

// Handles the administration nodes kept at the workstations, as an exported profile has them. A
// tree without nodes gives 0, while no tree at all is an error.
int cfgImportAdminNodesCA(cfgIntCB* cb, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ImportAdminNodesCA, CFG_SQLCA_CFGIADMN, ca);
  cfgWorkstationList* tree = cb->getProfileTree();
  if (!tree) return op.fail(Result::Internal, Reason::MissingArgument);
  int result = 0;
  for (cfgWorkstation* w = tree->getFirstWorkstation(); w; w = w->next()) {
    result = vyr::importAdminNodes(cb, w->getAdminNodeList(), ca, result);
  }
  return op.passOn(result);
}

// Handles the administration nodes kept at the instances. When there is no profile tree, the
// discovery tree is used instead.
int cfgImportAdminNodesSFA(cfgIntCB* cb, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ImportAdminNodesSFA, CFG_SQLCA_CFGIADMN, ca);
  cfgWorkstationList* tree = cb->getProfileTree() ? cb->getProfileTree() : cb->getDiscoverTree();
  if (!tree) return op.fail(Result::Internal, Reason::MissingArgument);
  int result = 0;
  for (cfgWorkstation* w = tree->getFirstWorkstation(); w; w = w->next()) {
    for (cfgInstance* i = w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
         i; i = i->next()) {
      result = vyr::importAdminNodes(cb, i->getAdminNodeList(), ca, result);
    }
  }
  return op.passOn(result);
}

// Replaces the administration node of the same name, or adds a new one. A failed removal is
// returned, since the old entry still holds the name. A failed catalogue call is logged and the
// function still succeeds, so one bad node does not show as a failure of the whole list.
int cfgImportAdminNode(cfgIntCB* cb, cfgNodeList* adminNodes, cfgNode* node, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ImportAdminNode, CFG_SQLCA_CFGIADMN, ca);
  // Without a list there is nothing to replace, and the node is catalogued directly.
  if (adminNodes) {
    // find() is given a writable copy, so the node's own name is not exposed to it.
    std::string key = node->getName();
    cfgNode* existing = nullptr;
    adminNodes->find(key.data(), &existing);
    if (existing) {
      cfgUnCatAdminNodeData uncatalog{existing};
      if (const int rc = cfgUnCatAdminNode(cb, &uncatalog, ca)) return op.passOn(rc);
    }
  }
  // Declared at function level because data may point into it until cfgCatalogAdminNode has
  // returned.
  vyr::AdminAddress address;
  void* data = address.of(*node);
  cfgCatalogAdminNodeData catalog{};
  catalog.protocol = node->getProtocol();
  catalog.protocolData = data;
  catalog.platform = node->getPlatform();
  vyr::copyField(catalog.wkstnName, node->getWkstnName());
  vyr::copyField(catalog.instName, node->getInstName());
  vyr::copyField(catalog.nodeName, node->getName());
  vyr::copyField(catalog.comment, node->getComment());
  if (const int rc = cfgCatalogAdminNode(cb, &catalog, ca)) {
    op.trace().logFailure(
        vyr::kAdminFailed.number, vyr::kAdminFailed.text,
        std::string("Failed Admin Node Info  ") + " Name: " + node->getName() + vyr::label(rc, *ca),
        vyr::kImportRecord);
  }
  return op.succeed();
}
