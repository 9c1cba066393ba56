#include <gmock/gmock.h>

#include "common/text.h"
#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"
#include "tools/jobquery/ae_profile.h"

namespace vyr::test {
namespace {

constexpr char kPathKey[] = "scriptPathName";

class Jobquery : public testing::Test {
 protected:
  // Each script is an application name and the path that it records.
  void record(std::initializer_list<std::pair<const char*, std::string>> scripts) {
    AEProfile profile("vyrscrip", 0, 0);
    ASSERT_TRUE(profile.isValid());
    for (const auto& [name, path] : scripts) {
      ASSERT_EQ(profile.putData(path.c_str(), path.size() + 1, kPathKey, name), 1);
    }
  }

  std::string underInstall(const std::string& relative) const {
    return machine_.path("home/inst1/sqllib/" + relative);
  }

  ScratchMachine machine_;
};

TEST_F(Jobquery, PrintsTheScriptsUnderTheInstallPath) {
  record({{"1", underInstall("scripts/one.sh")},
          {"2", "/elsewhere/two.sh"},
          {"3", underInstall("scripts/three.sh")},
          {"x4", underInstall("scripts/not-a-number.sh")},
          {"0", underInstall("scripts/zero.sh")},
          {"5", ""}});
  {
    AEProfile profile("vyrscrip", 0, 0);
    ASSERT_EQ(profile.putData("1", 1, "other key", "6"), 1);
  }
  const CommandResult result = run({"jobquery", "ignored"});
  EXPECT_EQ(result.output,
            underInstall("scripts/three.sh") + "\n" + underInstall("scripts/one.sh") + "\n");
  EXPECT_EQ(result.status, 0) << result;
}

TEST_F(Jobquery, FindsAScriptByThePlainFormOfItsNumber) {
  record({{"007", underInstall("seven-padded.sh")}, {"8", underInstall("eight.sh")}});
  EXPECT_EQ(run({"jobquery"}).output, underInstall("eight.sh") + "\n");
  record({{"7", underInstall("seven.sh")}});
  EXPECT_EQ(run({"jobquery"}).output, underInstall("seven.sh") + "\n" + underInstall("eight.sh") +
                                          "\n" + underInstall("seven.sh") + "\n");
}

// A script's number is an int, and its application is named by that number without a sign.
TEST_F(Jobquery, ReadsAScriptNumberAsAnInt) {
  record({{"-1", underInstall("minus-one.sh")},
          {"4294967297", underInstall("wrapped.sh")},
          {"4294967295", underInstall("unsigned.sh")},
          {"1", underInstall("one.sh")}});
  const CommandResult result = run({"jobquery"});
  EXPECT_THAT(split(result.output, '\n'),
              testing::UnorderedElementsAre(underInstall("unsigned.sh"), underInstall("one.sh"),
                                            underInstall("unsigned.sh"), underInstall("one.sh")));
}

TEST_F(Jobquery, OneApplicationAloneIsNotListed) {
  record({{"1", underInstall("only.sh")}});
  EXPECT_EQ(run({"jobquery"}).output, "");
  EXPECT_EQ(run({"jobquery"}).status, 0);
}

TEST_F(Jobquery, AnOverLongPathIsSkippedWithAMessage) {
  record({{"1", underInstall(std::string(300, 'l'))}, {"2", underInstall("fits.sh")}});
  const CommandResult result = run({"jobquery"});
  EXPECT_EQ(result.output, underInstall("fits.sh") + "\n");
  EXPECT_THAT(result.errors, testing::HasSubstr("the path of script 1 is too long"));
}

TEST_F(Jobquery, WithoutAnInstallPathPrintsEveryPathFromHereAndEndsWithTheCause) {
  record({{"1", "/elsewhere/one.sh"}, {"2", underInstall("two.sh")}});
  const TemporaryDirectory here;
  here.write("vyrscrip.prf", machine_.read("home/inst1/sqllib/vyrscrip.prf"));
  const std::string tooLong = "VYR_ROOT=" + here.path(std::string(250, 'r'));

  const CommandResult result =
      run({"jobquery"}, "", {.directory = here.path(), .environment = {tooLong}});
  EXPECT_EQ(result.output, underInstall("two.sh") + "\n/elsewhere/one.sh\n");
  EXPECT_EQ(result.status, OsError::BufferTooSmall & 0xFF) << result;
}

}  // namespace
}  // namespace vyr::test
