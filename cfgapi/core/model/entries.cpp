// The entries' destructors, copies and multi-field setters, and the four lists' own lookups.
#include <cstring>
#include <new>
#include <utility>

#include "cfgapi/core/model/model.h"
#include "cfgapi/core/reporting/reporting.h"
#include "cfgapi/core/results.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

// Nulling the pointer makes a second release harmless, which the assignment of cfgDatabase and the
// destructors rely on.
template <typename T>
void release(T*& record) {
  delete record;
  record = nullptr;
}

// Null means either that there was no record or that memory ran out; the caller cannot tell the
// two apart.
template <typename T>
T* copyOf(const T* record) {
  return record ? new (std::nothrow) T(*record) : nullptr;
}

bool equalIgnoringCase(const char* a, const char* b) { return sqlomcpi(a, b, 0) == 0; }

// A node name as the node list compares it: at most 8 characters, cut at a blank from
// position 2 on.
constexpr size_t kNodeNameLength = 8;
// "NODE 1" becomes "NODE". The scan starts at the second character, so a leading blank is kept,
// and it stops after the eighth, so a blank further on is not seen.
void cutNodeName(char* name) {
  for (size_t i = 1; i < kNodeNameLength && name[i] != '\0'; ++i) {
    if (name[i] == ' ') {
      name[i] = '\0';
      return;
    }
  }
}

}  // namespace

// The lists take their instances and nodes with them. The admin instance is only forgotten, since
// deleting it here would destroy it a second time when its own list goes.
cfgWorkstation::~cfgWorkstation() {
  delete instanceList_;
  delete adminNodeList_;
  instanceList_ = nullptr;
  adminInstance_ = nullptr;
}

// Deletes the four lists, the protocol records and both configuration mirrors. The workstation is
// left alone, because it is the one that owns this instance's list.
cfgInstance::~cfgInstance() {
  delete nodeList_;
  delete adminNodeList_;
  delete dbList_;
  delete localDbList_;
  release(dce_);
  release(local_);
  release(npipe_);
  release(tcpip_);
  release(ipxspx_);
  release(netbios_);
  release(appc_);
  delete curDbmCfg_;
  delete defDbmCfg_;
}

// Works as a move, hence the source that is not const. The list links are not copied, so the new
// node starts outside any list. The source keeps its names, flags and protocol, but its get() then
// answers a null record. The moved databases keep their node references as they were.
cfgNode::cfgNode(cfgNode& source)
    : protocol_(source.protocol_),
      adminNode_(source.adminNode_),
      cataloged_(source.cataloged_),
      directoryMark_(source.directoryMark_),
      platform_(source.platform_),
      local_(std::exchange(source.local_, nullptr)),
      npipe_(std::exchange(source.npipe_, nullptr)),
      tcpip_(std::exchange(source.tcpip_, nullptr)),
      ipxspx_(std::exchange(source.ipxspx_, nullptr)),
      netbios_(std::exchange(source.netbios_, nullptr)),
      appc_(std::exchange(source.appc_, nullptr)),
      dbList_(std::exchange(source.dbList_, nullptr)) {
  std::memcpy(name_, source.name_, sizeof name_);
  std::memcpy(comment_, source.comment_, sizeof comment_);
  std::memcpy(wkstnName_, source.wkstnName_, sizeof wkstnName_);
  std::memcpy(instName_, source.instName_, sizeof instName_);
}

cfgNode::~cfgNode() {
  releaseRecords();
  delete dbList_;
}

// Tries all six slots whatever the protocol is, as an empty slot costs nothing.
void cfgNode::releaseRecords() {
  release(local_);
  release(npipe_);
  release(tcpip_);
  release(ipxspx_);
  release(netbios_);
  release(appc_);
}

// The node takes over `record`, whose real type must match `protocol`, since the casts check
// nothing. The slot's old pointer is overwritten without a delete, so this is meant for a node
// that has no record yet. Appc and Cpic share one slot.
void cfgNode::set(const char* name, const char* comment, unsigned char protocol,
                  unsigned int adminNode, unsigned int cataloged, unsigned int directoryMark,
                  int platform, void* record) {
  storeText(name_, name);
  storeText(comment_, comment);
  protocol_ = protocol;
  adminNode_ = adminNode;
  cataloged_ = cataloged;
  directoryMark_ = directoryMark;
  platform_ = platform;
  switch (protocol) {
    case Protocol::Appc:
    case Protocol::Cpic: appc_ = static_cast<cfgAPPC*>(record); break;
    case Protocol::Netbios: netbios_ = static_cast<cfgNETBIOS*>(record); break;
    case Protocol::Tcpip: tcpip_ = static_cast<cfgTCPIP*>(record); break;
    case Protocol::Ipxspx: ipxspx_ = static_cast<cfgIPXSPX*>(record); break;
    case Protocol::Local: local_ = static_cast<cfgLOCAL*>(record); break;
    case Protocol::NamedPipe: npipe_ = static_cast<cfgNPIPE*>(record); break;
    default: break;
  }
}

