// Cataloguing a node from a template instance or node, under a free name.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/owned_record.h"
#include "cfgapi/core/instances/instance_tree.h"
#include "cfgapi/core/operations.h"
#include "common/memory_block.h"
#include "common/text.h"
#include "common/undo.h"

using namespace vyr;

namespace {

constexpr int kLastCounter = 99;
constexpr size_t kNodeNameSize = 9;  // Eight characters and a NUL.
constexpr char kUnknownSystem[] = "!Unknown";
constexpr char kNoName = '!';

// What the NetBIOS preparation changed on this machine, to be put back when the catalogue fails.
struct NetbiosChanges {
  bool parameterWritten = false;
  bool memoryReplaced = false;
  char savedMemoryName[9] = {};
  MemoryBlock<caProIf_dbm_cfg_t> namesInUse;

  void rollBack() {
    if (parameterWritten) {
      char name[9] = {};
      const sqlfupd entry{ConfigToken::nname, name};
      sqlca scratch{};
      sqlfdsys(1, &entry, &scratch);
      if (scratch.sqlcode == 0) sqlfusys(1, &entry, &scratch);
    }
    if (memoryReplaced) copyField(sqlz_krcbp->nname, fieldText(savedMemoryName));
  }
};

// The parts of the request that differ between a template instance and a template node.
struct Template {
  cfgNode* node;
  cfgInstance* instance;

