// A table's packed descriptor, as the engine stores it in its catalog, and the two repairs that
// catfixup makes in it. Integers are little-endian. Every offset, length and count is checked
// against the descriptor's length before it is used: a descriptor that fails a check is damaged,
// and nothing in it is changed.
//
//   offset   0  u32  total length
//   offset  60  u32  offset of the index area, 0 without indexes
//   offset  68  u16  number of index entries
//   offset 364  u8   length of the first column's name (the version table)
//   offset 448       the first column's name
//
// An index entry (sqlrg_id): u16 length parts A and B at 2 and 4, an s16 at 8 that must not be
// 0, and at 248 the u32 offset of its logical name from the entry's start (0: none). A logical
// name (sqlrg_1pt_name) is a signed length byte and the name; it takes length + 1 bytes, raised to
// a multiple of 8. An entry is as long as its logical name's offset and the name's bytes, or
// without one, parts A and B; the next entry follows it. An entry shorter than its own fields,
// or a name inside them, is damage.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "common/memory_block.h"

namespace vyr::catfixup {

inline constexpr uint32_t kLengthOffset = 0;
inline constexpr uint32_t kIndexAreaOffset = 60;
inline constexpr uint32_t kIndexCountOffset = 68;
inline constexpr uint32_t kFirstNameLengthOffset = 364;
inline constexpr uint32_t kFirstNameOffset = 448;

inline constexpr uint32_t kPartAOffset = 2;
inline constexpr uint32_t kPartBOffset = 4;
inline constexpr uint32_t kIndexFlagOffset = 8;
inline constexpr uint32_t kLogicalNameOffset = 248;
inline constexpr uint32_t kIndexEntryFields = 252;  // Bytes of an entry that are read.
inline constexpr int16_t kIndexFlagRepaired = 8;

inline constexpr std::string_view kMisspeltVersionName = "VERSIONNUNBER";
inline constexpr std::string_view kVersionName = "VERSIONNUMBER";

constexpr uint32_t sqlo_align8(uint32_t length) { return (length + 7) & ~7U; }

// Sets the field at offset 8 of every index entry where it is 0. Returns how many it set, or
// nothing when the descriptor is damaged.
std::optional<int> fix_index_entries(std::span<uint8_t> descriptor);

enum class VersionName { Repaired, Corrupted };

// Writes "VERSIONNUMBER" over the version table's misspelt first column name.
VersionName fix_version_name(std::span<uint8_t> descriptor);

// Reads a descriptor of `length` bytes in pieces: `piece` gets the position of the next piece,
// from 1, and returns its bytes, or nothing on failure. An empty piece ends the reading. Returns
// the descriptor, or nothing when there is no memory for it, a piece failed, the pieces ended
// early, or its first word is not its length.
// A length beyond kMaxDescriptor is damaged, not allocated: the catalog's own word for it cannot
// be trusted that far.
using PieceReader = std::function<std::optional<std::string_view>(int32_t position)>;
inline constexpr int32_t kPieceSize = 5000;
inline constexpr uint32_t kMaxDescriptor = 64 << 20;

enum class ReadFailure { NoMemory, Piece, Short, WrongLength };
struct ReadResult {
  MemoryBlock<uint8_t> room;  // From the memory service, which may have none to give.
  std::span<uint8_t> descriptor;
  std::optional<ReadFailure> failure;
  uint32_t firstWord = 0;
};
ReadResult read_descriptor(uint32_t length, const PieceReader& piece);

}  // namespace vyr::catfixup
