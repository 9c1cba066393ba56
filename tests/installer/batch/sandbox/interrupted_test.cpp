// A full install that is killed as one command after another starts, or just after it ends. Once
// the administrator has removed the lock that the killed run left, the same response file either
// finishes the install or is refused with the name of what is in the way, before anything changes.
#include <crypt.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <tuple>

#include "common/file.h"
#include "common/text.h"
#include "tests/installer/batch/sandbox/wrapped_commands.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kMedia = kWrappedMedia;
constexpr char kLog[] = "/tmp/vyrsetup.log";
constexpr char kKillAt[] = "/tmp/kill.at";
constexpr char kKilled[] = "/tmp/kill.hit";
constexpr char kCount[] = "/tmp/kill.count";
// The commands that the install below runs; a run that counts another number fails.
constexpr int kCommands = 17;

struct Account {
  const char* user;
  const char* password;
};
constexpr Account kAccounts[] = {
    {"vyrinst1", "Pw-KillRun1"}, {"vyrfenc1", "Pw-KillRun2"}, {"vyradm1", "Pw-KillRun3"}};

constexpr char kResponses[] =
    "PROD = SERVER_LARGE\n"
    "VYR.USER_NAME = vyrinst1\nVYR.GROUP_NAME = vyrgrp1\nVYR.PASSWORD = Pw-KillRun1\n"
    "VYR.SVCENAME = vyrinst1\nVYR.PORT_NUMBER = 50000\n"
    "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\nUDF.PASSWORD = Pw-KillRun2\n"
    "ADMIN.USER_NAME = vyradm1\nADMIN.GROUP_NAME = vyragrp1\nADMIN.PASSWORD = Pw-KillRun3\n"
    "VYR.MAXAGENTS = 400\nVYRSYSTEM = vyrhost\n";

std::string file(const std::string& path) { return readFile(path).value_or(""); }

// Every command of the install counts one. The one whose number is in kKillAt kills batchsetup,
// the first of its forebears of that name, before it starts the real program or once it ended,
// as the second word of kKillAt says.
std::string wrapper(const std::string& name, const std::string& real) {
  return "#!/bin/bash\n"
         "n=$(($(cat " +
         std::string(kCount) + " 2>/dev/null || echo 0) + 1)); echo $n >" + kCount +
         "\n"
         "read at when <" +
         kKillAt +
         "\n"
         "kill_installer() {\n"
         "  local pid=$$\n"
         "  while [ \"$pid\" -gt 1 ]; do\n"
         "    pid=$(cut -d' ' -f4 /proc/$pid/stat)\n"
         "    if [ \"$(cat /proc/$pid/comm)\" = batchsetup ]; then\n"
         "      echo \"" +
         name + " $*\" >" + kKilled +
         "; kill -KILL $pid; return\n"
         "    fi\n"
         "  done\n"
         "}\n"
         "if [ \"$n\" = \"$at\" ] && [ \"$when\" = before ]; then kill_installer \"$@\"; exit 1; "
         "fi\n"
         "(exec -a " +
         name + " " + real +
         " \"$@\"); status=$?\n"
         "if [ \"$n\" = \"$at\" ]; then kill_installer \"$@\"; fi\n"
         "exit $status\n";
}

bool passwordWorks(const Account& account) {
  const std::string shadow = file("/etc/shadow");
  for (const std::string_view line : split(shadow, '\n')) {
    if (!line.starts_with(std::string(account.user) + ":")) continue;
    const std::string hash(split(line, ':')[1]);
    crypt_data work{};
    const char* made = crypt_rn(account.password, hash.c_str(), &work, sizeof work);
    return made && hash == made;
  }
  return false;
}

class Interrupted : public testing::TestWithParam<std::tuple<int, bool>> {
 protected:
  void SetUp() override { wrapInstallCommands(wrapper); }

  static CommandResult install(int killAt, bool beforeIt) {
    if (!replaceFile(kKillAt, std::to_string(killAt) + (beforeIt ? " before\n" : " after\n")) ||
        !replaceFile("/tmp/.menuset.rsp", kResponses, 0600))
      abandon("cannot prepare the run");
    return run({std::string(kMedia) + "/install/batchsetup"}, "",
               {.directory = std::string(kMedia) + "/install"});
  }
};

TEST_P(Interrupted, ARerunFinishesOrNamesWhatIsInTheWay) {
  const auto [killAt, beforeIt] = GetParam();
  const CommandResult killed = install(killAt, beforeIt);
  const std::string victim = file(kKilled);
  ASSERT_FALSE(victim.empty()) << "command " << killAt << " never ran\n" << killed;
  SCOPED_TRACE((beforeIt ? "killed as it started: " : "killed once it ended: ") + victim);
  ASSERT_EQ(killed.status, 128 + SIGKILL) << killed;
  ASSERT_TRUE(fs::exists("/tmp/.menuset.lck")) << "a killed run leaves its lock";
  fs::remove("/tmp/.menuset.lck");

  const CommandResult again = install(0, false);
  const std::string log = file(kLog);
  EXPECT_THAT(again.output, Not(HasSubstr("Internal error")));
  EXPECT_FALSE(fs::exists("/tmp/.menuset.lck"));
  if (again.status == 0) {
    EXPECT_THAT(log, Not(HasSubstr("FAILED")));
    for (const Account& account : kAccounts)
      EXPECT_TRUE(passwordWorks(account)) << account.user << "'s password\n" << log;
    EXPECT_THAT(file("/var/vyr/v71/profiles.reg"), HasSubstr("vyrinst1="));
    EXPECT_THAT(file("/var/vyr/v71/default.env"), HasSubstr("VYRADMINSERVER=vyradm1"));
  } else {
    EXPECT_EQ(again.status, 1) << again;
    EXPECT_THAT(again.output, HasSubstr("VYI1657E The user name vyradm1 ")) << again;
    EXPECT_THAT(log, Not(HasSubstr("Command:"))) << "refused before anything changed";
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachCommand, Interrupted,
                         testing::Combine(testing::Range(1, kCommands + 1), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return (std::get<1>(info.param) ? "Before" : "After") +
                                  std::to_string(std::get<0>(info.param));
                         });

TEST_F(Interrupted, AFullInstallRunsEveryCountedCommand) {
  const CommandResult result = install(0, false);
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_EQ(trim(file(kCount)), std::to_string(kCommands)) << "the install runs another number";
}

}  // namespace
}  // namespace vyr::test
