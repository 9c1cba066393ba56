// The login profile of an instance's owner reads the instance's environment script, so that the
// owner's login shell, whatever it is, has the instance selected and the product's programs at
// hand. The profile is the owner's own file: it is changed with the owner's rights alone.
#pragma once

#include <string>

#include "standin/machine/status.h"

namespace vyr::standin {

// The line that reads `script`, once, in the profile of `user`; it is added when missing.
Status addToLoginProfile(const std::string& user, const std::string& script);
// Takes the line out again, and leaves the rest of the profile as it is.
Status removeFromLoginProfile(const std::string& user, const std::string& script);

}  // namespace vyr::standin
