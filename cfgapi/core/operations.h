// The operations behind the request codes, exported one by one. Each takes the control block
// first and the caller's sqlca last, returns a result of results.h, and on failure leaves the
// sqlca describing it: filled by the operation itself, or as the client library filled it.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/export.h"
#include "cfgapi/core/requests.h"
#include "platform/libvyr/queues.h"

// Configuration of the current instance.
CFGAPI_EXPORT int cfgReadDBMConfig(cfgIntCB* cb, sqlca* ca);
CFGAPI_EXPORT int cfgGetDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca);
CFGAPI_EXPORT int cfgGetCurDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca);
CFGAPI_EXPORT int cfgGetDefDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca);
CFGAPI_EXPORT int cfgPutDBMConfig(cfgIntCB* cb, cfgImportSet* set, sqlca* ca);
// Sends the recorded changes in one update. A failed update keeps them.
CFGAPI_EXPORT int cfgWriteDBMConfig(cfgIntCB* cb, sqlca* ca);
CFGAPI_EXPORT int cfgUpdDBMConfig(cfgIntCB* cb, cfgUpdClientParms* record, sqlca* ca);
// The values that every registered instance uses, as a chain in one block that the caller returns
// to the memory service. The instance in force is the control block's again afterwards.
CFGAPI_EXPORT int cfgGetNnames(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca);
CFGAPI_EXPORT int cfgGetFS_Obj_Soc(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca);
CFGAPI_EXPORT int cfgGetTPNames(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca);
CFGAPI_EXPORT int cfgGetDBMParm(cfgIntCB* cb, unsigned short token, char* value, sqlca* ca);

// Protocols.
CFGAPI_EXPORT int cfgQueryProtocol(cfgIntCB* cb, unsigned long* bits, sqlca* ca);
CFGAPI_EXPORT int cfgGetPortNumber(cfgIntCB* cb, const char* serviceName, char* port,
                                   cfgTCPIPHostData* host, sqlca* ca);
CFGAPI_EXPORT int cfgGetIpAddress(cfgIntCB* cb, const char* hostName, char* address, sqlca* ca);
CFGAPI_EXPORT int cfgAddServNamePort(cfgIntCB* cb, const char* serviceName, const char* port,
                                     sqlca* ca);
CFGAPI_EXPORT int cfgNetbiosQuery(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca);
CFGAPI_EXPORT int cfgNetbiosGen(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca);
CFGAPI_EXPORT int cfgNetbiosVerify(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca);
CFGAPI_EXPORT int cfgGenerateNname(cfgIntCB* cb, char* nname, sqlca* ca);
CFGAPI_EXPORT int cfgTCPIPVerify(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca);
CFGAPI_EXPORT int cfgIpxspxQuery(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca);
CFGAPI_EXPORT int cfgGetAPPCValues(cfgIntCB* cb, cfgAPPCData* values, sqlca* ca);
// Bits of `kind`: 2 and 8 need the partner values, 4 and 16 the symbolic destination, 1, 8 and
// 16 the local values. 1004 when one is missing.
CFGAPI_EXPORT int cfgVerifyAPPCValues(cfgIntCB* cb, int kind, cfgAPPCData* values);
CFGAPI_EXPORT int cfgSaveAppcValues(cfgIntCB* cb, char* symDestName, cfgAPPCData* values,
                                    sqlca* ca);
CFGAPI_EXPORT int cfgSaveLocalAppc(cfgIntCB* cb, cfgLocalAppcData* request, sqlca* ca);
CFGAPI_EXPORT int cfgSaveLocalNetbios(cfgIntCB* cb, cfgLocalNetbiosData* request, sqlca* ca);
CFGAPI_EXPORT int cfgGetSDNList(cfgIntCB* cb, caProIf_name_list_t* record, sqlca* ca);

// The node directory.
CFGAPI_EXPORT int cfgCatalogNode(cfgIntCB* cb, cfgCatalogNodeData* request, sqlca* ca);
CFGAPI_EXPORT int cfgUncatalogNode(cfgIntCB* cb, cfgUncatNode* request, sqlca* ca);
CFGAPI_EXPORT int cfgIsNodeCataloged(cfgIntCB* cb, cfgNode** node, void* record,
                                     unsigned int* found, unsigned char protocol, char* name,
                                     sqlca* ca);
