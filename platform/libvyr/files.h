// Files and directory searches.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

using sqlo_file = int;

namespace OpenOption {
enum Value : uint32_t {
  Exclusive = 0x001,  // OsError::InUse while another handle has the file with this option.
  Create = 0x002,
  Read = 0x004,
  Write = 0x008,
  Truncate = 0x010,
  Durable = 0x100,  // Closing waits until the data is on the disk.
};
}  // namespace OpenOption

enum class SeekOrigin : int { Start = 0, Current = 1, End = 2 };

struct sqlo_file_stats {
  uint64_t size;
};

struct sqlo_find_entry {
  char reserved[31];
  char name[257];
};
static_assert(sizeof(sqlo_find_entry) == 288);

using sqlo_find_handle = struct sqlo_search*;

inline constexpr int kFindAnyEntry = 23;

VYR_API_BEGIN

int sqloopenp(const char* path, uint32_t options, uint32_t permissions, sqlo_file* file);
int sqloclose(sqlo_file file);
int sqloclose_int(sqlo_file file);
int sqlodelete(const char* path);

// Reads fewer than `size` bytes only at the end of the file, which is no failure.
int sqloread(sqlo_file file, void* buffer, size_t size, size_t* count);
int sqlowrite(sqlo_file file, const void* bytes, size_t size, size_t* count);

// `position`, which may be null, receives the new distance from the start.
int sqlochgfileptr(sqlo_file file, int64_t offset, SeekOrigin origin, uint64_t* position);
int sqloFileStats(sqlo_file file, sqlo_file_stats* stats);

// The current directory. `drive` is 0.
int sqloqcurdrvdir(int drive, char* buffer, size_t capacity);

// Finds the files that match a path, in whose last part "*" stands for any run of characters.
// `count` holds the room in `entries` and receives the number filled. OsError::EndOfFile means no
// (further) match, OsError::NoSuchDirectory that there is nowhere to look. Only a first call that
// returns 0 opens a search, which the caller closes.
int sqlofindf2(const char* pattern, sqlo_find_handle* search, sqlo_find_entry* entries,
               uint32_t* count, int attributes);
int sqlofindn2(sqlo_find_handle search, sqlo_find_entry* entries, uint32_t* count, int attributes);
int sqlofindclose(sqlo_find_handle search);

VYR_API_END
