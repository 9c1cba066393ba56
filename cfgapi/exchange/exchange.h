// Profiles and discovery: export and import of configuration profile files, the profile trees
// that the readers build, and the discovery of servers on the network. Each operation takes the
// control block first and the caller's sqlca last, and returns a result of results.h.
#pragma once

#include <cstdint>

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/export.h"
#include "cfgapi/core/requests.h"
#include "platform/libvyr/discovery.h"

// What an export writes.
enum cfgExportType : int32_t {
  CFG_EXPORT_CUSTOM = 1,
  CFG_EXPORT_TEMPLATE = 2,  // Also any value that is none of the others.
  CFG_EXPORT_CATALOG = 3,
  CFG_EXPORT_FULL = 4,
};

// The request of codes 34 and 70.
struct cfgExportData {
  char path[256];
  cfgDatabase** databases;  // Ended by a null entry; may be null.
  int32_t exportParms;      // Custom export: 1 writes the parameters of clientParms.
  int32_t exportInstance;   // Custom export: counts as a selection.
  int32_t exportLocalAPPC;
  int32_t exportLocalNetBIOS;
  int32_t exportType;
  cfgClientParms clientParms;
  cfgAPPCData localAPPC;
  char netbiosName[9];
};

// The request of code 3: a directory with its slash, one separator, then names or "*" patterns.
struct cfgProfile {
  int32_t mode;  // 1 replaces the tree, 2 adds to it.
  char* fileList;
  int32_t reserved;
  cfgInstance* firstAdminInstance;   // Out.
  cfgWorkstation* firstWorkstation;  // Out.
};

// The request of code 53.
struct cfgFileType {
  char path[256];
  int32_t fileKind;  // A cfgProfileKind.
  int32_t hasDBMConfig;
  int32_t hasCommonODBC;
  int32_t hasLocalAPPC;
  int32_t hasLocalNetBIOS;
  int32_t hasDatabases;
  int32_t hasAdminNodes;
  int32_t hasNodes;
  int32_t hasRegistry;
  int32_t hasCLIODBC;
};

// The request of code 35. Only the value 1 switches a group on.
struct cfgImportData {
  char path[256];
  int32_t importParms;  // The registry groups and the configuration.
  int32_t importCommonODBC;
  int32_t importLocalAPPC;
  int32_t importLocalNetBIOS;
  cfgAPPCData localAPPC;  // Work areas.
  char netbiosName[9];
};

// The request of code 71. A path without "/" names a file of the current directory.
struct cfgImportAllData {
  char path[256];
};

enum cfgNodeKind : int32_t { CFG_NODE = 1, CFG_ADMIN_NODE = 2 };
using CFG_NODETYPE = int32_t;
using cfgNETBData = char[9];

// Discovery.
enum cfgDiscoverMethod : int32_t { CFG_DISCOVER_BY_NAME = 1, CFG_DISCOVER_BY_ADDRESS = 2 };

// The address area of a discovery entry, as the client library lays it out.
using cfgDiscoverAddress = sqle_disc_address;

struct cfgDiscover {
  int32_t mode;  // 1: the first answer replaces the discover tree; 2: it is added.
  int32_t method;
  int32_t count;
  char* names;       // By name: administration node names, separated by blanks.
  uint8_t protocol;  // By address: 1, 3, 5 or 6.
  void* address;
  int32_t newSystem;  // Out.
  int32_t catalogAdminNode;
  cfgWorkstation* lastWorkstation;  // Out.
  cfgInstance* lastAdminInstance;   // Out.
};

struct cfgDiscoverSystems {
  void* systems;  // Out: the first cell of the found-system list.
};

struct cfgDiscoverFoundSystem {
  int32_t mode;
  void* system;  // A cell of the found-system list.
  int32_t newSystem;
  int32_t catalogAdminNode;
  cfgWorkstation* lastWorkstation;
  cfgInstance* lastAdminInstance;
};

// Export.
CFGAPI_EXPORT int cfgExport(cfgIntCB* cb, cfgExportData* request, sqlca* ca);
CFGAPI_EXPORT int cfgExportAll(cfgIntCB* cb, cfgExportData* request, sqlca* ca);
CFGAPI_EXPORT int cfgWriteConfigParms(cfgIntCB* cb, int file, cfgDBMCFG* mirror, char* buffer,
                                      sqlca* ca);
CFGAPI_EXPORT int cfgWriteNodeEntry(cfgIntCB* cb, int file, cfgNode* node, CFG_NODETYPE kind,
                                    char* buffer, sqlca* ca);
CFGAPI_EXPORT int cfgWriteLocalAPPC(cfgIntCB* cb, int file, cfgAPPCData* appc, char* buffer,
                                    sqlca* ca);
CFGAPI_EXPORT int cfgWriteLocalNETBIOS(cfgIntCB* cb, int file, char* nname, char* buffer,
                                       sqlca* ca);
CFGAPI_EXPORT int cfgWriteInstanceData(cfgIntCB* cb, int file, char* buffer, sqlca* ca);
CFGAPI_EXPORT int cfgWriteDBEntry(cfgIntCB* cb, int file, cfgDatabase* database, char* buffer,
                                  sqlca* ca);
