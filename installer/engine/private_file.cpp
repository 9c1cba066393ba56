#include "installer/engine/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vyr {
namespace {

constexpr char kSharedDirectory[] = "/tmp/";

// Why the file may not be used, or null when it may.
const char* problemOf(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  if (info.st_uid != geteuid()) return "belongs to another user";
  if (info.st_mode & (S_IWGRP | S_IWOTH)) return "can be written by other users";
  // Another name of the same file may lie anywhere, /etc/shadow included.
  if (info.st_nlink != 1) return "has other links";
  return nullptr;
}

bool trusted(int fd, std::string* refusal, const std::string& path) {
  struct stat info {};
  const char* problem = fstat(fd, &info) == 0 ? problemOf(info) : std::strerror(errno);
  if (problem && refusal) *refusal = path + " " + problem;
  return problem == nullptr;
}

// The reason that an open of the path failed, in the words of the checks.
std::string failure(const std::string& path, int error) {
  switch (error) {
    case ELOOP: return path + " is a symbolic link";
    case ENXIO: return path + " is not a regular file";
    case EISDIR: return path + " is a folder";
    default: return path + ": " + std::strerror(error);
  }
}

int openChecked(const std::string& path, int flags, std::string* refusal) {
  if (!isSharedPath(path)) return open(path.c_str(), flags | O_CLOEXEC, 0644);
  // Without O_NONBLOCK a FIFO put there would hold the open until someone else opens it too.
  const int fd = open(path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int error = errno;
    if (refusal && error != ENOENT) *refusal = failure(path, error);
    errno = error;
    return -1;
  }
  if (!trusted(fd, refusal, path) || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    errno = EPERM;
    return -1;
  }
  if ((flags & O_TRUNC) && ftruncate(fd, 0) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool isSharedPath(const std::string& path) { return path.starts_with(kSharedDirectory); }

FILE* openFile(const std::string& path, const char* mode, std::string* refusal) {
  int flags = O_RDONLY;
  if (mode[0] == 'w') flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags = O_WRONLY | O_CREAT | O_APPEND;
  const int fd = openChecked(path, flags, refusal);
  if (fd < 0) return nullptr;
  FILE* stream = fdopen(fd, mode);
  if (!stream) close(fd);
  return stream;
}

bool createExclusive(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

int openForAppend(const std::string& path, std::string* refusal) {
  return openChecked(path, O_WRONLY | O_CREAT | O_APPEND, refusal);
}

bool isUsableOrAbsent(const std::string& path, std::string* refusal) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  const char* problem = problemOf(info);
  if (problem && refusal) *refusal = path + " " + problem;
  return problem == nullptr;
}

void removeOwnFile(const std::string& path) {
  // In the sticky /tmp no one else can rename or delete a file of ours, so what lstat saw is
  // what unlink removes.
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && !problemOf(info)) unlink(path.c_str());
}

}  // namespace vyr
