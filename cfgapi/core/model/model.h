// The library's picture of the machines it knows: workstations, their instances, the nodes of an
// instance's node directory and the databases catalogued at a node. A list owns its entries and
// an entry owns its lists and records, except for the fields marked as references.
#pragma once

#include <cstdint>

#include "cfgapi/core/configuration/dbm_config.h"
#include "cfgapi/core/model/lists.h"
#include "cfgapi/core/model/protocol_records.h"
#include "platform/libvyr/directories.h"

// The classes point to one another, so their names must be known before the first of them is
// defined.
class cfgInstanceList;
class cfgNodeList;
class cfgDatabaseList;
class cfgInstance;
class cfgNode;
struct sqlca;
class cfgIntCB;
struct cfgDBConnect;

// One machine of a profile or discover tree, with the instances found on it.
class CFGAPI_EXPORT cfgWorkstation {
 public:
  cfgWorkstation() = default;
  // Copying is barred because two objects with the same list pointers would both delete them.
  cfgWorkstation(const cfgWorkstation&) = delete;
  cfgWorkstation& operator=(const cfgWorkstation&) = delete;
  ~cfgWorkstation();

  // Takes over `instances`. A list set before is not deleted, only overwritten.
  void set(const char* name, cfgInstanceList* instances) {
    vyr::storeText(name_, name);
    instanceList_ = instances;
  }
  void setNodeName(const char* name) { vyr::storeText(nodeName_, name); }
  void setAdminInstance(cfgInstance* instance) { adminInstance_ = instance; }
  void setAdminNodeList(cfgNodeList* nodes) { adminNodeList_ = nodes; }
  // The buffer's size is not passed, so it must be at least as large as the field, 22 bytes here.
  // The result is 1 for a null buffer and 0 otherwise; the other copying getters follow the same
  // rule.
  int getName(char* buffer) const { return vyr::copyOut(buffer, name_); }
  int getNodeName(char* buffer) const { return vyr::copyOut(buffer, nodeName_); }
  const char* getNodeName() const { return nodeName_; }
  const char* getName() const { return name_; }
  cfgInstanceList* getInstanceList() const { return instanceList_; }
  cfgInstance* getAdminInstance() const { return adminInstance_; }
  cfgNodeList* getAdminNodeList() const { return adminNodeList_; }
  cfgWorkstation* next() const { return next_; }
  cfgWorkstation* previous() const { return previous_; }

 private:
  // The list template sets `next_` and `previous_` directly. No public setter exists for them, so
  // the chain can change only through a list.
  template <typename>
  friend class cfgEntryList;

  // Room for 21 characters and the NUL; a longer name is cut when it is stored.
  char name_[22] = {};
  char nodeName_[9] = {};
  // May be null, for a workstation whose instances were not set, so users must test it.
  cfgInstanceList* instanceList_ = nullptr;
  cfgInstance* adminInstance_ = nullptr;  // A reference: the control block's admin list owns it.
  cfgNodeList* adminNodeList_ = nullptr;
  cfgWorkstation* next_ = nullptr;
  cfgWorkstation* previous_ = nullptr;
};

// One instance, local or remote. A local one is given just its name at first and gains its lists
// later; a remote one gets its description in a single setRemote call.
class CFGAPI_EXPORT cfgInstance {
 public:
  // The start value of `nodeType_`, so that a type never set can be told from a real type of 0.
  static constexpr unsigned short kNoNodeType = 0xFFFF;

  // Neither allocation throws, so a mirror can be null after construction. cfgEntryList::add tests
  // both and discards such an instance; code that creates one directly must do the same.
  cfgInstance()
      : curDbmCfg_(new (std::nothrow) cfgDBMCFG), defDbmCfg_(new (std::nothrow) cfgDBMCFG) {}
  cfgInstance(const cfgInstance&) = delete;
  cfgInstance& operator=(const cfgInstance&) = delete;
  ~cfgInstance();

