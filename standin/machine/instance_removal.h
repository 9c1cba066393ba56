#pragma once

#include <string>

#include "standin/machine/machine.h"

namespace vyr::standin {

// Takes the instance off the instance list, and off VYRADMINSERVER when it is the
// administration server, then removes its directory. Its owner's account stays.
Status dropInstance(const Machine& machine, const std::string& name);

}  // namespace vyr::standin
