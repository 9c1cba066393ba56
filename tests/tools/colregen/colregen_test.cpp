#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

class Colregen : public testing::Test {
 protected:
  void SetUp() override {
    mustRun({"vyrstart"});
    mustRun({"vyr", "create", "db", "G"});
  }

  std::string sql(const std::string& statements) {
    return mustRun({"qrybench", "-d", "G", "-f", machine_.write("statements.sql", statements)});
  }

  // The values of a query, one row a line, its columns separated by one blank.
  std::string rows(const std::string& query) {
    std::istringstream lines(sql(query));
    std::string values, previous;
    bool inRows = false;
    for (std::string line; std::getline(lines, line); previous = line) {
      const bool underline = !line.empty() && line.find_first_not_of('-') == std::string::npos;
      if (!inRows) {
        inRows = underline && !previous.empty() && previous[0] != '-' && previous[0] != ' ';
        continue;
      }
      if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; })) break;
      values += squeeze(line) + "\n";
    }
    return values;
  }

  static std::string squeeze(const std::string& line) {
    std::string out;
    for (const char c : line) {
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  static CommandResult colregen(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "colregen");
    return run(arguments);
  }

  ScratchMachine machine_;
};

TEST_F(Colregen, BadInvocationsPrintTheirTextAndChangeNothing) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    int status;
  } cases[] = {
      {{}, "USAGE:\ncolregen {<option>}\n", 255},
      {{"-h"}, "USAGE:\ncolregen {<option>}\n", 255},
      {{"-s", "S", "-d"}, "colregen: <database name> missing\n", 254},
      {{"-c", "0"}, "colregen: <commit count> to small\n", 254},
      {{"-C", "many"}, "colregen: <commit count> to small\n", 254},
      {{"-d", "G", "-D", "H"}, "colregen: Multiple -d <database name> options\n", 254},
      {{"-d", "DATABASE9"}, "colregen: <database name> too long\n", 254},
      {{"-t", std::string(129, 't')}, "colregen: <table name> too long\n", 254},
      {{"-u", std::string(31, 'u')}, "colregen: <userid> too long\n", 254},
      {{"-p", "a", "-P", "b"}, "colregen: Multiple -p <password> options\n", 254},
      {{"-d", "G", "-s", "S", "-t", "T"}, "colregen: -c <commit count> option missing\n", 254},
      {{"-x", "-d", "G", "-s", "S", "-t", "T", "-c", "1"},
       "colregen: -d <database name> option missing\n",
       254},
      {{"-d", "G", "-t", "T", "-c", "1"}, "colregen: -s <schema name> option missing\n", 254},
      {{"-d", "G", "-s", "S", "-t", "T", "-c", "1", "-u", "me"},
       "colregen: userid provided but -p <password> option missing\n",
       254},
      {{"-d", "G", "-s", "S", "-t", "T", "-c", "1", "-p", "pw"},
       "colregen: password provided but -u <userid> option missing\n",
       254},
  };
  for (const auto& [arguments, output, status] : cases) {
    const CommandResult result = colregen(arguments);
    EXPECT_THAT(result.output, testing::StartsWith(output)) << testing::PrintToString(arguments);
    EXPECT_EQ(result.status, status) << testing::PrintToString(arguments);
  }
}

TEST_F(Colregen, RecomputesEveryGeneratedColumnAndLeavesTheTableCheckPending) {
  sql(R"(CREATE TABLE "Sales"."Items" (A INTEGER, B INTEGER, NOTE VARCHAR(10) DEFAULT 'n');
         INSERT INTO "Sales"."Items" (A, B) VALUES (1, 2), (3, 4), (5, 6);
         SET INTEGRITY FOR "Sales"."Items" OFF;
         ALTER TABLE "Sales"."Items" ADD COLUMN SUM INTEGER GENERATED ALWAYS AS (A + B);
         ALTER TABLE "Sales"."Items" ADD "the product" INTEGER GENERATED ALWAYS AS (A * B);)");
  EXPECT_EQ(rows(R"(SELECT A, SUM, "the product" FROM "Sales"."Items";)"), "1 - -\n3 - -\n5 - -\n");

  const CommandResult result = colregen({"-d", "g", "-s", "Sales", "-t", "Items", "-c", "10000"});
  EXPECT_EQ(result.output,
            "\n\t Updating \"Sales\".\"Items\"(\"SUM\", \"the product\")\n\n Columns generated.\n"
            "\ncolregen has completed successfully.\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(rows(R"(SELECT A, SUM, "the product", NOTE FROM "Sales"."Items";)"),
            "1 3 2 n\n3 7 12 n\n5 11 30 n\n");
  EXPECT_THAT(sql(R"(UPDATE "Sales"."Items" SET A = 0;)"), HasSubstr("check-pending"));
}

