#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "cfgapi/cfgapi.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

sqlca prepared(std::initializer_list<const char*> tokens, const char* id = "cfgcnode") {
  sqlca ca;
  std::memset(&ca, 'x', sizeof ca);
  const char* t[11] = {};
  size_t i = 0;
  for (const char* token : tokens) t[i++] = token;
  cfgPrepareSqlca(nullptr, 1, &ca, Result::Internal, id, static_cast<int>(tokens.size()), t[0],
                  t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]);
  return ca;
}

TEST(PrepareSqlca, KeepsWholeTokensWithinTheArea) {
  sqlca ca = prepared({"VYRSYSTEM", "-7"});
  EXPECT_EQ(ca.sqlcode, Result::Internal);
  EXPECT_EQ(ca.sqlerrml, 13);
  EXPECT_THAT(tokensOf(ca), ElementsAre("VYRSYSTEM", "-7"));
  EXPECT_EQ(std::string(ca.sqlerrp, 8), "cfgcnode");

  const std::string a(34, 'a'), b(35, 'b'), c(69, 'c');
  EXPECT_EQ(prepared({a.c_str(), b.c_str()}).sqlerrml, 35);  // The second would need 71.
  EXPECT_EQ(prepared({c.c_str()}).sqlerrml, 70);
  EXPECT_EQ(prepared({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}).sqlerrml, 21);

  ca = prepared({}, "cfgicfa");
  EXPECT_EQ(std::string(ca.sqlerrp, 7), "cfgicfa");
  EXPECT_NE(ca.sqlerrp[7], 'x');  // As initialising left it.
}

TEST(StripBlanks, CutsFromTheSecondCharacterAndTrimsFields) {
  char text[] = "AB CD";
  cfgStripBlanks(text, 5);
  EXPECT_STREQ(text, "AB");
  char leading[] = " AB";
  cfgStripBlanks(leading, 3);
  EXPECT_STREQ(leading, " AB");
  char field[8] = {'N', 'O', 'D', 'E', '1', ' ', ' ', ' '};
  cfgStripEndBlanks(field, 8);
  EXPECT_EQ(std::string(field, 8), std::string("NODE1\0\0\0", 8));
}

class Messages : public testing::Test {
 protected:
  std::pair<std::string, std::string> texts(int code, unsigned int catalogs = 0,
                                            const char* token = nullptr) {
    sqlca ca{};
    cfgPrepareSqlca(nullptr, 1, &ca, code, "cfgtest", token ? 1 : 0, token);
    std::string message(kMessageBufferSize, '\0'), explanation(kExplanationBufferSize, '\0');
    cfgGetMessage(message.data(), explanation.data(), catalogs, &ca);
    return {message.c_str(), explanation.c_str()};
  }

  // The values of one of the enumerations in results.h.
  static std::vector<int> valuesOf(const std::string& name) {
    std::ifstream file(sourcePath("cfgapi/core/results.h"));
    std::stringstream source;
    source << file.rdbuf();
    const std::string text = source.str();
    const size_t start = text.find("namespace " + name + " {");
    const std::string block = text.substr(start, text.find("}", start) - start);
    std::vector<int> values;
    const std::regex value("= (-?\\d+),");
    for (auto m = std::sregex_iterator(block.begin(), block.end(), value);
         m != std::sregex_iterator(); ++m) {
      values.push_back(std::stoi((*m)[1]));
    }
    return values;
  }

  ScratchMachine machine;
};

TEST_F(Messages, EveryResultHasATextAndAnExplanationAndEveryReasonASense) {
  const std::vector<int> results = valuesOf("Result");
  ASSERT_GT(results.size(), 50u);
  for (const int code : results) {
    if (code == 0) continue;
    const auto [message, explanation] = texts(code);
    EXPECT_THAT(message, HasSubstr(formatText("CFA%04d", std::abs(code)))) << code;
    EXPECT_THAT(explanation, HasSubstr("Cause:")) << code;
    EXPECT_THAT(explanation, HasSubstr("What to do:")) << code;
  }
  const std::string reasons = texts(Result::Internal, 0, "12").second;
  for (const int reason : valuesOf("Reason")) {
    if (reason != 0) {
      EXPECT_THAT(reasons, HasSubstr(formatText("\n  %-3d ", reason))) << reason;
    }
  }
  EXPECT_THAT(texts(Result::Internal, 0, "12").first, HasSubstr("(reason 12)"));
}

TEST_F(Messages, FallBackToTheOtherPairAndWriteNothingForSuccess) {
  // The library's catalog lacks a client code: both texts come from the SQL pair.
  const auto [message, explanation] = texts(SqlCode::UnknownNode);
  EXPECT_THAT(message, HasSubstr("VYR1021E"));
  EXPECT_FALSE(explanation.empty());
  EXPECT_THAT(texts(Result::NoMemory, 1).first, HasSubstr("CFA3004E"));

  char message2[kMessageBufferSize] = "old";
  char explanation2[kExplanationBufferSize] = "old";
  sqlca ok{};
  cfgGetMessage(message2, explanation2, 0, &ok);
  EXPECT_STREQ(message2, "old");
  EXPECT_STREQ(explanation2, "old");

  sqlca ca{};
  cfgPrepareSqlca(nullptr, 1, &ca, Result::NoMemory, "cfgtest", 0);
  cfgGetMessage(nullptr, explanation2, 0, &ca);
  EXPECT_THAT(explanation2, HasSubstr("memory"));
}

}  // namespace
}  // namespace vyr::test
