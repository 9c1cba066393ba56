/*
 * Runs the real catfixup program on a database named OLD, created at the old catalog level on a
 * scratch machine that each test gets anew. The tests compare the catalog before and after by
 * querying the database file with the sqlite3 shell, and check the output, the exit status and the
 * diagnostic log. For failures, a preloaded library makes the Nth call or the Nth memory request
 * fail, and a test raises N until a run succeeds.
 */
#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

constexpr char kUsageStart[] =
    "\n   catfixup -d <dbname> [-u] <userid> [-p] <password> [-h] [-n]\n";
constexpr char kWarning[] =
    "** WARNING **: All applications must disconnect from this database and the database \n"
    "               must be deactivated (if activated) for the new built-in functions to be "
    "enabled. \n";

class Catfixup : public testing::Test {
 protected:
  // The member machine_ is built before SetUp runs, so the environment already leads to its
  // programs and its instance.
  void SetUp() override { mustRun({"vyr", "create", "db", "OLD", "oldlevel"}); }

  std::string file() const { return machine_.path("home/inst1/vyrdata/inst1/OLD.db"); }

  // What the catalog holds, as the sqlite3 shell prints it.
  std::string catalog(const std::string& query) const {
    // The statement may also change the catalog, as in the tests that delete or damage rows. If
    // the shell fails, mustRun ends the whole test program.
    return mustRun({"sqlite3", file(), query});
  }

  // Condenses what the repair touches into one text, so that two states compare as strings.
  // SQLite's substr counts from 1: 521 and 777 are the byte offsets 520 and 776 of a descriptor,
  // printed in hex because they are binary.
  std::string state() const {
    return catalog(
        "SELECT NAME, hex(substr(PACKED_DESC, 521, 2)), hex(substr(PACKED_DESC, 777, 2))"
        " FROM \"SYSQOR.SYSTABLES\" ORDER BY NAME;"
        "SELECT NAME FROM \"SYSQOR.SYSCOLUMNS\"; SELECT COLNAME FROM \"SYSQOR.SYSINDEXCOLUSE\";"
        "SELECT VERSIONNUMBER FROM \"SYSQOR.SYSVERSIONS\" ORDER BY 1;"
        "SELECT NAME, SIGNATURE, IMPLEMENTATION, substr(INTERNAL_DESC, 667, 40)"
        " FROM \"SYSQOR.SYSFUNCTIONS\" ORDER BY FUNCTION_ID;"
        "SELECT SPECIFICNAME FROM \"SYSQOR.SYSPROCEDURES\" ORDER BY 1;"
        "SELECT count(*) FROM sqlite_master WHERE name = 'SYSCAT.SEQUENCES';");
  }

  static CommandResult catfixup(std::vector<std::string> arguments, std::string_view input = "") {
    // The arguments come by value, so the program's name goes into a copy and the caller's list
    // stays as it was.
    arguments.insert(arguments.begin(), "catfixup");
    return run(arguments, input);
  }

  // A run in which one run-time call or one request for memory fails, as `fault` selects.
  static CommandResult failingRun(const std::string& fault) {
    // The -n keeps the run from waiting at the prompt. The ASan option is needed because its run
    // time otherwise refuses to start when a preloaded library comes before it; without ASan the
    // variable has no effect.
    return run({"catfixup", "-d", "OLD", "-n"}, "",
               {.environment = {"LD_PRELOAD=" + buildPath("tests/libfailing_sql.so"), fault,
                                "ASAN_OPTIONS=verify_asan_link_order=0"}});
  }

  ScratchMachine machine_;
};

TEST_F(Catfixup, BadCommandLinesPrintTheUsageAndChangeNothing) {
  const std::string before = state();
  // Among the cases are a user without a password and the reverse, a repeated option, an option
  // where a value is due, a value joined to its option, a name of nine characters and a user of
  // 31. With -h, a command line that names a database still prints only the usage.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {},
           {"-d", "DATABASE9"},
           {"-d", "OLD", "-u", "me"},
           {"-d", "OLD", "-p", "pw"},
           {"-d", "OLD", "-d", "OLD"},
           {"-d"},
           {"-d", "-n"},
           {"-dOLD"},
           {"OLD"},
           {"-x", "OLD"},
           {"-n"},
           {"-d", "OLD", "-h"},
           {"-d", "OLD", "-u", std::string(31, 'u'), "-p", "pw"},
       }) {
    const CommandResult result = catfixup(arguments);
    EXPECT_THAT(result.output, testing::StartsWith(kUsageStart))
        << testing::PrintToString(arguments);
    // The exit status is 0 here as after a repair, so only the output tells the two apart.
    EXPECT_EQ(result.status, 0);
  }
  EXPECT_EQ(state(), before);
}

