// Connection strings of the call-level interface, with each value quoted in one place.
#pragma once

#include <string>
#include <string_view>

namespace vyr {

// "KEY=value;". A value that holds ";", "{" or "}" is put in braces, with "}" doubled, so that it
// can add no keyword of its own.
std::string connectionKeyword(std::string_view key, std::string_view value);

}  // namespace vyr
