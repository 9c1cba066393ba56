// Install plans run by the engine on a throwaway machine, with the real account tools.
#include <crypt.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kMedia[] = "/tmp/media";
// Has to lie directly below kMedia, because the driver takes the parent of its working directory
// as the media.
constexpr char kInstall[] = "/tmp/media/install";
constexpr char kCalls[] = "/tmp/calls";

// A file that cannot be read gives empty text, so a check that some text is absent needs another
// beside it that the file was written.
std::string file(const std::string& path) { return readFile(path).value_or(""); }

// A program of the product, or a package tool, that records its calls and exits with `status`.
void fakeProgram(const std::string& path, int status, const std::string& extra = "") {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The call is recorded before extra runs, and extra runs before the last exit, so an exit inside
  // it overrides status without losing the record. The vyriexec of SetUp thus ends with 4 when its
  // arguments contain AGENTPRI and with 0 otherwise. Only the base name is written, which keeps
  // folders out of the expected texts.
  const std::string script = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >>" + std::string(kCalls) +
                             "\n" + extra + "exit " + std::to_string(status) + "\n";
  if (!replaceFile(path, script, 0755)) abandon("cannot write " + path);
}

class PlanTest : public testing::Test {
 protected:
  // Copying a file or making a link throws when the target exists, so each test needs a machine of
  // its own. The instance programs are fakes, while the account tools stay real.
  void SetUp() override {
    std::filesystem::create_directories(kInstall);
    for (const char* text : {"menuset.rcx", "menuset.cat"}) {
      std::filesystem::copy_file(buildPath(std::string("media/install/") + text),
                                 std::string(kInstall) + "/" + text);
    }
    // The driver expects the real programs in ../bin, seen from its working directory.
    std::filesystem::create_symlink(buildPath("bin"), std::string(kMedia) + "/bin");
    fakeProgram("/opt/RIVave/V7.1/instance/vyricrt", 0);
    fakeProgram("/opt/RIVave/V7.1/instance/vyridrop", 0);
    fakeProgram("/opt/RIVave/V7.1/instance/vyrilist", 1);
    fakeProgram(std::string(kInstall) + "/vyriexec", 0,
                "case \"$*\" in *AGENTPRI*) exit 4;; esac\n");
  }

  CommandResult plan(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {buildPath("tests/plan_driver")};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return run(line, "", {.directory = kInstall, .environment = {"VYRITRC=1"}});
  }

  static std::string shadowHash(const std::string& user) {
    const std::string shadow = file("/etc/shadow");
    for (const std::string_view line : split(shadow, '\n')) {
      // The colon keeps vyrown1 from matching the line of vyrown10. The field is copied because
      // the views end with shadow, and an unknown user gives an empty string.
      if (line.starts_with(user + ":")) return std::string(split(line, ':')[1]);
    }
    return "";
  }
};

// The password has a space, a quote and a dollar sign, which a shell would split or expand if the
// password reached it unquoted. The hash then would not match.
std::vector<std::string> instance(const char* user) {
  return {"--instance", user, "vyrtgrp", "Sesame 1'$", "vyrsvc1", "50123"};
}

