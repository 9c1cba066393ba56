// The database manager configuration of an instance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/machine/machine.h"
#include "standin/machine/parameters.h"

namespace vyr::standin {

class Configuration {
 public:
  // The defaults.
  Configuration() = default;

  static Outcome<Configuration> read(const Instance& instance);

  std::string value(ConfigToken token) const;

 private:
  std::map<ConfigToken, std::string> changed_;
};

// Sets parameters or monitor switches by name: all of them, or none.
Status updateConfiguration(const Instance& instance, const std::vector<Setting>& changes);

}  // namespace vyr::standin
