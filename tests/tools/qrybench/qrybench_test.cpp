/*
 * Runs the real qrybench program on a scratch machine and checks its exit status, its output and
 * its messages. Statements reach it in a file through `bench`, as typed input through `run`, or
 * through a pipe with `steered` when something must happen while it is running. Each test gets a
 * new fixture, so database T starts empty, while the runs inside one test share it and build on
 * each other. The command line cases use a machine of their own, on which no database is created.
 */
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
    // The caller's options come after the fixed ones, so a test can add `-r`, `-i` or `-s` without
    // repeating the database and the input file.
    line.insert(line.end(), options.begin(), options.end());
    return run(line);
  }

  // Runs a script beside a qrybench that it starts in the background, with `3>&-`. The script
  // writes qrybench's input to the pipe `in` through descriptor 3, and waits for a text in a file
  // with `seen FILE TEXT`, which prints "never saw" when it waited in vain.
  CommandResult steered(const std::string& script) {
    // Opening the pipe for both reading and writing does not wait for a partner, as a plain open
    // of a pipe would. The shell's descriptor 3 also keeps the input from ending between two
    // writes. The background qrybench has to close its copy with `3>&-`, since otherwise it would
    // hold its own input open and wait for an end that cannot come. `seen` tries 200 times at 0.05
    // seconds, so it gives up after about ten seconds.
    return shell("cd '" + machine.path("") + "' && mkfifo in && exec 3<>in\n" +
                 "seen() { for _ in $(seq 200); do grep -qF -- \"$2\" \"$1\" && return; "
                 "sleep 0.05; done; echo \"never saw $2\"; }\n" +
                 script);
  }

  // Members are built before the constructor's body runs, so the machine is in place when database
  // T is created on it.
  ScratchMachine machine;
};

TEST_F(QrybenchTest, StartsTheManagerBindsItselfAndReportsTheConnection) {
  const CommandResult result = bench("VALUES 1;\n");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.errors,
              AllOf(HasSubstr("Bind is successful."), HasSubstr("Local database alias  = T")));
  // The first run has left the package bound in the database, so the second must not bind again.
  EXPECT_THAT(bench("VALUES 1;\n").errors, Not(HasSubstr("Bind is successful.")));
}

