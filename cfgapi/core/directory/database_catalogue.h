// The database catalogue without its first step: the node that leads to the database's system,
// its DCS entry and its database directory entry. The exported cfgCatalogDB runs the
// administration nodes of a profile that is being read first, and then this.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/core/requests.h"

namespace vyr {

// Reports its own failures through `op`, whose sqlca it fills.
int catalogueDatabase(cfgIntCB* cb, struct cfgCatalogDB& request, Operation& op);

}  // namespace vyr
