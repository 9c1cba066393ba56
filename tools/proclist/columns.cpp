#include "tools/proclist/columns.h"

#include "common/text.h"

namespace vyr::proclist {
namespace {

constexpr long kDay = 86400, kHour = 3600, kMinute = 60;

}  // namespace

std::string get_stim(time_t start, time_t now) {
  tm local{};
  localtime_r(&start, &local);
  char text[64];
  const size_t length = std::strftime(text, sizeof text, now - start < kDay ? "%X" : "%x", &local);
  return std::string(text, length);
}

std::string get_etim(long seconds) {
  if (seconds < kDay) {
    return formatText("%2ld:%02ld:%02ld", seconds / kHour, seconds % kHour / kMinute,
                      seconds % kMinute);
  }
  return formatText("%2ld,%2ld:%02ld", seconds / kDay, seconds % kDay / kHour,
                    seconds % kHour / kMinute);
}

}  // namespace vyr::proclist
