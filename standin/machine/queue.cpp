#include "standin/machine/queue.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "common/undo.h"
#include "platform/libvyr/queues.h"
#include "platform/libvyr/system.h"
#include "standin/machine/os_error.h"

namespace vyr::standin {
namespace {

// The start of the file: which of the bytes behind it are unread messages. Rewriting it is what
// sends or takes a message, so that a process that dies half-way leaves the queue whole.
struct Extent {
  int64_t begin = sizeof(Extent);
  int64_t end = sizeof(Extent);
};

bool isQueueName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('/') == name.npos;
}

std::string queueFile(const Machine& machine, std::string_view name) {
  return queueDirectory(machine) + '/' + std::string(name);
}

int writeAt(int file, const void* bytes, size_t size, off_t offset) {
  if (lseek(file, offset, SEEK_SET) < 0) return lastOsError();
  return writeAll(file, {static_cast<const char*>(bytes), size}) ? 0 : lastOsError();
}

bool readAt(int file, void* buffer, size_t size, off_t offset) {
  return pread(file, buffer, size, offset) == static_cast<ssize_t>(size);
}

template <typename Change>
int changeExtent(int queue, Change change) {
  if (TEMP_FAILURE_RETRY(flock(queue, LOCK_EX)) != 0) return lastOsError();
  const Undo unlock([&] { flock(queue, LOCK_UN); });

  struct stat info {};
  if (fstat(queue, &info) != 0 || info.st_nlink == 0) return OsError::NotFound;
  Extent extent;
  if (info.st_size > 0 && !readAt(queue, &extent, sizeof extent, 0)) return OsError::IoFailure;
  if (extent.end == 0) extent = {};  // The first sender died before it wrote the extent.
  if (const int rc = change(extent)) return rc;
  return writeAt(queue, &extent, sizeof extent, 0);
}

}  // namespace

std::string queueDirectory(const Machine& machine) { return machine.stateDirectory() + "/queues"; }

int createQueue(const Machine& machine, std::string_view name) {
  if (!isQueueName(name)) return OsError::BadPath;
  return openFile(queueFile(machine, name), O_WRONLY | O_CREAT | O_EXCL) ? 0 : lastOsError();
}

int removeQueue(const Machine& machine, std::string_view name) {
  if (!isQueueName(name)) return OsError::BadPath;
  return unlink(queueFile(machine, name).c_str()) == 0 ? 0 : lastOsError();
}

int openQueue(const Machine& machine, std::string_view name, UniqueFd& queue) {
  if (!isQueueName(name)) return OsError::BadPath;
  UniqueFd file = openFile(queueFile(machine, name), O_RDWR | O_NOFOLLOW);
  struct stat info {};
  if (!file || fstat(file.get(), &info) != 0) return lastOsError();

  const bool ours = info.st_uid == geteuid() || geteuid() == 0;
  if (!S_ISREG(info.st_mode) || !ours || (info.st_mode & 077) != 0) return OsError::AccessDenied;
  queue = std::move(file);
  return 0;
}

int sendMessage(int queue, std::string_view message) {
  if (message.size() > kMaxQueueMessageSize) return OsError::BadArgument;
  return changeExtent(queue, [&](Extent& extent) {
    const int rc = writeAt(queue, message.data(), message.size(), extent.end);
    extent.end += static_cast<int64_t>(message.size());
    return rc;
  });
}

int takeMessage(int queue, std::span<char> buffer) {
  return changeExtent(queue, [&](Extent& extent) -> int {
    if (extent.begin >= extent.end) return OsError::TimedOut;
    uint32_t length = 0;
    if (!readAt(queue, &length, sizeof length, extent.begin)) return OsError::IoFailure;
    const size_t size = sizeof length + length;
    if (size > buffer.size()) return OsError::BufferTooSmall;
    if (!readAt(queue, buffer.data(), size, extent.begin)) return OsError::IoFailure;
    extent.begin += static_cast<int64_t>(size);
    return 0;
  });
}

int takeAllMessages(int queue, std::vector<std::string>& messages) {
  std::vector<char> buffer(kMaxQueueMessageSize);
  for (;;) {
    const int rc = takeMessage(queue, buffer);
    if (rc != 0) return rc == OsError::TimedOut ? 0 : rc;
    uint32_t length = 0;
    std::memcpy(&length, buffer.data(), sizeof length);
    messages.emplace_back(buffer.data(), sizeof length + length);
  }
}

}  // namespace vyr::standin
