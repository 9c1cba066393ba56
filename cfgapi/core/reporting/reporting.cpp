#include "cfgapi/core/reporting/reporting.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cfgapi/core/reporting/functions.h"
#include "common/field.h"
#include "common/tokens.h"
#include "common/trace.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr int kMaxTokens = 10;
constexpr unsigned int kSqlCatalogsFirst = 1;

struct CatalogPair {
  const char* text;
  const char* help;
};
constexpr CatalogPair kLibraryPair = {kLibraryTextCatalog, kLibraryHelpCatalog};
constexpr CatalogPair kSqlPair = {kSqlTextCatalog, kSqlHelpCatalog};

}  // namespace

int cfgPrepareSqlca(void*, int callerKind, sqlca* ca, long code, const char* id, int tokenCount,
                    ...) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::PrepareSqlca));
  trace.data(1, callerKind, code);
  if (const int rc = sqloinca(ca)) return trace.leave(rc);

  ca->sqlcode = static_cast<int32_t>(code);
  if (id) std::memcpy(ca->sqlerrp, id, strnlen(id, sizeof ca->sqlerrp));
  trace.data(2, textOf(id));

  va_list tokens;
  va_start(tokens, tokenCount);
  for (int i = 0; i < std::min(tokenCount, kMaxTokens); ++i) {
    if (!appendToken(*ca, textOf(va_arg(tokens, const char*)))) break;
  }
  va_end(tokens);
  trace.data(3, ca->sqlerrml);
  return trace.leave(0);
}

void cfgGetMessage(char* message, char* explanation, unsigned int catalogs, sqlca* ca) {
  if (!ca || ca->sqlcode == 0) return;
  CatalogPair pair = catalogs == kSqlCatalogsFirst ? kSqlPair : kLibraryPair;
  const CatalogPair other = catalogs == kSqlCatalogsFirst ? kLibraryPair : kSqlPair;

  if (message && sqlaintp_api(message, kMessageBufferSize, kMessageBufferSize, pair.text, ca) ==
                     MessageError::NoSuchMessage) {
    pair = other;
    sqlaintp_api(message, kMessageBufferSize, kMessageBufferSize, pair.text, ca);
  }
  if (explanation) {
    int16_t length = 0;
    sqlogmsg(pair.help, std::abs(ca->sqlcode), 0, nullptr, explanation, kExplanationBufferSize,
             &length, 0);
  }
}

void cfgStripBlanks(char* text, int length) {
  for (int i = 1; text && i < length; ++i) {
    if (text[i] == '\0') return;
    if (text[i] == ' ') {
      text[i] = '\0';
      return;
    }
  }
}

void cfgStripEndBlanks(char* text, int length) {
  for (int i = length - 1; text && i >= 0 && text[i] == ' '; --i) text[i] = '\0';
}
