// Text files that several processes read and change.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/file.h"
#include "standin/machine/status.h"

namespace vyr::standin {

// Lets `edit` change a file's text and replaces the file with the result, one process at a time.
// A missing file is created. When `edit` fails, or changes nothing, the file stays as it was.
Status editFile(const std::string& path, const std::function<Status(std::string& text)>& edit);

// Notices when a path no longer names the contents that were last read from it.
class FileWatch {
 public:
  bool unchanged(const std::string& path) const;

  // A missing file reads as empty.
  Outcome<std::string> read(const std::string& path);

 private:
  UniqueFd pin_;  // While the file is open, no replacement can take its inode number.
  struct stat seen_ {};
};

// A file as `Parsed(text)`. It is parsed again only when it has changed.
template <typename Parsed>
Outcome<std::shared_ptr<const Parsed>> parsedFile(const std::string& path) {
  struct Cached {
    FileWatch watch;
    std::shared_ptr<const Parsed> parsed;
    uint64_t used = 0;
  };
  constexpr size_t kMostFiles = 16;
  static std::map<std::string, Cached> cache;
  static uint64_t clock = 0;

  // The file used longest ago goes, so that the few files that every call reads stay, however
  // many others a run visits once.
  if (cache.size() >= kMostFiles && !cache.contains(path)) {
    cache.erase(std::min_element(cache.begin(), cache.end(), [](const auto& a, const auto& b) {
      return a.second.used < b.second.used;
    }));
  }
  Cached& cached = cache[path];
  cached.used = ++clock;
  if (!cached.watch.unchanged(path)) {
    Outcome<std::string> text = cached.watch.read(path);
    if (!text) return text.status();
    cached.parsed = std::make_shared<const Parsed>(*text);
  }
  return cached.parsed;
}

}  // namespace vyr::standin
