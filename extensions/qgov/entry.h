// The hook's exported entries, besides runQueryLatch.
#pragma once

#include "platform/api.h"
#include "platform/query_latch.h"

VYR_API_BEGIN

// The SIGINT and SIGTERM handler while a call cancels on signals.
void handleKillSignals(int signal);

VYR_API_END

namespace vyr::qgov {

// Whether the call cancels its job on SIGINT and SIGTERM: run mode 'R' or 'C' with the flag set.
bool isCancelJobWhenSignal(const QLParms& parms);

}  // namespace vyr::qgov
