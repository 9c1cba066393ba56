/*
 * Turns SQL text into a prepared SQLite statement, runs it, and hands its columns back as values
 * or straight into host variables. Text passes through translate, the check on dropped tables,
 * sqlite3_prepare_v2 and describe before a caller gets the object; then come bind, step and, after
 * each step that returned true, value or write. A column can be read only until the next step,
 * reset or bind. Errors come from the connection's last error, so they are read before anything
 * else runs on that connection.
 */
#include "standin/sql/statement.h"

#include <sqlite3.h>

#include <cstring>

#include "common/text.h"
#include "platform/sqlda.h"
#include "standin/sql/errors.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

// A look-up that cannot be prepared counts as having keys, so foreignKeyStatus then falls back to
// its general answer, ForeignKeyViolated.
bool hasForeignKeys(sqlite3* db, const std::string& table) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_foreign_key_list(?)", -1, &query, nullptr) !=
      SQLITE_OK) {
    return true;
  }
  sqlite3_bind_text(query, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  return found;
}

// SQLite names no foreign key when one breaks; the statement says which side broke it. A table
// without foreign keys of its own that an UPDATE breaks one of is a parent whose key is in use.
Status foreignKeyStatus(sqlite3* db, const Translation& translation) {
  const std::string table = translation.tables.empty() ? "" : translation.tables.front();
  // The verb decides: a DELETE gives ParentRowInUse, an UPDATE of a table with no keys of its own
  // ParentKeyInUse, and an INSERT or other UPDATE ForeignKeyViolated. The first translated table
  // is the one named in the message.
  const std::vector<Token> words = significant(translation.sql);
  const std::vector<std::string> tokens{shownName(table)};
  if (!words.empty() && words[0].isWord("DELETE")) return {SqlCode::ParentRowInUse, tokens};
  if (!words.empty() && words[0].isWord("UPDATE") && !hasForeignKeys(db, table)) {
    return {SqlCode::ParentKeyInUse, tokens};
  }
  return {SqlCode::ForeignKeyViolated, tokens};
}

// Whether a table other than itself refers to `table` by a foreign key.
bool isReferred(sqlite3* db, const std::string& table) {
  sqlite3_stmt* query = nullptr;
  constexpr char kQuery[] =
      "SELECT 1 FROM sqlite_schema AS s, pragma_foreign_key_list(s.name) AS f "
      "WHERE s.type = 'table' AND f.\"table\" = ?1 AND s.name <> ?1";
  if (sqlite3_prepare_v2(db, kQuery, -1, &query, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_text(query, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  return found;
}

// SQLite drops a table by deleting its rows first, which cascades into the rows of the tables
// that refer to it; the product keeps those rows. Such a table is not dropped.
Status checkDrop(sqlite3* db, const Translation& translation) {
  // A text that merely contains the letters, say in a literal, passes this test and is let go by
  // the word test below.
  if (!containsIgnoreCase(translation.sql, "DROP")) return {};  // Most statements: not taken apart.
  const std::vector<Token> words = significant(translation.sql);
  if (words.size() < 2 || !words[0].isWord("DROP") || !words[1].isWord("TABLE") ||
      translation.tables.empty() || !isReferred(db, translation.tables.front())) {
    return {};
  }
  return {SqlCode::TableReferred, {shownName(translation.tables.front())}};
}

}  // namespace

Outcome<std::unique_ptr<Statement>> Statement::prepare(sqlite3* db, std::string_view text,
                                                       const NamingContext& naming) {
  Outcome<Translation> translation = translate(text, naming);
  if (!translation) return translation.status();
  if (trim(translation->sql).empty()) return Status(SqlCode::UnexpectedToken, {"END-OF-STATEMENT"});
  if (Status refused = checkDrop(db, *translation); !refused.ok()) return refused;
  sqlite3_stmt* prepared = nullptr;
  const char* tail = nullptr;
  const std::string& sql = translation->sql;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &prepared, &tail) !=
      SQLITE_OK) {
    return sqliteStatus(db);
  }
  // SQLite reports success with a null statement when the text holds nothing to run, such as a
  // lone comment, which the test for blank text above does not catch.
  if (!prepared) return Status(SqlCode::UnexpectedToken, {"END-OF-STATEMENT"});
  // From here the object owns the handle, so an early return finalizes it. The local translation
  // is moved from, which is why describe below reads the member.
  std::unique_ptr<Statement> statement(new Statement(db, prepared, std::move(*translation)));
  if (!trim(std::string_view(tail)).empty()) {
    return Status(SqlCode::UnexpectedToken,
                  {std::string(trim(std::string_view(tail)).substr(0, 30))});
  }
  statement->columns_ = describe(db, prepared, statement->translation_);
  return statement;
}

// Must run before the connection is closed: sqlite3_close refuses while a statement is not
// finalized.
Statement::~Statement() { sqlite3_finalize(statement_); }

