/*
 * Splits SQL text into tokens that are views into that text, and turns quoted names and strings to
 * and from their plain form. A byte table gives the class of each character, and next() picks the
 * token kind from the first one or two characters. Tokens come out through take(), which also
 * moves the position on, so they lie end to end unless skipPlain() is used between them. A token
 * that the text leaves open is Unterminated, and leftOpen() gives the kind to pass as startIn for
 * the next piece.
 */
#include "standin/sql/tokenizer.h"

#include <array>
#include <utility>

#include "common/text.h"

namespace vyr::standin {
namespace {

// The order matters: isNamePart() takes kNameStart and anything after it, so digits count as name
// parts and spaces do not.
enum CharClass : uint8_t { kOther, kSpace, kNameStart, kDigit };

// The class of every byte; bytes of 0x80 and above continue names written in UTF-8.
constexpr std::array<CharClass, 256> kClasses = [] {
  std::array<CharClass, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    if (isLetter(ch) || ch == '_' || ch == '$' || ch == '#' || ch == '@' || c >= 0x80) {
      classes[c] = kNameStart;
    } else if (isDigit(ch)) {
      classes[c] = kDigit;
    } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v') {
      classes[c] = kSpace;
    }
  }
  return classes;
}();

// The cast to unsigned char keeps a byte such as 0xC3 from becoming a negative index where char is
// signed.
CharClass classOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
bool isNameStart(char c) { return classOf(c) == kNameStart; }
bool isNamePart(char c) { return classOf(c) >= kNameStart; }
bool isSpace(char c) { return classOf(c) == kSpace; }

constexpr std::string_view kTwoCharacterSymbols[] = {
    "<=", ">=", "<>", "!=", "||", "==", "<<", ">>"};
constexpr std::string_view kSymbols = "(),.+-*/%<>=!|&~^[]{}";

}  // namespace

// Reads text at each index of word, so the two must be of equal length; isWord() tests that first.
bool Token::sameWord(std::string_view word) const {
  for (size_t i = 0; i < word.size(); ++i) {
    if (toUpper(text[i]) != word[i]) return false;
  }
  return true;
}

std::string unquote(const Token& token) {
  std::string_view body = token.text;
  // The X of a hex string goes first, so X'0A' gives 0A: the digits themselves, not the byte they
  // stand for.
  if (token.kind == TokenKind::String && !body.empty() && (body[0] == 'X' || body[0] == 'x')) {
    body.remove_prefix(1);
  }
  if (body.size() < 2) return std::string(body);
  const char quote = body.front();
  body = body.substr(1, body.size() - 2);
  std::string text;
  for (size_t i = 0; i < body.size(); ++i) {
    text += body[i];
    // Keeps one quote of a pair and steps over the other: 'it''s' becomes it's.
    if (body[i] == quote && i + 1 < body.size() && body[i + 1] == quote) ++i;
  }
  return text;
}

static std::string quoteWith(std::string_view text, char quote) {
  std::string quoted(1, quote);
  for (const char c : text) {
    quoted += c;
    if (c == quote) quoted += c;
  }
  return quoted + quote;
}

std::string quoteName(std::string_view name) { return quoteWith(name, '"'); }
std::string quoteString(std::string_view text) { return quoteWith(text, '\''); }

Token Tokenizer::take(TokenKind kind, size_t length) {
  const Token token{kind, text_.substr(position_, length)};
  position_ += length;
  return token;
}

// A string or quoted name from `skip` characters in; a doubled quote stays inside.
Token Tokenizer::quoted(TokenKind kind, char quote, size_t skip) {
  // With a skip of 0 the piece continues an open string, so its first character may already be the
  // closing quote.
  for (size_t i = position_ + skip; i < text_.size(); ++i) {
    if (text_[i] != quote) continue;
    if (i + 1 < text_.size() && text_[i + 1] == quote) {
      ++i;
      continue;
    }
    return take(kind, i + 1 - position_);
  }
  leftOpen_ = kind;
  return take(TokenKind::Unterminated, text_.size() - position_);
}

