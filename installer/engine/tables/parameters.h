// The configuration parameters and registry variables that an install can set: one list per
// kind, from which both the parameter tasks and the response keywords follow.
#pragma once

#include <span>
#include <string_view>

#include "installer/engine/ids.h"

namespace vyr {

struct ParameterSpec {
  const char* name;
  int panel;  // the input field that holds the value
  TypeCommandCode command;
};

std::span<const ParameterSpec> instanceParameters();  // configuration, then registry
std::span<const ParameterSpec> adminParameters();
std::span<const ParameterSpec> dataLinkParameters();
std::span<const ParameterSpec> globalParameters();

// The names alone, in table order.
std::span<const char* const> instanceConfigNames();
std::span<const char* const> instanceRegistryNames();
std::span<const char* const> adminConfigNames();
std::span<const char* const> adminRegistryNames();
std::span<const char* const> dataLinkConfigNames();
std::span<const char* const> dataLinkRegistryNames();  // without TXMG_PORT, which comes first
std::span<const char* const> globalRegistryNames();

}  // namespace vyr