  template <typename Visit>
  auto source(Visit visit) const {
    return node ? visit(*node) : visit(*instance);
  }
};

int prepareNetbios(cfgIntCB* cb, const Template& from, cfgDBMCFG& mirror, OwnedRecord& made,
                   NetbiosChanges& changes, Operation& op) {
  const cfgNETBIOS* source = from.source([](auto& s) { return s.getNETBIOS(); });
  if (!source) return op.fail(Result::Internal, Reason::MissingArgument);
  auto* record = made.make<cfgNETBIOS>();
  if (!record) return op.fail(Result::NoMemory);
  unsigned short adapter = 0;
  char serverName[9] = {};
  if (const int rc = source->get(&adapter, serverName)) return op.fail(Result::Internal, rc);
  const bool adapterGiven = adapter != cfgNETBIOS::kNoAdapter;
  char localName[9] = {};
  copyField(localName, textOf(mirror.getnname()));

  caProIf_data_t data{};
  if (!adapterGiven || localName[0] == '\0') {
    const int rc = cfgNetbiosQuery(cb, &data, op.ca());
    if (rc == Result::NetbiosUnavailable) return op.fail(Result::NetbiosMissing);
    if (rc != 0) return op.passOn(rc);
  }
  const bool generate = localName[0] == '\0';
  if (generate) {
    if (adapterGiven) data.netbios.adapter = adapter;
    int size = 0;
    caProIf_dbm_cfg_t* chain = nullptr;
    if (const int rc = cfgGetNnames(cb, &size, &chain, op.ca())) return op.passOn(rc);
    changes.namesInUse.reset(chain);
    data.nameList = chain;
    if (const int rc = cfgNetbiosGen(cb, &data, op.ca())) return op.passOn(rc);
    copyBetween(localName, data.netbios.nname);
  }
  if (!adapterGiven) adapter = data.netbios.adapter;
  record->set(adapter, serverName);

  if (generate) {
    const sqlfupd entry{ConfigToken::nname, localName};
    sqlfusys(1, &entry, op.ca());
    if (op.ca()->sqlcode != 0) return op.passOn(Result::ClientError);
    changes.parameterWritten = true;
  }
  if (changes.parameterWritten || sqlz_krcbp->nname[0] == '\0') {
    copyBetween(changes.savedMemoryName, sqlz_krcbp->nname);
    copyField(sqlz_krcbp->nname, fieldText(localName));
    changes.memoryReplaced = true;
  }
  if (sqlomcpi(mirror.getnname(), localName, 0) != 0) mirror.setnname(localName);
  return 0;
}

int prepareTcpip(cfgIntCB* cb, const Template& from, OwnedRecord& made, bool& warned,
                 Operation& op) {
  const cfgTCPIP* source = from.source([](auto& s) { return s.getTCPIP(); });
  if (!source) return op.fail(Result::Internal, Reason::MissingArgument);
  auto* record = made.make<cfgTCPIP>();
  if (!record) return op.fail(Result::NoMemory);
  char host[256] = {}, port[15] = {}, service[15] = {};
  unsigned short socks = 0;
  for (const int rc : {source->get(host, port), source->getSocksSecurity(&socks),
                       source->getServiceName(service)}) {
    if (rc) return op.fail(Result::Internal, rc);
  }

  bool addService = false;
  if (service[0] != '\0') {
    caProIf_data_t data{};
    copyBetween(data.tcpip.hostName, host);
    copyBetween(data.tcpip.serviceName, service);
    data.tcpip.port = std::atoi(port);
    switch (const int rc = cfgTCPIPVerify(cb, &data, op.ca())) {
      case Result::Ok: addService = true; break;
      case Result::ServiceEntryExists: break;
      case Result::ServiceUnusable: return op.fail(Result::ServiceUnusable);
      default: return op.passOn(rc);
    }
    record->setServiceName(service);
  }
  if (addService) {
    const int rc = cfgAddServNamePort(cb, service, port, op.ca());
    if (rc == Result::ServiceNotAdded) {
      cb->setWarning(Result::ServiceNotAdded);
      warned = true;
      record->setServiceName("");
    } else if (rc != 0) {
      return op.passOn(rc);
    }
  }
  record->set(host, port);
  record->setSocksSecurity(socks);
  return 0;
}

int prepareRecord(const Template& from, unsigned char protocol, OwnedRecord& made, Operation& op) {
  switch (protocol) {
    case Protocol::Cpic: {
      const cfgAPPC* source = from.source([](auto& s) { return s.getAPPC(); });
      if (!source) return op.fail(Result::Internal, Reason::MissingArgument);
      auto* record = made.make<cfgAPPC>();
      if (!record) return op.fail(Result::NoMemory);
      char name[9] = {};
      unsigned short security = 0;
      if (const int rc = source->get(name, &security)) return op.fail(Result::Internal, rc);
      record->set(name, security);
      return 0;
    }
    case Protocol::Ipxspx: {
      const cfgIPXSPX* source = from.source([](auto& s) { return s.getIPXSPX(); });
      if (!source) return op.fail(Result::Internal, Reason::MissingArgument);
      auto* record = made.make<cfgIPXSPX>();
      if (!record) return op.fail(Result::NoMemory);
      char fileServer[49] = {}, objectName[49] = {}, address[49] = {};
      if (const int rc = source->get(fileServer, objectName)) return op.fail(Result::Internal, rc);
      record->set(fileServer, objectName);
      if (std::strcmp(fileServer, "*") == 0) {
        source->getInterNetworkAddress(address);
        record->setInterNetworkAddress(address);
      }
      return 0;
    }
    case Protocol::Local: {
      const cfgLOCAL* source = from.source([](auto& s) { return s.getLOCAL(); });
      if (!source) return op.fail(Result::Internal, Reason::MissingArgument);
      auto* record = made.make<cfgLOCAL>();
      if (!record) return op.fail(Result::NoMemory);
      char instance[9] = {};
      if (const int rc = source->get(instance)) return op.fail(Result::Internal, rc);
      record->set(instance);
      return 0;
    }
    default: return op.fail(Result::ProtocolNotSupported);
  }
}

bool usableName(const char* name) { return name[0] != '\0' && name[0] != kNoName; }

// The names and texts that the new node takes from its template.
struct NodeTexts {
  std::string instance;
  std::string system;  // Also the seed of generated names; empty: the prefix form.
  std::string comment;
};

NodeTexts textsOf(const Template& from) {
  NodeTexts texts;
  if (from.node) {
    texts.instance = textOf(from.node->getInstName());
    texts.system = textOf(from.node->getWkstnName());
    texts.comment = textOf(from.node->getComment());
  } else {
    texts.instance = textOf(from.instance->getName());
    const cfgWorkstation* workstation = from.instance->getWorkstation();
    if (workstation && usableName(workstation->getName())) texts.system = workstation->getName();
    texts.comment = textOf(from.instance->getNodeComment());
  }
  if (!usableName(texts.instance.c_str())) texts.instance.clear();
  if (sqlomcpi(texts.system.c_str(), kUnknownSystem, 0) == 0) texts.system.clear();
  return texts;
}

// A node name, at most eight characters, in upper case and packed into one number. Node names
// are letters, digits and a few marks, so folding their case needs no code page.
uint64_t nameKey(const char* name) {
  char folded[kNodeNameSize] = {};
  copyText(folded, sizeof folded, textOf(name, kNodeNameSize - 1));
  for (char& c : folded) c = toUpper(c);
  uint64_t key = 0;
  std::memcpy(&key, folded, sizeof key);
  return key;
}

// The names of the instance's other nodes, which the directory holds too.
std::vector<uint64_t> namesHeld(const cfgNodeList& nodes, const cfgNode& self) {
  std::vector<uint64_t> names;
  for (const cfgNode* n = nodes.getFirstNode(); n; n = n->next()) {
    if (n != &self) names.push_back(nameKey(n->getName()));
  }
  return names;
}

// Catalogues the node under the wanted name, else under generated ones. A generated name that
// another node of the list holds is not tried, except the last: each try is a call of the
// directory, and the last one says whether no name was free.
int catalogUnderFreeName(cfgIntCB* cb, const cfgNodeList& nodes, cfgNode& node, std::string name,
                         const NodeTexts& texts, unsigned char protocol, sqlca* ca) {
  if (!name.empty()) {
    node.setName(name.c_str());
    const int rc = node.catalog(ca);
    if (!nameTaken(rc)) return rc;
  }
  const std::vector<uint64_t> held = namesHeld(nodes, node);
  int rc = 0;
  for (int counter = 0; counter <= kLastCounter; ++counter) {
    char generated[9] = {};
    cfgGenerateNodeName(cb, texts.system.empty() ? nullptr : texts.system.c_str(), protocol,
                        counter, generated);
    if (counter < kLastCounter && std::ranges::find(held, nameKey(generated)) != held.end()) {
      continue;
    }
    node.setName(generated);
    rc = node.catalog(ca);
    if (!nameTaken(rc)) break;
  }
  return rc;
}

// The template's databases move to the new node; `giveBack` returns them on failure.
void moveDatabases(cfgNode& from, cfgNode& to) {
  cfgDatabaseList* databases = from.getDBList();
  from.setDBList(nullptr);
  to.setDBList(databases);
  for (cfgDatabase* d = databases->getFirstDatabase(); d; d = d->next()) d->setNode(&to);
}

// Makes the new node's protocol record, and prepares this machine for the protocol.
int prepareProtocol(cfgIntCB* cb, const Template& from, unsigned char protocol, cfgDBMCFG& mirror,
                    OwnedRecord& made, NetbiosChanges& netbios, bool& warned, Operation& op) {
  switch (protocol) {
    case Protocol::Netbios: return prepareNetbios(cb, from, mirror, made, netbios, op);
    case Protocol::Tcpip: return prepareTcpip(cb, from, made, warned, op);
    default: return prepareRecord(from, protocol, made, op);
  }
}

}  // namespace