// Both tests are needed: INSERT ... RETURNING has columns but writes, and BEGIN is read-only but
// has no columns.
bool Statement::isQuery() const {
  return sqlite3_column_count(statement_) > 0 && sqlite3_stmt_readonly(statement_);
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(statement_); }

// The reset comes first because SQLite refuses to bind to a statement that is in mid-run. Reset
// keeps old bindings, so they are cleared too; otherwise a shorter list would leave values of the
// last run in place.
Status Statement::bind(const std::vector<Value>& values) {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  const int count = parameterCount();
  // Parameters count from 1 and values from 0, so values[0] goes to parameter 1. With three
  // markers and two values the third stays null; surplus values are ignored.
  for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i) {
    const Value& v = values[i];
    // A null value matches no branch and keeps this code, its parameter being null since the
    // clearing. Texts and blobs are copied by SQLite, so the caller's values may go once bind
    // returns.
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<int64_t>(&v))
      rc = sqlite3_bind_int64(statement_, i + 1, *n);
    else if (const auto* d = std::get_if<double>(&v))
      rc = sqlite3_bind_double(statement_, i + 1, *d);
    else if (const auto* s = std::get_if<std::string>(&v))
      rc = sqlite3_bind_text64(statement_, i + 1, s->data(), s->size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
    else if (const auto* b = std::get_if<Bytes>(&v))
      rc = sqlite3_bind_blob64(statement_, i + 1, b->data.data(), b->data.size(), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) return sqliteStatus(db_);
  }
  return {};
}

Outcome<bool> Statement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    // SQLite keeps this count for the connection and a SELECT does not change it, so it tells
    // something only after an INSERT, UPDATE or DELETE.
    changes_ = sqlite3_changes64(db_);
    return false;
  }
  // Taken before foreignKeyStatus, whose own queries replace the connection's last error.
  Status status = sqliteStatus(db_);
  sqlite3_reset(statement_);
  if (status.code() == SqlCode::ForeignKeyViolated) return foreignKeyStatus(db_, translation_);
  return status;
}

Value Statement::value(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement_, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_TEXT: {
      // The text is fetched before its size, since the size belongs to the form last asked for.
      // Passing the size keeps zero bytes inside the text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return std::string(text, sqlite3_column_bytes(statement_, column));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
      // SQLite returns a null pointer for a blob of no bytes; the empty literal gives the string a
      // valid start.
      return Bytes{std::string(bytes ? bytes : "", sqlite3_column_bytes(statement_, column))};
    }
    default: return {};
  }
}

// Each refusal comes before the first byte is written, so write can still take the long way with
// an untouched variable. A null column matches no branch and is refused too.
bool Statement::writeDirectly(int column, const HostVariable& v) const {
  if (!v.data) return false;
  // One look-up of the column, then the value's own accessors: each sqlite3_column_ call finds
  // the column again and checks the connection afterwards, and a fetch of a million rows makes
  // millions of them.
  sqlite3_value* const value = sqlite3_column_value(statement_, column);
  const int type = sqlite3_value_type(value);
  const int target = SqlType::withoutIndicator(v.type);
  if (type == SQLITE_INTEGER && target == SqlType::Integer) {
    const sqlite3_int64 n = sqlite3_value_int64(value);
    // 2147483648, one past the largest 32-bit value, is refused here and not cut to a negative
    // number.
    if (n < INT32_MIN || n > INT32_MAX) return false;
    const auto number = static_cast<int32_t>(n);
    std::memcpy(v.data, &number, sizeof number);
  } else if (type == SQLITE_TEXT && target == SqlType::Varchar) {
    const auto* text = sqlite3_value_text(value);
    const auto size = static_cast<uint32_t>(sqlite3_value_bytes(value));
    // The limit counts the text only, not the two-byte length before it: 'abc' needs a limit of 3
    // and fills five bytes, with no terminator.
    if (size > v.length) return false;
    const auto length = static_cast<uint16_t>(size);
    std::memcpy(v.data, &length, sizeof length);
    std::memcpy(static_cast<char*>(v.data) + sizeof length, text, size);
  } else if (type == SQLITE_TEXT && target == SqlType::CString) {
    const auto* text = sqlite3_value_text(value);
    const auto size = static_cast<uint32_t>(sqlite3_value_bytes(value));
    // The terminator needs a byte as well: a length of 4 takes 'abc', but not 'abcd'.
    if (size >= v.length) return false;  // Cut, with its warning, the long way.
    std::memcpy(v.data, text, size);
    static_cast<char*>(v.data)[size] = '\0';
  } else {
    return false;
  }
  // Reached only after a value was written, so zero marks it as not null.
  if (v.indicator) *v.indicator = 0;
  return true;
}

Status Statement::write(int column, const HostVariable& v) const {
  if (writeDirectly(column, v)) return {};
  return writeHostVariable(value(column), v);
}

// Ends the run but keeps the bindings, so the next step starts again at the first row with the
// same values.
void Statement::reset() { sqlite3_reset(statement_); }

}  // namespace vyr::standin
