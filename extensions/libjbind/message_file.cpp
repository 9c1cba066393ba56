/*
 * Keeps one process-wide listing file and turns SQLCAs into formatted lines in it. jsqlErrorInit
 * fills the control block behind error_cb, opens the file and writes the header. Later messages go
 * through jsqlReporter, which counts them and fetches their text into the shared message buffer,
 * and then jsqlPrintMsg, which lays that buffer out in columns. Fetching a message overwrites the
 * one before, so each must be written out first. While openHandle is null, jsqlReporter returns -1
 * and counts nothing. jsqlErrorTerminate writes the summary from the counters, closes the file and
 * frees the buffer.
 */
#include "extensions/libjbind/message_file.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/field.h"
#include "common/text.h"
#include "extensions/common/blank_sqlca.h"
#include "platform/libvyr.h"

jsqlErrorCB error_cb_buf;
jsqlErrorCB* error_cb = &error_cb_buf;
int16_t jsql_error_init = 0;
int16_t jsql_exceed_max_err = 0;

namespace vyr::sqlj {
namespace {

namespace Message {
enum Value : int32_t {
  TooManyErrors = -92,
  Processing = 60,
  Summary = 91,
  ColumnHeads = 9014,
  SourceFile = 9015,
  ProfileName = 9016,
  UndescribedQuery = -90204,
  UndescribedQueryText = -204,
  NotInBlock = -4011,
};
}  // namespace Message

constexpr char kSqljCatalog[] = "vyrsqj.mo";
constexpr int kTextSize = 512;
constexpr int kLineWidth = 60;
// The file service's mark of a precompile listing; what it changes is the service's own affair.
constexpr uint32_t kListingMark = 0x020;
constexpr uint32_t kListingOptions =
    OpenOption::Create | OpenOption::Read | OpenOption::Write | OpenOption::Truncate | kListingMark;
constexpr uint32_t kListingMode = 0600;
constexpr char kRule[] =
    "------  ------  ------------------------------------------------------------";
// The first line of a message has 16 characters before its text, two number fields of 8. Its
// further lines get 26, which sets them 10 columns into the text column.
constexpr size_t kIndent = 26;
constexpr size_t kFieldDigits = 99999;

// The text of a message with the given tokens, in the message buffer. Returns its length.
int fetchMessage(const char* catalog, const sqlca& ca) {
  const int length = sqlaintp_api(error_cb->messageBuffer, kTextSize, kLineWidth, catalog, &ca);
  return std::max(length, 0);
}

// The tokens are copied into the SQLCA's own token area, so the result may outlive the strings
// behind the views.
sqlca messageCa(int32_t code, std::initializer_list<std::string_view> tokens) {
  sqlca ca;
  extensions::blankSqlca(ca);
  jsqlPrepareSqlca(&ca, code, {tokens.begin(), tokens.size()});
  return ca;
}

int writeHeaderMessage(int32_t code, std::string_view token) {
  const sqlca ca = token.empty() ? messageCa(code, {}) : messageCa(code, {token});
  const int length = fetchMessage(kSqlTextCatalog, ca);
  if (length == 0) return ListingError::EmptyText;
  return jsqlWrite(error_cb->file, {error_cb->messageBuffer, static_cast<size_t>(length)});
}

int writeHeader() {
  if (int rc = jsqlWrite(error_cb->file, "\n")) return rc;
  if (int rc = writeHeaderMessage(Message::ProfileName, error_cb->name)) return rc;
  if (int rc = writeHeaderMessage(Message::SourceFile, error_cb->source)) return rc;
  if (int rc = jsqlWrite(error_cb->file, "\n")) return rc;
  if (int rc = writeHeaderMessage(Message::ColumnHeads, {})) return rc;
  if (int rc = jsqlWrite(error_cb->file, std::string(kRule) + "\n")) return rc;
  const sqlca processing = messageCa(Message::Processing, {"SQLJ"});
  // Unlike the lines above, this one is counted: it raises warningCount to 1, which
  // jsqlErrorTerminate takes off again.
  return jsqlReporter(&processing, 0, 0);
}

// Clamping keeps the field 8 characters wide, so the columns stay aligned: 123456 is shown as
// 99999 and -12345 as -9999.
std::string numberField(int32_t value) {
  return formatText("%5d   ", std::clamp<int32_t>(value, -9999, kFieldDigits));
}

void freeMessageBuffer() {
  sqlofmblkEx(error_cb->messageBuffer);
  error_cb->messageBuffer = nullptr;
}

// A set-up that fails takes away the file that it made up.
int abandonSetUp(int code) {
  // A file that the caller named stays in place; only one from jsqlTempNam is removed.
  if (error_cb->temporary == 1) unlink(error_cb->fileName);
  error_cb->temporary = 0;
  return code;
}

}  // namespace

// Returns 1 for denied access and 2 for any other failure, not a ListingError; jsqlErrorInit turns
// both into CannotOpen.
int jsqlOpenHandle(sqlo_file* file, const char* fileName) {
  const int rc = sqloopenp(fileName, kListingOptions, kListingMode, file);
  if (rc == 0) return 0;
  return rc == OsError::AccessDenied ? 1 : 2;
}

int jsqlCloseHandle(sqlo_file file) { return sqloclose(file) == 0 ? 0 : ListingError::CannotClose; }

int jsqlWrite(sqlo_file file, std::string_view text) {
  size_t written = 0;
  const int rc = sqlowrite(file, text.data(), text.size(), &written);
  // A short write counts as a failure even when the service itself returns 0.
  return rc == 0 && written == text.size() ? 0 : ListingError::CannotWrite;
}

int jsqlWriteStdout(const char* fileName) {
  FILE* listing = fopen(fileName, "r");
  if (!listing) return ListingError::CannotOpen;
  // A line of more than 1023 characters is read in pieces. fputs adds no new-line, so the pieces
  // join up again.
  char line[1024];
  while (fgets(line, sizeof line, listing)) fputs(line, stdout);
  // C's stdout has a buffer of its own, apart from Java's System.out; without the flush the
  // listing could appear much later.
  fflush(stdout);
  fclose(listing);
  return 0;
}

// The file is made here, exclusively and for its owner alone, so that nobody can put another in
// its place between naming and opening.
int jsqlTempNam(char* name, size_t capacity) {
  // mkstemp writes the final name over the six X's, so this has to be a writable array.
  char pattern[] = "/tmp/vyrXXXXXX";
  const int made = mkstemp(pattern);
  if (made < 0) return ListingError::NoTemporaryName;
  // Only the name is kept: jsqlErrorInit opens the file again through jsqlOpenHandle, to get a
  // handle of the file service.
  close(made);
  if (!copyText(name, capacity, pattern)) {
    // The caller gets no name on this path and could not delete the file itself.
    unlink(pattern);
    return ListingError::NoTemporaryName;
  }
  return 0;
}

int jsqlErrorInit(std::string_view fileName, std::string_view source, std::string_view profile,
                  sqlca*) {
  jsqlErrorCB& cb = *error_cb;
  // Overwrites the buffer pointer and handle of an earlier listing too, so jsqlErrorTerminate must
  // have ended that one first.
  cb = {};
  if (profile.empty() || source.empty()) return ListingError::MissingArgument;
  copyField(cb.name, profile);
  copyField(cb.source, source);
  cb.nameAddress = cb.name;
  cb.sourceAddress = cb.source;
  if (!fileName.empty()) {
    copyField(cb.fileName, fileName);
  } else if (jsqlTempNam(cb.fileName, sizeof cb.fileName) != 0) {
    return ListingError::NoTemporaryName;
  } else {
    cb.temporary = 1;
  }
  cb.fileNameAddress = cb.fileName;

  void* buffer = nullptr;
  if (sqlogmblk(0, kMessageBufferSize, 0, &buffer) != 0)
    return abandonSetUp(ListingError::NoBuffer);
  cb.messageBuffer = static_cast<char*>(buffer);
  if (jsqlOpenHandle(&cb.file, cb.fileName) != 0) {
    freeMessageBuffer();
    return abandonSetUp(ListingError::CannotOpen);
  }
  cb.openHandle = &cb.file;
  // Set before the header is written, so that a listing whose header fails is still closed by
  // whoever tests this flag, as Prep's destructor does.
  jsql_error_init = 1;
  jsql_exceed_max_err = 0;
  return writeHeader();  // Its +60 is the first warning.
}

int jsqlPrepareSqlca(sqlca* ca, int32_t sqlcode, std::span<const std::string_view> tokens) {
  if (!ca) return ListingError::MissingArgument;
  ca->sqlcode = sqlcode;
  padField(ca->sqlstate, "");
  size_t used = 0;
  // With the tokens "SALES" and "ID" the area holds 5 + 1 + 2 bytes and sqlerrml becomes 8. The
  // loop condition and the bounded copy cut the text at the end of the area.
  for (size_t i = 0; i < tokens.size() && used < sizeof ca->sqlerrmc; ++i) {
    if (i > 0) ca->sqlerrmc[used++] = kTokenSeparator;
    used += tokens[i].copy(ca->sqlerrmc + used, sizeof ca->sqlerrmc - used);
  }
  ca->sqlerrml = static_cast<int16_t>(used);
  return 0;
}

int jsqlProcessError(sqlca* ca, int32_t sqlcode, std::string_view token1, std::string_view token2,
                     std::string_view token3, int32_t entry, int32_t line) {
  const std::string_view all[] = {token1, token2, token3};
  // Counting stops at the first empty token, so "A", "", "C" reports "A" alone.
  size_t count = 0;
  while (count < std::size(all) && !all[count].empty()) ++count;
  if (int rc = jsqlPrepareSqlca(ca, sqlcode, {all, count})) return rc;
  return jsqlReporter(ca, entry, line);
}

int jsqlReporter(const sqlca* ca, int32_t entry, int32_t line) {
  if (!ca) return ListingError::MissingArgument;
  jsqlErrorCB& cb = *error_cb;
  if (!cb.openHandle || !cb.messageBuffer) return -1;
  // Counted before the text is fetched, so an error without a text still makes the precompile
  // fail. A sqlcode of 0 counts as a warning.
  ++(ca->sqlcode < 0 ? cb.errorCount : cb.warningCount);

  sqlca shown = *ca;
  const char* catalog = kSqlTextCatalog;
  // The SQLJ catalog holds this text under -204, so only the copy is renumbered. The catalog is
  // then chosen by the caller's code, which still tells this case from an ordinary -204.
  if (shown.sqlcode == Message::UndescribedQuery) shown.sqlcode = Message::UndescribedQueryText;
  if (ca->sqlcode == Message::UndescribedQuery || ca->sqlcode == Message::NotInBlock) {
    catalog = kSqljCatalog;
  }
  const int length = fetchMessage(catalog, shown);
  if (length == 0) return ListingError::EmptyText;
  return jsqlPrintMsg(static_cast<size_t>(length), entry, line);
}

int jsqlPrintMsg(size_t length, int32_t entry, int32_t line) {
  jsqlErrorCB& cb = *error_cb;
  if (!cb.openHandle) return -1;
  std::string text(cb.messageBuffer, length);
  // A zero byte left in a line would end it early when jsqlWriteStdout passes it to fputs.
  std::replace(text.begin(), text.end(), '\0', ' ');
  size_t start = 0;
  for (int k = 1; start < text.size(); ++k) {
    // Without a further new-line, find gives npos and the minimum makes `end` the text's size. For
    // "ab\ncd" the pieces end at 3 and 5.
    const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    std::string prefix;
    if (k > 1) {
      prefix.assign(kIndent, ' ');
    } else if (line != 0) {
      prefix = numberField(entry) + numberField(line);
    } else {
      prefix.assign(2 * numberField(0).size(), ' ');
    }
    if (int rc = jsqlWrite(cb.file, prefix + text.substr(start, end - start))) return rc;
    start = end;
  }
  return 0;
}

int jsqlReportWarn20(const sqlca* ca) {
  if (!ca) return ListingError::MissingArgument;
  std::string collected;
  const auto report = [&] {
    const sqlca warning = messageCa(ca->sqlcode, {collected});
    return jsqlReporter(&warning, 0, 0);
  };
  const std::string_view tokens(ca->sqlerrmc, std::clamp<int>(ca->sqlerrml, 0, 70));
  for (std::string_view token : split(tokens, kTokenSeparator)) {
    if (token.empty()) continue;
    char name[sizeof ca->sqlerrmc + 1] = {};
    const std::string number(token);
    sqlage_convert_warn20(ca->sqlcode, number.c_str(), name, sizeof name);
    const std::string_view shown = textOf(name);
    // Names are sent off before they outgrow the token area, where jsqlPrepareSqlca would cut the
    // last one.
    if (!collected.empty() && collected.size() + shown.size() + 2 > sizeof ca->sqlerrmc) {
      if (int rc = report()) return rc;
      collected.clear();
    }
    collected += (collected.empty() ? "" : " ") + std::string(shown);
  }
  // A warning without tokens is neither written nor counted.
  return collected.empty() ? 0 : report();
}

int jsqlErrorTerminate(sqlca*) {
  jsqlErrorCB& cb = *error_cb;
  int rc = 0;
  if (cb.openHandle) {
    if (jsql_exceed_max_err) {
      // This message is negative and so raises errorCount itself, which the subtraction below
      // allows for.
      const sqlca stop = messageCa(Message::TooManyErrors, {});
      jsqlReporter(&stop, 0, 0);
    }
    const int32_t errors = jsql_exceed_max_err ? cb.errorCount - 2 : cb.errorCount;
    const std::string shownErrors = std::to_string(errors);
    // Leaves out the header's own message: a count of 4 is shown as 3.
    const std::string shownWarnings = std::to_string(cb.warningCount - 1);
    const sqlca summary = messageCa(Message::Summary, {shownErrors, shownWarnings});
    rc = jsqlReporter(&summary, 0, 0);
    cb.openHandle = nullptr;
    if (jsqlCloseHandle(cb.file) != 0 && rc == 0) rc = ListingError::CloseFailed;
    // The copy comes after the close, so that the summary is in the file by then.
    if (cb.temporary == 1) {
      jsqlWriteStdout(cb.fileName);
      sqlodelete(cb.fileName);
    }
  }
  freeMessageBuffer();
  jsql_error_init = 0;
  return rc;
}

}  // namespace vyr::sqlj
