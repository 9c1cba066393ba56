/*
 * Turns statements that SQLite has no form for into ones that it takes, or carries them out at
 * once. rewriteCursorForms changes nothing in the database: it hands back text to prepare, with
 * the cursor that it is positioned on or a note that ROWID was added. runServiceStatement
 * executes, and answers false when the statement is not its own, so that the caller goes on in the
 * ordinary way. Both work on a statement's significant tokens. The check-pending state in the
 * catalog links them: setIntegrity sets and clears it, and updates are refused under it outside
 * service mode.
 */
#include "standin/sql/service_statements.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text.h"
#include "standin/sql/connection.h"
#include "standin/sql/errors.h"
#include "standin/sql/routine_catalog.h"
#include "standin/sql/service_mode.h"
#include "standin/sql/system_catalog.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

using Tokens = std::vector<Token>;

bool isName(const Token& token) {
  return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

// A name part as stored: words in upper case, quoted names as written.
std::string partOf(const Token& token) {
  return token.kind == TokenKind::QuotedName ? unquote(token) : toUpper(token.text);
}

struct TableRef {
  std::string schema;
  std::string name;
  size_t end = 0;  // The token after the reference.
};

// Reads T or S.T at a position; a name without a schema gets the one of the naming context. In
// UPDATE S.T SET the reference starts at 1 and end is 4, in UPDATE T SET it is 2. end can equal
// the number of tokens, so callers test it before they look there.
std::optional<TableRef> tableAt(const Tokens& tokens, size_t at, const NamingContext& naming) {
  if (at >= tokens.size() || !isName(tokens[at])) return std::nullopt;
  if (at + 2 < tokens.size() && tokens[at + 1].isSymbol(".") && isName(tokens[at + 2])) {
    return TableRef{partOf(tokens[at]), partOf(tokens[at + 2]), at + 3};
  }
  return TableRef{naming.schema, partOf(tokens[at]), at + 1};
}

// The two-part name, for text that goes through Connection::prepare.
std::string productName(const TableRef& table) {
  return quoteName(table.schema) + "." + quoteName(table.name);
}

// The single name under which SQLite itself knows the table, for text given straight to
// sqlite3_exec.
std::string sqliteTable(const TableRef& table) {
  return quoteName(tableName(table.schema, table.name));
}

// The text of tokens [from, to), as written.
std::string textOf(const Tokens& tokens, size_t from, size_t to) {
  std::string text;
  // Tokens are joined by one blank each, so the spacing of the source is not kept: the tokens a, +
  // and 1 give "a + 1". A range past the end is cut off there.
  for (size_t i = from; i < to && i < tokens.size(); ++i) text += std::string(tokens[i].text) + ' ';
  return std::string(trim(text));
}

// What DEFAULT stands for in a column: its generation expression, else its default, else null.
Outcome<std::string> defaultOf(sqlite3* db, const TableRef& table, const std::string& column) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, kGeneratedColumnQuery, -1, &statement, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  sqlite3_bind_text(statement, 1, table.schema.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, table.name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 3, column.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = "NULL";
  // A recorded generation expression wins over a declared default. The parentheses keep it whole
  // wherever the value is put.
  if (sqlite3_step(statement) == SQLITE_ROW) {
    value =
        "(" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ")";
  } else if (std::optional<std::string> declared =
                 declaredDefault(db, table.schema, table.name, column)) {
    value = *declared;
  }
  // Only now, because the text of sqlite3_column_text belongs to the statement and had to be
  // copied first.
  sqlite3_finalize(statement);
  return value;
}

// Splits tokens [from, to) at the commas of its own depth.
std::vector<std::pair<size_t, size_t>> listItems(const Tokens& tokens, size_t from, size_t to) {
  std::vector<std::pair<size_t, size_t>> items;
  int depth = 0;
  size_t start = from;
  for (size_t i = from; i < to; ++i) {
    if (tokens[i].isSymbol("(")) ++depth;
    if (tokens[i].isSymbol(")")) --depth;
    // A comma inside parentheses belongs to its item: F(a, b), c gives two items, not three.
    if (depth == 0 && tokens[i].isSymbol(",")) {
      items.emplace_back(start, i);
      start = i + 1;
    }
  }
  // An empty range gives no items, and a comma at the very end adds none.
  if (start < to) items.emplace_back(start, to);
  return items;
}

// The index of the parenthesis that matches the one at open, or tokens.size() when there is none.
// An open that is already past the end gives tokens.size() too, which addGenerated relies on.
size_t closing(const Tokens& tokens, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (tokens[i].isSymbol("(")) ++depth;
    if (tokens[i].isSymbol(")") && --depth == 0) return i;
  }
  return tokens.size();
}

