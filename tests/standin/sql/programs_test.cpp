/*
 * Runs the command-line programs one after another on one scratch machine and checks that they
 * agree on which databases exist. Each step builds on those before it: the refusals need SAMPLE to
 * be there still and the database manager to be running, so the stop comes last.
 */
#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

TEST(DatabaseProgramsTest, CreateListAndDropAgree) {
  ScratchMachine machine;
  EXPECT_THAT(mustRun({"vyrsampl"}), HasSubstr("The database SAMPLE was created."));
  const CommandResult crew =
      run({"qrybench", "-d", "SAMPLE", "-f", machine.write("q.sql", "SELECT COUNT(*) FROM crew;")});
  EXPECT_THAT(crew.output, HasSubstr("          4  ")) << crew;
  // Created as Other but dropped as OTHER: the name is matched, and reported, in upper case.
  mustRun({"vyr", "create", "db", "Other"});
  EXPECT_EQ(mustRun({"vyr", "drop", "db", "OTHER"}), "The database OTHER was dropped.\n");

  struct Case {
    std::vector<std::string> line;
    const char* message;
  };
  const Case refusals[] = {
      {{"vyrsampl"}, "VYR1005E The database alias \"SAMPLE\" is in use."},
      {{"vyr", "create", "db", "SAMPLE"}, "VYR1005E"},
      {{"vyr", "create", "db", "much_too_long"}, "VYR1001E"},
      {{"vyr", "drop", "db", "NOSUCH"}, "VYR1013E"},
      {{"vyrstart"}, "VYR1026E The database manager is active already."},
      {{"vyr", "set", "password", "eve"}, "no password on standard input"},
      {{"vyr", "create", "db"}, "usage: vyr create db NAME"},
  };
  for (const Case& c : refusals) {
    const CommandResult result = run(c.line);
    // A refusal has to show in the exit status as well as on standard error.
    EXPECT_NE(result.status, 0) << c.line[0];
    EXPECT_THAT(result.errors, HasSubstr(c.message)) << result;
  }
  mustRun({"vyrstop"});
  EXPECT_THAT(run({"vyrstop"}).errors, HasSubstr("VYR1032E"));
}

}  // namespace
}  // namespace vyr::test
