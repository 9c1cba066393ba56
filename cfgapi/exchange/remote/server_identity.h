// What the sqlca of an attach tells about the server: its version and its platform.
#pragma once

#include <optional>

#include "platform/sqlca.h"

namespace vyr {

// The two digits of the reporter field, or 0 when they are no number.
int serverVersion(const sqlca& attach);

// The platform code of the product that the fifth token names; 0 for a product that no row
// knows. Nothing when the sqlca carries no fifth token.
std::optional<int> serverPlatform(const sqlca& attach);

}  // namespace vyr