// "SET (a, b) = (x, DEFAULT)", "SET (a) = DEFAULT" or "SET a = DEFAULT, b = 1", with every
// DEFAULT written out. Returns the assignments, and where they end.
Outcome<std::string> assignments(sqlite3* db, const Tokens& tokens, size_t& at,
                                 const TableRef& table) {
  // Two parallel lists: names[i] receives values[i], whichever of the three forms they came from.
  std::vector<std::string> names, values;
  const auto isEnd = [&](size_t i) { return i >= tokens.size() || tokens[i].isWord("WHERE"); };
  while (!isEnd(at)) {
    if (tokens[at].isSymbol("(")) {
      // In UPDATE T SET (a, b) = (x, DEFAULT) the first parenthesis is token 3 and close is 7, so
      // at becomes 9, the parenthesis of the values; their end is 13 and the next round starts at
      // 14.
      const size_t close = closing(tokens, at);
      for (auto [from, to] : listItems(tokens, at + 1, close))
        names.push_back(partOf(tokens[from]));
      at = close + 2;  // Past "=".
      if (at < tokens.size() && tokens[at].isSymbol("(")) {
        const size_t end = closing(tokens, at);
        for (auto [from, to] : listItems(tokens, at + 1, end))
          values.push_back(textOf(tokens, from, to));
        at = end + 1;
      } else {
        while (values.size() < names.size()) values.push_back("DEFAULT");
        // Steps over the one token after "="; the loop above has given DEFAULT to each name that
        // had no value yet.
        ++at;
      }
    } else {
      names.push_back(partOf(tokens[at]));
      // The value starts two tokens on, past the name and "=". It ends at a comma of its own
      // depth, so a = F(1, 2), b = 3 is two assignments.
      size_t end = at + 2;
      int depth = 0;
      for (; !isEnd(end) && !(depth == 0 && tokens[end].isSymbol(",")); ++end) {
        if (tokens[end].isSymbol("(")) ++depth;
        if (tokens[end].isSymbol(")")) --depth;
      }
      values.push_back(textOf(tokens, at + 2, end));
      at = end;
    }
    if (!isEnd(at) && tokens[at].isSymbol(",")) ++at;
  }
  // Also the answer to a SET with nothing after it.
  if (names.size() != values.size() || names.empty()) {
    return Status(SqlCode::WrongValueCount, {productName(table)});
  }
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    std::string value = values[i];
    // Only a value that is the word DEFAULT and nothing more is replaced; expressions pass through
    // as they are.
    if (equalsIgnoreCase(value, "DEFAULT")) {
      Outcome<std::string> computed = defaultOf(db, table, names[i]);
      if (!computed) return computed.status();
      value = *computed;
    }
    text += (i ? ", " : "") + quoteName(names[i]) + " = " + value;
  }
  return text;
}

// SET must follow the table's name directly; anything between them is an unexpected token. The
// state of the table is tested before its assignments are worked out.
Outcome<CursorForms> rewriteUpdate(sqlite3* db, const Tokens& tokens, const NamingContext& naming) {
  const std::optional<TableRef> table = tableAt(tokens, 1, naming);
  if (!table || table->end >= tokens.size() || !tokens[table->end].isWord("SET")) {
    return Status(SqlCode::UnexpectedToken, {"UPDATE"});
  }
  if (!inServiceMode() && checkPending(db, table->schema, table->name)) {
    return Status(SqlCode::CheckPending, {tableName(table->schema, table->name)});
  }
  // assignments moves at on to WHERE or to the end of the tokens, which is where the rest of the
  // statement is taken up.
  size_t at = table->end + 1;
  Outcome<std::string> set = assignments(db, tokens, at, *table);
  if (!set) return set.status();
  CursorForms forms{"UPDATE " + productName(*table) + " SET " + *set, ""};
  const size_t n = tokens.size();
  if (n >= at + 4 && tokens[at].isWord("WHERE") && tokens[at + 1].isWord("CURRENT") &&
      tokens[at + 2].isWord("OF") && isName(tokens[at + 3])) {
    // This marker comes after all those of the SET list, so the caller must bind the ROWID as the
    // last value.
    forms.text += " WHERE ROWID = ?";
    forms.positionedOn = partOf(tokens[at + 3]);
  } else {
    forms.text += ' ' + textOf(tokens, at, n);
  }
  return forms;
}

