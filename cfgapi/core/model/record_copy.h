#pragma once

#include "cfgapi/core/model/model.h"

namespace vyr {

// A copy of the node's protocol record, or null when it has none or there is no memory.
void* copyProtocolRecord(const cfgNode& node);

}  // namespace vyr
