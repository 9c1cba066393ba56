// What the library knows of each configuration parameter, from the one table.
#pragma once

#include <array>
#include <cstddef>

#include "cfgapi/core/configuration/dbm_config.h"

namespace vyr {

enum class ParameterKind { U16, S16, U32, S32, F32, Text };
enum class ParameterBlock { Client, Level1, Level2, Level3, Level4 };

struct ParameterInfo {
  ClientParms index;
  const char* name;
  ParameterKind kind;
  size_t width;  // The characters of a text; the bytes of a number.
  ConfigToken readToken;
  ConfigToken writeToken;  // dbm_tokens::NoWrite: never written.
  ParameterBlock block;
  bool specific;  // Belongs to this machine: a template export leaves it out.
  void* (*field)(cfgDBMCFG& mirror);

  void* address(cfgDBMCFG& mirror) const { return field(mirror); }
  const void* address(const cfgDBMCFG& mirror) const {
    return field(const_cast<cfgDBMCFG&>(mirror));
  }

  // The table in index order.
  static const std::array<ParameterInfo, kParameterCount>& all();
};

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
