// What the library knows of each configuration parameter, from the one table.
#pragma once

#include <array>
#include <cstddef>

#include "cfgapi/core/configuration/dbm_config.h"

namespace vyr {

enum class ParameterKind { U16, S16, U32, S32, F32, Text };

struct ParameterInfo {
  ClientParms index;
  const char* name;
  ParameterKind kind;
  size_t width;  // The characters of a text; the bytes of a number.
  ConfigToken readToken;
  ConfigToken writeToken;  // dbm_tokens::NoWrite: never written.
  ParameterBlock block;
  bool specific;           // Belongs to this machine: a template export leaves it out.
  const char* profileKey;  // Null for the parameters that no profile carries.
  int profilePosition;     // The key's place in the DBM_CONFIG group; -1 without a key.
  void* (*field)(cfgDBMCFG& mirror);

  void* address(cfgDBMCFG& mirror) const { return field(mirror); }
  const void* address(const cfgDBMCFG& mirror) const {
    return field(const_cast<cfgDBMCFG&>(mirror));
  }

  // The table in index order.
  static const std::array<ParameterInfo, kParameterCount>& all();
};

// The keys of a profile's DBM_CONFIG group: one for each parameter that has a key, and the first
// ones describe the exporting server, so an import never applies them.
#define CFG_KEYED(index, name, type, read, write, block, specific, key, position) +(position >= 0)
inline constexpr int kProfileKeyCount = 0 CFG_DBM_PARAMETERS(CFG_KEYED, CFG_KEYED);
#undef CFG_KEYED
inline constexpr int kServerDescriptionKeys = 3;

inline const ParameterInfo& parameterAt(ClientParms index) {
  return ParameterInfo::all()[static_cast<size_t>(index)];
}

// Whether the parameter holds 0 (or 0.0, or an empty text) in the mirror.
bool isZero(const ParameterInfo& parameter, const cfgDBMCFG& mirror);
bool valuesDiffer(const ParameterInfo& parameter, const cfgDBMCFG& a, const cfgDBMCFG& b);
void copyValue(const ParameterInfo& parameter, cfgDBMCFG& target, const cfgDBMCFG& source);

// The blocks that apply to a node type: level 1 always, then more for the server types.
bool blockApplies(ParameterBlock block, unsigned short nodeType);

}  // namespace vyr
