// The administration nodes: node directory entries that lead to a system's administration
// server.
#include <cstring>
#include <string>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/directory_scan.h"
#include "cfgapi/core/directory/node_names.h"
#include "cfgapi/core/directory/owned_record.h"
#include "cfgapi/core/directory/scan_fields.h"
#include "cfgapi/core/instances/registry_lookup.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/server_types.h"
#include "common/text.h"
#include "common/undo.h"

using namespace vyr;

namespace {

constexpr char kAdminPort[] = "523";
// Between the system and the instance in the comment of a generated administration node.
constexpr char CFG_DB_SEPARATOR[] = ":";
constexpr int kLastCounter = 99;
constexpr unsigned short kClientNodeType = 2;

bool same(const std::string& a, const char* b) { return sqlomcpi(a.c_str(), b, 0) == 0; }

// How the two builders read a directory entry.
struct Reading {
  bool refresh;  // Texts lose only their trailing blanks; every local entry stays.
  std::string adminServer;
  std::string systemName;

  template <size_t N>
  std::string text(const char (&field)[N]) const {
    return refresh ? trimmedField(field) : cutField(field);
  }
};

// The protocol record of an entry; null for the protocols without one. `keep` false drops a
// local entry that is not this machine's administration server.
int recordFor(const sqle_node_entry& e, const Reading& r, OwnedRecord& made, bool& keep,
              bool& localAdmin) {
  keep = true;
  switch (e.protocol) {
    case Protocol::Netbios: {
      auto* n = made.make<cfgNETBIOS>();
      if (!n) return Result::NoMemory;
      n->set(e.adapter, r.text(e.nname).c_str());
      return 0;
    }
    case Protocol::Tcpip: {
      auto* t = made.make<cfgTCPIP>();
      if (!t) return Result::NoMemory;
      if (!r.refresh) {
        t->set(cutField(e.hostName).c_str(), kAdminPort);
      } else if (isDigit(e.serviceName[0])) {
        t->set(trimmedField(e.hostName).c_str(), trimmedField(e.serviceName).c_str());
      }
      return 0;
    }
    case Protocol::Cpic: {
      auto* a = made.make<cfgAPPC>();
      if (!a) return Result::NoMemory;
      a->set(r.text(e.symDestName).c_str(), e.security);
      return 0;
    }
    case Protocol::Ipxspx: {
      auto* i = made.make<cfgIPXSPX>();
      if (!i) return Result::NoMemory;
      const std::string fileServer = r.text(e.fileServer), objectName = r.text(e.objectName);
      i->set(fileServer.c_str(), objectName.c_str());
      if (fileServer == "*") i->setInterNetworkAddress(objectName.c_str());
      return 0;
    }
    case Protocol::Local: {
      const std::string instance = r.text(e.instanceName);
      if (!r.refresh) {
        const std::string system = cutField(e.systemName);
        keep = !r.systemName.empty() && same(instance, r.adminServer.c_str()) &&
               (system.empty() || same(system, r.systemName.c_str()));
        if (!keep) return 0;
        localAdmin = true;
      }
      auto* l = made.make<cfgLOCAL>();
      if (!l) return Result::NoMemory;
      l->set(instance.c_str());
      return 0;
    }
    case Protocol::NamedPipe: {
      auto* p = made.make<cfgNPIPE>();
      if (!p) return Result::NoMemory;
      p->set(r.text(e.computerName).c_str(), r.text(e.instanceName).c_str());
      return 0;
    }
    default: return 0;
  }
}

// Reads the administration entries of the node directory into a new admin node list.
int readAdminNodes(cfgIntCB* cb, const Reading& reading, bool& localAdmin, Operation& op) {
  sqlca* ca = op.ca();
  cb->deleteAdminNodeList();
  auto* list = new (std::nothrow) cfgNodeList;
  if (!list) return op.fail(Result::NoMemory);
  cb->setAdminNodeList(list);

  DirectoryScan scan(sqlencls_dx);
  sqlenops_dx(scan.handle(), NodeKind::Administration, scan.count(), ca);
  if (ca->sqlcode == SqlCode::NoNodeDirectory) return 0;
  if (ca->sqlcode != 0 && ca->sqlcode != SqlCode::NodeDirectoryEmpty &&
      ca->sqlcode != SqlCode::NoNodesOfKind) {
    return op.passOn(Result::ClientError);
  }
  scan.opened();
  const uint16_t count = ca->sqlcode == 0 ? scan.entries() : 0;

  for (uint16_t i = 0; i < count; ++i) {
    const sqle_node_entry* entry = nullptr;
    sqlengne_dx(*scan.handle(), &entry, ca);
    if (ca->sqlcode != 0 || !entry) return op.passOn(Result::ClientError);
    OwnedRecord made;
    bool keep = true;
    if (const int rc = recordFor(*entry, reading, made, keep, localAdmin)) return op.passOn(rc);
    if (!keep) continue;
    cfgNode* node = list->add();
    if (!node) return op.fail(Result::NoMemory);
    node->set(cutField(entry->name).c_str(), trimmedField(entry->comment).c_str(), entry->protocol,
              1, 1, entry->mark == kCatalogedMark ? 1 : 0, entry->platform, made.handOver());
    node->setCFAInfo(reading.text(entry->systemName).c_str(),
                     reading.text(entry->remoteInstanceName).c_str());
  }
  if (scan.close(ca) != 0) return op.passOn(Result::ClientError);
  return 0;
}

// The platform code of this machine, when the product is one that the server table knows.
int localPlatform() {
  const sqlo_product* product = sqlo_my_product();
  return product ? platformOfProduct(std::string_view(product->name, product->length)) : 0;
}

}  // namespace

