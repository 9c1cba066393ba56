// The request codes of cfgicfa and the records that they take. The caller owns its records; every
// model object that a record points to belongs to the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cfgapi/core/configuration/dbm_config.h"
#include "cfgapi/core/model/model.h"

enum cfgRequestCode : long {
  CFG_REQ_CLOSE = -1,
  CFG_REQ_OPEN = 0,
  CFG_REQ_BUILD_INST_DB_TREE = 1,
  CFG_REQ_GET_INSTANCE_LIST = 2,
  CFG_REQ_BUILD_PROFILE_TREE = 3,
  CFG_REQ_CATALOG_DB = 7,
  CFG_REQ_CATALOG_NODE = 8,
  CFG_REQ_UNCATALOG_DB = 9,
  CFG_REQ_UNCATALOG_NODE = 16,
  CFG_REQ_CONNECT = 17,
  CFG_REQ_BIND = 18,
  CFG_REQ_GET_DBM_CONFIG = 19,
  CFG_REQ_UPD_DBM_CONFIG = 20,
  CFG_REQ_DIRECTED_DISCOVER = 21,
  CFG_REQ_SEARCHED_DISCOVER = 22,
  CFG_REQ_DISCOVER_SYSTEM = 23,
  CFG_REQ_GET_DEFAULT_NAME = 33,
  CFG_REQ_EXPORT = 34,
  CFG_REQ_IMPORT_PARMS = 35,
  CFG_REQ_GET_ADMIN_NODES = 36,
  CFG_REQ_DELETE_LIST = 48,
  CFG_REQ_GET_CURRENT_INSTANCE = 49,
  CFG_REQ_UNCAT_ADMIN_NODE = 50,
  CFG_REQ_REMOVE_WKSTN_ENTRY = 51,
  CFG_REQ_GET_FILE_TYPE = 53,
  CFG_REQ_GET_APPC_VALUES = 54,
  CFG_REQ_SAVE_APPC_VALUES = 55,
  CFG_REQ_SAVE_LOCAL_APPC = 56,
  CFG_REQ_CHANGE_PASSWORD = 57,
  CFG_REQ_GET_DCS_ENTRY = 67,
  CFG_REQ_UPD_DCS_ENTRY = 68,
  CFG_REQ_REFRESH_INST_DB_TREE = 69,
  CFG_REQ_EXPORT_ALL = 70,
  CFG_REQ_IMPORT_ALL = 71,
  CFG_REQ_GET_SDN_LIST = 72,
  CFG_REQ_GET_LOCAL_DB_LIST = 73,
  CFG_REQ_TEST_CONNECT_LIST = 84,
  CFG_REQ_UPDATE_DB = 87,
};

// Instances and the instance tree.

struct cfgDBList {
  cfgNode* firstNode;  // Written only on success.
};

struct cfgInstList {
  cfgInstance* firstInstance;
  cfgInstance* currentInstance;
};

struct cfgCurrentInstance {
  cfgInstance* instance;
};

struct cfgLocalDBListData {
  char* instanceName;  // May be null: the current instance.
  char* path;          // May be null: the system database directory.
  cfgDatabaseList* dbList;
};

// Which tree of the control block: 1 the profile tree, 2 the discover tree.
enum cfgTreeKind : uint32_t { CFG_PROFILE_TREE = 1, CFG_DISCOVER_TREE = 2 };

struct cfgListType {
  uint32_t listType;
};

struct cfgRemoveWkstnEntryData {
  uint32_t listType;
  cfgWorkstation* workstation;
  cfgWorkstation* firstWorkstation;
  cfgNode* firstAdminNode;
};

// Nodes.

struct cfgCatalogNodeData {
  cfgInstance* instance;  // The template, when `node` is null.
  uint8_t protocol;
  char nodeName[9];  // In: the wanted name or empty. Out: the name catalogued.
  char reserved[31];
  cfgNode* node;  // In: a template node or null. Out: the new node.
  cfgNode* firstNode;
  char dbType;
};

