// Files read as streams, and the parts of a path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/libvyr/files.h"

using sqlo_stream = struct sqlo_stream_file*;

namespace StreamMode {
enum Value : int { Read = 20 };
}  // namespace StreamMode

VYR_API_BEGIN

int sqloOpenStreamFile(const char* path, int mode, sqlo_stream* stream);
int sqlofclo(sqlo_stream stream);

int sqlofsiz(sqlo_stream stream, uint64_t* size);
int sqlofsek(sqlo_stream stream, int64_t offset, SeekOrigin origin);

// Fills the buffer but at the end of the file. OsError::EndOfFile when no byte was left.
int sqlofred(sqlo_stream stream, void* buffer, size_t size, size_t* count);

// Splits a path into its directory, with the last "/", and its last part. Either may be empty.
int sqloppth(const char* path, char* directory, size_t directoryCapacity, char* name,
             size_t nameCapacity);

// Copies a file's contents to another file, which is made or replaced.
int sqlocopy(const char* from, const char* to);

// Cuts or extends an open file to `size` bytes.
int sqlochgfilesize(sqlo_file file, uint64_t size);

VYR_API_END
