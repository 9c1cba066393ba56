// The multi-byte rules of the installer's locale types: how many trail bytes follow a lead byte.
#pragma once

#include <string_view>

namespace vyr {

// The process-wide locale type: 0 single-byte, 1 to 6 the multi-byte encodings.
int localeType();
void setLocaleType(int type);

// Trail bytes that follow `lead` under the current locale type.
int trailBytes(unsigned char lead);

// Screen columns of a text: a character with trail bytes is two columns wide.
int displayWidth(std::string_view text);

}  // namespace vyr
