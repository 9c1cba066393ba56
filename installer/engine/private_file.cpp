#include "installer/engine/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vyr {
namespace {

constexpr char kSharedDirectory[] = "/tmp/";

bool trusted(int fd, std::string* refusal, const std::string& path) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  const char* problem = nullptr;
  if (!S_ISREG(info.st_mode)) {
    problem = "is not a regular file";
  } else if (info.st_uid != geteuid()) {
    problem = "belongs to another user";
  } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
    problem = "can be written by other users";
  } else if (info.st_nlink != 1) {
    // Another name of the same file may lie anywhere, /etc/shadow included.
    problem = "has other links";
  }
  if (problem && refusal) *refusal = path + " " + problem;
  return problem == nullptr;
}

int openChecked(const std::string& path, int flags, std::string* refusal) {
  if (!isSharedPath(path)) return open(path.c_str(), flags | O_CLOEXEC, 0644);
  // Without O_NONBLOCK a FIFO put there would hold the open until someone else opens it too.
  const int fd = open(path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == ELOOP && refusal) *refusal = path + " is a symbolic link";
    if (errno == ENXIO && refusal) *refusal = path + " is not a regular file";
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

}  // namespace vyr
