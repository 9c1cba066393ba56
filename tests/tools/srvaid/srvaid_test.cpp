/*
 * Runs the srvaid program as a command on a scratch machine and compares its output, mostly to the
 * letter, and its exit status. The `diag` tests put known text into the diagnostic log, or let
 * other programs and calls write it, and check which part of its end is shown. The trace tests
 * switch the trace on, record an event from the test process itself and look for it in the dump.
 * The header helpers build the expected opening of a successful run.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr char kMarker[] = "SSRRVVAAIIDD";
constexpr char kLog[] = "home/inst1/sqllib/vyrdump/vyrdiag.log";

class Srvaid : public testing::Test {
 protected:
  static CommandResult srvaid(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "srvaid");
    return run(arguments);
  }

  // The marker comes twice here but once before an error text: the first is printed at the start
  // of a run, the second opens the header. `cut` adds the line of dots that tells that earlier
  // parts of the log were left out.
  std::string diagHeader(int lines, int bytes, bool cut) const {
    return std::string(kMarker) + kMarker + "**  INSTANCE NAME: inst1\n" + "**  Read up to " +
           std::to_string(lines) + " lines or " + std::to_string(bytes) +
           " bytes from the end of the file\n**  " + machine_.path(kLog) + "\n" +
           (cut ? "**  ...\n" : "") + "** \n\n";
  }

  std::string traceHeader() const {
    return std::string(kMarker) + kMarker + "**  INSTANCE NAME: inst1\n** \n\n";
  }

  ScratchMachine machine_;
};

TEST_F(Srvaid, BadInvocationsEndWithTheirTextsAndStatuses) {
  // The parameter counts include the program's own name, so no arguments give 1 and two give 3. An
  // exit status keeps the low eight bits of a code: -1390 becomes 146 and -2545 becomes 15. The
  // message for `diag -1` also shows 4000, the number of lines used when none is given.
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    int status;
  } cases[] = {
      {{}, "\nNot enough parameters (1) in the command!", 6},
      {{"inst1", "diag"}, "\nNot enough parameters (3) in the command!", 6},
      {{"inst1", "trace", "on"}, "\nInvalid command (trace)!", 1},
      {{"ghost", "diag", "100"}, "\nFailed (-1390) to switch to instance ghost!", -1390 & 0xFF},
      {{"inst1", "vyrtrc", "dmp"},
       "Error (-2545) occured while processing vyrservice cmd (vyrtrc dmp).\n",
       -2545 & 0xFF},
      {{"inst1", "diag", "-1"},
       "\nUnexpected error (-2545) occured while processing vyrservice cmd (diag -1 4000).\n",
       -2545 & 0xFF},
  };
  for (const auto& [arguments, output, status] : cases) {
    const CommandResult result = srvaid(arguments);
    EXPECT_EQ(result.output, kMarker + output) << testing::PrintToString(arguments);
    EXPECT_EQ(result.status, status) << testing::PrintToString(arguments);
  }
}

TEST_F(Srvaid, DiagShowsTheLastLinesOfTheLogThatTheOtherProgramsWrite) {
  // A failing program of the product logs, and so does a failing call.
  EXPECT_EQ(run({"vyr", "update", "dbm", "cfg", "using", "nosuch", "1"}).status, 1);
  sqlca ca{};
  // This call fails inside the test process and must end up in the same log as the failing command
  // above.
  sqlesins("ghost", &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::UnknownInstance);
  const std::string log = machine_.read(kLog);
  ASSERT_THAT(log, HasSubstr("nosuch"));
  ASSERT_THAT(log, HasSubstr("ghost"));

  CommandResult result = srvaid({"inst1", "diag", "100000"});
  // The limits are wider than the log, so it appears whole and without the line of dots.
  EXPECT_EQ(result.output, diagHeader(4000, 100000, false) + log);
  EXPECT_EQ(result.status, 0);

  machine_.write(kLog, std::string(200, 'x') + "\nline 2\nline 3\nline 4\n");
  result = srvaid({"inst1", "diag", "100", "2"});
  EXPECT_EQ(result.output, diagHeader(2, 100, true) + "\nline 3\nline 4\n");
  result = srvaid({"inst1", "diag", "14", "9"});
  EXPECT_EQ(result.output, diagHeader(9, 14, true) + "line 3\nline 4\n");
}

TEST_F(Srvaid, DiagReadsTheLogWhereTheConfigurationPutsIt) {
  const std::string elsewhere = machine_.path("diag");
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
  mustRun({"vyr", "update", "dbm", "cfg", "using", "diagpath", elsewhere});
  // At 46 bytes the file stays under the limit of 100, so no dots may appear.
  machine_.write("diag/vyrdiag.log", "fifty bytes, give or take a few of them here.\n");

  const CommandResult result = srvaid({"inst1", "diag", "100"});
  EXPECT_THAT(result.output, HasSubstr("**  " + elsewhere + "/vyrdiag.log\n** \n\nfifty"));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("**  ...")));
}

TEST_F(Srvaid, DiagOnAnEmptyOrMissingLog) {
  CommandResult result = srvaid({"inst1", "diag", "100"});
  EXPECT_EQ(result.output, std::string(kMarker) + "\nCan not open file " + machine_.path(kLog) +
                               "\n\nUnexpected error (-2538) occured while processing "
                               "vyrservice cmd (diag 100 4000).\n");
  EXPECT_NE(result.status, 0);

  // An empty log is a normal result with status 0, unlike the missing one above.
  machine_.write(kLog, "");
  result = srvaid({"inst1", "diag", "100"});
  EXPECT_EQ(result.output, std::string(kMarker) + "\nThe file is empty.\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(Srvaid, RunsTheTraceProgramAndPutsAPlainDumpFileInTheDumpDirectory) {
  CommandResult result = srvaid({"inst1", "vyrtrc", "on"});
  EXPECT_EQ(result.output, traceHeader() + "The trace is on.\n");
  EXPECT_EQ(result.status, 0);

  sqlca ca{};
  ASSERT_EQ(sqleCommonInitializationForAPIs(&ca), 0);  // Follows the switch.
  // The event below is recorded only if this process has noticed that the trace is on, so this is
  // checked first.
  ASSERT_NE(sqltevents[0], 0U);
  sqltrac0(tracePoint(TraceKind::Entry, 99, 7), 1);

  result = srvaid({"inst1", "vyrtrc", "dmp", "first.trc"});
  // A plain name lands in the instance's dump directory, while the full path further down is used
  // as it stands.
  const std::string dumped = "home/inst1/sqllib/vyrdump/first.trc";
  EXPECT_EQ(result.output,
            traceHeader() + "The trace was dumped to " + machine_.path(dumped) + ".\n");
  EXPECT_THAT(machine_.read(dumped), HasSubstr("entry component 99 function 7 probe 1"));

  result = srvaid({"inst1", "vyrtrc", "dmp", machine_.path("second.trc")});
  EXPECT_EQ(result.status, 0);
  // Equal contents show that a dump leaves the recorded events in place for the next one.
  EXPECT_EQ(machine_.read("second.trc"), machine_.read(dumped));

  EXPECT_EQ(srvaid({"inst1", "vyrtrc", "off"}).status, 0);
  result = srvaid({"inst1", "vyrtrc", "off"});  // The trace program's 1 counts as success.
  EXPECT_EQ(result.output, traceHeader() + "The trace is off already.\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(Srvaid, ATraceProgramThatFailsFailsTheCommand) {
  // The number in the message is the raw wait status, which holds the exit code in its second
  // byte: 512 is 2 times 256, and srvaid itself ends with 2. In the same way 768 below goes with
  // 3.
  CommandResult result = srvaid({"inst1", "vyrtrc", "bogus"});
  EXPECT_EQ(
      result.output,
      traceHeader() + "Error (512) occured while processing vyrservice cmd (vyrtrc bogus).\n");
  EXPECT_EQ(result.status, 2);

  result = srvaid({"inst1", "vyrtrc", "dmp", "nothing.trc"});  // The trace is not on.
  EXPECT_THAT(result.output, HasSubstr("Error (768) occured while processing vyrservice cmd "
                                       "(vyrtrc dmp " +
                                       machine_.path("home/inst1/sqllib/vyrdump/nothing.trc)")));
  EXPECT_EQ(result.status, 3);
}

}  // namespace
}  // namespace vyr::test
