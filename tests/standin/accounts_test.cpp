#include <gmock/gmock.h>

#include "standin/machine/logins.h"
#include "standin/machine/registry.h"
#include "tests/support/command.h"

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

}  // namespace
}  // namespace vyr::test
