#include "tools/qrybench/output.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

namespace {
std::vector<int> columnWidths;  // Of the query in progress, as its headings have them.
}  // namespace

void print_headings(const sqlda* descriptor) {
  std::fputs("\n", outstream);
  columnWidths.clear();
  size_t dashes = 0;
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const int width = widthOf(v);
    columnWidths.push_back(width);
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
  // The sign nibbles A, C, E and F are positive, B and D negative.
  const char mark = zero || sign == 0xA || sign == 0xC || sign == 0xE || sign == 0xF ? '+' : '-';
  const std::string out =
      mark + digits.substr(0, precision - scale) + "." + digits.substr(precision - scale);
  std::memcpy(text, out.c_str(), out.size() + 1);
  return 0;
}

// The row being printed: room for every column at its width, sized by print_headings.
struct Row {
  std::vector<char> buffer;
  size_t used = 0;
};

Row currentRow;  // The rows printed since the last flush_rows.

constexpr size_t kRowsInOnePiece = 1 << 16;

// Appends a value padded with blanks to `width`: on the right for text, on the left for numbers.
void pad(Row& line, std::string_view value, int width, bool left) {
  const size_t room = static_cast<size_t>(std::max(width, 0));
  const size_t blanks = value.size() < room ? room - value.size() : 0;
  if (line.buffer.size() < line.used + blanks + value.size() + 3) {
    line.buffer.resize(line.used + blanks + value.size() + 3);
  }
  char* out = line.buffer.data() + line.used;
  if (!left) out = static_cast<char*>(std::memset(out, ' ', blanks)) + blanks;
  out = static_cast<char*>(std::memcpy(out, value.data(), value.size())) + value.size();
  if (left) out = static_cast<char*>(std::memset(out, ' ', blanks)) + blanks;
  out[0] = out[1] = ' ';
  line.used = static_cast<size_t>(out + 2 - line.buffer.data());
}

template <typename T>
void padNumber(Row& row, T value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  pad(row, std::string_view(digits, end - digits), width, false);
}

std::string_view textIn(const char* data, int limit) {
  return std::string_view(data, strnlen(data, static_cast<size_t>(std::max(limit, 0))));
}

// A value of the row, which need not be aligned.
template <typename T>
T valueAt(const char* data) {
  T value{};
  std::memcpy(&value, data, sizeof value);
  return value;
}

// "%.*e": a float takes its own width, which the column's width is made to fit.
std::string floatText(const sqlvar& v) {
  const bool single = length(v) == 4;
  const double value = single ? valueAt<float>(v.sqldata) : valueAt<double>(v.sqldata);
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%.*e", single ? 6 : 14, value);
  return std::string(text, std::max(n, 0));
}

// A packed decimal: its sign or a blank, then its digits without the zeros before the first.
std::string decimalText(const sqlvar& v) {
  char text[kMaxPrecision + 3];
  if (sqlrxd2a(reinterpret_cast<const unsigned char*>(v.sqldata), text, precisionOf(v),
               scaleOf(v)) != 0) {
    std::fputs("\nThe decimal value could not be converted.\n", stderr);
    std::exit(-1);
  }
  std::string digits(text + 1);
  const size_t point = digits.find('.');
  const size_t first = digits.find_first_not_of('0');
  digits.erase(0, std::min(first, point == 0 ? 0 : point - 1));
  return (text[0] == '-' ? "-" : " ") + digits;
}

// One value of a row, as its column's type shows it.
void echo_value(Row& row, const sqlvar& v, int width) {
  const char* data = v.sqldata;
  switch (SqlType::withoutIndicator(v.sqltype)) {
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::CString: return pad(row, textIn(data, length(v)), width, true);
    case SqlType::Varchar:
    case SqlType::LongVarchar:
      return pad(row, std::string_view(data + 2, valueAt<uint16_t>(data)), width, true);
    case SqlType::Char: return pad(row, data, width, true);
    case SqlType::Float: return pad(row, floatText(v), 0, false);
    case SqlType::Decimal: return pad(row, decimalText(v), width, false);
    case SqlType::Bigint: return padNumber(row, valueAt<int64_t>(data), width);
    case SqlType::Integer: return padNumber(row, valueAt<int32_t>(data), width);
    case SqlType::Smallint: return padNumber(row, valueAt<int16_t>(data), width);
    default: unknownType(v.sqltype);
  }
}

void echo_sqlda(const sqlda* descriptor) {
  Row& line = currentRow;
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const int width = static_cast<size_t>(i) < columnWidths.size() ? columnWidths[i] : widthOf(v);
    if (*v.sqlind != 0) {
      const char mark[] = {*v.sqlind == -2 ? '+' : '-', '\0'};
      pad(line, mark, width, isText(v.sqltype));
      continue;
    }
    echo_value(line, v, width);
  }
  if (line.buffer.size() <= line.used) line.buffer.resize(line.used + 1);
  line.buffer[line.used++] = '\n';
  if (line.used >= kRowsInOnePiece) flush_rows();
}

void flush_rows() {
  fwrite_unlocked(currentRow.buffer.data(), 1, currentRow.used, outstream);
  currentRow.used = 0;
}

}  // namespace vyr::qrybench
