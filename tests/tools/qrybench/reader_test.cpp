// qrybench's statement reader on its own, without a database.
#include <gmock/gmock.h>

#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/qrybench/reader_harness.h"

namespace {

// Every byte that the program asks of the heap, so that a test can tell what reading cost.
size_t allocated = 0;

void* take(size_t size) {
  allocated += size;
  void* block = std::malloc(size ? size : 1);
  if (!block) std::abort();
  return block;
}

}  // namespace

void* operator new(size_t size) { return take(size); }
void* operator new[](size_t size) { return take(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }

namespace vyr::qrybench {
namespace {

using Statements = std::vector<std::pair<int, std::string>>;

// The kinds and texts that the reader hands out for a statement file, up to its end.
Statements readAll(std::string text) {
  restartReader();
  outstream = std::fopen("/dev/null", "w");
  instream = fmemopen(text.data(), text.size(), "r");
  if (!instream || !outstream) std::abort();
  comm_line_opt options;
  stmt_info current;
  ctrl_flags flags;
  Statements found;
  while (!flags.eof) {
    const int kind = Get_SQL_stmt(options, current, flags);
    if (kind == STMT_END) break;
    found.emplace_back(kind, current.text);
  }
  std::fclose(instream);
  std::fclose(outstream);
  return found;
}

TEST(QrybenchReaderTest, AQueryIsKnownBehindCommentsAndWithoutABlank) {
  const struct {
    const char* text;
    int kind;
  } cases[] = {
      {"/* c */ VALUES 7;", STMT_QUERY},
      {"/* a */ /* b */(VALUES 8);", STMT_QUERY},
      {"/* open\n*/ select 1;", STMT_QUERY},
      {"/* a */ -- b\n WITH x AS (VALUES 1) SELECT * FROM x;", STMT_QUERY},
      {"VALUES(9);", STMT_QUERY},
      {"SELECT*FROM t;", STMT_QUERY},
      {"/* SELECT */ DELETE FROM t;", STMT_OTHER},
      {"SELECTION;", STMT_OTHER},
      {"/* never closed SELECT 1;", STMT_OTHER},
  };
  for (const auto& c : cases) {
    const Statements found = readAll(c.text);
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_EQ(found[0].first, c.kind) << c.text;
  }
}

// At the prompt the end of the input completes the statement being typed, once: its last line
// must not come back as a statement of its own, which would run an INSERT twice.
TEST(QrybenchReaderTest, TheEndOfTypedInputEndsTheLastStatementOnce) {
  const struct {
    const char* text;
    Statements statements;
  } cases[] = {
      {"INSERT INTO t VALUES (1)\n", {{STMT_OTHER, "INSERT INTO t VALUES (1)"}}},
      {"VALUES 1\nVALUES 2\n", {{STMT_QUERY, "VALUES 1  VALUES 2"}}},
      {"VALUES 1;\nDELETE FROM t", {{STMT_QUERY, "VALUES 1"}, {STMT_OTHER, "DELETE FROM t"}}},
  };
  fileinput = 0;
  for (const auto& c : cases) EXPECT_EQ(readAll(c.text), c.statements) << c.text;
  fileinput = 1;
}

TEST(QrybenchReaderTest, ManyStatementsOnOneLineAreTakenWithoutCopyingTheRest) {
  constexpr int kStatements = 4000;
  std::string line;
  for (int i = 0; i < kStatements; ++i)
    line += "INSERT INTO t VALUES (" + std::to_string(i) + ", 'x');";
  allocated = 0;
  const Statements found = readAll(line + "\n");
  ASSERT_EQ(found.size(), static_cast<size_t>(kStatements));
  EXPECT_EQ(found.back().second, "INSERT INTO t VALUES (3999, 'x')");
  // Copying what is left of the line for every statement would cost thousands of times its size.
  EXPECT_LT(allocated, 20 * line.size());
}

}  // namespace
}  // namespace vyr::qrybench