TEST_F(Catfixup, AnythingButYAtThePromptAborts) {
  const std::string before = state();
  // The empty string is the end of input with no reply at all; the lone newline is an empty reply.
  for (const char* reply : {"n\n", "\n", "No\n", ""}) {
    const CommandResult result = catfixup({"-d", "OLD"}, reply);
    EXPECT_THAT(result.output, testing::EndsWith("abort) ?CATFIXUP processing is now aborted \n"));
    EXPECT_EQ(result.status, 0);
  }
  EXPECT_EQ(state(), before);
  // This must come after the comparison, as it does repair the catalog. It also shows that -D
  // works like -d and that a longer word beginning with y is accepted.
  const CommandResult result = catfixup({"-D", "OLD"}, "yes\n");
  EXPECT_THAT(result.output, HasSubstr("CATFIXUP complete successfully for database 'OLD'."));
}

TEST_F(Catfixup, RepairsAnOldCatalogAndASecondRunFindsNothing) {
  const CommandResult first = catfixup({"-d", "OLD", "-n"}, "n\n");  // -n reads nothing.
  // The warning belongs to a run that repaired something: the second run below prints the last
  // line alone.
  EXPECT_EQ(first.output, kWarning + std::string("CATFIXUP complete successfully for database "
                                                 "'OLD'. \n"));
  EXPECT_EQ(first.status, 0) << first;
  const std::string repaired = state();
  // 0800 is the number 8 with its low byte first. SYSVERSIONS has nothing at the second position,
  // hence its empty column. The closing 1 counts the SYSCAT.SEQUENCES entry in sqlite_master.
  EXPECT_EQ(repaired,
            "SYSCOLUMNS|0800|0800\nSYSFUNCTIONS|0800|0800\nSYSINDEXCOLUSE|0800|0800\n"
            "SYSPROCEDURES|0800|0800\nSYSSEQUENCES|0800|0800\nSYSTABLES|0800|0800\n"
            "SYSVERSIONS|0800|\n"
            "VERSIONNUMBER\nVERSIONNUMBER\n7010000\n7020400\n"
            "WEEK_ISO|(DATE)|vyrclifn.a!CLI_udfWEEK_ISO1|vyrclifn!CLI_udfWEEK_ISO1\n"
            "WEEK_ISO|(TIMESTAMP)|vyrclifn.a!CLI_udfWEEK_ISO2|vyrclifn!CLI_udfWEEK_ISO2\n"
            "WEEK_ISO|(VARCHAR(26))|vyrclifn.a!CLI_udfWEEK_ISO2|vyrclifn!CLI_udfWEEK_ISO2\n"
            "DAYOFWEEK_ISO|(DATE)|vyrclifn.a!CLI_udfDAYOFWEEK_ISO2|vyrclifn!CLI_udfDAYOFWEEK_ISO2\n"
            "DAYOFWEEK_ISO|(VARCHAR(26))|vyrclifn.a!CLI_udfDAYOFWEEK_ISO1|"
            "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1\n"
            "DAYOFWEEK_ISO|(TIMESTAMP)|vyrclifn.a!CLI_udfDAYOFWEEK_ISO1|"
            "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1\n"
            "GETSEQPD|(BLOB(64K))|vyrclifn.a!CLI_udfGETSEQPD|vyrclifn.a!CLI_udfGETSEQPD\n"
            "GET_SAR\nGET_SAR4PARM\nPUT_SAR\nPUT_SAR1PARM\n1\n");
  // Position 449 is byte offset 448, and 13 is the length of VERSIONNUMBER.
  EXPECT_THAT(catalog("SELECT substr(PACKED_DESC, 449, 13) FROM \"SYSQOR.SYSTABLES\""
                      " WHERE NAME = 'SYSVERSIONS'"),
              "VERSIONNUMBER\n");

  const CommandResult second = catfixup({"-d", "OLD", "-n"});
  EXPECT_EQ(second.output, "CATFIXUP complete successfully for database 'OLD'. \n");
  EXPECT_EQ(state(), repaired);
  // state() only shows that the name exists; selecting from it proves that its definition works
  // too.
  EXPECT_EQ(mustRun({"sqlite3", file(), "SELECT count(*) FROM \"SYSCAT.SEQUENCES\";"}), "0\n");
  EXPECT_THAT(machine_.diagnosticLog(),
              HasSubstr("CATFIXUP processing begins for database 'OLD'."));
}