int cfgGetAdminNodes(cfgIntCB* cb, cfgAdminNodes* request, sqlca* ca) {
  Operation op(Function::GetAdminNodes, CFG_SQLCA_CFGGADNM, ca);
  request->firstNode = nullptr;
  const Undo dropOnFailure([&] {
    if (op.result() != Result::Ok) cb->deleteAdminNodeList();
  });
  uint16_t nodeType = 0;
  if (const int rc = cfgGetDBMParm(cb, static_cast<uint16_t>(ConfigToken::nodetype),
                                   reinterpret_cast<char*>(&nodeType), ca)) {
    cb->deleteAdminNodeList();
    return op.passOn(rc);
  }
  Reading reading{false, {}, {}};
  if (nodeType != kClientNodeType) {
    char adminServer[kInstanceNameSize];
    char system[kSystemNameSize];
    if (const int rc = lookUpVariable(
            kAdminServerVariable, adminServer, sizeof adminServer,
            "Lookup admin server failed: rc = ", Reason::AdminServerLookupFailed, op)) {
      return rc;
    }
    if (const int rc = lookUpSystemName(system, op)) return rc;
    reading.adminServer = adminServer;
    reading.systemName = system;
  }
  bool localAdmin = false;
  if (const int rc = readAdminNodes(cb, reading, localAdmin, op)) return rc;

  if (nodeType != kClientNodeType && !localAdmin && !reading.adminServer.empty() &&
      !reading.systemName.empty()) {
    char instance[kInstanceNameSize] = {};
    copyText(instance, sizeof instance, reading.adminServer);
    cfgCatalogAdminNodeData local{Protocol::Local, instance, localPlatform(), {}, {}, {}, {}};
    copyField(local.wkstnName, reading.systemName);
    copyField(local.instName, reading.adminServer);
    if (const int rc = cfgCatalogAdminNode(cb, &local, ca)) return op.passOn(rc);
  }
  request->firstNode = cb->getAdminNodeList()->getFirstNode();
  return op.succeed();
}

int cfgRefreshAdminNodeList(cfgIntCB* cb, cfgAdminNodes* request, sqlca* ca) {
  Operation op(Function::RefreshAdminNodeList, CFG_SQLCA_CFGGADNM, ca);
  if (request) request->firstNode = nullptr;
  const Undo dropOnFailure([&] {
    if (op.result() != Result::Ok) cb->deleteAdminNodeList();
  });
  bool localAdmin = false;
  if (const int rc = readAdminNodes(cb, Reading{true, {}, {}}, localAdmin, op)) return rc;
  if (request) request->firstNode = cb->getAdminNodeList()->getFirstNode();
  return op.succeed();
}

