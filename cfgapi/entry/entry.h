// The pieces of cfgicfa: the opening of a handle and the table of served codes.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/reporting/operation.h"

namespace vyr {

// Fills a new control block: the local instances, the protocols, the gateway flag, the NetBIOS
// adapter and both configuration mirrors. The result is that of code 0.
int initializeHandle(cfgIntCB& cb, cfgInitData* data, sqlca* ca, Operation& op);

// Runs a code from 1 on, or refuses one that is not served with -3000 reason 12.
int dispatchRequest(long code, cfgIntCB& cb, void* request, sqlca* ca, Operation& op);

}  // namespace vyr
