#include "extensions/qgov/link/communication_error.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "common/trace.h"
#include "extensions/qgov/governor/records.h"
#include "extensions/qgov/trace_points.h"
#include "platform/libvyr.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {

void setCommunicationErrorCode(sqlca& ca, const char* step, int errorNumber) {
  const TraceScope trace(kQgovComponent, QgovFunction::CommunicationError);
  trace.logFailure(1, step, errorNumber);
  const char s = kTokenSeparator;
  const std::string tokens =
      formatText("%d%c%c%cTPC/IP%cSOCKETS%cTCP/IP%cvqgQL.%s", errorNumber, s, s, s, s, s, s, step);
  setSqlcode(ca, SqlCode::CommunicationError, tokens);
}

}  // namespace vyr::qgov
