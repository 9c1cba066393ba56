#include <gmock/gmock.h>

#include <string>

#include "platform/libvyr.h"

namespace vyr::test {
namespace {

struct Parsed {
  int32_t sqlcode;
  sqla_options* options;
  sqla_option_names names;
};

Parsed parse(const std::string& text) {
  std::string buffer(sizeof(uint16_t) + text.size(), '\0');
  auto* options = reinterpret_cast<sqla_option_string*>(buffer.data());
  options->length = static_cast<uint16_t>(text.size());
  text.copy(options->data, text.size());
  Parsed parsed{};
  sqlca ca{};
  sqlaoptions(options, &parsed.options, &parsed.names, &ca);
  parsed.sqlcode = ca.sqlcode;
  return parsed;
}

TEST(PrecompileOptionsTest, KeywordsAndTheirValues) {
  Parsed parsed = parse("package PKG1 bindfile datetime iso MESSAGES m.txt QUALIFIER O'X");
  ASSERT_EQ(parsed.sqlcode, 0);
  EXPECT_STREQ(parsed.names.packageName, "PKG1");
  EXPECT_STREQ(parsed.names.bindFile, "");
  EXPECT_STREQ(parsed.names.messageFile, "m.txt");
  ASSERT_EQ(parsed.options->header.used, 5U);
  EXPECT_EQ(parsed.options->option[1].type, PrecompileOption::BindFile);
  EXPECT_EQ(parsed.options->option[1].value, 1U);
  EXPECT_EQ(parsed.options->option[2].value, DateTimeFormat::Iso);
  EXPECT_STREQ(reinterpret_cast<const char*>(parsed.options->option[4].value), "O'X");
  sqlaoptions_free(parsed.options);

  parsed = parse("BINDFILE x.bnd");
  EXPECT_STREQ(parsed.names.bindFile, "x.bnd");
  sqlaoptions_free(parsed.options);

  const std::pair<std::string, int32_t> bad[] = {
      {"NOSUCH 1", SqlCode::UnknownOption},
      {"DATETIME", SqlCode::BadOptionValue},
      {"DATETIME FOO", SqlCode::BadOptionValue},
      {"PACKAGE NINECHARS", SqlCode::BadOptionValue},
      {"QUALIFIER " + std::string(31, 'Q'), SqlCode::BadOptionValue},
  };
  for (const auto& [text, code] : bad) {
    parsed = parse(text);
    EXPECT_EQ(parsed.sqlcode, code) << text;
    EXPECT_EQ(parsed.options, nullptr) << text;
  }

  char name[16] = {};
  EXPECT_EQ(sqlage_convert_warn20(20, "7", name, sizeof name), 0);
  EXPECT_STREQ(name, "BLOCKING");
}

}  // namespace
}  // namespace vyr::test