CFGAPI_EXPORT int cfgFormatDCSInfo(cfgIntCB* cb, char** cursor, cfgDCS* dcs, sqlca* ca);
CFGAPI_EXPORT int cfgWriteToEndOfFile(cfgIntCB* cb, int file, const char* text, uint32_t length,
                                      sqlca* ca);
CFGAPI_EXPORT int cfgDelGroupFromFile(cfgIntCB* cb, const char* path, const char* group, sqlca* ca);

// Keyword maps. The buffers hold at least 15 and 19 bytes.
CFGAPI_EXPORT char* cfgPlatformInt2Str(int platform, char** text);
CFGAPI_EXPORT char* cfgAuthInt2Str(int authentication, char** text);
CFGAPI_EXPORT int cfgPlatformStr2Int(const char* keyword);
CFGAPI_EXPORT int cfgAuthStr2Int(const char* keyword);

// Profile trees and readers.
CFGAPI_EXPORT int cfgBldProfileTree(cfgIntCB* cb, int listType, cfgProfile* request, sqlca* ca);
CFGAPI_EXPORT int cfgGetFileType(cfgIntCB* cb, cfgFileType* request, sqlca* ca);
CFGAPI_EXPORT int cfgAddWorkstation(cfgIntCB* cb, cfgWorkstationList* list, const char* system,
                                    const char* nodeName, cfgWorkstation** added, sqlca* ca);
CFGAPI_EXPORT int cfgBldExportProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree,
                                      sqlca* ca);
CFGAPI_EXPORT int cfgAddExportInstance(cfgIntCB* cb, const char* path, const char* group,
                                       const char* system, cfgWorkstation* workstation,
                                       cfgInstanceList* instances, cfgInstance** added, sqlca* ca);
CFGAPI_EXPORT int cfgAddExportDatabase(cfgIntCB* cb, const char* path, const char* group,
                                       cfgInstance* instance, cfgDatabaseList* databases,
                                       sqlca* ca);
CFGAPI_EXPORT int cfgBldSfaProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree,
                                   cfgInstanceList* adminInstances, sqlca* ca);
CFGAPI_EXPORT int cfgAddInstance(cfgIntCB* cb, unsigned int admin, const char* path,
                                 const char* group, cfgWorkstation* workstation,
                                 cfgInstanceList* adminInstances, sqlca* ca);
CFGAPI_EXPORT int cfgAddDatabase(cfgIntCB* cb, const char* path, const char* group,
                                 cfgWorkstation* workstation, sqlca* ca);
CFGAPI_EXPORT int cfgBldHostProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree,
                                    sqlca* ca);
CFGAPI_EXPORT int cfgAddHostDatabase(cfgIntCB* cb, const char* path, const char* group,
                                     cfgInstance* instance, cfgDatabaseList* databases,
                                     int platform, sqlca* ca);

// Node groups and protocol sections. None fills an sqlca; the caller reports.
CFGAPI_EXPORT int cfgReadNodeFromProfile(cfgIntCB* cb, const char* path, const char* group,
                                         const char* nodeName, CFG_NODETYPE kind, cfgNode* node,
                                         sqlca* ca);
CFGAPI_EXPORT int cfgReadTcpipFromProfile(const char* path, const char* group, cfgTCPIP** record);
CFGAPI_EXPORT int cfgReadNetbiosFromProfile(const char* path, const char* group,
                                            cfgNETBIOS** record);
CFGAPI_EXPORT int cfgReadIpxspxFromProfile(const char* path, const char* group, cfgIPXSPX** record);
CFGAPI_EXPORT int cfgReadNpipeFromProfile(const char* path, const char* group, cfgNPIPE** record);
CFGAPI_EXPORT int cfgReadLocalFromProfile(const char* path, const char* group, cfgLOCAL** record);
CFGAPI_EXPORT int cfgReadAppcFromProfile(const char* path, const char* group, cfgAPPC** record);
CFGAPI_EXPORT int cfgReadAppcLuFromProfile(const char* path, const char* group, cfgAPPC** record);

// Import.
CFGAPI_EXPORT int cfgImportParms(cfgIntCB* cb, cfgImportData* request, sqlca* ca);
CFGAPI_EXPORT int cfgImportDBMConfig(cfgIntCB* cb, const char* path, sqlca* ca);
CFGAPI_EXPORT int cfgImportAll(cfgIntCB* cb, cfgImportAllData* request, sqlca* ca);
CFGAPI_EXPORT int cfgImportAdminNodesCA(cfgIntCB* cb, sqlca* ca);
CFGAPI_EXPORT int cfgImportAdminNodesSFA(cfgIntCB* cb, sqlca* ca);
CFGAPI_EXPORT int cfgImportAdminNode(cfgIntCB* cb, cfgNodeList* adminNodes, cfgNode* node,
                                     sqlca* ca);

// Discovery.
CFGAPI_EXPORT int cfgDirectedDiscover(cfgIntCB* cb, cfgDiscover* request, sqlca* ca);
CFGAPI_EXPORT int cfgSearchedDiscover(cfgIntCB* cb, cfgDiscoverSystems* request, sqlca* ca);
CFGAPI_EXPORT int cfgDiscoverSystem(cfgIntCB* cb, cfgDiscoverFoundSystem* request, sqlca* ca);
