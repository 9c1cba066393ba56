#include "platform/libvyr/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "common/file.h"
#include "standin/machine/os_error.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

std::set<sqlo_file> durableFiles;

int openFlags(uint32_t options) {
  const bool reads = options & OpenOption::Read;
  const bool writes = options & OpenOption::Write;
  return (writes ? (reads ? O_RDWR : O_WRONLY) : O_RDONLY) |
         (options & OpenOption::Create ? O_CREAT : 0) |
         (options & OpenOption::Truncate ? O_TRUNC : 0);
}

}  // namespace

int sqloopenp(const char* path, uint32_t options, uint32_t permissions, sqlo_file* file) {
  if (!path || !file) return OsError::BadArgument;
  UniqueFd opened = openFile(path, openFlags(options), permissions);
  if (!opened && errno == ENOENT && (options & OpenOption::Create)) return OsError::BadPath;
  struct stat info {};
  if (!opened || fstat(opened.get(), &info) != 0) return lastOsError();
  if (S_ISDIR(info.st_mode)) return OsError::BadPath;
  if ((options & OpenOption::Exclusive) && flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
    return lastOsError();
  }
  if (options & OpenOption::Durable) durableFiles.insert(opened.get());
  *file = opened.release();
  return 0;
}

int sqloclose(sqlo_file file) {
  const int synced = durableFiles.erase(file) == 0 || fsync(file) == 0 ? 0 : lastOsError();
  return close(file) == 0 ? synced : lastOsError();
}

int sqloclose_int(sqlo_file file) { return sqloclose(file); }

int sqlodelete(const char* path) {
  if (!path) return OsError::BadArgument;
  return unlink(path) == 0 ? 0 : lastOsError();
}

int sqloread(sqlo_file file, void* buffer, size_t size, size_t* count) {
  if (!count) return OsError::BadArgument;
  for (*count = 0; *count < size;) {
    const ssize_t got =
        TEMP_FAILURE_RETRY(read(file, static_cast<char*>(buffer) + *count, size - *count));
    if (got < 0) return lastOsError();
    if (got == 0) break;
    *count += got;
  }
  return 0;
}

int sqlowrite(sqlo_file file, const void* bytes, size_t size, size_t* count) {
  if (!count) return OsError::BadArgument;
  const bool written = writeAll(file, {static_cast<const char*>(bytes), size});
  *count = written ? size : 0;
  return written ? 0 : lastOsError();
}

int sqlochgfileptr(sqlo_file file, int64_t offset, SeekOrigin origin, uint64_t* position) {
  static_assert(SEEK_SET == 0 && SEEK_CUR == 1 && SEEK_END == 2);
  const off_t reached = lseek(file, offset, static_cast<int>(origin));
  if (reached < 0) return lastOsError();
  if (position) *position = reached;
  return 0;
}

int sqloFileStats(sqlo_file file, sqlo_file_stats* stats) {
  if (!stats) return OsError::BadArgument;
  struct stat info {};
  if (fstat(file, &info) != 0) return lastOsError();
  stats->size = info.st_size;
  return 0;
}

int sqloqcurdrvdir(int, char* buffer, size_t capacity) {
  if (!buffer) return OsError::BadArgument;
  if (getcwd(buffer, capacity)) return 0;
  return errno == ERANGE ? OsError::BufferTooSmall : lastOsError();
}
