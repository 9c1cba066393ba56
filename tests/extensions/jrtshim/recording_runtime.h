// An embedded-SQL run time that only records how it was called. It takes the place of libvyr's
// for the program that links it, and checks that no variable is set outside its list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sqlca.h"

namespace vyr::test {

struct RecordedCalls {
  std::vector<std::string> calls;
  std::vector<std::string> faults;            // Variables set outside their lists.
  std::map<const void*, std::string> labels;  // How to show data addresses.
  std::vector<uint8_t> programId;             // As the last sqlastrt saw it.
  int32_t prepareResult = 0;                  // The sqlcode that a PREPARE leaves.
};

// Starts a fresh record.
RecordedCalls& recordCalls();

}  // namespace vyr::test