TEST_F(QrybenchTest, QuotesCommentsAndTheLastLineDoNotLoseOrJoinStatements) {
  // The DELETE goes on behind its comment: if the WHERE line were lost, both rows would go and the
  // count would be 0 instead of 1. The semicolon inside 'a;b' must not split the INSERT, and the
  // empty statement between two semicolons takes no number. That leaves six statements, the last
  // without a line end, hence no number 7.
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

TEST_F(QrybenchTest, CarriageReturnsAndLoneSemicolonsAreNoStatements) {
  const CommandResult result = bench("VALUES 1;\r\n;\r\nVALUES 2; \r\n;;VALUES 3");
  EXPECT_THAT(
      result.output,
      AllOf(HasSubstr("Statement # 1 :\nVALUES 1 \n"), HasSubstr("Statement # 2 :\nVALUES 2 \n"),
            HasSubstr("Statement # 3 :\nVALUES 3 \n"), Not(HasSubstr("Statement # 4"))));
  // The first and the last find agree when the heading stands there once, so no statement was
  // repeated under the same number.
  EXPECT_EQ(result.output.find("Statement # 2 :"), result.output.rfind("Statement # 2 :"));
}

TEST_F(QrybenchTest, TypesPrintInTheirColumnsAndFailuresAsMessages) {
  // The last two statements fail in different ways: an UPDATE that finds no row gives a warning,
  // and the unknown column gives an error and a count of 0 rows. The quoted name keeps its small
  // letters in the message.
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

TEST_F(QrybenchTest, EveryColumnTypeHasItsWidthAndNullMark) {
  // The second row is all nulls, to show where the mark goes: at the right edge of a numeric
  // column, at the left edge of dates, times and character columns. A SMALLINT, for example, is 6
  // wide with two blanks behind it, so its mark follows five blanks.
  const CommandResult result = bench(
      "CREATE TABLE ty (s SMALLINT, b BIGINT, r REAL, a_very_long_column_name1 DOUBLE, dt DATE, "
      "tm TIME, ts TIMESTAMP, c CHAR(2));\n"
      "INSERT INTO ty VALUES (1, 9000000000, 1.5, -2.25, '2024-01-02', '10.11.12', "
      "'2024-01-02-10.11.12.000001', 'ab'), (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);\n"
      "SELECT * FROM ty;\n");
  EXPECT_THAT(
      result.output,
      AllOf(
          HasSubstr("\nS       B                     R             A_VERY_LONG_COLUMN_NAME1        "
                    "DT          TM        TS                          C   \n"),
          HasSubstr(
              "\n     1            9000000000  1.500000e+00  -2.25000000000000e+00  2024-01-02  "
              "10.11.12  2024-01-02-10.11.12.000001  ab  \n"),
          HasSubstr("\n     -                     -             -                               -  "
                    "-      "
                    "     -         -                           -   \n")));
}

TEST_F(QrybenchTest, BadLoginsAndDatabasesGiveMessagesWithoutThePassword) {
  CommandResult result =
      run({"qrybench", "-d", "NOSUCH", "-f", machine.write("e.sql", "VALUES 1;")});
  EXPECT_THAT(result.errors, HasSubstr("VYR1013E"));
  // Reads the e.sql that the run above wrote. The password is looked for in both streams, as
  // either could repeat the arguments.
  result = run({"qrybench", "-d", "T", "-a", "inst1/wrongpw", "-f", machine.path("e.sql")});
  EXPECT_THAT(result.errors, HasSubstr("VYR30082E"));
  EXPECT_THAT(result.output + result.errors, Not(HasSubstr("wrongpw")));
}

TEST_F(QrybenchTest, QuitAtThePromptDropsTheStatementBeingTyped) {
  // The cases below share this one row and depend on their order: the first two must leave it, and
  // the last one deletes it. The count is read by a separate run, so it shows what was really
  // carried out.
  bench("CREATE TABLE q (x INTEGER);\nINSERT INTO q VALUES 1;\n");
  const struct {
    const char* typed;
    const char* count;
  } cases[] = {
      {"DELETE FROM q\nquit\n", "1"},
      {"--#BGBLK\nDELETE FROM q\nWHERE x = 1\nQUIT now\n", "1"},
      {"DELETE FROM q\n", "0"},  // The end of the input completes it, as in a file.
  };
  for (const auto& c : cases) {
    const CommandResult typed = run({"qrybench", "-d", "T"}, c.typed);
    EXPECT_EQ(typed.status, 0) << typed;
    EXPECT_THAT(bench("SELECT COUNT(*) FROM q;\n").output,
                HasSubstr(std::string("\n          ") + c.count + "  \n"))
        << c.typed;
  }
}

TEST_F(QrybenchTest, CommitAndConnectLinesAreTheToolsOwnAlsoInsideAStatement) {
  // Each tool line stands in the middle of an unfinished VALUES. It must be taken out and handled
  // at once, and the statement around it must still come together as `VALUES 7` and `VALUES 8`.
  // COMMIT takes no further word, so its message names NOW.
  const CommandResult result = bench("VALUES\nCOMMIT NOW;\n7;\nVALUES\nCONNECT TO T;\n8;\n");
  EXPECT_THAT(result.output, AllOf(HasSubstr("COMMIT NOW\n"), HasSubstr("CONNECT TO T\n"),
                                   HasSubstr("          7  "), HasSubstr("          8  ")));
  EXPECT_THAT(result.errors, HasSubstr("\"NOW\""));
}

TEST_F(QrybenchTest, AConnectLineLeavesAStoppedManagerStopped) {
  // The connection is given up first, and the script waits for the message before it stops the
  // manager, since otherwise the two would race. The later CONNECT must then report VYR1032,
  // although a starting qrybench does start the manager. The messages go to a file, and `cat`
  // brings them into the checked output.
  const CommandResult result = steered(
      "qrybench -d T <in >out 2>err 3>&- & pid=$!\n"
      "echo 'CONNECT RESET;' >&3; seen err 'completed successfully'\n"
      "vyrstop >/dev/null\n"
      "printf 'CONNECT TO T;\\nquit\\n' >&3; wait $pid; cat err");
  EXPECT_THAT(result.output, AllOf(HasSubstr("VYR1032"), Not(HasSubstr("never saw")))) << result;
}

TEST_F(QrybenchTest, AQueryIsAQueryBehindAComment) {
  const CommandResult result = bench("/* c */ VALUES 7;\nVALUES(8);\n");
  EXPECT_THAT(result.output, AllOf(HasSubstr("          7  "), HasSubstr("          8  "),
                                   Not(HasSubstr("VYR0084E"))));
}

TEST_F(QrybenchTest, AStatementRefusedForItsLengthKeepsItsNumber) {
  // The first statement is over the limit of 65535 characters and is not run, yet it uses up
  // number 1. The next one must be number 2 both in its heading and in the summary that `-s on`
  // asks for.
  const CommandResult result =
      bench("VALUES '" + std::string(70000, 'x') + "';\nVALUES 7;\n", {"-s", "on"});
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("longer than 65535"), HasSubstr("Statement # 2 :\nVALUES 7"),
                    HasSubstr("\n       2                ")));
}

