// Only a process of the caller's own user may take the link: another user's is turned away.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/libvyr.h"
#include "tests/extensions/qgov/hook_support.h"

namespace vyr::test {
namespace {

constexpr char kNobody[] = "65534";

TEST(Peer, OfAnotherUserIsTurnedAway) {
  GovernedDatabase database;
  database.scriptChild("send 64\n");
  setenv("QGOV_CHILD_UID", kNobody, 1);
  const auto parms = parmsFor(kCostlyQuery);
  runQueryLatch(parms.get());
  unsetenv("QGOV_CHILD_UID");
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::GuiNotConnected);  // Taken, it would have ended the link.
}

}  // namespace
}  // namespace vyr::test
