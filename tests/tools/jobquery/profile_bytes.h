// Profile files written byte by byte, as another program of the product would write them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyr::test {

inline std::string u32(uint32_t value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string padded(std::string_view bytes, size_t size) {
  std::string cell(bytes);
  cell.resize(size, '\0');
  return cell;
}

inline std::string nameCell(uint32_t next, uint32_t references, std::string_view name) {
  return padded(u32(next) + u32(references) + std::string(name) + '\0',
                4 * ((name.size() + 12) / 4));
}

inline std::string applCell(uint32_t more, uint32_t name, uint32_t firstKey) {
  return u32(more) + u32(name) + u32(firstKey);
}

inline std::string keyCell(uint32_t next, uint32_t name, std::string_view data) {
  return padded(u32(next) + u32(name) + u32(data.size()) + u32(0) + std::string(data),
                4 * ((data.size() + 19) / 4));
}

inline std::string profileFile(std::string_view block) {
  return u32(0x03010000) + u32(block.size()) + u32(block.size()) + std::string(block);
}

}  // namespace vyr::test