  // The other fields keep their start values, so the node type reads as kNoNodeType and the lists
  // as null.
  void setLocal(const char* name) { vyr::storeText(name_, name); }
  // The instance takes over the databases and the protocol records, while `workstation` is only
  // referred to. Old pointers are overwritten without a delete, so call it once, on a fresh
  // instance. Several records may be set together, unlike in a node, which is given one.
  void setRemote(const char* name, unsigned long protocols, unsigned short authentication,
                 unsigned int adminServer, int platform, cfgWorkstation* workstation,
                 cfgDatabaseList* databases, cfgDCE* dce, cfgLOCAL* local, cfgNPIPE* npipe,
                 cfgTCPIP* tcpip, cfgIPXSPX* ipxspx, cfgNETBIOS* netbios, cfgAPPC* appc) {
    vyr::storeText(name_, name);
    protocols_ = static_cast<uint32_t>(protocols);
    authentication_ = authentication;
    adminServer_ = adminServer;
    platform_ = platform;
    workstation_ = workstation;
    dbList_ = databases;
    dce_ = dce;
    local_ = local;
    npipe_ = npipe;
    tcpip_ = tcpip;
    ipxspx_ = ipxspx;
    netbios_ = netbios;
    appc_ = appc;
  }
  void setAdminNodeName(const char* name) { vyr::storeText(adminNodeName_, name); }
  void setNodeComment(const char* comment) { vyr::storeText(nodeComment_, comment); }
  void setNodeType(unsigned short nodeType) { nodeType_ = nodeType; }
  // Adds to the bits already there: 0x1 followed by 0x4 gives 0x5. Only the low 32 bits are kept.
  void addProtocol(unsigned long bits) { protocols_ |= static_cast<uint32_t>(bits); }
  void setNodeList(cfgNodeList* nodes) { nodeList_ = nodes; }
  void setAdminNodeList(cfgNodeList* nodes) { adminNodeList_ = nodes; }
  // Replaces the pointer only. A caller that refreshes the list deletes the old one first, as
  // cfgGetLocalDBList does.
  void setLocalDBList(cfgDatabaseList* databases) { localDbList_ = databases; }
  void setAPPC(cfgAPPC* appc) { appc_ = appc; }
  void setTCPIP(cfgTCPIP* tcpip) { tcpip_ = tcpip; }
  void setWorkstation(cfgWorkstation* workstation) { workstation_ = workstation; }

  int getName(char* buffer) const { return vyr::copyOut(buffer, name_); }
  const char* getName() const { return name_; }
  int getAdminNodeName(char* buffer) const { return vyr::copyOut(buffer, adminNodeName_); }
  const char* getNodeComment() const { return nodeComment_; }
  unsigned short getAuthentication() const { return authentication_; }
  unsigned long getProtocols() const { return protocols_; }
  int getPlatform() const { return platform_; }
  unsigned short getNodeType() const { return nodeType_; }
  unsigned int isAdminServer() const { return adminServer_; }
  cfgNodeList* getNodeList() const { return nodeList_; }
  cfgNodeList* getAdminNodeList() const { return adminNodeList_; }
  // The list given to setRemote. It is separate from the local list below, which cfgGetLocalDBList
  // reads from the local database directory.
  cfgDatabaseList* getDBList() const { return dbList_; }
  cfgDatabaseList* getLocalDBList() const { return localDbList_; }
  cfgWorkstation* getWorkstation() const { return workstation_; }
  cfgLOCAL* getLOCAL() const { return local_; }
  cfgTCPIP* getTCPIP() const { return tcpip_; }
  cfgIPXSPX* getIPXSPX() const { return ipxspx_; }
  cfgNETBIOS* getNETBIOS() const { return netbios_; }
  cfgAPPC* getAPPC() const { return appc_; }
  // Not null for an instance that came from a list's add, which refuses one without both mirrors.
  cfgDBMCFG* getcurdbmcfg() const { return curDbmCfg_; }
  cfgDBMCFG* getdefdbmcfg() const { return defDbmCfg_; }
  cfgInstance* next() const { return next_; }
  cfgInstance* previous() const { return previous_; }

