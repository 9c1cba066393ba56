// Any text through the statement reader of the stand-in: the scanner, the translation and the
// bind file parser must answer every input, and the scanner must agree with itself line by line.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/libvyr/statement_scanner.h"
#include "standin/sql/bind_file.h"
#include "standin/sql/tokenizer.h"
#include "standin/sql/translation.h"

using namespace vyr::standin;

namespace {

// What sqlascan should find, by reading every token of the line.
sqla_scan_result expectedScan(std::string_view line, int32_t& state) {
  // Indexed by state, so the order has to follow the values of ScanState: the entry tells the
  // tokenizer which construct the previous line left open.
  static constexpr TokenKind kOpen[] = {TokenKind::Space, TokenKind::String, TokenKind::QuotedName,
                                        TokenKind::Comment};
  // Both start at the line's length, which stands for not found.
  sqla_scan_result expected{line.size(), line.size()};
  Tokenizer tokenizer(line, kOpen[state]);
  state = ScanState::Plain;
  while (!tokenizer.done()) {
    const Token token = tokenizer.next();
    const size_t at = static_cast<size_t>(token.text.data() - line.data());
    if (token.kind == TokenKind::Semicolon) return expected.end = at, expected;
    if (token.kind == TokenKind::Comment && token.text.starts_with("--"))
      return expected.comment = at, expected;
    if (token.kind == TokenKind::Unterminated) {
      const TokenKind open = tokenizer.leftOpen();
      state = open == TokenKind::String       ? ScanState::InString
              : open == TokenKind::QuotedName ? ScanState::InQuotedName
                                              : ScanState::InComment;
    }
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Outcome<Translation> translation = translate(text, {"FUZZ", "FUZZ"});
  // The translation may outgrow its input only within a linear bound: 100 bytes may give 1424 at
  // most.
  if (translation && translation->sql.size() > 4 * text.size() + 1024) std::abort();

  std::vector<std::string> messages;
  (void)parseBindFile(text, messages);

  int32_t state = ScanState::Plain;
  int32_t expectedState = ScanState::Plain;
  sqla_scan_result found{};
  for (size_t start = 0; start < text.size();) {
    // On a last line without a newline find gives npos, which min turns into the text's length.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    sqlascan(line.data(), line.size(), &state, &found);
    const sqla_scan_result expected = expectedScan(line, expectedState);
    // The state is compared too, because a wrong one would only show on a later line.
    if (found.end != expected.end || found.comment != expected.comment || state != expectedState) {
      std::abort();
    }
    if (found.end < found.comment) state = expectedState = ScanState::Plain;
    // This moves past the newline even if a semicolon ended the scan early, so the rest of that
    // line is not read.
    start = end + 1;
  }
  return 0;
}
