// Any bytes make a response file that reads without a fault: every valid entry has a value, is
// found again by its name, and the agents' limits can be checked against each other.
#include <cstdint>
#include <cstdio>

#include "installer/batch/response/response_file.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!stream) return 0;
  vyr::ResponseFile file(stream);
  for (int32_t i = 0; i < file.numberOfKeywords(); ++i) {
    const vyr::keyword* entry = file.getKeyword(i);
    if (entry->getStatus() == vyr::KeywordStatus::Valid) check(entry->getValue() != nullptr);
    if (entry->getName()) {
      const int32_t found = file.getKeywordIndex(entry->getName(), 0);
      check(found >= 0 && found <= i);
    }
  }
  for (const int32_t group :
       {vyr::AgentGroup::Instance, vyr::AgentGroup::DataLink, vyr::AgentGroup::ControlServer}) {
    file.CheckAgentKeywords(group);
  }
  check(file.getStatus() >= vyr::ResponseStatus::Valid &&
        file.getStatus() <= vyr::ResponseStatus::OutOfMemory);
  std::fclose(stream);
  return 0;
}