  // Apply a parameter block to the current mirror, recording each difference.
  void setcurdbmcfg(cfgClientParms* block) { curDbmCfg_->apply(*block); }
  // Like the other overloads it dereferences both the block and the mirror, so neither may be
  // null.
  void setcurdbmcfg(cfgLevel1Parms* block) { curDbmCfg_->apply(*block); }
  void setcurdbmcfg(cfgLevel2Parms* block) { curDbmCfg_->apply(*block); }
  void setcurdbmcfg(cfgLevel3Parms* block) { curDbmCfg_->apply(*block); }
  void setcurdbmcfg(cfgLevel4Parms* block) { curDbmCfg_->apply(*block); }

 private:
  template <typename>
  friend class cfgEntryList;

  // Eight characters and the NUL. cfgInstanceList::find compares this text exactly, so its letter
  // case matters.
  char name_[9] = {};
  cfgNodeList* nodeList_ = nullptr;
  cfgNodeList* adminNodeList_ = nullptr;
  cfgDatabaseList* dbList_ = nullptr;
  cfgDatabaseList* localDbList_ = nullptr;
  uint16_t authentication_ = 0;
  uint32_t adminServer_ = 0;
  // Empty when no admin node was set; cfgRemoveWkstnEntry takes that as nothing to uncatalogue.
  char adminNodeName_[9] = {};
  char nodeComment_[31] = {};
  int32_t platform_ = 0;
  uint16_t nodeType_ = kNoNodeType;
  uint32_t protocols_ = 0;
  cfgDCE* dce_ = nullptr;
  cfgLOCAL* local_ = nullptr;
  cfgNPIPE* npipe_ = nullptr;
  cfgTCPIP* tcpip_ = nullptr;
  cfgIPXSPX* ipxspx_ = nullptr;
  cfgNETBIOS* netbios_ = nullptr;
  cfgAPPC* appc_ = nullptr;
  cfgWorkstation* workstation_ = nullptr;  // A reference.
  cfgInstance* next_ = nullptr;
  cfgInstance* previous_ = nullptr;
  // These two have no initializer here because the constructor fills both; another constructor
  // would have to do so too.
  cfgDBMCFG* curDbmCfg_;
  cfgDBMCFG* defDbmCfg_;
};

// An entry of a node directory: how to reach an instance, with the databases catalogued there. The
// protocol value decides which of the six record slots is in use, and set() and get() both switch
// on it, so the two must be changed together.
class CFGAPI_EXPORT cfgNode {
 public:
  cfgNode() = default;
  // Takes over the source's protocol record and database list; the source keeps neither.
  cfgNode(cfgNode& source);
  cfgNode& operator=(const cfgNode&) = delete;
  ~cfgNode();

  void set(const char* name, const char* comment, unsigned char protocol, unsigned int adminNode,
           unsigned int cataloged, unsigned int directoryMark, int platform, void* record);
  // The text may hold a blank; it is stored as given, while cfgNodeList::find compares only the
  // part before it.
  void setName(const char* name) { vyr::storeText(name_, name); }
  void setComment(const char* comment) { vyr::storeText(comment_, comment); }
  void setWkstnName(const char* name) { vyr::storeText(wkstnName_, name); }
  void setInstName(const char* name) { vyr::storeText(instName_, name); }
  void setCFAInfo(const char* system, const char* instance) {
    vyr::storeText(wkstnName_, system);
    vyr::storeText(instName_, instance);
  }
  void setPlatform(int platform) { platform_ = platform; }
  // Hands the list over to the node, whose destructor deletes it. An earlier list is not released
  // here.
  void setDBList(cfgDatabaseList* databases) { dbList_ = databases; }
  // Sets the two flags together and only in memory; the directory itself is changed by catalog()
  // and uncatalog().
  void setCataloged(unsigned int cataloged, unsigned int directoryMark) {
    cataloged_ = cataloged;
    directoryMark_ = directoryMark;
  }

