// Values between SQLite and host variables.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "standin/machine/status.h"

namespace vyr::standin {

struct Bytes {
  std::string data;
};
using Value = std::variant<std::monostate, int64_t, double, std::string, Bytes>;

// How a column or host variable is typed: an SQL type without its null bit, and its length
// (for DECIMAL the precision in the low byte and the scale in the high byte).
struct SqlShape {
  int16_t type;
  uint32_t length;
};

// A host variable of the caller's.
struct HostVariable {
  int16_t type;  // With its null bit, when it has an indicator.
  uint32_t length;
  void* data;
  int16_t* indicator;
  uint32_t* lengthBuffer;  // A LOB's actual length, or null.
};

Outcome<Value> readHostVariable(const HostVariable& variable);

// Writes the value in the variable's type. A value that does not fit is SqlCode::Overflow, or
// for text SqlCode::ValueCut, a warning, with the indicator set to the whole length.
Status writeHostVariable(const Value& value, const HostVariable& variable);

// The value as text, as a row shows it.
std::string textOf(const Value& value);

// Packed decimal of `precision` digits, `scale` of them behind the point.
Status packDecimal(const std::string& number, int precision, int scale, uint8_t* packed);

}  // namespace vyr::standin