TEST_F(QrybenchTest, AnOptionIsKnownByItsLetter) {
  // Whole words stand in for `-d`, `-f` and `-i`. That no elapsed time is printed shows that
  // `-interval none` was understood and not just tolerated.
  const CommandResult result = run({"qrybench", "-database", "T", "-file",
                                    machine.write("v.sql", "VALUES 7;\n"), "-interval", "none"});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, AllOf(HasSubstr("          7  "), Not(HasSubstr("Elapsed Time"))));
}

TEST_F(QrybenchTest, ThePasswordLeavesTheArgumentsOnceRead) {
  // The pause keeps the process alive while its arguments are read from /proc, where null bytes
  // separate them and `tr` makes these blanks. Waiting for the prompt ensures that the options
  // have been read by then. The user name and its slash stay; the empty line sent afterwards ends
  // the pause.
  machine.write("pause.sql", "--#SET PAUSE\n");
  const CommandResult result = steered(
      "qrybench -d T -a inst1/s3cretpw -f pause.sql <in >out 2>err 3>&- & pid=$!\n"
      "seen err 'Press ENTER'; tr '\\0' ' ' </proc/$pid/cmdline; echo >&3; wait $pid");
  EXPECT_THAT(result.output, AllOf(HasSubstr("-a inst1/ "), Not(HasSubstr("s3cretpw")),
                                   Not(HasSubstr("never saw"))))
      << result;
}

// The single dash leaves the reader in the middle of a line while the script looks for the 7. The
// dash sent later completes `--`, so the line ends as a comment and adds no statement.
TEST_F(QrybenchTest, EveryUnitIsWrittenOutWhenItEnds) {
  // The input is a pipe that stays open: what a unit printed must be out before the next is read.
  const CommandResult result = steered(
      "qrybench -d T -f in -r out 2>err 3>&- & pid=$!\n"
      "printf 'VALUES 1;\\nVALUES 7;\\n-' >&3; seen out '          7  '\n"
      "echo - >&3; exec 3>&-; wait $pid");
  EXPECT_THAT(result.output, Not(HasSubstr("never saw"))) << result;
}

}  // namespace
}  // namespace vyr::test

namespace vyr::test {
namespace {

// Bad invocations: each gives its message and status, and runs nothing.
TEST(QrybenchCommandLineTest, BadInvocationsAreRefused) {
  ScratchMachine machine;
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
    // The default is a text that no output contains, so the check for absence passes in the cases
    // that do not set it.
    const char* absent = "no such text";
  };
  // Mistakes on the command line itself end with 1, files that cannot be opened with 255.
  // `machine.path("")` is the machine's directory: a directory given as input must be refused like
  // a missing file.
  const Case cases[] = {
      {{"-h"}, 1, "Syntax is:"},
      {{"-help"}, 1, "Syntax is:", "An invalid option"},
      {{"-x", "y"}, 1, "An invalid option has been set"},
      {{"-"}, 1, "An invalid option has been set"},
      {{},
       1,
       "No database name has been specified on command line\nnor in environment variable "
       "VYRDBDFT."},
      {{"-d", "T", "-f", "/nonexistent/in.sql"}, 255, "The input file could not be opened."},
      {{"-d", "T", "-f", machine.path("")}, 255, "The input file could not be opened."},
      {{"-d", "T", "-f", machine.write("e.sql", ""), "-r", "/nonexistent/out"},
       255,
       "The output file could not be opened."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> line = {"qrybench"};
    line.insert(line.end(), c.arguments.begin(), c.arguments.end());
    const CommandResult result = run(line);
    EXPECT_EQ(result.status, c.status) << result;
    EXPECT_THAT(result.output + result.errors,
                AllOf(HasSubstr(c.message), Not(HasSubstr(c.absent))))
        << result;
  }
  // `-c` is followed by another option instead of its value. The e.sql named here was written
  // while the table above was being built.
  const CommandResult invalid = run({"qrybench", "-d", "T", "-c", "-f", machine.path("e.sql")});
  EXPECT_THAT(invalid.errors, HasSubstr("ERROR!!! -> Invalid Command-Line option\n"));
}

TEST_F(QrybenchTest, ControlLinesBlocksAndTheSummaryFollowTheRun) {
  // The table has three rows, so fetching 2 and showing 1 gives two different counts. CREATE,
  // INSERT and SELECT are statements 1 to 3, which makes the whole block number 4, and the control
  // lines take no number. With the comma behind the file name the summary appears in the file and
  // on standard output alike.
  const CommandResult result = bench(
      "--#COMMENT hello there\n"
      "CREATE TABLE n (x INTEGER);\n"
      "INSERT INTO n VALUES 1, 2, 3;\n"
      "--#SET ROWS_FETCH 2 ROWS_OUT 1\n"
      "SELECT * FROM n;\n"
      "--#SET rows_fetch -1 rows_out -5\n"
      "--#BGBLK\n"
      "SELECT x FROM n WHERE x = 1;\n"
      "UPDATE n SET x = 9 WHERE x = 99;\n"
      "--#EOBLK\n"
      "--#SET SLEEP 0\n"
      "--#SET AUTOCOMMIT MAYBE\n"
      "COMMIT NOW;\n"
      "CONNECT TO;\n",
      {"-r", machine.path("out") + ",", "-i", "short"});
  const std::string out = machine.read("out");
  EXPECT_THAT(
      out,
      AllOf(HasSubstr("hello there\n"), HasSubstr("--#SET ROWS_FETCH -1 ROWS_OUT -5\n"),
            HasSubstr(
                "Number of rows retrieved is:        2\nNumber of rows sent to output is:   1\n"),
            HasSubstr("STATEMENT NUMBER: 4 IS A BLOCK."), HasSubstr("VYR0100W"),
            HasSubstr("COMMIT NOW\n"), HasSubstr("CONNECT TO\n")));
  EXPECT_THAT(result.errors,
              AllOf(HasSubstr("Sleep value must be greater then zero."),
                    HasSubstr("SYNTAX ERROR!!! AUTOCOMMIT option reset to default of ON"),
                    HasSubstr("\"NOW\""), HasSubstr("\"END-OF-STATEMENT\"")));
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("Summary of Results"), HasSubstr("       4                "),
                    HasSubstr("TOTAL ELAPSED TIME: ")));
  EXPECT_THAT(out, HasSubstr("Summary of Results"));
}

