/*
 * Turns failures reported by SQLite into the product's codes and writes a status into an sqlca.
 * The primary result code picks the path: some classes map directly, constraints are told apart by
 * their extended code, and the rest is recognised by the wording of the message. Names cut from
 * the message travel as tokens of the status and end up in the message field of the sqlca. The
 * code and message belong to the latest call on the connection, so they must be read before it is
 * used again.
 */
#include "standin/sql/errors.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

#include "common/field.h"
#include "common/text.h"
#include "common/tokens.h"
#include "standin/sql/datetime_functions.h"

namespace vyr::standin {
namespace {

// A message of SQLite that begins with `prefix`, and the name that follows it.
struct MessageRule {
  std::string_view prefix;
  SqlCode::Value code;
};

// The first rule whose prefix fits is taken, except that an ObjectExists rule can pass the message
// on. What follows the prefix becomes the token, so a prefix has to end right where the name
// begins.
constexpr std::array kMessageRules = {
    MessageRule{"no such table: ", SqlCode::UndefinedName},
    MessageRule{"no such view: ", SqlCode::UndefinedName},
    MessageRule{"no such index: ", SqlCode::UndefinedName},
    MessageRule{"no such column: ", SqlCode::UnknownColumn},
    MessageRule{"no such function: ", SqlCode::UnknownFunction},
    MessageRule{"ambiguous column name: ", SqlCode::AmbiguousName},
    MessageRule{"wrong number of arguments to function ", SqlCode::WrongArgumentCount},
    MessageRule{"table ", SqlCode::ObjectExists},  // "table X already exists", "table X has N..."
    MessageRule{"index ", SqlCode::ObjectExists},
    MessageRule{"view ", SqlCode::ObjectExists},
    MessageRule{"near \"", SqlCode::UnexpectedToken},
    MessageRule{"incomplete input", SqlCode::UnexpectedToken},
    MessageRule{"datatype mismatch", SqlCode::TypeMismatch},
    MessageRule{"too many terms", SqlCode::StatementTooLong},
    MessageRule{"string or blob too big", SqlCode::StatementTooLong},
    MessageRule{"integer overflow", SqlCode::Overflow},
    MessageRule{kDatetimeForm, SqlCode::BadDatetimeForm},
    MessageRule{kDatetimeRange, SqlCode::DatetimeOutOfRange},
};

// The name at the start of a message's rest, quoted or not.
std::string firstWord(std::string_view text) {
  text = trim(text);
  // A quoted name may hold blanks: "A B" already exists gives A B. Without a closing quote the
  // rest of the text is taken.
  if (text.starts_with('"')) return std::string(text.substr(1, text.find('"', 1) - 1));
  return std::string(text.substr(0, text.find_first_of(" :")));
}

// The token of "near "TOKEN": syntax error", which may hold double quotes of its own.
std::string nearToken(std::string_view rest) {
  constexpr std::string_view kEnd = "\": syntax error";
  // Cutting at the known end keeps quotes that belong to the token. If the token is itself a
  // quoted name, a cut at the first quote would leave nothing.
  if (rest.ends_with(kEnd))
    rest.remove_suffix(kEnd.size());
  else
    rest = rest.substr(0, rest.find('"'));
  // Nothing is left for "incomplete input", where the statement stopped too early.
  return rest.empty() ? "END-OF-STATEMENT" : std::string(rest);
}

Status fromMessage(std::string_view message) {
  for (const MessageRule& rule : kMessageRules) {
    if (!message.starts_with(rule.prefix)) continue;
    std::string_view rest = message.substr(rule.prefix.size());
    if (rule.code == SqlCode::ObjectExists) {
      // These prefixes are single words that can start other messages, so the rest decides. "table
      // X already exists" gives the tokens X and table; "table X has 3 columns but 2 values were
      // supplied" gives a wrong value count for X.
      const std::string name = firstWord(rest);
      if (rest.find(" already exists") != std::string_view::npos) {
        return {SqlCode::ObjectExists, {shownName(name), firstWord(message)}};
      }
      if (rest.find(" values were supplied") != std::string_view::npos) {
        return {SqlCode::WrongValueCount, {shownName(name)}};
      }
      // Neither wording fits, so the remaining rules get their turn; if none matches, the message
      // ends as a SystemError.
      continue;
    }
    if (rule.code == SqlCode::UnexpectedToken) return {rule.code, {nearToken(rest)}};
    // These messages carry no name, so the whole text becomes the token.
    if (rule.code == SqlCode::StatementTooLong || rule.code == SqlCode::TypeMismatch ||
        rule.code == SqlCode::Overflow) {
      return {rule.code, {std::string(message)}};
    }
    return {rule.code, {shownName(rest)}};
  }
  // No rule knows the message, so it is passed on in full and its detail is not lost.
  return {SqlCode::SystemError, {std::string(message)}};
}

// The checks that the stand-in adds to a table's columns, by the start of their names.
constexpr std::pair<std::string_view, SqlCode::Value> kNamedChecks[] = {
    {"length of ", SqlCode::ValueTooLong},
    {"form of ", SqlCode::BadDatetimeForm},
    {"range of ", SqlCode::DatetimeOutOfRange},
};

Status constraint(int extended, std::string_view message) {
  // The part behind the colon says what was violated: "UNIQUE constraint failed: T.A" gives T.A.
  // Without a colon the token is empty.
  const size_t colon = message.find(": ");
  const std::string what =
      colon == std::string_view::npos ? "" : shownName(message.substr(colon + 2));
  // A RESTRICT rule breaks as a trigger does, with the foreign key's own message.
  if (message.starts_with("FOREIGN KEY constraint failed")) return {SqlCode::ForeignKeyViolated};
  switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return {SqlCode::DuplicateKey, {what}};
    case SQLITE_CONSTRAINT_NOTNULL: return {SqlCode::NullNotAllowed, {what}};
    case SQLITE_CONSTRAINT_CHECK:
      // The name of a check carries its meaning: a failed check named "length of NAME" is reported
      // as ValueTooLong with the token NAME. Any other check is a plain violation.
      for (const auto& [prefix, code] : kNamedChecks) {
        if (what.starts_with(prefix)) return {code, {what.substr(prefix.size())}};
      }
      return {SqlCode::CheckViolated, {what}};
    default: return {SqlCode::CheckViolated, {what}};
  }
}

struct StateRule {
  int code;
  const char* state;
};

// Searched by code. Several codes may share a state, as the two parent codes do, so a state does
// not lead back to one code. A code without a row gets a general state from sqlStateOf.
constexpr std::array kStates = {
    StateRule{SqlCode::Ok, "00000"},
    StateRule{SqlCode::NoRow, "02000"},
    StateRule{SqlCode::ValueCut, "01004"},
    StateRule{SqlCode::UnexpectedToken, "42601"},
    StateRule{SqlCode::UnterminatedString, "42603"},
    StateRule{SqlCode::UndefinedName, "42704"},
    StateRule{SqlCode::UnknownColumn, "42703"},
    StateRule{SqlCode::ObjectExists, "42710"},
    StateRule{SqlCode::DuplicateKey, "23505"},
    StateRule{SqlCode::NullNotAllowed, "23502"},
    StateRule{SqlCode::CheckViolated, "23513"},
    StateRule{SqlCode::ForeignKeyViolated, "23503"},
    StateRule{SqlCode::ParentKeyInUse, "23504"},
    StateRule{SqlCode::ParentRowInUse, "23504"},
    StateRule{SqlCode::BadDatetimeForm, "22007"},
    StateRule{SqlCode::DatetimeOutOfRange, "22008"},
    StateRule{SqlCode::Overflow, "22003"},
    StateRule{SqlCode::NotANumber, "22018"},
    StateRule{SqlCode::UnknownPackage, "51002"},
    StateRule{SqlCode::TimestampConflict, "51003"},
    StateRule{SqlCode::NoConnection, "08003"},
    StateRule{SqlCode::ManagerNotStarted, "57019"},
    StateRule{SqlCode::LoginRefused, "08001"},
    StateRule{SqlCode::LockTimeout, "40001"},
    StateRule{SqlCode::CursorNotOpen, "24501"},
    StateRule{SqlCode::CursorOpen, "24502"},
    StateRule{SqlCode::MoreThanOneRow, "21000"},
};

}  // namespace

