// The APPC values that the server procedures exchange, from tpName to quietMode, in the order of
// their variables. `add` takes a text with its length, or an INTEGER.
#pragma once

#include <cstdint>

#include "cfgapi/core/remote_records.h"

namespace vyr {

template <typename Add>
void appcVariables(cfgsAPPC& a, Add add) {
  add(a.tpName, static_cast<int16_t>(sizeof a.tpName));
  add(a.appcWord, static_cast<int16_t>(sizeof a.appcWord));
  add(a.appcValue1);
  add(a.appcValue2);
  add(a.linkAddress, static_cast<int16_t>(sizeof a.linkAddress));
  for (char* name : {a.localXidBlock, a.localXidNumber, a.localCpNetId, a.localCpName,
                     a.localLuNetId, a.localLuName}) {
    add(name, static_cast<int16_t>(sizeof a.localXidBlock));
  }
  add(a.defaultLu, static_cast<int16_t>(sizeof a.defaultLu));
  add(a.quietMode, static_cast<int16_t>(sizeof a.quietMode));
}

}  // namespace vyr
