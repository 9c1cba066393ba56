// Message catalogs. They lie in "msg", beside the "bin" or "lib" that holds this code.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "standin/machine/status.h"

namespace vyr::standin {

// A message with %1 to %9 replaced by the tokens.
std::optional<std::string> findMessage(std::string_view catalog, int32_t code,
                                       std::span<const std::string_view> tokens);

std::string messageFor(const Status& status);

// Breaks lines at blanks so that none is longer than `width`, unless a single word is.
std::string wrapLines(std::string text, size_t width);

}  // namespace vyr::standin
