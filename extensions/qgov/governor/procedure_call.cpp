/*
 * Carries one CLI statement from allocation to release. Binding hands the library addresses, not
 * values: inputs are read when execute runs, and outputs and columns are written by execute or
 * fetch, so the bound variables must outlive those calls. Markers are numbered by the order of the
 * in and out calls, while columns are named by number. Each execute and fetch passes through
 * traced, and the destructor copies the sqlca into the block, replacing what an earlier call left
 * there.
 */
#include "extensions/qgov/governor/procedure_call.h"

#include "common/trace.h"
#include "extensions/qgov/trace_points.h"

namespace vyr::qgov {
namespace {

constexpr SQLSMALLINT kDiagnosticSize = 512;

// These are the results for which the library may hold diagnostic records worth reading.
bool tracedResult(SQLRETURN result) {
  return result == SQL_ERROR || result == SQL_SUCCESS_WITH_INFO || result == SQL_NO_DATA;
}

}  // namespace

ProcedureCall::ProcedureCall(SQLHENV env, SQLHDBC connection, QLParms& parms)
    : env_(env), connection_(connection), parms_(parms) {
  SQLHANDLE statement = nullptr;
  if (SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement) == SQL_SUCCESS) {
    statement_ = statement;
  }
}

ProcedureCall::ProcedureCall(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement)
    : env_(env), connection_(connection), parms_(parms), statement_(statement) {}

// The sqlca is read from the statement, so it must be copied before the handle is freed.
ProcedureCall::~ProcedureCall() {
  if (!statement_) return;
  SQLGetSQLCA(env_, connection_, statement_, &parms_.ca);
  if (!kept_) SQLFreeHandle(SQL_HANDLE_STMT, statement_);
}

int32_t ProcedureCall::report() {
  SQLGetSQLCA(env_, connection_, statement_, &parms_.ca);
  return parms_.ca.sqlcode;
}

// Only stops the destructor from freeing the statement. Whoever receives the handle must pass it
// to another ProcedureCall or free it, or it stays allocated.
SQLHSTMT ProcedureCall::keep() {
  kept_ = true;
  return statement_;
}

// The counter is raised before use because CLI numbers parameters from 1: the first call binds
// marker 1, the second marker 2.
void ProcedureCall::bindParameter(SQLSMALLINT direction, SQLSMALLINT valueType, SQLSMALLINT sqlType,
                                  SQLULEN columnSize, void* value, SQLLEN bufferLength,
                                  SQLLEN* indicator) {
  SQLBindParameter(statement_, ++parameters_, direction, valueType, sqlType, columnSize, 0, value,
                   bufferLength, indicator);
}

void ProcedureCall::inInteger(int32_t& value) {
  bindParameter(SQL_PARAM_INPUT, SQL_C_LONG, SQL_INTEGER, 0, &value, 0, nullptr);
}

void ProcedureCall::inSmallInteger(int16_t& value) {
  bindParameter(SQL_PARAM_INPUT, SQL_C_SHORT, SQL_SMALLINT, 0, &value, 0, nullptr);
}

void ProcedureCall::inDouble(double& value) {
  bindParameter(SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, &value, 0, nullptr);
}

void ProcedureCall::inText(const char* text, int size, Indicator* indicator) {
  inText(text, size, size + 1, indicator);
}

// size is the declared VARCHAR length and capacity the bytes in the buffer. With a null indicator
// the text must be NUL-terminated. The const_cast is only for the library's signature, as the
// parameter is input only.
void ProcedureCall::inText(const char* text, int size, int capacity, Indicator* indicator) {
  bindParameter(SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, size, const_cast<char*>(text), capacity,
                indicator);
}

void ProcedureCall::outInteger(int32_t& value) {
  bindParameter(SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 0, &value, 0, nullptr);
}

void ProcedureCall::outSmallInteger(int16_t& value) {
  bindParameter(SQL_PARAM_OUTPUT, SQL_C_SHORT, SQL_SMALLINT, 0, &value, 0, nullptr);
}

void ProcedureCall::outDouble(double& value) {
  bindParameter(SQL_PARAM_OUTPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, &value, 0, nullptr);
}

// size counts the terminating NUL and the SQL length does not: a two-byte buffer is bound as
// CHAR(1).
void ProcedureCall::outChar(char* buffer, int size, Indicator* indicator, bool alsoIn) {
  bindParameter(alsoIn ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_CHAR, size - 1,
                buffer, size, indicator);
}

void ProcedureCall::bindColumn(SQLUSMALLINT column, SQLSMALLINT valueType, void* value,
                               SQLLEN capacity, SQLLEN* indicator) {
  SQLBindCol(statement_, column, valueType, value, capacity, indicator);
}

void ProcedureCall::columnInteger(SQLUSMALLINT column, int32_t& value, Indicator* indicator) {
  bindColumn(column, SQL_C_LONG, &value, 0, indicator);
}

void ProcedureCall::columnDouble(SQLUSMALLINT column, double& value, Indicator* indicator) {
  bindColumn(column, SQL_C_DOUBLE, &value, 0, indicator);
}

void ProcedureCall::columnText(SQLUSMALLINT column, char* buffer, int capacity,
                               Indicator* indicator) {
  bindColumn(column, SQL_C_CHAR, buffer, capacity, indicator);
}

// A failed prepare is returned at once, since there is nothing to execute.
SQLRETURN ProcedureCall::execute(const char* text) {
  const SQLRETURN prepared =
      SQLPrepare(statement_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)), SQL_NTS);
  if (prepared != SQL_SUCCESS && prepared != SQL_SUCCESS_WITH_INFO) return traced(prepared);
  return traced(SQLExecute(statement_));
}

SQLRETURN ProcedureCall::fetch() { return traced(SQLFetch(statement_)); }

// Returns the result unchanged, so callers can wrap any CLI call in it. Records are numbered from
// 1 and read until the library has no more; state has room for the five characters of an SQLSTATE
// and a NUL.
SQLRETURN ProcedureCall::traced(SQLRETURN result) {
  if (!tracedResult(result)) return result;
  const TraceScope trace(kQgovComponent, QgovFunction::ProcedureCall);
  for (SQLSMALLINT record = 1;; ++record) {
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[kDiagnosticSize] = {};
    SQLSMALLINT length = 0;
    if (SQLGetDiagRec(SQL_HANDLE_STMT, statement_, record, state, &native, message, kDiagnosticSize,
                      &length) != SQL_SUCCESS) {
      break;
    }
    trace.data(record, native, reinterpret_cast<const char*>(state),
               reinterpret_cast<const char*>(message));
  }
  return result;
}

}  // namespace vyr::qgov
