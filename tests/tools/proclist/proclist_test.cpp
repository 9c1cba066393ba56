#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "platform/process_table.h"
#include "standin/machine/partitions.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

using namespace standin;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr char kHeader[] = "     UID   PID  PPID   C      SZ     RSS ENG    STIME     TIME CMD\n";

// A line of the listing for a process of root with the given command.
std::string lineOf(std::string_view command) {
  return "    root +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ [0-9:/]{8}  ?[0-9:,]{7} " +
         std::string(command) + "\n";
}

std::string blockOf(int partition) {
  return formatText("Vyr processes on node %d:\n", partition) + kHeader + lineOf(kEngineProgram) +
         lineOf(kAgentCommand);
}

class Proclist : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("PATH", (buildPath("bin:") + getenv("PATH")).c_str(), 1);
    unsetenv("VYRINSTANCE");
    mustRun({"useradd", "-m", "owner"});
    mustRun({buildPath("bin/vyricrt"), "owner"});
  }

  void TearDown() override {
    for (const int partition : {0, 1, 2, 3}) EXPECT_TRUE(stopPartition(instance_, partition).ok());
  }

  static CommandResult proclist(std::vector<std::string> arguments,
                                std::vector<std::string> environment = {"VYRINSTANCE=owner"}) {
    arguments.insert(arguments.begin(), buildPath("bin/proclist"));
    return run(arguments, "", {.environment = std::move(environment)});
  }

  pid_t engineOf(int partition) const {
    return parseNumber<pid_t>(trim(readFile(partitionMarker(instance_, partition)).value_or("")))
        .value_or(0);
  }

  std::string control(std::string_view name) const {
    return instance_.directory() + "/ctrl/" + std::string(name);
  }

  const Instance instance_ = *Machine("").findInstance("owner");
};

TEST_F(Proclist, ListsTheLiveProcessesOfEveryMarkedPartitionInAscendingOrder) {
  ASSERT_TRUE(startPartition(instance_, 1).ok());
  ASSERT_TRUE(startPartition(instance_, 0).ok());
  for (const char* junk : {"vyrpgrp.0x1", "vyrpgrp.0001", "vyrpgrp.00", "xyrpgrp.002"}) {
    ASSERT_TRUE(replaceFile(control(junk), ""));
  }
  const CommandResult result = proclist({});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, MatchesRegex(blockOf(0) + blockOf(1))) << result;
  EXPECT_EQ(result.errors, "");

  ASSERT_TRUE(stopPartition(instance_, 1).ok());
  EXPECT_THAT(proclist({}).output, MatchesRegex(blockOf(0)));
}

TEST_F(Proclist, TheProcessesComeWithTheStartedManagerAndGoWithIt) {
  const std::vector<std::string> owner = {"VYRINSTANCE=owner"};
  ASSERT_EQ(run({buildPath("bin/vyrstart")}, "", {.environment = owner}).status, 0);
  EXPECT_THAT(proclist({}).output, MatchesRegex(blockOf(0)));
  const pid_t engine = engineOf(0);
  ASSERT_EQ(run({buildPath("bin/vyrstop")}, "", {.environment = owner}).status, 0);
  const CommandResult stopped = proclist({});
  EXPECT_EQ(stopped.output, "");
  EXPECT_EQ(stopped.status, 0) << stopped;
  EXPECT_NE(kill(engine, 0), 0);
}

TEST_F(Proclist, TakesItsArgumentsFromTheLastAndSkipsWhatIsNoNumber) {
  ASSERT_TRUE(startPartition(instance_, 3).ok());
  ASSERT_TRUE(startPartition(instance_, 2).ok());
  const CommandResult result = proclist({"3", "0x2", "7", "word", "010"});
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.output, MatchesRegex(blockOf(2) + blockOf(3)));
  EXPECT_THAT(result.errors, MatchesRegex(".*proclist: invalid node number: word\n"));
}

