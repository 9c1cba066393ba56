#pragma once

#include <string>

namespace vyr {

// Replaces what a node name may not hold by "#".
void makeNodeNameValid(std::string& name);

}  // namespace vyr