TEST_F(QrybenchTest, AShortBlockCountsNoTimeBeforeItsFirstExecution) {
  // The block's first statement fails before anything is executed. If the time were taken from a
  // start that was not set yet, it would come out as a huge number, so a limit of 60 seconds is
  // enough to tell.
  const CommandResult result = bench(
      "--#BGBLK\nSELECT nosuch FROM nowhere;\nVALUES 1;\n--#EOBLK\ncommitted;\n", {"-i", "short"});
  const size_t at = result.output.find("Elapsed Time is:");
  ASSERT_NE(at, std::string::npos) << result;
  // The label is 16 characters long, and `stod` skips the blanks in front of the number.
  EXPECT_LT(std::stod(result.output.substr(at + 16)), 60.0) << result.output;
  EXPECT_THAT(result.errors, HasSubstr("\"COMMITTED\""));
}

TEST_F(QrybenchTest, TimingNoneHasNoElapsedTimeAndNoSummary) {
  // `-i none` must win over `-s on`: without times there is no summary either.
  const CommandResult result = bench("VALUES 1;\n", {"-i", "none", "-s", "on"});
  EXPECT_THAT(result.output, AllOf(Not(HasSubstr("Elapsed Time")), Not(HasSubstr("Summary"))));
  EXPECT_THAT(bench("VALUES 1;\n", {"-i", "complete"}).output,
              HasSubstr("Elapsed Time is:           0.0"));
}

TEST_F(QrybenchTest, ThePromptReadsStatementsUntilQuit) {
  // `help` is answered by the tool and takes no number. The second VALUES begins on the line that
  // ends the first and is joined to the next line with blanks, which explains the spacing in its
  // text. What follows `quit` must not run.
  const CommandResult result =
      run({"qrybench", "-d", "T"}, "help\nVALUES 1; VALUES\n2;\nquit\nVALUES 3;\n");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("QRYBENCH> "), HasSubstr("Statement # 1 :\nVALUES 1\n"),
                    HasSubstr("Statement # 2 :\n VALUES  2\n"), Not(HasSubstr("          3  "))));
  EXPECT_THAT(result.errors, HasSubstr("help / HELP"));
}

TEST_F(QrybenchTest, BadInputGivesMessagesAndTheRunGoesOn) {
  // A string that does not end takes the rest of the file.
  const CommandResult result = bench("SELECT 1 \x01\x02\xff;\nSELECT " + std::string(70000, 'x') +
                                     " FROM t;\nVALUES 7;\nSELECT 'open\nVALUES 9;\n");
  // Errors in single statements do not change the exit status. The 7 shows that reading went on
  // behind the overlong statement, while the 9 lies inside the open string and so is no statement.
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_THAT(result.output, AllOf(HasSubstr("VYR0104E"), HasSubstr("VYR0010E"),
                                   HasSubstr("longer than 65535 characters"),
                                   HasSubstr("          7  "), Not(HasSubstr("          9  "))));
}

}  // namespace
}  // namespace vyr::test