namespace {

int appcRecord(cfgIntCB* cb, cfgAPPCData& values, OwnedRecord& made, Operation& op) {
  auto* appc = made.make<cfgAPPC>();
  if (!appc) return op.passOn(Result::NoMemory);
  appc->setServer(static_cast<char>(values.linkType), values.linkAddress, values.partnerExtra1,
                  values.partnerExtra2, values.partnerCpNetId, values.partnerCpName,
                  values.partnerLuNetId, values.partnerLuName, values.tcpipServerName,
                  values.sessionMode, values.sessionLimit, values.maxRuSize, values.tpName,
                  values.tpNameHex, values.quietMode);
  appc->set(values.symDestName, values.security);
  char kept[9] = {};
  copyBetween(kept, values.symDestName);
  values.symDestName[0] = '\0';

  if (cfgVerifyAPPCValues(cb, 2, &values) != 0) {
    op.trace().logFailure(40,
                          "Not enough SNA info provided: ", int32_t{Result::AppcDestinationKept});
  } else {
    kept[0] = '\0';
    values.selector = 0;
    if (cfgGetAPPCValues(cb, &values, op.ca()) != 0) {
      op.trace().logFailure(41, "SNA doesn't appear to be active: ");
    } else if (cfgSaveAppcValues(cb, kept, &values, op.ca()) != 0) {
      if (kept[0] == '\0') return op.fail(Result::ProtocolNotSupported);
      op.trace().logFailure(
          42, "SNA Stack could not be configured: ", int32_t{Result::AppcDestinationKept});
    }
  }
  if (kept[0] != '\0') appc->setSymDestName(kept);
  return 0;
}

int adminRecord(cfgIntCB* cb, cfgCatalogAdminNodeData& request, OwnedRecord& made, Operation& op) {
  void* data = request.protocolData;
  if (!data) return op.fail(Result::Internal, Reason::MissingArgument);
  switch (request.protocol) {
    case Protocol::Netbios: {
      const auto& source = *static_cast<cfgNETBIOS*>(data);
      unsigned short adapter = 0;
      char name[9] = {};
      source.get(&adapter, name);
      auto* r = made.make<cfgNETBIOS>();
      if (!r) return op.passOn(Result::NoMemory);
      r->set(adapter, name);
      return 0;
    }
    case Protocol::Tcpip: {
      auto* r = made.make<cfgTCPIP>();
      if (!r) return op.passOn(Result::NoMemory);
      r->set(static_cast<const char*>(data), kAdminPort);
      return 0;
    }
    case Protocol::Ipxspx: {
      const auto& source = *static_cast<cfgIPXSPX*>(data);
      char fileServer[49] = {}, objectName[49] = {}, address[49] = {};
      source.get(fileServer, objectName);
      source.getInterNetworkAddress(address);
      auto* r = made.make<cfgIPXSPX>();
      if (!r) return op.passOn(Result::NoMemory);
      r->set(fileServer, objectName);
      r->setInterNetworkAddress(address);
      return 0;
    }
    case Protocol::Local: {
      auto* r = made.make<cfgLOCAL>();
      if (!r) return op.passOn(Result::NoMemory);
      r->set(static_cast<const char*>(data));
      return 0;
    }
    case Protocol::Cpic: return appcRecord(cb, *static_cast<cfgAPPCData*>(data), made, op);
    default: return op.passOn(Result::ProtocolNotSupported);
  }
}

}  // namespace

