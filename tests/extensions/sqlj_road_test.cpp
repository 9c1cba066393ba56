// The whole road of an SQLJ program: its profile installed through libjbind in a real virtual
// machine under -Xcheck:jni, its bind file bound, its statements run through jrtshim, and the
// changed rows seen by qrybench.
#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SqljRoadTest : public testing::Test {
 protected:
  SqljRoadTest() {
    mustRun({"vyr", "create", "db", "T"});
    mustRun({"vyrstart"});
    query(
        "CREATE TABLE PARTS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20), "
        "QTY INTEGER CHECK (QTY >= 0), PRICE DECIMAL(7,2), PICTURE BLOB(1048576));\n"
        "INSERT INTO PARTS (ID, NAME, QTY, PRICE) VALUES (1, 'bolt', 5, 0.10), (2, 'nut', 50, "
        "0.05);\n"
        "CREATE TABLE SYSQOR.PROCEDURES (NAME VARCHAR(128) NOT NULL PRIMARY KEY, "
        "BODY VARCHAR(4000));\n"
        "INSERT INTO SYSQOR.PROCEDURES VALUES "
        "('RESTOCK', 'UPDATE PARTS SET QTY = QTY + ? WHERE ID = ?');\n");
  }

  CommandResult query(std::string_view statements) {
    return run({"qrybench", "-d", "T", "-f", machine.write("query.sql", statements)});
  }

  // Runs a class of the test programs in a virtual machine that checks every JNI call.
  CommandResult java(std::vector<std::string> arguments) {
    std::vector<std::string> line = {
        JAVA_PROGRAM, "-Xcheck:jni", "-Djava.library.path=" + buildPath("lib"), "-cp",
        buildPath("java/vyrsqlj.jar") + ":" + buildPath("java/sqljroad.jar")};
    line.insert(line.end(), arguments.begin(), arguments.end());
    ChildSetup setup{.directory = machine.root()};
#ifdef SANITIZER_RUNTIME
    // The virtual machine handles SIGSEGV itself, and keeps what it allocates.
    setup.environment = {"LD_PRELOAD=" SANITIZER_RUNTIME,
                         "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1"};
#endif
    return run(line, "", setup);
  }

  CommandResult install(const std::string& options, bool withBadEntry = false) {
    std::vector<std::string> arguments = {"SqljRoad", "T", machine.path("record.txt"), options};
    if (withBadEntry) arguments.push_back("bad");
    return java(arguments);
  }

  CommandResult runSteps(std::string_view steps) {
    return run({"vyrsqljrun", buildPath("lib/jrtshim"), "T", machine.path("record.txt")}, steps);
  }

  ScratchMachine machine;
};

TEST_F(SqljRoadTest, AProfileGoesFromItsEntriesToChangedRows) {
  const CommandResult installed = install("BINDFILE MESSAGES listing.txt QUALIFIER O'NEIL");
  ASSERT_EQ(installed.status, 0) << installed << machine.read("listing.txt");
  // Checked JNI warns on standard output or error; a clean road has nothing to say.
  EXPECT_THAT(installed.output + installed.errors, Not(HasSubstr("WARNING")));
  // INTEGER, VARCHAR(20), INTEGER, DECIMAL(7,2); the query's limit; the positioned update's two
  // are not described; the call's two; the block's five; the select's columns and its key.
  EXPECT_THAT(
      installed.output,
      AllOf(HasSubstr("described 4,12,4,3,4,0,0,0,0,4,12,4,0,4,12,3,4"),
            HasSubstr("precisions 10,20,10,7,10,0,0,0,0,10,20,10,0,10,20,7,10"),
            HasSubstr("scales 0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,2,0"), HasSubstr("qualifier O'NEIL")));
  EXPECT_THAT(machine.read("listing.txt"),
              AllOf(HasSubstr("Profile: Parts_SJProfile0"), HasSubstr("0 errors and 0 warnings")));

  const CommandResult bound =
      run({"vyr", "bind", "T", machine.path("Parts_SJProfile0.bnd"), machine.path("bind.txt")});
  ASSERT_EQ(bound.status, 0) << bound << machine.read("bind.txt");

  const CommandResult ran = runSteps(
      "0 int:3 varchar:washer int:7 double:0.02\n"
      "1 int:10\n"
      "1 call=25 out:int out:varchar:20 out:int\n"
      "2 cursor=SQLCURJ1 int:99\n"
      "1 call=20\n"
      "3 int:100 int:2\n"
      "4 int:4 varchar:screw int:1 int:1000 int:2\n"
      "4 int:5 varchar:again int:1 int:-5000 int:2\n"
      "5 out:varchar:20 out:double int:4\n"
      "6 blob:PNG-bytes int:1\n");
  EXPECT_THAT(ran.output, AllOf(HasSubstr("0: sqlcode 0"), HasSubstr("  0 = 1\n  1 = bolt"),
                                HasSubstr("2: sqlcode 0"), HasSubstr("3: sqlcode 0"),
                                HasSubstr("4: sqlcode 0"), HasSubstr("4: sqlcode -545"),
                                HasSubstr("  0 = screw\n  1 = 1.25"), HasSubstr("6: sqlcode 0")))
      << ran;

  // The first block's insert and update stand; the failing one left nothing behind.
  const CommandResult rows =
      query("SELECT ID, NAME, QTY, LENGTH(PICTURE) FROM PARTS ORDER BY ID;\n");
  EXPECT_THAT(rows.output,
              AllOf(HasSubstr("bolt"), HasSubstr(" 99            9"), HasSubstr(" 1150"),
                    HasSubstr("washer"), HasSubstr("screw"), Not(HasSubstr("again"))))
      << rows;
}

