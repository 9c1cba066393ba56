// The control block behind a handle of cfgicfa: what the library keeps from one request to the
// next. It owns its trees and lists and everything in them.
#pragma once

#include <cstdint>

#include "cfgapi/core/export.h"
#include "cfgapi/core/model/model.h"
#include "platform/protoif.h"

struct sqlopt;

// How the last profile export was made.
enum class cfgExportMode : int32_t { None = 0, Full = 1, Template = 2, Catalog = 3, Custom = 4 };

// One system found by a searched discovery, as the client library's discovery service hands it
// back. A cell and its address area come from the client library's memory service.
struct cfgDiscoverEntry {
  int32_t type;  // 1 by name, 0 by address.
  char name[12];
  void* address;
  cfgDiscoverEntry* next;
  char profile[256];
  sqlca result;
};

// What code 0 hands back when the caller gives a record.
struct cfgInitData {
  uint32_t availableProtocols;
  uint32_t odbcInstalled;
  uint32_t hgwInstalled;
  uint32_t reserved;
  uint16_t netbiosAdapter;
  char systemName[22];
};

class CFGAPI_EXPORT cfgIntCB {
 public:
  cfgIntCB() = default;
  cfgIntCB(const cfgIntCB&) = delete;
  cfgIntCB& operator=(const cfgIntCB&) = delete;
  // Deletes the trees and lists it owns. The two buffers are freed by code -1 before.
  ~cfgIntCB();

  void setReadProfileInProgress(uint32_t flag) { readProfileInProgress_ = flag; }
  uint32_t getReadProfileInProgress() const { return readProfileInProgress_; }
  void setBindInProgress(uint32_t flag) { bindInProgress_ = flag; }
  uint32_t getBindInProgress() const { return bindInProgress_; }
  void setODBCInstalled(uint32_t flag) { odbcInstalled_ = flag; }
  void setHGWInstalled(uint32_t flag) { hgwInstalled_ = flag; }
  uint32_t getHGWInstalled() const { return hgwInstalled_; }
  void setexportMode(cfgExportMode mode) { exportMode_ = mode; }
  cfgExportMode getexportMode() const { return exportMode_; }
  void setBindStruct(sqlopt* options) { bindStruct_ = options; }
  sqlopt* getBindStruct() const { return bindStruct_; }
  void setConnectHandles(long environment, long connection) {
    envHandle_ = environment;
    connHandle_ = connection;
  }
  int getConnectHandles(long* environment, long* connection) const {
    if (!environment || !connection) return 1;
    *environment = envHandle_;
    *connection = connHandle_;
    return 0;
  }
  void setMessageBuffer(char* buffer) { messageBuffer_ = buffer; }
  char* getMessageBuffer() const { return messageBuffer_; }
  void setMsgBufLen(int length) { msgBufLen_ = length; }
  int getMsgBufLen() const { return msgBufLen_; }
  void setMessageExpln(char* buffer) { messageExpln_ = buffer; }
  char* getMessageExpln() const { return messageExpln_; }
  void setDiscoverList(cfgDiscoverEntry* list) { discoverList_ = list; }
  cfgDiscoverEntry* getDiscoverList() const { return discoverList_; }
  void setWarning(int warning) { warning_ = warning; }
  int getWarning() const { return warning_; }
  // Bits are only ever added.
  void setAvailableProtocols(uint32_t bits) { availableProtocols_ |= bits; }
  uint32_t getAvailableProtocols() const { return availableProtocols_; }
  int setCurrentInstance(const char* name) {
    if (!name) return 1;
    vyr::storeText(currentInstance_, name);
    return 0;
  }
  int getCurrentInstance(char* buffer) const { return vyr::copyOut(buffer, currentInstance_); }
  const char* currentInstanceName() const { return currentInstance_; }
  int setLibraryPath(const char* path) {
    if (!path) return 1;
    vyr::storeText(libraryPath_, path);
    return 0;
  }
  char* getLibraryPath() { return libraryPath_; }

