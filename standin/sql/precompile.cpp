#include "standin/sql/precompile.h"

#include <sqlite3.h>

#include <algorithm>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/embedded_sql.h"
#include "standin/sql/datetime_functions.h"
#include "standin/sql/errors.h"
#include "standin/sql/tokenizer.h"
#include "standin/sql/translation.h"

namespace vyr::standin {
namespace {

bool isMarker(const Token& token) { return token.kind == TokenKind::Junk && token.text == ":"; }

bool startsWith(const std::vector<Token>& tokens, std::initializer_list<const char*> words) {
  size_t at = 0;
  for (const char* word : words) {
    if (at >= tokens.size() || !tokens[at++].isWord(word)) return false;
  }
  return true;
}

// The statement with each host-variable marker and its indicator marker as one "?", and the
// INTO clause of a query, whose markers are outputs, left out.
struct Rewritten {
  std::string text;
  std::vector<uint16_t> usage;  // Per slot.
};

Rewritten rewrite(std::string_view text, int slots, bool valuesResult) {
  Rewritten out;
  const std::vector<Token> tokens = tokenize(text);
  // Only a query's INTO clause names outputs; an INSERT's names its table.
  size_t first = 0;
  while (first < tokens.size() && tokens[first].isBlank()) ++first;
  const bool query =
      first < tokens.size() && (tokens[first].isWord("SELECT") || tokens[first].isWord("VALUES"));
  bool into = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (query && token.isWord("INTO")) into = true;
    if (into && token.isWord("FROM")) into = false;
    if (!isMarker(token)) {
      if (!into) out.text += token.text;
      continue;
    }
    out.usage.push_back(into ? HostUsage::Output : HostUsage::Input);
    out.usage.push_back(HostUsage::Indicator);
    size_t next = i + 1;
    while (next < tokens.size() && tokens[next].isBlank()) ++next;
    if (next < tokens.size() && isMarker(tokens[next])) {
      // The indicator marker, and the room that it keeps behind it.
      i = next;
      if (i + 1 < tokens.size() && tokens[i + 1].is(TokenKind::Space)) {
        ++i;
        if (!into) out.text += "? ";
        continue;
      }
    }
    if (!into) out.text += '?';
  }
  // A VALUES entry's result is the pair that no marker names.
  while (valuesResult && static_cast<int>(out.usage.size()) + 2 <= slots) {
    out.usage.push_back(HostUsage::Output);
    out.usage.push_back(HostUsage::Indicator);
  }
  return out;
}

// Whether the statement is well formed. The objects that it names are checked by the bind, so
// it is read against an empty database, which knows none of them.
Status checkSyntax(std::string_view text) {
  const NamingContext anyone{"PRECOMPILE", "PRECOMPILE"};
  const Outcome<Translation> translated = translate(text, anyone);
  if (!translated) return translated.status();
  static sqlite3* empty = [] {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    addDatetimeFunctions(db);
    return db;
  }();
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v2(empty, translated->sql.c_str(), -1, &statement, nullptr);
  sqlite3_finalize(statement);
  if (rc == SQLITE_OK) return {};
  Status status = sqliteStatus(empty);
  const SqlCode::Value code = status.code();
  const bool malformed = code == SqlCode::UnexpectedToken || code == SqlCode::IllegalCharacter ||
                         code == SqlCode::UnterminatedString || code == SqlCode::StatementTooLong;
  return malformed ? status : Status();
}

}  // namespace

std::optional<Precompile>& Precompile::current() {
  static std::optional<Precompile> precompile;
  return precompile;
}

uint16_t Precompile::declare(DeclaredVariable variable) {
  const auto id = static_cast<uint16_t>(variables_.size() + 1);
  variables_[id] = std::move(variable);
  return id;
}

uint16_t Precompile::addSection(Section section) {
  section.number = nextSection_++;
  package_.sections.push_back(std::move(section));
  return package_.sections.back().number;
}

Outcome<CompiledStatement> Precompile::compile(std::string_view text, sqla_hvar_list* variables) {
  const std::vector<Token> tokens = significant(text);
  for (const Token& token : tokens) {
    if (token.is(TokenKind::Unterminated)) return Status(SqlCode::UnterminatedString);
  }
  if (tokens.empty()) {  // An empty statement abandons the block that is open.
    inCompound_ = false;
    return CompiledStatement{};
  }
  const int slots = variables ? variables->count : 0;
  Rewritten rewritten = rewrite(text, slots, tokens[0].isWord("VALUES"));
  if (static_cast<int>(rewritten.usage.size()) > slots) {
    return Status(SqlCode::WrongValueCount, {std::to_string(slots / 2)});
  }
  for (size_t i = 0; variables && i < rewritten.usage.size(); ++i) {
    variables->slot[i].usage = rewritten.usage[i];
  }

  if (startsWith(tokens, {"BEGIN", "COMPOUND"})) return compileCompound(text, true);
  if (startsWith(tokens, {"END", "COMPOUND"})) return compileCompound(text, false);
  if (startsWith(tokens, {"COMMIT"})) return CompiledStatement{0, CallType::Commit};
  if (startsWith(tokens, {"ROLLBACK"})) return CompiledStatement{0, CallType::Rollback};
  if (startsWith(tokens, {"SET", "CURRENT", "PACKAGESET"})) {
    CompiledStatement set{0, kSetPackageSet};
    const Token& name = tokens.back();
    set.nameOffset = static_cast<int32_t>(name.text.data() - text.data());
    set.nameLength = static_cast<int32_t>(name.text.size());
    for (size_t i = 0; variables && i < rewritten.usage.size(); i += 2) {
      variables->slot[i].usage = HostUsage::PackageSetName;
    }
    return set;
  }

  Section section;
  if (startsWith(tokens, {"DECLARE"}) && tokens.size() >= 4 && tokens[2].isWord("CURSOR")) {
    section.cursor = toUpper(tokens[1].text);
    size_t at = 3;
    while (at < tokens.size() && !tokens[at].isWord("FOR")) {
      if (tokens[at].isWord("HOLD")) section.hold = true;
      ++at;
    }
    if (at + 1 >= tokens.size()) return Status(SqlCode::UnexpectedToken, {"FOR"});
    const size_t queryAt = static_cast<size_t>(tokens[at + 1].text.data() - text.data());
    section.dynamic = at + 2 == tokens.size() && tokens[at + 1].is(TokenKind::Word);
    section.text = section.dynamic ? "" : rewrite(text.substr(queryAt), slots, false).text;
  } else {
    section.text = rewritten.text;
  }
  if (!section.dynamic && !section.text.starts_with("CALL ")) {
    if (Status status = checkSyntax(section.text); !status.ok()) return status;
  }
  const int32_t type = section.cursor.empty() ? CallType::Execute : CallType::Open;
  return CompiledStatement{addSection(std::move(section)), type};
}

Outcome<CompiledStatement> Precompile::compileCompound(std::string_view, bool opening) {
  if (opening == inCompound_) {
    return Status(SqlCode::UnexpectedToken, {opening ? "BEGIN COMPOUND" : "END COMPOUND"});
  }
  inCompound_ = opening;
  return CompiledStatement{0, CallType::Execute};
}

Status Precompile::finish() {
  if (inCompound_) return {SqlCode::UnexpectedToken, {"END COMPOUND"}};
  if (!replaceFile(path_, formatBindFile(package_))) return Status::fromErrno(path_);
  return {};
}

}  // namespace vyr::standin
