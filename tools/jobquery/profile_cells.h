// The cells of a profile: their layout in the file, and their form in memory.
//
// The file is a 12-byte header and a data block of N bytes. The block holds the name cells, then
// each application cell followed by its key cells. Offsets count from the start of the block;
// integers are unsigned 32-bit in host byte order.
//
//   name cell         next name cell (0: the last), reference count, the name and its NUL,
//                     padding to 4 * floor((length + 12) / 4) bytes
//   application cell  0 for the last application, else not 0; its name cell; its first key cell
//                     (its own offset + 12), or 0 without keys
//   key cell          next key cell of the application (0: the last), its name cell, data
//                     length D, a flag word written as 0, the data, padding to
//                     4 * floor((D + 19) / 4) bytes
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr {

inline constexpr uint32_t kProfileMagic = 0x03010000;

struct ProfileHeader {
  uint32_t magic;
  uint32_t length;      // N.
  uint32_t lengthCopy;  // N again; written, never read.
};
static_assert(sizeof(ProfileHeader) == 12);

struct NameCellHead {
  uint32_t next;
  uint32_t references;
};
static_assert(sizeof(NameCellHead) == 8);

struct ApplCell {
  uint32_t more;
  uint32_t name;
  uint32_t firstKey;
};
static_assert(sizeof(ApplCell) == 12);

struct KeyCellHead {
  uint32_t next;
  uint32_t name;
  uint32_t length;
  uint32_t flag;
};
static_assert(sizeof(KeyCellHead) == 16);

constexpr uint64_t nameCellSize(uint64_t length) { return 4 * ((length + 12) / 4); }
constexpr uint64_t keyCellSize(uint64_t length) { return 4 * ((length + 19) / 4); }
static_assert(nameCellSize(1) == 12 && nameCellSize(4) == 16 && keyCellSize(4) == 20);

struct AEAppl;

// A name, shared by the applications and keys that refer to it. A name that was read points into
// the profile's data block; a newer one owns its text.
struct AEName {
  AEName* next = nullptr;
  uint32_t references = 0;      // Application and key cells.
  uint32_t applications = 0;    // Of those, application cells.
  AEAppl* firstAppl = nullptr;  // The first application of this name in list order.
  AEName* sameHash = nullptr;
  size_t hash = 0;
  const char* text = nullptr;
  uint32_t length = 0;
  uint32_t offset = 0;  // Where the last write put it.
  bool ownsText = false;
};

struct AEKey {
  AEKey* next = nullptr;
  AEName* name = nullptr;
  uint32_t length = 0;
  uint32_t flag = 0;  // 1 for a key made since the profile was read.
  const uint8_t* data = nullptr;
  bool ownsData = false;
};

struct AEAppl {
  AEAppl* next = nullptr;
  AEName* name = nullptr;
  AEKey* keys = nullptr;
};

// Finds a name by its text. It grows as names are added; when it cannot, it stays correct and
// becomes slower.
class NameIndex {
 public:
  NameIndex() = default;
  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;
  ~NameIndex() { delete[] buckets_; }

  // Until clear(), false once a name could not be added: find() may then miss.
  bool complete() const { return complete_; }
  AEName* find(const char* text, size_t length) const;
  // A name whose text is there already is not added: the first of the list stays the one found.
  void add(AEName* name);
  // Makes room for `count` names in all, so that adding them needs no growth.
  void reserve(size_t count);
  void clear();

 private:
  static size_t hash(const char* text, size_t length);
  void grow(size_t count);
  AEName* find(const char* text, size_t length, size_t hash) const;

  AEName** buckets_ = nullptr;
  size_t bucketCount_ = 0;
  size_t count_ = 0;
  bool complete_ = true;
};

}  // namespace vyr
