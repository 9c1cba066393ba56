#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/machine/machine.h"

namespace vyr::standin {

// The registry variables of a whole machine, or of one instance. Names are kept in upper case.
class RegistryProfile {
 public:
  explicit RegistryProfile(const Machine& machine) : file_(machine.globalRegistryFile()) {}
  explicit RegistryProfile(const Instance& instance) : instance_(instance) {}

  // In the order in which they were first set.
  Outcome<std::vector<Setting>> variables() const;
  Outcome<std::optional<std::string>> find(std::string_view name) const;

  Status set(std::string_view name, std::string_view value) const;

  // Removing a variable that is not set is no failure.
  Status remove(std::string_view name) const;

 private:
  std::string file_;
  std::optional<Instance> instance_;
};

// The value in force for an instance: its own, or else the machine's.
Outcome<std::optional<std::string>> lookUpVariable(const Instance& instance, std::string_view name);

}  // namespace vyr::standin
