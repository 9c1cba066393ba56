#include "extensions/qgov/governor/records.h"

#include <unistd.h>

#include <cstring>
#include <initializer_list>

#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr::qgov {
namespace {

constexpr char kSource[] = "QGW";
constexpr size_t kProcessNameSize = 256;

}  // namespace

void initJob(Job& job) {
  std::memset(&job, 0, sizeof job);
  for (TimestampWithIndicator& timestamp : job.rowTimestamps) timestamp.indicator = kNullData;
  for (Indicator* indicator :
       {&job.rowIntegerIndicator, &job.rowDoubleIndicator, &job.resultDestinationIndicator,
        &job.resultTableIndicator, &job.statusTextIndicator, &job.statementTextIndicator,
        &job.publicTextIndicator}) {
    *indicator = kNullData;
  }
}

void setJobAttributes(Job& job, const UserSettings& settings, const QLParms& parms) {
  copyField(job.source, kSource);
  char name[kProcessNameSize] = {};
  sqlogpnm(name, sizeof name);
  copyField(job.process, formatText("%s*%d", name, static_cast<int>(getpid())));
  job.limit = settings.doubles[0];
  job.cost = parms.cost;
}

}  // namespace vyr::qgov
