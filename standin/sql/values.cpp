/*
 * Moves single values between host variables in memory and the variant that the SQL side works
 * with, in both directions. Reading switches on the variable's type without its indicator bit and
 * yields an integer, a double, text or bytes. Writing settles null and the indicator first, then
 * converts through asInteger, asDouble or text; a number out of range is refused, while text is
 * cut to the room and reported. Text is the common middle form: decimals are read into it and
 * packed from it, which keeps digits that a double would lose.
 */
#include "standin/sql/values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/text.h"
#include "platform/sqlda.h"
#include "standin/sql/locators.h"

namespace vyr::standin {
namespace {

// Host data may start at any address, for example behind a two-byte length, so values are copied
// bytewise rather than read through a cast pointer.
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

// Packed decimal to text: sign, digits, point, scale digits.
std::string unpackDecimal(const uint8_t* packed, int precision, int scale) {
  std::string digits;
  const int bytes = precision / 2 + 1;
  // Each byte holds two digits, except the last, whose low half is the sign. Precision 5 with the
  // bytes 12 34 5D gives the digits 12345, and scale 2 makes that -123.45.
  for (int i = 0; i < bytes; ++i) {
    digits += static_cast<char>('0' + (packed[i] >> 4));
    if (i + 1 < bytes) digits += static_cast<char>('0' + (packed[i] & 0x0F));
  }
  // An even precision leaves one digit over at the front: precision 4 also takes three bytes,
  // which hold five digits, so the first is dropped.
  digits = digits.substr(digits.size() - precision);
  const int sign = packed[bytes - 1] & 0x0F;
  std::string text = (sign == 0x0B || sign == 0x0D) ? "-" : "";
  text += digits.substr(0, precision - scale);
  if (scale > 0) text += "." + digits.substr(precision - scale);
  return text;
}

// Doubles lose their fraction, so 2.9 becomes 2. Text that is no plain integer gets a second try
// as a double, and the range test then applies to it as well.
Outcome<int64_t> asInteger(const Value& value) {
  if (const auto* n = std::get_if<int64_t>(&value)) return *n;
  if (const auto* d = std::get_if<double>(&value)) {
    // The limit lies just under 2^63, about 9.223e18, which keeps the cast below defined;
    // infinities and NaN are refused here too.
    if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18)
      return Status(SqlCode::Overflow, {textOf(value)});
    return static_cast<int64_t>(*d);
  }
  const std::string text(trim(textOf(value)));
  if (auto n = parseNumber<int64_t>(text)) return *n;
  char* end = nullptr;
  const double d = std::strtod(text.c_str(), &end);
  // For empty text strtod also stops at the terminator, so emptiness needs its own test. A null
  // value reaches this point as empty text and is refused.
  if (text.empty() || *end != '\0') return Status(SqlCode::NotANumber, {text});
  return asInteger(d);
}

Outcome<double> asDouble(const Value& value) {
  if (const auto* n = std::get_if<int64_t>(&value)) return static_cast<double>(*n);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  const std::string text(trim(textOf(value)));
  char* end = nullptr;
  const double d = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') return Status(SqlCode::NotANumber, {text});
  return d;
}

template <typename T>
Status writeInteger(const Value& value, void* data) {
  const Outcome<int64_t> n = asInteger(value);
  if (!n) return n.status();
  // Compared at full width, before narrowing: 40000 for a SMALLINT is an overflow, and the
  // variable keeps its old content.
  if (*n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) {
    return {SqlCode::Overflow, {std::to_string(*n)}};
  }
  store<T>(data, static_cast<T>(*n));
  return {};
}

// Text into `room` bytes; a longer text is cut, and says so.
Status writeText(std::string_view text, char* target, size_t room, int16_t* indicator) {
  std::memcpy(target, text.data(), std::min(text.size(), room));
  if (text.size() <= room) return {};
  // The indicator has 16 bits, so a whole length above 32767 is reported as 32767.
  if (indicator) *indicator = static_cast<int16_t>(std::min<size_t>(text.size(), INT16_MAX));
  return {SqlCode::ValueCut, {std::to_string(text.size())}};
}

// A double as a decimal of `scale`: only the digits that a double carries, the rest zeros.
std::string decimalText(const Value& value, int scale) {
  if (const auto* d = std::get_if<double>(&value)) {
    constexpr int kDoubleDigits = 15;
    // Counts the digits before the point: 123.456 has 3, which leaves up to 12 behind it. With
    // scale 20, 0.1 is printed with 15 places, and packDecimal fills the other five with zeros
    // instead of binary noise.
    const double whole = std::fabs(*d) < 1 ? 0 : std::floor(std::log10(std::fabs(*d))) + 1;
    const int digits = std::clamp(kDoubleDigits - static_cast<int>(whole), 0, scale);
    return formatText("%.*f", digits, *d);
  }
  return std::string(trim(textOf(value)));
}

// The value as text, without a copy when it is one.
struct TextView {
  // The view points into the value or into `owned`, so the value must outlive this object, and a
  // copy of it would still view the first one's text.
  std::string owned;
  std::string_view text;
  explicit TextView(const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
      text = *s;
    } else if (const auto* b = std::get_if<Bytes>(&value)) {
      text = b->data;
    } else {
      owned = textOf(value);
      text = owned;
    }
  }
};

}  // namespace

