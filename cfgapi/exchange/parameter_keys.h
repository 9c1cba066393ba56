// The profile keys of the configuration parameters, in the order in which the export writes them.
// The parameters themselves, their widths and blocks, are the core's one table.
#pragma once

#include <span>
#include <string_view>

#include "cfgapi/core/configuration/dbm_config.h"

namespace vyr {

struct ParameterKey {
  std::string_view key;
  ClientParms parameter;
  bool imported;  // False for the three that describe the exporting server.
};

std::span<const ParameterKey> parameterKeys();

}  // namespace vyr