TEST_F(Catfixup, CreatesTheWeekFunctionsWhenTheyAreMissing) {
  // With the rows gone, the run has to insert the functions; changing existing rows would not be
  // enough.
  catalog("DELETE FROM \"SYSQOR.SYSFUNCTIONS\" WHERE SCHEMA = 'SYSFUN';");
  EXPECT_EQ(catfixup({"-d", "OLD", "-n"}).status, 0);
  EXPECT_EQ(catalog("SELECT NAME || SIGNATURE || ' ' || IMPLEMENTATION FROM"
                    " \"SYSQOR.SYSFUNCTIONS\" WHERE SCHEMA = 'SYSFUN' ORDER BY FUNCTION_ID;"),
            "WEEK_ISO(DATE) vyrclifn.a!CLI_udfWEEK_ISO1\n"
            "WEEK_ISO(TIMESTAMP) vyrclifn.a!CLI_udfWEEK_ISO2\n"
            "WEEK_ISO(VARCHAR(26)) vyrclifn.a!CLI_udfWEEK_ISO2\n"
            "DAYOFWEEK_ISO(DATE) vyrclifn.a!CLI_udfDAYOFWEEK_ISO2\n"
            "DAYOFWEEK_ISO(VARCHAR(26)) vyrclifn.a!CLI_udfDAYOFWEEK_ISO1\n"
            "DAYOFWEEK_ISO(TIMESTAMP) vyrclifn.a!CLI_udfDAYOFWEEK_ISO1\n");
}

TEST_F(Catfixup, ADamagedDescriptorFailsWithThreeAndItsStepIsRolledBack) {
  const std::string before = state();
  // 300 zero bytes make the descriptor's own length word 0, which is the "0 vs 300" expected in
  // the log.
  catalog(
      "UPDATE \"SYSQOR.SYSTABLES\" SET PACKED_DESC = zeroblob(300) WHERE NAME = 'SYSVERSIONS';");
  // Taken after the damage, which is itself part of the state, so the comparison below shows only
  // what the run changed.
  const std::string damaged = state();
  const CommandResult result = catfixup({"-d", "OLD", "-n"});
  EXPECT_EQ(result.output, "CATFIXUP processing failed for database 'OLD'. \n");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(state(), damaged) << "the tables before the damaged one keep their old descriptors";
  EXPECT_THAT(machine_.diagnosticLog(), HasSubstr("pd->length != packed_desc length (0 vs 300)"));
}

