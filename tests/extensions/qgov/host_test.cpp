// The whole road: the host loads the hook, and the real query window asks the user.
#include <gmock/gmock.h>

#include "tests/extensions/qgov/hook_support.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Host : public testing::Test {
 protected:
  GovernedDatabase database;
};

TEST_F(Host, RunsACheapQueryAsItIs) {
  const CommandResult result = run({"qghost", "-d", "T", kCheapQuery});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, HasSubstr("sqlcode: 0\n"));
  EXPECT_THAT(result.output, HasSubstr("governed: 0\n"));
  EXPECT_THAT(result.output, HasSubstr("\nitem 7\n"));
}

TEST_F(Host, LeavesAQueryThatIsOnlyExplainedUngoverned) {
  ChildSetup explainOnly{.environment = {"VYREXPLAINMODE=EXPLAIN"}};
  const CommandResult result = run({"qghost", "-d", "T", "-m", "R", kCostlyQuery}, "", explainOnly);
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, HasSubstr("sqlcode: 0\ntokens: \ngoverned: 0\ncost: 0\n"));
  EXPECT_THAT(database.jobs(), testing::ElementsAre());
}

TEST_F(Host, RunsACostlyQueryThatTheUserSubmitsAsAJob) {
  const CommandResult result = run({"qghost", "-d", "T", kCostlyQuery}, "s\n");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, HasSubstr(kCostlyQuery));
  EXPECT_THAT(result.output, HasSubstr("the threshold is 1000"));
  EXPECT_THAT(result.output, HasSubstr("Job 1 is done; its result is in QGOV.RESULT_1."));
  EXPECT_THAT(result.output, HasSubstr("governed: 1\n"));
  EXPECT_THAT(result.output, HasSubstr("\n300\n"));
  EXPECT_THAT(result.output, Not(HasSubstr("changed")));
}

TEST_F(Host, HandsTheUsersCancelBackToTheApplication) {
  const CommandResult result = run({"qghost", "-d", "T", kCostlyQuery}, "c\n");
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("sqlcode: -29004\n"));
  EXPECT_THAT(database.jobs(), testing::ElementsAre());
}

TEST_F(Host, CancelsTheBackgroundJobOnSigInt) {
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "1000", "-l", "10", "-hold"});
  const CommandResult result = shell(std::string("qghost -d T -m R -s -x '") + kCostlyQuery +
                                     "' & sleep 1; kill -INT $!; wait $!");
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("sqlcode: -29017\ntokens: 1|\n"));
  EXPECT_THAT(result.errors, HasSubstr("the host's SIGINT handler ran"));
  EXPECT_THAT(result.output, Not(HasSubstr("changed")));
  EXPECT_THAT(database.jobs(), testing::ElementsAre(testing::StartsWith("1 C ")));
}

TEST_F(Host, BadInvocationsOfTheGovernorsProgramsSayNo) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* says;
  } cases[] = {
      {{"vqgsetup"}, 2, "usage: vqgsetup"},
      {{"vqgsetup", "T", "bogus"}, 2, "usage: vqgsetup"},
      {{"vqgsetup", "T", "user", "ANNE", "-t", "many"}, 2, "usage: vqgsetup"},
      {{"vqgsetup", "NOSUCH", "jobs"}, 1, "NOSUCH"},
      {{"vqgsetup", "T", "create"}, 1, "set up already"},
      {{"vqgsetup", "T", "release", "99"}, 1, "no job 99"},
      {{"vqgrun"}, 2, "usage: vqgrun"},
      {{"vyrql"}, 2, "usage: vyrql"},
      {{"vyrql", "port"}, 1, "cannot connect"},
      {{"qghost"}, 2, "usage: qghost"},
      {{"qghost", "-l", "/nonexistent/libqgov.so", "VALUES 1"}, 1, "nonexistent"},
  };
  for (const auto& bad : cases) {
    const CommandResult result = run(bad.arguments);
    EXPECT_EQ(result.status, bad.status) << result;
    EXPECT_THAT(result.errors, HasSubstr(bad.says)) << result;
  }
}

}  // namespace
}  // namespace vyr::test
