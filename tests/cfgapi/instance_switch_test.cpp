// A switch of instances that the client library refuses without an sqlcode. The test plays that
// refusal: it interposes the switch, so it runs alone.
#include <gmock/gmock.h>

#include "tests/cfgapi/core/handle.h"
#include "tests/support/faults.h"

using vyr::test::Faults;

int sqlesins(const char* name, sqlca* ca) {
  if (Faults::strikes(__func__)) return 1;
  return REAL(sqlesins)(name, ca);
}

namespace vyr::test {
namespace {

TEST(InstanceSwitch, ARefusalWithoutAnSqlcodeIsReportedWithItsText) {
  const ScratchMachine machine;
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  char other[] = "admin1";
  cfgLocalDBListData request{other, nullptr, nullptr};
  const Faults faults(1);
  EXPECT_EQ(handle.request(CFG_REQ_GET_LOCAL_DB_LIST, &request), Result::Internal);
  EXPECT_STREQ(faults.victim(), "sqlesins");
  EXPECT_NE(handle.text(), "");
  EXPECT_EQ(request.dbList, nullptr);
}

}  // namespace
}  // namespace vyr::test