TEST_F(Proclist, LeavesOutSlotsWhoseProcessEndedOrHasAnotherParent) {
  ASSERT_TRUE(startPartition(instance_, 0).ok());
  const int segment =
      shmget(ftok(partitionMarker(instance_, 0).c_str(), kProcessTableProject), 0, 0);
  auto* slots = static_cast<proc_slot*>(shmat(segment, nullptr, 0));
  ASSERT_NE(slots, reinterpret_cast<void*>(-1));
  slots[7] = {getpid(), getppid(), {}};
  std::memcpy(slots[7].command, "a-command-of-24-letters!", sizeof slots[7].command);
  slots[8] = {1, 4242, "taken-again"};
  slots[9] = {999999, 1, "ended"};
  shmdt(slots);

  const CommandResult result = proclist({"0"});
  EXPECT_THAT(result.output, MatchesRegex(blockOf(0) + lineOf("a-command-of-24-letters!")));
}

TEST_F(Proclist, TheEngineHoldsNoneOfItsStartersDescriptorsAndEndsWithItsInstance) {
  const int held = open("/tmp/held", O_CREAT | O_RDWR, 0600);  // Inheritable.
  ASSERT_TRUE(startPartition(instance_, 0).ok());
  close(held);
  const pid_t engine = engineOf(0);
  ASSERT_GT(engine, 0);
  // The engine closes its copy of the ready pipe just after the line; a loaded machine may show
  // the reader that instant.
  const auto heldByEngine = [engine] {
    std::vector<std::string> found;
    for (const auto& fd : std::filesystem::directory_iterator(formatText("/proc/%d/fd", engine))) {
      const std::string target = std::filesystem::read_symlink(fd.path());
      const bool standard = parseNumber<int>(fd.path().filename().string()) <= 2;
      if ((standard && target != "/dev/null") || target == "/tmp/held" ||
          target.starts_with("pipe:")) {
        found.push_back(fd.path().filename().string() + " -> " + target);
      }
    }
    return found;
  };
  std::vector<std::string> kept = heldByEngine();
  for (int poll = 0; poll < 20 && !kept.empty(); ++poll) {
    usleep(50'000);
    kept = heldByEngine();
  }
  EXPECT_THAT(kept, testing::IsEmpty());

  std::filesystem::remove_all(instance_.directory() + "/ctrl");
  for (int poll = 0; poll < 100 && kill(engine, 0) == 0; ++poll) usleep(50'000);
  EXPECT_NE(kill(engine, 0), 0) << "the engine outlived its instance";
  EXPECT_EQ(mustRun({"ipcs", "-m"}).find("0x"), std::string::npos) << "its table stayed";
  std::filesystem::create_directory(instance_.directory() + "/ctrl");
}

// The start ends with the engine's ready line, whoever else still holds the engine's output.
TEST_F(Proclist, TheStartEndsWithTheReadyLineWhileADescendantHoldsTheOutput) {
  const std::string bin = instance_.machine().productDirectory() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string engine = bin + "/" + kEngineProgram;
  ASSERT_TRUE(
      replaceFile(engine, "#!/bin/sh\n/bin/sleep 30 &\necho $! >/tmp/straggler\necho ready\n"));
  ASSERT_EQ(chmod(engine.c_str(), 0755), 0);
  const time_t started = time(nullptr);
  EXPECT_TRUE(startPartition(instance_, 0).ok());
  EXPECT_LT(time(nullptr) - started, 10);
  const pid_t straggler =
      parseNumber<pid_t>(trim(readFile("/tmp/straggler").value_or(""))).value_or(0);
  EXPECT_GT(straggler, 0) << "the stand-in engine did not run";
  if (straggler > 0) kill(straggler, SIGKILL);
  std::filesystem::remove(engine);
}

TEST_F(Proclist, EachStartFailureEndsWithStatusOne) {
  mustRun({"useradd", "-d", "/nowhere", "homeless"});
  const struct {
    std::vector<std::string> environment;
    std::string errors;
  } cases[] = {
      {{}, "proclist: VYRINSTANCE not set!\n"},
      {{"VYRINSTANCE=ghost"}, "proclist: no password entry for ghost\n"},
      {{"VYRINSTANCE=homeless"},
       "proclist: Can not chdir to /nowhere/sqllib/ctrl/: No such file or directory\n"},
  };
  for (const auto& [environment, errors] : cases) {
    const CommandResult result = proclist({}, environment);
    EXPECT_EQ(result.status, 1) << result;
    EXPECT_THAT(result.errors, testing::EndsWith(errors));
    EXPECT_EQ(result.output, "");
  }
}

}  // namespace
}  // namespace vyr::test
