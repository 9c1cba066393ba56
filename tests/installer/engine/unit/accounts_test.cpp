// Checking what a user typed for a new account. The query programs are not in reach here, so
// every name counts as new.
#include <gmock/gmock.h>

#include <cstdlib>

#include "installer/engine/security.h"

namespace vyr {
namespace {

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
  unsetenv(VYRISecurity::kDefaultPasswordSetting);
  const Entry entries[] = {
      {"owner", "", "group", "", "pw", "pw", 1, ""},
      {"owner", "", "group", "", "pw", "other", 0, "VYI1655E"},
      {"owner", "99", "group", "", "pw", "pw", 0, "VYI1651E"},
      {"ninechars", "", "group", "", "pw", "pw", 0, "VYI1652E"},
      {"-owner", "", "group", "", "pw", "pw", 0, "VYI1652E"},
      {"owner", "", "-group", "", "pw", "pw", 0, "VYI1653E"},
      {"owner", "", "group", "99", "pw", "pw", 0, "VYI1653E"},
      {"owner", "", "group", "", "", "", 0, "L_NO_DEFAULT_PASSWORD"},
      {"ninechars", "99", "group", "", "a", "b", 0, "VYI1652E"},
  };
  for (const Entry& e : entries) {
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
  EXPECT_GT(std::atoi(second.GetGID()), std::atoi(first.GetGID()));
  VYRISecurity strict;
  EXPECT_FALSE(strict.VerifyUser("three", "", 0, "g3", "", 1, "", "pw", "pw"));
}

}  // namespace
}  // namespace vyr
