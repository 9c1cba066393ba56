#include "tests/extensions/qgov/bent_calls.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/libvyr.h"
#include "platform/libvyr/cli.h"
#include "tests/support/faults.h"

namespace vyr::test {
namespace {

constexpr char kStatusCall[] = "call spReturnJobStatus(?)";
constexpr SQLUSMALLINT kStatusTextColumn = 2;

int nullRead = 0;
int statusReads = 0;
SQLHSTMT statusStatement = nullptr;
char* statusText = nullptr;
SQLLEN statusCapacity = 0;
SQLLEN* statusIndicator = nullptr;

}  // namespace

bool installPathMissing = false;

void nullStatusTextAt(int read) {
  nullRead = read;
  statusReads = 0;
}

}  // namespace vyr::test

using namespace vyr::test;

extern "C" {

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  const bool isStatusCall = text && std::string_view(reinterpret_cast<char*>(text)) == kStatusCall;
  if (isStatusCall) {
    statusStatement = statement;
  } else if (statement == statusStatement) {  // A handle of the memory service, used again.
    statusStatement = nullptr;
  }
  return REAL(SQLPrepare)(statement, text, length);
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* indicator) {
  if (statement == statusStatement && column == kStatusTextColumn) {
    statusText = static_cast<char*>(value);
    statusCapacity = capacity;
    statusIndicator = indicator;
  }
  return REAL(SQLBindCol)(statement, column, cType, value, capacity, indicator);
}

// A null column leaves its buffer as it was.
SQLRETURN SQLFetch(SQLHSTMT statement) {
  if (statement != statusStatement || ++statusReads != nullRead || !statusIndicator) {
    return REAL(SQLFetch)(statement);
  }
  const std::string before(statusText, static_cast<size_t>(statusCapacity));
  const SQLRETURN result = REAL(SQLFetch)(statement);
  std::memcpy(statusText, before.data(), before.size());
  *statusIndicator = SQL_NULL_DATA;
  return result;
}

int sqloipth(char path[kInstallPathSize]) {
  if (installPathMissing) return OsError::NotFound;
  return REAL(sqloipth)(path);
}

}  // extern "C"
