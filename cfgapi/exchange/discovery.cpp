// Discovery of database servers: each answer is a server profile, read into the discover tree.
#include <cstring>
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

// More entries than any network answers; it also keeps the block's size well within 32 bits.
constexpr int32_t kMostEntries = 4096;
constexpr size_t kPlatformSize = 31;
constexpr size_t kCommSize = 36;
// Room for eight characters and the null, which matches the eight that fillAddress reads for the
// local protocol.
constexpr size_t kAdminServerSize = 9;
constexpr int kLookupRecord = 0x4102;
constexpr int kAdapterNotSet = 2;
constexpr int kSystemUnknownSqlcode = 2;
constexpr int kKnownPlatforms[] = {1, 4, 5, 6, 7, 13, 15, 17, 18, 20, 21, 22, 23, 24, 27};

// Keeps an entry and the address it points to side by side, so that one block holds both and one
// release frees both.
struct Entry {
  sqle_disc_entry entry;
  cfgDiscoverAddress address;
};

// Reads the platform number from the header of a server profile. Text that is no number and
// numbers outside the known list both give 0, so the catalog request gets a value from the list or
// 0.
int platformOfProfile(const char* path) {
  CLI_iniTerm();
  const ProfileValue value =
      readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_PLATFORM, kPlatformSize);
  const auto platform = parseNumber<int>(value.text);
  if (!platform) return 0;
  for (const int known : kKnownPlatforms) {
    if (known == *platform) return known;
  }
  return 0;
}

// The NetBIOS name of this process, made when there is none, before a NetBIOS address is asked.
int prepareNetbiosName(cfgIntCB* cb, Operation& op) {
  // Nothing is done when NetBIOS is not available or the process already has a name. This makes
  // repeated calls cheap, which matters because fillAddress runs once per requested entry.
  if (!(cb->getAvailableProtocols() & ProtocolBit::Netbios) || sqlz_krcbp->nname[0]) return 0;
  char nname[vyr::kShortNameSize] = {};
  const sqlfupd read{ConfigToken::nname, nname};
  sqlfxsys(1, &read, op.ca());
  if (op.ca()->sqlcode) return op.passOn(Result::ClientError);
  // A configured name is used before a new one is made, so the name stays the same from one
  // process to the next.
  if (nname[0]) {
    copyField(sqlz_krcbp->nname, nname);
    return 0;
  }
  // From here a separate sqlca takes the results, so that a failure to make or store a name does
  // not show up in the caller's sqlca.
  sqlca local{};
  if (sqloinca(&local)) return op.fail(Result::Internal, Reason::BadValue);
  if (cfgGenerateNname(cb, nname, &local)) {
    op.trace().data(2, "Generate nname failed");
    return 0;
  }
  const sqlfupd write{ConfigToken::nname, nname};
  // The process takes the new name only after it was stored in the configuration; otherwise it
  // keeps none, and the next call tries again. The function returns 0 either way.
  if (sqlfusys(1, &write, &local) == 0 && local.sqlcode == 0) copyField(sqlz_krcbp->nname, nname);
  return 0;
}

