// The codes that cfgicfa serves, each with its operation and the glue around the call.
#include <cstring>
#include <span>
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/entry/entry.h"
#include "cfgapi/exchange/exchange.h"

namespace vyr {
namespace {

// Maps each request code to a handler of one common signature and runs the handler that fits. Most
// operations need no more than a cast of the request record, which a template supplies; the others
// have a small function that sets a mode, fills in defaults, or copies results back. Handlers
// return the result of their operation, and dispatchRequest passes it on to the caller's
// operation. The request is an untyped pointer, so the caller must supply the record that belongs
// to the code.
constexpr int32_t kTestStarted = 2;

using Handler = int (*)(cfgIntCB& cb, void* request, sqlca* ca);

// The operation is a template argument, so every pair of record and operation becomes a function
// of its own that fits the Handler pointer. The cast is unchecked: a wrong pair in the table would
// be caught only if the operation does not accept that record type.
template <typename Record, int (*Call)(cfgIntCB*, Record*, sqlca*)>
int plain(cfgIntCB& cb, void* request, sqlca* ca) {
  return Call(&cb, static_cast<Record*>(request), ca);
}

int buildTree(cfgIntCB& cb, void* request, sqlca* ca) {
  return cfgBldInstDBTree(&cb, 0, static_cast<cfgDBList*>(request), ca);
}

// Differs from buildTree in passing 1 and in dropping the returned list. The request is not used,
// although the prologue still demands that it is not null.
int refreshTree(cfgIntCB& cb, void*, sqlca* ca) {
  cfgDBList discarded{};
  return cfgBldInstDBTree(&cb, 1, &discarded, ca);
}

// Shared by connect and changePassword, which differ only in the mode. The mode is written into
// the caller's record and replaces what was there. Without a database the sqlca is prepared by
// hand, because no operation object is at hand to report the missing argument.
int testConnection(cfgIntCB& cb, cfgDBConnect& test, uint32_t mode, sqlca* ca) {
  test.mode = mode;
  if (!test.database) {
    cfgPrepareSqlca(nullptr, static_cast<int>(CallerKind::Local), ca, Result::Internal,
                    CFG_SQLCA_CFGICFA, 1, std::to_string(Reason::MissingArgument).c_str());
    return Result::Internal;
  }
  return test.database->connect(&cb, &test, ca, cb.getMessageBuffer());
}

int connect(cfgIntCB& cb, void* request, sqlca* ca) {
  return testConnection(cb, *static_cast<cfgDBConnect*>(request), CFG_CONNECT_PROMPT, ca);
}

int changePassword(cfgIntCB& cb, void* request, sqlca* ca) {
  return testConnection(cb, *static_cast<cfgDBConnect*>(request), CFG_CONNECT_CHANGE_PASSWORD, ca);
}

// Each cell is tested on a copy; only its sqlcode and flag go back into the cell.
int testConnectionList(cfgIntCB& cb, void* request, sqlca* ca) {
  for (auto* cell = static_cast<cfgDBConnectCell*>(request); cell; cell = cell->next) {
    cfgDBConnect test = cell->test;
    // These values are what a cell reports if it has no database, or if connect() leaves the
    // result untouched: an internal error and flag 2.
    test.result.sqlcode = Result::Internal;
    test.result.resultFlag = kTestStarted;
    if (test.database) {
      test.mode = CFG_CONNECT_SILENT;
      // The return value is dropped so that one failed test does not stop the rest. Callers must
      // look at the cells, since the function itself returns Ok.
      test.database->connect(&cb, &test, ca, cb.getMessageBuffer());
    }
    cell->test.result.sqlcode = test.result.sqlcode;
    cell->test.result.resultFlag = test.result.resultFlag;
  }
  return Result::Ok;
}

// Hands over the handle's message buffer for the bind messages; fetchTexts leaves it alone when
// the result is BindMessages.
int bind(cfgIntCB& cb, void* request, sqlca* ca) {
  return cfgBind(&cb, static_cast<cfgBindInfo*>(request), ca, cb.getMessageBuffer());
}

int getAppcValues(cfgIntCB& cb, void* request, sqlca* ca) {
  auto* values = static_cast<cfgAPPCData*>(request);
  values->selector = 0;
  const int rc = cfgGetAPPCValues(&cb, values, ca);
  // Incomplete values count as success here, so the caller receives what was found instead of a
  // failure.
  return rc == Result::AppcIncomplete ? Result::Ok : rc;
}

int saveAppcValues(cfgIntCB& cb, void* request, sqlca* ca) {
  auto* values = static_cast<cfgAPPCData*>(request);
  // An empty control point network takes the network of the local LU. The default is written into
  // the caller's record, where it remains after the call.
  if (values->localCpNetId[0] == '\0') copyBetween(values->localCpNetId, values->localLuNetId);
  char name[9] = {};
  const int rc = cfgSaveAppcValues(&cb, name, values, ca);
  // The name is made in a local buffer and reaches the record only on success, so a failed save
  // keeps the caller's symDestName.
  if (rc == Result::Ok) copyBetween(values->symDestName, name);
  return rc;
}

int saveLocalAppc(cfgIntCB& cb, void* request, sqlca* ca) {
  auto* local = static_cast<cfgLocalAppcData*>(request);
  // The nested record is optional, so it is tested before its fields are read. The default is the
  // same as in saveAppcValues.
  if (local->appcData && local->appcData->localCpNetId[0] == '\0') {
    copyBetween(local->appcData->localCpNetId, local->appcData->localLuNetId);
  }
  // Clears the name from an earlier call, so that the caller does not take an old profile name for
  // the result of this one.
  std::memset(local->profileName, 0, sizeof local->profileName);
  return cfgSaveLocalAppc(&cb, local, ca);
}

int getSdnList(cfgIntCB& cb, void* request, sqlca* ca) {
  return cfgGetSDNList(&cb, static_cast<caProIf_name_list_t*>(request), ca);
}

int getLocalDbList(cfgIntCB& cb, void* request, sqlca* ca) {
  auto* record = static_cast<cfgLocalDBListData*>(request);
  cfgDatabaseList* list = nullptr;
  const int rc = cfgGetLocalDBList(&cb, record->path, record->instanceName, &list, ca);
  // The list pointer is stored only on success; after a failure the record keeps its earlier
  // dbList.
  if (rc == Result::Ok) record->dbList = list;
  return rc;
}

int buildProfileTree(cfgIntCB& cb, void* request, sqlca* ca) {
  return cfgBldProfileTree(&cb, CFG_PROFILE_TREE, static_cast<cfgProfile*>(request), ca);
}

struct ServedCode {
  long code;
  Handler handler;
};

// A new code needs a row here and must also lie within the range that cfgicfa checks, whose upper
// end is 87. In the row for cataloging a database, the struct keyword is needed because
// cfgCatalogDB names both a record and a function, and the function hides the type.
constexpr ServedCode kServedCodes[] = {
    {CFG_REQ_BUILD_INST_DB_TREE, buildTree},
    {CFG_REQ_GET_INSTANCE_LIST, plain<cfgInstList, cfgGetInstanceList>},
    {CFG_REQ_BUILD_PROFILE_TREE, buildProfileTree},
    {CFG_REQ_CATALOG_DB, plain<struct cfgCatalogDB, cfgCatalogDB>},
    {CFG_REQ_CATALOG_NODE, plain<cfgCatalogNodeData, cfgCatalogNode>},
    {CFG_REQ_UNCATALOG_DB, plain<cfgUncatDB, cfgUncatalogDB>},
    {CFG_REQ_UNCATALOG_NODE, plain<cfgUncatNode, cfgUncatalogNode>},
    {CFG_REQ_CONNECT, connect},
    {CFG_REQ_BIND, bind},
    {CFG_REQ_GET_DBM_CONFIG, plain<cfgGetClientParms, cfgGetDBMConfig>},
    {CFG_REQ_UPD_DBM_CONFIG, plain<cfgUpdClientParms, cfgUpdDBMConfig>},
    {CFG_REQ_DIRECTED_DISCOVER, plain<cfgDiscover, cfgDirectedDiscover>},
    {CFG_REQ_SEARCHED_DISCOVER, plain<cfgDiscoverSystems, cfgSearchedDiscover>},
    {CFG_REQ_DISCOVER_SYSTEM, plain<cfgDiscoverFoundSystem, cfgDiscoverSystem>},
    {CFG_REQ_GET_DEFAULT_NAME, plain<cfgDefaultName, cfgGetDefaultName>},
    {CFG_REQ_EXPORT, plain<cfgExportData, cfgExport>},
    {CFG_REQ_IMPORT_PARMS, plain<cfgImportData, cfgImportParms>},
    {CFG_REQ_GET_ADMIN_NODES, plain<cfgAdminNodes, cfgGetAdminNodes>},
    {CFG_REQ_DELETE_LIST, plain<cfgListType, cfgDeleteList>},
    {CFG_REQ_GET_CURRENT_INSTANCE, plain<cfgCurrentInstance, cfgGetCurrentInstance>},
    {CFG_REQ_UNCAT_ADMIN_NODE, plain<cfgUnCatAdminNodeData, cfgUnCatAdminNode>},
    {CFG_REQ_REMOVE_WKSTN_ENTRY, plain<cfgRemoveWkstnEntryData, cfgRemoveWkstnEntry>},
    {CFG_REQ_GET_FILE_TYPE, plain<cfgFileType, cfgGetFileType>},
    {CFG_REQ_GET_APPC_VALUES, getAppcValues},
    {CFG_REQ_SAVE_APPC_VALUES, saveAppcValues},
    {CFG_REQ_SAVE_LOCAL_APPC, saveLocalAppc},
    {CFG_REQ_CHANGE_PASSWORD, changePassword},
    {CFG_REQ_GET_DCS_ENTRY, plain<cfgDCSData, cfgGetDCSEntry>},
    {CFG_REQ_UPD_DCS_ENTRY, plain<cfgDCSData, cfgUpdDCSEntry>},
    {CFG_REQ_REFRESH_INST_DB_TREE, refreshTree},
    {CFG_REQ_EXPORT_ALL, plain<cfgExportData, cfgExportAll>},
    {CFG_REQ_IMPORT_ALL, plain<cfgImportAllData, cfgImportAll>},
    {CFG_REQ_GET_SDN_LIST, getSdnList},
    {CFG_REQ_GET_LOCAL_DB_LIST, getLocalDbList},
    {CFG_REQ_TEST_CONNECT_LIST, testConnectionList},
    {CFG_REQ_UPDATE_DB, plain<cfgUpdDB, cfgUpdateDB>},
};

}  // namespace

int dispatchRequest(long code, cfgIntCB& cb, void* request, sqlca* ca, Operation& op) {
  // The table is searched from the top and the first match runs, so a second row with the same
  // code would have no effect. The order of the rows does not matter otherwise.
  for (const ServedCode& served : kServedCodes) {
    if (served.code == code) return op.passOn(served.handler(cb, request, ca));
  }
  return op.fail(Result::Internal, Reason::UnknownRequest);
}

}  // namespace vyr
