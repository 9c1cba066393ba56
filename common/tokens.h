// The token area of an sqlca.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/sqlca.h"

namespace vyr {

// The tokens, whether or not the last is followed by its separator.
inline std::vector<std::string_view> tokensOf(const sqlca& ca) {
  const size_t used = std::clamp<int>(ca.sqlerrml, 0, sizeof ca.sqlerrmc);
  return split({ca.sqlerrmc, used}, kTokenSeparator);
}

// Appends a token and its separator. When they do not fit, nothing changes.
inline bool appendToken(sqlca& ca, std::string_view token) {
  const size_t used = ca.sqlerrml;
  if (used + token.size() + 1 > sizeof ca.sqlerrmc) return false;
  ca.sqlerrmc[used + token.copy(ca.sqlerrmc + used, token.size())] = kTokenSeparator;
  ca.sqlerrml = static_cast<int16_t>(used + token.size() + 1);
  return true;
}

}  // namespace vyr
