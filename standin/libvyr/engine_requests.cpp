#include "platform/libvyr/engine_requests.h"

#include <cstring>
#include <string_view>

#include "platform/libvyr/system.h"
#include "standin/libvyr/reporting.h"
#include "standin/sql/routine_catalog.h"
#include "standin/sql/service_mode.h"
#include "standin/sql/session.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr uint16_t kWriteSubcode = 1;
constexpr int kDescriptorVariables = 3;

std::string_view textOf(const sqlvar& variable) {
  return {variable.sqldata, strnlen(variable.sqldata, static_cast<uint16_t>(variable.sqllen))};
}

// An sqlda of schema, name and descriptor, doubled for the descriptor's length.
int32_t writeBack(const sqleRDSdiagInfo* info, sqlca* ca) {
  const sqlda* d = info->data;
  if (info->subcode != kWriteSubcode || !d || d->sqld != kDescriptorVariables ||
      d->sqldaid[kSqldaDoubledAt] != kSqldaDoubled) {
    return OsError::BadArgument;
  }
  const sqlvar* v = d->sqlvar;
  const auto* lengths = reinterpret_cast<const sqlvar2*>(v + kDescriptorVariables);
  if (!v[0].sqldata || !v[1].sqldata || !v[2].sqldata) return OsError::BadArgument;
  const uint32_t length = lengths[2].sqldatalen ? *lengths[2].sqldatalen : lengths[2].sqllonglen;
  uint32_t first = 0;
  if (length < sizeof first) return reportAndLog(ca, {SqlCode::BadValue, {"descriptor"}});
  std::memcpy(&first, v[2].sqldata, sizeof first);
  if (first != length) return reportAndLog(ca, {SqlCode::BadValue, {"descriptor"}});
  const Status status = writePackedDescriptor(*Session::get().connection(), textOf(v[0]),
                                              textOf(v[1]), {v[2].sqldata, length});
  return reportAndLog(ca, status);
}

}  // namespace

int32_t sqlerds(sqleRDSdiagInfo* info, sqlca* ca) {
  if (!info || !ca) return OsError::BadArgument;
  if (!Session::get().connection()) return reportAndLog(ca, {SqlCode::NoConnection});
  switch (info->request) {
    case RDS_REQ_SET_SERVICE:
    case RDS_REQ_UNSET_SERVICE:
      setServiceMode(info->request == RDS_REQ_SET_SERVICE);
      return report(ca, {});
    case RDS_REQ_WRITE_PACKED_DESC: return writeBack(info, ca);
    default: return OsError::BadArgument;
  }
}