struct cfgUncatNode {
  uint32_t cascade;  // 1: uncatalogue the node's databases first.
  cfgNode* node;
  uint32_t reserved;
};

// Databases and DCS entries.

struct cfgUncatDB {
  cfgDatabase* database;
  cfgNode* firstNode;
  uint32_t uncatalogNode;  // 1: also the node, when this was its only database.
};

// The APPC values of a partner and of this machine, as a database catalogue request carries them.
struct cfgAPPCValues {
  uint8_t selector;
  uint8_t linkType;
  char symDestName[9];
  char linkAddress[13];
  char tcpipServerName[256];
  char partnerExtra1[9];
  char partnerExtra2[9];
  char partnerCpNetId[9];
  char partnerCpName[9];
  char partnerLuNetId[9];
  char partnerLuName[9];
  char sessionMode[9];
  char sessionLimit[6];
  char maxRuSize[6];
  char tpName[65];
  uint32_t tpNameHex;
  uint32_t quietMode;
  uint32_t defaultLu;
  uint32_t localFlag;
  char localXidBlock[9];
  char localXidNumber[9];
  char localCpNetId[9];
  char localCpName[9];
  char localLuNetId[9];
  char localLuName[9];
};

// The APPC values of the requests and of the protocol operations.
struct cfgAPPCData : cfgAPPCValues {
  uint16_t security;  // Of the partner's conversations: 0 none, 1 same, 2 program.
};

// The data record of a database catalogue request.
struct cfgDBData {
  cfgDBData() : dsName() {}

  char dbName[9];
  char alias[9];
  char comment[31];
  char path[216];
  void* protocolData;
  int32_t odbcType;
  cfgDSName dsName;
  char reserved2[83];
  uint32_t dcsFlag;
  char dcsTarget[19];
  char dcsParms[513];
  char dcsArLib[33];
  cfgAPPCValues appcValues;
  uint16_t appcSecurity;
  uint16_t authentication;
  int32_t platform;
  char systemName[22];
  char instanceName[9];
  char dcsComment[31];
  char nodeComment[31];
  char dbType;
  char principalName[1025];
};

// The protocol data of a data-record catalogue, by protocol.
struct cfgNetbiosData {
  uint16_t adapter;
  char serverNname[9];
};
struct cfgTcpipData {
  char hostName[256];
  char serviceName[15];
  char port[15];
  uint16_t socksSecurity;
};
struct cfgIpxspxData {
  char fileServer[49];
  char objectName[49];
};

// The operation of the same name hides this name: callers write `struct cfgCatalogDB`.
struct cfgCatalogDB {
  uint8_t protocol;       // For a data-record source.
  uint8_t throughServer;  // 1: a host database of a tree goes through its server.
  cfgDatabase* database;  // In: the tree entry or null. Out: the new entry.
  cfgDBData* data;
  cfgNode* firstNode;
};

struct cfgUpdDB {
  cfgDatabase* database;
  cfgNode* firstNode;
  uint32_t uncatalogNode;
  cfgCatalogDB* catalog;
  uint32_t reserved;
};

struct cfgDCSData {
  cfgCatalogDB* catalog;
  char reserved[752];
  char chgPwdSdn[12];
};

// Configuration.

struct cfgGetClientParms {
  cfgClientParms current;
  cfgClientParms defaults;
};

struct cfgUpdClientParms {
  cfgClientParms unused;
  cfgClientParms values;  // What to apply.
};

// Protocols.

struct cfgLocalAppcData {
  cfgAPPCData* appcData;
  char profileName[256];  // Empty: the values in appcData are used.
};

struct cfgLocalNetbiosData {
  char* nname;  // 9 bytes.
  char profileName[256];
};

struct cfgTCPIPHostData {
  char hostName[256];
  char ipAddress[16];
};

// Administration nodes.

struct cfgAdminNodes {
  cfgNode* firstNode;
};

