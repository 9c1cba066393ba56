// The SQL descriptor area: a list of typed variables that a statement reads or fills.
#pragma once

#include <cstddef>
#include <cstdint>

// A type with its lowest bit set is the same type with a null indicator.
namespace SqlType {
enum Value : int16_t {
  Date = 384,
  Time = 388,
  Timestamp = 392,
  Blob = 404,
  Clob = 408,
  Dbclob = 412,
  Varchar = 448,
  Char = 452,
  LongVarchar = 456,
  CString = 460,
  Float = 480,
  Decimal = 484,
  Bigint = 492,
  Integer = 496,
  Smallint = 500,
  BlobLocator = 960,
};

constexpr int16_t withIndicator(int type) { return static_cast<int16_t>(type | 1); }
constexpr int16_t withoutIndicator(int type) { return static_cast<int16_t>(type & ~1); }
constexpr bool hasIndicator(int type) { return (type & 1) != 0; }
}  // namespace SqlType

struct sqlname {
  int16_t length;
  char data[30];
};

struct sqlvar {
  int16_t sqltype;
  int16_t sqllen;  // For DECIMAL: the precision in the low byte, the scale in the high byte.
  char* sqldata;
  int16_t* sqlind;  // Negative: the value is null.
  struct sqlname sqlname;
};

// What an entry in the second half of a doubled descriptor holds. The address of the actual
// length stands where an ordinary entry has its indicator's.
struct sqlvar2 {
  uint32_t sqllonglen;
  void* reserved;
  uint32_t* sqldatalen;
  struct sqlname sqltypename;
};
static_assert(sizeof(sqlvar2) == sizeof(sqlvar));

struct sqlda {
  char sqldaid[8];  // "SQLDA   ", with kSqldaDoubled at kSqldaDoubledAt when it describes LOBs.
  int32_t sqldabc;  // sqldaSize(sqln)
  int16_t sqln;     // Entries allocated.
  int16_t sqld;     // Entries in use.
  __extension__ struct sqlvar sqlvar[0];
};

inline constexpr size_t kSqldaDoubledAt = 6;
inline constexpr char kSqldaDoubled = '2';

constexpr size_t sqldaSize(size_t entries) { return sizeof(sqlda) + entries * sizeof(sqlvar); }