std::string textOf(const Value& value) {
  if (const auto* n = std::get_if<int64_t>(&value)) return std::to_string(*n);
  if (const auto* d = std::get_if<double>(&value)) return formatText("%.15g", *d);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<Bytes>(&value)) return b->data;
  return "";
}

// Takes an optional sign, digits and one optional point. For precision 5 and scale 2, "-12.5"
// becomes the digits 01250 and the bytes 01 25 0D. On failure nothing is written to `packed`.
Status packDecimal(const std::string& number, int precision, int scale, uint8_t* packed) {
  std::string_view text = number;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
  if (!isDigits(whole + fraction + "0")) return {SqlCode::NotANumber, {number}};
  // Leading zeros must not count against the precision. For all zeros the search gives npos, and
  // the minimum then erases the whole part entirely.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (static_cast<int>(whole.size()) > precision - scale) return {SqlCode::Overflow, {number}};
  // Pads a short fraction and cuts a long one without rounding: "1.239" at scale 2 keeps 23.
  fraction.resize(scale, '0');
  std::string digits = std::string(precision - scale - whole.size(), '0') + whole + fraction;
  // The sign takes half a byte, so the digit count has to be odd for the pairs below to come out
  // even.
  if (digits.size() % 2 == 0) digits.insert(0, "0");
  // Tested after the cut, so "-0.001" at scale 2 is stored as a positive zero.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  digits += static_cast<char>('0' + (negative && !zero ? 0x0D : 0x0C));
  for (size_t i = 0; i < digits.size(); i += 2) {
    packed[i / 2] = static_cast<uint8_t>(((digits[i] - '0') << 4) | (digits[i + 1] - '0'));
  }
  return {};
}

Outcome<Value> readHostVariable(const HostVariable& v) {
  // Null is decided before the data pointer is looked at, so a null value may come with no data.
  if (SqlType::hasIndicator(v.type) && v.indicator && *v.indicator < 0) return Value();
  if (!v.data) return Status(SqlCode::BadValue, {"null"});
  const char* data = static_cast<const char*>(v.data);
  switch (SqlType::withoutIndicator(v.type)) {
    case SqlType::Smallint: return Value(int64_t{load<int16_t>(data)});
    case SqlType::Integer: return Value(int64_t{load<int32_t>(data)});
    case SqlType::Bigint: return Value(load<int64_t>(data));
    case SqlType::Float:
      return Value(v.length == 4 ? double{load<float>(data)} : load<double>(data));
    case SqlType::Decimal: {
      const int precision = v.length & 0xFF;
      const int scale = (v.length >> 8) & 0xFF;
      return Value(unpackDecimal(reinterpret_cast<const uint8_t*>(data), precision, scale));
    }
    case SqlType::CString:
      // Length 0 means unbounded here, and the terminator alone ends the text.
      return Value(std::string(data, strnlen(data, v.length ? v.length : SIZE_MAX)));
    case SqlType::Char:
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp: {
      const std::string_view text(data, strnlen(data, v.length));
      // For blanks only, the search gives npos, and npos + 1 wraps to 0, which leaves empty text.
      return Value(std::string(text.substr(0, text.find_last_not_of(' ') + 1)));
    }
    case SqlType::Varchar:
    case SqlType::LongVarchar: {
      // The stored length is held to the declared one, so a prefix that is too large does not read
      // past the variable.
      const auto length = std::min<uint32_t>(load<uint16_t>(data), v.length);
      return Value(std::string(data + 2, length));
    }
    case SqlType::Blob:
    case SqlType::Clob: {
      // A LOB's length stands either in its own buffer or in the first four bytes of the data; the
      // bytes start accordingly.
      const uint32_t length = v.lengthBuffer ? *v.lengthBuffer : load<uint32_t>(data);
      const char* bytes = v.lengthBuffer ? data : data + 4;
      return Value(Bytes{std::string(bytes, std::min(length, v.length))});
    }
    case SqlType::BlobLocator: {
      const Bytes* located = locatedValue(load<uint32_t>(data));
      if (!located) return Status(SqlCode::BadValue, {"locator"});
      return Value(*located);
    }
    default: return Status(SqlCode::BadValue, {std::to_string(v.type)});
  }
}

