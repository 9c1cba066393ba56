/*
 * Wraps descriptors, whole-file reads and writes, and changes of contents or owner around system
 * calls. replaceFile writes a temporary file through writeAll, gives it the old file's access with
 * inheritAccess, and renames it over the path. Failures travel as false or an empty result with
 * the cause in errno, which is why UniqueFd::reset preserves errno when it closes.
 */
#include "common/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vyr {
namespace {

bool inheritAccess(int fd, const std::string& original, mode_t newFileMode) {
  struct stat info {};
  if (stat(original.c_str(), &info) != 0) return errno == ENOENT && fchmod(fd, newFileMode) == 0;
  // The owner goes first, because a change of owner can clear the set-user-ID and set-group-ID
  // bits that fchmod then restores.
  return fchown(fd, info.st_uid, info.st_gid) == 0 && fchmod(fd, info.st_mode & 07777) == 0;
}

}  // namespace

void UniqueFd::reset(int fd) {
  const int savedErrno = errno;
  if (fd_ >= 0) close(fd_);
  errno = savedErrno;
  fd_ = fd;
}

UniqueFd openFile(const std::string& path, int flags, mode_t mode) {
  return UniqueFd(open(path.c_str(), flags | O_CLOEXEC, mode));
}

std::optional<std::string> readToEnd(int fd) {
  std::string contents;
  char buffer[65536];
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(fd, buffer, sizeof buffer))) {
    if (count < 0) return std::nullopt;
    contents.append(buffer, count);
  }
  return contents;
}

std::optional<std::string> readFile(const std::string& path) {
  const UniqueFd file = openFile(path, O_RDONLY);
  return file ? readToEnd(file.get()) : std::nullopt;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(fd, bytes.data(), bytes.size()));
    if (count < 0) return false;
    // A write may take fewer bytes than asked; the rest goes round again.
    bytes.remove_prefix(count);
  }
  return true;
}

bool replaceFile(const std::string& path, std::string_view contents, mode_t newFileMode) {
  // A rename would put a plain file in the place of a device, such as /dev/null, or of a pipe.
  struct stat existing {};
  if (lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISLNK(existing.st_mode)) {
    errno = EINVAL;
    return false;
  }
  // Placed beside the target, since a rename cannot cross file systems.
  std::string temporary = path + ".XXXXXX";
  const UniqueFd file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file) return false;
  // fsync comes before the rename, so that a crash does not leave the name on contents that were
  // not yet written out.
  if (writeAll(file.get(), contents) && inheritAccess(file.get(), path, newFileMode) &&
      fsync(file.get()) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  const int cause = errno;
  unlink(temporary.c_str());
  errno = cause;
  return false;
}

bool changeOwner(const std::string& path, uid_t user, gid_t group) {
  // O_PATH with O_NOFOLLOW opens a link itself instead of failing, hence the test for one below.
  const UniqueFd file = openFile(path, O_PATH | O_NOFOLLOW);
  struct stat info {};
  if (!file || fstat(file.get(), &info) != 0) return false;
  if (S_ISLNK(info.st_mode)) {
    errno = ELOOP;
    return false;
  }
  return fchownat(file.get(), "", user, group, AT_EMPTY_PATH) == 0;
}

}  // namespace vyr