  cfgWorkstationList* getDiscoverTree() const { return discoverTree_; }
  cfgWorkstationList* getProfileTree() const { return profileTree_; }
  cfgInstanceList* getInstanceList() const { return instanceList_; }
  cfgInstanceList* getAdminInstList() const { return adminInstList_; }
  cfgNodeList* getAdminNodeList() const { return adminNodeList_; }
  // 1 for null; Result::TreeHeld or Result::ListHeld when one of that kind is held already.
  int setDiscoverTree(cfgWorkstationList* tree) { return hold(discoverTree_, tree, kTreeHeld); }
  int setProfileTree(cfgWorkstationList* tree) { return hold(profileTree_, tree, kTreeHeld); }
  int setInstanceList(cfgInstanceList* list) { return hold(instanceList_, list, kListHeld); }
  int setAdminInstList(cfgInstanceList* list) { return hold(adminInstList_, list, kListHeld); }
  int setAdminNodeList(cfgNodeList* list) { return hold(adminNodeList_, list, kListHeld); }
  // The admin instances refer to the trees' workstations; deleting a tree, or one workstation,
  // first clears those references.
  void deleteDiscoverTree() { dropTree(discoverTree_); }
  void deleteProfileTree() { dropTree(profileTree_); }
  void forgetWorkstation(const cfgWorkstation* workstation);
  void deleteAdminInstList() { drop(adminInstList_); }
  void deleteAdminNodeList() { drop(adminNodeList_); }

  // Puts a copy of the name at the head of the list; without memory nothing is added.
  void addToLocalSymDestList(const char* name);
  caProIf_name_list_t* getLocalSymDestList() const { return localSymDestList_; }
  void deleteLocalSymDestList();

  // Returns the searched discovery's cells and their address areas to the memory service.
  int deleteDiscoverList(sqlca* ca);
  // The instance named currentInstance, in the instance list or else the admin instance list.
  cfgInstance* findthisinstance() const;

 private:
  static constexpr int kTreeHeld = -4002;
  static constexpr int kListHeld = -4003;

  template <typename List>
  static int hold(List*& slot, List* list, int held) {
    if (!list) return 1;
    if (slot) return held;
    slot = list;
    return 0;
  }
  template <typename List>
  static void drop(List*& slot) {
    delete slot;
    slot = nullptr;
  }
  void dropTree(cfgWorkstationList*& tree);

  uint32_t readProfileInProgress_ = 0;
  uint32_t bindInProgress_ = 0;
  uint32_t odbcInstalled_ = 0;
  uint32_t hgwInstalled_ = 0;
  cfgExportMode exportMode_ = cfgExportMode::None;
  sqlopt* bindStruct_ = nullptr;
  long envHandle_ = 0;
  long connHandle_ = 0;
  char* messageBuffer_ = nullptr;
  int msgBufLen_ = 0;
  char* messageExpln_ = nullptr;
  cfgDiscoverEntry* discoverList_ = nullptr;
  int warning_ = 0;
  uint32_t availableProtocols_ = 0;
  caProIf_name_list_t* localSymDestList_ = nullptr;
  char currentInstance_[9] = {};
  char libraryPath_[256] = {};
  cfgWorkstationList* discoverTree_ = nullptr;
  cfgWorkstationList* profileTree_ = nullptr;
  cfgInstanceList* instanceList_ = nullptr;
  cfgInstanceList* adminInstList_ = nullptr;
  cfgNodeList* adminNodeList_ = nullptr;
};

// A listing of databases that it does not own, newest first. Profile import uses it.
class CFGAPI_EXPORT cfgNodule {
 public:
  explicit cfgNodule(cfgDatabase* database = nullptr) : db_(database) {}
  cfgNodule(const cfgNodule&) = delete;
  cfgNodule& operator=(const cfgNodule&) = delete;
  // Deletes its database and every cell after it.
  ~cfgNodule();

  cfgNodule* InsertAfter(cfgNodule* cell) {
    cell->next_ = next_;
    next_ = cell;
    return cell;
  }
  cfgNodule* GetNext() const { return next_; }
  void SetNext(cfgNodule* next) { next_ = next; }
  cfgDatabase* GetDB() const { return db_; }
  void ClearDB() { db_ = nullptr; }

 private:
  cfgDatabase* db_;
  cfgNodule* next_ = nullptr;
};

class CFGAPI_EXPORT cfgDBListing : public cfgNodule {
 public:
  cfgDBListing() = default;
  ~cfgDBListing();

  cfgNodule* Insert(cfgDatabase* database);
  cfgDatabase* operator[](unsigned int index) const;
  cfgDatabase* findDB(const char* alias) const;
  unsigned int GetCount() const { return count_; }

 private:
  uint32_t count_ = 0;
};

CFGAPI_EXPORT int cfgBldDBList(cfgIntCB* cb, cfgNode* first, cfgDBListing* listing);
