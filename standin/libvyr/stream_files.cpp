#include "platform/libvyr/stream_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "common/field.h"
#include "common/file.h"
#include "standin/machine/os_error.h"

using namespace vyr;
using namespace vyr::standin;

struct sqlo_stream_file {
  UniqueFd fd;
};

int sqloOpenStreamFile(const char* path, int mode, sqlo_stream* stream) {
  if (!path || !stream || mode != StreamMode::Read) return OsError::BadArgument;
  UniqueFd file = openFile(path, O_RDONLY);
  struct stat info {};
  if (!file || fstat(file.get(), &info) != 0) return lastOsError();
  if (S_ISDIR(info.st_mode)) return OsError::BadPath;
  *stream = new sqlo_stream_file{std::move(file)};
  return 0;
}

int sqlofclo(sqlo_stream stream) {
  if (!stream) return OsError::BadArgument;
  const int fd = stream->fd.release();
  delete stream;
  return close(fd) == 0 ? 0 : lastOsError();
}

int sqlofsiz(sqlo_stream stream, uint64_t* size) {
  if (!stream || !size) return OsError::BadArgument;
  sqlo_file_stats stats{};
  if (const int rc = sqloFileStats(stream->fd.get(), &stats)) return rc;
  *size = stats.size;
  return 0;
}

int sqlofsek(sqlo_stream stream, int64_t offset, SeekOrigin origin) {
  if (!stream) return OsError::BadArgument;
  return sqlochgfileptr(stream->fd.get(), offset, origin, nullptr);
}

int sqlofred(sqlo_stream stream, void* buffer, size_t size, size_t* count) {
  if (!stream || !buffer || !count) return OsError::BadArgument;
  if (const int rc = sqloread(stream->fd.get(), buffer, size, count)) return rc;
  return *count == 0 && size > 0 ? OsError::EndOfFile : 0;
}

int sqloppth(const char* path, char* directory, size_t directoryCapacity, char* name,
             size_t nameCapacity) {
  if (!path || !directory || !name || !*path) return OsError::BadArgument;
  const std::string_view whole = path;
  const size_t split = whole.rfind('/') + 1;  // 0 without a directory.
  const bool fitted = copyText(directory, directoryCapacity, whole.substr(0, split)) &
                      copyText(name, nameCapacity, whole.substr(split));
  return fitted ? 0 : OsError::BufferTooSmall;
}

int sqlocopy(const char* from, const char* to) {
  if (!from || !to) return OsError::BadArgument;
  const std::optional<std::string> contents = readFile(from);
  if (!contents) return lastOsError();
  return replaceFile(to, *contents, 0640) ? 0 : lastOsError();
}

int sqlochgfilesize(sqlo_file file, uint64_t size) {
  return ftruncate(file, static_cast<off_t>(size)) == 0 ? 0 : lastOsError();
}
