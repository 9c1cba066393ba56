// What the stand-in makes of SQL that a user types, seen as qrybench shows it.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Creates SAMPLE anew for each test and sends SQL to it through qrybench. What one call of a
// helper leaves in the database is there for the next, so a test can fill tables with
// expectMessages and then query them with run.
class SqlRulesTest : public testing::Test {
 protected:
  // Members are constructed before this body runs, so machine is in place when vyrsampl starts.
  SqlRulesTest() { mustRun({"vyrsampl"}); }

  // The output of each statement, in order.
  std::vector<std::string> run(const std::vector<std::string>& statements) {
    std::string file;
    for (const std::string& statement : statements) file += statement + ";\n";
    // The qualification is needed: plain run would name this member function, which hides the free
    // one.
    const CommandResult result =
        test::run({"qrybench", "-d", "SAMPLE", "-i", "none", "-f", machine.write("q.sql", file)});
    std::vector<std::string> outputs;
    // Cuts the output at each heading and drops what precedes the first. For the last piece next
    // is npos, and substr clamps the huge length to the end of the text, after which the loop
    // stops.
    for (size_t at = result.output.find("Statement # "); at != std::string::npos;) {
      const size_t next = result.output.find("Statement # ", at + 1);
      outputs.push_back(result.output.substr(at, next - at));
      at = next;
    }
    EXPECT_EQ(outputs.size(), statements.size()) << result;
    // A wrong count has failed the test above but does not stop it, so the vector is brought to
    // size: callers index it by statement without a check.
    outputs.resize(statements.size());
    return outputs;
  }

  // Runs each statement and checks the message it gives: a code such as "VYR0180E", or "" for
  // none. The rows of a query are checked apart.
  void expectMessages(const std::vector<std::pair<std::string, std::string>>& cases) {
    // All cases share a single file, so their order matters: later ones see the tables and rows of
    // earlier ones, and must still run after a refusal.
    std::vector<std::string> statements;
    for (const auto& [statement, code] : cases) statements.push_back(statement);
    const std::vector<std::string> outputs = run(statements);
    for (size_t i = 0; i < cases.size(); ++i) {
      if (cases[i].second.empty()) {
        EXPECT_THAT(outputs[i], Not(HasSubstr("VYR0"))) << cases[i].first;
      } else {
        EXPECT_THAT(outputs[i], HasSubstr(cases[i].second)) << cases[i].first;
      }
    }
  }

  ScratchMachine machine;
};

// VYR0180E is for a value without the form of its type, VYR0181E for one with the right form but a
// part out of range: '16:00:00' has colons for dots and gets the first, '12.60.00' gets the
// second. Hour 24 passes in a TIME as 24.00.00 but not as 24.00.01, nor in a TIMESTAMP. A text
// stored in a TIMESTAMP column needs its six fractional digits, which TIMESTAMP() and CAST can do
// without.
TEST_F(SqlRulesTest, DatesTimesAndTimestampsAreCheckedOnTheWayIn) {
  expectMessages({
      {"CREATE TABLE D (D DATE, T TIME, S TIMESTAMP)", ""},
      {"INSERT INTO D (D) VALUES ('2024-02-29')", ""},
      {"INSERT INTO D (T, S) VALUES ('24.00.00', '0001-01-01-00.00.00.000000')", ""},
      {"INSERT INTO D (S) VALUES ('9999-12-31-23.59.59.999999')", ""},
      {"INSERT INTO D VALUES (NULL, NULL, NULL)", ""},
      {"INSERT INTO D (D) VALUES ('not a date')", "VYR0180E"},
      {"INSERT INTO D (D) VALUES ('2009-01-01 00:00:00')", "VYR0180E"},
      {"INSERT INTO D (D) VALUES (20220101)", "VYR0180E"},
      {"INSERT INTO D (T) VALUES ('16:00:00')", "VYR0180E"},
      {"INSERT INTO D (S) VALUES ('2024-05-06-08.00.00')", "VYR0180E"},
      {"INSERT INTO D (D) VALUES ('2022-13-45')", "VYR0181E"},
      {"INSERT INTO D (D) VALUES ('2022-02-29')", "VYR0181E"},
      {"INSERT INTO D (D) VALUES ('2022-04-31')", "VYR0181E"},
      {"INSERT INTO D (D) VALUES ('0000-01-01')", "VYR0181E"},
      {"INSERT INTO D (T) VALUES ('24.00.01')", "VYR0181E"},
      {"INSERT INTO D (T) VALUES ('12.60.00')", "VYR0181E"},
      {"INSERT INTO D (S) VALUES ('2024-02-28-24.00.00.000000')", "VYR0181E"},
      {"UPDATE D SET D = '2024-02-30'", "VYR0181E"},
      {"UPDATE D SET D = CURRENT DATE, T = CURRENT TIME, S = CURRENT TIMESTAMP", ""},
  });
  const std::vector<std::string> rows = run({"SELECT JOINED FROM CREW WHERE ID = 10",
                                             "SELECT STARTS, ENDS FROM SHIFTS WHERE CREW_ID = 10"});
  EXPECT_THAT(rows[0], HasSubstr("\n2019-03-01  \n"));
  EXPECT_THAT(rows[1], HasSubstr("\n2024-05-06-08.00.00.000000  16.00.00  \n"));
}

