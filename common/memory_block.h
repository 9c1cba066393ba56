#pragma once

#include <cstring>
#include <memory>

#include "platform/libvyr.h"

namespace vyr {

struct ReturnBlock {
  void operator()(void* block) const { sqlofmblkEx(block); }
};

// An array of plain records from the client library's memory service.
template <typename T>
using MemoryBlock = std::unique_ptr<T[], ReturnBlock>;

// Gives `block` room for `count` cleared elements. Returns the memory service's result.
template <typename T>
[[nodiscard]] int allocate(MemoryBlock<T>& block, size_t count) {
  void* memory = nullptr;
  const int rc = sqlogmblk(0, count * sizeof(T), 0, &memory);
  block.reset(rc == 0 ? static_cast<T*>(std::memset(memory, 0, count * sizeof(T))) : nullptr);
  return rc;
}

}  // namespace vyr
