// Any bytes make a response file that reads without a fault.
#include <cstdint>
#include <cstdio>

#include "installer/batch/response/response_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!stream) return 0;
  vyr::ResponseFile file(stream);
  for (int32_t i = 0; i < file.numberOfKeywords(); ++i) {
    const vyr::keyword* entry = file.getKeyword(i);
    if (entry->getStatus() == vyr::KeywordStatus::Valid && !entry->getValue()) __builtin_trap();
  }
  std::fclose(stream);
  return 0;
}
