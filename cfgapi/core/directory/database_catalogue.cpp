// Cataloguing a database in one step: the node that leads to its system, its DCS entry and its
// database directory entry, from a tree entry or from a data record alone.
#include "cfgapi/core/directory/database_catalogue.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/database_entry.h"
#include "cfgapi/core/instances/instance_tree.h"
#include "cfgapi/core/model/record_copy.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/appc_names.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "common/text.h"
#include "common/undo.h"

using namespace vyr;

namespace {

constexpr char kLocalNodeName[] = "!LOCAL  ";
constexpr char kDcsNamePrefix[] = "DCS";
constexpr size_t kNameLimit = 8;
constexpr size_t kCommentLimit = 30;
constexpr size_t kTargetLimit = 18;
constexpr size_t kArLibraryLimit = 32;
constexpr size_t kParametersLimit = 512;
constexpr unsigned short kAuthenticationFromServer = 255;
constexpr char kStarFileServer[] = "*";

bool inRange(std::string_view text, size_t limit) { return !text.empty() && text.size() <= limit; }

void moveDatabaseList(cfgDatabaseList* list, cfgNode& to) {
  to.setDBList(list);
  for (cfgDatabase* d = list ? list->getFirstDatabase() : nullptr; d; d = d->next()) {
    d->setNode(&to);
  }
}

// The node as the directory holds it, to be catalogued again when its replacement fails.
std::unique_ptr<cfgNode> copyOf(const cfgNode& node) {
  std::unique_ptr<cfgNode> copy(new (std::nothrow) cfgNode);
  if (!copy) return copy;
  copy->set(node.getName(), node.getComment(), node.getProtocol(), 0, 0, 0, node.getPlatform(),
            copyProtocolRecord(node));
  copy->setCFAInfo(node.getWkstnName(), node.getInstName());
  return copy;
}

std::vector<cfgDatabase*> entriesOf(cfgDatabaseList* list) {
  std::vector<cfgDatabase*> entries;
  for (cfgDatabase* d = list ? list->getFirstDatabase() : nullptr; d; d = d->next()) {
    entries.push_back(d);
  }
  return entries;
}

cfgDatabaseList* takeDatabases(cfgNode& node) {
  cfgDatabaseList* list = node.getDBList();
  node.setDBList(nullptr);
  return list;
}

template <typename Source>
void* protocolRecordOf(Source& source, unsigned char protocol) {
  switch (protocol) {
    case Protocol::Netbios: return source.getNETBIOS();
    case Protocol::Tcpip: return source.getTCPIP();
    case Protocol::Cpic: return source.getAPPC();
    case Protocol::Ipxspx: return source.getIPXSPX();
    case Protocol::Local: return source.getLOCAL();
    default: return nullptr;
  }
}

class Catalogue {
 public:
  Catalogue(cfgIntCB* cb, struct cfgCatalogDB& request, Operation& op)
      : cb_(cb), request_(request), data_(*request.data), op_(op), ca_(op.ca()) {}

  int run();
  // The end: what a failure leaves behind, and the warnings of a success.
  int finish(int result);

 private:
  int fromDataRecord();
  int makeRemoteRecords();
  int fromTree();
  int chooseProtocol(uint32_t protocols);
  int appcDestination();
  int dcsFromTree();
  int findOrCatalogNode();
  int replaceSameNamedNode(bool& handled);
  int replaceChangedNode(cfgNode* found);
  int catalogNewNode(cfgNode* templateNode, std::string name);
  std::string newNodeName() const;
  int prepareNetbios();
  int addDatabase();
  int addDcsEntry(cfgDatabaseList& databases, cfgDatabase* database, bool& added);
  unsigned short directoryAuthentication() const;
  int replaceBy(cfgNode* templateNode, std::string name, std::unique_ptr<cfgNode> old,
                cfgDatabaseList* databases);
  void removeNewNode();
  void takeBackNodes();
  void bringBackReplaced(cfgDatabaseList* databases);

  cfgIntCB* cb_;
  struct cfgCatalogDB& request_;
  cfgDBData& data_;
  Operation& op_;
  sqlca* ca_;

