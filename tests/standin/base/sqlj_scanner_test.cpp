/*
 * Checks the scanner functions that cut SQLJ text into statements, classify them and rewrite them
 * for the database. The scan helper turns the scanner's raw arrays into strings and vectors, so
 * that the first test can compare whole blocks at once. The second test calls the translating
 * functions directly, with buffers of its own, and reads each result by its returned length.
 * Failure cases stand beside the successes, because some functions report text they cannot handle
 * by their return code and others by a kind or a zero length.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/libvyr.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Scan {
  int rc;
  std::vector<std::string> pieces;
  std::vector<int16_t> kinds;
  std::vector<int> markers;
};

// Copies the pieces out of the text by offset and length, then frees both arrays whether or not
// the scan succeeded. On failure the vectors stay empty and rc holds the reason.
Scan scan(const std::string& text) {
  uint16_t count = 0;
  CLI_scn_piece* pieces = nullptr;
  int16_t* kinds = nullptr;
  Scan result;
  result.rc = CLI_scnParseCompoundJSQLString(text.data(), static_cast<uint32_t>(text.size()),
                                             &count, &pieces, &kinds);
  for (uint16_t i = 0; result.rc == 0 && i < count; ++i) {
    result.pieces.push_back(text.substr(pieces[i].offset, pieces[i].length));
    result.markers.push_back(pieces[i].hostVariables);
  }
  // There is one more kind than there are pieces; the last describes the end of the whole text.
  if (result.rc == 0) result.kinds.assign(kinds, kinds + count + 1);
  sqlofmblkEx(pieces);
  sqlofmblkEx(kinds);
  return result;
}

TEST(SqljScannerTest, ABlockIsItsOpeningItsStatementsAndItsClosing) {
  // The semicolon in quotes must not split the INSERT, the lone semicolon yields an empty piece,
  // and CLOSE C ends at END COMPOUND without a semicolon.
  const Scan block = scan(
      "BEGIN COMPOUND ATOMIC STATIC STOP AFTER FIRST ? STATEMENTS "
      "INSERT INTO T VALUES (?, ';'); COMMIT; ; CLOSE C END COMPOUND");
  ASSERT_EQ(block.rc, 0);
  EXPECT_THAT(
      block.pieces,
      ElementsAre("BEGIN COMPOUND ATOMIC STATIC STOP AFTER FIRST ? STATEMENTS",
                  "INSERT INTO T VALUES (?, ';')", "COMMIT", "", "CLOSE C", "END COMPOUND"));
  EXPECT_THAT(block.kinds, ElementsAre(ScanKind::BeginAtomicStopAfter, ScanKind::Execute,
                                       ScanKind::Commit, ScanKind::Other, ScanKind::Close,
                                       ScanKind::EndAtomic, ScanKind::EndAtomic));
  // The marker in STOP AFTER FIRST ? counts for the opening piece.
  EXPECT_THAT(block.markers, ElementsAre(1, 1, 0, 0, 0, 0));

  const Scan trailing = scan("BEGIN COMPOUND NOT ATOMIC STATIC DELETE FROM T; END COMPOUND");
  EXPECT_THAT(trailing.pieces,
              ElementsAre("BEGIN COMPOUND NOT ATOMIC STATIC", "DELETE FROM T", "END COMPOUND"));
  EXPECT_EQ(trailing.kinds.back(), ScanKind::EndNotAtomic);

  const Scan plain = scan("DELETE FROM T; DELETE FROM U");
  // Two kinds mean a single piece: outside a compound block the semicolon does not split the text.
  EXPECT_THAT(plain.kinds, ElementsAre(ScanKind::Execute, ScanKind::Other));
  EXPECT_EQ(scan("BEGIN COMPOUND ATOMIC STATIC 'open").rc, kScanFailed);
}

TEST(SqljScannerTest, StatementsAreTranslatedForDescribeAndCompile) {
  const struct {
    const char* text;
    int16_t kind;
    const char* translated;
  } selects[] = {
      {"SELECT A, B INTO ?, ? FROM T WHERE C = ?", ScanKind::SelectInto,
       "SELECT A, B FROM T WHERE C = ?"},
      {"SELECT A FROM T", ScanKind::Query, "SELECT A FROM T"},
      {"SELECT A FROM T FOR UPDATE OF A", ScanKind::QueryForUpdate,
       "SELECT A FROM T FOR UPDATE OF A"},
      {"SELECT 'unterminated", ScanKind::Undescribable, "SELECT 'unterminated"},
      {"DELETE FROM T", ScanKind::Other, "DELETE FROM T"},
  };
  for (const auto& c : selects) {
    char out[128] = {};
    uint32_t length = 0;
    // No expected kind is meant to be -1, so a kind left unset shows up.
    int16_t kind = -1;
    ASSERT_EQ(
        CLI_scnTranslateJSQLSelectStmt(c.text, strlen(c.text), out, sizeof out, &length, &kind), 0);
    EXPECT_EQ(kind, c.kind) << c.text;
    EXPECT_EQ(std::string(out, length), c.translated) << c.text;
  }

  char out[128] = {};
  uint32_t length = 0;
  const std::string update = "UPDATE T SET A = ? WHERE B = '?'";
  ASSERT_EQ(CLI_scnTranslateJSQLString(update.data(), update.size(), out, sizeof out, &length), 0);
  // The marker becomes a colon, but the question mark in quotes is data and stays.
  EXPECT_EQ(std::string(out, length), "UPDATE T SET A = : WHERE B = '?'");

  const std::string call = "{call PROC1(?, 'x', ?)}";
  uint32_t offset = 0, nameLength = 0;
  ASSERT_EQ(CLI_scnGetJSQLProcName(call.data(), call.size(), &offset, &nameLength), 0);
  EXPECT_EQ(call.substr(offset, nameLength), "PROC1");
  ASSERT_EQ(CLI_scnParseJSQLCallStmt(call.data(), call.size(), out, sizeof out, &length), 0);
  // The braces go, and the procedure's name becomes a host variable just as the markers do; the
  // literal 'x' is kept.
  EXPECT_EQ(std::string(out, length), "CALL :(:, 'x', :)");
  // Text that is no call still succeeds here, with a name of length zero, while the parse below
  // rejects the same text.
  EXPECT_EQ(CLI_scnGetJSQLProcName("VALUES 1", 8, &offset, &nameLength), 0);
  EXPECT_EQ(nameLength, 0U);
  EXPECT_EQ(CLI_scnParseJSQLCallStmt("VALUES 1", 8, out, sizeof out, &length), kScanFailed);
  EXPECT_EQ(CLI_scnTranslateJSQLString(update.data(), update.size(), out, 4, &length), kScanFailed);
}

}  // namespace
}  // namespace vyr::test
