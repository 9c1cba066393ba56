#include "platform/libvyr/statement_scanner.h"

#include <algorithm>

#include "standin/sql/tokenizer.h"

using namespace vyr::standin;

namespace {

TokenKind kindOf(int32_t state) {
  switch (state) {
    case ScanState::InString: return TokenKind::String;
    case ScanState::InQuotedName: return TokenKind::QuotedName;
    case ScanState::InComment: return TokenKind::Comment;
    default: return TokenKind::Space;
  }
}

int32_t stateOf(TokenKind open) {
  switch (open) {
    case TokenKind::String: return ScanState::InString;
    case TokenKind::QuotedName: return ScanState::InQuotedName;
    case TokenKind::Comment: return ScanState::InComment;
    default: return ScanState::Plain;
  }
}

}  // namespace

int sqlascan(const char* text, size_t length, int32_t* state, sqla_scan_result* result) {
  if (!text || !state || !result) return -1;
  const std::string_view line(text, length);
  *result = {length, length};
  // Most statements have no quote and no comment before their ";". Nothing past that ";" is
  // looked at: a line of many statements is scanned once in all, not once for each.
  if (*state == ScanState::Plain) {
    const size_t first = line.find_first_of(";'\"-/");
    if (first == std::string_view::npos || line[first] == ';') {
      result->end = std::min(first, length);
      return 0;
    }
  }
  Tokenizer tokenizer(line, kindOf(*state));
  *state = ScanState::Plain;
  for (bool first = true; !tokenizer.done(); first = false) {
    if (!first) tokenizer.skipPlain();
    if (tokenizer.done()) break;
    const Token token = tokenizer.next();
    const size_t at = static_cast<size_t>(token.text.data() - text);
    if (token.kind == TokenKind::Semicolon) {
      result->end = at;
      return 0;
    }
    if (token.kind == TokenKind::Comment && token.text.starts_with("--")) {
      result->comment = at;
      return 0;
    }
    if (token.kind == TokenKind::Unterminated) *state = stateOf(tokenizer.leftOpen());
  }
  return 0;
}