// DATE, TIME and TIMESTAMP, called or cast to, keep the product's forms, and refuse a text that
// is none rather than answer NULL, a number or a day that does not exist.
TEST_F(SqlRulesTest, DateAndTimeFunctionsTakeOnlyDatesAndTimes) {
  expectMessages({
      {"CREATE TABLE F (D DATE, T TIME)", ""},
      {"INSERT INTO F VALUES (DATE('2024-02-29'), TIME('24.00.00'))", ""},
      {"INSERT INTO F VALUES (DATE('2024-05-06-08.00.00.000000'), TIME('2024-05-06-08.30.00'))",
       ""},
      {"INSERT INTO F VALUES (DATE(NULL), TIME(NULL))", ""},
      {"VALUES DATE('not a date')", "VYR0180E"},
      {"VALUES DATE(20240101)", "VYR0180E"},
      {"VALUES TIME('10:00:00')", "VYR0180E"},
      {"VALUES DATE('2024-02-30')", "VYR0181E"},
      {"VALUES DATE('2024-13-01')", "VYR0181E"},
      {"VALUES DATE('0000-01-01')", "VYR0181E"},
      {"VALUES TIME('25.00.00')", "VYR0181E"},
      {"VALUES TIME('10.61.00')", "VYR0181E"},
      {"VALUES DATE('2024-05-06-24.00.00')", "VYR0181E"},
      {"VALUES CAST('2024-02-30' AS DATE)", "VYR0181E"},
      {"VALUES CAST('hello' AS DATE)", "VYR0180E"},
      {"VALUES CAST('10:00' AS TIME)", "VYR0180E"},
      {"VALUES CAST('2024-01-01' AS TIMESTAMP)", "VYR0180E"},
      {"VALUES TIMESTAMP('2024-02-30', '10.00.00')", "VYR0181E"},
  });
  // F still holds the three rows that the inserts above stored. The row of NULLs sorts first and
  // shows a dash in each column.
  const std::vector<std::string> rows = run({
      "SELECT D, T FROM F ORDER BY D",
      "VALUES (CAST('2024-03-04' AS DATE), CAST(CAST('2024-03-04-05.06.07' AS TIMESTAMP) AS TIME))",
      "VALUES (TIMESTAMP('2024-03-04-05.06.07'), TIMESTAMP('2024-03-04', '05.06.07'))",
      "VALUES CAST(7 AS CHAR(3))",
  });
  EXPECT_THAT(rows[0], HasSubstr("\n-           -         \n2024-02-29  24.00.00  \n"
                                 "2024-05-06  08.30.00  \n"));
  EXPECT_THAT(rows[1], HasSubstr("\n2024-03-04  05.06.07  \n"));
  EXPECT_THAT(rows[2], HasSubstr("\n2024-03-04-05.06.07.000000  2024-03-04-05.06.07.000000  \n"));
  EXPECT_THAT(rows[3], HasSubstr("\n7    \n"));
}

// A value can outgrow the column it comes from: in the fourth statement both letters a of Tomas
// Vidal become ten, so 11 characters grow to 29. The whole value must come back, and no output may
// carry VYR0445W.
TEST_F(SqlRulesTest, AFetchGetsTheWholeValueThatTheDescriptionPromises) {
  const std::string longText(40000, 'x');
  const std::vector<std::string> outputs = run({
      "CREATE TABLE L (S VARCHAR)",
      "INSERT INTO L VALUES (printf('%.40000c', 'x'))",
      "SELECT S FROM L",
      "SELECT REPLACE(NAME, 'a', 'aaaaaaaaaa') FROM CREW WHERE ID = 20",
      "SELECT NAME || '/' || DEPT FROM CREW WHERE ID = 20",
  });
  EXPECT_THAT(outputs[2], HasSubstr("\n" + longText + "  \n"));
  EXPECT_THAT(outputs[3], HasSubstr("\nTomaaaaaaaaaas Vidaaaaaaaaaal  \n"));
  EXPECT_THAT(outputs[4], HasSubstr("\nTomas Vidal/LAB           \n"));
  for (const std::string& output : outputs) EXPECT_THAT(output, Not(HasSubstr("VYR0445W")));
}

