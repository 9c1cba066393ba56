#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "standin/machine/machine.h"

namespace vyr::standin {

// The TCP entries of a services file.
class Services {
 public:
  struct Line {
    std::vector<std::string_view> names;  // The service, then its aliases.
    int port;
  };

  explicit Services(std::string_view text);

  static Outcome<std::shared_ptr<const Services>> of(const Machine& machine);

  // Nothing for a comment, a malformed line or another protocol's.
  static std::optional<Line> parseLine(std::string_view line);

  std::optional<int> portOf(std::string_view name) const;
  bool usesPort(int port) const { return used_.contains(port); }

 private:
  std::unordered_map<std::string, int> ports_;
  std::unordered_set<int> used_;
};

}  // namespace vyr::standin
