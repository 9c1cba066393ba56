#include <gmock/gmock.h>

#include "extensions/libjbind/profile_state.h"
#include "platform/sqlda.h"

namespace vyr::sqlj {
namespace {

TEST(IndicatorMarkersTest, OnlyHostVariableMarkersGetOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"VALUES :", "VALUES ::      "},
      {"SET A = : , B = :x", "SET A = : :      , B = ::      x"},
      {"'12:30' || :", "'12:30' || ::      "},
      {"'it''s :' || \":name\" || :", "'it''s :' || \":name\" || ::      "},
      {"-- a:b\n:", "-- a:b\n::      "},
      {"/* : */ :", "/* : */ ::      "},
      {"'unterminated :", "'unterminated :"},
      {"/* open :", "/* open :"},
      {"", ""},
  };
  for (const auto& [text, marked] : cases) {
    EXPECT_EQ(jsqlInsertIndicatorVars(text), marked) << text;
  }
  // The buffer that the compile step sizes holds the text and seven bytes a ':'.
  EXPECT_LE(jsqlInsertIndicatorVars(":::").size(), 3U + 7 * 3);
}

TEST(TypeMappingTest, DescribedAndDeclaredTypes) {
  jsqlProfileInfo profile;
  profile.hostVariables = 1;
  ASSERT_EQ(allocate(profile.described, 1), 0);
  const struct {
    int16_t describedType;
    int32_t describedLength;
    jint declared;
    int result;
    int16_t sqlType;
    uint32_t length;
  } cases[] = {
      {3, 0x020A, 3, 0, SqlType::Decimal, 0x020A},  // DECIMAL(10,2)
      {3, 0x020A, 4, 0, SqlType::Integer, 4},       // declared INTEGER
      {0, 0, 3, 0, SqlType::Float, 8},              // undescribed DECIMAL
      {1, 20, 1, 0, SqlType::Char, 20},             // described CHAR
      {0, 0, 1, 0, SqlType::Char, 254},
      {0, 0, 12, 0, SqlType::Char, 254},  // undescribed VARCHAR
      {12, 40, 12, 0, SqlType::Varchar, 40},
      {-98, 1048576, 2004, 0, SqlType::Blob, 1048576},
      {0, 0, -99, 0, SqlType::Clob, 2147483647},
      {0, 0, -350, 0, SqlType::Dbclob, 1073741823},
      {0, 0, 93, 0, SqlType::Timestamp, 26},
      {0, 0, -5, 0, SqlType::Bigint, 8},
      {0, 0, 7, 0, SqlType::Float, 4},
      {0, 0, 1111, kUnsupportedType, 0, 0},
      {-4011, -1, 4, kNotInBlock, 0, 0},
      {3, 0x0205, 1111, kUnsupportedType, 0, 0},  // numeric, but declared as nothing known
      {-8, 10, -8, 0, 468, 10},                   // the graphic types, by either code
      {0, 0, -9, 0, 464, 16336},
      {-97, 100, -97, 0, 472, 100},
  };
  for (const auto& c : cases) {
    profile.described[0] = {c.describedType, c.describedLength};
    int16_t type = 0;
    uint32_t length = 0;
    EXPECT_EQ(jsqlPrepMapToDBMType(profile, 0, c.declared, &type, &length), c.result)
        << c.describedType << " " << c.declared;
    if (c.result != 0) continue;
    EXPECT_EQ(type, c.sqlType) << c.describedType << " " << c.declared;
    EXPECT_EQ(length, c.length) << c.describedType << " " << c.declared;
  }
  // The installer is told the graphic types by the product's codes, whichever the driver used.
  const std::pair<jint, jint> recorded[] = {{-8, -95}, {-9, -96}, {-10, -97}, {-95, -95}, {3, 3}};
  for (const auto& [described, told] : recorded) EXPECT_EQ(jsqlRecordedType(described), told);
}

}  // namespace
}  // namespace vyr::sqlj