// CASE takes the type of its results, and has no name of its own; decimal products and
// quotients keep the digits that their operands give.
TEST_F(SqlRulesTest, ExpressionsAreDescribedByWhatTheyGive) {
  const std::vector<std::string> outputs = run({
      "SELECT CASE WHEN ID > 15 THEN 555 ELSE 1 END FROM CREW WHERE ID = 20",
      "SELECT CASE WHEN ID > 15 THEN 'big' ELSE 'small' END FROM CREW WHERE ID = 20",
      "SELECT CASE ID WHEN 10 THEN 1.5 ELSE PAY END AS P FROM CREW WHERE ID = 20",
      "VALUES 1/3.0",
      "VALUES 12.25*12.25",
      "VALUES 7/2",
  });
  // A column without a name is headed by its number, 1. The integer is right-aligned in 11 places;
  // the text column is 5 wide, the length of 'small', even though this row gives 'big'.
  EXPECT_THAT(outputs[0], HasSubstr("\n1            \n-------------\n        555  \n"));
  EXPECT_THAT(outputs[1], HasSubstr("\n1      \n-------\nbig    \n"));
  // The branch taken is PAY, so its two decimals show, not the single one of 1.5.
  EXPECT_THAT(outputs[2], HasSubstr("     3980.00  \n"));
  EXPECT_THAT(outputs[3], HasSubstr(" 0.333333333333333  \n"));
  EXPECT_THAT(outputs[4], HasSubstr(" 150.0625  \n"));
  EXPECT_THAT(outputs[5], HasSubstr("          3  \n"));
}

// Each child table ties one row of P to a different delete rule: C cascades from key 1, R
// restricts key 2, N sets NULL for key 3. The refused changes come first, while those rows still
// stand; then keys 1 and 3 can go, and P itself cannot be dropped while others refer to it.
TEST_F(SqlRulesTest, ForeignKeysAreKeptByTheirRules) {
  expectMessages({
      {"CREATE TABLE P (ID INT NOT NULL PRIMARY KEY)", ""},
      {"CREATE TABLE C (ID INT, P INT REFERENCES P ON DELETE CASCADE ON UPDATE RESTRICT)", ""},
      {"CREATE TABLE R (ID INT, P INT, FOREIGN KEY (P) REFERENCES P (ID) ON DELETE RESTRICT)", ""},
      {"CREATE TABLE N (ID INT, P INT REFERENCES P ON DELETE SET NULL)", ""},
      {"INSERT INTO P VALUES (1), (2), (3)", ""},
      {"INSERT INTO C VALUES (1, 1)", ""},
      {"INSERT INTO R VALUES (2, 2)", ""},
      {"INSERT INTO N VALUES (3, 3)", ""},
      {"INSERT INTO C VALUES (9, 9)", "VYR0530E A row of ROOT.C refers"},
      {"UPDATE N SET P = 8", "VYR0530E A row of ROOT.N refers"},
      {"UPDATE P SET ID = 11 WHERE ID = 1", "VYR0531E A key of ROOT.P"},
      {"DELETE FROM P WHERE ID = 2", "VYR0532E A row of ROOT.P"},
      {"DELETE FROM P WHERE ID IN (1, 3)", ""},
      {"INSERT INTO P VALUES (4)", ""},
      {"INSERT INTO C VALUES (4, 4)", ""},
      {"DROP TABLE P", "VYR0478E The table ROOT.P"},
      {"DROP TABLE R", ""},
  });
  const std::vector<std::string> rows = run({"SELECT COUNT(*) FROM C", "SELECT ID, P FROM N"});
  // The cascade took the row (1, 1), so the one counted is (4, 4), inserted later. The row of N
  // stays, its P now NULL.
  EXPECT_THAT(rows[0], HasSubstr("\n          1  \n"));
  EXPECT_THAT(rows[1], HasSubstr("\n          3            -  \n"));
}

TEST_F(SqlRulesTest, SyntaxErrorsNameTheirToken) {
  // SQLite itself reads [T] as a quoted name, so the bracket has to be refused ahead of it.
  const std::vector<std::string> outputs = run({
      "CREATE TABLE [T] (A INT)",
      "SELECT * FROM CREW WHERE \"ID\" \"ID\"",
      "SELECT [NAME] FROM CREW",
  });
  EXPECT_THAT(outputs[0], HasSubstr("VYR0104E An unexpected token \"[\" was found."));
  // A quoted name is reported with its own quotes, inside those of the message.
  EXPECT_THAT(outputs[1], HasSubstr("VYR0104E An unexpected token \"\"ID\"\" was found."));
  EXPECT_THAT(outputs[2], HasSubstr("VYR0104E An unexpected token \"[\""));
}

}  // namespace
}  // namespace vyr::test