TEST_F(PlanTest, CreatesTheGroupTheUserWithItsPasswordAndTheServiceEntry) {
  const CommandResult result = plan(instance("vyrown1"));
  ASSERT_EQ(result.status, 0) << result << file("/tmp/vyrsetup.log");

  const group* created = getgrnam("vyrtgrp");
  ASSERT_NE(created, nullptr);
  const passwd* user = getpwnam("vyrown1");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->pw_gid, created->gr_gid);
  const std::string hash = shadowHash("vyrown1");
  ASSERT_FALSE(hash.empty());
  crypt_data work{};
  // Hashing the typed password with the stored hash as its setting gives that same hash only if
  // the password is right. An account that is still locked fails here too.
  EXPECT_STREQ(crypt_rn("Sesame 1'$", hash.c_str(), &work, sizeof work), hash.c_str());
  EXPECT_EQ(file("/etc/oshadow").find("vyrown1:" + hash), std::string::npos)
      << "the backup is the shadow file from before the change";
  struct stat shadow {
  }, backup{};
  ASSERT_EQ(stat("/etc/shadow", &shadow), 0);
  ASSERT_EQ(stat("/etc/oshadow", &backup), 0);
  // The mask leaves the permission bits alone. A backup open to more users than the shadow file
  // would show them the hashes.
  EXPECT_EQ(backup.st_mode & 0777, shadow.st_mode & 0777);
  EXPECT_THAT(file("/etc/services"), testing::ContainsRegex("vyrsvc1[ \t]+50123/tcp"));
  EXPECT_THAT(file(kCalls), HasSubstr("vyricrt -a SERVER -u vyrown1 vyrown1"));

  const std::string log = file("/tmp/vyrsetup.log");
  EXPECT_THAT(log, testing::ContainsRegex("/usr/sbin/groupadd -g [0-9]+ vyrtgrp"));
  EXPECT_THAT(log, HasSubstr("/usr/sbin/useradd -k /etc/skel -g vyrtgrp -m vyrown1"));
  // The instance is configured through vyriexec, whose first argument is the user, followed by the
  // whole shell command.
  EXPECT_THAT(file(kCalls),
              HasSubstr("vyriexec vyrown1 . sqllib/vyrprofile; vyr update dbm cfg using "
                        "svcename vyrsvc1 && vyrset -i vyrown1 vyrcomm=tcpip;"));
  EXPECT_THAT(log, HasSubstr("New user"));                            // the summary
  EXPECT_THAT(log, testing::ContainsRegex("Create the user +done"));  // the status report
  // One word of the password is enough to search for, and it would be found even if the rest had
  // been quoted or escaped.
  EXPECT_THAT(log, Not(HasSubstr("Sesame")));
  EXPECT_THAT(file("/tmp/vyrsetup.trc"), Not(HasSubstr("Sesame")));
  EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
}

TEST_F(PlanTest, AModerateFailureUndoesItsGroupAndKeepsTheAccounts) {
  // Replaces the fake from SetUp, so that creating the instance fails after the accounts are made.
  // The --fcm entry gives that group of tasks a finished step to undo, and the ordinary service
  // entry is one that was still to come.
  fakeProgram("/opt/RIVave/V7.1/instance/vyricrt", 1);
  const CommandResult result = plan({"--instance", "vyrown2", "vyrtgrp", "pw", "vyrsvc2", "50124",
                                     "--fcm", "VYR_vyrown2", "60124"});
  ASSERT_EQ(result.status, 3) << result;
  EXPECT_NE(getpwnam("vyrown2"), nullptr) << "the accounts' group of tasks was done";
  const std::string services = file("/etc/services");
  EXPECT_THAT(services, Not(HasSubstr("VYR_vyrown2"))) << "the fast service entry is undone";
  EXPECT_THAT(services, Not(HasSubstr("vyrsvc2"))) << "the service entry was cancelled";
  // The instance is dropped although its creation failed, since a failed vyricrt may have left
  // part of one.
  EXPECT_THAT(file(kCalls), HasSubstr("vyridrop vyrown2"));
  const std::string log = file("/tmp/vyrsetup.log");
  EXPECT_THAT(log, testing::ContainsRegex("Create the instance +FAILED"));
  EXPECT_THAT(log, testing::ContainsRegex("Add the TCP/IP service entry +cancelled"));
}

TEST_F(PlanTest, ACriticalFailureCancelsTheRestAndRemovesTheInstalledPackages) {
  // Fails for vyrbas71 alone, so vyrcl71 is already installed when the critical failure comes.
  fakeProgram("/usr/sbin/pkgadd", 0, "case \"$*\" in *vyrbas71*) exit 1;; esac\n");
  fakeProgram("/usr/sbin/pkgrm", 0);
  const CommandResult result = plan({"--package", "1", "--package", "22", "--instance", "vyrown3",
                                     "vyrtgrp3", "pw", "vyrsvc3", "50125"});
  ASSERT_EQ(result.status, 3) << result;
  EXPECT_EQ(getgrnam("vyrtgrp3"), nullptr) << "nothing after the failure ran";
  EXPECT_EQ(getpwnam("vyrown3"), nullptr);
  const std::string calls = file(kCalls);
  EXPECT_THAT(calls, HasSubstr("pkgadd -n -a /tmp/.menuset.admin -d /tmp/media/ vyrcl71"));
  EXPECT_THAT(calls, HasSubstr("pkgrm -n -a /tmp/.menuset.admin vyrcl71"));
  // The package whose pkgadd failed is removed as well as the finished one, as it may be installed
  // in part.
  EXPECT_THAT(calls, HasSubstr("pkgrm -n -a /tmp/.menuset.admin vyrbas71"));
}

