// Reading one profile file into a tree, by its exact path.
#pragma once

#include <string>

#include "cfgapi/core/control_block.h"

namespace vyr {

// As a build of the profile or discover tree in replace mode from a list of this one file, but a
// blank or "*" in the name is part of it.
int buildTreeOfFile(cfgIntCB* cb, int listType, const std::string& path, sqlca* ca);

}  // namespace vyr
