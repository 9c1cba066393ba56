#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/cli_ini.h"

namespace {

struct Key {
  std::string name;
  std::string value;
};

struct Group {
  std::string name;
  std::vector<Key> keys;
};

// One parse of a file, kept while the file stays the same on the disk.
struct ParsedFile {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  std::vector<Group> groups;
  std::unordered_map<std::string, size_t> byName;  // Upper case: the first group of the name.
};

std::map<std::string, ParsedFile>& parsedFiles() {
  static std::map<std::string, ParsedFile> files;
  return files;
}

bool sameFile(const ParsedFile& parsed, const struct stat& now) {
  return parsed.device == now.st_dev && parsed.inode == now.st_ino && parsed.size == now.st_size &&
         parsed.modified.tv_sec == now.st_mtim.tv_sec &&
         parsed.modified.tv_nsec == now.st_mtim.tv_nsec;
}

std::vector<Group> parse(std::string_view text) {
  std::vector<Group> groups;
  for (std::string_view line : vyr::split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.rfind(']');
      if (close == std::string_view::npos || close == 0) continue;
      groups.push_back({std::string(line.substr(1, close - 1)), {}});
      continue;
    }
    const size_t equals = line.find('=');
    if (groups.empty() || equals == std::string_view::npos) continue;
    const std::string_view name = vyr::trim(line.substr(0, equals), " \t");
    if (name.empty()) continue;
    groups.back().keys.push_back({std::string(name), std::string(line.substr(equals + 1))});
  }
  return groups;
}

// The groups of the file, parsed again only when it changed. A file that cannot be read has none.
const ParsedFile& parsedOf(const char* path) {
  static const ParsedFile kNone;
  struct stat now {};
  if (stat(path, &now) != 0 || !S_ISREG(now.st_mode)) {
    parsedFiles().erase(path);
    return kNone;
  }
  ParsedFile& parsed = parsedFiles()[path];
  if (sameFile(parsed, now)) return parsed;
  const std::optional<std::string> text = vyr::readFile(path);
  parsed = ParsedFile{
      now.st_dev, now.st_ino, now.st_size, now.st_mtim, text ? parse(*text) : std::vector<Group>{},
      {}};
  if (!text) parsed.size = -1;
  for (size_t i = 0; i < parsed.groups.size(); ++i) {
    parsed.byName.emplace(vyr::toUpper(parsed.groups[i].name), i);
  }
  return parsed;
}

template <typename Entries>
auto findNamed(Entries& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const auto& entry) { return vyr::equalsIgnoreCase(entry.name, name); });
}

int copyText(std::string_view text, char* buffer, int size) {
  const size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// Whole names only; a list that does not fit answers its full room, so that a caller grows it.
template <typename Entries>
int copyNames(const Entries& entries, char* buffer, int size) {
  const size_t room = static_cast<size_t>(size) - 1;
  size_t used = 0;
  bool cut = false;
  for (const auto& entry : entries) {
    if (used + entry.name.size() + 1 > room) {
      cut = true;
      break;
    }
    std::memcpy(buffer + used, entry.name.c_str(), entry.name.size() + 1);
    used += entry.name.size() + 1;
  }
  std::memset(buffer + used, 0, static_cast<size_t>(size) - used);
  return static_cast<int>(cut ? room : used);
}

// The line of a group's header, or of one of its keys, by position in the file's lines.
struct Place {
  size_t header = std::string::npos;
  size_t key = std::string::npos;
  size_t end = 0;  // Past the group's last key line.
};

std::string_view bare(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

Place locate(const std::vector<std::string>& lines, std::string_view group, std::string_view key) {
  Place place;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = bare(lines[i]);
    if (!line.empty() && line.front() == '[') {
      if (inside) break;
      const size_t close = line.rfind(']');
      inside = close != std::string_view::npos && close > 0 &&
               vyr::equalsIgnoreCase(line.substr(1, close - 1), group);
      if (inside) place.header = i, place.end = i + 1;
      continue;
    }
    if (!inside || line.empty() || line.front() == ';') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    place.end = i + 1;
    if (place.key == std::string::npos &&
        vyr::equalsIgnoreCase(vyr::trim(line.substr(0, equals), " \t"), key)) {
      place.key = i;
    }
  }
  return place;
}

constexpr int kFailed = -1;

}  // namespace

int CLI_iniReadStr(const char* file, const char* group, const char* key, char* buffer, int size,
                   const char* defaultText, int) {
  if (!buffer || size < 1) return kFailed;
  const char* fallback = defaultText ? defaultText : "";
  static const ParsedFile kNoFile;
  const ParsedFile& parsed = file ? parsedOf(file) : kNoFile;
  if (!group) return copyNames(parsed.groups, buffer, size);
  const auto index = parsed.byName.find(vyr::toUpper(group));
  const Group* found = index == parsed.byName.end() ? nullptr : &parsed.groups[index->second];
  if (!key)
    return found ? copyNames(found->keys, buffer, size)
                 : copyNames(std::vector<Key>{}, buffer, size);
  if (!found) return copyText(fallback, buffer, size);
  const auto entry = findNamed(found->keys, key);
  return copyText(entry == found->keys.end() ? std::string_view(fallback) : entry->value, buffer,
                  size);
}

int CLI_iniWriteStr(const char* file, const char* group, const char* key, const char* value, int) {
  if (!file || !group || !key) return kFailed;
  struct stat now {};
  std::string text;
  if (stat(file, &now) == 0) {
    std::optional<std::string> read = vyr::readFile(file);
    if (!read) return kFailed;
    text = std::move(*read);
  }
  std::vector<std::string> lines;
  for (const std::string_view line : vyr::split(text, '\n')) lines.emplace_back(line);
  const Place place = locate(lines, group, key);
  if (!value) {
    if (place.key == std::string::npos) return 0;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(place.key));
  } else if (place.key != std::string::npos) {
    lines[place.key] = std::string(key) + '=' + value + '\r';
  } else if (place.header != std::string::npos) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.end),
                 std::string(key) + '=' + value + '\r');
  } else {
    lines.push_back('[' + std::string(group) + "]\r");
    lines.push_back(std::string(key) + '=' + value + '\r');
    lines.push_back("\r");
  }
  std::string rendered;
  for (const std::string& line : lines) rendered += line + '\n';
  parsedFiles().erase(file);
  return vyr::replaceFile(file, rendered, 0640) ? 0 : kFailed;
}

void CLI_iniTerm() { parsedFiles().clear(); }