// The two words must be neighbours in the list, so this is meant for tokens without blanks between
// them. The pair may stand anywhere in the statement.
bool has(const Tokens& tokens, std::string_view first, std::string_view second) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].isWord(first) && tokens[i + 1].isWord(second)) return true;
  }
  return false;
}

// A cursor for update also reads ROWID, in a last column of its own.
std::string withRowid(std::string_view text) {
  int depth = 0;
  for (const Token& token : tokenize(text)) {
    if (token.isSymbol("(")) ++depth;
    if (token.isSymbol(")")) --depth;
    // Only a FROM outside parentheses ends the select list; one in a subquery within the list is
    // passed over. SELECT A FROM T FOR UPDATE becomes SELECT A , ROWID FROM T FOR UPDATE.
    if (depth == 0 && token.isWord("FROM")) {
      // The token's text is a view into text, so the distance between the two pointers is its
      // offset. A token that held a copy would break this.
      const size_t at = token.text.data() - text.data();
      return std::string(text.substr(0, at)) + ", ROWID " + std::string(text.substr(at));
    }
  }
  return std::string(text);
}

// Sets every generated column of the table to its expression.
Status computeGenerated(Connection& connection, const TableRef& table) {
  const std::vector<std::pair<std::string, std::string>> columns =
      generatedColumns(connection.db(), table.schema, table.name);
  // Without this return the update would have an empty SET list.
  if (columns.empty()) return {};
  std::string update = "UPDATE " + productName(table) + " SET ";
  for (size_t i = 0; i < columns.size(); ++i) {
    update += (i ? ", " : "") + quoteName(columns[i].first) + " = (" + columns[i].second + ")";
  }
  Outcome<std::unique_ptr<Statement>> statement = connection.prepare(update);
  if (!statement) return statement.status();
  // A change takes effect as it is stepped, so it is stepped until it reports no more rows or
  // fails.
  Outcome<bool> row = (*statement)->step();
  while (row && *row) row = (*statement)->step();
  return row ? Status() : row.status();
}

// Handles OFF, which makes the table check-pending, and IMMEDIATE, which ends that state. The
// table's name is token 3, after SET INTEGRITY FOR.
Status setIntegrity(Connection& connection, const Tokens& tokens) {
  const std::optional<TableRef> table = tableAt(tokens, 3, connection.naming());
  if (!table || table->end >= tokens.size()) return {SqlCode::UnexpectedToken, {"INTEGRITY"}};
  sqlite3* db = connection.db();
  if (!tableExists(db, table->schema, table->name)) {
    return {SqlCode::UndefinedName, {tableName(table->schema, table->name)}};
  }
  if (tokens[table->end].isWord("OFF")) {
    return setCheckPending(db, table->schema, table->name, true);
  }
  if (!tokens[table->end].isWord("IMMEDIATE")) {
    return {SqlCode::UnexpectedToken, {std::string(tokens[table->end].text)}};
  }
  if (has(tokens, "FORCE", "GENERATED")) {
    // The columns are computed before the state is cleared: if that fails, the table stays as it
    // was.
    if (Status status = computeGenerated(connection, *table); !status.ok()) {
      return status;
    }
  }
  return setCheckPending(db, table->schema, table->name, false);
}

