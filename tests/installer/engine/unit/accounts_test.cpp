// Checking what a user typed for a new account. The query programs are not in reach here, so
// every name counts as new.
#include <gmock/gmock.h>
#include <pwd.h>

#include <cstdlib>

#include "installer/engine/security.h"
#include "tests/installer/engine/working_directory.h"

namespace vyr {
namespace {

// One row of the table: the first six fields go to VerifyUser as they stand, and the last two are
// the return value and the message expected from it.
struct Entry {
  const char* user;
  const char* uid;
  const char* group;
  const char* gid;
  const char* password;
  const char* again;
  int result;
  const char* message;
};

TEST(VerifyUser, ChecksANewAccountAndKeepsTheLastFailingCheck) {
  // The row with two empty passwords expects a refusal, and a default password left in the
  // environment would turn it into a success.
  unsetenv(VYRISecurity::kDefaultPasswordSetting);
  // The rows sit at the edges of the checks. 2147483647 is the largest signed 32-bit number and
  // passes; one more is refused. 4294967396 is 2^32 + 100, which would pass as 100 if it were cut
  // to 32 bits. The last row fails on name, user id and password, and the message of the name
  // check is the one that stays.
  const Entry entries[] = {
      {"owner", "", "group", "", "pw", "pw", 1, ""},
      {"owner", "", "group", "", "pw", "other", 0, "VYI1655E"},
      {"owner", "99", "group", "", "pw", "pw", 0, "VYI1651E"},
      {"owner", "99999999999", "group", "", "pw", "pw", 0, "VYI1651E"},
      {"owner", "2147483648", "group", "", "pw", "pw", 0, "VYI1651E"},
      {"owner", "100abc", "group", "", "pw", "pw", 0, "VYI1651E"},
      {"owner", "2147483647", "group", "", "pw", "pw", 1, ""},
      {"ninechars", "", "group", "", "pw", "pw", 0, "VYI1652E"},
      {"-owner", "", "group", "", "pw", "pw", 0, "VYI1652E"},
      {"owner", "", "-group", "", "pw", "pw", 0, "VYI1653E"},
      {"owner", "", "group", "99", "pw", "pw", 0, "VYI1653E"},
      {"owner", "", "group", "4294967396", "pw", "pw", 0, "VYI1653E"},
      {"owner", "", "group", "", "", "", 0, "L_NO_DEFAULT_PASSWORD"},
      {"ninechars", "99", "group", "", "a", "b", 0, "VYI1652E"},
  };
  for (const Entry& e : entries) {
    // Each row gets a new object, since the passing rows expect an empty message and must not see
    // one from an earlier row.
    VYRISecurity account;
    EXPECT_EQ(account.VerifyUser(e.user, e.uid, 1, e.group, e.gid, 1, "", e.password, e.again),
              e.result)
        << e.user << " " << e.uid << " " << e.group;
    EXPECT_STREQ(account.GetVerifyMessage(), e.message) << e.user << " " << e.uid;
  }
}

TEST(VerifyUser, TwoEmptyPasswordsTakeTheSettingOrLeaveALockedAccount) {
  VYRISecurity account;
  unsetenv(VYRISecurity::kDefaultPasswordSetting);
  // The closing true accepts an account without a password; the table above shows the same empty
  // passwords refused without it.
  EXPECT_TRUE(account.VerifyUser("qgw", "", 1, "qgwgrp", "", 1, "", "", "", true));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_LOCKED_ACCOUNT");
  EXPECT_STREQ(account.GetPassword(), "");
  setenv(VYRISecurity::kDefaultPasswordSetting, "from-setting", 1);
  EXPECT_TRUE(account.VerifyUser("owner", "", 1, "group", "", 1, "", "", ""));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_DEFAULT_PASSWORD");
  EXPECT_STREQ(account.GetPassword(), "from-setting");
  unsetenv(VYRISecurity::kDefaultPasswordSetting);
}

TEST(VerifyUser, AMissingGroupIdTakesTheNextFreeOne) {
  VYRISecurity first;
  VYRISecurity second;
  ASSERT_TRUE(first.VerifyUser("one", "", 1, "g1", "", 1, "", "pw", "pw"));
  ASSERT_TRUE(second.VerifyUser("two", "", 1, "g2", "", 1, "", "pw", "pw"));
  EXPECT_GT(std::atoi(first.GetGID()), 100);
  // No call here creates a group, so the second object must skip a number that was only handed out
  // to the first.
  EXPECT_GT(std::atoi(second.GetGID()), std::atoi(first.GetGID()));
  VYRISecurity strict;
  // With 0 in place of 1 after the user id, an empty id is refused.
  EXPECT_FALSE(strict.VerifyUser("three", "", 0, "g3", "", 1, "", "pw", "pw"));
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

using ExistingAccounts = test::InstallerWorkingDirectory;

TEST_F(ExistingAccounts, AnExistingUserIsComparedWithWhatWasTyped) {
  const passwd* root = getpwuid(0);
  ASSERT_NE(root, nullptr);
  VYRISecurity account;
  account.Register(root->pw_name);
  EXPECT_FALSE(account.IsNewUser());
  EXPECT_STREQ(account.GetUID(), "0");
  EXPECT_STREQ(account.GetHomeDirectory(), root->pw_dir);
  EXPECT_FALSE(account.IsNewGroup());
  EXPECT_STREQ(account.GetGID(), "0");

  // Empty fields are not compared with the existing account, so only the typed password is left to
  // report, and it does not fail the check.
  EXPECT_TRUE(account.VerifyUser(root->pw_name, "", 1, "", "", 1, "", "typed", "typed"));
  EXPECT_STREQ(account.GetVerifyMessage(), "L_IGNORE_PASSWORD");
  EXPECT_FALSE(account.VerifyUser(root->pw_name, "", 1, "", "", 1, "/elsewhere", "", ""));
  EXPECT_STREQ(account.GetVerifyMessage(), "VYI1654E");
  EXPECT_FALSE(account.VerifyUser(root->pw_name, "12345", 1, "", "", 1, "", "", ""));
  EXPECT_STREQ(account.GetVerifyMessage(), "VYI1651E");
  EXPECT_FALSE(account.IsNewUID("0"));
  EXPECT_TRUE(account.IsNewGID("4000000000"));
}

}  // namespace
}  // namespace vyr
