#include <gmock/gmock.h>

#include "standin/machine/logins.h"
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
