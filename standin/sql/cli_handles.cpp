/*
 * Runs SQL statements and procedure calls for the call-level interface, moving values between the
 * caller's buffers and the database. prepare sorts a text into a CALL, kept as text, or a
 * statement prepared by the connection; execute reads the parameters and runs it; fetch writes one
 * row at a time into the bound columns. They share the StatementHandle, where a non-empty
 * `procedure` marks a CALL and `open`, `hasRow` and `nextRow` hold the cursor's place. prepare and
 * execute both begin with closeCursor, which under autocommit also commits.
 */
#include "standin/sql/cli_handles.h"

#include <cstring>

#include "common/text.h"
#include "platform/sqlda.h"
#include "standin/sql/errors.h"
#include "standin/sql/explain_mode.h"
#include "standin/sql/procedures.h"

namespace vyr::standin::cli {
namespace {

// Copies bytes instead of casting the pointer, because the caller's buffer may not be aligned for
// T.
template <typename T>
T load(const void* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

template <typename T>
void store(void* data, T value) {
  std::memcpy(data, &value, sizeof value);
}

// A missing indicator or a negative length means text that ends in a zero byte; a known capacity
// bounds the search for it. readBinding has dealt with SQL_NULL_DATA before it calls this.
size_t lengthOf(const Binding& b) {
  const SQLLEN given = b.indicator ? *b.indicator : SQL_NTS;
  if (given >= 0) return static_cast<size_t>(given);
  const char* text = static_cast<const char*>(b.value);
  return b.capacity > 0 ? strnlen(text, static_cast<size_t>(b.capacity)) : std::strlen(text);
}

// A CALL statement: "CALL name(arguments)". Each "?" is a parameter; other arguments are values.
struct CallArgument {
  bool marker;
  Value value;
};

struct CallText {
  std::string name;
  std::vector<CallArgument> arguments;
};

// Gives nothing for a text that is not a CALL, which is how prepare tells the two apart. "CALL
// P(?, 'AB', 12)" gives the name P and three arguments: a marker, the text AB and the integer 12.
std::optional<CallText> parseCall(std::string_view text) {
  text = trim(text);
  if (text.size() < 5 || !equalsIgnoreCase(text.substr(0, 4), "CALL") ||
      !std::strchr(" \t\r\n", text[4])) {
    return std::nullopt;
  }
  text = trim(text.substr(5));
  CallText call;
  const size_t open = text.find('(');
  call.name = std::string(trim(text.substr(0, open)));
  if (open == std::string_view::npos) return call;
  const size_t close = text.rfind(')');
  const std::string_view inside = text.substr(
      open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
  if (trim(inside).empty()) return call;
  for (std::string_view argument : split(inside, ',')) {
    argument = trim(argument);
    CallArgument parsed{argument == "?", Value()};
    if (argument.starts_with('\'') && argument.size() >= 2) {
      parsed.value = std::string(argument.substr(1, argument.size() - 2));
    } else if (const std::optional<int64_t> n = parseNumber<int64_t>(argument)) {
      parsed.value = *n;
    } else if (!parsed.marker) {
      parsed.value = std::string(argument);
    }
    call.arguments.push_back(std::move(parsed));
  }
  return call;
}

// Parameters are matched by marker, not by argument position: for "CALL P('A', ?, ?)" `markerAt`
// becomes {1, 2}, so parameters[0] belongs to argument 1. Outputs are found through the same table
// after the run.
Status runProcedure(StatementHandle& handle) {
  const std::optional<CallText> call = parseCall(handle.procedure);
  const Procedure* procedure = call ? findProcedure(call->name) : nullptr;
  if (!procedure) return {SqlCode::UnknownFunction, {call ? call->name : handle.procedure}};
  std::vector<Value> arguments;
  size_t marker = 0;
  std::vector<size_t> markerAt;
  for (const CallArgument& argument : call->arguments) {
    if (!argument.marker) {
      arguments.push_back(argument.value);
      continue;
    }
    markerAt.push_back(arguments.size());
    const Binding* b = marker < handle.parameters.size() ? &handle.parameters[marker] : nullptr;
    ++marker;
    // An output or unbound marker still takes its place as a null, so that later arguments keep
    // their positions.
    if (!b || !b->value || b->direction == SQL_PARAM_OUTPUT) {
      arguments.emplace_back();
      continue;
    }
    Outcome<Value> value = readBinding(*b);
    if (!value) return value.status();
    arguments.push_back(std::move(*value));
  }
  ProcedureCall run{*handle.owner->connection, arguments};
  Status status = (*procedure)(run);
  if (status.code() < 0) return status;
  for (size_t i = 0; i < markerAt.size() && i < handle.parameters.size(); ++i) {
    const Binding& b = handle.parameters[i];
    if (b.direction == SQL_PARAM_INPUT || !b.value) continue;
    if (Status written = writeBinding(arguments[markerAt[i]], b); written.code() < 0)
      return written;
  }
  handle.resultColumns = std::move(run.columns);
  handle.resultRows = std::move(run.rows);
  handle.nextRow = 0;
  // Columns, not rows, decide this: a result set with no rows is still open, and its first fetch
  // answers NoRow.
  handle.open = !handle.resultColumns.empty();
  return status;
}

}  // namespace

const std::vector<Column>& StatementHandle::described() const {
  static const std::vector<Column> none;
  if (!procedure.empty()) return resultColumns;
  return statement ? statement->columns() : none;
}

// Needs a successful fetch first: nextRow is then one past the current row of a CALL, and at 0 the
// index would wrap around.
Value StatementHandle::value(int column) const {
  if (!procedure.empty()) {
    const std::vector<Value>& row = resultRows[nextRow - 1];
    return column < static_cast<int>(row.size()) ? row[column] : Value();
  }
  return statement->value(column);
}

// The sqlca is filled on success too, while `last` is cleared. NoRow is picked out before the sign
// of the code is looked at, as it has its own return value.
SQLRETURN Diagnostics::note(const Status& status) {
  fillSqlca(ca, status);
  if (status.ok()) {
    last.reset();
    return SQL_SUCCESS;
  }
  last = status;
  if (status.code() == SqlCode::NoRow) return SQL_NO_DATA;
  return status.code() > 0 ? SQL_SUCCESS_WITH_INFO : SQL_ERROR;
}

Outcome<Value> readBinding(const Binding& b) {
  // The indicator comes first, so a null needs no buffer.
  if (b.indicator && *b.indicator == SQL_NULL_DATA) return Value();
  if (!b.value) return Status(SqlCode::BadValue, {"null"});
  switch (b.cType) {
    case SQL_C_LONG:
    case SQL_C_SLONG: return Value(int64_t{load<int32_t>(b.value)});
    case SQL_C_SHORT:
    case SQL_C_SSHORT: return Value(int64_t{load<int16_t>(b.value)});
    case SQL_C_SBIGINT: return Value(load<int64_t>(b.value));
    case SQL_C_DOUBLE: return Value(load<double>(b.value));
    case SQL_C_FLOAT: return Value(double{load<float>(b.value)});
    case SQL_C_BINARY:
      return Value(Bytes{std::string(static_cast<const char*>(b.value), lengthOf(b))});
    default: return Value(std::string(static_cast<const char*>(b.value), lengthOf(b)));
  }
}

Status writeBinding(const Value& value, const Binding& b) {
  if (std::holds_alternative<std::monostate>(value)) {
    if (!b.indicator) return {SqlCode::NoIndicator};
    *b.indicator = SQL_NULL_DATA;
    return {};
  }
  HostVariable variable{SqlType::Integer, 4, b.value, nullptr, nullptr};
  switch (b.cType) {
    case SQL_C_LONG:
    case SQL_C_SLONG: break;
    case SQL_C_SHORT:
    case SQL_C_SSHORT: variable = {SqlType::Smallint, 2, b.value, nullptr, nullptr}; break;
    case SQL_C_SBIGINT: variable = {SqlType::Bigint, 8, b.value, nullptr, nullptr}; break;
    case SQL_C_DOUBLE: variable = {SqlType::Float, 8, b.value, nullptr, nullptr}; break;
    case SQL_C_FLOAT: variable = {SqlType::Float, 4, b.value, nullptr, nullptr}; break;
    default: {
      const std::string bytes = textOf(value);
      // The indicator gets the full length even when the value is cut. With a capacity of 5, the
      // text ABCDEFG is stored as ABCD and a zero byte, the indicator says 7 and ValueCut is
      // returned. Binary data has no terminator and may fill the whole buffer.
      if (b.indicator) *b.indicator = static_cast<SQLLEN>(bytes.size());
      const bool binary = b.cType == SQL_C_BINARY;
      const size_t room = b.capacity > 0 ? static_cast<size_t>(b.capacity) - (binary ? 0 : 1) : 0;
      std::memcpy(b.value, bytes.data(), std::min(room, bytes.size()));
      if (!binary && b.capacity > 0)
        static_cast<char*>(b.value)[std::min(room, bytes.size())] = '\0';
      return bytes.size() > room ? Status(SqlCode::ValueCut, {std::to_string(bytes.size())})
                                 : Status();
    }
  }
  if (b.indicator) *b.indicator = static_cast<SQLLEN>(variable.length);
  return writeHostVariable(value, variable);
}

Status prepare(StatementHandle& handle, std::string_view text) {
  closeCursor(handle);
  handle.statement.reset();
  handle.procedure.clear();
  // Only the text is kept here; execute parses it again and looks the procedure up, so an unknown
  // name shows up there and not at prepare.
  if (parseCall(text)) {
    handle.procedure = std::string(text);
    return {};
  }
  Outcome<std::unique_ptr<Statement>> statement = handle.owner->connection->prepare(text);
  if (!statement) return statement.status();
  handle.statement = std::move(*statement);
  return {};
}

Status execute(StatementHandle& handle) {
  closeCursor(handle);
  handle.rowCount = -1;
  ConnectionHandle& owner = *handle.owner;
  if (!handle.procedure.empty()) {
    Status status = runProcedure(handle);
    // With a result set open, the commit is left to closeCursor.
    if (status.code() >= 0 && owner.autocommit && !handle.open) (void)owner.connection->commit();
    return status;
  }
  if (!handle.statement) return {SqlCode::NotPrepared, {"statement"}};
  std::vector<Value> values;
  for (const Binding& b : handle.parameters) {
    // An unbound parameter goes in as null; leaving it out would shift the ones after it.
    if (!b.value && !(b.indicator && *b.indicator == SQL_NULL_DATA)) {
      values.emplace_back();
      continue;
    }
    Outcome<Value> value = readBinding(b);
    if (!value) return value.status();
    values.push_back(std::move(*value));
  }
  Statement& statement = *handle.statement;
  if (statement.isQuery() && isExplainOnly()) return {SqlCode::ExplainOnly};
  if (Status status = statement.bind(values); !status.ok()) return status;
  // These go through the connection instead of being stepped, so that its handling of a failed
  // COMMIT applies.
  switch (statement.kind()) {
    case StatementKind::Commit: return owner.connection->commit();
    case StatementKind::Rollback: return owner.connection->rollback();
    default: break;
  }
  const Outcome<bool> row = statement.step();
  if (!row) return row.status();
  if (statement.columns().empty()) {
    // The reset precedes the commit, since SQLite refuses a COMMIT while a writing statement is in
    // progress.
    statement.reset();
    handle.rowCount = statement.changes();
    if (owner.autocommit) {
      if (Status status = owner.connection->commit(); !status.ok()) return status;
    }
    // Any autocommit has been made by now; NoRow only reports that no row was changed.
    if (statement.kind() == StatementKind::Change && handle.rowCount == 0) return {SqlCode::NoRow};
    return {};
  }
  handle.open = true;
  handle.hasRow = *row;
  handle.nextRow = 0;
  return {};
}

Status fetch(StatementHandle& handle) {
  if (handle.statement && handle.statement->isQuery() && isExplainOnly()) {
    return {SqlCode::ExplainOnly};
  }
  if (!handle.open) return {SqlCode::CursorNotOpen, {"statement"}};
  if (!handle.procedure.empty()) {
    if (handle.nextRow >= handle.resultRows.size()) return {SqlCode::NoRow};
    ++handle.nextRow;
  } else {
    // With two rows, the first fetch uses the row that execute already stepped to, the second
    // steps to row two, and the third steps and finds the end. Later fetches do not step, because
    // stepping a finished SQLite statement can start it over.
    if (handle.nextRow > 0 && handle.hasRow) {
      const Outcome<bool> row = handle.statement->step();
      if (!row) return row.status();
      handle.hasRow = *row;
    }
    ++handle.nextRow;
    if (!handle.hasRow) return {SqlCode::NoRow};
  }
  Status result;
  for (size_t i = 0; i < handle.columns.size(); ++i) {
    const Binding& b = handle.columns[i];
    if (!b.value) continue;
    Status status = writeBinding(handle.value(static_cast<int>(i)), b);
    if (status.code() < 0) return status;
    // A warning does not stop the row: the other columns are still written, and the last warning
    // is returned.
    if (!status.ok()) result = std::move(status);
  }
  return result;
}

// Also commits under autocommit when no cursor was open. `open` has to be tested before it is
// cleared, and the statement is reset ahead of the commit. resultColumns stays, so described still
// answers for a CALL.
void closeCursor(StatementHandle& handle) {
  if (handle.open && handle.statement) handle.statement->reset();
  handle.open = false;
  handle.hasRow = false;
  handle.nextRow = 0;
  handle.resultRows.clear();
  if (handle.owner->autocommit && handle.owner->connection)
    (void)handle.owner->connection->commit();
}

}  // namespace vyr::standin::cli