void fillSqlca(sqlca& ca, const Status& status) {
  // Built once, on the first call, so that the common case of plain success is a single copy.
  static const sqlca success = [] {
    sqlca ok{};
    padField(ok.sqlcaid, "SQLCA");
    ok.sqlcabc = sizeof ok;
    padField(ok.sqlerrp, "");
    padField(ok.sqlwarn, "");
    padField(ok.sqlstate, "00000");
    return ok;
  }();
  // A success that carries tokens takes the long way below, as the ready-made one has no room for
  // them.
  if (status.ok() && status.tokens().empty()) {
    ca = success;
    return;
  }
  // Clearing also sets sqlerrml to 0, from which the free room for the tokens is counted below.
  ca = {};
  padField(ca.sqlcaid, "SQLCA");
  ca.sqlcabc = sizeof ca;
  ca.sqlcode = status.code();
  padField(ca.sqlerrp, status.ok() ? "" : "SQLRT");
  padField(ca.sqlwarn, "");
  padField(ca.sqlstate, sqlStateOf(status.code()));
  // The marks are set after padField has filled the whole field, which would otherwise wipe them
  // out.
  if (status.code() > 0) ca.sqlwarn[0] = 'W';
  if (status.code() == SqlCode::ValueCut) ca.sqlwarn[1] = 'W';
  for (const std::string& token : status.tokens()) {
    // Tokens share one field of fixed size, so a long one is cut: with 10 bytes free, at most 9
    // characters are kept. The test for room keeps room - 1 from wrapping round at 0.
    const size_t room = sizeof ca.sqlerrmc - ca.sqlerrml;
    if (room > 0) appendToken(ca, std::string_view(token).substr(0, room - 1));
  }
}

