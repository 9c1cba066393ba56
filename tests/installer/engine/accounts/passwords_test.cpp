// Passwords of accounts that useradd made, on a machine of its own.
#include <crypt.h>
#include <gmock/gmock.h>

#include <string>

#include "installer/engine/security.h"
#include "tests/installer/engine/working_directory.h"
#include "tests/support/command.h"

namespace vyr {
namespace {

using ExistingAccounts = test::InstallerWorkingDirectory;

// useradd leaves a new account without a password: an install that stopped there gives the
// account its password when it runs again, and a roll-back takes it back.
TEST_F(ExistingAccounts, OneWithoutAPasswordGetsTheTypedOneAndARollBackTakesItBack) {
  ASSERT_EQ(test::run({"useradd", "-m", "vyrhalf1"}).status, 0);
  const auto shadowField = [] {
    const std::string shadow = test::mustRun({"getent", "shadow", "vyrhalf1"});
    return shadow.substr(9, shadow.find(':', 9) - 9);
  };
  const std::string locked = shadowField();
  VYRISecurity account;
  EXPECT_FALSE(account.VerifyUser("vyrhalf1", "", 1, "", "", 1, "", "Typed-1", "Typed-2"));
  EXPECT_STREQ(account.GetVerifyMessage(), "VYI1655E");
  ASSERT_TRUE(account.VerifyUser("vyrhalf1", "", 1, "", "", 1, "", "Typed-1", "Typed-1"));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_SET_PASSWORD");
  EXPECT_TRUE(account.IsPasswordToSet());

  ASSERT_TRUE(account.CreatePassword());
  const std::string hash = shadowField();
  crypt_data work{};
  EXPECT_STREQ(crypt_rn("Typed-1", hash.c_str(), &work, sizeof work), hash.c_str());
  ASSERT_TRUE(account.RemovePassword());
  EXPECT_EQ(shadowField(), locked);

  // Once it has a password of its own, or a lock over one, what is typed is ignored.
  ASSERT_EQ(test::run({"usermod", "-p", "$6$salt$hash", "vyrhalf1"}).status, 0);
  EXPECT_TRUE(account.VerifyUser("vyrhalf1", "", 1, "", "", 1, "", "Typed-1", "Typed-1"));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_IGNORE_PASSWORD");
  EXPECT_FALSE(account.IsPasswordToSet());
  ASSERT_EQ(test::run({"usermod", "-L", "vyrhalf1"}).status, 0);
  EXPECT_TRUE(account.VerifyUser("vyrhalf1", "", 1, "", "", 1, "", "Typed-1", "Typed-1"));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_IGNORE_PASSWORD");
}

}  // namespace
}  // namespace vyr
