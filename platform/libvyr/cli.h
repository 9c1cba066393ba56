// The call-level interface: SQL through handles, with the names and values of the published
// interface. Every call answers SqlReturn; SQLError and SQLGetDiagRec tell why one failed.
//
// A connection string is "KEY=value;..." with the keys DSN (the database alias), UID, PWD and
// NEWPWD (change the password first); other keys are accepted and have no effect here. Without
// UID the connection is the calling system user's.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

using SQLHANDLE = void*;
using SQLHENV = SQLHANDLE;
using SQLHDBC = SQLHANDLE;
using SQLHSTMT = SQLHANDLE;
using SQLHWND = void*;
using SQLPOINTER = void*;
using SQLCHAR = unsigned char;
using SQLSMALLINT = int16_t;
using SQLUSMALLINT = uint16_t;
using SQLINTEGER = int32_t;
using SQLUINTEGER = uint32_t;
using SQLLEN = long;
using SQLULEN = unsigned long;
using SQLRETURN = int16_t;

inline constexpr SQLHANDLE SQL_NULL_HANDLE = nullptr;

enum SqlReturn : SQLRETURN {
  SQL_SUCCESS = 0,
  SQL_SUCCESS_WITH_INFO = 1,
  SQL_NO_DATA = 100,
  SQL_ERROR = -1,
  SQL_INVALID_HANDLE = -2,
};

// Lengths and indicators.
inline constexpr SQLINTEGER SQL_NTS = -3;
inline constexpr SQLLEN SQL_NULL_DATA = -1;

enum SqlHandleType : SQLSMALLINT {
  SQL_HANDLE_ENV = 1,
  SQL_HANDLE_DBC = 2,
  SQL_HANDLE_STMT = 3,
};

// SQLDriverConnect's completion: no terminal is asked here, so all connect with what they have.
enum SqlDriverCompletion : SQLUSMALLINT {
  SQL_DRIVER_NOPROMPT = 0,
  SQL_DRIVER_COMPLETE = 1,
  SQL_DRIVER_PROMPT = 2,
  SQL_DRIVER_COMPLETE_REQUIRED = 3,
};

enum SqlInfo : SQLUSMALLINT {
  SQL_DBMS_NAME = 17,
  SQL_DBMS_VER = 18,
  SQL_USER_NAME = 47,
};

// The SQL types of parameters and columns.
enum SqlDataType : SQLSMALLINT {
  SQL_UNKNOWN_TYPE = 0,
  SQL_CHAR = 1,
  SQL_NUMERIC = 2,
  SQL_DECIMAL = 3,
  SQL_INTEGER = 4,
  SQL_SMALLINT = 5,
  SQL_FLOAT = 6,
  SQL_REAL = 7,
  SQL_DOUBLE = 8,
  SQL_VARCHAR = 12,
  SQL_TYPE_DATE = 91,
  SQL_TYPE_TIME = 92,
  SQL_TYPE_TIMESTAMP = 93,
  SQL_LONGVARCHAR = -1,
  SQL_BIGINT = -5,
  SQL_BLOB = -98,
};

// The C types of the caller's buffers.
enum SqlCType : SQLSMALLINT {
  SQL_C_CHAR = 1,
  SQL_C_LONG = 4,
  SQL_C_SHORT = 5,
  SQL_C_FLOAT = 7,
  SQL_C_DOUBLE = 8,
  SQL_C_DEFAULT = 99,
  SQL_C_BINARY = -2,
  SQL_C_SSHORT = -15,
  SQL_C_SLONG = -16,
  SQL_C_SBIGINT = -25,
};

enum SqlParameterDirection : SQLSMALLINT {
  SQL_PARAM_INPUT = 1,
  SQL_PARAM_INPUT_OUTPUT = 2,
  SQL_PARAM_OUTPUT = 4,
};

enum SqlTransactionEnd : SQLSMALLINT { SQL_COMMIT = 0, SQL_ROLLBACK = 1 };

// A connection commits after each statement unless it is told otherwise.
inline constexpr SQLINTEGER SQL_ATTR_AUTOCOMMIT = 102;
enum SqlAutocommit : uintptr_t { SQL_AUTOCOMMIT_OFF = 0, SQL_AUTOCOMMIT_ON = 1 };

VYR_API_BEGIN

SQLRETURN SQLAllocEnv(SQLHENV* environment);
SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection);
SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output);
SQLRETURN SQLFreeEnv(SQLHENV environment);
SQLRETURN SQLFreeConnect(SQLHDBC connection);
SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle);

// `out` receives the completed connection string, without the password.
SQLRETURN SQLDriverConnect(SQLHDBC connection, SQLHWND window, SQLCHAR* in, SQLSMALLINT inLength,
                           SQLCHAR* out, SQLSMALLINT outCapacity, SQLSMALLINT* outLength,
                           SQLUSMALLINT completion);
SQLRETURN SQLConnect(SQLHDBC connection, SQLCHAR* dsn, SQLSMALLINT dsnLength, SQLCHAR* user,
                     SQLSMALLINT userLength, SQLCHAR* password, SQLSMALLINT passwordLength);
SQLRETURN SQLDisconnect(SQLHDBC connection);
SQLRETURN SQLGetInfo(SQLHDBC connection, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT capacity,
                     SQLSMALLINT* length);
SQLRETURN SQLEndTran(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT completion);
SQLRETURN SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                            SQLINTEGER length);

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length);
SQLRETURN SQLExecute(SQLHSTMT statement);
SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length);
SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT direction,
                           SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN columnSize,
                           SQLSMALLINT digits, SQLPOINTER value, SQLLEN capacity,
                           SQLLEN* indicator);
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count);
SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* indicator);
SQLRETURN SQLFetch(SQLHSTMT statement);
SQLRETURN SQLGetData(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* indicator);
SQLRETURN SQLNativeSql(SQLHDBC connection, SQLCHAR* in, SQLINTEGER inLength, SQLCHAR* out,
                       SQLINTEGER outCapacity, SQLINTEGER* outLength);

// The last failure on the most specific handle given. SQL_NO_DATA when there is none to tell.
SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* state,
                   SQLINTEGER* nativeError, SQLCHAR* text, SQLSMALLINT capacity,
                   SQLSMALLINT* length);
SQLRETURN SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                        SQLINTEGER* nativeError, SQLCHAR* text, SQLSMALLINT capacity,
                        SQLSMALLINT* length);

// A connection can be freed only after SQLDisconnect; a disconnect with uncommitted changes
// is refused. A statement's CALL reaches the stand-in's registered procedures.

// The sqlca of the last call on the connection or statement.
SQLRETURN SQLGetSQLCA(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, sqlca* ca);

VYR_API_END
