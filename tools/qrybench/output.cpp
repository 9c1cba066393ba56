#include "tools/qrybench/output.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/qrybench/qrybench.h"

namespace vyr::qrybench {
namespace {

constexpr int kMaxPrecision = 31;

int precisionOf(const sqlvar& v) { return v.sqllen & 0xFF; }
int scaleOf(const sqlvar& v) { return (v.sqllen >> 8) & 0xFF; }
int length(const sqlvar& v) { return static_cast<uint16_t>(v.sqllen); }

[[noreturn]] void unknownType(int type) {
  std::fprintf(stderr, "--Unknown column type (%d).  Aborting.\n", type);
  std::exit(-1);
}

int widthOf(const sqlvar& v) {
  const int name = v.sqlname.length;
  switch (SqlType::withoutIndicator(v.sqltype)) {
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::Varchar:
    case SqlType::Char:
    case SqlType::LongVarchar:
    case SqlType::CString: return std::max(length(v), name);
    case SqlType::Float:
      if (length(v) == 4) return name > 6 ? name + 6 : 12;
      return name > 14 ? name + 6 : 20;
    case SqlType::Decimal: return std::max(precisionOf(v) + scaleOf(v) + 2, name);
    case SqlType::Bigint: return std::max(20, name);
    case SqlType::Integer: return std::max(11, name);
    case SqlType::Smallint: return std::max(6, name);
    default: unknownType(v.sqltype);
  }
}

bool isText(int type) {
  switch (SqlType::withoutIndicator(type)) {
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::Varchar:
    case SqlType::Char:
    case SqlType::LongVarchar:
    case SqlType::CString: return true;
    default: return false;
  }
}

// The room a column's value needs, and the message of its allocation.
size_t bufferSize(const sqlvar& v, const char*& what) {
  const size_t n = static_cast<size_t>(length(v));
  switch (SqlType::withoutIndicator(v.sqltype)) {
    case SqlType::Date: what = "allocating DATE"; return 13;
    case SqlType::Time: what = "allocating TIME"; return 11;
    case SqlType::Timestamp: what = "allocating TIMESTAMP"; return 29;
    case SqlType::Varchar: what = "allocating CHAR/VARCHAR"; return std::max<size_t>(4002, n + 3);
    case SqlType::Char: what = "allocating CHAR/VARCHAR"; return std::max<size_t>(256, n + 1);
    case SqlType::LongVarchar:
      what = "allocating VARCHAR/LONG VARCHAR";
      return std::max<size_t>(32702, n + 3);
    case SqlType::CString: what = "allocating CHAR/VARCHAR"; return std::max<size_t>(4001, n + 1);
    case SqlType::Float: what = "allocating FLOAT"; return n;
    case SqlType::Decimal: what = "allocating DECIMAL"; return 20;
    case SqlType::Bigint: what = "allocating BIGINT"; return 8;
    case SqlType::Integer: what = "allocating INTEGER"; return 4;
    case SqlType::Smallint: what = "allocating SMALLINT"; return 2;
    default: unknownType(v.sqltype);
  }
}

}  // namespace

bool allocate_sqlda(sqlda* descriptor) {
  for (int i = 0; i < descriptor->sqld; ++i) {
    sqlvar& v = descriptor->sqlvar[i];
    const char* what = "";
    const size_t size = bufferSize(v, what);
    v.sqldata = static_cast<char*>(std::calloc(1, size));
    if (!v.sqldata) {
      std::printf("\n--Out of memory when %s.\n", what);
      return false;
    }
    v.sqlind = static_cast<int16_t*>(std::calloc(1, sizeof(int16_t)));
    if (!v.sqlind) {
      std::printf("\n--Out of memory when %s.\n", "allocating indicator");
      return false;
    }
  }
  return true;
}

void free_sqlda(sqlda* descriptor) {
  for (int i = 0; i < descriptor->sqld && i < descriptor->sqln; ++i) {
    std::free(descriptor->sqlvar[i].sqldata);
    std::free(descriptor->sqlvar[i].sqlind);
  }
  std::free(descriptor);
}

void print_headings(const sqlda* descriptor) {
  std::fputs("\n", outstream);
  size_t dashes = 0;
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const int width = widthOf(v);
    std::fprintf(outstream, "%-*.*s  ", width, v.sqlname.length, v.sqlname.data);
    dashes += static_cast<size_t>(width) + 2;
  }
  std::fputs("\n", outstream);
  std::fputs((std::string(dashes, '-') + "\n").c_str(), outstream);
}

