// How a call of a server procedure travels to the process that runs it, and its answer back.
// The caller writes the input variables with their bytes, then the output variables without;
// the procedure answers with its sqlca and the bytes of every output variable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlca.h"

namespace vyr::standin {

struct WireVariable {
  int16_t type;  // Without the indicator bit.
  int16_t length;
  std::string bytes;
};

// What a variable of the type takes, or nothing for a type or length that a procedure never
// exchanges.
std::optional<size_t> wireSize(int16_t type, int16_t length);

std::string encodeRequest(const std::vector<WireVariable>& inputs,
                          const std::vector<WireVariable>& outputs);
// Nothing when the text is not a whole request.
bool decodeRequest(std::string_view text, std::vector<WireVariable>& inputs,
                   std::vector<WireVariable>& outputs);

std::string encodeAnswer(const sqlca& ca, const std::vector<WireVariable>& outputs);
// The answer must give every output variable its exact size.
bool decodeAnswer(std::string_view text, sqlca& ca, std::vector<WireVariable>& outputs);

}  // namespace vyr::standin
