// From the JDBC type of a host variable to the precompiler's SQL type.
#include <optional>

#include "extensions/libjbind/profile_state.h"
#include "platform/sqlda.h"

namespace vyr::sqlj {
namespace {

// java.sql.Types, and the product's own codes for the graphic and LOB types.
namespace JdbcType {
// The national character types have codes of their own beside the graphic ones (-8 against -95,
// for example). fixedMapping treats each pair alike, and jsqlRecordedType turns the first into the
// second.
enum Value : int {
  Bit = -7,
  TinyInt = -6,
  BigInt = -5,
  LongVarBinary = -4,
  VarBinary = -3,
  Binary = -2,
  LongVarChar = -1,
  Char = 1,
  Numeric = 2,
  Decimal = 3,
  Integer = 4,
  SmallInt = 5,
  Float = 6,
  Real = 7,
  Double = 8,
  VarChar = 12,
  Date = 91,
  Time = 92,
  Timestamp = 93,
  Graphic = -95,
  NVarChar = -9,
  VarGraphic = -96,
  LongVarGraphic = -97,
  NCharJdbc = -8,
  LongNVarCharJdbc = -10,
  Blob = -98,
  Clob = -99,
  Dbclob = -350,
  Datalink = -400,
  Other = 1111,
};
}  // namespace JdbcType

namespace SqlGraphic {
enum Value : int16_t { VarGraphic = 464, Graphic = 468, LongVarGraphic = 472, Datalink = 396 };
}

// A precompiler type with the length to use when the describe step gave no positive one.
struct Mapped {
  int16_t type;
  uint32_t defaultLength;
};

// The DBCLOB limit counts double-byte characters, so it is half the byte limit: 2 * 1073741823 is
// 2147483646.
constexpr uint32_t kLobMax = 2147483647;
constexpr uint32_t kDbclobMax = 1073741823;

// The types that do not depend on the declared type. Nothing for the numeric ones.
std::optional<Mapped> fixedMapping(int type, bool described) {
  switch (type) {
    case JdbcType::Char:
    case JdbcType::Binary: return Mapped{SqlType::Char, 254};
    case JdbcType::VarChar:
      // A described VARCHAR normally takes its length from the describe step, hence the 0 here.
      // Without a description the variable is passed as a CHAR of 254.
      return described ? Mapped{SqlType::Varchar, 0} : Mapped{SqlType::Char, 254};
    case JdbcType::VarBinary: return Mapped{SqlType::Varchar, 32672};
    case JdbcType::LongVarChar:
    case JdbcType::LongVarBinary: return Mapped{SqlType::LongVarchar, 32700};
    case JdbcType::Date: return Mapped{SqlType::Date, 10};
    case JdbcType::Time: return Mapped{SqlType::Time, 8};
    case JdbcType::Timestamp: return Mapped{SqlType::Timestamp, 26};
    case JdbcType::Graphic:
    case JdbcType::NCharJdbc: return Mapped{SqlGraphic::Graphic, 127};
    case JdbcType::VarGraphic:
    case JdbcType::NVarChar: return Mapped{SqlGraphic::VarGraphic, 16336};
    case JdbcType::LongVarGraphic:
    case JdbcType::LongNVarCharJdbc: return Mapped{SqlGraphic::LongVarGraphic, 16350};
    case JdbcType::Blob: return Mapped{SqlType::Blob, kLobMax};
    case JdbcType::Clob: return Mapped{SqlType::Clob, kLobMax};
    case JdbcType::Dbclob: return Mapped{SqlType::Dbclob, kDbclobMax};
    case JdbcType::Datalink: return Mapped{SqlGraphic::Datalink, 254};
    // Numeric codes never get here, because jsqlPrepMapToDBMType sends them to numericMapping
    // first. What is left, such as Other, ends as kUnsupportedType.
    default: return std::nullopt;
  }
}

// The range test relies on the codes from Numeric (2) to Double (8) being contiguous, with
// Decimal, Integer, SmallInt, Float and Real between them.
bool isNumeric(int type) {
  return type == JdbcType::Bit || type == JdbcType::TinyInt || type == JdbcType::BigInt ||
         (type >= JdbcType::Numeric && type <= JdbcType::Double);
}

// A numeric variable keeps the type that the program declared.
std::optional<Mapped> numericMapping(int declared, bool described, int32_t describedLength) {
  // Selects by the declared type even if the describe step found another numeric one: a variable
  // declared Double against a DECIMAL column stays an 8-byte float. A declared type that is not
  // numeric, such as VarChar against an INTEGER column, gives nothing, and the caller reports it
  // as unsupported.
  switch (declared) {
    case JdbcType::Bit:
    case JdbcType::TinyInt:
    case JdbcType::SmallInt: return Mapped{SqlType::Smallint, 2};
    case JdbcType::Integer: return Mapped{SqlType::Integer, 4};
    case JdbcType::BigInt: return Mapped{SqlType::Bigint, 8};
    case JdbcType::Float:
    case JdbcType::Double: return Mapped{SqlType::Float, 8};
    // Single and double precision share one SQL type, and only the length, 4 or 8, tells them
    // apart.
    case JdbcType::Real: return Mapped{SqlType::Float, 4};
    case JdbcType::Numeric:
    case JdbcType::Decimal:
      // The packed length is passed on as it is: DECIMAL(10,2) arrives as 2 * 256 + 10 = 522.
      // Without a description there is no precision or scale to pass, so the variable goes as a
      // double.
      if (described) return Mapped{SqlType::Decimal, static_cast<uint32_t>(describedLength)};
      return Mapped{SqlType::Float, 8};
    default: return std::nullopt;
  }
}

}  // namespace

// Maps -8 to -95, -9 to -96 and -10 to -97; other codes pass through unchanged.
jint jsqlRecordedType(jint describedType) {
  switch (describedType) {
    case JdbcType::NCharJdbc: return JdbcType::Graphic;
    case JdbcType::NVarChar: return JdbcType::VarGraphic;
    case JdbcType::LongNVarCharJdbc: return JdbcType::LongVarGraphic;
    default: return describedType;
  }
}

// The described type, where there is one, picks between the numeric and the fixed mapping, and the
// declared type stands in for it otherwise. `sqlType` and `length` are written only when the
// result is 0, so a caller must test the result before reading them.
int jsqlPrepMapToDBMType(const jsqlProfileInfo& profile, int hostIndex, jint declaredType,
                         int16_t* sqlType, uint32_t* length) {
  // A variable counts as described only if the describe step made its array, the index lies within
  // it and the type there is not 0, which marks a slot with no description.
  const DescribedType* described =
      profile.described && hostIndex < profile.hostVariables && profile.described[hostIndex].type
          ? &profile.described[hostIndex]
          : nullptr;
  const int type = described ? described->type : declaredType;
  // This marker travels in the type field itself, so it has to be caught before the mappings,
  // which would report it as unsupported.
  if (type == kNotInBlock) return kNotInBlock;

  std::optional<Mapped> mapped;
  if (isNumeric(type)) {
    // The 0 passed for an undescribed variable is never used, since a DECIMAL without a
    // description becomes a float.
    mapped = numericMapping(declaredType, described != nullptr, described ? described->length : 0);
    if (mapped) {  // Integers and floats have their sizes; a DECIMAL's length is its precision.
      *sqlType = mapped->type;
      *length = mapped->defaultLength;
      return 0;
    }
    return kUnsupportedType;
  }
  // A positive described length replaces the default: a described CHAR of length 40 gives 40, one
  // of length 0 gives 254.
  mapped = fixedMapping(type, described != nullptr);
  if (!mapped) return kUnsupportedType;
  *sqlType = mapped->type;
  *length = described && described->length > 0 ? static_cast<uint32_t>(described->length)
                                               : mapped->defaultLength;
  return 0;
}

}  // namespace vyr::sqlj