// ALTER TABLE t ADD [COLUMN] c TYPE GENERATED ALWAYS AS (expression)
Status addGenerated(Connection& connection, const Tokens& tokens, size_t generated) {
  const std::optional<TableRef> table = tableAt(tokens, 2, connection.naming());
  // ADD, a column name and at least one token of its type must come before GENERATED. In ALTER
  // TABLE T ADD C INT GENERATED, end is 3 and GENERATED is 6, so 5 < 6 passes; without INT it is 5
  // and is refused.
  if (!table || table->end + 2 >= generated) return {SqlCode::UnexpectedToken, {"ALTER"}};
  size_t at = table->end + 1;  // Past ADD.
  if (tokens[at].isWord("COLUMN")) ++at;
  const std::string column = partOf(tokens[at]);
  const std::string type = textOf(tokens, at + 1, generated);
  // The expression is in the first parentheses after GENERATED, so those of a type such as
  // DECIMAL(5, 2) are not taken for it.
  size_t open = generated;
  while (open < tokens.size() && !tokens[open].isSymbol("(")) ++open;
  const size_t close = closing(tokens, open);
  if (close >= tokens.size()) return {SqlCode::UnexpectedToken, {"GENERATED"}};
  const std::string expression = textOf(tokens, open + 1, close);

  // SQLite gets a plain column without the expression, which is why the rows have no value in it
  // until computeGenerated runs.
  const std::string alter =
      "ALTER TABLE " + sqliteTable(*table) + " ADD COLUMN " + quoteName(column) + ' ' + type;
  sqlite3* db = connection.db();
  if (sqlite3_exec(db, alter.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  // Recorded only once the column exists, so a refused ALTER TABLE leaves no expression behind.
  return recordGenerated(db, table->schema, table->name, column, expression);
}

}  // namespace

Outcome<CursorForms> rewriteCursorForms(sqlite3* db, std::string_view text,
                                        const NamingContext& naming) {
  // Both forms are updates: a text without the word has neither.
  if (!containsIgnoreCase(text, "UPDATE")) return CursorForms{std::string(text), ""};
  const Tokens tokens = significant(text);
  if (!tokens.empty() && tokens[0].isWord("UPDATE")) {
    const bool defaults =
        std::ranges::any_of(tokens, [](const Token& t) { return t.isWord("DEFAULT"); });
    // Only positioned updates and those with DEFAULT are rebuilt from tokens. Any other update
    // keeps its text and just has its table's state tested below.
    if (has(tokens, "CURRENT", "OF") || defaults) return rewriteUpdate(db, tokens, naming);
    const std::optional<TableRef> table = tableAt(tokens, 1, naming);
    if (table && !inServiceMode() && checkPending(db, table->schema, table->name)) {
      return Status(SqlCode::CheckPending, {tableName(table->schema, table->name)});
    }
  }
  if (!tokens.empty() && tokens[0].isWord("SELECT") && has(tokens, "FOR", "UPDATE")) {
    return CursorForms{withRowid(text), "", true};
  }
  return CursorForms{std::string(text), ""};
}

Outcome<bool> runServiceStatement(Connection& connection, std::string_view text) {
  // A service statement names itself: a text without one of these words is none, and is not
  // taken apart to tell.
  if (!containsIgnoreCase(text, "CREATE") && !containsIgnoreCase(text, "INTEGRITY") &&
      !containsIgnoreCase(text, "GENERATED")) {
    return false;
  }
  // A failure and a routine that was created both end here; only a plain false goes on to the
  // other forms.
  if (Outcome<bool> created = createRoutine(connection, text); !created || *created) {
    return created;
  }
  const Tokens tokens = significant(text);
  if (tokens.size() > 3 && tokens[0].isWord("SET") && tokens[1].isWord("INTEGRITY") &&
      tokens[2].isWord("FOR")) {
    const Status status = setIntegrity(connection, tokens);
    if (!status.ok()) return status;
    return true;
  }
  if (tokens.size() > 4 && tokens[0].isWord("ALTER") && tokens[1].isWord("TABLE")) {
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
      // An ALTER TABLE without GENERATED ALWAYS falls through to false and is left to the caller.
      if (tokens[i].isWord("GENERATED") && tokens[i + 1].isWord("ALWAYS")) {
        const Status status = addGenerated(connection, tokens, i);
        if (!status.ok()) return status;
        return true;
      }
    }
  }
  return false;
}

}  // namespace vyr::standin
