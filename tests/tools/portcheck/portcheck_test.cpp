#include <fcntl.h>
#include <gmock/gmock.h>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

constexpr char kUsage[] = "portcheck: Usage portcheck -s instName\n";

class Portcheck : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const UniqueFd services = openFile("/etc/services", O_WRONLY | O_APPEND | O_CREAT, 0644);
    ASSERT_TRUE(writeAll(services.get(),
                         "VYR_inst1\t50000/tcp\n"
                         "VYR_onlyudp\t50002/udp\n"
                         "VYR_" +
                             std::string(63, 'l') +
                             "\t50004/tcp\n"
                             "VYR_" +
                             std::string(64, 'l') + "\t50006/tcp\n"));
  }

  static CommandResult portcheck(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), buildPath("bin/portcheck"));
    return run(arguments);
  }
};

TEST_F(Portcheck, TellsByItsStatusWhetherTheServiceIsDefinedForTcp) {
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"-s", "inst1"}, 0},
      {{"-sinst1"}, 0},
      {{"-s", "INST1"}, 1},  // Service names are matched with their case.
      {{"-s", "onlyudp"}, 1},
      {{"-s", "missing"}, 1},
      {{"-s", "missing", "-s", "inst1"}, 0},  // The last value counts.
      {{"-s", "inst1", "-s", "missing"}, 1},
      {{"-s", std::string(63, 'l')}, 0},
  };
  for (const auto& [arguments, status] : cases) {
    const CommandResult result = portcheck(arguments);
    EXPECT_EQ(result.status, status) << testing::PrintToString(arguments) << result;
    EXPECT_EQ(result.output + result.errors, "") << testing::PrintToString(arguments);
  }
}

TEST_F(Portcheck, BadInvocationsPrintTheUsageAndFail) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"-x"}, {"-s"}, {"inst1"}, {"-x", "-s", "inst1"}}) {
    const CommandResult result = portcheck(arguments);
    EXPECT_EQ(result.status, 1) << testing::PrintToString(arguments);
    EXPECT_EQ(result.errors, kUsage) << testing::PrintToString(arguments);
    EXPECT_EQ(result.output, "");
  }
}

TEST_F(Portcheck, AnOverLongInstanceNameIsRefusedWithAMessage) {
  const CommandResult result = portcheck({"-s", std::string(64, 'l')});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, testing::HasSubstr("longer than 63 characters"));
}

}  // namespace
}  // namespace vyr::test
