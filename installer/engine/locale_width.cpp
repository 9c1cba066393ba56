/*
 * Answers from one process-wide locale type how many bytes a character takes and how wide a text
 * is on screen. Until setLocaleType is called, the type is 0 and each byte is a character.
 */
#include "installer/engine/locale_width.h"

namespace vyr {
namespace {

int currentType = 0;

bool within(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

}  // namespace

int localeType() { return currentType; }
void setLocaleType(int type) { currentType = type; }

int trailBytes(unsigned char lead) {
  switch (currentType) {
    case 1: return within(lead, 0x81, 0x9F) || within(lead, 0xE0, 0xFC) ? 1 : 0;
    case 2:
      if (lead == 0x8F) return 2;
      return lead == 0x8E || within(lead, 0xA1, 0xFE) ? 1 : 0;
    case 3: return within(lead, 0x8F, 0xFE) ? 1 : 0;
    case 4: return within(lead, 0x81, 0xFC) ? 1 : 0;
    case 5: return within(lead, 0x81, 0xFE) ? 1 : 0;
    case 6:
      if (lead == 0x8E) return 3;
      return within(lead, 0xA1, 0xFE) ? 1 : 0;
    default: return 0;
  }
}

int displayWidth(std::string_view text) {
  int columns = 0;
  for (size_t i = 0; i < text.size();) {
    const int trail = trailBytes(static_cast<unsigned char>(text[i]));
    // Under type 1, the bytes 0x41 0x83 0x41 make one single and one double character, three
    // columns. A lead byte cut off at the end still counts two.
    columns += trail > 0 ? 2 : 1;
    i += 1 + trail;
  }
  return columns;
}

}  // namespace vyr