int cfgCatalogAdminNode(cfgIntCB* cb, cfgCatalogAdminNodeData* request, sqlca* ca) {
  Operation op(Function::CatalogAdminNode, CFG_SQLCA_CFGCADMN, ca);
  if (!request) return op.fail(Result::Internal, Reason::MissingArgument);
  terminateField(request->wkstnName);
  terminateField(request->instName);
  terminateField(request->nodeName);
  terminateField(request->comment);
  bool madeList = false;
  if (!cb->getAdminNodeList()) {
    auto* list = new (std::nothrow) cfgNodeList;
    if (!list) return op.fail(Result::NoMemory);
    cb->setAdminNodeList(list);
    madeList = true;
  }
  OwnedRecord made;
  cfgNode* node = nullptr;
  const Undo undo([&] {
    if (op.result() == Result::Ok) return;
    if (madeList) {
      cb->deleteAdminNodeList();
    } else if (node) {
      cb->getAdminNodeList()->removeByEntryPointer(node);
    }
  });
  if (const int rc = adminRecord(cb, *request, made, op)) return rc;

  const bool named = request->nodeName[0] != '\0';
  std::string name(named ? fieldText(request->nodeName)
                         : fieldText(request->wkstnName).substr(0, 8));
  makeNodeNameValid(name);
  const std::string comment = named
                                  ? std::string(fieldText(request->comment))
                                  : std::string(fieldText(request->wkstnName)) + CFG_DB_SEPARATOR +
                                        std::string(fieldText(request->instName));
  node = cb->getAdminNodeList()->add();
  if (!node) return op.fail(Result::NoMemory);
  node->set(name.c_str(), comment.c_str(), request->protocol, 1, 1, 1, request->platform,
            made.handOver());
  node->setCFAInfo(request->wkstnName, request->instName);

  int rc = node->catalog(ca);
  for (int counter = 0; nameTaken(rc) && counter <= kLastCounter; ++counter) {
    char generated[9] = {};
    cfgGenerateNodeName(cb, request->wkstnName, request->protocol, counter, generated);
    node->setName(generated);
    rc = node->catalog(ca);
  }
  if (rc != 0) return op.passOn(Result::ClientError);
  copyField(request->nodeName, textOf(node->getName()));
  return op.succeed();
}

int cfgUnCatAdminNode(cfgIntCB* cb, cfgUnCatAdminNodeData* request, sqlca* ca) {
  Operation op(Function::UnCatAdminNode, CFG_SQLCA_CFGUCAN, ca);
  cfgNodeList* list = cb->getAdminNodeList();
  if (!list) return op.fail(Result::Internal, Reason::MissingArgument);
  if (!request || !request->node) return op.fail(Result::Internal, Reason::MissingArgument);
  if (const int rc = request->node->uncatalog(ca)) return op.passOn(rc);
  const int rc = list->removeByEntryPointer(request->node);
  if (rc != 0 && rc != Result::NotInList) return op.fail(Result::Internal, rc);
  return op.succeed();
}

int cfgIsAdminNodeCataloged(cfgIntCB*, cfgNode** node, void* address, unsigned int* found,
                            unsigned char protocol, sqlca* ca) {
  Operation op(Function::IsAdminNodeCataloged, CFG_SQLCA_CFGANCAT, ca);
  if (!node || !address || !found) return op.fail(Result::Internal, Reason::MissingArgument);
  *found = 0;
  const auto matches = [&](const cfgNode& n) {
    if (n.getProtocol() != protocol) return false;
    char a[256] = {}, b[256] = {};
    switch (protocol) {
      case Protocol::Netbios: {
        unsigned short adapter = 0;
        if (!n.getNETBIOS() || n.getNETBIOS()->get(&adapter, a)) return false;
        const auto* data = static_cast<const cfgNETBIOS*>(address);
        char wanted[9] = {};
        data->get(&adapter, wanted);
        return same(directoryName(a), wanted);
      }
      case Protocol::Tcpip:
        if (!n.getTCPIP() || n.getTCPIP()->getHostName(a)) return false;
        return same(std::string(a).substr(0, std::string(a).find(' ')),
                    static_cast<const char*>(address));
      case Protocol::Ipxspx: {
        if (!n.getIPXSPX() || n.getIPXSPX()->get(a, b)) return false;
        const auto* data = static_cast<const cfgIPXSPX*>(address);
        return same(directoryName(a), data->getFileServer()) &&
               same(directoryName(b), data->getObjectName());
      }
      case Protocol::Local:
        if (!n.getLOCAL() || n.getLOCAL()->get(a)) return false;
        return same(directoryName(a), static_cast<const char*>(address));
      case Protocol::NamedPipe: {
        if (!n.getNPIPE() || n.getNPIPE()->get(a, b)) return false;
        const auto* data = static_cast<const char*>(address);
        return same(std::string(a).substr(0, std::string(a).find(' ')), data) &&
               same(directoryName(b), data + 16);
      }
      default: return false;
    }
  };
  cfgNode* n = *node;
  while (n && !matches(*n)) n = n->next();
  *node = n;
  if (n) *found = 1;
  return op.succeed();
}