// Copies the requested address into the area that an entry points to. The protocol alone decides
// what the untyped address is cast to, so the two must fit together and the address must not be
// null. Protocols outside the four cases are refused.
int fillAddress(cfgIntCB* cb, const cfgDiscover& request, cfgDiscoverAddress& area, Operation& op) {
  area.protocol = request.protocol;
  switch (request.protocol) {
    case Protocol::Netbios: {
      if (const int rc = prepareNetbiosName(cb, op)) return rc;
      const auto* netbios = static_cast<const cfgNETBIOS*>(request.address);
      unsigned short adapter = 0;
      char name[vyr::kShortNameSize] = {};
      netbios->get(&adapter, name);
      copyField(area.netbios.nname, name);
      area.netbios.adapter = adapter;
      return 0;
    }
    case Protocol::Tcpip:
      copyField(area.hostName, static_cast<const cfgTcpipData*>(request.address)->hostName);
      return 0;
    case Protocol::Ipxspx: {
      const auto* ipxspx = static_cast<const cfgIPXSPX*>(request.address);
      copyField(area.ipxspx.fileServer, ipxspx->getFileServer());
      copyField(area.ipxspx.objectName, ipxspx->getObjectName());
      return 0;
    }
    case Protocol::Local:
      copyField(area.instanceName, textOf(static_cast<const char*>(request.address), 8));
      return 0;
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
}

// What an administration node of an address is looked for by.
struct SearchRecord {
  // Converts an address area into the record type that the node search takes for its protocol. The
  // result points into this object, which must therefore outlive the search. The default branch
  // stands for the local protocol, since fillAddress has refused the other values before an area
  // gets here.
  void* of(const cfgDiscoverAddress& area) {
    switch (area.protocol) {
      case Protocol::Netbios:
        netbios.set(area.netbios.adapter, area.netbios.nname);
        return &netbios;
      case Protocol::Tcpip: copyField(tcpip.hostName, fieldText(area.hostName)); return &tcpip;
      case Protocol::Ipxspx:
        ipxspx.set(area.ipxspx.fileServer, area.ipxspx.objectName);
        return &ipxspx;
      default: copyField(instance, fieldText(area.instanceName)); return instance;
    }
  }

  cfgNETBIOS netbios;
  cfgTcpipData tcpip{};
  cfgIPXSPX ipxspx;
  char instance[vyr::kShortNameSize] = {};
};

// Carries out one directed discovery. The object owns the block with the entries, and the entries
// stay valid until it is destroyed. It also remembers an administration instance that was added
// but has no node yet, so that run() can take it out again after a failure. One object serves one
// run.
class Directed {
 public:
  Directed(cfgIntCB* cb, cfgDiscover& request, sqlca* ca)
      : cb_(cb),
        request_(request),
        ca_(ca),
        op_(ExchangeFunction::DirectedDiscover, CFG_SQLCA_CFGDDISC, ca) {}
  ~Directed() {
    if (block_) sqlofmblkEx(block_);
  }

  int run();

 private:
  int prepare();
  int answer(sqle_disc_entry& entry, int index);
  int byName(cfgWorkstation& workstation, const sqle_disc_entry& entry);
  int byAddress(cfgWorkstation& workstation, const sqle_disc_entry& entry, const char* path);

  cfgIntCB* cb_;
  cfgDiscover& request_;
  sqlca* ca_;
  Operation op_;
  void* block_ = nullptr;
  sqle_disc_block* head_ = nullptr;
  cfgInstance* appended_ = nullptr;
  cfgWorkstation* appendedFor_ = nullptr;
};

// Sends the prepared entries in one request and handles the answers in list order until one fails.
// Answers before the failure keep their place in the discover tree.
int Directed::run() {
  // The outputs are reset before the first check, so a failed call does not leave pointers from an
  // earlier one. The flag stays 1 unless an answer replaces a system that was already in the tree.
  request_.newSystem = 1;
  request_.lastWorkstation = nullptr;
  request_.lastAdminInstance = nullptr;
  if (const int rc = prepare()) return rc;
  if (sqlediscover(DiscoverRequest::Directed, head_, ca_)) return op_.passOn(Result::ClientError);
  int index = 0;
  int rc = 0;
  for (sqle_disc_entry* entry = head_->first; entry && !rc; entry = entry->next) {
    rc = answer(*entry, index++);
  }
  // Set only if byAddress stopped between adding an instance and naming its node. The list entry
  // and the workstation's pointer go together, or the workstation would point to a removed
  // instance.
  if (rc && appended_) {
    cb_->getAdminInstList()->remove("");
    appendedFor_->setAdminInstance(nullptr);
  }
  // A failure that was already reported through this operation is returned unchanged; others, such
  // as those from nested operations, are passed on here.
  return op_.failed() ? rc : op_.passOn(rc);
}

// Checks the request and builds a single block: the head first, then room for as many entries as
// requested, linked in order. Nothing is sent yet.
int Directed::prepare() {
  if ((request_.mode != 1 && request_.mode != 2) ||
      (request_.method != CFG_DISCOVER_BY_NAME && request_.method != CFG_DISCOVER_BY_ADDRESS) ||
      request_.count <= 0 || request_.count > kMostEntries) {
    return op_.fail(Result::Internal, Reason::BadRequest);
  }
  const bool byAddress = request_.method == CFG_DISCOVER_BY_ADDRESS;
  const size_t each = byAddress ? sizeof(Entry) : sizeof(sqle_disc_entry);
  const size_t size = sizeof(sqle_disc_block) + static_cast<size_t>(request_.count) * each;
  if (const int answer = sqlogmblk(0, size, 0, &block_)) {
    // Makes sure that the destructor does not release a block that was never obtained.
    block_ = nullptr;
    op_.trace().logResult(12, answer);
    op_.trace().logFailure(12, "sqlogmblk: size = ", static_cast<uint32_t>(size));
    return op_.fail(Result::NoMemory);
  }
  // The links rely on the cleared block: the next pointer of the last entry is never written and
  // ends the list by being null.
  std::memset(block_, 0, size);
  head_ = static_cast<sqle_disc_block*>(block_);
  char* at = static_cast<char*>(block_) + sizeof(sqle_disc_block);
  sqle_disc_entry* previous = nullptr;
  auto link = [&](sqle_disc_entry* entry) {
    if (previous) {
      previous->next = entry;
    } else {
      head_->first = entry;
    }
    previous = entry;
  };
  if (byAddress) {
    // Every entry gets the same address, because the request holds one address and a count.
    for (int i = 0; i < request_.count; ++i, at += each) {
      // The entry is the first member of Entry, so the list can link plain entries while the step
      // from one to the next covers the address as well.
      auto* cell = reinterpret_cast<Entry*>(at);
      cell->entry.type = kDiscoverByAddress;
      cell->entry.address = &cell->address;
      if (const int rc = fillAddress(cb_, request_, cell->address, op_)) return rc;
      link(&cell->entry);
    }
    return 0;
  }
  const std::vector<std::string_view> names = words(textOf(request_.names));
  // Stops at the count or at the last name, whichever comes first: a count of 3 with two names
  // links two entries and leaves the third place unused. Names beyond the count are ignored.
  for (int i = 0; i < request_.count && i < static_cast<int>(names.size()); ++i, at += each) {
    auto* entry = reinterpret_cast<sqle_disc_entry*>(at);
    entry->type = kDiscoverByName;
    // A name that copyField cannot take into the field refuses the whole request.
    if (!copyField(entry->name, names[static_cast<size_t>(i)])) {
      return op_.fail(Result::Internal, Reason::BadRequest);
    }
    link(entry);
  }
  // Reached when there was no name at all, so no request is sent for an empty list.
  if (!head_->first) return op_.fail(Result::NoSystemAnswered);
  return 0;
}

// Turns one answer into a workstation of the discover tree and connects it with its administration
// node. An older workstation of the same system is removed first, then the profile is read, and
// the result is taken from the end of the tree.
int Directed::answer(sqle_disc_entry& entry, int index) {
  if (entry.result.sqlcode != 0) {
    // The answer has its own sqlca. It is copied to the caller's, because ClientError tells
    // cfgicfa to take the code and the texts from there.
    std::memcpy(ca_, &entry.result, sizeof *ca_);
    return Result::ClientError;
  }
  const std::string_view text = fieldText(entry.profile);
  const size_t blank = text.find(' ');
  // The profile is named in two parts with a blank between them, and both must be present. The
  // parts are joined without a separator: "/tmp/ a.prf" becomes "/tmp/a.prf", so the first part
  // has to end with its own slash.
  if (blank == std::string_view::npos || blank == 0 || blank + 1 >= text.size()) {
    return op_.fail(Result::Internal, Reason::MissingArgument);
  }
  const std::string path = std::string(text.substr(0, blank)) + std::string(text.substr(blank + 1));
  if (cfgWorkstationList* tree = cb_->getDiscoverTree()) {
    CLI_iniTerm();
    const ProfileValue system =
        readProfileValue(path.c_str(), CFG_FILE_HEADER, CFG_SYSTEM_NAME, kSystemNameSize);
    // Without a system name an older entry could not be found, so the profile is refused before
    // the tree is changed.
    if (system.count <= 0) return op_.fail(Result::BadProfile);
    cfgWorkstation* old = nullptr;
    tree->find(system.text.c_str(), nullptr, &old);
    if (old) {
      // The control block drops its references first, while the workstation still exists; the tree
      // removes it afterwards.
      cb_->forgetWorkstation(old);
      tree->removeByEntryPointer(old);
      request_.newSystem = 0;
    }
  }
  cfgProfile profile{};
  // The caller's mode applies to the first answer only; the following ones are read with mode 2.
  profile.mode = index == 0 ? request_.mode : 2;
  // The profile reader gets the original text with the blank, not the joined path.
  profile.fileList = entry.profile;
  if (const int rc = cfgBldProfileTree(cb_, CFG_DISCOVER_TREE, &profile, ca_)) return rc;
  // The workstation just read is taken to be the last in the tree, so nothing may be added between
  // the two calls. The tree is fetched again because reading the profile may have been what
  // created it.
  cfgWorkstation* workstation =
      cb_->getDiscoverTree() ? cb_->getDiscoverTree()->getLastWorkstation() : nullptr;
  if (!workstation) return op_.fail(Result::Internal, Reason::MissingArgument);
  int rc = 0;
  if (request_.method == CFG_DISCOVER_BY_NAME) {
    rc = byName(*workstation, entry);
  } else if (request_.catalogAdminNode == 1) {
    rc = byAddress(*workstation, entry, path.c_str());
  } else {
    // Without a request to catalog, the workstation gets the name that came with the entry and no
    // node is searched or made.
    workstation->setNodeName(entry.name);
  }
  if (rc) return rc;
  // With several answers, the two pointers refer to the system of the first one, despite their
  // names. They point to objects reached through the control block and must not be freed by the
  // caller.
  if (index == 0) {
    request_.lastWorkstation = cb_->getDiscoverTree()->getLastWorkstation();
    if (!cb_->getAdminInstList()) return op_.fail(Result::Internal, Reason::MissingArgument);
    request_.lastAdminInstance = cb_->getAdminInstList()->getLastInstance();
  }
  return 0;
}

// Completes the node that the system was asked by. A cataloged node that has no system name yet is
// given the names just learned; one that already has a system name is left as it is. The
// workstation gets the node name even when no such node is found.
int Directed::byName(cfgWorkstation& workstation, const sqle_disc_entry& entry) {
  if (cfgNodeList* nodes = cb_->getAdminNodeList()) {
    // A copy is made because the search takes a pointer to writable, null-terminated text.
    std::string key(fieldText(entry.name));
    cfgNode* node = nullptr;
    nodes->find(key.data(), &node);
    if (node) {
      char system[22] = {};
      char instance[vyr::kShortNameSize] = {};
      node->getCFAInfo(system, instance);
      if (system[0] == '\0' || system[0] == ' ') {
        std::string instanceName = instance;
        // An instance name already on the node is kept; the workstation's administration instance
        // supplies one only if the node has none.
        if (instance[0] == '\0' || instance[0] == ' ') {
          instanceName =
              workstation.getAdminInstance() ? workstation.getAdminInstance()->getName() : "";
        }
        // The entry is taken out of the directory and cataloged again with the new names. Removal
        // comes first, while the node still carries its old values.
        if (const int rc = node->uncatalog(ca_)) return rc;
        node->setCFAInfo(workstation.getName(), instanceName.c_str());
        if (const int rc = node->catalog(ca_)) return rc;
      }
    }
  }
  workstation.setNodeName(entry.name);
  return 0;
}

// Finds the administration node for the address, or catalogs one, and stores its name in both the
// instance and the workstation. If the workstation came without an administration instance, one is
// added to the list first.
int Directed::byAddress(cfgWorkstation& workstation, const sqle_disc_entry& entry,
                        const char* path) {
  cfgInstance* admin = workstation.getAdminInstance();
  if (!admin) {
    cfgInstanceList* list = cb_->getAdminInstList();
    if (!list) return op_.fail(Result::Internal, Reason::MissingArgument);
    admin = list->add();
    if (!admin) return op_.fail(Result::NoMemory);
    workstation.setAdminInstance(admin);
    // From here until the node name is known, a failure makes run() undo the addition.
    appended_ = admin;
    appendedFor_ = &workstation;
  }
  const cfgDiscoverAddress& area = *entry.address;
  if (area.protocol == Protocol::Ipxspx) {
    auto* address = static_cast<cfgIPXSPX*>(request_.address);
    // A file server of "*" means that the object name holds the internetwork address. It is moved
    // over before the record is used as protocol data for the catalog request below.
    if (std::strcmp(address->getFileServer(), "*") == 0) {
      address->setInterNetworkAddress(address->getObjectName());
    }
  }
  SearchRecord record;
  void* search = record.of(area);
  unsigned int found = 0;
  cfgNode* node = cb_->getAdminNodeList() ? cb_->getAdminNodeList()->getFirstNode() : nullptr;
  // With no nodes there is nothing to search, found stays 0 and the node is cataloged.
  if (node) {
    const int rc = cfgIsAdminNodeCataloged(cb_, &node, search, &found, area.protocol, ca_);
    // Only negative results are failures here; whether a node matched is told by found, and the
    // node pointer is then used as the match.
    if (rc < 0) return rc;
  }
  char name[vyr::kShortNameSize] = {};
  if (found) {
    node->getNodeName(name);
    cfgStripBlanks(name, 8);
  } else {
    cfgCatalogAdminNodeData catalog{};
    catalog.protocol = area.protocol;
    catalog.protocolData = request_.address;
    catalog.platform = platformOfProfile(path);
    copyField(catalog.wkstnName, workstation.getName());
    copyField(catalog.instName, admin->getName());
    if (const int rc = cfgCatalogAdminNode(cb_, &catalog, ca_)) return rc;
    // The name of the new node is read back from the catalog record, as no name was put into it
    // here.
    copyField(name, catalog.nodeName);
  }
  admin->setAdminNodeName(name);
  workstation.setNodeName(name);
  // The instance now has its node, so a failure in a later answer must not remove it.
  appended_ = nullptr;
  return 0;
}

// The NetBIOS adapter and name that a search over NetBIOS needs, found or made. What fails goes
// to the trace; the search is made all the same.
void prepareNetbiosSearch(cfgIntCB* cb, char* nname, Operation& op) {
  // A name is made only when neither the configuration nor the process has one.
  const bool generate = nname[0] == '\0' && sqlz_krcbp->nname[0] == '\0';
  const char* adapters = nullptr;
  const int scan = sqloscanenv2(RegistryId::NetbiosAdapters, &adapters);
  // An adapter setting that is missing or empty leads to a query; a setting with a value is used
  // as it is.
  const bool query = scan == kAdapterNotSet || !adapters || !adapters[0];
  sqlca local{};
  std::string adapterText;
  if (query) {
    // The adapter number is copied out of the result by its byte offset, and memcpy does this
    // without assumptions about alignment.
    caProIf_data_t data;
    std::memset(&data, 0, sizeof data);
    if (cfgNetbiosQuery(cb, &data, &local)) return op.trace().data(3, "NetBIOS query failed");
    uint16_t adapter = 0;
    std::memcpy(&adapter, reinterpret_cast<const char*>(&data) + kNetbiosAdapterOffset,
                sizeof adapter);
    adapterText = std::to_string(adapter);
  }
  // Both values are obtained before either is stored, so a failure here leaves the adapter setting
  // unwritten as well.
  if (generate && cfgGenerateNname(cb, nname, &local)) {
    return op.trace().data(4, "Generate nname failed");
  }
  if (query) {
    char instance[vyr::kShortNameSize] = {};
    cb->getCurrentInstance(instance);
    // Stored for the current instance, so that the next search finds a value and skips the query.
    sqloPRegValuePE(RegistryRequest::Set, RegistryId::NetbiosAdapters, nullptr, adapterText.data(),
                    instance, kAnyPartition);
  }
  if (!generate) return;
  const sqlfupd write{ConfigToken::nname, nname};
  if (sqlfusys(1, &write, &local) == 0 && local.sqlcode == 0) copyField(sqlz_krcbp->nname, nname);
}

}  // namespace
}  // namespace vyr