int sqlrxd2a(const unsigned char* packed, char* text, int precision, int scale) {
  if (precision > kMaxPrecision || scale > precision || precision < 1) return 1;
  const int bytes = precision / 2 + 1;
  const int sign = packed[bytes - 1] & 0x0F;
  if (sign < 10) return 1;
  std::string digits(precision, '0');
  bool zero = true;
  for (int d = precision - 1, nibble = 0; d >= 0; --d, ++nibble) {
    const int byte = bytes - 1 - (nibble + 1) / 2;
    const int value = (nibble % 2 == 0) ? packed[byte] >> 4 : packed[byte] & 0x0F;
    if (value > 9) return 1;
    zero &= value == 0;
    digits[d] = static_cast<char>('0' + value);
  }
  const char mark = zero || sign == 10 || sign == 12 || sign == 14 || sign == 15 ? '+' : '-';
  const std::string out =
      mark + digits.substr(0, precision - scale) + "." + digits.substr(precision - scale);
  std::memcpy(text, out.c_str(), out.size() + 1);
  return 0;
}

// One step a line of the tool's documented loop.
// NOLINTNEXTLINE(readability-function-size)
void echo_sqlda(const sqlda* descriptor) {
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const int width = widthOf(v);
    const int type = SqlType::withoutIndicator(v.sqltype);
    if (*v.sqlind != 0) {
      const char mark = *v.sqlind == -2 ? '+' : '-';
      if (isText(type))
        std::fprintf(outstream, "%c%*c  ", mark, width - 1, ' ');
      else
        std::fprintf(outstream, "%*c%c  ", width - 1, ' ', mark);
      continue;
    }
    const char* data = v.sqldata;
    switch (type) {
      case SqlType::Date:
      case SqlType::Time:
      case SqlType::Timestamp:
      case SqlType::CString: std::fprintf(outstream, "%-*.*s  ", width, length(v), data); break;
      case SqlType::Varchar:
      case SqlType::LongVarchar: {
        uint16_t n = 0;
        std::memcpy(&n, data, sizeof n);
        const std::string value(data + 2, n);
        std::fprintf(outstream, "%-*s  ", width, value.c_str());
        break;
      }
      case SqlType::Char: std::fprintf(outstream, "%-*s  ", width, data); break;
      case SqlType::Float:
        if (length(v) == 4) {
          float f = 0;
          std::memcpy(&f, data, sizeof f);
          std::fprintf(outstream, "%*.*e  ", width, 6, static_cast<double>(f));
        } else {
          double d = 0;
          std::memcpy(&d, data, sizeof d);
          std::fprintf(outstream, "%*.*e  ", width, 14, d);
        }
        break;
      case SqlType::Decimal: {
        char text[kMaxPrecision + 3];
        if (sqlrxd2a(reinterpret_cast<const unsigned char*>(data), text, precisionOf(v),
                     scaleOf(v)) != 0) {
          std::fputs("\nThe decimal value could not be converted.\n", stderr);
          std::exit(-1);
        }
        std::string digits(text + 1);
        const size_t point = digits.find('.');
        const size_t first = digits.find_first_not_of('0');
        digits.erase(0, std::min(first, point == 0 ? 0 : point - 1));
        const std::string shown = (text[0] == '-' ? "-" : " ") + digits;
        std::fprintf(outstream, "%*s  ", width, shown.c_str());
        break;
      }
      case SqlType::Bigint: {
        int64_t n = 0;
        std::memcpy(&n, data, sizeof n);
        std::fprintf(outstream, "%*lld  ", width, static_cast<long long>(n));
        break;
      }
      case SqlType::Integer: {
        int32_t n = 0;
        std::memcpy(&n, data, sizeof n);
        std::fprintf(outstream, "%*ld  ", width, static_cast<long>(n));
        break;
      }
      case SqlType::Smallint: {
        int16_t n = 0;
        std::memcpy(&n, data, sizeof n);
        std::fprintf(outstream, "%*hd  ", width, n);
        break;
      }
      default: unknownType(v.sqltype);
    }
  }
  std::fputs("\n", outstream);
}

}  // namespace vyr::qrybench