int cfgCatalogNode(cfgIntCB* cb, cfgCatalogNodeData* request, sqlca* ca) {
  Operation op(Function::CatalogNode, CFG_SQLCA_CFGCNODE, ca);
  cfgInstance* current = nullptr;
  if (const int rc = findCurrentInstance(*cb, op, &current)) return rc;
  if (!request || (!request->instance && !request->node)) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  cfgNodeList* nodes = nullptr;
  if (const int rc = nodeListOf(cb, *current, op, &nodes)) return rc;
  cb->setWarning(Result::Ok);
  const Template from{request->node, request->instance};
  const unsigned char protocol = request->protocol;

  NetbiosChanges netbios;
  OwnedRecord made;
  bool warned = false;
  int rc = prepareProtocol(cb, from, protocol, *current->getcurdbmcfg(), made, netbios, warned, op);
  const Undo undoNetbios([&] {
    if (op.result() != Result::Ok && protocol == Protocol::Netbios) netbios.rollBack();
  });
  if (rc != 0) return rc;

  cfgNode* node = nodes->add();
  if (!node) return op.fail(Result::NoMemory);

  const NodeTexts texts = textsOf(from);
  std::string name(fieldText(request->nodeName));
  const unsigned int adminNode = from.node ? 0 : from.instance->isAdminServer();
  const int platform = from.source([](auto& s) { return s.getPlatform(); });
  node->set(name.c_str(), texts.comment.c_str(), protocol, adminNode, 0, 0, platform,
            made.handOver());
  node->setCFAInfo(texts.system.c_str(), texts.instance.c_str());

  cfgNode* takenFrom = nullptr;
  if (from.node && from.node->getName()[0] != '\0' && from.node->getDBList()) {
    name = from.node->getName();
    moveDatabases(*from.node, *node);
    takenFrom = from.node;
  }
  if (name.empty() && from.instance && from.instance->getWorkstation()) {
    name = from.instance->getWorkstation()->getNodeName();
  }

  rc = catalogUnderFreeName(cb, *nodes, *node, name, texts, protocol, ca);
  if (rc != 0) {
    if (takenFrom) moveDatabases(*node, *takenFrom);
    nodes->removeByEntryPointer(node);
    return op.passOn(rc);
  }
  copyField(request->nodeName, textOf(node->getName()));
  request->node = node;
  request->firstNode = nodes->getFirstNode();
  // The catalogue has cleared the sqlca since the services file refused the entry: the warning
  // is reported again, so that the caller receives its text.
  return warned ? op.fail(Result::ServiceNotAdded) : op.succeed();
}