struct cfgUnCatAdminNodeData {
  cfgNode* node;
};

struct cfgCatalogAdminNodeData {
  uint8_t protocol;
  void* protocolData;
  int32_t platform;
  char wkstnName[22];
  char instName[9];
  char nodeName[9];  // Empty asks for a generated name, which is written back.
  char comment[31];
};

// Binding.

struct cfgBindText30 {
  int16_t length;  // 0: not set.
  char text[30];
};
struct cfgBindText256 {
  int16_t length;
  char text[256];
};

// The options of a bind. A number counts as set when it is not -1. Each field feeds one option
// type of the client library's option block; the comment gives it, and for which databases.
struct cfgBindOptions {
  int32_t option1;          // 42, DCS
  int32_t option2;          // 5
  int32_t option3;          // 58, DCS
  int32_t option4;          // 57, DCS
  int32_t option5;          // 56, DCS
  int32_t option6;          // 55, DCS
  int32_t option7;          // 1
  int32_t option8;          // 51, DCS
  int32_t option9;          // 59, DCS
  int32_t option10;         // 47, DCS
  int32_t option11;         // 61, DCS
  int32_t option12;         // 41
  int32_t option13;         // 63
  int32_t option14;         // 62
  int32_t option15;         // 4
  int32_t option16;         // 66, not DCS
  int32_t option17;         // 46, DCS
  int32_t option18;         // 45, DCS
  int32_t option19;         // 25
  int32_t option20;         // 65
  int32_t option21;         // 50, DCS
  int32_t option22;         // 40, DCS
  int32_t option23;         // The option type of option26: 6, 9 or 10.
  cfgBindText30 option24;   // 31
  cfgBindText256 option25;  // 64, not DCS
  cfgBindText30 option26;   // option23's type
  cfgBindText30 option27;   // 33, DCS
  cfgBindText30 option28;   // 34, DCS
  cfgBindText256 option29;  // 44, DCS
  cfgBindText256 option30;  // 35, DCS
};

enum cfgBindAction : uint32_t {
  CFG_BIND_CONNECT = 1,
  CFG_BIND_FILE = 2,
  CFG_BIND_LIST = 4,
  CFG_BIND_END = 8,
};

struct cfgBindInfo {
  uint32_t action;
  uint32_t optionCount;
  uint32_t serverTypes;
  cfgDatabase* database;
  char bindFile[256];
  uint32_t windowHandle;
  char bindFileList[256];
  uint32_t listKind;  // 1, 2, 4: the file tables; 8: the directory; 16: the CLI's files.
  cfgBindOptions* options;
};

struct cfgDefaultName {
  uint32_t kind;  // 1 install path and short name, 2 bind directory, 3 NetBIOS name.
  char sourceName[22];
  char path[256];
  char shortName[9];
  char nname[9];
};

// The connection test.

enum cfgConnectMode : uint32_t {
  CFG_CONNECT_PROMPT = 1,
  CFG_CONNECT_CHANGE_PASSWORD = 2,
  CFG_CONNECT_SILENT = 3,
};

struct cfgDBConnectResult {
  void* remote[2];  // Kept for the remote test.
  int32_t sqlcode;
  int32_t resultFlag;  // 2 when the test starts, 1 after a connection with a usable sqlca.
  char unused[244];
};

// The remote test keeps two pointers where the results begin, whatever the word size.
static_assert(offsetof(cfgDBConnectResult, sqlcode) == 2 * sizeof(void*));

struct cfgDBConnect {
  cfgDatabase* database;
  int32_t window;
  uint32_t mode;
  char userId[31];
  char password[129];
  union {
    char newPassword[260];
    cfgDBConnectResult result;
  };
};

// One cell of a chain of connection tests (code 84).
struct cfgDBConnectCell {
  cfgDBConnect test;
  cfgDBConnectCell* next;
};

// What a mode 1 test writes over userId and password.
inline constexpr int kServerDescriptionSize = 40;
inline constexpr int kUserNameSize = 48;
