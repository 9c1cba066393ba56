// The parameters of the database manager configuration.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/libvyr/configuration.h"
#include "standin/machine/status.h"

namespace vyr::standin {

// A value is handled as text; that of a number is decimal.
struct Parameter {
  enum class Type { U16, S16, U32, S32, Float, Text };
  enum class Access { ReadWrite, ReadOnly, WriteOnly };

  struct Range {
    double lowest;
    double highest;          // Of a text: its greatest length.
    bool automatic = false;  // -1 is allowed too, and leaves the choice to the manager.
  };

  // The value that `input` stands for, which may be a keyword. Refuses one outside the range.
  Outcome<std::string> parse(std::string_view input) const;

  // The value as a person reads it: its keyword, where it has one.
  std::string display(const std::string& value) const;

  ConfigToken token;
  std::string_view name;
  std::string_view description;
  Type type;
  std::string_view defaultValue;
  Range range;
  std::string_view keywords = {};  // "WORD=value ..."
  Access access = Access::ReadWrite;
};

std::span<const Parameter> allParameters();
const Parameter* findParameter(ConfigToken token);
const Parameter* findParameter(std::string_view name);

// Each of these is one bit of the parameter ConfigToken::monswitches, from the lowest up.
inline constexpr std::string_view kMonitorSwitches[] = {"DFT_MON_UOW",   "DFT_MON_STMT",
                                                        "DFT_MON_TABLE", "DFT_MON_BUFPOOL",
                                                        "DFT_MON_LOCK",  "DFT_MON_SORT"};

}  // namespace vyr::standin
