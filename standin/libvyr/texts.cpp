#include "platform/libvyr/texts.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "common/field.h"
#include "common/text.h"
#include "common/tokens.h"
#include "common/undo.h"
#include "platform/libvyr/registry.h"
#include "platform/libvyr/system.h"
#include "standin/machine/messages.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

std::string encodingOf(uint32_t codePage) {
  switch (codePage) {
    case CodePage::Latin1: return "ISO-8859-1";
    case CodePage::Utf8: return "UTF-8";
    case CodePage::Ucs2: return "UCS-2BE";
    default: return "CP" + std::to_string(codePage);
  }
}

int deliver(const std::string& text, int lineWidth, char* buffer, int size) {
  copyText(buffer, size, wrapLines(text, std::max(lineWidth, 0)) + '\n');
  return static_cast<int>(std::strlen(buffer));
}

}  // namespace

int sqlomcpi(const char* a, const char* b, size_t length) {
  a = a ? a : "";
  b = b ? b : "";
  for (size_t i = 0; length == 0 || i < length; ++i) {
    const int difference =
        static_cast<uint8_t>(toUpper(a[i])) - static_cast<uint8_t>(toUpper(b[i]));
    if (difference != 0 || a[i] == '\0') return difference;
  }
  return 0;
}

void sqlotoup(size_t length, uint32_t, char* text) {
  for (size_t i = 0; text && (length == 0 ? text[i] != '\0' : i < length); ++i) {
    text[i] = toUpper(text[i]);
  }
}

uint32_t sqloGetCodePage() {
  char value[16] = {};
  sqloLookupVariableEx("VYRCODEPAGE", value, sizeof value, nullptr, kAnyPartition,
                       kAllRegistryLevels);
  return parseNumber<uint32_t>(value).value_or(CodePage::Utf8);
}

int sqloConvertText(uint32_t from, uint32_t to, const char* text, size_t length, char* buffer,
                    size_t capacity, size_t* written) {
  if (!written || (length > 0 && (!text || !buffer))) return OsError::BadArgument;
  *written = 0;
  const iconv_t converter = iconv_open(encodingOf(to).c_str(), encodingOf(from).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return OsError::Unconvertible;
  const Undo close([&] { iconv_close(converter); });
  if (length == 0) return 0;

  char* input = const_cast<char*>(text);
  size_t room = capacity;
  if (iconv(converter, &input, &length, &buffer, &room) == static_cast<size_t>(-1)) {
    return errno == E2BIG ? OsError::BufferTooSmall : OsError::Unconvertible;
  }
  *written = capacity - room;
  return 0;
}

int sqlaintp_api(char* buffer, int size, int lineWidth, const char* catalog, const sqlca* ca) {
  if (!buffer || size <= 0 || !ca) return MessageError::NoBuffer;
  buffer[0] = '\0';
  if (ca->sqlcode == 0) return MessageError::NoError;

  const auto text = findMessage(catalog ? catalog : kSqlTextCatalog, ca->sqlcode, tokensOf(*ca));
  if (text) return deliver(*text, lineWidth, buffer, size);
  deliver(formatText("There is no message for code %d.", ca->sqlcode), lineWidth, buffer, size);
  return MessageError::NoSuchMessage;
}

int sqlogmsg(const char* catalog, int32_t number, int tokenCount, const char* const* tokens,
             char* buffer, int size, int16_t* length, int lineWidth) {
  if (!buffer || size <= 0) return MessageError::NoBuffer;
  buffer[0] = '\0';
  std::vector<std::string_view> values;
  for (int i = 0; tokens && i < tokenCount; ++i) values.push_back(textOf(tokens[i]));

  const auto text = findMessage(textOf(catalog), number, values);
  const int written = text ? deliver(*text, lineWidth, buffer, size) : 0;
  if (length) *length = static_cast<int16_t>(written);
  return text ? 0 : MessageError::NoSuchMessage;
}
