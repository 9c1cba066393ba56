#include "cfgapi/exchange/parameter_keys.h"

#include <array>

#include "cfgapi/core/configuration/parameters.h"
#include "cfgapi/exchange/profile_text.h"

namespace vyr {
namespace {

constexpr std::string_view tableKey(ClientParms parameter) {
  switch (parameter) {
#define CFG_KEY_OF(index, name, type, read, write, block, specific, key, position) \
  case ClientParms::name: return key ? key : "";
    CFG_DBM_PARAMETERS(CFG_KEY_OF, CFG_KEY_OF)
#undef CFG_KEY_OF
  }
  return "";
}
// The keys that the profile groups name elsewhere are the table's own.
static_assert(tableKey(ClientParms::nodetype) == CFG_PROFIELD_NODETYPE);
static_assert(tableKey(ClientParms::dbm_cfg_version) == CFG_PROFIELD_DBM_CFG_VERSION);
static_assert(tableKey(ClientParms::max_rt_degree) == CFG_PROFIELD_MAX_RT_DEGREE);
static_assert(tableKey(ClientParms::monswitches) == CFG_PROFIELD_DFT_MON_BUFPOOL);

// The keys in the order in which the export writes them, from the parameter table.
const std::array<ParameterKey, kProfileKeyCount>& keysInPlace() {
  static const std::array<ParameterKey, kProfileKeyCount> keys = [] {
    std::array<ParameterKey, kProfileKeyCount> rows{};
    for (const ParameterInfo& parameter : ParameterInfo::all()) {
      const int place = parameter.profilePosition;
      if (place < 0) continue;
      rows[static_cast<size_t>(place)] = {parameter.profileKey, parameter.index,
                                          place >= kServerDescriptionKeys};
    }
    return rows;
  }();
  return keys;
}

}  // namespace

std::span<const ParameterKey> parameterKeys() { return keysInPlace(); }

}  // namespace vyr
