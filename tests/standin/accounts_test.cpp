#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "common/text.h"
#include "standin/machine/instance_creation.h"
#include "standin/machine/instance_removal.h"
#include "standin/machine/logins.h"
#include "standin/machine/registry.h"
#include "tests/support/command.h"
#include "tests/support/faults.h"

namespace {
// In a child that plays the instance creation program: the Nth call of the steps below kills it,
// as kill -9 would, before the step is taken.
int killAtCall = 0;
void killAtTheCall() {
  if (killAtCall > 0 && --killAtCall == 0) raise(SIGKILL);
}
}  // namespace

extern "C" int lchown(const char* path, uid_t user, gid_t group) {
  killAtTheCall();
  return REAL(lchown)(path, user, group);
}

extern "C" int symlink(const char* target, const char* path) {
  killAtTheCall();
  return REAL(symlink)(target, path);
}

extern "C" int rename(const char* from, const char* to) {
  killAtTheCall();
  return REAL(rename)(from, to);
}

namespace vyr::test {
namespace {

using namespace standin;

TEST(RealMachine, AnInstanceBelongsToItsAccountAndTakesOverItsPassword) {
  const std::string vyricrt = buildPath("bin/vyricrt");
  EXPECT_EQ(run({vyricrt, "owner"}).status, 1) << "there is no such account yet";
  mustRun({"useradd", "-m", "owner"});
  mustRun({"chpasswd"}, "owner:sesame\n");
  mustRun({vyricrt, "owner"});

  const Outcome<Instance> instance = Machine("").findInstance("owner");
  ASSERT_TRUE(instance);
  EXPECT_EQ(mustRun({"stat", "-c", "%U %a", instance->storeFile()}), "owner 600\n");
  EXPECT_TRUE(checkLogin(*instance, "OWNER", "sesame").ok());
  EXPECT_EQ(checkLogin(*instance, "owner", "Sesame").code(), SqlCode::LoginRefused);
  EXPECT_EQ(checkLogin(*instance, "nobody", "").code(), SqlCode::LoginRefused);

  ASSERT_EQ(seteuid(65534), 0);
  EXPECT_EQ(Store::open("/root/anything").status().code(), SqlCode::NoPermission);
  ASSERT_EQ(seteuid(0), 0);
}

TEST(RealMachine, OtherUsersReadAnInstancesRegistryThroughItsCopyAndChangeNothing) {
  mustRun({"useradd", "-m", "owner"});
  mustRun({buildPath("bin/vyricrt"), "owner"});
  const Instance instance = *Machine("").findInstance("owner");
  ASSERT_TRUE(RegistryProfile(instance).set("VYRCOMM", "TCPIP").ok());
  ASSERT_TRUE(RegistryProfile(instance).set("VYRDBDFT", "SALES").ok());
  ASSERT_TRUE(RegistryProfile(instance).remove("VYRCOMM").ok());
  EXPECT_EQ(mustRun({"stat", "-c", "%U %a", instance.registryFile()}), "owner 644\n");

  // Another user runs a copy of the program, which it can reach wherever the build lies.
  mustRun({"bash", "-c",
           "mkdir -p /tmp/tools/bin /tmp/tools/lib && cp '" + buildPath("bin/vyrprograms") +
               "' /tmp/tools/bin && cp '" + buildPath("lib/libvyr.so") +
               "' /tmp/tools/lib && ln -s vyrprograms /tmp/tools/bin/vyrset && "
               "chmod -R a+rX /tmp/tools"});
  const auto asNobody = [](const char* argument) {
    return run({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "env",
                "VYRINSTANCE=owner", "/tmp/tools/bin/vyrset", argument});
  };
  EXPECT_EQ(asNobody("VYRDBDFT").output, "SALES\n");
  EXPECT_EQ(asNobody("VYRCOMM").status, 1);
  EXPECT_NE(asNobody("VYRDBDFT=OTHER").status, 0);
  EXPECT_EQ(**RegistryProfile(instance).find("VYRDBDFT"), "SALES");
}

TEST(RealMachine, AFullDiskLeavesTheStateAsItWas) {
  constexpr char kScript[] = R"sh(
    mkdir /tmp/small && mount -t tmpfs -o size=2m small /tmp/small
    eval "$(scripts/scratch /tmp/small)"
    vyrset -g A=old; vyrset B=old; cat /dev/zero >/tmp/small/filler
    vyrset -g A=new || vyrset B=new || { vyrset -g A; vyrset B; })sh";
  const CommandResult result = run({"bash", "-c", kScript}, "", {.directory = sourcePath("")});
  EXPECT_EQ(result.output, "old\nold\n") << result;
  EXPECT_THAT(result.errors, testing::ContainsRegex("VYR0968E.*VYR0968E"));
}

// Killed at any step, a creation leaves what the next one takes over, or what it names.
TEST(RealMachine, ACreationKilledAtAnyStepIsMadeAgainOrNamesWhatIsInTheWay) {
  mustRun({"useradd", "-m", "owner"});
  const Machine machine("");
  const std::string directory = "/home/owner/sqllib";
  int killed = 0;
  for (int call = 1;; ++call) {
    const pid_t child = fork();
    if (child == 0) {
      killAtCall = call;
      _exit(createInstance(machine, {.name = "owner"}).ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (!WIFSIGNALED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      break;
    }
    ++killed;
    SCOPED_TRACE("killed at step " + std::to_string(call));
    // What the owner was never given is no one's but ours.
    struct stat left {};
    const bool ours = lstat(directory.c_str(), &left) != 0 || left.st_uid == 0;
    const Status again = createInstance(machine, {.name = "owner"});
    EXPECT_TRUE(again.ok() || !ours);
    if (again.ok()) {
      EXPECT_TRUE(machine.findInstance("owner"));
      EXPECT_EQ(mustRun({"stat", "-c", "%U %a", directory}), "owner 755\n");
      ASSERT_TRUE(dropInstance(machine, "owner").ok());
    } else {
      EXPECT_FALSE(machine.findInstance("owner"));
      EXPECT_THAT(again.tokens(), testing::Contains(directory)) << "what is in the way";
      std::filesystem::remove_all(directory);
    }
  }
  EXPECT_GT(killed, 10);
  EXPECT_TRUE(machine.findInstance("owner"));
  const std::string profile = mustRun({"cat", "/home/owner/.profile"});
  size_t lines = 0;
  for (std::string_view line : split(profile, '\n')) lines += line.find("vyrprofile") != line.npos;
  EXPECT_EQ(lines, 1u) << "the owner's login reads the script once\n" << profile;
}

}  // namespace
}  // namespace vyr::test
