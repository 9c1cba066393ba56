/*
 * Reads values and name lists from a profile through the client library's INI service, and splits
 * and joins group names at the ">" mark. A keyed read returns text only for a positive count, so
 * callers test the count to tell a failure from an empty value. A name list is fetched into a
 * temporary block, copied into strings and the block freed before returning.
 */
#include "cfgapi/exchange/profile_file.h"

#include <cstring>

#include "platform/libvyr.h"

namespace vyr {

ProfileValue readProfileValue(const char* path, const char* group, const char* key, size_t size) {
  std::string buffer(size, '\0');
  ProfileValue value;
  value.count = CLI_iniReadStr(path, group, key, buffer.data(), static_cast<int>(size), "", 0);
  if (value.count > 0) {
    buffer.resize(std::strlen(buffer.c_str()));
    value.text = std::move(buffer);
  }
  return value;
}

ProfileNames readProfileNames(const char* path, const char* group) {
  ProfileNames list;
  // A list that fills nine tenths of its block may have been cut; read it again with more room.
  for (size_t size = kListBlockSize;; size += kListBlockSize) {
    void* block = nullptr;
    if (const int answer = sqlogmblk(0, size, 0, &block)) {
      list.noMemory = true;
      list.memoryAnswer = answer;
      return list;
    }
    char* names = static_cast<char*>(block);
    list.count = CLI_iniReadStr(path, group, nullptr, names, static_cast<int>(size), "", 0);
    // For the first block of 4096 bytes the limit is 409 * 9 = 3681; a count of 3682 reads again
    // with 8192.
    if (list.count > static_cast<int>(size / 10 * 9)) {
      sqlofmblkEx(block);
      continue;
    }
    // Names are separated by null characters: "A\0BC\0" gives "A" at 0 and "BC" at 2. An empty
    // name ends the list.
    for (int at = 0; list.count > 0 && at < list.count && names[at] != '\0';) {
      const size_t length = strnlen(names + at, static_cast<size_t>(list.count - at));
      list.names.emplace_back(names + at, length);
      at += static_cast<int>(length) + 1;
    }
    sqlofmblkEx(block);
    return list;
  }
}

std::string_view groupPrefix(std::string_view group) { return group.substr(0, group.find('>')); }

std::string_view groupQualifier(std::string_view group) {
  // Only the first mark splits: "NODE>a>b" has the qualifier "a>b".
  const size_t mark = group.find('>');
  return mark == std::string_view::npos ? std::string_view() : group.substr(mark + 1);
}

std::string qualifiedGroup(std::string_view prefix, std::string_view qualifier) {
  std::string group(prefix);
  group += '>';
  group += qualifier;
  return group;
}

}  // namespace vyr
