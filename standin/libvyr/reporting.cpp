#include "standin/libvyr/reporting.h"

#include "common/field.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "standin/machine/diagnostic_log.h"

namespace vyr::standin {

int report(sqlca* ca, const Status& status) {
  if (!ca) return OsError::BadArgument;
  *ca = {};
  padField(ca->sqlcaid, "SQLCA");
  ca->sqlcabc = sizeof *ca;
  ca->sqlcode = status.code();
  padField(ca->sqlerrp, status.ok() ? "" : "libvyr");
  padField(ca->sqlwarn, "");
  padField(ca->sqlstate, status.ok() ? "00000" : "");
  for (const std::string_view token : status.tokens()) {
    const size_t room = sizeof ca->sqlerrmc - ca->sqlerrml;
    if (room > 0) appendToken(*ca, token.substr(0, room - 1));
  }
  return 0;
}

int reportAndLog(sqlca* ca, const Status& status, const char* entry) {
  logFailure(entry, status);
  return report(ca, status);
}

}  // namespace vyr::standin
