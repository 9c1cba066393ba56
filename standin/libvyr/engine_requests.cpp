#include "platform/libvyr/engine_requests.h"

#include "platform/libvyr/system.h"
#include "standin/libvyr/reporting.h"
#include "standin/sql/service_mode.h"
#include "standin/sql/session.h"

using namespace vyr::standin;

int32_t sqlerds(sqleRDSdiagInfo* info, sqlca* ca) {
  if (!info || !ca) return OsError::BadArgument;
  if (!Session::get().connection()) return reportAndLog(ca, {SqlCode::NoConnection});
  switch (info->request) {
    case RDS_REQ_SET_SERVICE:
    case RDS_REQ_UNSET_SERVICE:
      setServiceMode(info->request == RDS_REQ_SET_SERVICE);
      return report(ca, {});
    case RDS_REQ_WRITE_PACKED_DESC:
      return reportAndLog(ca, {SqlCode::NotSupported, {"packed descriptors"}});
    default: return OsError::BadArgument;
  }
}
