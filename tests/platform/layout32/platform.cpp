// Compiled with -m32: on the product's own word size, the records that hold pointers have the
// product's layout.
#include <cstddef>

#include "platform/libvyr.h"
#include "platform/program_id.h"
#include "platform/protoif.h"
#include "platform/sqlda.h"

static_assert(sizeof(void*) == 4);

static_assert(sizeof(sqlfupd) == 8);
static_assert(sizeof(sqlvar) == 44);
static_assert(sqldaSize(1) == 60);

static_assert(sizeof(caProIf_ctl_t) == 36);
static_assert(sizeof(caProIf_dbm_cfg_t) == 204);
static_assert(sizeof(caProIf_name_list_t) == 16);
static_assert(sizeof(caProIf_data_t) == 1716);
static_assert(offsetof(caProIf_data_t, libraryPath) == 18);
static_assert(offsetof(caProIf_data_t, tcpip.port) == 1428);
static_assert(offsetof(caProIf_data_t, netbios.nname) == 1155);
static_assert(offsetof(caProIf_data_t, ipxspx.password) == 1314);
static_assert(offsetof(caProIf_data_t, appc.symDestName) == 1148);
static_assert(offsetof(caProIf_data_t, appc.tpNameHex) == 1540);
static_assert(offsetof(caProIf_data_t, appc.localLinkAddress) == 1552);
static_assert(offsetof(caProIf_data_t, appc.localTpValue) == 1676);
static_assert(offsetof(caProIf_data_t, appc.quietMode) == 1712);

static_assert(sizeof(sqla_setdata_list) == 16);
static_assert(sizeof(sqloptions) == 8);
static_assert(sizeof(sqlopt) == 8);