// The block with the answers is released on return. What remains is reached through the control
// block and the request.
int cfgDirectedDiscover(cfgIntCB* cb, cfgDiscover* request, sqlca* ca) {
  vyr::Directed discovery(cb, *request, ca);
  return discovery.run();
}

// Searches the network for systems and keeps the answers in the control block. Before the search
// it makes sure that a search protocol is configured and, if NetBIOS takes part, that an adapter
// and a name are there.
int cfgSearchedDiscover(cfgIntCB* cb, cfgDiscoverSystems* request, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::SearchedDiscover, CFG_SQLCA_CFGSDISC, ca);
  char comm[vyr::kCommSize] = {};
  const sqlfupd read{ConfigToken::discover_comm, comm};
  sqlfxsys(1, &read, ca);
  if (ca->sqlcode) return op.passOn(Result::ClientError);
  const uint32_t available = cb->getAvailableProtocols();
  if (comm[0] == '\0') {
    cfgInstance* instance = cb->findthisinstance();
    // TCP/IP is preferred to NetBIOS. With neither available, or with no instance found, the
    // setting stays empty and the search is still made.
    const char* chosen = (available & vyr::ProtocolBit::Tcpip)     ? CFG_PROTOCOL_TCPIP
                         : (available & vyr::ProtocolBit::Netbios) ? CFG_PROTOCOL_NETBIOS
                                                                   : "";
    if (instance && chosen[0]) {
      // The mirror in memory and the stored configuration are changed together, so that later
      // requests on this handle see the same value.
      instance->getcurdbmcfg()->setdiscover_comm(chosen);
      vyr::copyField(comm, chosen);
      const sqlfupd write{ConfigToken::discover_comm, comm};
      sqlfusys(1, &write, ca);
      if (ca->sqlcode) return op.passOn(Result::ClientError);
    }
  }
  if (available & vyr::ProtocolBit::Netbios) {
    char nname[vyr::kShortNameSize] = {};
    const sqlfupd both[] = {{ConfigToken::nname, nname}, {ConfigToken::discover_comm, comm}};
    // Reads the name and also the protocols again, so that the test below works on the stored
    // configuration.
    sqlfxsys(2, both, ca);
    if (ca->sqlcode) return op.passOn(Result::ClientError);
    // The comparison ignores case, since the setting is turned to upper case first.
    if (vyr::toUpper(comm).find(CFG_PROTOCOL_NETBIOS) != std::string::npos) {
      const char* adapters = nullptr;
      const int scan = sqloscanenv2(RegistryId::NetbiosAdapters, &adapters);
      // A setting that does not exist is no error, because prepareNetbiosSearch can supply it.
      // Other failures of the lookup end the request.
      if (scan != 0 && scan != vyr::kAdapterNotSet) {
        op.trace().logFailure(7, "Lookup adapter number failed: rc = ", scan, vyr::kLookupRecord);
        return op.fail(Result::Internal, Reason::NetbiosAdapterUnreadable);
      }
      vyr::prepareNetbiosSearch(cb, nname, op);
    }
  }
  // The earlier list goes before the new search, so after a failed search there is no list.
  // Pointers that a caller kept from the previous answer are no longer valid.
  cb->deleteDiscoverList(ca);
  sqle_disc_block block{};
  if (sqlediscover(DiscoverRequest::Searched, &block, ca)) {
    // This sqlcode is reported as a registry failure of the system name; other failures pass
    // through with their sqlca.
    if (ca->sqlcode == vyr::kSystemUnknownSqlcode) {
      return op.failWith(Result::RegistryFailed, {CFG_SYSTEM_NAME, "-4"});
    }
    return op.passOn(Result::ClientError);
  }
  // The caller and the control block share the same list, and deleteDiscoverList releases it at
  // the next search or at close. The caller must not free it.
  request->systems = block.first;
  cb->setDiscoverList(reinterpret_cast<cfgDiscoverEntry*>(block.first));
  return op.passOn(block.first ? Result::Ok : Result::NoSystemFound);
}

