/*
 * Assembles a table's packed descriptor from pieces that a caller supplies, and repairs it in
 * memory. read_descriptor comes first, as it establishes that the bytes are whole and agree with
 * their own length word; the two repairs then work in place on its span. Neither repair writes
 * before its checks have passed, so a refused descriptor keeps its bytes. Storing the result is
 * left to the caller.
 */
#include "tools/catfixup/packed_descriptor.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace vyr::catfixup {
namespace {

// Copying allows unaligned offsets. The bytes are taken in the host's order, so the layout
// presumes a little-endian host. The range is not checked here; the callers do that first.
template <typename T>
T load(std::span<const uint8_t> bytes, uint64_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The length of the entry at `entry`, or nothing when it does not lie within the descriptor.
std::optional<uint64_t> entryLength(std::span<const uint8_t> d, uint64_t entry) {
  // Offsets are added in 64 bits, so a large 32-bit one cannot wrap round and pass the check.
  if (entry + kIndexEntryFields > d.size()) return std::nullopt;
  const uint32_t nameOffset = load<uint32_t>(d, entry + kLogicalNameOffset);
  uint64_t length = 0;
  if (nameOffset != 0) {
    if (nameOffset < kIndexEntryFields || entry + nameOffset >= d.size()) return std::nullopt;
    const auto nameLength = static_cast<int8_t>(d[entry + nameOffset]);
    if (nameLength < 0) return std::nullopt;
    // A name of 10 characters at offset 252 takes 11 bytes, raised to 16, so the entry is 268
    // bytes long.
    length = nameOffset + sqlo_align8(static_cast<uint32_t>(nameLength) + 1);
  } else {
    length =
        uint64_t{load<uint16_t>(d, entry + kPartAOffset)} + load<uint16_t>(d, entry + kPartBOffset);
  }
  // A shorter entry would overlap the next, which a repair of one would then change.
  if (length < kIndexEntryFields || entry + length > d.size()) return std::nullopt;
  return length;
}

}  // namespace

std::optional<int> fix_index_entries(std::span<uint8_t> descriptor) {
  if (descriptor.size() < kIndexCountOffset + sizeof(uint16_t)) return std::nullopt;
  const uint32_t area = load<uint32_t>(descriptor, kIndexAreaOffset);
  if (area == 0) return 0;
  const uint16_t count = load<uint16_t>(descriptor, kIndexCountOffset);

  // Checked whole first, so that a damaged descriptor is left as it was.
  std::vector<uint64_t> entries;
  uint64_t entry = area;
  for (uint16_t i = 0; i < count; ++i) {
    const std::optional<uint64_t> length = entryLength(descriptor, entry);
    if (!length) return std::nullopt;
    entries.push_back(entry);
    entry += *length;
  }
  int repaired = 0;
  for (const uint64_t at : entries) {
    if (load<int16_t>(descriptor, at + kIndexFlagOffset) != 0) continue;
    std::memcpy(descriptor.data() + at + kIndexFlagOffset, &kIndexFlagRepaired,
                sizeof kIndexFlagRepaired);
    ++repaired;
  }
  return repaired;
}

VersionName fix_version_name(std::span<uint8_t> descriptor) {
  if (descriptor.size() <= kFirstNameLengthOffset) return VersionName::Corrupted;
  const uint8_t length = descriptor[kFirstNameLengthOffset];
  // The new name must take the place of the old one exactly.
  if (length != kMisspeltVersionName.size() || kFirstNameOffset + length > descriptor.size()) {
    return VersionName::Corrupted;
  }
  uint8_t* name = descriptor.data() + kFirstNameOffset;
  if (std::memcmp(name, kMisspeltVersionName.data(), length) != 0) return VersionName::Corrupted;
  std::memcpy(name, kVersionName.data(), kVersionName.size());
  return VersionName::Repaired;
}

ReadResult read_descriptor(uint32_t length, const PieceReader& piece) {
  ReadResult result;
  if (length > kMaxDescriptor) {
    result.failure = ReadFailure::Short;
    return result;
  }
  // A length of 0 still asks for 1 byte; it is refused below as too short to hold the first word.
  if (allocate(result.room, std::max<uint32_t>(length, 1)) != 0) {
    result.failure = ReadFailure::NoMemory;
    return result;
  }
  // A view into `room`, so it can be used only while the room is kept.
  result.descriptor = {result.room.get(), length};
  uint64_t read = 0;
  for (int64_t position = 1; read < length; position += kPieceSize) {
    // Checked before the position is narrowed to 32 bits for the reader.
    if (position > INT32_MAX) {
      result.failure = ReadFailure::Piece;
      return result;
    }
    const std::optional<std::string_view> bytes = piece(static_cast<int32_t>(position));
    if (!bytes) {
      result.failure = ReadFailure::Piece;
      return result;
    }
    if (bytes->empty()) break;
    // For 12000 bytes the pieces start at 1, 5001 and 10001, and at most 2000 bytes of the last
    // are taken, so a piece that brings more cannot overrun the room.
    const size_t taken = std::min<uint64_t>(bytes->size(), length - read);
    std::memcpy(result.descriptor.data() + read, bytes->data(), taken);
    read += taken;
  }
  if (read < length || length < sizeof(uint32_t)) {
    result.failure = ReadFailure::Short;
    return result;
  }
  result.firstWord = load<uint32_t>(result.descriptor, kLengthOffset);
  if (result.firstWord != length) result.failure = ReadFailure::WrongLength;
  return result;
}

}  // namespace vyr::catfixup
