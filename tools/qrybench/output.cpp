#include "tools/qrybench/output.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/field.h"
#include "tools/qrybench/qrybench.h"

namespace vyr::qrybench {
namespace {

constexpr int kMaxPrecision = 31;

int precisionOf(const sqlvar& v) { return v.sqllen & 0xFF; }
int scaleOf(const sqlvar& v) { return (v.sqllen >> 8) & 0xFF; }
int length(const sqlvar& v) { return static_cast<uint16_t>(v.sqllen); }

// The run cannot go on past a column it does not know how to show.
bool unknownType(int type) {
  std::fprintf(stderr, "--Unknown column type (%d).  Aborting.\n", type);
  return false;
}

// A column's width in the headings; nullopt for a type that the tool cannot show.
std::optional<int> widthOf(const sqlvar& v) {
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
    default: return std::nullopt;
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

// The room a column's value needs, and the message of its allocation; 0 for a type that the tool
// cannot show.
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
    default: return 0;
  }
}

// A column of the query in progress: its width in the headings, and the size of its buffer.
struct Column {
  int width;
  size_t buffer;
};

// The columns of the query in progress, as allocate_sqlda described them.
std::vector<Column> columns;

}  // namespace

Columns allocate_sqlda(sqlda* descriptor) {
  columns.clear();
  for (int i = 0; i < descriptor->sqld; ++i) {
    sqlvar& v = descriptor->sqlvar[i];
    const char* what = "";
    const size_t size = bufferSize(v, what);
    const std::optional<int> width = widthOf(v);
    if (size == 0 || !width) {
      unknownType(v.sqltype);
      return Columns::UnknownType;
    }
    columns.push_back({*width, size});
    v.sqldata = static_cast<char*>(std::calloc(1, size));
    if (!v.sqldata) {
      std::printf("\n--Out of memory when %s.\n", what);
      return Columns::OutOfMemory;
    }
    v.sqlind = static_cast<int16_t*>(std::calloc(1, sizeof(int16_t)));
    if (!v.sqlind) {
      std::printf("\n--Out of memory when %s.\n", "allocating indicator");
      return Columns::OutOfMemory;
    }
  }
  return Columns::Ready;
}

namespace {
// A descriptor of the usual size, kept from one statement for the next: most statements of a
// run need one, and clearing its few used entries costs less than a new one.
sqlda* spare = nullptr;
}  // namespace

sqlda* new_sqlda(int entries) {
  if (entries == kDescriptorEntries && spare) {
    sqlda* descriptor = std::exchange(spare, nullptr);
    descriptor->sqld = 0;
    return descriptor;
  }
  auto* descriptor = static_cast<sqlda*>(std::calloc(1, sqldaSize(entries)));
  if (!descriptor) {
    std::printf("\n--Out of memory when %s.\n", "allocating sqlda");
    return nullptr;
  }
  padField(descriptor->sqldaid, "SQLDA");
  descriptor->sqldabc = static_cast<int32_t>(sqldaSize(entries));
  descriptor->sqln = static_cast<int16_t>(entries);
  return descriptor;
}

void free_sqlda(sqlda* descriptor) {
  for (int i = 0; i < descriptor->sqld && i < descriptor->sqln; ++i) {
    sqlvar& v = descriptor->sqlvar[i];
    std::free(v.sqldata);
    std::free(v.sqlind);
    v = sqlvar{};
  }
  if (descriptor->sqln == kDescriptorEntries && !spare) {
    spare = descriptor;
    return;
  }
  std::free(descriptor);
}

