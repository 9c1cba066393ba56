// The statement scanner for the SQL texts of SQLJ profiles, on the stand-in's one tokenizer.
#include "platform/libvyr/sqlj_scanner.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/libvyr/system.h"
#include "standin/sql/tokenizer.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr uint16_t kMaxPieces = 4096;

bool hasError(const std::vector<Token>& tokens) {
  for (const Token& token : tokens) {
    if (token.is(TokenKind::Unterminated)) return true;
  }
  return false;
}

// Whether the significant tokens from `at` spell the words.
bool spells(const std::vector<Token>& tokens, size_t at, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (at >= tokens.size() || !tokens[at++].isWord(word)) return false;
  }
  return true;
}

size_t offsetOf(std::string_view text, const Token& token) {
  return static_cast<size_t>(token.text.data() - text.data());
}

int deliver(std::string_view result, char* out, uint32_t capacity, uint32_t* length) {
  if (!out || !length || result.size() > capacity) return kScanFailed;
  std::memcpy(out, result.data(), result.size());
  *length = static_cast<uint32_t>(result.size());
  return 0;
}

// The kind of one statement of a block.
int16_t partKind(const std::vector<Token>& tokens) {
  if (tokens.empty()) return ScanKind::Other;
  if (tokens[0].isWord("COMMIT")) return ScanKind::Commit;
  if (tokens[0].isWord("CLOSE")) return ScanKind::Close;
  if (tokens[0].isWord("CONNECT")) return ScanKind::Connect;
  if (tokens[0].isWord("RELEASE")) return ScanKind::Release;
  if (spells(tokens, 0, {"SET", "CURRENT", "PACKAGESET"})) return ScanKind::SetPackageSet;
  return ScanKind::Execute;
}

struct Part {
  size_t begin, end;
  int16_t kind;
  uint16_t markers;
};

// The opening phrase: BEGIN COMPOUND [NOT] ATOMIC STATIC [STOP AFTER FIRST ? STATEMENTS].
std::optional<Part> opening(const std::vector<Token>& tokens, std::string_view text, size_t& next) {
  if (!spells(tokens, 0, {"BEGIN", "COMPOUND"})) return std::nullopt;
  size_t at = 2;
  const bool notAtomic = spells(tokens, at, {"NOT"});
  if (notAtomic) ++at;
  if (!spells(tokens, at, {"ATOMIC", "STATIC"})) return std::nullopt;
  at += 2;
  bool stopAfter = false;
  uint16_t markers = 0;
  if (spells(tokens, at, {"STOP", "AFTER", "FIRST"}) && at + 4 < tokens.size() &&
      tokens[at + 3].is(TokenKind::Marker) && tokens[at + 4].isWord("STATEMENTS")) {
    stopAfter = true;
    markers = 1;
    at += 5;
  }
  next = at;
  const int16_t kind =
      stopAfter ? (notAtomic ? ScanKind::BeginNotAtomicStopAfter : ScanKind::BeginAtomicStopAfter)
                : (notAtomic ? ScanKind::BeginNotAtomic : ScanKind::BeginAtomic);
  const Token& last = tokens[at - 1];
  return Part{0, offsetOf(text, last) + last.text.size(), kind, markers};
}

}  // namespace

int CLI_scnParseCompoundJSQLString(const char* text, uint32_t length, uint16_t* count,
                                   CLI_scn_piece** pieces, int16_t** kinds) {
  if (!text || !count || !pieces || !kinds) return kScanFailed;
  *pieces = nullptr;
  *kinds = nullptr;
  const std::string_view sql(text, length);
  const std::vector<Token> tokens = significant(sql);
  if (hasError(tokens)) return kScanFailed;

  std::vector<Part> parts;
  size_t next = 0;
  const std::optional<Part> open = opening(tokens, sql, next);
  int16_t closing = ScanKind::Other;
  if (!open) {
    parts.push_back({0, sql.size(), partKind(tokens), 0});
  } else {
    parts.push_back(*open);
    const bool notAtomic =
        open->kind == ScanKind::BeginNotAtomic || open->kind == ScanKind::BeginNotAtomicStopAfter;
    size_t begin = next;
    for (size_t at = next; at <= tokens.size() && parts.size() < kMaxPieces; ++at) {
      const bool end = at + 1 < tokens.size() && spells(tokens, at, {"END", "COMPOUND"});
      if (at < tokens.size() && !tokens[at].is(TokenKind::Semicolon) && !end) continue;
      if (at == tokens.size() && begin == at) break;
      const std::vector<Token> part(tokens.begin() + begin, tokens.begin() + at);
      uint16_t markers = 0;
      for (const Token& token : part) markers += token.is(TokenKind::Marker);
      const size_t from = begin < tokens.size() ? offsetOf(sql, tokens[begin]) : sql.size();
      const size_t to = part.empty() ? from : offsetOf(sql, part.back()) + part.back().text.size();
      if (!(end && part.empty() && parts.size() > 1 && tokens[at - 1].is(TokenKind::Semicolon))) {
        parts.push_back({from, to, partKind(part), markers});
      }
      if (end) {
        closing = notAtomic ? ScanKind::EndNotAtomic : ScanKind::EndAtomic;
        const size_t endAt = offsetOf(sql, tokens[at]);
        parts.push_back(
            {endAt, offsetOf(sql, tokens[at + 1]) + tokens[at + 1].text.size(), closing, 0});
        break;
      }
      begin = at + 1;
    }
  }

  void* pieceBlock = nullptr;
  void* kindBlock = nullptr;
  if (sqlogmblk(0, parts.size() * sizeof(CLI_scn_piece), 0, &pieceBlock) != 0 ||
      sqlogmblk(0, (parts.size() + 1) * sizeof(int16_t), 0, &kindBlock) != 0) {
    sqlofmblkEx(pieceBlock);
    return kScanFailed;
  }
  *pieces = static_cast<CLI_scn_piece*>(pieceBlock);
  *kinds = static_cast<int16_t*>(kindBlock);
  for (size_t i = 0; i < parts.size(); ++i) {
    (*pieces)[i] = {static_cast<uint32_t>(parts[i].begin),
                    static_cast<uint32_t>(parts[i].end - parts[i].begin), parts[i].kind,
                    parts[i].markers};
    (*kinds)[i] = parts[i].kind;
  }
  (*kinds)[parts.size()] = open ? closing : static_cast<int16_t>(ScanKind::Other);
  *count = static_cast<uint16_t>(parts.size());
  return 0;
}

