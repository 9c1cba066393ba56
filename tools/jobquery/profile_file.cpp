// Reading and writing a profile's file. A file is taken only when every offset, length and
// terminator in it holds, and its cells follow one another forwards, so no walk can loop.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/libvyr.h"
#include "tools/jobquery/ae_profile.h"

namespace vyr {
namespace {

template <typename Cell>
Cell cellAt(const uint8_t* block, uint64_t offset) {
  Cell cell;
  std::memcpy(&cell, block + offset, sizeof cell);  // A damaged file need not be aligned.
  return cell;
}

template <typename Cell>
void putCell(uint8_t* block, uint64_t offset, const Cell& cell) {
  std::memcpy(block + offset, &cell, sizeof cell);
}

// The name cells that were read, in the order of their offsets.
struct NameTable {
  NameTable(const NameTable&) = delete;
  NameTable& operator=(const NameTable&) = delete;
  explicit NameTable(size_t capacity)
      : names(new (std::nothrow) AEName*[capacity]), capacity(capacity) {}
  ~NameTable() { delete[] names; }

  AEName* at(uint32_t offset) const {
    AEName* const* begin = names;
    AEName* const* end = names + count;
    AEName* const* found =
        std::lower_bound(begin, end, offset,
                         [](const AEName* name, uint32_t value) { return name->offset < value; });
    return found != end && (*found)->offset == offset ? *found : nullptr;
  }

