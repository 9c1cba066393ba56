#include "tools/proclist/columns.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vyr::proclist {
namespace {

constexpr time_t kDay = 86400;

TEST(Columns, AnExecutionTimeOfADayOrMoreShowsDaysHoursAndMinutes) {
  EXPECT_EQ(get_etim(0), " 0:00:00");
  EXPECT_EQ(get_etim(3661), " 1:01:01");
  EXPECT_EQ(get_etim(kDay - 1), "23:59:59");
  EXPECT_EQ(get_etim(kDay + 3661), " 1, 1:01");
  EXPECT_EQ(get_etim(12 * kDay + 23 * 3600 + 59 * 60 + 59), "12,23:59");
}

TEST(Columns, AStartTimeOfADayAgoOrMoreShowsTheDate) {
  setenv("TZ", "UTC", 1);
  tzset();
  const time_t start = 2 * kDay + 3661;
  EXPECT_EQ(get_stim(start, start + 10), "01:01:01");
  EXPECT_EQ(get_stim(start, start + kDay - 1), "01:01:01");
  EXPECT_EQ(get_stim(start, start + kDay), "01/03/70");
  EXPECT_EQ(get_stim(start, start + 2 * kDay), "01/03/70");
}

}  // namespace
}  // namespace vyr::proclist
