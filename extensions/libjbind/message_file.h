// The precompile listing of libjbind: every warning and error of one precompile, in the layout of
// the product's precompiler listing, with a summary at the end. One precompile at a time per
// process, because the state below is global.
//
// Functions that return an int return 0 or one of ListingError.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/api.h"
#include "platform/libvyr/files.h"
#include "platform/sqlca.h"

namespace vyr::sqlj {

namespace ListingError {
enum Value : int {
  CannotWrite = 3,
  CannotClose = 4,
  CannotOpen = 5,
  CloseFailed = 6,
  NoTemporaryName = 7,
  EmptyText = 8,
  MissingArgument = 9,
  NoBuffer = 10,
};
}  // namespace ListingError

inline constexpr size_t kListingTextSize = 256;
inline constexpr size_t kMessageBufferSize = 1025;
inline constexpr int kMaxErrors = 100;

}  // namespace vyr::sqlj

struct jsqlErrorCB {
  int32_t errorCount;    // Messages with a negative sqlcode.
  int32_t warningCount;  // The others.
  int32_t temporary;     // 1: the name was made up, and the file goes to standard output.
  char* fileNameAddress;
  char fileName[vyr::sqlj::kListingTextSize];
  char* nameAddress;
  char name[vyr::sqlj::kListingTextSize];  // The profile's.
  char* sourceAddress;
  char source[vyr::sqlj::kListingTextSize];
  char* messageBuffer;  // kMessageBufferSize bytes, one message at a time.
  sqlo_file file;
  sqlo_file* openHandle;  // &file while the file is open.
};

VYR_API_BEGIN
extern jsqlErrorCB error_cb_buf;
extern jsqlErrorCB* error_cb;
extern int16_t jsql_error_init;      // 1 from a successful jsqlErrorInit to jsqlErrorTerminate.
extern int16_t jsql_exceed_max_err;  // 1 once a precompile reported kMaxErrors errors.
VYR_API_END

namespace vyr::sqlj {

// Opens the listing and writes its header. An empty file name makes up one under /tmp, which
// jsqlErrorTerminate copies to standard output and deletes.
int jsqlErrorInit(std::string_view fileName, std::string_view source, std::string_view profile,
                  sqlca* ca);

// Counts the message of `ca` and writes it. A line value of 0 writes no entry and line fields.
int jsqlReporter(const sqlca* ca, int32_t entry, int32_t line);

// Sets the sqlcode, a blank SQLSTATE and the tokens, cut to the token area and separated by
// kTokenSeparator.
int jsqlPrepareSqlca(sqlca* ca, int32_t sqlcode, std::span<const std::string_view> tokens);

// Reports `sqlcode` with the leading tokens that are not empty.
int jsqlProcessError(sqlca* ca, int32_t sqlcode, std::string_view token1, std::string_view token2,
                     std::string_view token3, int32_t entry, int32_t line);

// Reports a +20 warning, whose tokens are option numbers, as the options' names, in as many
// messages as their names need.
int jsqlReportWarn20(const sqlca* ca);

// Writes the summary, closes the listing and frees its buffer.
int jsqlErrorTerminate(sqlca* ca);

// The parts, for those who need them alone.
int jsqlOpenHandle(sqlo_file* file, const char* fileName);
int jsqlCloseHandle(sqlo_file file);
int jsqlWrite(sqlo_file file, std::string_view text);
int jsqlWriteStdout(const char* fileName);
int jsqlTempNam(char* name, size_t capacity);
int jsqlPrintMsg(size_t length, int32_t entry, int32_t line);

}  // namespace vyr::sqlj