int CLI_scnTranslateJSQLSelectStmt(const char* text, uint32_t length, char* out, uint32_t capacity,
                                   uint32_t* outLength, int16_t* kind) {
  if (!text || !kind) return kScanFailed;
  const std::string_view sql(text, length);
  const std::vector<Token> tokens = tokenize(sql);
  *kind = ScanKind::Other;
  std::vector<const Token*> words;
  for (const Token& token : tokens) {
    if (token.is(TokenKind::Unterminated) || token.is(TokenKind::Junk)) {
      *kind = ScanKind::Undescribable;
      return deliver(sql, out, capacity, outLength);
    }
    if (!token.isBlank()) words.push_back(&token);
  }
  if (words.empty() ||
      !(words[0]->isWord("SELECT") || words[0]->isWord("WITH") || words[0]->isWord("VALUES"))) {
    return deliver(sql, out, capacity, outLength);
  }
  // SELECT ... INTO ?, ... FROM: the INTO clause goes.
  std::string translated;
  bool skipping = false, into = false, forUpdate = false;
  for (const Token& token : tokens) {
    if (token.isWord("INTO")) skipping = into = true;
    if (skipping && token.isWord("FROM")) skipping = false;
    if (token.isWord("UPDATE") && !translated.empty()) forUpdate = true;
    if (!skipping) translated += token.text;
  }
  *kind = into ? ScanKind::SelectInto : forUpdate ? ScanKind::QueryForUpdate : ScanKind::Query;
  return deliver(into ? std::string_view(translated) : sql, out, capacity, outLength);
}

int CLI_scnTranslateJSQLString(const char* text, uint32_t length, char* out, uint32_t capacity,
                               uint32_t* outLength) {
  if (!text) return kScanFailed;
  std::string translated;
  for (const Token& token : tokenize({text, length})) {
    if (token.is(TokenKind::Unterminated)) return kScanFailed;
    translated += token.is(TokenKind::Marker) ? std::string_view(":") : token.text;
  }
  return deliver(translated, out, capacity, outLength);
}

int CLI_scnGetJSQLProcName(const char* text, uint32_t length, uint32_t* offset,
                           uint32_t* nameLength) {
  if (!text || !offset || !nameLength) return kScanFailed;
  *offset = *nameLength = 0;
  const std::string_view sql(text, length);
  const std::vector<Token> tokens = significant(sql);
  if (hasError(tokens)) return kScanFailed;
  size_t at = !tokens.empty() && tokens[0].isSymbol("{") ? 1 : 0;
  if (!spells(tokens, at, {"CALL"}) || at + 1 >= tokens.size()) return 0;
  const Token& name = tokens[at + 1];
  if (!name.is(TokenKind::Word) && !name.is(TokenKind::QuotedName)) return 0;
  *offset = static_cast<uint32_t>(offsetOf(sql, name));
  *nameLength = static_cast<uint32_t>(name.text.size());
  return 0;
}

int CLI_scnParseJSQLCallStmt(const char* text, uint32_t length, char* out, uint32_t capacity,
                             uint32_t* outLength) {
  uint32_t offset = 0, nameLength = 0;
  if (CLI_scnGetJSQLProcName(text, length, &offset, &nameLength) != 0 || nameLength == 0) {
    return kScanFailed;
  }
  std::string call = "CALL :";
  bool closed = false;
  for (const Token& token : tokenize(std::string_view(text, length).substr(offset + nameLength))) {
    if (token.isSymbol("}")) closed = true;
    if (closed) continue;
    call += token.is(TokenKind::Marker) ? std::string_view(":") : token.text;
  }
  return deliver(call, out, capacity, outLength);
}
