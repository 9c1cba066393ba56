// Where a profile's file and its backup lie: the install path, or "." without one.
#pragma once

#include <string>

#include "common/field.h"
#include "platform/libvyr/instance.h"

namespace vyr {

class ProfilePaths {
 public:
  explicit ProfilePaths(const char* name) {
    char directory[kInstallPathSize];
    if (sqloipth(directory) != 0) copyField(directory, ".");
    const std::string base = std::string(textOf(directory, sizeof directory)) + '/' + name;
    valid_ = copyField(profile_, base + ".prf") && copyField(backup_, base + ".bak");
  }

  // False when a path would be longer than 255 characters.
  bool valid() const { return valid_; }
  const char* profile() const { return profile_; }
  const char* backup() const { return backup_; }

 private:
  static constexpr size_t kMaxPath = 256;

  char profile_[kMaxPath];
  char backup_[kMaxPath];
  bool valid_;
};

}  // namespace vyr