  int get(char* name, char* comment, char* protocol, unsigned int* adminNode, void** record) const;
  int getNodeName(char* buffer) const { return vyr::copyOut(buffer, name_); }
  int getComment(char* buffer) const { return vyr::copyOut(buffer, comment_); }
  // The single `|` makes both copies run, so `instance` is filled even when `system` is null. The
  // result is 1 if either buffer is null.
  int getCFAInfo(char* system, char* instance) const {
    return vyr::copyOut(system, wkstnName_) | vyr::copyOut(instance, instName_);
  }
  const char* getName() const { return name_; }
  const char* getComment() const { return comment_; }
  const char* getWkstnName() const { return wkstnName_; }
  const char* getInstName() const { return instName_; }
  unsigned char getProtocol() const { return protocol_; }
  int getPlatform() const { return platform_; }
  unsigned int isCataloged() const { return cataloged_; }
  unsigned int isAdminNode() const { return adminNode_; }
  unsigned int hasDirectoryMark() const { return directoryMark_; }
  cfgDatabaseList* getDBList() const { return dbList_; }
  // Null unless set() ran with the matching protocol, or after another node took the record over
  // through the copy constructor. The same holds for the other five record getters.
  cfgLOCAL* getLOCAL() const { return local_; }
  cfgNPIPE* getNPIPE() const { return npipe_; }
  cfgTCPIP* getTCPIP() const { return tcpip_; }
  cfgIPXSPX* getIPXSPX() const { return ipxspx_; }
  cfgNETBIOS* getNETBIOS() const { return netbios_; }
  cfgAPPC* getAPPC() const { return appc_; }
  cfgNode* next() const { return next_; }
  cfgNode* previous() const { return previous_; }

  // Add the node to the node directory, and take it out. The sqlca is the directory's.
  int catalog(sqlca* ca);
  int uncatalog(sqlca* ca);

 private:
  template <typename>
  friend class cfgEntryList;

  // Shared work of the destructor; it leaves `dbList_` alone.
  CFGAPI_HIDDEN void releaseRecords();

  // Nine bytes hold the 8 characters that cfgNodeList::find compares, and the NUL.
  char name_[9] = {};
  char comment_[31] = {};
  uint8_t protocol_ = 0;
  char wkstnName_[22] = {};
  char instName_[9] = {};
  uint32_t adminNode_ = 0;
  uint32_t cataloged_ = 0;
  uint32_t directoryMark_ = 0;
  int32_t platform_ = 0;
  // Six typed slots instead of one untyped pointer, so that each record is deleted as its own
  // type.
  cfgLOCAL* local_ = nullptr;
  cfgNPIPE* npipe_ = nullptr;
  cfgTCPIP* tcpip_ = nullptr;
  cfgIPXSPX* ipxspx_ = nullptr;
  cfgNETBIOS* netbios_ = nullptr;
  cfgAPPC* appc_ = nullptr;
  cfgDatabaseList* dbList_ = nullptr;
  // Links of the list that holds the node. After removeNoDelete they still have their old values,
  // so they do not tell whether the node is in a list.
  cfgNode* next_ = nullptr;
  cfgNode* previous_ = nullptr;
};

// The kind of profile file that a database of a profile tree was read from.
enum cfgProfileKind : int32_t {
  CFG_PROFILE_OTHER = 0,
  CFG_PROFILE_EXPORTED = 1,
  CFG_PROFILE_SERVER = 2,
  CFG_PROFILE_HOST = 3,
};

// A catalogued database with its directory fields, optional ODBC and DCS records, and references
// to the node and instance it belongs to. Those references are not updated when their targets are
// destroyed.
class CFGAPI_EXPORT cfgDatabase {
 public:
  // Start value of `authentication_`, meaning that none was given; 0 is therefore free to be a
  // real setting.
  static constexpr unsigned short kNoAuthentication = 10;

  cfgDatabase() = default;
  // A copy is made by creating an entry, for instance with a list's add, and then assigning to it.
  cfgDatabase(const cfgDatabase&) = delete;
  ~cfgDatabase();
  // Copies the values and gives the target its own copies of the records; the target keeps its
  // links and its profile node name.
  cfgDatabase& operator=(const cfgDatabase& source);

