#include "standin/machine/shared_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vyr::standin {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The holder of the lock replaces the file, so a waiter may wake up with one that is obsolete.
UniqueFd openLocked(const std::string& path) {
  for (;;) {
    UniqueFd file = openFile(path, O_RDWR | O_CREAT, 0644);
    if (!file || TEMP_FAILURE_RETRY(flock(file.get(), LOCK_EX)) != 0) return {};
    struct stat locked {
    }, named{};
    if (fstat(file.get(), &locked) != 0) return {};
    if (stat(path.c_str(), &named) == 0 && sameFile(locked, named)) return file;
  }
}

}  // namespace

Status editFile(const std::string& path, const std::function<Status(std::string&)>& edit) {
  const UniqueFd file = openLocked(path);
  const std::optional<std::string> before = file ? readToEnd(file.get()) : std::nullopt;
  if (!before) return Status::fromErrno(path);

  std::string text = *before;
  if (Status status = edit(text); !status.ok()) return status;
  return text == *before || replaceFile(path, text) ? Status() : Status::fromErrno(path);
}

bool FileWatch::unchanged(const std::string& path) const {
  struct stat now {};
  return pin_ && stat(path.c_str(), &now) == 0 && sameFile(now, seen_) &&
         now.st_size == seen_.st_size && now.st_ctim.tv_sec == seen_.st_ctim.tv_sec &&
         now.st_ctim.tv_nsec == seen_.st_ctim.tv_nsec;
}

Outcome<std::string> FileWatch::read(const std::string& path) {
  pin_.reset();
  UniqueFd file = openFile(path, O_RDONLY);
  if (!file && errno == ENOENT) return std::string();
  if (!file || fstat(file.get(), &seen_) != 0) return Status::fromErrno(path);

  std::optional<std::string> text = readToEnd(file.get());
  if (!text) return Status::fromErrno(path);
  pin_ = std::move(file);
  return *std::move(text);
}

}  // namespace vyr::standin