Token Tokenizer::blockComment(size_t skip) {
  const size_t end = text_.find("*/", position_ + skip);
  if (end != std::string_view::npos) return take(TokenKind::Comment, end + 2 - position_);
  leftOpen_ = TokenKind::Comment;
  return take(TokenKind::Unterminated, text_.size() - position_);
}

Token Tokenizer::next() {
  // exchange() clears open_, so just the first call continues an earlier piece. Further down
  // rest[0] is read, so the caller must have seen done() return false.
  if (const TokenKind open = std::exchange(open_, TokenKind::Space); open != TokenKind::Space) {
    if (open == TokenKind::String) return quoted(open, '\'', 0);
    if (open == TokenKind::QuotedName) return quoted(open, '"', 0);
    if (open == TokenKind::Comment) return blockComment(0);
  }
  const std::string_view rest = text_.substr(position_);
  const char c = rest[0];
  size_t n = 1;
  if (isSpace(c)) {
    while (n < rest.size() && isSpace(rest[n])) ++n;
    return take(TokenKind::Space, n);
  }
  if (rest.starts_with("--"))
    return take(TokenKind::Comment,
                rest.find('\n') == std::string_view::npos ? rest.size() : rest.find('\n'));
  if (rest.starts_with("/*")) return blockComment(2);
  if (c == '\'') return quoted(TokenKind::String, '\'', 1);
  if ((c == 'X' || c == 'x') && rest.size() > 1 && rest[1] == '\'')
    return quoted(TokenKind::String, '\'', 2);
  if (c == '"') return quoted(TokenKind::QuotedName, '"', 1);
  if (isNameStart(c)) {
    while (n < rest.size() && isNamePart(rest[n])) ++n;
    return take(TokenKind::Word, n);
  }
  if (isDigit(c) || (c == '.' && rest.size() > 1 && isDigit(rest[1]))) {
    while (n < rest.size() && (isDigit(rest[n]) || rest[n] == '.')) ++n;
    // An E is part of the number just when digits follow, with or without a sign: 1E3 is one
    // token, but 1EX gives the number 1 and the word EX.
    if (n < rest.size() && (rest[n] == 'E' || rest[n] == 'e')) {
      size_t e = n + 1;
      if (e < rest.size() && (rest[e] == '+' || rest[e] == '-')) ++e;
      if (e < rest.size() && isDigit(rest[e])) {
        n = e;
        while (n < rest.size() && isDigit(rest[n])) ++n;
      }
    }
    return take(TokenKind::Number, n);
  }
  if (c == ':' && rest.size() > 1 && isNameStart(rest[1])) {
    while (n < rest.size() && isNamePart(rest[n])) ++n;
    return take(TokenKind::HostVariable, n);
  }
  if (c == '?') return take(TokenKind::Marker, 1);
  if (c == ';') return take(TokenKind::Semicolon, 1);
  // Two-character operators are tried first, or <= would come out as < and =.
  if (rest.size() > 1 && std::string_view("<>!|=").find(c) != std::string_view::npos) {
    for (const std::string_view symbol : kTwoCharacterSymbols) {
      if (rest.starts_with(symbol)) return take(TokenKind::Symbol, 2);
    }
  }
  if (kSymbols.find(c) != std::string_view::npos) return take(TokenKind::Symbol, 1);
  return take(TokenKind::Junk, 1);
}

void Tokenizer::skipPlain() {
  if (open_ != TokenKind::Space) return;
  while (position_ < text_.size()) {
    const char c = text_[position_];
    // A lone - or / also stops here; next() then tells a comment from an operator.
    if (c == '\'' || c == '"' || c == '-' || c == '/' || c == ';') return;
    ++position_;
  }
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  tokens.reserve(text.size() / 2 + 4);
  for (Tokenizer tokenizer(text); !tokenizer.done();) tokens.push_back(tokenizer.next());
  return tokens;
}

std::vector<Token> significant(std::string_view text) {
  std::vector<Token> tokens;
  for (Tokenizer tokenizer(text); !tokenizer.done();) {
    if (Token token = tokenizer.next(); !token.isBlank()) tokens.push_back(token);
  }
  return tokens;
}

}  // namespace vyr::standin