  // Order matters at the call: `extraFlag`, `dcsDatabase` and `cataloged` are neighbours of the
  // same type, so the compiler will not notice a swap. cfgReadDBDir passes 0, 0, 1 for a plain
  // catalogued entry.
  void set(const char* name, const char* alias, const char* comment, const char* path, char type,
           unsigned int extraFlag, unsigned int dcsDatabase, unsigned int cataloged, cfgODBC* odbc,
           cfgDCS* dcs, cfgNode* node, cfgInstance* owningInstance);
  void setAlias(const char* alias) { vyr::storeText(alias_, alias); }
  void setProfileNodeName(const char* name) { vyr::storeText(profileNodeName_, name); }
  void setPrincipalName(const char* name) { vyr::storeText(principalName_, name); }
  // Sets the flag only; the record is set apart through setDCS, so isDCS can be nonzero while
  // getDCS is null.
  void setDCSDatabase(unsigned int dcs) { dcsDatabase_ = dcs; }
  void setCataloged(unsigned int cataloged) { cataloged_ = cataloged; }
  void setServerType(int type) { serverType_ = type; }
  void setFileType(int type) { fileType_ = type; }
  void setAuthentication(unsigned short authentication) { authentication_ = authentication; }
  // The database deletes this record later. One that was set before is overwritten without a
  // release.
  void setDCS(cfgDCS* dcs) { dcs_ = dcs; }
  void setNode(cfgNode* node) { node_ = node; }
  void setOwningInstance(cfgInstance* instance) { owningInstance_ = instance; }

  // Copies into each buffer that is not null, even when another is null, and answers 1 if at least
  // one was. With a null `alias` the name and comment are still filled.
  int getSummary(char* name, char* alias, char* comment) const {
    return vyr::copyOut(name, name_) | vyr::copyOut(alias, alias_) |
           vyr::copyOut(comment, comment_);
  }
  int getAlias(char* buffer) const { return vyr::copyOut(buffer, alias_); }
  int getPath(char* buffer) const { return vyr::copyOut(buffer, path_); }
  int getPrincipalName(char* buffer) const { return vyr::copyOut(buffer, principalName_); }
  const char* getName() const { return name_; }
  const char* getAlias() const { return alias_; }
  const char* getComment() const { return comment_; }
  const char* getPath() const { return path_; }
  const char* getProfileNodeName() const { return profileNodeName_; }
  const char* getPrincipalName() const { return principalName_; }
  char getType() const { return type_; }
  unsigned int isDCS() const { return dcsDatabase_; }
  unsigned int isCataloged() const { return cataloged_; }
  int getServerType() const { return serverType_; }
  int getFileType() const { return fileType_; }
  unsigned short getAuthentication() const { return authentication_; }
  cfgDCS* getDCS() const { return dcs_; }
  cfgODBC* getODBC() const { return odbc_; }
  cfgNode* getNode() const { return node_; }
  cfgInstance* getOwningInstance() const { return owningInstance_; }
  // Null without an ODBC record, so test it before using it as text. The text belongs to the
  // record and ends with it.
  const char* getODBCDsn() const { return odbc_ ? odbc_->getDSN() : nullptr; }
  cfgDatabase* next() const { return next_; }
  cfgDatabase* previous() const { return previous_; }

  // Add the entry to the database directory with this authentication, and take it out.
  int catalog(cfgIntCB* cb, unsigned short authentication, sqlca* ca);
  int uncatalog(cfgIntCB* cb, sqlca* ca);
  // Tests the connection, or changes the password, as the record's mode says.
  int connect(cfgIntCB* cb, cfgDBConnect* request, sqlca* ca, char* messageBuffer);

 private:
  template <typename>
  friend class cfgEntryList;

