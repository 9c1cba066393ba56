// Whether the query governor traps the queries of this process.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

namespace GovernorTrap {
enum Value : int32_t { Enable = 1, Disable = 2, Exempt = 3 };
}  // namespace GovernorTrap

VYR_API_BEGIN

// Exempt takes this process's queries out of the governor's hands until it ends.
int VQG_EnableDisableTrap_api(int32_t request, sqlca* ca);

VYR_API_END