CFGAPI_EXPORT void cfgGenerateNodeName(cfgIntCB* cb, const char* seed, unsigned char protocol,
                                       int counter, char* name);

// The database and DCS directories.
CFGAPI_EXPORT int cfgUncatalogDB(cfgIntCB* cb, cfgUncatDB* request, sqlca* ca);
CFGAPI_EXPORT int cfgCatalogDCS(cfgIntCB* cb, const char* localName, cfgDCS* dcs, sqlca* ca);
CFGAPI_EXPORT int cfgUncatalogDCS(cfgIntCB* cb, const char* localName, sqlca* ca);
CFGAPI_EXPORT int cfgGetDCSEntry(cfgIntCB* cb, cfgDCSData* request, sqlca* ca);
CFGAPI_EXPORT int cfgUpdDCSEntry(cfgIntCB* cb, cfgDCSData* request, sqlca* ca);
CFGAPI_EXPORT int cfgCatalogDB(cfgIntCB* cb, cfgCatalogDB* request, sqlca* ca);
CFGAPI_EXPORT int cfgUpdateDB(cfgIntCB* cb, cfgUpdDB* request, sqlca* ca);

// Instances and the instance tree.
CFGAPI_EXPORT int cfgGetLocalInstances(cfgIntCB* cb, cfgInstanceList* list, sqlca* ca);
CFGAPI_EXPORT int cfgGetInstanceList(cfgIntCB* cb, cfgInstList* request, sqlca* ca);
CFGAPI_EXPORT int cfgGetCurrentInstance(cfgIntCB* cb, cfgCurrentInstance* request, sqlca* ca);
// Mode 0 builds the tree of an instance of the instance list; mode 1 also that of the
// administration server instance.
CFGAPI_EXPORT int cfgBldInstDBTree(cfgIntCB* cb, unsigned int mode, cfgDBList* request, sqlca* ca);
CFGAPI_EXPORT int cfgGetLocalDBList(cfgIntCB* cb, char* path, char* instanceName,
                                    cfgDatabaseList** list, sqlca* ca);
CFGAPI_EXPORT int cfgReadDBDir(char* path, cfgDatabaseList** list, sqlca* ca);
CFGAPI_EXPORT int cfgRemoveWkstnEntry(cfgIntCB* cb, cfgRemoveWkstnEntryData* request, sqlca* ca);
CFGAPI_EXPORT int cfgDeleteList(cfgIntCB* cb, cfgListType* request, sqlca* ca);

// Administration nodes.
CFGAPI_EXPORT int cfgGetAdminNodes(cfgIntCB* cb, cfgAdminNodes* request, sqlca* ca);
CFGAPI_EXPORT int cfgRefreshAdminNodeList(cfgIntCB* cb, cfgAdminNodes* request, sqlca* ca);
CFGAPI_EXPORT int cfgCatalogAdminNode(cfgIntCB* cb, cfgCatalogAdminNodeData* request, sqlca* ca);
CFGAPI_EXPORT int cfgUnCatAdminNode(cfgIntCB* cb, cfgUnCatAdminNodeData* request, sqlca* ca);
CFGAPI_EXPORT int cfgIsAdminNodeCataloged(cfgIntCB* cb, cfgNode** node, void* address,
                                          unsigned int* found, unsigned char protocol, sqlca* ca);

// Binding and defaults.
CFGAPI_EXPORT int cfgBind(cfgIntCB* cb, cfgBindInfo* request, sqlca* ca, char* cliText);
CFGAPI_EXPORT int cfgSetBindOptions(cfgIntCB* cb, sqlopt* block, cfgBindOptions* options,
                                    unsigned long count, unsigned int dcs, sqlca* ca);
CFGAPI_EXPORT int cfgGetDefaultName(cfgIntCB* cb, cfgDefaultName* request, sqlca* ca);

// The text codec of the remote requests, and the queue transfer of the server agent.
CFGAPI_EXPORT int cfgWriteToBuffer(unsigned long code, char* buffer, void* record);
CFGAPI_EXPORT int cfgReadFromBuffer(unsigned long code, char* text, void* record);
CFGAPI_EXPORT int cfgWriteToQue(sqlo_que_desc* queue, unsigned long recordType, int count,
                                int instanceCount, void* records, sqlca* ca);
CFGAPI_EXPORT int cfgReadFromQue(unsigned long recordType, int messages, sqlo_que_desc* queue,
                                 caProIf_dbm_cfg_t* cells, sqlca* ca);
