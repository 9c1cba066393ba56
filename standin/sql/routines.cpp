// What the SQLJ run time asks of a session beyond single statements: compound statements that
// change all or nothing, procedure calls, and positioned changes at a cursor's current row.
#include <sqlite3.h>

#include "common/text.h"
#include "standin/sql/errors.h"
#include "standin/sql/session.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

constexpr char kProcedureQuery[] = "SELECT BODY FROM SYSQOR.PROCEDURES WHERE NAME = ?";
constexpr char kSavepoint[] = "SAVEPOINT VYR_COMPOUND";
// ROLLBACK TO undoes the changes but leaves the savepoint itself on SQLite's stack, so the failure
// path must release it as well.
constexpr char kUndoParts[] = "ROLLBACK TO VYR_COMPOUND";
constexpr char kKeepParts[] = "RELEASE VYR_COMPOUND";

// A value as an SQL literal.
std::string literal(const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return "NULL";
  if (std::holds_alternative<std::string>(value)) return quoteString(std::get<std::string>(value));
  if (std::holds_alternative<Bytes>(value)) {
    std::string hex = "X'";
    // Two hex digits for each byte: the bytes 0A and FF become X'0AFF', and empty data becomes
    // X''.
    for (unsigned char c : std::get<Bytes>(value).data) hex += formatText("%02X", c);
    return hex + "'";
  }
  return textOf(value);
}

}  // namespace

// Runs the parts in order through run(), under one savepoint. On a negative code the parts already
// done are undone and rows keeps the caller's value; rows is set only when the whole compound
// stands.
Status Session::runCompound(const std::vector<Call>& parts, int64_t& rows) {
  if (!connection_) return {SqlCode::NoConnection};
  // The unit of work must be open before the savepoint, or the savepoint would be it.
  if (Outcome<std::unique_ptr<Statement>> opened = connection_->prepare("VALUES 0"); !opened) {
    return opened.status();
  }
  sqlite3* db = connection_->db();
  if (sqlite3_exec(db, kSavepoint, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  Status status;
  int64_t total = 0;
  for (const Call& part : parts) {
    // Stays -1 for a part that reports no count, which the sum below takes as 0: parts giving 3,
    // -1 and 2 make 5.
    int64_t changed = -1;
    status = run(part, changed);
    if (status.code() == SqlCode::NoRow) status = {};  // A part that changes no row is no failure.
    if (status.code() < 0) break;
    total += std::max<int64_t>(changed, 0);
  }
  if (status.code() < 0) {
    sqlite3_exec(db, kUndoParts, nullptr, nullptr, nullptr);
    sqlite3_exec(db, kKeepParts, nullptr, nullptr, nullptr);
    return status;
  }
  sqlite3_exec(db, kKeepParts, nullptr, nullptr, nullptr);
  rows = total;
  // Each part overwrites status, so a warning survives only when it comes from the last part.
  return status;
}

// The first argument is the procedure's name and the rest are its parameters. The stored body is
// an ordinary statement, prepared and run here, so a body that is a change and touches no row
// gives NoRow.
Status Session::callProcedure(const std::vector<Value>& arguments, int64_t& rows) {
  if (arguments.empty()) return {SqlCode::WrongArgumentCount, {"CALL"}};
  const std::string name = toUpper(trim(textOf(arguments[0])));
  Outcome<std::unique_ptr<Statement>> lookup = connection_->prepare(kProcedureQuery);
  if (!lookup) return {SqlCode::UndefinedName, {name}};
  if (Status status = (*lookup)->bind({Value(name)}); !status.ok()) return status;
  const Outcome<bool> found = (*lookup)->step();
  if (!found) return found.status();
  if (!*found) return {SqlCode::UndefinedName, {name}};
  const std::string body = textOf((*lookup)->value(0));
  // Lets go of the lookup statement before the body is prepared; body is a string of its own by
  // now.
  lookup = Status();

  Outcome<std::unique_ptr<Statement>> procedure = connection_->prepare(body);
  if (!procedure) return procedure.status();
  const std::vector<Value> values(arguments.begin() + 1, arguments.end());
  // The name does not count: a CALL with a name and two values needs a body with exactly two
  // parameters.
  if ((*procedure)->parameterCount() != static_cast<int>(values.size())) {
    return {SqlCode::WrongArgumentCount, {name}};
  }
  if (Status status = (*procedure)->bind(values); !status.ok()) return status;
  return runStatement(**procedure, rows);
}

// Replaces each CURRENT OF cursor by a condition on the values of that cursor's row. Blank tokens
// are copied too, so that cursorForms can compare the result with its input to see whether
// anything was replaced.
Outcome<std::string> Session::resolveCurrentOf(const std::string& text) {
  const std::vector<Token> tokens = tokenize(text);
  std::string resolved;
  for (size_t i = 0; i < tokens.size(); ++i) {
    size_t at = i + 1;
    const auto nextSignificant = [&] {
      while (at < tokens.size() && tokens[at].isBlank()) ++at;
      return at < tokens.size() ? &tokens[at++] : nullptr;
    };
    if (!tokens[i].isWord("CURRENT")) {
      resolved += tokens[i].text;
      continue;
    }
    const Token* of = nextSignificant();
    const Token* cursor = of && of->isWord("OF") ? nextSignificant() : nullptr;
    // Some other use of CURRENT: only this word is copied, and since i has not moved, the tokens
    // looked at ahead are copied in their turn.
    if (!cursor || !cursor->is(TokenKind::Word)) {
      resolved += tokens[i].text;
      continue;
    }
    Outcome<std::string> row = currentRow(toUpper(cursor->text));
    if (!row) return row.status();
    resolved += *row;
    // at is one past the cursor's name, and the loop adds 1 again: with CURRENT at 10 and the name
    // at 14, at is 15, i becomes 14 and copying goes on at 15.
    i = at - 1;
  }
  return resolved;
}

// The current row of an open cursor, as a condition on its columns.
Outcome<std::string> Session::currentRow(const std::string& cursor) {
  // Looks through the sections of every loaded package, unlike currentRowid, which keeps to the
  // running program's own.
  for (auto& [key, s] : sections_) {
    const auto package = packages_.find(key.first);
    if (package == packages_.end() || !s.open) continue;
    const auto declared = package->second.sections.find(key.second);
    if (declared == package->second.sections.end() || declared->second.cursor != cursor) continue;
    // fresh means that open has stepped to a row that no fetch has delivered yet, so the cursor
    // stands on none.
    if (!s.hasRow || s.fresh) return Status(SqlCode::CursorNotOpen, {cursor});
    std::string condition;
    const std::vector<Column>& columns = s.statement->columns();
    for (size_t c = 0; c < columns.size(); ++c) {
      if (!condition.empty()) condition += " AND ";
      // IS and not =, because a comparison with NULL by = is never true: values 1 and null give
      // "A" IS 1 AND "B" IS NULL.
      condition += quoteName(columns[c].name) + " IS " + literal(s.statement->value(int(c)));
    }
    return condition.empty() ? Status(SqlCode::CursorNotOpen, {cursor}) : Outcome(condition);
  }
  return Status(SqlCode::CursorNotOpen, {cursor});
}

}  // namespace vyr::standin
