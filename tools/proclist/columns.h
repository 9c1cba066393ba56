// The time columns of a process listing.
#pragma once

#include <ctime>
#include <string>

namespace vyr::proclist {

// The time of day for a process that started less than a day before `now`, else the date.
std::string get_stim(time_t start, time_t now);

// Hours, minutes and seconds; from one day on, days, hours and minutes.
std::string get_etim(long seconds);

}  // namespace vyr::proclist
