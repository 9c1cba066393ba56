// A full install in which one command after another fails: each time the run reports it, undoes
// what the failed group did as its severity says, and leaves the system's files sound.
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "tests/installer/batch/sandbox/wrapped_commands.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kMedia = kWrappedMedia;
constexpr char kLog[] = "/tmp/vyrsetup.log";
constexpr char kFailAt[] = "/tmp/fault.at";
constexpr char kFailed[] = "/tmp/fault.hit";
constexpr char kProduct[] = "/opt/RIVave/V7.1/instance/";
constexpr char kCount[] = "/tmp/fault.count";
// The commands that the full install below runs; a run that counts another number fails, so each
// of them is made to fail once.
constexpr int kCommands = 18;

constexpr char kResponses[] =
    "PROD = SERVER_LARGE\n"
    "VYR.USER_NAME = vyrinst1\nVYR.GROUP_NAME = vyrgrp1\nVYR.PASSWORD = Pw-FaultRun1\n"
    "VYR.SVCENAME = vyrinst1\nVYR.PORT_NUMBER = 50000\n"
    "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\nUDF.PASSWORD = Pw-FaultRun2\n"
    "ADMIN.USER_NAME = vyradm1\nADMIN.GROUP_NAME = vyragrp1\nADMIN.PASSWORD = Pw-FaultRun3\n"
    "VYR.MAXAGENTS = 400\nVYR.VYRCOMM = TCPIP\nVYRSYSTEM = vyrhost\n";

std::string file(const std::string& path) { return readFile(path).value_or(""); }

// Where the client package keeps its instance programs on the media.
std::string clientPrograms() { return std::string(kMedia) + "/vyrcl71/root" + kProduct; }

// Every command that the install runs counts one; the one whose number is in kFailAt fails and
// writes its line to kFailed. The others run the real program.
std::string wrapper(const std::string& name, const std::string& real) {
  return "#!/bin/bash\n"
         "n=$(($(cat " +
         std::string(kCount) + " 2>/dev/null || echo 0) + 1)); echo $n >" + kCount +
         "\n"
         "if [ \"$n\" = \"$(cat " +
         std::string(kFailAt) +
         ")\" ]; then\n"
         "  echo \"" +
         name + " $*\" >" + kFailed +
         "; exit 1\nfi\n"
         "exec -a " +
         name + " " + real + " \"$@\"\n";
}

// Every line of a system file has the fields of its format, and the entries of before stay.
void expectSound(const std::string& path, size_t fields, const std::string& before) {
  const std::string now = file(path);
  for (std::string_view line : split(now, '\n')) {
    EXPECT_EQ(size_t(std::ranges::count(line, ':')), fields - 1) << path << ": " << line;
  }
  for (std::string_view line : split(before, '\n'))
    EXPECT_THAT(now, HasSubstr(std::string(line))) << path << " lost an entry";
}

class Faults : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { wrapInstallCommands(wrapper); }
};

TEST_P(Faults, AreReportedUndoneAndLeaveTheSystemFilesSound) {
  ASSERT_TRUE(replaceFile(kFailAt, std::to_string(GetParam()) + "\n"));
  const std::string passwd = file("/etc/passwd"), shadow = file("/etc/shadow"),
                    group = file("/etc/group"), services = file("/etc/services");
  ASSERT_TRUE(replaceFile("/tmp/.menuset.rsp", kResponses, 0600));
  const CommandResult result = run({std::string(kMedia) + "/install/batchsetup"}, "",
                                   {.directory = std::string(kMedia) + "/install"});
  const std::string failed = file(kFailed);
  ASSERT_FALSE(failed.empty()) << "command " << GetParam() << " never ran\n" << result;
  SCOPED_TRACE(failed);

  EXPECT_EQ(result.status, 1) << result;
  const std::string log = file(kLog);
  EXPECT_THAT(log, ContainsRegex("FAILED"));
  EXPECT_THAT(log + result.output, Not(HasSubstr("Pw-FaultRun")));
  EXPECT_FALSE(fs::exists("/tmp/.menuset.lck"));
  expectSound("/etc/passwd", 7, passwd);
  expectSound("/etc/shadow", 9, shadow);
  expectSound("/etc/group", 4, group);
  for (std::string_view line : split(services, '\n'))
    EXPECT_THAT(file("/etc/services"), HasSubstr(std::string(line)));

  const std::string instances = file("/var/vyr/v71/profiles.reg");
  if (failed.starts_with("pkgadd")) {
    // Critical: the packages go again, and nothing after them ran.
    EXPECT_TRUE(!fs::exists("/var/sadm/pkg") || fs::is_empty("/var/sadm/pkg")) << log;
    EXPECT_EQ(getpwnam("vyrinst1"), nullptr);
  } else if (failed.starts_with("vyricrt")) {
    EXPECT_THAT(instances, Not(HasSubstr("vyrinst1=")));
    EXPECT_THAT(file("/etc/services"), Not(HasSubstr("vyrinst1")));
  } else if (failed.starts_with("vasicrt")) {
    EXPECT_THAT(file("/var/vyr/v71/default.env"), Not(HasSubstr("VYRADMINSERVER")));
  } else if (failed.find("update dbm cfg using MAXAGENTS") != std::string::npos ||
             failed.starts_with("vyriset")) {
    // A value that cannot be set fails alone: the instance stays.
    EXPECT_THAT(instances, HasSubstr("vyrinst1="));
  }
  if (failed.find(" vyrinst1") != std::string::npos && failed.starts_with("user")) {
    EXPECT_THAT(instances, Not(HasSubstr("vyrinst1=")));
  }
}

INSTANTIATE_TEST_SUITE_P(EachCommand, Faults, testing::Range(1, kCommands + 1));

TEST_F(Faults, AFullInstallRunsEveryCountedCommand) {
  ASSERT_TRUE(replaceFile(kFailAt, "0\n"));
  ASSERT_TRUE(replaceFile("/tmp/.menuset.rsp", kResponses, 0600));
  const CommandResult result = run({std::string(kMedia) + "/install/batchsetup"}, "",
                                   {.directory = std::string(kMedia) + "/install"});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_EQ(trim(file(kCount)), std::to_string(kCommands)) << "the install runs another number";
}

TEST_F(Faults, ASignalCancelsOnlyWhatWasPlanned) {
  ASSERT_TRUE(replaceFile(kFailAt, "0\n"));
  ASSERT_TRUE(replaceFile(clientPrograms() + "vyricrt", "#!/bin/bash\nkill -KILL $$\n", 0755));
  ASSERT_TRUE(replaceFile("/tmp/.menuset.rsp", kResponses, 0600));
  const CommandResult result = run({std::string(kMedia) + "/install/batchsetup"}, "",
                                   {.directory = std::string(kMedia) + "/install"});
  EXPECT_EQ(result.status, 1) << result;
  const std::string log = file(kLog);
  const std::string status = log.substr(log.rfind("Packages:"));
  EXPECT_THAT(status, ContainsRegex("Create the instance +FAILED"));
  EXPECT_THAT(status, ContainsRegex("Create the administration server +cancelled"));
  EXPECT_THAT(status, ContainsRegex("Set VYRSYSTEM +cancelled"));
  EXPECT_THAT(status, Not(HasSubstr("Set AGENTPRI"))) << "it was never planned";
  EXPECT_THAT(status, Not(HasSubstr("Data links")));
  EXPECT_EQ(getpwnam("vyradm1"), nullptr);
  EXPECT_FALSE(fs::exists("/tmp/.menuset.lck"));
}

}  // namespace
}  // namespace vyr::test