TEST_F(Catfixup, AFailingCallFailsTheRunAndTheNextRunFinishesTheRepair) {
  // The reference comes from a second database that is repaired once without a disturbance. It
  // holds the whole descriptors, not just the slices that state() looks at.
  const std::string repaired = [&] {
    mustRun({"vyr", "create", "db", "GOOD", "oldlevel"});
    mustRun({"catfixup", "-d", "GOOD", "-n"});
    return mustRun({"sqlite3", machine_.path("home/inst1/vyrdata/inst1/GOOD.db"),
                    "SELECT hex(PACKED_DESC) FROM \"SYSQOR.SYSTABLES\" ORDER BY NAME;"
                    "SELECT NAME || IMPLEMENTATION FROM \"SYSQOR.SYSFUNCTIONS\";"});
  }();
  // No upper bound is needed: once call exceeds the number of calls that a run makes, nothing
  // fails and the status is 0.
  for (int call = 1;; ++call) {
    // Each round needs an unrepaired catalog, or the calls would be counted over a different
    // amount of work.
    mustRun({"vyr", "drop", "db", "OLD"});
    mustRun({"vyr", "create", "db", "OLD", "oldlevel"});
    const CommandResult failing = failingRun("VYR_FAILING_CALL=" + std::to_string(call));
    if (failing.status == 0) {
      EXPECT_THAT(failing.output, HasSubstr("complete successfully"));
      // If the preloaded library had no effect, the very first run would succeed with call at 1.
      // Passing means that at least 20 calls were made to fail, one per run.
      EXPECT_GT(call, 20) << "too few calls were made to fail";
      break;
    }
    EXPECT_THAT(failing.output, HasSubstr("CATFIXUP processing failed")) << "call " << call;
    EXPECT_THAT(failing.output, testing::Not(HasSubstr("complete successfully")));
    // Starts from whatever the failed run left behind, and must still reach the reference state.
    const CommandResult again = catfixup({"-d", "OLD", "-n"});
    EXPECT_THAT(again.output, HasSubstr("complete successfully")) << "call " << call;
    EXPECT_EQ(mustRun({"sqlite3", file(),
                       "SELECT hex(PACKED_DESC) FROM \"SYSQOR.SYSTABLES\" ORDER BY NAME;"
                       "SELECT NAME || IMPLEMENTATION FROM \"SYSQOR.SYSFUNCTIONS\";"}),
              repaired)
        << "call " << call;
  }
}

// Each step ends its unit of work with a COMMIT, also when it finds nothing to repair: so a
// failing call can strike the COMMIT of every step.
TEST_F(Catfixup, EveryStepOfAnUpToDateCatalogCommits) {
  ASSERT_EQ(catfixup({"-d", "OLD", "-n"}).status, 0);
  // The database is not created anew here, since the runs are meant to find nothing to repair.
  for (int call = 1; call < 200; ++call) {
    const CommandResult failing = failingRun("VYR_FAILING_CALL=" + std::to_string(call));
    if (failing.status == 0) break;
  }
  // The messages come from different runs, so the log is read once, after all of them.
  const std::string log = machine_.diagnosticLog();
  for (const char* probe : {"probe 111\n", "probe 496\n", "probe 391\n"}) {
    EXPECT_THAT(log, HasSubstr(probe + std::string("CATFIXUP: Fail to commit.")));
  }
}

TEST_F(Catfixup, AShortageOfMemoryFailsTheRunAndSaysWhere) {
  bool versionTableSaid = false;
  bool descriptorSaid = false;
  for (int block = 1; block < 100; ++block) {
    mustRun({"vyr", "drop", "db", "OLD"});
    mustRun({"vyr", "create", "db", "OLD", "oldlevel"});
    const CommandResult failing = failingRun("VYR_FAILING_BLOCK=" + std::to_string(block));
    if (failing.status == 0) break;
    EXPECT_THAT(failing.output, HasSubstr("CATFIXUP processing failed")) << "block " << block;
    // One run fails at one block only, so the flags gather over the rounds which messages have
    // been seen.
    versionTableSaid |=
        failing.output.find("2271: Unable to allocate memory for sqlda: len = 280.\n") !=
        std::string::npos;
    // The text stops before the number, so a descriptor of any length matches.
    descriptorSaid |=
        failing.output.find("2165: Unable to allocate memory for packed descriptor: pdlen = ") !=
        std::string::npos;
    EXPECT_THAT(catfixup({"-d", "OLD", "-n"}).output, HasSubstr("complete successfully"));
  }
  EXPECT_TRUE(versionTableSaid);
  EXPECT_TRUE(descriptorSaid);
}

TEST_F(Catfixup, LeavesARunningManagerRunningAndFailsOnAnUnknownDatabase) {
  mustRun({"vyrstart"});
  CommandResult result = catfixup({"-d", "NOSUCH", "-n"});
  EXPECT_EQ(result.output,
            "Connect to database 'NOSUCH' failed with sqlcode = -1013. \nCATFIXUP processing "
            "failed for database 'NOSUCH'. \n");
  // A process's exit status keeps only the low eight bits: -1013 + 4 * 256 = 11.
  EXPECT_EQ(result.status, -1013 & 0xFF);
  // Starting a manager that already runs gives 1, so this start also shows that catfixup did not
  // stop it.
  EXPECT_EQ(run({"vyrstart"}).status, 1) << "the manager still runs";
}

}  // namespace
}  // namespace vyr::test
