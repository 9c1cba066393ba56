/*
 * Builds job records and error codes: newJob allocates a job, clears it with initJob and fills it
 * from the settings and the block.
 */
#include "extensions/qgov/governor/records.h"

#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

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
  // After the memset an indicator of 0 would mean an empty value that is present, so null is set
  // explicitly.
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
  // For a process named app with id 4711 this gives app*4711.
  copyField(job.process, formatText("%s*%d", name, static_cast<int>(getpid())));
  job.limit = settings.doubles[0];
  job.cost = parms.cost;
}

int newJob(MemoryBlock<Job>& job, const UserSettings& settings, QLParms& parms) {
  if (const int rc = allocate(job, 1); rc != 0) {
    parms.ca.sqlcode = SqlCode::NoPrivateMemory;
    return rc;
  }
  initJob(job[0]);
  setJobAttributes(job[0], settings, parms);
  return 0;
}

void setSqlcode(sqlca& ca, int32_t sqlcode, std::string_view tokens) {
  // Copies at most the field's size and adds no NUL, so sqlerrml alone marks the end: job 1234
  // gives the token 1234 and length 4. Longer tokens are cut.
  ca.sqlcode = sqlcode;
  ca.sqlerrml = static_cast<int16_t>(tokens.copy(ca.sqlerrmc, sizeof ca.sqlerrmc));
}

void setJobSqlcode(QLParms& parms, int32_t sqlcode, int32_t jobNumber) {
  setSqlcode(parms.ca, sqlcode, std::to_string(jobNumber));
}

}  // namespace vyr::qgov
