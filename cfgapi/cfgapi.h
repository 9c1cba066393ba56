// The one header of a configuration front end.
//
// A front end drives the library through cfgicfa: code 0 opens a handle, code -1 closes it, and
// every other code names one operation and passes its request record (requests.h). The result is
// 0, a warning, or an error of results.h; a failure that the client library reported comes back
// as that library's own sqlcode. After every call but -1, `message` and `explanation` point to
// the texts of a failure, and a caller uses these pointers as they are after each call, never a
// copy taken before: an operation may have replaced the message buffer.
//
// The library owns the control block, both buffers and every model object reachable from it. A
// pointer to a model object handed back in a record stays valid until an operation rebuilds the
// list that holds it (the instance tree: codes 1 and 69) or code -1.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/remote_records.h"
#include "cfgapi/core/reporting/reporting.h"
#include "cfgapi/core/requests.h"
#include "cfgapi/core/results.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/remote/remote_requests.h"
#include "platform/api.h"

VYR_API_BEGIN

long cfgicfa(long code, cfgIntCB** handle, void* reserved, void* request, char** message,
             char** explanation);

// The entry of the remote-server requests (remote_requests.h), with handles of its own: code 0
// opens one, code -1 closes it.
int cfgisfa(long code, cfgsIntCB** handle, void* reserved, void* request, char** message,
            char** explanation);

VYR_API_END
