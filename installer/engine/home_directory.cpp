#include "installer/engine/home_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "installer/engine/system.h"

namespace vyr {
namespace {

// Folders of the system and of the product, with everything beneath them.
constexpr std::array<std::string_view, 9> kSystemTrees = {
    "/usr", "/var", "/etc", kProductDirectory, "/boot", "/dev", "/proc", "/sys", "/run"};

bool within(std::string_view path, std::string_view tree) {
  return path.starts_with(tree) && (path.size() == tree.size() || path[tree.size()] == '/');
}

bool isSystemFolder(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  // A folder that cannot be resolved is not handed out.
  if (!real) return true;
  const std::string_view canonical = real.get();
  if (canonical.rfind('/') == 0) return true;  // "/" and the top-level folders
  for (const std::string_view tree : kSystemTrees) {
    if (within(canonical, tree)) return true;
  }
  return false;
}

bool isEmptyFolder(int fd) {
  const int copy = dup(fd);
  if (copy < 0) return false;
  DIR* folder = fdopendir(copy);
  if (!folder) {
    close(copy);
    return false;
  }
  rewinddir(folder);
  bool empty = true;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      empty = false;
      break;
    }
  }
  closedir(folder);
  return empty;
}

bool onlyRootControls(const struct stat& info) {
  return info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

FolderIdentity identityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_uid, info.st_gid};
}

// The folder that holds `path`: "/" for a top-level name, empty for a name without a folder.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || path == "/") return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The nearest folder that exists on the way from the path's end to its start.
std::string nearestFolderPath(std::string path) {
  struct stat info {};
  while (!path.empty() && (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
    path = folderOf(path);
  }
  return path;
}

FolderIdentity nearestFolder(const std::string& path) {
  struct stat info {};
  const std::string folder = nearestFolderPath(path);
  return !folder.empty() && stat(folder.c_str(), &info) == 0 ? identityOf(info) : FolderIdentity{};
}

// Whether only root can change what `folder` and each folder above it hold: each is root's, and
// others may write in one only where the sticky bit keeps them to their own names. Whoever may
// rename an entry on the way could swap the account's home for a folder or a link of their own.
bool onlyRootOnTheWay(std::string folder) {
  for (; !folder.empty(); folder = folderOf(folder)) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return false;
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (info.st_uid != 0 || (S_ISDIR(info.st_mode) && othersWrite && !(info.st_mode & S_ISVTX))) {
      return false;
    }
  }
  return true;
}

// The way as written, and the way that it leads along once its links are followed.
bool onlyRootControlsTheWayTo(const std::string& folder) {
  if (folder.empty()) return false;  // a path without a folder leads nowhere known
  std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr), &std::free);
  return real && onlyRootOnTheWay(folder) && onlyRootOnTheWay(real.get());
}

UniqueFd openFolder(const std::string& path) {
  return openFile(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK);
}

}  // namespace

HomeCheck CheckHomeDirectory(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    if (!onlyRootControlsTheWayTo(nearestFolderPath(path))) return {HomeVerdict::OthersAbove, {}};
    return {HomeVerdict::New, nearestFolder(path)};
  }
  if (S_ISLNK(info.st_mode)) return {HomeVerdict::Link, {}};
  if (!S_ISDIR(info.st_mode)) return {HomeVerdict::NotFolder, {}};
  if (isSystemFolder(path)) return {HomeVerdict::SystemFolder, {}};
  const UniqueFd folder = openFolder(path);
  struct stat opened {};
  if (!folder || fstat(folder.get(), &opened) != 0 || opened.st_ino != info.st_ino ||
      opened.st_dev != info.st_dev) {
    return {HomeVerdict::Link, {}};  // it changed under our eyes
  }
  if (!isEmptyFolder(folder.get())) return {HomeVerdict::NotEmpty, {}};
  if (!onlyRootControls(opened)) return {HomeVerdict::NotRoots, {}};
  if (!onlyRootControlsTheWayTo(folderOf(path))) return {HomeVerdict::OthersAbove, {}};
  return {HomeVerdict::Usable, identityOf(opened)};
}

const char* HomeRefusalKey(HomeVerdict verdict) {
  switch (verdict) {
    case HomeVerdict::Link: return "L_HOME_IS_LINK";
    case HomeVerdict::NotFolder: return "L_HOME_NOT_FOLDER";
    case HomeVerdict::SystemFolder: return "L_HOME_SYSTEM_FOLDER";
    case HomeVerdict::NotEmpty: return "L_HOME_NOT_EMPTY";
    case HomeVerdict::NotRoots: return "L_HOME_NOT_ROOTS";
    case HomeVerdict::OthersAbove: return "L_HOME_OTHERS_ABOVE";
    case HomeVerdict::New:
    case HomeVerdict::Usable: return nullptr;
  }
  return nullptr;
}

UniqueFd ReopenFolder(const std::string& path, const FolderIdentity& expected) {
  UniqueFd folder = openFolder(path);
  struct stat info {};
  if (!folder || fstat(folder.get(), &info) != 0) return UniqueFd();
  const FolderIdentity now = identityOf(info);
  if (!IsSameFolder(now, expected) || now.user != expected.user || now.group != expected.group) {
    return UniqueFd();
  }
  return folder;
}

bool IsSameFolder(const FolderIdentity& one, const FolderIdentity& other) {
  return one.device == other.device && one.inode == other.inode;
}

std::optional<FolderIdentity> FolderAt(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return identityOf(info);
}

}  // namespace vyr