TEST_F(SqljRoadTest, AnEntryThatDoesNotCompileLeavesNoBindFile) {
  const CommandResult installed = install("MESSAGES listing.txt", true);
  EXPECT_NE(installed.status, 0) << installed;
  EXPECT_THAT(installed.output, HasSubstr("install -1"));
  EXPECT_THAT(machine.read("listing.txt"),
              AllOf(HasSubstr("    7      30   VYR"), HasSubstr("1 errors and 0 warnings")));
  EXPECT_EQ(machine.read("Parts_SJProfile0"), "");

  const CommandResult badOption = install("NOSUCH 1");
  EXPECT_NE(badOption.status, 0);
  EXPECT_THAT(badOption.errors, HasSubstr("NOSUCH"));
}

TEST_F(SqljRoadTest, TheNativesAnswerSmallProfiles) {
  const struct {
    const char* name;
    std::vector<const char*> expected;
  } cases[] = {
      // A query, a positioned delete and a block of three statements.
      {"total", {"total 5"}},
      {"notablock", {"thrown | VYJ0201E", "(reason 1)"}},
      {"procname", {"name PROC1 0", "query null 0"}},
      {"package", {"install 0", "package ACCT_S10"}},
      {"errors", {"install -1", "package ACCT_S10"}},
      {"shortarray", {"refused jsqlPrep"}},
  };
  for (const auto& c : cases) {
    const CommandResult result = java({"SqljCases", "T", c.name});
    EXPECT_EQ(result.status, 0) << c.name << result;
    EXPECT_THAT(result.output + result.errors, Not(HasSubstr("WARNING"))) << c.name;
    for (const char* expected : c.expected) {
      EXPECT_THAT(result.output, HasSubstr(expected)) << c.name << result;
    }
    const std::string listing = machine.read("listing.txt");
    if (std::string_view(c.name) == "package") {
      EXPECT_THAT(listing,
                  AllOf(HasSubstr("DATETIME"), HasSubstr("DYNAMICRULES"),
                        HasSubstr("not used: BLOCKING"), HasSubstr("0 errors and 3 warnings")));
      EXPECT_NE(machine.read("Acct_SJProfile10"), "");
    }
    if (std::string_view(c.name) == "errors") {
      EXPECT_THAT(listing, AllOf(HasSubstr("VYR0089E"), HasSubstr("VYR0092E"),
                                 HasSubstr("100 errors and 3 warnings")));
    }
  }
}

TEST_F(SqljRoadTest, ATextThatTheCodePageCannotHoldFailsTheInstallQuietly) {
  mustRun({"vyrset", "VYRCODEPAGE=819"});
  const CommandResult result = java({"SqljCases", "T", "convert"});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, HasSubstr("install -1"));
  EXPECT_THAT(result.errors, Not(HasSubstr("Exception")));
  EXPECT_EQ(machine.read("Conv_SJProfile0"), "");
}

}  // namespace
}  // namespace vyr::test