TEST_F(PlanTest, AnIgnoredFailureLetsTheRunGoOn) {
  const CommandResult result = plan({"--parameter", "AGENTPRI", "10", "--instance", "vyrown4",
                                     "vyrtgrp4", "pw", "vyrsvc4", "50126"});
  // The fake vyriexec ends with 4 for AGENTPRI. The run carries on to the instance, yet its status
  // still reports the failure.
  ASSERT_EQ(result.status, 3) << result;
  EXPECT_NE(getpwnam("vyrown4"), nullptr);
  const std::string log = file("/tmp/vyrsetup.log");
  EXPECT_THAT(log, HasSubstr("vyr update dbm cfg using AGENTPRI 10"));
  EXPECT_THAT(log, testing::ContainsRegex("Set AGENTPRI +FAILED"));
  EXPECT_THAT(log, testing::ContainsRegex("Create the instance +done"));
}

TEST_F(PlanTest, TheRollBackRemovesOnlyWhatTheRunCreated) {
  // Giving the group the user's name is the hard case, because userdel can remove a group of that
  // name together with the user. The fixed number shows afterwards that it is the same group and
  // not a new one.
  mustRun({"groupadd", "-g", "4321", "vyrown7"});
  // A directory where the backup file belongs makes the password step fail when the user already
  // exists, so there is something to roll back.
  std::filesystem::create_directory("/etc/oshadow");  // the password cannot be set
  const std::string shadowBefore = file("/etc/shadow");
  const CommandResult result = plan({"--instance", "vyrown7", "vyrown7", "pw", "vyrsvc7", "50127"});
  ASSERT_EQ(result.status, 3) << result;
  EXPECT_EQ(getpwnam("vyrown7"), nullptr) << "the new user is removed again";
  const group* kept = getgrnam("vyrown7");
  ASSERT_NE(kept, nullptr) << "the group was there before";
  EXPECT_EQ(kept->gr_gid, 4321u);
  // The whole file is compared, so a leftover line or a change to another account would show.
  EXPECT_EQ(file("/etc/shadow"), shadowBefore);
}

// A password or a service entry is set by the installer itself: it leaves a block only when it
// fails, and that block tells the failure and its cause as a failed command's does.
TEST_F(PlanTest, AFailedPasswordOrServiceEntryTellsItsFailureInTheLog) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool blockPassword;
    std::string step, cause;
  };
  // The cases share one machine, so each has its own user, group and ports.
  const std::vector<Case> cases = {
      {"password",
       {"--instance", "vyrown10", "vyrgp10", "Sesame 10", "vyrsvc10", "50130"},
       true,
       "Set the password of the user vyrown10",
       "/etc/oshadow: Is a directory\n"},
      {"service",
       {"--instance", "vyrown11", "vyrgp11", "Sesame 11", "vyrsvc11", "50131", "--fcm",
        "VYR_vyrown11", "50131"},  // both take one port: the second is refused
       false,
       "Add the service entry ",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.blockPassword) std::filesystem::create_directory("/etc/oshadow");
    const CommandResult result = plan(c.arguments);
    // Clears the way for the next case, whose password has to be set. Removing a path that does
    // not exist is no error, so this suits both cases.
    std::filesystem::remove("/etc/oshadow");
    ASSERT_EQ(result.status, 3) << result;
    const std::string log = file("/tmp/vyrsetup.log");
    const size_t step = log.find("Command:\n" + c.step);
    ASSERT_NE(step, std::string::npos) << log;
    // The block ends before the next line that starts with an equals sign. If none follows, find
    // gives npos, the length becomes huge and substr stops at the end of the log.
    const std::string block = log.substr(step, log.find("\n=", step) - step);
    // The whole block has to match. The cause stands between the output heading and the exit code,
    // so an empty one means that nothing may be printed there. The code must begin with 1 to 9,
    // which rules out 0.
    EXPECT_THAT(block, testing::MatchesRegex("Command:\n[^\n]+ \\(done by the installer itself\\)\n"
                                             "Output:\n" +
                                             c.cause +
                                             "Ended with exit code [1-9][0-9]*\\.\n"
                                             "Elapsed time: [0-9]+ minutes [0-9]+ seconds\\."))
        << block;
    EXPECT_THAT(log, Not(HasSubstr("Sesame")));
    EXPECT_THAT(log, Not(HasSubstr("Ended with exit code 0.")));
  }
  // This is the log of the second case, in which the password was set and only the service entry
  // failed. The first case did log its password step, so the check relies on each run starting its
  // log anew.
  const std::string log = file("/tmp/vyrsetup.log");
  EXPECT_EQ(log.find("Set the password of"), std::string::npos)
      << "a password that is set says nothing";
}