  char name_[9] = {};
  char alias_[9] = {};
  char comment_[31] = {};
  // Holds 215 characters and the NUL; a longer path is cut without notice.
  char path_[216] = {};
  char profileNodeName_[9] = {};
  // An entry that set() has not filled counts as indirect.
  char type_ = DatabaseType::Indirect;
  uint32_t extraFlag_ = 0;
  uint32_t dcsDatabase_ = 0;
  uint32_t cataloged_ = 0;
  int32_t serverType_ = 0;
  int32_t fileType_ = 0;
  uint16_t authentication_ = kNoAuthentication;
  // By far the largest field, and part of each entry rather than allocated, so every database in a
  // list carries its 1025 bytes.
  char principalName_[1025] = {};
  // The two records are owned: the destructor deletes them and an assignment gives the target
  // copies of its own.
  cfgODBC* odbc_ = nullptr;
  cfgDCS* dcs_ = nullptr;
  cfgNode* node_ = nullptr;                // A reference.
  cfgInstance* owningInstance_ = nullptr;  // A reference.
  cfgDatabase* next_ = nullptr;
  cfgDatabase* previous_ = nullptr;
};

// The list behind both the profile tree and the discover tree. It has no count getter, so users
// walk it from the first workstation until null.
class CFGAPI_EXPORT cfgWorkstationList : public cfgEntryList<cfgWorkstation> {
 public:
  cfgWorkstation* getFirstWorkstation() const { return first_; }
  cfgWorkstation* getLastWorkstation() const { return last_; }
  // The first workstation of that name whose node name, when one is given, matches too.
  int find(const char* name, const char* nodeName, cfgWorkstation** found) const;
  // Ignores letter case and the workstation's own name; with several matches the first added is
  // found.
  int findByNodeName(const char* nodeName, cfgWorkstation** found) const;
  int remove(const char* name, const char* nodeName);
  // Destroys the workstation, so the caller's pointer is dead after a 0. On NotInList nothing is
  // destroyed.
  int removeByEntryPointer(cfgWorkstation* workstation) { return removeEntry(workstation); }
};

// Holds instances in the order they were added, which for local ones is the order of the registry
// enumeration.
class CFGAPI_EXPORT cfgInstanceList : public cfgEntryList<cfgInstance> {
 public:
  cfgInstance* getFirstInstance() const { return first_; }
  cfgInstance* getLastInstance() const { return last_; }
  // Kept up to date by add and remove, so it costs no walk; cfgGetLocalInstances uses it to detect
  // that no instance was found.
  int getNumberOfEntries() const { return count_; }
  // Names match exactly, letter case included.
  int find(const char* name, cfgInstance** found) const;
  int remove(const char* name);
};

// Nodes are looked up by a shortened name, so names that differ only after a blank count as equal
// here.
class CFGAPI_EXPORT cfgNodeList : public cfgEntryList<cfgNode> {
 public:
  // What removeNoDelete answers for a node that is not in the list.
  static constexpr int kNotInList = 16;

  cfgNode* getFirstNode() const { return first_; }
  int getNumberOfEntries() const { return count_; }
  // Cuts the key at its first blank from position 2 on, in the caller's text, and compares
  // without regard to case.
  int find(char* name, cfgNode** found) const;
  int remove(char* name);
  int removeByEntryPointer(cfgNode* node) { return removeEntry(node); }
  // Gives the node back to the caller alive, which addOld can then append to another list.
  // removeByEntryPointer would destroy it.
  int removeNoDelete(cfgNode* node) { return unlinkEntry(node, kNotInList); }
  // The list owns the node from here on. It must have left its former list first, or both would
  // delete it.
  int addOld(cfgNode* node) { return appendOld(node); }
};

// Used for an instance's databases and for those under a node. Lookups go by alias, not by
// database name.
class CFGAPI_EXPORT cfgDatabaseList : public cfgEntryList<cfgDatabase> {
 public:
  cfgDatabase* getFirstDatabase() const { return first_; }
  cfgDatabase* getLastDatabase() const { return last_; }
  int getNumberOfEntries() const { return count_; }
  // Aliases compare whole, without regard to case.
  int find(const char* alias, cfgDatabase** found) const;
  // Finds by alias and destroys the entry; when two aliases are equal, the first goes and the
  // second stays.
  int remove(const char* alias);
  int removeByEntryPointer(cfgDatabase* database) { return removeEntry(database); }
  int removeNoDelete(cfgDatabase* database);
  // Does not look for a duplicate alias; a second entry with the same alias is appended but find
  // keeps answering the first.
  int addOld(cfgDatabase* database) { return appendOld(database); }
};
