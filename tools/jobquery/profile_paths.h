// Where a profile's file and its backup lie: the install path, or "." without one.
#pragma once

#include <cstdio>

#include "platform/libvyr/instance.h"

namespace vyr {

class ProfilePaths {
 public:
  explicit ProfilePaths(const char* name) {
    char directory[kInstallPathSize];
    if (sqloipth(directory) != 0) std::snprintf(directory, sizeof directory, ".");
    valid_ = fits(std::snprintf(profile_, sizeof profile_, "%s%c%s.prf", directory, '/', name)) &&
             fits(std::snprintf(backup_, sizeof backup_, "%s%c%s.bak", directory, '/', name));
  }

  // False when a path would be longer than 255 characters.
  bool valid() const { return valid_; }
  const char* profile() const { return profile_; }
  const char* backup() const { return backup_; }

 private:
  static constexpr size_t kMaxPath = 256;
  static bool fits(int length) { return length >= 0 && static_cast<size_t>(length) < kMaxPath; }

  char profile_[kMaxPath];
  char backup_[kMaxPath];
  bool valid_;
};

}  // namespace vyr