TEST_F(PlanTest, AHomeThatWasThereBeforeIsGivenBackToItsOwner) {
  std::filesystem::create_directories("/home/vyrown8");
  // Fixes the owner and group as 0, so that the checks at the end have known numbers to compare
  // with.
  ASSERT_EQ(chown("/home/vyrown8", 0, 0), 0);
  std::filesystem::create_directory("/etc/oshadow");  // the password cannot be set
  const CommandResult result = plan(
      {"--instance", "vyrown8", "vyrtgrp8", "pw", "vyrsvc8", "50128", "--home", "/home/vyrown8"});
  ASSERT_EQ(result.status, 3) << result;
  EXPECT_THAT(file("/tmp/vyrsetup.log"), HasSubstr("useradd -k /etc/skel -g vyrtgrp8 -m -d"));
  EXPECT_EQ(getpwnam("vyrown8"), nullptr) << "the new user is removed again";
  struct stat home {};
  ASSERT_EQ(stat("/home/vyrown8", &home), 0) << "a home that was there before stays";
  EXPECT_EQ(home.st_uid, 0u) << "and is not left to a number that the next user may get";
  EXPECT_EQ(home.st_gid, 0u);
}

TEST_F(PlanTest, AUserThatTheToolMadeBeforeItFailedIsRemoved) {
  // An ordinary file stands where a directory is needed, so useradd fails on the home only after
  // it has entered the account.
  ASSERT_TRUE(replaceFile("/tmp/plain", ""));  // no directory can be made below it
  const CommandResult result = plan({"--instance", "vyrown9", "vyrtgrp9", "pw", "vyrsvc9", "50129",
                                     "--home", "/tmp/plain/vyrown9"});
  ASSERT_EQ(result.status, 3) << result;
  // In the pattern below, [^=]* cannot cross a separator made of equals signs, so the exit code
  // must come from the same block as the message.
  const std::string log = file("/tmp/vyrsetup.log");
  EXPECT_THAT(log, HasSubstr("cannot create directory"));
  // The failed step's block ends as its tool did.
  EXPECT_THAT(log,
              testing::ContainsRegex("cannot create directory[^=]*Ended with exit code [1-9]"));
  EXPECT_THAT(log, Not(HasSubstr("Ended with exit code 0.")));
  EXPECT_EQ(getpwnam("vyrown9"), nullptr);
  EXPECT_EQ(getgrnam("vyrtgrp9"), nullptr);
}

TEST_F(PlanTest, AnotherInstallerHoldingTheLockKeepsItsFiles) {
  // A lock file made by hand plays the other installer. The driver returns before its shutdown, so
  // both this file and the response file must still be there, whereas a finished run removes its
  // lock.
  ASSERT_TRUE(replaceFile("/tmp/.menuset.lck", ""));
  ASSERT_TRUE(replaceFile("/tmp/.menuset.rsp", "PROD = BASIC_CLIENT\n"));
  const CommandResult result = plan(instance("vyrown5"));
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_TRUE(std::filesystem::exists("/tmp/.menuset.lck"));
  EXPECT_TRUE(std::filesystem::exists("/tmp/.menuset.rsp"));
  EXPECT_EQ(getpwnam("vyrown5"), nullptr);
}

TEST_F(PlanTest, ALinkInTheSharedDirectoryIsNotFollowed) {
  // The link points to a file that does not exist. Opening the log through it would create that
  // file in /etc, so its absence shows that the link was not followed.
  std::filesystem::create_symlink("/etc/motd-target", "/tmp/vyrsetup.log");
  const CommandResult result = plan(instance("vyrown6"));
  // The driver has status 4 for a log that cannot be written, but the test accepts any failure.
  EXPECT_NE(result.status, 0) << result;
  EXPECT_FALSE(std::filesystem::exists("/etc/motd-target"));
}

}  // namespace
}  // namespace vyr::test
