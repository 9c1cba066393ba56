// Files through the system's own calls. A function that fails leaves the cause in errno.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vyr {

// Owns a file descriptor. Closing it leaves errno alone.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~UniqueFd() { reset(); }

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

// open(2). Child programs do not inherit the descriptor.
UniqueFd openFile(const std::string& path, int flags, mode_t mode = 0600);

std::optional<std::string> readToEnd(int fd);
std::optional<std::string> readFile(const std::string& path);

[[nodiscard]] bool writeAll(int fd, std::string_view bytes);

// Replaces a file in one step: a reader, or a crash, finds the old contents or the new. The file
// keeps its owner, group and mode; one that did not exist gets `newFileMode`. A path that names
// a device, a pipe or a folder is refused with EINVAL, and left as it is.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents,
                               mode_t newFileMode = 0644);

// Gives the file to a new owner through a descriptor opened without following a link, so that a
// link put in its place is refused (ELOOP), never followed to what it names.
[[nodiscard]] bool changeOwner(const std::string& path, uid_t user, gid_t group);

}  // namespace vyr
