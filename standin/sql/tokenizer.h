// The one reading of SQL text that the stand-in has: statement translation, the statement
// scanner and the precompiler all take their tokens from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::standin {

enum class TokenKind : uint8_t {
  Word,          // A name or keyword: letters, digits, "_", "$", "#", "@", not first a digit.
  QuotedName,    // "name", with "" for a quote inside.
  String,        // 'text', with '' for a quote inside; also X'hex'.
  Number,        // 12, 1.5, .5, 1E3
  HostVariable,  // :name
  Marker,        // ?
  Symbol,        // One operator or punctuation mark, or a two-character operator.
  Semicolon,
  Space,  // White space and comments, kept so that text can be rebuilt.
  Comment,
  Unterminated,  // A string, quoted name or comment that the text does not end.
  Junk,          // A byte that no token begins with.
};

struct Token {
  TokenKind kind;
  std::string_view text;  // Points into the scanned text.

  bool is(TokenKind k) const { return kind == k; }
  bool isSymbol(std::string_view s) const { return kind == TokenKind::Symbol && text == s; }
  // A word, compared without regard to case. `word` is in upper case.
  bool isWord(std::string_view word) const {
    return kind == TokenKind::Word && text.size() == word.size() && sameWord(word);
  }
  bool isBlank() const { return kind == TokenKind::Space || kind == TokenKind::Comment; }

 private:
  bool sameWord(std::string_view word) const;
};

// What a quoted name or string means: its text without the quotes, doubled quotes made single.
std::string unquote(const Token& token);

// Quotes a name for SQLite, doubling the quotes inside.
std::string quoteName(std::string_view name);
std::string quoteString(std::string_view text);

// Reads tokens one by one. A text that ends inside a string, quoted name or block comment gives
// an Unterminated token; `startIn` continues one that an earlier piece left open.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text, TokenKind startIn = TokenKind::Space)
      : text_(text), open_(startIn) {}

  bool done() const { return position_ >= text_.size(); }
  Token next();

  // Skips the bytes up to the next one that can begin a string, a quoted name, a comment or a
  // ";", for a reader that looks for nothing else. What is open must have been read first.
  void skipPlain();

  // What an Unterminated token left open: String, QuotedName or Comment.
  TokenKind leftOpen() const { return leftOpen_; }

 private:
  Token take(TokenKind kind, size_t length);
  Token quoted(TokenKind kind, char quote, size_t skip);
  Token blockComment(size_t skip);

  std::string_view text_;
  size_t position_ = 0;
  TokenKind open_;
  TokenKind leftOpen_ = TokenKind::Space;
};

// All tokens of a text, the blanks included.
std::vector<Token> tokenize(std::string_view text);

// The tokens without blanks.
std::vector<Token> significant(std::string_view text);

}  // namespace vyr::standin
