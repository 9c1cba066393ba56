#include "platform/libvyr/cli.h"

#include <cstring>
#include <set>

#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr/registry.h"
#include "platform/sqlda.h"
#include "standin/libvyr/cli_connection.h"
#include "standin/machine/messages.h"
#include "standin/sql/cli_handles.h"
#include "standin/sql/errors.h"

using namespace vyr;
using namespace vyr::standin;
using namespace vyr::standin::cli;

namespace {

constexpr char kDbmsName[] = "VYR/LINUX";
constexpr char kDbmsVersion[] = "07.01.0000";
constexpr char kMessagePrefix[] = "[VYR][CLI] ";

// The handles of each kind that are allocated, so that a wrong or freed one is refused.
template <typename T>
std::set<T*>& live() {
  static std::set<T*> handles;
  return handles;
}

template <typename T>
T* handleOf(SQLHANDLE handle) {
  T* object = static_cast<T*>(handle);
  return object && live<T>().contains(object) ? object : nullptr;
}

template <typename T>
SQLRETURN adopt(std::unique_ptr<T> object, SQLHANDLE* out) {
  if (!out) return SQL_ERROR;
  live<T>().insert(object.get());
  *out = object.release();
  return SQL_SUCCESS;
}

template <typename T>
SQLRETURN drop(SQLHANDLE handle) {
  T* object = handleOf<T>(handle);
  if (!object) return SQL_INVALID_HANDLE;
  live<T>().erase(object);
  delete object;
  return SQL_SUCCESS;
}

// Statements go with their connection.
void dropStatementsOf(const ConnectionHandle* connection) {
  std::set<StatementHandle*>& statements = live<StatementHandle>();
  for (auto s = statements.begin(); s != statements.end();) {
    if ((*s)->owner != connection) {
      ++s;
      continue;
    }
    delete *s;
    s = statements.erase(s);
  }
}

// Copies a text to the caller's buffer, cut to it, and tells its whole length.
SQLRETURN giveText(std::string_view text, SQLCHAR* buffer, SQLINTEGER capacity,
                   SQLINTEGER* length) {
  if (length) *length = static_cast<SQLINTEGER>(text.size());
  if (buffer && capacity > 0)
    copyText(reinterpret_cast<char*>(buffer), static_cast<size_t>(capacity), text);
  return buffer && capacity > static_cast<SQLINTEGER>(text.size()) ? SQL_SUCCESS
                                                                   : SQL_SUCCESS_WITH_INFO;
}

SQLRETURN giveText16(std::string_view text, SQLCHAR* buffer, SQLSMALLINT capacity,
                     SQLSMALLINT* length) {
  SQLINTEGER whole = 0;
  const SQLRETURN rc = giveText(text, buffer, capacity, &whole);
  if (length) *length = static_cast<SQLSMALLINT>(std::min<SQLINTEGER>(whole, INT16_MAX));
  return rc;
}

std::string textArgument(const SQLCHAR* text, SQLINTEGER length) {
  if (!text) return "";
  const char* chars = reinterpret_cast<const char*>(text);
  return length < 0 ? std::string(chars)  // SQL_NTS, or no length at all
                    : std::string(chars, static_cast<size_t>(length));
}

// "KEY=value;..." as a login and a database.
struct ConnectionString {
  std::string dsn;
  std::optional<Login> login;
};

// The "KEY=value" pairs. A value in braces may hold ";", with "}}" standing for "}".
std::vector<std::pair<std::string, std::string>> connectionPairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!text.empty()) {
    const size_t equals = text.find('=');
    const size_t end = text.find(';');
    if (equals == std::string_view::npos || end < equals) {
      text.remove_prefix(std::min(end == text.npos ? text.size() : end + 1, text.size()));
      continue;
    }
    std::string key = toUpper(trim(text.substr(0, equals)));
    text.remove_prefix(equals + 1);
    std::string value;
    if (!text.empty() && text.front() == '{') {
      size_t i = 1;
      for (; i < text.size(); ++i) {
        if (text[i] == '}' && i + 1 < text.size() && text[i + 1] == '}') {
          value += '}';
          ++i;
        } else if (text[i] == '}') {
          break;
        } else {
          value += text[i];
        }
      }
      text.remove_prefix(std::min(i + 1, text.size()));
      text.remove_prefix(
          std::min(text.find(';') == text.npos ? text.size() : text.find(';') + 1, text.size()));
    } else {
      const size_t stop = text.find(';');
      value = trim(text.substr(0, stop));
      text.remove_prefix(stop == text.npos ? text.size() : stop + 1);
    }
    pairs.emplace_back(std::move(key), std::move(value));
  }
  return pairs;
}