void print_headings(const sqlda* descriptor) {
  std::fputs("\n", outstream);
  size_t dashes = 0;
  for (int i = 0; i < descriptor->sqld && static_cast<size_t>(i) < columns.size(); ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const int width = columns[i].width;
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

namespace {

// The rows printed since the last flush_rows, written out in large pieces.
struct Rows {
  std::vector<char> buffer = std::vector<char>(kPiece);
  size_t used = 0;
  static constexpr size_t kPiece = 1 << 16;

  // Where the next `size` bytes go.
  char* room(size_t size) {
    if (buffer.size() < used + size) buffer.resize(std::max(used + size, 2 * buffer.size()));
    return buffer.data() + used;
  }
};

Rows rows;

// A value padded with blanks to `width`, on the right for text and on the left for numbers, and
// the two blanks that follow every value.
void pad(std::string_view value, int width, bool left) {
  const size_t blanks = value.size() < static_cast<size_t>(std::max(width, 0))
                            ? static_cast<size_t>(width) - value.size()
                            : 0;
  char* out = rows.room(blanks + value.size() + 2);
  char* const start = out;
  if (!left) out = static_cast<char*>(std::memset(out, ' ', blanks)) + blanks;
  out = static_cast<char*>(std::memcpy(out, value.data(), value.size())) + value.size();
  if (left) out = static_cast<char*>(std::memset(out, ' ', blanks)) + blanks;
  out[0] = out[1] = ' ';
  rows.used += static_cast<size_t>(out + 2 - start);
}

template <typename T>
void padNumber(T value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  pad(std::string_view(digits, end - digits), width, false);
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

// A packed decimal: its sign or a blank, then its digits without the zeros before the first;
// nullopt, after its message, when the value is no packed decimal.
std::optional<std::string> decimalText(const sqlvar& v) {
  char text[kMaxPrecision + 3];
  if (sqlrxd2a(reinterpret_cast<const unsigned char*>(v.sqldata), text, precisionOf(v),
               scaleOf(v)) != 0) {
    std::fputs("\nThe decimal value could not be converted.\n", stderr);
    return std::nullopt;
  }
  std::string digits(text + 1);
  const size_t point = digits.find('.');
  const size_t first = digits.find_first_not_of('0');
  digits.erase(0, std::min(first, point == 0 ? 0 : point - 1));
  return (text[0] == '-' ? "-" : " ") + digits;
}

// One value of a row, as its column's type shows it. False when it cannot be shown.
bool echo_value(const sqlvar& v, const Column& column) {
  const char* data = v.sqldata;
  switch (SqlType::withoutIndicator(v.sqltype)) {
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::CString: pad(textIn(data, length(v)), column.width, true); return true;
    case SqlType::Varchar:
    case SqlType::LongVarchar: {
      // Never more than the buffer holds, whatever its length says.
      const size_t size = std::min<size_t>(valueAt<uint16_t>(data), column.buffer - 2);
      pad(std::string_view(data + 2, size), column.width, true);
      return true;
    }
    case SqlType::Char:
      pad(textIn(data, static_cast<int>(column.buffer)), column.width, true);
      return true;
    case SqlType::Float: pad(floatText(v), 0, false); return true;
    case SqlType::Decimal: {
      const std::optional<std::string> text = decimalText(v);
      if (text) pad(*text, column.width, false);
      return text.has_value();
    }
    case SqlType::Bigint: padNumber(valueAt<int64_t>(data), column.width); return true;
    case SqlType::Integer: padNumber(valueAt<int32_t>(data), column.width); return true;
    case SqlType::Smallint: padNumber(valueAt<int16_t>(data), column.width); return true;
    default: return unknownType(v.sqltype);
  }
}

}  // namespace

bool echo_sqlda(const sqlda* descriptor) {
  for (int i = 0; i < descriptor->sqld && static_cast<size_t>(i) < columns.size(); ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    const Column& column = columns[i];
    if (*v.sqlind != 0) {
      const char mark[] = {*v.sqlind == -2 ? '+' : '-', '\0'};
      pad(mark, column.width, isText(v.sqltype));
      continue;
    }
    if (!echo_value(v, column)) return false;
  }
  *rows.room(1) = '\n';
  ++rows.used;
  if (rows.used >= Rows::kPiece) flush_rows();
  return true;
}

void flush_rows() {
  if (rows.used < Rows::kPiece) {
    fwrite_unlocked(rows.buffer.data(), 1, rows.used, outstream);
    rows.used = 0;
    return;
  }
  // A full piece goes to the file as it is, behind what the stream holds.
  std::fflush(outstream);
  const int file = fileno(outstream);
  for (size_t done = 0; done < rows.used;) {
    const ssize_t n = write(file, rows.buffer.data() + done, rows.used - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The stream reports the failure as any other write to it would.
      fwrite_unlocked(rows.buffer.data() + done, 1, rows.used - done, outstream);
      break;
    }
    done += static_cast<size_t>(n);
  }
  rows.used = 0;
}

}  // namespace vyr::qrybench
