// Reading a profile file through the client library's INI service, and the names of its groups,
// keys and values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// One keyed read: the value cut to `size` - 1 characters, and the service's count (0 when the key
// is absent or empty, negative when the service failed).
struct ProfileValue {
  int count = 0;
  std::string text;

  bool empty() const { return count <= 0; }
};
ProfileValue readProfileValue(const char* path, const char* group, const char* key, size_t size);

// The values of one group of one file.
class ProfileSection {
 public:
  ProfileSection(const char* path, const char* group) : path_(path), group_(group) {}
  ProfileValue read(const char* key, size_t size) const {
    return readProfileValue(path_, group_, key, size);
  }
  std::string text(const char* key, size_t size) const { return read(key, size).text; }

 private:
  const char* path_;
  const char* group_;
};

// The names of a list, as the service returns it for a null group (the groups) or a null key
// (the keys of a group), in file order. The block grows until the list fits. `count` is the
// service's answer for the last read; `noMemory` is set when a block could not be had.
struct ProfileNames {
  int count = 0;
  bool noMemory = false;
  int memoryAnswer = 0;
  std::vector<std::string> names;
};
ProfileNames readProfileNames(const char* path, const char* group);

// The part of a group name before its first ">", and the part after it.
std::string_view groupPrefix(std::string_view group);
std::string_view groupQualifier(std::string_view group);

// The group of a node for a qualifier, "%s>%s".
std::string qualifiedGroup(std::string_view prefix, std::string_view qualifier);

// The path and the group name of a read, with the sizes of the buffers that the readers use.
inline constexpr size_t kFileContentSize = 81;
inline constexpr size_t kSystemNameSize = 22;
inline constexpr size_t kInstanceNameSize = 9;
inline constexpr size_t kCommentSize = 31;
inline constexpr size_t kAuthenticationSize = 21;
inline constexpr size_t kProtocolListSize = 33;
inline constexpr size_t kNodeTypeSize = 5;
inline constexpr size_t kListBlockSize = 4096;

}  // namespace vyr