namespace {

Status writeFloat(const Value& value, const HostVariable& v, char* data) {
  const Outcome<double> d = asDouble(value);
  if (!d) return d.status();
  if (v.length != 4) {
    store<double>(data, *d);
    return {};
  }
  if (std::fabs(*d) > std::numeric_limits<float>::max())
    return {SqlCode::Overflow, {textOf(value)}};
  store<float>(data, static_cast<float>(*d));
  return {};
}

Status writeDecimal(const Value& value, const HostVariable& v, char* data) {
  const int scale = (v.length >> 8) & 0xFF;
  // Only a check: it turns away text that is no number, while the digits are packed from the text
  // itself and not from this double.
  const Outcome<double> check = asDouble(value);
  if (!check) return check.status();
  return packDecimal(decimalText(value, scale), v.length & 0xFF, scale,
                     reinterpret_cast<uint8_t*>(data));
}

// The text types: each value as text, cut to the variable with a warning.
Status writeTextual(const Value& value, const HostVariable& v, char* data) {
  const TextView view(value);
  const std::string_view text = view.text;
  switch (SqlType::withoutIndicator(v.type)) {
    case SqlType::CString: {
      if (v.length == 0) return {SqlCode::BadValue, {"length"}};
      const Status status = writeText(text, data, v.length - 1, v.indicator);
      // The declared length includes the terminator. "hello" in 4 bytes becomes "hel" and a zero
      // byte, with 5 in the indicator.
      data[std::min<size_t>(text.size(), v.length - 1)] = '\0';
      return status;
    }
    case SqlType::Char: {
      const Status status = writeText(text, data, v.length, v.indicator);
      if (text.size() < v.length) std::memset(data + text.size(), ' ', v.length - text.size());
      return status;
    }
    case SqlType::Varchar:
    case SqlType::LongVarchar:
      store<uint16_t>(data, static_cast<uint16_t>(std::min<size_t>(text.size(), v.length)));
      return writeText(text, data + 2, v.length, v.indicator);
    case SqlType::Blob:
    case SqlType::Clob: {
      const auto length = static_cast<uint32_t>(std::min<size_t>(text.size(), v.length));
      if (v.lengthBuffer) {
        *v.lengthBuffer = length;
        return writeText(text, data, v.length, v.indicator);
      }
      store<uint32_t>(data, length);
      return writeText(text, data + 4, v.length, v.indicator);
    }
    default: {  // DATE, TIME and TIMESTAMP
      const Status status = writeText(text, data, v.length, v.indicator);
      // Terminated only when there is room; a text that fills the variable exactly has no zero
      // byte behind it.
      if (text.size() < v.length) data[text.size()] = '\0';
      return status;
    }
  }
}

}  // namespace

Status writeHostVariable(const Value& value, const HostVariable& v) {
  if (std::holds_alternative<std::monostate>(value)) {
    if (!v.indicator) return {SqlCode::NoIndicator};
    *v.indicator = -1;
    return {};
  }
  // Has to come before the conversion, since writeText may replace the 0 with the whole length of
  // a cut text.
  if (v.indicator) *v.indicator = 0;
  char* data = static_cast<char*>(v.data);
  if (!data) return {SqlCode::BadValue, {"null"}};
  switch (SqlType::withoutIndicator(v.type)) {
    case SqlType::Smallint: return writeInteger<int16_t>(value, data);
    case SqlType::Integer: return writeInteger<int32_t>(value, data);
    case SqlType::Bigint: return writeInteger<int64_t>(value, data);
    case SqlType::Float: return writeFloat(value, v, data);
    case SqlType::Decimal: return writeDecimal(value, v, data);
    case SqlType::CString:
    case SqlType::Char:
    case SqlType::Varchar:
    case SqlType::LongVarchar:
    case SqlType::Blob:
    case SqlType::Clob:
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp: return writeTextual(value, v, data);
    case SqlType::BlobLocator: store<uint32_t>(data, makeLocator(Bytes{textOf(value)})); return {};
    default: return {SqlCode::BadValue, {std::to_string(v.type)}};
  }
}

}  // namespace vyr::standin
