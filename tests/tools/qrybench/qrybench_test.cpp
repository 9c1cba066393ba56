#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class QrybenchTest : public testing::Test {
 protected:
  QrybenchTest() { mustRun({"vyr", "create", "db", "T"}); }

  CommandResult bench(std::string_view statements, std::vector<std::string> options = {}) {
    std::vector<std::string> line = {"qrybench", "-d", "T", "-f",
                                     machine.write("in.sql", statements)};
    line.insert(line.end(), options.begin(), options.end());
    return run(line);
  }

  ScratchMachine machine;
};

TEST_F(QrybenchTest, StartsTheManagerBindsItselfAndReportsTheConnection) {
  const CommandResult result = bench("VALUES 1;\n");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.errors,
              AllOf(HasSubstr("Bind is successful."), HasSubstr("Local database alias  = T")));
  EXPECT_THAT(bench("VALUES 1;\n").errors, Not(HasSubstr("Bind is successful.")));
}

TEST_F(QrybenchTest, QuotesCommentsAndTheLastLineDoNotLoseOrJoinStatements) {
  const CommandResult result = bench(
      "CREATE TABLE t (id INTEGER, name VARCHAR(20));\n"
      "INSERT INTO t VALUES (1, 'a;b'), (2, 'c');\n"
      "DELETE FROM t -- all?\n"
      "WHERE id = 1;\n"
      "SELECT name FROM t; ;  -- trailing\n"
      "  SELECT COUNT(*) FROM t; VALUES 7;");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("\nc  "), Not(HasSubstr("a;b  ")), HasSubstr("          1  "),
                    HasSubstr("          7  "), Not(HasSubstr("Statement # 7"))));
}

TEST_F(QrybenchTest, TypesPrintInTheirColumnsAndFailuresAsMessages) {
  const CommandResult result = bench(
      "CREATE TABLE v (d DECIMAL(5,2), n INTEGER, c CHAR(3));\n"
      "INSERT INTO v VALUES (1.5, NULL, 'x'), (-0.5, 3, NULL);\n"
      "SELECT * FROM v;\n"
      "UPDATE v SET n = 1 WHERE n = 99;\n"
      "SELECT \"nosuch\" FROM v;\n");
  EXPECT_THAT(result.output, AllOf(HasSubstr("     1.50            -  x  "),
                                   HasSubstr("    -0.50            3  -  "), HasSubstr("VYR0100W"),
                                   HasSubstr("VYR0206E nosuch"),
                                   HasSubstr("Number of rows retrieved is:        0")));
}

TEST_F(QrybenchTest, BadLoginsAndDatabasesGiveMessagesWithoutThePassword) {
  CommandResult result =
      run({"qrybench", "-d", "NOSUCH", "-f", machine.write("e.sql", "VALUES 1;")});
  EXPECT_THAT(result.errors, HasSubstr("VYR1013E"));
  result = run({"qrybench", "-d", "T", "-a", "inst1/wrongpw", "-f", machine.path("e.sql")});
  EXPECT_THAT(result.errors, HasSubstr("VYR30082E"));
  EXPECT_THAT(result.output + result.errors, Not(HasSubstr("wrongpw")));
}

}  // namespace
}  // namespace vyr::test
