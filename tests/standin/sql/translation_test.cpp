/*
 * Pins down three readers of text with small inputs and their exact results: the translation of
 * the product's SQL into SQLite's, the scanner that finds where a statement ends on a line, and
 * the parser of bind files. They are called directly, without a database, and the tests share no
 * state, so each can run alone.
 */
#include "standin/sql/translation.h"

#include <gmock/gmock.h>

#include "platform/libvyr.h"
#include "standin/sql/bind_file.h"

namespace vyr::standin {
namespace {

TEST(TranslationTest, TheProductsFormsBecomeSqlites) {
  const NamingContext naming{"ME", "ME"};
  // Schema and table become one quoted SQLite name, "ME.T", with the bare table name as alias so
  // that T.A still resolves; a given alias such as x is kept instead. Unquoted names fold to upper
  // case, quoted ones keep theirs. A declared length becomes a CHECK because SQLite does not
  // enforce VARCHAR(5); the cast to BLOB makes length count bytes, not characters, and a plain
  // CHAR allows one. A name defined by WITH gets no schema.
  const std::pair<const char*, const char*> cases[] = {
      {"select a from t", R"(SELECT A FROM "ME.T" AS "T")"},
      {"SELECT t.a FROM s.t, u x WHERE 1=1", R"(SELECT T.A FROM "S.T" AS "T", "ME.U" X WHERE 1=1)"},
      {"SELECT * FROM \"Low\".\"case\"", R"(SELECT * FROM "Low.case" AS "case")"},
      {"VALUES 1, 2", "VALUES (1), (2)"},
      {"VALUES (1, 'a')", "VALUES (1, 'a')"},
      {"(SELECT 1) UNION (SELECT 2)", "SELECT 1 UNION SELECT 2"},
      {"INSERT INTO t (a) VALUES 5", R"(INSERT INTO "ME.T" (A) VALUES (5))"},
      {"UPDATE t SET a = 1 WHERE t.b = 'x;y'",
       R"(UPDATE "ME.T" AS "T" SET A = 1 WHERE T.B = 'x;y')"},
      {"DELETE FROM t -- gone\nWHERE id = 1", "DELETE FROM \"ME.T\" AS \"T\"  \nWHERE ID = 1"},
      {"CREATE TABLE t (a INT)", R"(CREATE TABLE "ME.T" (A INT))"},
      {"CREATE TABLE t (v VARCHAR(5) NOT NULL, c CHAR, PRIMARY KEY (v))",
       R"(CREATE TABLE "ME.T" (V VARCHAR(5) CONSTRAINT "length of V" CHECK ("V" IS NULL OR )"
       R"((length(CAST("V" AS BLOB)) <= 5)) NOT NULL, C CHAR CONSTRAINT "length of C" CHECK ("C" IS )"
       R"(NULL OR (length(CAST("C" AS BLOB)) <= 1)), PRIMARY KEY (V)))"},
      {"CREATE TABLE c (p INT REFERENCES t ON DELETE CASCADE ON UPDATE RESTRICT)",
       R"(CREATE TABLE "ME.C" (P INT REFERENCES "ME.T" ON DELETE CASCADE ON UPDATE RESTRICT))"},
      {"CREATE INDEX i ON s.t (a)", R"(CREATE INDEX "ME.I" ON "S.T" (A))"},
      {"VALUES USER", "VALUES ('ME')"},
      {"WITH w (n) AS (VALUES 1) SELECT n FROM w", "WITH W (N) AS (VALUES (1)) SELECT N FROM w"},
      {"SELECT * FROM t FOR UPDATE OF a", R"(SELECT * FROM "ME.T" AS "T" )"},
      {"SELECT * FROM sqlite_master", "SELECT * FROM sqlite_master"},
  };
  for (const auto& [product, sqlite] : cases) {
    const Outcome<Translation> translation = translate(product, naming);
    ASSERT_TRUE(translation) << product;
    EXPECT_EQ(translation->sql, sqlite) << product;
  }
}

TEST(TranslationTest, WhatCannotRunIsRefusedWithItsCode) {
  const std::pair<const char*, SqlCode::Value> cases[] = {
      {"SELECT 'open", SqlCode::UnterminatedString},
      {"SELECT \"open", SqlCode::UnterminatedString},
      {"SELECT 1; SELECT 2", SqlCode::UnexpectedToken},
      {"SELECT \x01", SqlCode::UnexpectedToken},
      {"CREATE TABLE [T] (A INT)", SqlCode::UnexpectedToken},
  };
  for (const auto& [text, code] : cases) {
    const Outcome<Translation> translation = translate(text, {"ME", "ME"});
    EXPECT_EQ(translation.status().code(), code) << text;
  }
}

TEST(StatementScannerTest, OnlyASemicolonOutsideQuotesAndCommentsEndsAStatement) {
  struct Case {
    const char* line;
    int32_t stateBefore;
    size_t end;
    size_t comment;
    int32_t stateAfter;
  };
  const Case cases[] = {
      {"a; b", ScanState::Plain, 1, 4, ScanState::Plain},
      {"'x;y' ; z", ScanState::Plain, 6, 9, ScanState::Plain},
      {"\"a;b\";", ScanState::Plain, 5, 6, ScanState::Plain},
      {"x -- c;", ScanState::Plain, 7, 2, ScanState::Plain},
      {"'open; still", ScanState::Plain, 12, 12, ScanState::InString},
      {"still' ; done", ScanState::InString, 7, 13, ScanState::Plain},
      {"/* a; */ b;", ScanState::Plain, 10, 11, ScanState::Plain},
  };
  for (const Case& c : cases) {
    int32_t state = c.stateBefore;
    sqla_scan_result result{};
    sqlascan(c.line, strlen(c.line), &state, &result);
    EXPECT_EQ(result.end, c.end) << c.line;
    EXPECT_EQ(result.comment, c.comment) << c.line;
    EXPECT_EQ(state, c.stateAfter) << c.line;
  }
}

TEST(BindFileTest, BadLinesAreNamedAndGoodFilesReadBack) {
  std::vector<std::string> messages;
  // Parsing goes on after a bad line, so one call names them all, counting from 1; what is missing
  // altogether comes last, without a line number.
  const Outcome<BindFile> bad = parseBindFile(
      "VYR BIND 1\npackage P\nsection x\nsection 1 dynamic\nsection 1 dynamic\n", messages);
  EXPECT_EQ(bad.status().code(), SqlCode::BadBindFile);
  EXPECT_THAT(messages, testing::ElementsAre("line 3: the line is not a section",
                                             "line 5: the section number is taken",
                                             "the package name or its token is missing"));
  messages.clear();
  const std::string text =
      "VYR BIND 1\npackage p\ntoken abc\nsection 2 cursor c hold SELECT 1\nsection 3 statement "
      "VALUES ?\n";
  const Outcome<BindFile> good = parseBindFile(text, messages);
  // The message is evaluated only if the check fails, so messages may be empty on success.
  ASSERT_TRUE(good) << messages.front();
  // The package name is folded to upper case, and creator is NULLID because the text names none.
  EXPECT_EQ(good->package, "P");
  EXPECT_EQ(good->creator, "NULLID");
  EXPECT_TRUE(good->sections[0].hold);
  EXPECT_EQ(good->sections[1].text, "VALUES ?");
  EXPECT_TRUE(parseBindFile(formatBindFile(*good), messages));
}

}  // namespace
}  // namespace vyr::standin
