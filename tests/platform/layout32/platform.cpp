// Compiled with -m32: on the product's own word size, the records that hold pointers have the
// product's layout.
#include <cstddef>

#include "platform/libvyr.h"
#include "platform/program_id.h"
#include "platform/protoif.h"
#include "platform/sqlda.h"

// Checks record sizes and field offsets while compiling, so a layout that shifts stops the build
// and nothing has to run. The pointer size comes first because the numbers after it hold only for
// pointers of four bytes. An offset pins where a field starts; a size also catches what is added
// after the last field.
static_assert(sizeof(void*) == 4);

static_assert(sizeof(sqlfupd) == 8);
// With pointers of eight bytes, aligned to eight, the value could not start at 4 and the record
// would outgrow 8 bytes.
static_assert(offsetof(sqlfupd, value) == 4);
static_assert(sizeof(sqlvar) == 44);
static_assert(offsetof(sqlvar, sqldata) == 4);
static_assert(offsetof(sqlvar, sqlind) == 8);
static_assert(offsetof(sqlvar, sqlname) == 12);
static_assert(offsetof(sqlvar2, sqldatalen) == 8);  // Where an ordinary entry has its indicator.
// One entry takes 44 bytes, which leaves 16 for the header in front of it: 16 + 44 = 60.
static_assert(sqldaSize(1) == 60);

static_assert(sizeof(caProIf_ctl_t) == 36);
static_assert(sizeof(caProIf_name_list_t) == 16);
static_assert(offsetof(caProIf_name_list_t, next) == 12);

static_assert(sizeof(caProIf_dbm_cfg_t) == 204);
static_assert(offsetof(caProIf_dbm_cfg_t, fileServer) == 9);
static_assert(offsetof(caProIf_dbm_cfg_t, objectName) == 58);
static_assert(offsetof(caProIf_dbm_cfg_t, socket) == 107);
static_assert(offsetof(caProIf_dbm_cfg_t, tpName) == 112);
// The link closes the record, 200 + 4 = 204, as it does in the name list, 12 + 4 = 16.
static_assert(offsetof(caProIf_dbm_cfg_t, next) == 200);

static_assert(sizeof(caProIf_data_t) == 1716);
static_assert(offsetof(caProIf_data_t, nameList) == 4);
static_assert(offsetof(caProIf_data_t, instanceName) == 8);
static_assert(offsetof(caProIf_data_t, selector) == 17);
static_assert(offsetof(caProIf_data_t, libraryPath) == 18);

// The protocol groups share storage: this field and netbios.adapter both start at 1140, and the
// ipxspx and appc fields lie in the same range. Filling one group overwrites the others, so a
// record carries one protocol's values at a time.
static_assert(offsetof(caProIf_data_t, tcpip.hostName) == 1140);
static_assert(offsetof(caProIf_data_t, tcpip.ipAddress) == 1396);
static_assert(offsetof(caProIf_data_t, tcpip.serviceName) == 1412);
static_assert(offsetof(caProIf_data_t, tcpip.port) == 1428);

static_assert(offsetof(caProIf_data_t, netbios.adapter) == 1140);
static_assert(offsetof(caProIf_data_t, netbios.nname) == 1155);

static_assert(offsetof(caProIf_data_t, ipxspx.objectName) == 1189);
static_assert(offsetof(caProIf_data_t, ipxspx.socket) == 1238);
static_assert(offsetof(caProIf_data_t, ipxspx.network) == 1243);
static_assert(offsetof(caProIf_data_t, ipxspx.node) == 1252);
static_assert(offsetof(caProIf_data_t, ipxspx.userId) == 1265);
static_assert(offsetof(caProIf_data_t, ipxspx.password) == 1314);

static_assert(offsetof(caProIf_data_t, appc.nameList) == 1144);
static_assert(offsetof(caProIf_data_t, appc.symDestName) == 1148);
static_assert(offsetof(caProIf_data_t, appc.linkType) == 1157);
static_assert(offsetof(caProIf_data_t, appc.tcpipServerName) == 1158);
static_assert(offsetof(caProIf_data_t, appc.linkAddress) == 1414);
static_assert(offsetof(caProIf_data_t, appc.partnerExtra1) == 1427);
static_assert(offsetof(caProIf_data_t, appc.partnerExtra2) == 1431);
static_assert(offsetof(caProIf_data_t, appc.partnerCpNetId) == 1437);
static_assert(offsetof(caProIf_data_t, appc.partnerLuName) == 1464);
static_assert(offsetof(caProIf_data_t, appc.tpName) == 1473);
// Starts on a multiple of four, 67 bytes after tpName, whereas localTpValue follows localTpName by
// 65: 1473 + 65 = 1538 is rounded up to 1540, but 1611 + 65 = 1676 needs no padding.
static_assert(offsetof(caProIf_data_t, appc.tpNameHex) == 1540);
static_assert(offsetof(caProIf_data_t, appc.stackType) == 1544);
static_assert(offsetof(caProIf_data_t, appc.stackLevel) == 1548);
// From here to localTpName the local fields repeat the partner's spacing 138 bytes further on:
// 1414 becomes 1552, and 1473 becomes 1611.
static_assert(offsetof(caProIf_data_t, appc.localLinkAddress) == 1552);
static_assert(offsetof(caProIf_data_t, appc.localXidBlock) == 1565);
static_assert(offsetof(caProIf_data_t, appc.localXidNumber) == 1569);
static_assert(offsetof(caProIf_data_t, appc.localCpNetId) == 1575);
static_assert(offsetof(caProIf_data_t, appc.localLuName) == 1602);
static_assert(offsetof(caProIf_data_t, appc.localTpName) == 1611);
static_assert(offsetof(caProIf_data_t, appc.localTpValue) == 1676);
static_assert(offsetof(caProIf_data_t, appc.defaultLu) == 1680);
static_assert(offsetof(caProIf_data_t, appc.localFlag) == 1684);
static_assert(offsetof(caProIf_data_t, appc.sessionMode) == 1688);
static_assert(offsetof(caProIf_data_t, appc.sessionLimit) == 1697);
static_assert(offsetof(caProIf_data_t, appc.maxRuSize) == 1703);
// Four bytes from here reach 1716, the size of the whole record, so lengthening the appc group
// lengthens the record for every protocol.
static_assert(offsetof(caProIf_data_t, appc.quietMode) == 1712);

static_assert(sizeof(sqla_setdata_list) == 16);
static_assert(sizeof(sqloptions) == 8);
static_assert(sizeof(sqlopt) == 8);

// The bindery login.
static_assert(sizeof(sqle_reg_nwbindery) == 184 && offsetof(sqle_reg_nwbindery, pswd) == 52);
