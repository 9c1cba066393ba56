// Compiled with -m32: the records of the service tools have the product's layout.
#include <cstddef>

#include "platform/libvyr.h"
#include "platform/process_table.h"

static_assert(sizeof(void*) == 4);

static_assert(sizeof(proc_slot) == 32);
static_assert(sizeof(SQLB_TBSCONTQRY_DATA) == 292);
static_assert(sizeof(sqleRDSdiagInfo) == 12);
static_assert(offsetof(sqleRDSdiagInfo, data) == 8);