// Hands out the record without giving up ownership. Returns 1 for a null argument, though `name`
// may already be filled if only `comment` was null. For a protocol outside the cases, `*record`
// keeps the caller's value.
int cfgNode::get(char* name, char* comment, char* protocol, unsigned int* adminNode,
                 void** record) const {
  if (!protocol || !adminNode || !record || copyOut(name, name_) || copyOut(comment, comment_)) {
    return 1;
  }
  *protocol = static_cast<char>(protocol_);
  *adminNode = adminNode_;
  switch (protocol_) {
    case Protocol::Appc:
    case Protocol::Cpic: *record = appc_; break;
    case Protocol::Netbios: *record = netbios_; break;
    case Protocol::Tcpip: *record = tcpip_; break;
    case Protocol::Ipxspx: *record = ipxspx_; break;
    case Protocol::Local: *record = local_; break;
    case Protocol::NamedPipe: *record = npipe_; break;
    default: break;
  }
  return 0;
}

cfgDatabase::~cfgDatabase() {
  release(odbc_);
  release(dcs_);
}

cfgDatabase& cfgDatabase::operator=(const cfgDatabase& source) {
  // Without this test an assignment to itself would release the records and then try to copy them.
  if (this == &source) return *this;
  std::memcpy(name_, source.name_, sizeof name_);
  std::memcpy(alias_, source.alias_, sizeof alias_);
  std::memcpy(comment_, source.comment_, sizeof comment_);
  std::memcpy(path_, source.path_, sizeof path_);
  type_ = source.type_;
  extraFlag_ = source.extraFlag_;
  dcsDatabase_ = source.dcsDatabase_;
  cataloged_ = source.cataloged_;
  serverType_ = source.serverType_;
  fileType_ = source.fileType_;
  authentication_ = source.authentication_;
  std::memcpy(principalName_, source.principalName_, sizeof principalName_);
  node_ = source.node_;
  owningInstance_ = source.owningInstance_;
  release(odbc_);
  release(dcs_);
  // The old records are gone by now, so when memory runs out the target ends with a null record
  // and no error is returned.
  odbc_ = copyOf(source.odbc_);
  dcs_ = copyOf(source.dcs_);
  return *this;
}

// Takes over the `odbc` and `dcs` records, but only refers to the node and the instance.
// Authentication, principal name, server type and file type are not touched; cfgReadDBDir sets the
// first two with calls of their own afterwards.
void cfgDatabase::set(const char* name, const char* alias, const char* comment, const char* path,
                      char type, unsigned int extraFlag, unsigned int dcsDatabase,
                      unsigned int cataloged, cfgODBC* odbc, cfgDCS* dcs, cfgNode* node,
                      cfgInstance* owningInstance) {
  storeText(name_, name);
  storeText(alias_, alias);
  storeText(comment_, comment);
  storeText(path_, path);
  type_ = type;
  extraFlag_ = extraFlag;
  dcsDatabase_ = dcsDatabase;
  cataloged_ = cataloged;
  odbc_ = odbc;
  dcs_ = dcs;
  node_ = node;
  owningInstance_ = owningInstance;
}

// Lookups.

int cfgWorkstationList::find(const char* name, const char* nodeName, cfgWorkstation** found) const {
  // The pointer `name` converts to findFirst's bool `keyGiven`, so a null name finds nothing and
  // the lambda never compares it. The name must match in letter case, the node name need not.
  return findFirst(name, found, [&](const cfgWorkstation& w) {
    return std::strcmp(w.getName(), name) == 0 &&
           (!nodeName || equalIgnoringCase(w.getNodeName(), nodeName));
  });
}

int cfgWorkstationList::findByNodeName(const char* nodeName, cfgWorkstation** found) const {
  return findFirst(nodeName, found, [&](const cfgWorkstation& w) {
    return equalIgnoringCase(w.getNodeName(), nodeName);
  });
}

// The result of find can be ignored: without a match `found` stays null, and removeEntry answers
// NotInList for null. The other lists' removals work the same way.
int cfgWorkstationList::remove(const char* name, const char* nodeName) {
  cfgWorkstation* found = nullptr;
  find(name, nodeName, &found);
  return removeEntry(found);
}

int cfgInstanceList::find(const char* name, cfgInstance** found) const {
  return findFirst(name, found,
                   [&](const cfgInstance& i) { return std::strcmp(i.getName(), name) == 0; });
}

int cfgInstanceList::remove(const char* name) {
  cfgInstance* found = nullptr;
  find(name, &found);
  return removeEntry(found);
}

int cfgNodeList::find(char* name, cfgNode** found) const {
  // The key is cut once, before the walk; with a null `found` the caller's text is left as it was.
  if (found && name) cutNodeName(name);
  return findFirst(name, found, [&](cfgNode& n) {
    // Works on a copy so that the node keeps its full name. A node stored as "SRV 01" is found by
    // the key "srv", and so is "SRV 02": the first in the list wins.
    char candidate[kNodeNameLength + 1] = {};
    n.getNodeName(candidate);
    cutNodeName(candidate);
    return equalIgnoringCase(candidate, name);
  });
}

// Shortens the caller's text too, because it searches through find.
int cfgNodeList::remove(char* name) {
  cfgNode* found = nullptr;
  find(name, &found);
  return removeEntry(found);
}

int cfgDatabaseList::find(const char* alias, cfgDatabase** found) const {
  return findFirst(alias, found,
                   [&](const cfgDatabase& d) { return equalIgnoringCase(d.getAlias(), alias); });
}

int cfgDatabaseList::remove(const char* alias) {
  cfgDatabase* found = nullptr;
  find(alias, &found);
  return removeEntry(found);
}

// The database survives and belongs to the caller afterwards, who must delete it or append it to a
// list.
int cfgDatabaseList::removeNoDelete(cfgDatabase* database) {
  return unlinkEntry(database, Result::DatabaseNotInList);
}