// Looks closer at one system from an earlier search by turning its entry into a directed request
// by address with a count of 1. The entry must still be valid, so no new search may come in
// between.
int cfgDiscoverSystem(cfgIntCB* cb, cfgDiscoverFoundSystem* request, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::DiscoverSystem, CFG_SQLCA_CFGDISCF, ca);
  if (request->mode != 1 && request->mode != 2)
    return op.fail(Result::Internal, Reason::BadRequest);
  const auto* cell = static_cast<const sqle_disc_entry*>(request->system);
  if (!cell || !cell->address) return op.fail(Result::Internal, Reason::MissingArgument);
  const cfgDiscoverAddress& area = *cell->address;
  cfgDiscover discover{};
  discover.mode = request->mode;
  discover.method = CFG_DISCOVER_BY_ADDRESS;
  discover.count = 1;
  discover.protocol = area.protocol;
  discover.catalogAdminNode = request->catalogAdminNode;
  // Declared outside the switch because the request holds a plain pointer to one of them until
  // cfgDirectedDiscover returns.
  cfgNETBIOS netbios;
  cfgTcpipData tcpip{};
  char admin[vyr::kAdminServerSize] = {};
  switch (area.protocol) {
    case Protocol::Netbios:
      netbios.set(area.netbios.adapter, area.netbios.nname);
      discover.address = &netbios;
      break;
    case Protocol::Tcpip:
      vyr::copyField(tcpip.hostName, vyr::fieldText(area.hostName));
      discover.address = &tcpip;
      break;
    case Protocol::Local: {
      // For the local system the instance comes from the registry variable and not from the entry.
      const int answer = sqloLookupVariableEx("VYRADMINSERVER", admin, sizeof admin, nullptr,
                                              kAnyPartition, kAllRegistryLevels);
      if (answer) {
        op.trace().logFailure(6, "Lookup Admin server failed: rc = ", answer, vyr::kLookupRecord);
        // A registry failure or a variable that is not set is reported with the variable's name
        // and the code; other answers become an internal error.
        if (vyr::isRegistryFailure(answer) || answer == RegistryResult::NotSet) {
          return op.failWith(Result::RegistryFailed, {"VYRADMINSERVER", std::to_string(answer)});
        }
        return op.fail(Result::Internal, Reason::AdminServerLookupFailed);
      }
      discover.address = admin;
      break;
    }
    // IPX/SPX is among the protocols refused here, although a directed request accepts it.
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
  const int rc = cfgDirectedDiscover(cb, &discover, ca);
  // The results are copied after this test, so a failed call leaves the three output fields of the
  // caller's record unchanged.
  if (rc) return op.passOn(rc);
  request->newSystem = discover.newSystem;
  request->lastWorkstation = discover.lastWorkstation;
  request->lastAdminInstance = discover.lastAdminInstance;
  return 0;
}
