// What the describe, registration and compile steps share.
#include <algorithm>
#include <cstring>

#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/message_file.h"
#include "extensions/libjbind/profile_state.h"
#include "platform/libvyr.h"

namespace vyr::sqlj {
namespace {

constexpr int32_t kErrorLimitReached = -89;

bool isOpening(int16_t kind) {
  return kind == ScanKind::BeginAtomic || kind == ScanKind::BeginNotAtomic ||
         kind == ScanKind::BeginAtomicStopAfter || kind == ScanKind::BeginNotAtomicStopAfter;
}

}  // namespace

// Does nothing for success or a warning, so callers may call it after any step. The entry's own
// error is reported before the count is compared with the limit, and the flag keeps the limit
// message from being reported twice.
void reportStatementError(NativeCall& call, const jsqlStmtInfo& statement) {
  if (call.ca.sqlcode >= 0) return;
  jsqlReporter(&call.ca, statement.index, statement.line);
  if (error_cb->errorCount < kMaxErrors || jsql_exceed_max_err) return;
  // A copy is changed, so that `call.ca` still holds the statement's own sqlcode for the caller.
  sqlca limit = call.ca;
  jsqlPrepareSqlca(&limit, kErrorLimitReached, {});
  jsqlReporter(&limit, statement.index, statement.line);
  jsql_exceed_max_err = 1;
}

bool convertFromJava(NativeCall& call, jstring text, std::string& converted) {
  size_t length = 0;
  const char* client =
      jsqlConvertFromUCS2(call.env, text, call.profile.codePage, &length, call.buffers);
  if (!client) return false;
  // `client` points into the call's shared buffers, which the next conversion overwrites, so the
  // text is copied out.
  converted.assign(client, length);
  return true;
}

bool entryText(NativeCall& call, jobject entry, std::string& text) {
  LocalRef sql(call.env,
               static_cast<jstring>(callObject(call.env, entry, call.classes.getSQLString)));
  return sql && convertFromJava(call, sql.get(), text);
}

bool BlockScan::opensAndCloses() const {
  // There must be one kind more than there are pieces, which also makes front() and back() below
  // valid.
  if (pieces.empty() || kinds.size() != pieces.size() + 1) return false;
  const int16_t closing = kinds.back();
  return isOpening(kinds.front()) || closing == ScanKind::EndAtomic ||
         closing == ScanKind::EndNotAtomic;
}

bool scanBlock(std::string_view text, BlockScan& scan) {
  uint16_t count = 0;
  CLI_scn_piece* pieces = nullptr;
  int16_t* kinds = nullptr;
  const int rc = CLI_scnParseCompoundJSQLString(text.data(), static_cast<uint32_t>(text.size()),
                                                &count, &pieces, &kinds);
  if (rc == 0 && pieces && kinds) {
    // The scanner's arrays are copied into the vectors, then released below whether or not the
    // scan succeeded. A count of 3 copies 3 pieces and 4 kinds. If the scanner reports success
    // without arrays, `scan` is left as it came, and an empty one is refused by opensAndCloses().
    scan.pieces.assign(pieces, pieces + count);
    scan.kinds.assign(kinds, kinds + count + 1);
  }
  sqlofmblkEx(pieces);
  sqlofmblkEx(kinds);
  return rc == 0;
}

}  // namespace vyr::sqlj
