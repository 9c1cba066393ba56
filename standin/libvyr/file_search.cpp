#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/field.h"
#include "platform/libvyr/files.h"
#include "standin/machine/os_error.h"

using namespace vyr;
using namespace vyr::standin;
namespace fs = std::filesystem;

struct sqlo_search {
  std::vector<std::string> names;
  size_t next = 0;
};

namespace {

// Only "*" is special to a search.
std::string toShellPattern(std::string_view pattern) {
  std::string escaped;
  for (const char c : pattern) {
    if (c == '?' || c == '[' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

int findMatches(const fs::path& pattern, std::vector<std::string>& names) {
  const std::string wanted = toShellPattern(pattern.filename().string());
  std::error_code error;
  for (fs::directory_iterator entry(pattern.has_parent_path() ? pattern.parent_path() : ".", error),
       end;
       entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (fnmatch(wanted.c_str(), name.c_str(), 0) == 0) names.push_back(name);
  }
  errno = error.value();
  if (errno == ENOENT || errno == ENOTDIR) return OsError::NoSuchDirectory;
  if (error) return lastOsError();
  std::ranges::sort(names);
  return names.empty() ? OsError::EndOfFile : 0;
}

}  // namespace

int sqlofindf2(const char* pattern, sqlo_find_handle* search, sqlo_find_entry* entries,
               uint32_t* count, int attributes) {
  if (!pattern || !search || !entries || !count || *count == 0) return OsError::BadArgument;
  *search = nullptr;
  std::vector<std::string> names;
  if (const int rc = findMatches(pattern, names)) {
    *count = 0;
    return rc;
  }
  *search = new sqlo_search{std::move(names)};
  return sqlofindn2(*search, entries, count, attributes);
}

int sqlofindn2(sqlo_find_handle search, sqlo_find_entry* entries, uint32_t* count, int) {
  if (!search || !entries || !count) return OsError::BadArgument;
  const uint32_t room = *count;
  for (*count = 0; *count < room && search->next < search->names.size(); ++*count) {
    entries[*count] = {};
    copyField(entries[*count].name, search->names[search->next++]);
  }
  return *count > 0 ? 0 : OsError::EndOfFile;
}

int sqlofindclose(sqlo_find_handle search) {
  delete search;
  return 0;
}
