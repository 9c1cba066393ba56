// Requests to the engine that have no SQL form.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"
#include "platform/sqlda.h"

// Writes a table's packed descriptor back: subcode 1, an sqlda of schema, name and descriptor.
inline constexpr uint16_t RDS_REQ_WRITE_PACKED_DESC = 1;
// Enters and leaves the catalog service mode of the connection. The other fields are 0.
inline constexpr uint16_t RDS_REQ_SET_SERVICE = 2;
inline constexpr uint16_t RDS_REQ_UNSET_SERVICE = 3;

struct sqleRDSdiagInfo {
  uint16_t request;
  uint16_t subcode;
  uint32_t length;
  sqlda* data;
};

VYR_API_BEGIN

// Returns 0 when the request could be made; its outcome is in the sqlca.
int32_t sqlerds(sqleRDSdiagInfo* info, sqlca* ca);

VYR_API_END
