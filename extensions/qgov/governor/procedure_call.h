// One statement of the governor's procedures: allocated on the hook's connection, its parameters
// bound, run, its diagnostics traced, and at the end of the scope its sqlca copied into the block
// and the statement freed, unless a reader keeps it.
#pragma once

#include <cstdint>

#include "extensions/qgov/cli.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

class ProcedureCall {
 public:
  ProcedureCall(SQLHENV env, SQLHDBC connection, QLParms& parms);
  // Takes over a statement that a reader kept open.
  ProcedureCall(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement);
  ProcedureCall(const ProcedureCall&) = delete;
  ProcedureCall& operator=(const ProcedureCall&) = delete;
  ~ProcedureCall();

  // False when no statement could be had: the call then leaves the block's sqlca as it was.
  explicit operator bool() const { return statement_ != nullptr; }

  void inInteger(int32_t& value);
  void inSmallInteger(int16_t& value);
  void inDouble(double& value);
  // A VARCHAR of `size` characters from a buffer one byte larger, or as `indicator` says.
  void inText(const char* text, int size, Indicator* indicator = nullptr);
  // The same from a buffer of `capacity` bytes, which may hold more than `size` characters.
  void inText(const char* text, int size, int capacity, Indicator* indicator);
  void outInteger(int32_t& value);
  void outSmallInteger(int16_t& value);
  void outDouble(double& value);
  void outChar(char* buffer, int size, Indicator* indicator, bool alsoIn = false);

  // Result columns, by their number.
  void columnInteger(SQLUSMALLINT column, int32_t& value, Indicator* indicator = nullptr);
  void columnDouble(SQLUSMALLINT column, double& value, Indicator* indicator = nullptr);
  void columnText(SQLUSMALLINT column, char* buffer, int capacity, Indicator* indicator = nullptr);

  // Prepares and runs the CALL text, and traces the diagnostics of a failure, a warning or "no
  // data". Returns the call-level interface's result.
  SQLRETURN execute(const char* text);
  SQLRETURN fetch();

  // Copies the statement's sqlca into the block now, and returns its sqlcode.
  int32_t report();

  // Leaves the statement open for a reader; the sqlca is still copied.
  SQLHSTMT keep();

 private:
  void bindParameter(SQLSMALLINT direction, SQLSMALLINT valueType, SQLSMALLINT sqlType,
                     SQLULEN columnSize, void* value, SQLLEN bufferLength, SQLLEN* indicator);
  void bindColumn(SQLUSMALLINT column, SQLSMALLINT valueType, void* value, SQLLEN capacity,
                  SQLLEN* indicator);
  SQLRETURN traced(SQLRETURN result);

  SQLHENV env_;
  SQLHDBC connection_;
  QLParms& parms_;
  SQLHSTMT statement_ = nullptr;
  SQLUSMALLINT parameters_ = 0;
  bool kept_ = false;
};

}  // namespace vyr::qgov
