// Any descriptor: the repairs read and write only within it, and a repaired one needs no more.
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/catfixup/packed_descriptor.h"

namespace {

void check(bool condition) {
  // A trap stops the process in every build, also where NDEBUG removes assert, and the fuzzer
  // records it as a crash.
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> descriptor(data, data + size);
  const std::vector<uint8_t> original = descriptor;
  const std::optional<int> repaired = vyr::catfixup::fix_index_entries(descriptor);
  if (!repaired) check(descriptor == original);
  // The comparison is with an optional, so a second pass that refuses the descriptor fails the
  // check just as one that repairs more.
  if (repaired) check(vyr::catfixup::fix_index_entries(descriptor) == 0);
  vyr::catfixup::fix_version_name(descriptor);
  check(descriptor.size() == size);

  const auto piece = [&](int32_t position) -> std::optional<std::string_view> {
    const size_t at = static_cast<size_t>(position - 1);
    // Positions count from 1. Beyond the end the piece is empty, which means the end of the data
    // and not a failure.
    if (at >= size) return std::string_view();
    return std::string_view(reinterpret_cast<const char*>(data) + at,
                            std::min<size_t>(size - at, vyr::catfixup::kPieceSize));
  };
  const vyr::catfixup::ReadResult read =
      vyr::catfixup::read_descriptor(static_cast<uint32_t>(size), piece);
  if (!read.failure) check(std::memcmp(read.descriptor.data(), data, size) == 0);
  return 0;
}