// The connection that a bind in this process uses when the run time has none of its own.
Connection* lastConnection = nullptr;

ConnectionString parseConnectionString(std::string_view text) {
  ConnectionString parsed;
  Login login;
  for (const auto& [key, value] : connectionPairs(text)) {
    if (key == "DSN" || key == "DATABASE")
      parsed.dsn = value;
    else if (key == "UID")
      login.user = value;
    else if (key == "PWD")
      login.password = value;
    else if (key == "NEWPWD")
      login.newPassword = value;
  }
  if (!login.user.empty()) parsed.login = std::move(login);
  return parsed;
}

SQLRETURN open(ConnectionHandle& handle, const ConnectionString& target) {
  if (handle.connection)
    return handle.diagnostics.note({SqlCode::ObjectExists, {"connection", "CONNECTION"}});
  // Without a data source, the connection is to the default database that the registry names.
  std::string alias = target.dsn;
  const char* fallback = nullptr;
  if (alias.empty() && sqloscanenv2(RegistryId::DefaultDatabase, &fallback) == 0 && fallback) {
    alias = fallback;
  }
  Outcome<std::unique_ptr<Connection>> connection = Connection::open(alias, target.login);
  if (!connection) return handle.diagnostics.note(connection.status());
  handle.connection = std::move(*connection);
  lastConnection = handle.connection.get();
  const SQLRETURN rc = handle.diagnostics.note({});
  handle.diagnostics.ca.sqlerrd[3] = 1;  // One-phase commit: the database can be updated.
  return rc;
}

Diagnostics* diagnosticsOf(SQLSMALLINT type, SQLHANDLE handle) {
  switch (type) {
    case SQL_HANDLE_ENV: {
      Environment* e = handleOf<Environment>(handle);
      return e ? &e->diagnostics : nullptr;
    }
    case SQL_HANDLE_DBC: {
      ConnectionHandle* c = handleOf<ConnectionHandle>(handle);
      return c ? &c->diagnostics : nullptr;
    }
    case SQL_HANDLE_STMT: {
      StatementHandle* s = handleOf<StatementHandle>(handle);
      return s ? &s->diagnostics : nullptr;
    }
    default: return nullptr;
  }
}

SQLRETURN tell(const Diagnostics& diagnostics, SQLCHAR* state, SQLINTEGER* native, SQLCHAR* text,
               SQLSMALLINT capacity, SQLSMALLINT* length) {
  if (!diagnostics.last) return SQL_NO_DATA;
  const Status& status = *diagnostics.last;
  if (state) copyText(reinterpret_cast<char*>(state), 6, sqlStateOf(status.code()));
  if (native) *native = status.code();
  return giveText16(kMessagePrefix + messageFor(status), text, capacity, length);
}

template <typename Work>
SQLRETURN onStatement(SQLHSTMT handle, Work work) {
  StatementHandle* s = handleOf<StatementHandle>(handle);
  if (!s) return SQL_INVALID_HANDLE;
  if (!s->owner->connection) return s->diagnostics.note({SqlCode::NoConnection});
  return s->diagnostics.note(work(*s));
}

SQLRETURN allocStatement(SQLHDBC connection, SQLHSTMT* statement) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (!c->connection) return c->diagnostics.note({SqlCode::NoConnection});
  auto s = std::make_unique<StatementHandle>();
  s->owner = c;
  return adopt(std::move(s), statement);
}

SQLRETURN dropStatement(SQLHSTMT statement) {
  StatementHandle* s = handleOf<StatementHandle>(statement);
  if (!s) return SQL_INVALID_HANDLE;
  closeCursor(*s);
  return drop<StatementHandle>(statement);
}

}  // namespace

SQLRETURN SQLAllocEnv(SQLHENV* environment) {
  return adopt(std::make_unique<Environment>(), environment);
}

SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection) {
  Environment* e = handleOf<Environment>(environment);
  if (!e) return SQL_INVALID_HANDLE;
  auto c = std::make_unique<ConnectionHandle>();
  c->environment = e;
  return adopt(std::move(c), connection);
}

SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output) {
  switch (type) {
    case SQL_HANDLE_ENV: return SQLAllocEnv(output);
    case SQL_HANDLE_DBC: return SQLAllocConnect(input, output);
    case SQL_HANDLE_STMT: return allocStatement(input, output);
    default: return SQL_ERROR;
  }
}

SQLRETURN SQLFreeEnv(SQLHENV environment) {
  for (const ConnectionHandle* c : live<ConnectionHandle>()) {
    if (c->environment == environment) return SQL_ERROR;
  }
  return drop<Environment>(environment);
}

SQLRETURN SQLFreeConnect(SQLHDBC connection) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (c->connection) return c->diagnostics.note({SqlCode::UnitOfWorkOpen});
  dropStatementsOf(c);
  return drop<ConnectionHandle>(connection);
}

SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
  switch (type) {
    case SQL_HANDLE_ENV: return SQLFreeEnv(handle);
    case SQL_HANDLE_DBC: return SQLFreeConnect(handle);
    case SQL_HANDLE_STMT: return dropStatement(handle);
    default: return SQL_INVALID_HANDLE;
  }
}

SQLRETURN SQLDriverConnect(SQLHDBC connection, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength,
                           SQLCHAR* out, SQLSMALLINT outCapacity, SQLSMALLINT* outLength,
                           SQLUSMALLINT) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  const ConnectionString target = parseConnectionString(textArgument(in, inLength));
  const SQLRETURN rc = open(*c, target);
  if (rc == SQL_SUCCESS) {
    std::string completed = "DSN=" + c->connection->alias() + ";";
    if (target.login) completed += "UID=" + target.login->user + ";";
    giveText16(completed, out, outCapacity, outLength);
  }
  return rc;
}

SQLRETURN SQLConnect(SQLHDBC connection, SQLCHAR* dsn, SQLSMALLINT dsnLength, SQLCHAR* user,
                     SQLSMALLINT userLength, SQLCHAR* password, SQLSMALLINT passwordLength) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  ConnectionString target{textArgument(dsn, dsnLength), std::nullopt};
  if (const std::string name = textArgument(user, userLength); !name.empty()) {
    target.login = Login{name, textArgument(password, passwordLength), ""};
  }
  return open(*c, target);
}

SQLRETURN SQLDisconnect(SQLHDBC connection) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (!c->connection) return c->diagnostics.note({SqlCode::NoConnection});
  if (!c->autocommit && c->connection->changed())
    return c->diagnostics.note({SqlCode::UnitOfWorkOpen});
  if (lastConnection == c->connection.get()) lastConnection = nullptr;
  c->connection.reset();
  return c->diagnostics.note({});
}

SQLRETURN SQLGetInfo(SQLHDBC connection, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT capacity,
                     SQLSMALLINT* length) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (!c->connection) return c->diagnostics.note({SqlCode::NoConnection});
  auto* buffer = static_cast<SQLCHAR*>(value);
  switch (type) {
    case SQL_DBMS_NAME: return giveText16(kDbmsName, buffer, capacity, length);
    case SQL_DBMS_VER: return giveText16(kDbmsVersion, buffer, capacity, length);
    case SQL_USER_NAME:
      return giveText16(c->connection->authorizationId(), buffer, capacity, length);
    default: return c->diagnostics.note({SqlCode::BadArgument, {"information type"}});
  }
}

SQLRETURN SQLEndTran(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT completion) {
  if (handleType != SQL_HANDLE_DBC) return SQL_ERROR;
  ConnectionHandle* c = handleOf<ConnectionHandle>(handle);
  if (!c) return SQL_INVALID_HANDLE;
  if (!c->connection) return c->diagnostics.note({});
  return c->diagnostics.note(completion == SQL_COMMIT ? c->connection->commit()
                                                      : c->connection->rollback());
}

SQLRETURN SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                            SQLINTEGER) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (attribute != SQL_ATTR_AUTOCOMMIT)
    return c->diagnostics.note({SqlCode::BadArgument, {"attribute"}});
  c->autocommit = reinterpret_cast<uintptr_t>(value) != SQL_AUTOCOMMIT_OFF;
  return c->diagnostics.note({});
}

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  return onStatement(statement,
                     [&](StatementHandle& s) { return prepare(s, textArgument(text, length)); });
}

SQLRETURN SQLExecute(SQLHSTMT statement) { return onStatement(statement, execute); }

SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  return onStatement(statement, [&](StatementHandle& s) {
    Status status = prepare(s, textArgument(text, length));
    return status.ok() ? execute(s) : status;
  });
}

SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT direction,
                           SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN, SQLSMALLINT,
                           SQLPOINTER value, SQLLEN capacity, SQLLEN* indicator) {
  StatementHandle* s = handleOf<StatementHandle>(statement);
  if (!s) return SQL_INVALID_HANDLE;
  if (number == 0) return s->diagnostics.note({SqlCode::BadArgument, {"parameter number"}});
  if (s->parameters.size() < number) s->parameters.resize(number);
  s->parameters[number - 1] = {direction, cType, sqlType, value, capacity, indicator};
  return s->diagnostics.note({});
}

SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count) {
  return onStatement(statement, [&](StatementHandle& s) {
    if (count) *count = static_cast<SQLSMALLINT>(s.described().size());
    return Status();
  });
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* indicator) {
  StatementHandle* s = handleOf<StatementHandle>(statement);
  if (!s) return SQL_INVALID_HANDLE;
  if (column == 0) return s->diagnostics.note({SqlCode::BadArgument, {"column"}});
  if (s->columns.size() < column) s->columns.resize(column);
  s->columns[column - 1] = {SQL_PARAM_OUTPUT, cType, SQL_UNKNOWN_TYPE, value, capacity, indicator};
  return s->diagnostics.note({});
}

SQLRETURN SQLFetch(SQLHSTMT statement) { return onStatement(statement, fetch); }

SQLRETURN SQLGetData(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* indicator) {
  return onStatement(statement, [&](StatementHandle& s) {
    if (!s.open || s.nextRow == 0 || (!s.hasRow && s.procedure.empty()))
      return Status(SqlCode::CursorNotOpen, {"statement"});
    if (column == 0 || column > s.described().size())
      return Status(SqlCode::BadArgument, {"column"});
    return writeBinding(s.value(column - 1),
                        {SQL_PARAM_OUTPUT, cType, SQL_UNKNOWN_TYPE, value, capacity, indicator});
  });
}

SQLRETURN SQLNativeSql(SQLHDBC connection, SQLCHAR* in, SQLINTEGER inLength, SQLCHAR* out,
                       SQLINTEGER outCapacity, SQLINTEGER* outLength) {
  ConnectionHandle* c = handleOf<ConnectionHandle>(connection);
  if (!c) return SQL_INVALID_HANDLE;
  if (!in) return c->diagnostics.note({SqlCode::BadArgument, {"text"}});
  return giveText(textArgument(in, inLength), out, outCapacity, outLength);
}

SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* state,
                   SQLINTEGER* nativeError, SQLCHAR* text, SQLSMALLINT capacity,
                   SQLSMALLINT* length) {
  Diagnostics* diagnostics = statement    ? diagnosticsOf(SQL_HANDLE_STMT, statement)
                             : connection ? diagnosticsOf(SQL_HANDLE_DBC, connection)
                                          : diagnosticsOf(SQL_HANDLE_ENV, environment);
  if (!diagnostics) return SQL_INVALID_HANDLE;
  const SQLRETURN rc = tell(*diagnostics, state, nativeError, text, capacity, length);
  diagnostics->last.reset();  // Each is told once.
  return rc;
}

SQLRETURN SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                        SQLINTEGER* nativeError, SQLCHAR* text, SQLSMALLINT capacity,
                        SQLSMALLINT* length) {
  Diagnostics* diagnostics = diagnosticsOf(type, handle);
  if (!diagnostics) return SQL_INVALID_HANDLE;
  if (record != 1) return SQL_NO_DATA;
  return tell(*diagnostics, state, nativeError, text, capacity, length);
}

SQLRETURN SQLGetSQLCA(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, sqlca* ca) {
  if (!ca) return SQL_ERROR;
  Diagnostics* diagnostics = statement    ? diagnosticsOf(SQL_HANDLE_STMT, statement)
                             : connection ? diagnosticsOf(SQL_HANDLE_DBC, connection)
                                          : diagnosticsOf(SQL_HANDLE_ENV, environment);
  if (!diagnostics) return SQL_INVALID_HANDLE;
  *ca = diagnostics->ca;
  return SQL_SUCCESS;
}

vyr::standin::Connection* vyr::standin::cliConnection() { return lastConnection; }
