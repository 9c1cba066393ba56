// The six local APPC values, which the request records, the protocol interface's record and a
// catalogue's data record all carry under the same names.
#pragma once

#include "cfgapi/core/model/field_access.h"

namespace vyr {

template <typename To, typename From>
void copyLocalAppcNames(To& to, const From& from) {
  copyBetween(to.localXidBlock, from.localXidBlock);
  copyBetween(to.localXidNumber, from.localXidNumber);
  copyBetween(to.localCpNetId, from.localCpNetId);
  copyBetween(to.localCpName, from.localCpName);
  copyBetween(to.localLuNetId, from.localLuNetId);
  copyBetween(to.localLuName, from.localLuName);
}

}  // namespace vyr
