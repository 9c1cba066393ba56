// Detached children and signal handlers.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/libvyr.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

std::string argumentBlock(std::initializer_list<std::string_view> arguments) {
  std::string block;
  for (std::string_view argument : arguments) (block += argument) += '\0';
  return block + '\0';
}

TEST(DetachedChild, ReportsAFailedStartAtOnce) {
  const std::string arguments = argumentBlock({"missing"});
  EXPECT_EQ(sqloexec("/nonexistent/missing", arguments.c_str(), nullptr, kExecDetached,
                     kExecSamePriority),
            OsError::NotFound);
  EXPECT_EQ(sqloexec("/bin/true", arguments.c_str(), nullptr, kExecAndWait, kExecSamePriority),
            OsError::BadArgument);
}

TEST(DetachedChild, InheritsNoDescriptorAndIsNoZombie) {
  const TemporaryDirectory directory;
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);  // Inheritable, on purpose.
  const std::string listing = directory.path("fds");
  const std::string arguments = argumentBlock(
      {"sh", "-c",
       "exec > " + listing + ".part; ls /proc/$$/fd; mv " + listing + ".part " + listing});
  ASSERT_EQ(sqloexec("/bin/sh", arguments.c_str(), nullptr, kExecDetached, kExecSamePriority), 0);
  for (int i = 0; i < 500 && directory.read("fds").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(directory.read("fds"), "0\n1\n2\n");
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  close(pair[0]);
  close(pair[1]);
}

void noteSignal(int) {}

TEST(SignalHandler, HandsBackTheOneBefore) {
  SignalHandler previous = nullptr;
  ASSERT_EQ(sqlohsig_PFN1(SIGUSR1, noteSignal, &previous), 0);
  EXPECT_EQ(previous, SIG_DFL);
  ASSERT_EQ(sqlohsig_PFN1(SIGUSR1, SIG_DFL, &previous), 0);
  EXPECT_EQ(previous, noteSignal);
  EXPECT_EQ(sqlohsig_PFN1(SIGKILL, noteSignal, &previous), OsError::BadArgument);
}

// A library that takes a signal over for a while and then puts the host's handler back must
// leave the host's action as it found it: flags, mask and all.
TEST(SignalHandler, PutsTheHandedBackOneBackAsItWas) {
  struct sigaction host = {};
  host.sa_handler = noteSignal;
  host.sa_flags = SA_RESTART;
  sigemptyset(&host.sa_mask);
  sigaddset(&host.sa_mask, SIGUSR2);
  ASSERT_EQ(sigaction(SIGUSR1, &host, nullptr), 0);

  SignalHandler previous = nullptr;
  ASSERT_EQ(sqlohsig_PFN1(SIGUSR1, SIG_IGN, &previous), 0);
  EXPECT_EQ(previous, noteSignal);
  struct sigaction during = {};
  sigaction(SIGUSR1, nullptr, &during);
  EXPECT_EQ(during.sa_flags & SA_RESTART, 0);  // A wait sees the signal meanwhile.

  ASSERT_EQ(sqlohsig_PFN1(SIGUSR1, previous, nullptr), 0);
  struct sigaction after = {};
  sigaction(SIGUSR1, nullptr, &after);
  EXPECT_EQ(after.sa_handler, noteSignal);
  EXPECT_EQ(after.sa_flags & SA_RESTART, SA_RESTART);
  EXPECT_TRUE(sigismember(&after.sa_mask, SIGUSR2));
  signal(SIGUSR1, SIG_DFL);
}

}  // namespace
}  // namespace vyr::test