const char* sqlStateOf(int code) {
  for (const StateRule& rule : kStates) {
    if (rule.code == code) return rule.state;
  }
  // The sign decides for codes without a row: negative ones are errors, the others warnings.
  return code < 0 ? "58004" : "01000";
}

std::string shownName(std::string_view name) {
  name = trim(name);
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
    name = name.substr(1, name.size() - 2);
  }
  return std::string(name);
}

Status sqliteStatus(sqlite3* db) {
  // The extended code holds the primary one in its low byte: SQLITE_CONSTRAINT_UNIQUE is 2067 = 8
  // * 256 + 19, and 19 is SQLITE_CONSTRAINT. The switch needs the primary code, constraint() the
  // full one.
  const int extended = sqlite3_extended_errcode(db);
  // Only a view of SQLite's own buffer, which a later call can overwrite; the branches copy what
  // they keep into strings.
  const std::string_view message = sqlite3_errmsg(db);
  switch (extended & 0xFF) {
    case SQLITE_NOMEM: return {SqlCode::NoMemory};
    case SQLITE_FULL:
      return {SqlCode::DiskFull, {std::string(message), sqlite3_db_filename(db, "main")}};
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {SqlCode::LockTimeout, {std::string(message)}};
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return {SqlCode::NoPermission, {std::string(message), sqlite3_db_filename(db, "main")}};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return {SqlCode::DatabaseDamaged, {std::string(message)}};
    case SQLITE_INTERRUPT: return {SqlCode::Interrupted};
    case SQLITE_TOOBIG: return {SqlCode::StatementTooLong, {std::string(message)}};
    case SQLITE_CONSTRAINT: return constraint(extended, message);
    case SQLITE_MISMATCH: return {SqlCode::TypeMismatch, {std::string(message)}};
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return {SqlCode::StateUnusable, {std::string(message), sqlite3_db_filename(db, "main")}};
    // The general SQLITE_ERROR comes here, with details only in its text. Refusals raised by the
    // datetime functions take this way too.
    default: return fromMessage(message);
  }
}

}  // namespace vyr::standin