  AEName** names;
  size_t capacity;
  size_t count = 0;
};

// Where the name area ends, with the number of its cells; 0 when the chain is damaged.
uint64_t walkNames(const uint8_t* block, uint64_t length, size_t& count) {
  count = 0;
  for (uint64_t offset = 0;;) {
    if (offset + sizeof(NameCellHead) >= length) return 0;
    const char* text = reinterpret_cast<const char*>(block + offset + sizeof(NameCellHead));
    const uint64_t room = length - offset - sizeof(NameCellHead);
    const uint64_t textLength = strnlen(text, room);
    const uint64_t end = offset + nameCellSize(textLength);
    if (textLength == room || end > length) return 0;
    ++count;
    const uint32_t next = cellAt<NameCellHead>(block, offset).next;
    if (next == 0) return end;
    if (next < end) return 0;
    offset = next;
  }
}

// A name cell's record. The text stays in the block.
AEName* nameAt(const uint8_t* block, uint64_t offset) {
  AEName* name = new (std::nothrow) AEName;
  if (!name) return nullptr;
  name->text = reinterpret_cast<const char*>(block + offset + sizeof(NameCellHead));
  name->length = static_cast<uint32_t>(std::strlen(name->text));
  name->offset = static_cast<uint32_t>(offset);
  return name;
}

// The chain of an application's keys from `first`. `end` comes in as the end of the application's
// cell and goes out as the end of its last key.
bool takeKeys(const uint8_t* block, uint64_t length, const NameTable& table, uint64_t first,
              AEKey** tail, uint64_t& end) {
  for (uint64_t key = first; key != 0;) {
    if (key < end || key + sizeof(KeyCellHead) > length) return false;
    const KeyCellHead head = cellAt<KeyCellHead>(block, key);
    end = key + keyCellSize(head.length);
    AEKey* made = end <= length ? new (std::nothrow) AEKey : nullptr;
    if (!made) return false;
    *tail = made;
    tail = &made->next;
    made->name = table.at(head.name);
    if (!made->name) return false;
    ++made->name->references;
    made->length = head.length;
    made->data = block + key + sizeof(KeyCellHead);
    key = head.next;
  }
  return true;
}

// The applications from `area` on, each with its keys; the last must end the block.
bool takeAppls(const uint8_t* block, uint64_t length, uint64_t area, const NameTable& table,
               AEAppl** tail) {
  for (uint64_t offset = area; offset < length;) {
    if (offset + sizeof(ApplCell) > length) return false;
    const ApplCell cell = cellAt<ApplCell>(block, offset);
    AEAppl* appl = new (std::nothrow) AEAppl;
    if (!appl) return false;
    *tail = appl;
    tail = &appl->next;
    appl->name = table.at(cell.name);
    if (!appl->name) return false;
    ++appl->name->references;
    if (appl->name->applications++ == 0) appl->name->firstAppl = appl;
    uint64_t end = offset + sizeof(ApplCell);
    if (!takeKeys(block, length, table, cell.firstKey, &appl->keys, end)) return false;
    if (cell.more == 0) return end == length;
    offset = end;
  }
  return false;
}

// The length of the block that holds what is referred to.
uint64_t blockLengthOf(const AEName* names, const AEAppl* appls) {
  uint64_t length = 0;
  for (const AEName* name = names; name; name = name->next) {
    if (name->references > 0) length += nameCellSize(name->length);
  }
  for (const AEAppl* appl = appls; appl; appl = appl->next) {
    length += sizeof(ApplCell);
    for (const AEKey* key = appl->keys; key; key = key->next) length += keyCellSize(key->length);
  }
  return length;
}

// Lays out the names that something refers to, and gives each its new offset. Returns where the
// name area ends.
uint64_t putNames(uint8_t* block, AEName* names) {
  uint64_t offset = 0;
  AEName* previous = nullptr;
  for (AEName* name = names; name; name = name->next) {
    if (name->references == 0) continue;  // Nothing refers to it any more.
    name->offset = static_cast<uint32_t>(offset);
    if (previous)
      putCell(block, previous->offset, NameCellHead{name->offset, previous->references});
    putCell(block, offset, NameCellHead{0, name->references});
    std::memcpy(block + offset + sizeof(NameCellHead), name->text, name->length);
    offset += nameCellSize(name->length);
    previous = name;
  }
  return offset;
}

// Lays out the applications, each followed by its keys, from `offset` on.
void putAppls(uint8_t* block, uint64_t offset, const AEAppl* appls) {
  for (const AEAppl* appl = appls; appl; appl = appl->next) {
    const uint64_t start = offset;
    offset += sizeof(ApplCell);
    for (const AEKey* key = appl->keys; key; key = key->next) {
      const uint64_t end = offset + keyCellSize(key->length);
      const uint32_t next = key->next ? static_cast<uint32_t>(end) : 0;
      putCell(block, offset, KeyCellHead{next, key->name->offset, key->length, 0});
      if (key->length > 0)
        std::memcpy(block + offset + sizeof(KeyCellHead), key->data, key->length);
      offset = end;
    }
    const uint32_t firstKey = appl->keys ? static_cast<uint32_t>(start + sizeof(ApplCell)) : 0;
    const uint32_t more = appl->next ? static_cast<uint32_t>(offset) : 0;
    putCell(block, start, ApplCell{more, appl->name->offset, firstKey});
  }
}

}  // namespace

bool AEProfile::readProfile() {
  header_ = {kProfileMagic, 0, 0};
  ProfileHeader header{};
  size_t count = 0;
  // An empty file, new or not, gives nothing to read: an empty profile.
  if (sqloread(file_, &header, sizeof header, &count) != 0 || count == 0) return true;
  if (count < sizeof header || header.magic != kProfileMagic) return false;
  if (header.length == 0) return true;

  sqlo_file_stats stats{};
  if (sqloFileStats(file_, &stats) != 0 || header.length > stats.size - sizeof header) return false;
  block_ = new (std::nothrow) uint8_t[header.length];
  if (!block_) return false;
  blockLength_ = header.length;
  if (sqloread(file_, block_, blockLength_, &count) != 0 || count < blockLength_ || !takeCells()) {
    freeProfile();
    return false;
  }
  header_ = header;
  return true;
}

bool AEProfile::takeCells() {
  size_t nameCount = 0;
  const uint64_t area = walkNames(block_, blockLength_, nameCount);
  NameTable table(nameCount);
  if (area == 0 || !table.names) return false;

  index_.reserve(nameCount);
  AEName** nameTail = &names_;
  for (uint64_t offset = 0; table.count < nameCount;) {
    AEName* name = nameAt(block_, offset);
    if (!name) return false;
    *nameTail = name;
    nameTail = &name->next;
    table.names[table.count++] = name;
    index_.add(name);
    offset = cellAt<NameCellHead>(block_, offset).next;
  }
  return takeAppls(block_, blockLength_, area, table, &appls_);
}

bool AEProfile::writeProfile() {
  const uint64_t length = blockLengthOf(names_, appls_);
  if (length > UINT32_MAX - sizeof(ProfileHeader)) return false;
  header_.length = header_.lengthCopy = static_cast<uint32_t>(length);

  const uint64_t total = sizeof(ProfileHeader) + length;
  uint8_t* file = new (std::nothrow) uint8_t[total]();
  if (!file) return false;
  putCell(file, 0, ProfileHeader{kProfileMagic, header_.length, header_.length});
  uint8_t* block = file + sizeof(ProfileHeader);
  putAppls(block, putNames(block, names_), appls_);

  // Written first and cut after: a file cut short by a crash would read as damaged, whereas one
  // with old bytes behind the new block reads whole.
  size_t written = 0;
  bool ok = sqlochgfileptr(file_, 0, SeekOrigin::Start, nullptr) == 0 &&
            sqlowrite(file_, file, total, &written) == 0 && written == total &&
            sqlochgfilesize(file_, total) == 0;
  delete[] file;
  return ok;
}

}  // namespace vyr
