/*
 * Starts the engine from a resource file and a message catalog, then checks the texts it holds and
 * how the process exits when either cannot be used. The fixture names both files through
 * environment variables, so these have to be set before BootupSystem runs. A control without a
 * plan is checked on its own.
 */
#include "installer/engine/control.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

class Boot : public testing::Test {
 protected:
  void SetUp() override {
    setenv("VYRICAT", test::buildPath("media/install/menuset.cat").c_str(), 1);
    unsetenv("NLSPATH");
  }
  void TearDown() override {
    VYRIProtocol::Shutdown();
    unsetenv("VYRIRCX");
    unsetenv("VYRICAT");
  }
  void boot(std::string_view resources) {
    setenv("VYRIRCX", directory.write("menuset.rcx", resources).c_str(), 1);
    control.BootupSystem();
  }
  test::TemporaryDirectory directory;
  VYRIControl control;
};

TEST_F(Boot, ReadsTheResourcesAndTheCatalogTexts) {
  // A key with no quoted text after it stands for itself, and a text may run over a line break.
  boot("L_OK \"Fine\"\n  L_TWO\n \"two\nlines\"\nDANGLING");
  EXPECT_EQ(VYRIMessage::TextOf("L_OK"), "Fine");
  EXPECT_EQ(VYRIMessage::TextOf("L_TWO"), "two\nlines");
  EXPECT_EQ(VYRIMessage::TextOf("DANGLING"), "DANGLING");
  EXPECT_THAT(std::string(VYRIMessage::TextOf("VYI1052E")), testing::HasSubstr("superuser"));
  EXPECT_STREQ(std::getenv("NLSPATH"), "");
  EXPECT_EQ(VYRIDefinition::GetPlatform(), Platform::This);
}

using BootDeathTest = Boot;

TEST_F(BootDeathTest, ACorruptedKeyOrNoResourceFileEndsTheProcess) {
  // An exit status keeps only the low eight bits, so -1004 arrives as 20 and the -1003 below as
  // 21. Each boot runs in a child process, which leaves the test itself alive.
  EXPECT_EXIT(boot("l_ok \"x\"\n"), testing::ExitedWithCode(-1004 & 0xFF), "");
  EXPECT_EXIT(boot("L\tOK \"x\"\n"), testing::ExitedWithCode(-1004 & 0xFF), "");
  setenv("VYRICAT", "/no/such/catalog", 1);
  EXPECT_EXIT(boot("L_OK \"x\"\n"), testing::ExitedWithCode(-1003 & 0xFF), "");
}

TEST(Control, AnEmptyPlanHasNoSummaryAndTheNullOperationSucceeds) {
  VYRIControl control;
  control.ResetTaskProperty();
  EXPECT_STREQ(control.PrepareSummary(), "");
  EXPECT_EQ(control.Meta(-1), Message::None);
  EXPECT_EXIT(control.Meta(122), testing::ExitedWithCode(0xFF), "");
}

}  // namespace
}  // namespace vyr