  cfgInstance* current_ = nullptr;
  cfgNodeList* nodes_ = nullptr;
  std::unique_ptr<cfgInstance> remote_;  // Describes the remote side of a data record.
  std::unique_ptr<cfgWorkstation> remoteSystem_;
  std::unique_ptr<cfgDCS> dcs_;  // Until a database entry owns it.
  cfgInstance* sourceInstance_ = nullptr;
  cfgNode* sourceNode_ = nullptr;
  int fileType_ = 0;
  unsigned char protocol_ = 0;
  char type_ = DatabaseType::Indirect;
  std::string localName_, alias_, comment_, path_;
  bool throughLocalRecord_ = false;  // Protocol 6: reached through a local record.
  int warning_ = Result::Ok;
  cfgNode* node_ = nullptr;
  bool newNode_ = false;
  cfgDatabaseList* detached_ = nullptr;  // Of a replaced node, until the new one holds them.
  // A node that the new one replaced, as it was, to come back when the request fails, with the
  // databases that were its own.
  std::unique_ptr<cfgNode> replaced_;
  std::vector<cfgDatabase*> inherited_;
};

int Catalogue::run() {
  if (const int rc = findCurrentInstance(*cb_, op_, &current_)) return rc;
  if (const int rc = nodeListOf(cb_, *current_, op_, &nodes_)) return rc;
  request_.firstNode = nodes_->getFirstNode();
  type_ = data_.dbType;

  if (const int rc = request_.database ? fromTree() : fromDataRecord()) return rc;
  // A failed request leaves the directory as it found it: a node catalogued for the database
  // goes again with it.
  Undo dropNewNode([this] { takeBackNodes(); });
  if (const int rc = findOrCatalogNode()) return rc;
  const int rc = addDatabase();
  if (rc >= 0) dropNewNode.dismiss();
  return rc;
}

int Catalogue::fromDataRecord() {
  remote_.reset(new (std::nothrow) cfgInstance);
  remoteSystem_.reset(new (std::nothrow) cfgWorkstation);
  if (!remote_ || !remote_->getcurdbmcfg() || !remoteSystem_) return op_.fail(Result::NoMemory);
  if (!inRange(fieldText(data_.dbName), kNameLimit)) return op_.fail(Result::BadDatabaseNameLength);
  if (!inRange(fieldText(data_.alias), kNameLimit)) return op_.fail(Result::BadAliasLength);
  localName_ = fieldText(data_.dbName);
  alias_ = fieldText(data_.alias);
  comment_ = fieldText(data_.comment).substr(0, kCommentLimit);
  protocol_ = request_.protocol;
  if (!data_.protocolData && protocol_ != Protocol::Local) {
    return op_.fail(Result::Internal, Reason::MissingArgument);
  }

  if (const int rc = makeRemoteRecords()) return rc;
  sourceInstance_ = remote_.get();

  if (data_.dcsFlag == 1 && (protocol_ == Protocol::Tcpip || protocol_ == Protocol::Cpic)) {
    if (!inRange(fieldText(data_.dcsTarget), kTargetLimit)) {
      return op_.fail(Result::BadTargetLength);
    }
    dcs_.reset(new (std::nothrow) cfgDCS);
    if (!dcs_) return op_.fail(Result::NoMemory);
    dcs_->set(data_.dcsTarget, data_.dcsArLib, data_.dcsParms);
    dcs_->setdcsComment(data_.dcsComment);
  }
  return 0;
}

int Catalogue::makeRemoteRecords() {
  cfgNETBIOS* netbios = nullptr;
  cfgTCPIP* tcpip = nullptr;
  cfgAPPC* appc = nullptr;
  cfgIPXSPX* ipxspx = nullptr;
  cfgLOCAL* local = nullptr;
  switch (protocol_) {
    case Protocol::Netbios: {
      const auto& source = *static_cast<cfgNetbiosData*>(data_.protocolData);
      if (!(netbios = new (std::nothrow) cfgNETBIOS)) return op_.fail(Result::NoMemory);
      netbios->set(source.adapter, source.serverNname);
      break;
    }
    case Protocol::Tcpip: {
      auto& source = *static_cast<cfgTcpipData*>(data_.protocolData);
      if (source.port[0] == '\0' &&
          cfgGetPortNumber(cb_, source.serviceName, source.port, nullptr, ca_) != 0) {
        return op_.fail(Result::ServiceNotResolved);
      }
      if (!(tcpip = new (std::nothrow) cfgTCPIP)) return op_.fail(Result::NoMemory);
      tcpip->set(source.hostName, source.port);
      tcpip->setServiceName(source.serviceName);
      tcpip->setSocksSecurity(source.socksSecurity);
      break;
    }
    case Protocol::Cpic:
      if (!(appc = new (std::nothrow) cfgAPPC)) return op_.fail(Result::NoMemory);
      appc->set(static_cast<const char*>(data_.protocolData), data_.appcSecurity);
      break;
    case Protocol::Ipxspx: {
      const auto& source = *static_cast<cfgIpxspxData*>(data_.protocolData);
      if (!(ipxspx = new (std::nothrow) cfgIPXSPX)) return op_.fail(Result::NoMemory);
      ipxspx->set(source.fileServer, source.objectName);
      if (std::strcmp(source.fileServer, kStarFileServer) == 0) {
        ipxspx->setInterNetworkAddress(source.objectName);
      }
      break;
    }
    case Protocol::Local:
      if (data_.path[0] == '\0') {
        if (!(local = new (std::nothrow) cfgLOCAL)) return op_.fail(Result::NoMemory);
        local->set(static_cast<const char*>(data_.protocolData));
        throughLocalRecord_ = true;
      } else {
        path_ = fieldText(data_.path);
      }
      break;
    default: return op_.fail(Result::ProtocolNotSupported);
  }
  remoteSystem_->set(data_.systemName, nullptr);
  remote_->setRemote(data_.instanceName, protocolBitOf(protocol_), data_.authentication, 0,
                     data_.platform, remoteSystem_.get(), nullptr, nullptr, local, nullptr, tcpip,
                     ipxspx, netbios, appc);
  remote_->setNodeComment(data_.nodeComment);
  return 0;
}

int Catalogue::fromTree() {
  cfgDatabase& entry = *request_.database;
  sourceInstance_ = entry.getOwningInstance();
  sourceNode_ = entry.getNode();
  fileType_ = entry.getFileType();
  if (fileType_ < CFG_PROFILE_EXPORTED || fileType_ > CFG_PROFILE_HOST)
    return op_.fail(Result::Internal, Reason::BadValue);

  uint32_t protocols = 0;
  if (!sourceNode_) {
    protocols = sourceInstance_ ? static_cast<uint32_t>(sourceInstance_->getProtocols()) : 0;
  } else if (!sourceInstance_ || !entry.isDCS()) {
    protocols = protocolBitOf(sourceNode_->getProtocol());
    sourceInstance_ = nullptr;
  } else if (!cb_->getHGWInstalled() || request_.throughServer == 1) {
    protocols = static_cast<uint32_t>(sourceInstance_->getProtocols());
    sourceNode_ = nullptr;
    entry.setProfileNodeName("");
  } else {
    protocols = protocolBitOf(sourceNode_->getProtocol());
    sourceInstance_ = nullptr;
  }
  if (protocols == 0) return op_.fail(Result::ProtocolNotSupported);

  localName_ = textOf(entry.getAlias());
  if (!inRange(fieldText(data_.alias), kNameLimit)) return op_.fail(Result::BadAliasLength);
  alias_ = fieldText(data_.alias);
  comment_ = textOf(entry.getComment());
  if (data_.comment[0] != '\0') comment_ = fieldText(data_.comment).substr(0, kCommentLimit);
  type_ = entry.getType();

  if (const int rc = chooseProtocol(protocols)) return rc;
  if ((protocol_ == Protocol::Local && type_ == DatabaseType::Indirect) ||
      fileType_ == CFG_PROFILE_EXPORTED || fileType_ == CFG_PROFILE_HOST) {
    localName_ = textOf(entry.getName());
  }
  return dcsFromTree();
}

int Catalogue::chooseProtocol(uint32_t protocols) {
  const uint32_t available = cb_->getAvailableProtocols();
  if (protocols & ProtocolBit::LocalServer) {
    const char* sourceName = sourceNode_ ? sourceNode_->getName()
                                         : (sourceInstance_ ? sourceInstance_->getName() : nullptr);
    if (!sourceName) return op_.fail(Result::Internal, Reason::MissingArgument);
    protocol_ = Protocol::Local;
    if (std::strcmp(sourceName, current_->getName()) == 0 && type_ == DatabaseType::Indirect) {
      path_ = textOf(request_.database->getPath());
      if (path_.empty()) return op_.fail(Result::Internal, Reason::BadFieldValue);
    } else {
      throughLocalRecord_ = true;
    }
    return 0;
  }
  const struct {
    uint32_t bit;
    unsigned char protocol;
  } choices[] = {{ProtocolBit::Tcpip, Protocol::Tcpip},
                 {ProtocolBit::Netbios, Protocol::Netbios},
                 {ProtocolBit::Ipxspx, Protocol::Ipxspx}};
  for (const auto& choice : choices) {
    if ((protocols & choice.bit) && (available & choice.bit)) {
      protocol_ = choice.protocol;
      return 0;
    }
  }
  if (protocols & ProtocolBit::Appc) {
    protocol_ = Protocol::Cpic;
    return appcDestination();
  }
  if ((protocols & ProtocolBit::NamedPipe) && (available & ProtocolBit::NamedPipe)) {
    protocol_ = Protocol::NamedPipe;
    return 0;
  }
  op_.trace().logFailure(
      1, "No client protocols available.  rc = ", int32_t{Result::ProtocolNotSupported});
  return op_.fail(Result::ProtocolNotSupported);
}

int Catalogue::appcDestination() {
  cfgAPPC* appc = sourceNode_ ? sourceNode_->getAPPC()
                              : (sourceInstance_ ? sourceInstance_->getAPPC() : nullptr);
  if (!appc) return op_.fail(Result::ProtocolNotSupported);
  char name[9] = {};
  unsigned short security = 0;
  if (const int rc = appc->get(name, &security)) return op_.fail(Result::Internal, rc);
  const auto keepName = [&]() {
    if (name[0] == '\0') return op_.fail(Result::ProtocolNotSupported);
    warning_ = Result::AppcDestinationKept;
    return 0;
  };
  if (!(cb_->getAvailableProtocols() & ProtocolBit::Appc)) return keepName();

  cfgAPPCData values{};
  char linkType = 0;
  if (const int rc = appc->getServer(
          &linkType, values.linkAddress, values.partnerExtra1, values.partnerExtra2,
          values.partnerCpNetId, values.partnerCpName, values.partnerLuNetId, values.partnerLuName,
          values.tcpipServerName, values.sessionMode, values.sessionLimit, values.maxRuSize,
          values.tpName, &values.tpNameHex, &values.quietMode)) {
    return op_.fail(Result::Internal, rc);
  }
  values.linkType = static_cast<uint8_t>(linkType);
  if (cfgVerifyAPPCValues(cb_, 2, &values) != 0) return keepName();
  values.selector = 0;
  const int got = cfgGetAPPCValues(cb_, &values, ca_);
  if (got == Result::AppcIncomplete) {
    cfgAPPCValues& local = data_.appcValues;
    local.defaultLu = values.defaultLu;
    local.localFlag = values.localFlag;
    copyLocalAppcNames(local, values);
    return op_.passOn(got);
  }
  if (got != 0) return op_.passOn(got);
  char generated[9] = {};
  if (const int rc = cfgSaveAppcValues(cb_, generated, &values, ca_)) return op_.passOn(rc);
  appc->setSymDestName(generated);
  return 0;
}

int Catalogue::dcsFromTree() {
  const cfgDatabase& entry = *request_.database;
  if (!(protocol_ == Protocol::Tcpip || protocol_ == Protocol::Cpic) || !entry.isDCS() ||
      !cb_->getHGWInstalled() || request_.throughServer == 1) {
    return 0;
  }
  localName_ = alias_;
  const cfgDCS* source = entry.getDCS();
  if (!source) return op_.fail(Result::Internal, Reason::MissingArgument);
  dcs_.reset(new (std::nothrow) cfgDCS);
  if (!dcs_) return op_.fail(Result::NoMemory);
  char target[19] = {}, library[33] = {}, parameters[513] = {};
  if (const int rc = source->get(target, library, parameters))
    return op_.fail(Result::Internal, rc);
  const std::string_view newTarget = textOf(data_.dcsTarget, sizeof data_.dcsTarget);
  const std::string_view newLibrary = textOf(data_.dcsArLib, sizeof data_.dcsArLib);
  const std::string_view newParameters = textOf(data_.dcsParms, sizeof data_.dcsParms);
  if (newTarget.size() > kTargetLimit) return op_.fail(Result::BadTargetLength);
  if (newLibrary.size() > kArLibraryLimit) return op_.fail(Result::BadArLibraryLength);
  if (newParameters.size() > kParametersLimit) return op_.fail(Result::BadParametersLength);
  dcs_->set(newTarget.empty() ? target : data_.dcsTarget,
            newLibrary.empty() ? library : data_.dcsArLib,
            newParameters.empty() ? parameters : data_.dcsParms);
  return 0;
}

int Catalogue::findOrCatalogNode() {
  const bool localDatabase = protocol_ == Protocol::Local && !throughLocalRecord_;
  void* record = nullptr;
  if (!localDatabase) {
    record = sourceNode_
                 ? protocolRecordOf(*sourceNode_, protocol_)
                 : (sourceInstance_ ? protocolRecordOf(*sourceInstance_, protocol_) : nullptr);
    if (!record) return op_.fail(Result::ProtocolNotSupported);
  }
  if (localDatabase) {
    char key[sizeof kLocalNodeName];
    std::memcpy(key, kLocalNodeName, sizeof key);
    if (const int rc = nodes_->find(key, &node_)) return op_.fail(Result::Internal, rc);
    if (!node_) {
      if (!(node_ = nodes_->add())) return op_.fail(Result::NoMemory);
      node_->set(kLocalNodeName, data_.nodeComment, Protocol::Local, 0, 0, 0, 0, nullptr);
    }
    type_ = DatabaseType::Indirect;
    return 0;
  }

  if (nodes_->getFirstNode() && type_ != DatabaseType::Ldap) {
    bool handled = false;
    if (const int rc = replaceSameNamedNode(handled); rc || handled) return rc;
    cfgNode* found = nodes_->getFirstNode();
    unsigned int isCataloged = 0;
    char name[9] = {};
    const int rc = cfgIsNodeCataloged(cb_, &found, record, &isCataloged, protocol_, name, ca_);
    if (rc < 0) return op_.passOn(rc);
    if (isCataloged && found) {
      const bool sameAttributes =
          request_.database || (sqlomcpi(found->getComment(), data_.nodeComment, 0) == 0 &&
                                sqlomcpi(found->getWkstnName(), data_.systemName, 0) == 0 &&
                                sqlomcpi(found->getInstName(), data_.instanceName, 0) == 0 &&
                                found->getPlatform() == data_.platform);
      if (sameAttributes) {
        node_ = found;
        return prepareNetbios();
      }
      return replaceChangedNode(found);
    }
  }
  return catalogNewNode(sourceNode_, newNodeName());
}

// The name that a new node asks for: its template's, else the one the profile gives.
std::string Catalogue::newNodeName() const {
  if (sourceNode_) return std::string(textOf(sourceNode_->getName()));
  if (request_.database) return std::string(textOf(request_.database->getProfileNodeName()));
  return {};
}

// A node of the name that the profile gives is replaced by the new one.
int Catalogue::replaceSameNamedNode(bool& handled) {
  const cfgDatabase* entry = request_.database;
  if (!entry || (fileType_ != CFG_PROFILE_EXPORTED && fileType_ != CFG_PROFILE_SERVER) ||
      entry->getProfileNodeName()[0] == '\0') {
    return 0;
  }
  for (cfgNode* n = nodes_->getFirstNode(); n; n = n->next()) {
    if (sqlomcpi(n->getName(), entry->getProfileNodeName(), 0) != 0) continue;
    std::unique_ptr<cfgNode> old = copyOf(*n);
    if (!old) return op_.fail(Result::NoMemory);
    cfgDatabaseList* kept = takeDatabases(*n);
    const std::string oldName(textOf(n->getName()));
    handled = true;
    cfgUncatNode uncatalog{0, n, 0};
    if (cfgUncatalogNode(cb_, &uncatalog, ca_) != 0) {
      moveDatabaseList(kept, *n);
      node_ = n;
      return prepareNetbios();
    }
    op_.trace().logFailure(
        2,
        "A NodeName identical to the Import NodeName was found\nin the current Node "
        "directory.. the two entries may differ.\n - Import will replace the old Node "
        "entry.\n",
        std::string("Old NodeName    Name: ") + oldName);
    return replaceBy(sourceNode_, newNodeName(), std::move(old), kept);
  }
  return 0;
}

// A node with the same address but other attributes is catalogued again with the new ones.
int Catalogue::replaceChangedNode(cfgNode* found) {
  std::unique_ptr<cfgNode> old = copyOf(*found);
  if (!old) return op_.fail(Result::NoMemory);
  cfgNode replacement;
  replacement.set(found->getName(), data_.nodeComment, found->getProtocol(), 0, 0, 0,
                  data_.platform, copyProtocolRecord(*found));
  replacement.setCFAInfo(data_.systemName, data_.instanceName);
  cfgDatabaseList* kept = takeDatabases(*found);
  cfgUncatNode uncatalog{0, found, 0};
  if (cfgUncatalogNode(cb_, &uncatalog, ca_) != 0) {
    moveDatabaseList(kept, *found);
    node_ = found;
    return prepareNetbios();
  }
  return replaceBy(&replacement, textOf(replacement.getName()).data(), std::move(old), kept);
}

// Catalogues the node that takes the place of one already uncatalogued, and hands it that one's
// databases. When the new node cannot be made, the old one comes back at once; a later failure
// of the request brings it back through takeBackNodes.
int Catalogue::replaceBy(cfgNode* templateNode, std::string name, std::unique_ptr<cfgNode> old,
                         cfgDatabaseList* databases) {
  replaced_ = std::move(old);
  inherited_ = entriesOf(databases);
  detached_ = databases;
  const int result = catalogNewNode(templateNode, std::move(name));
  if (result != 0 && !newNode_) bringBackReplaced(std::exchange(detached_, nullptr));
  return result;
}

int Catalogue::catalogNewNode(cfgNode* templateNode, std::string name) {
  cfgCatalogNodeData catalog{};
  catalog.instance = templateNode ? nullptr : sourceInstance_;
  catalog.protocol = protocol_;
  copyField(catalog.nodeName, name);
  catalog.node = templateNode;
  catalog.dbType = type_;
  const int rc = cfgCatalogNode(cb_, &catalog, ca_);
  if (rc == Result::ServiceNotAdded) {
    warning_ = rc;
  } else if (rc != 0) {
    return op_.passOn(rc);
  }
  node_ = catalog.node;
  newNode_ = true;
  if (detached_) {
    cfgDatabaseList* own = node_->getDBList();
    if (!own) {
      moveDatabaseList(std::exchange(detached_, nullptr), *node_);
    } else {
      for (cfgDatabase* d = detached_->getFirstDatabase(); d;) {
        cfgDatabase* following = d->next();
        detached_->removeNoDelete(d);
        own->addOld(d);
        d->setNode(node_);
        d = following;
      }
      delete std::exchange(detached_, nullptr);
    }
  }
  if (const int netbios = prepareNetbios()) return netbios;
  return 0;
}

int Catalogue::prepareNetbios() {
  if (protocol_ == Protocol::Netbios) {
    cfgDBMCFG& mirror = *current_->getcurdbmcfg();
    char name[9] = {};
    copyField(name, textOf(mirror.getnname()));
    if (name[0] == '\0') {
      if (const int rc = cfgGenerateNname(cb_, name, ca_)) return op_.passOn(rc);
      const sqlfupd entry{ConfigToken::nname, name};
      sqlfusys(1, &entry, ca_);
      if (ca_->sqlcode != 0) return op_.passOn(Result::ClientError);
    }
    if (sqlomcpi(sqlz_krcbp->nname, name, 0) != 0) copyField(sqlz_krcbp->nname, textOf(name));
    if (sqlomcpi(mirror.getnname(), name, 0) != 0) mirror.setnname(name);
  }
  if (type_ != DatabaseType::Ldap) type_ = DatabaseType::Remote;
  return 0;
}

// The DCS entry of a host database, under a local name that is still free.
int Catalogue::addDcsEntry(cfgDatabaseList& databases, cfgDatabase* database, bool& added) {
  if (!dcs_ || type_ == DatabaseType::Ldap) return 0;
  int rc = 0;
  do {
    sqlo_gmt time{};
    sqlogmt2(&time);
    localName_ = kDcsNamePrefix + formatText("%X", time.microseconds & 0xFFFF);
    rc = cfgCatalogDCS(cb_, localName_.c_str(), dcs_.get(), ca_);
  } while (rc == Result::ClientError && ca_->sqlcode == SqlCode::DuplicateDcsEntry);
  if (rc != 0) {
    databases.removeByEntryPointer(database);
    return op_.passOn(rc);
  }
  added = true;
  return 0;
}

// The authentication that the database directory receives.
unsigned short Catalogue::directoryAuthentication() const {
  if (!request_.database) {
    return data_.dcsFlag == 0 && data_.authentication == Authentication::Dcs
               ? kAuthenticationFromServer
               : data_.authentication;
  }
  const unsigned short own = request_.database->getAuthentication();
  return own == cfgDatabase::kNoAuthentication ? kAuthenticationFromServer : own;
}

int Catalogue::addDatabase() {
  if (!node_->getDBList()) {
    auto* list = new (std::nothrow) cfgDatabaseList;
    if (!list) return op_.fail(Result::NoMemory);
    node_->setDBList(list);
  }
  cfgDatabaseList& databases = *node_->getDBList();
  cfgDatabase* database = databases.add();
  if (!database) return op_.fail(Result::NoMemory);

  bool dcsAdded = false;
  if (const int rc = addDcsEntry(databases, database, dcsAdded)) return rc;
  database->set(localName_.c_str(), alias_.c_str(), comment_.c_str(), path_.c_str(), type_, 0,
                dcsAdded ? 1 : 0, 0, nullptr, dcsAdded ? dcs_.release() : nullptr, node_, nullptr);
  if (data_.authentication == Authentication::Dce ||
      data_.authentication == Authentication::Kerberos) {
    database->setPrincipalName(data_.principalName);
  }
  const unsigned short authentication = directoryAuthentication();
  const int rc = database->catalog(cb_, authentication, ca_);
  if (rc >= 0) {
    request_.database = database;
    return op_.passOn(rc);
  }
  databases.removeByEntryPointer(database);
  if (dcsAdded) {
    sqlca scratch{};
    cfgUncatalogDCS(cb_, localName_.c_str(), &scratch);
  }
  return op_.passOn(rc);
}

// A new node goes again after a failure, once, and only while it holds no other database.
void Catalogue::removeNewNode() {
  cfgNode* node = std::exchange(node_, nullptr);
  newNode_ = false;
  if (!node || (node->getDBList() && node->getDBList()->getNumberOfEntries() > 0)) return;
  sqlca scratch{};
  cfgUncatNode uncatalog{0, node, 0};
  if (cfgUncatalogNode(cb_, &uncatalog, &scratch) != 0) nodes_->removeByEntryPointer(node);
}

// What a failed request takes back: the node it catalogued, and the node that one replaced, with
// that one's own databases.
void Catalogue::takeBackNodes() {
  if (!newNode_) return;
  cfgDatabaseList* databases = node_->getDBList();
  cfgDatabaseList* inherited = nullptr;
  if (replaced_ && databases && !inherited_.empty()) {
    inherited = new (std::nothrow) cfgDatabaseList;
    if (!inherited) return removeNewNode();
    for (cfgDatabase* d : inherited_) {
      if (databases->removeNoDelete(d) == 0) inherited->addOld(d);
    }
  }
  if (databases && databases->getNumberOfEntries() == 0) {
    delete takeDatabases(*node_);
  }
  removeNewNode();
  if (replaced_) bringBackReplaced(inherited);
}

// The replaced node goes back into the tree and the directory, with the given databases.
void Catalogue::bringBackReplaced(cfgDatabaseList* databases) {
  cfgNode* old = replaced_.release();
  nodes_->addOld(old);
  if (databases) moveDatabaseList(databases, *old);
  sqlca scratch{};
  old->catalog(&scratch);
}

int Catalogue::finish(int result) {
  delete std::exchange(detached_, nullptr);
  if (nodes_) request_.firstNode = nodes_->getFirstNode();
  if (result == Result::Ok && warning_ != Result::Ok) return op_.fail(warning_);
  return result;
}

// The texts of a caller's data record end within their fields. Those whose length is checked
// are refused instead when they fill their field.
void terminateFields(cfgDBData& data) {
  terminateField(data.comment);
  terminateField(data.path);
  terminateField(data.systemName);
  terminateField(data.instanceName);
  terminateField(data.dcsComment);
  terminateField(data.nodeComment);
  terminateField(data.principalName);
}

}  // namespace

namespace vyr {

int catalogueDatabase(cfgIntCB* cb, struct cfgCatalogDB& request, Operation& op) {
  terminateFields(*request.data);
  Catalogue catalogue(cb, request, op);
  const int result = catalogue.run();
  return catalogue.finish(result);
}

}  // namespace vyr