TEST_F(Colregen, CommitsAfterEveryCommitCountPlusOneUpdates) {
  // The fourth row breaks the check, so the update of the third is not yet committed.
  sql(R"(CREATE TABLE "S"."T" (A INTEGER, B INTEGER);
         INSERT INTO "S"."T" VALUES (1, 1), (2, 1), (3, 1), (4, 5), (5, 1);
         SET INTEGRITY FOR "S"."T" OFF;
         ALTER TABLE "S"."T" ADD COLUMN G INTEGER CHECK (G < 7) GENERATED ALWAYS AS (A + B);)");
  const CommandResult result = colregen({"-d", "G", "-s", "S", "-t", "T", "-c", "1"});
  EXPECT_THAT(result.output, HasSubstr("colregen: Error in UPDATE \nsqlcode = -545\n"));
  EXPECT_THAT(result.output, testing::EndsWith("\ncolregen failed. \n"));
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(rows(R"(SELECT A, G FROM "S"."T";)"), "1 2\n2 3\n3 -\n4 -\n5 -\n");
}

TEST_F(Colregen, AFailingCallFailsTheRunAndTheNextRunFinishesTheJob) {
  sql(R"(CREATE TABLE "S"."T" (A INTEGER);
         INSERT INTO "S"."T" VALUES (1), (2), (3), (4), (5);
         SET INTEGRITY FOR "S"."T" OFF;
         ALTER TABLE "S"."T" ADD COLUMN G INTEGER GENERATED ALWAYS AS (A * 10);)");
  const std::vector<std::string> command = {"colregen", "-d", "G", "-s", "S", "-t", "T", "-c", "1"};
  for (int call = 1;; ++call) {
    mustRun({"sqlite3", machine_.path("home/inst1/vyrdata/inst1/G.db"),
             "UPDATE \"S.T\" SET G = NULL;"});
    const CommandResult failing =
        run(command, "",
            {.environment = {"LD_PRELOAD=" + buildPath("tests/libfailing_sql.so"),
                             "VYR_FAILING_CALL=" + std::to_string(call),
                             "ASAN_OPTIONS=verify_asan_link_order=0"}});
    if (failing.status == 0) {
      EXPECT_GT(call, 15) << "too few calls were made to fail";
      break;
    }
    EXPECT_EQ(failing.status, 255) << failing;
    EXPECT_THAT(failing.output, testing::Not(HasSubstr("Columns generated")));
    EXPECT_THAT(failing.output, testing::Not(HasSubstr("completed successfully"))) << call;
    EXPECT_EQ(run(command).status, 0);
    EXPECT_EQ(rows(R"(SELECT A, G FROM "S"."T";)"), "1 10\n2 20\n3 30\n4 40\n5 50\n")
        << "call " << call;
  }
}

TEST_F(Colregen, QuotesInNamesAreDoubledInItsStatements) {
  sql(R"(CREATE TABLE "My""Schema"."T""1" (A INTEGER);
         INSERT INTO "My""Schema"."T""1" VALUES (4);
         SET INTEGRITY FOR "My""Schema"."T""1" OFF;
         ALTER TABLE "My""Schema"."T""1" ADD COLUMN "g""x" INTEGER GENERATED ALWAYS AS (A * 2);)");
  const CommandResult result = colregen({"-d", "G", "-s", "My\"Schema", "-t", "T\"1", "-c", "5"});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, HasSubstr("(\"g\"\"x\")"));
  EXPECT_EQ(rows(R"(SELECT A, "g""x" FROM "My""Schema"."T""1";)"), "4 8\n");
}

TEST_F(Colregen, FailuresToConnectOrFindTheTableExitWith255) {
  CommandResult result = colregen({"-d", "NOSUCH", "-s", "S", "-t", "T", "-c", "1"});
  EXPECT_EQ(result.output, "colregen: Error connecting to database\nsqlcode = -1013\n");
  EXPECT_EQ(result.status, 255);

  sql(R"(CREATE TABLE "S"."PLAIN" (A INTEGER);)");
  result = colregen({"-d", "G", "-s", "S", "-t", "plain", "-c", "1"});
  EXPECT_EQ(result.output,
            "\n\t\"S\".\"plain\" not found or has no generated columns!\n\tNote that table and "
            "schema name are case-sensitive...\n\ncolregen failed. \n");
  EXPECT_EQ(result.status, 255);
}

}  // namespace
}  // namespace vyr::test
