#include "installer/batch/response/keyword.h"

#include <gmock/gmock.h>

#include <string>

#include "installer/batch/response/rules.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

using Status = int32_t;
constexpr Status kValid = KeywordStatus::Valid, kUnknown = KeywordStatus::NotKeyword,
                 kInvalid = KeywordStatus::InvalidValue;

struct LineCase {
  const char* line;
  Status status;
  const char* value;  // as getValue gives it; null for none
};

class KeywordLines : public testing::TestWithParam<LineCase> {};

TEST_P(KeywordLines, TakeTheStatusThatTheTableGives) {
  const LineCase& c = GetParam();
  const keyword entry(c.line, 7, nullptr);
  EXPECT_EQ(entry.getStatus(), c.status) << c.line;
  if (c.value)
    EXPECT_STREQ(entry.getValue(), c.value) << c.line;
  else
    EXPECT_EQ(entry.getValue(), nullptr) << c.line;
  EXPECT_EQ(entry.getLineNumber(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KeywordLines,
    testing::Values(
        // names, prefixes and forms
        LineCase{"vyr.maxagents = 10", kValid, "10"}, LineCase{"MAXAGENTS = 10", kUnknown, "10"},
        LineCase{"CTLSRV.MAXAGENTS=10\n", kValid, "10"},
        LineCase{"ADMIN.MAXAGENTS = 10", kUnknown, "10"},
        LineCase{"TXMG.TXMG_PORT = 2000", kUnknown, "2000"},
        LineCase{"VYR.VYRCHECKCLIENTINTERVAL = 5", kUnknown, "5"},
        LineCase{"VYR.PASSWORD = secret", kValid, "secret"},
        LineCase{"PASSWORD = secret", kUnknown, "secret"},
        LineCase{"UDF.user_name = fenced", kValid, "fenced"},
        // integers and numbers
        LineCase{"VYR.MAXCAGENTS = -1", kValid, "-1"},
        LineCase{"VYR.MAXCAGENTS = 0", kInvalid, "0"},
        LineCase{"VYR.MAXCAGENTS = 12abc", kInvalid, "12abc"},
        LineCase{"VYR.MAXCAGENTS = 99999999999", kInvalid, "99999999999"},
        LineCase{"VYR.CPUSPEED = 4.5e-7", kValid, "4.5e-7"},
        LineCase{"VYR.CPUSPEED = 2", kInvalid, "2"},
        LineCase{"VYR_LIKE_VARCHAR = yes", kValid, "yes"},
        LineCase{"VYR_LIKE_VARCHAR = 4.5", kValid, "4.5"},
        LineCase{"VYR_LIKE_VARCHAR = 5", kInvalid, "5"},
        // BLANK, words and stars
        LineCase{"VYR.DIAGPATH =   blank  ", kValid, ""},
        LineCase{"VYR.DIAGLEVEL = BLANK", kInvalid, "BLANK"},
        LineCase{"VYR.SYSADM_GROUP = qorusers", kInvalid, "qorusers"},
        LineCase{"VYR.SYSADM_GROUP = admins", kInvalid, "admins"},
        LineCase{"VYR.SYSADM_GROUP = dbadm", kValid, "dbadm"},
        LineCase{"VYR.SYSADM_GROUP = 1dbadm", kInvalid, "1dbadm"},
        LineCase{"VYR.DIR_PATH_NAME = /.:/cell/x", kValid, "/.:/cell/x"},
        LineCase{"VYR.DIR_PATH_NAME = /tmp", kInvalid, "/tmp"},
        LineCase{"VYR.FILESERVER = any thing:at/all", kValid, "any thing:at/all"},
        LineCase{"VYR.AUTHENTICATION = server", kValid, "server"},
        LineCase{"PROD = SERVER_LARGE", kValid, "SERVER_LARGE"},
        LineCase{"PROD = SERVER_HUGE", kInvalid, "SERVER_HUGE"},
        // sets
        LineCase{"VYR.IPX_SOCKET = 8AF2", kValid, "8AF2"},
        LineCase{"VYR.IPX_SOCKET = 8AG2", kInvalid, "8AG2"},
        LineCase{"VYR.IPX_SOCKET = 8AF", kInvalid, "8AF"},
        LineCase{"VYR.SVCENAME = vyr#1", kInvalid, "vyr#1"},
        LineCase{"VYR.USER_NAME = abcdefghi", kInvalid, "abcdefghi"},
        // ranges and lists
        LineCase{"VYRATLD_PORTS = 6000 : 6010", kValid, "6000 : 6010"},
        LineCase{"VYRATLD_PORTS = 6000 6010", kInvalid, "6000 6010"},
        LineCase{"VYRATLD_PORTS = 6010 : 6000", kInvalid, "6010 : 6000"},
        LineCase{"VYRATLD_PORTS = 6000:70000", kInvalid, "6000:70000"},
        LineCase{"VYRCOMM = TCPIP", kValid, "TCPIP"}, LineCase{"VYRCOMM = appc", kValid, "appc"},
        LineCase{"VYRCOMM = TCPIP,,APPC", kValid, "TCPIP,,APPC"},
        LineCase{"VYRCOMM = TCPIP, NETBIOS", kInvalid, "TCPIP, NETBIOS"},
        LineCase{"VYR_PARALLEL_IO = *", kValid, "*"},
        LineCase{"VYR_PARALLEL_IO = 1,2,4095", kValid, "1,2,4095"},
        LineCase{"VYR_PARALLEL_IO = 1,4096", kInvalid, "1,4096"},
        LineCase{"VYR_PARALLEL_IO = x*", kInvalid, "x*"},
        // the options variable
        LineCase{"VYROPTIONS = -t -ec -ffile +f", kValid, "-t -ec -ffile +f"},
        LineCase{"VYROPTIONS = -f", kInvalid, "-f"}, LineCase{"VYROPTIONS = -q", kInvalid, "-q"},
        LineCase{"VYROPTIONS = -es- +a-", kValid, "-es- +a-"},
        LineCase{"VYROPTIONS = -ex", kInvalid, "-ex"},
        LineCase{"VYR.VYROPTIONS = blank", kValid, ""},
        // the line grammar
        LineCase{"VYR.SVCENAME = a ## b", kValid, "a"},
        LineCase{"VYR.SVCENAME = a # b", kInvalid, "a # b"},
        LineCase{"NAME ** remark", kUnknown, nullptr}, LineCase{"=VALUE", kUnknown, "VALUE"},
        LineCase{"VYR. SVCENAME = a", kUnknown, "a"}, LineCase{"COMP =", kValid, nullptr},
        LineCase{"  # a remark", kValid, nullptr}, LineCase{"\t* a remark", kValid, nullptr},
        LineCase{"", kValid, nullptr}));

TEST(KeywordLines, MakeAnEntryWithoutANameFromAnEmptyName) {
  const keyword entry("=VALUE", 3, nullptr);
  EXPECT_EQ(entry.getName(), nullptr);
  const keyword remark("NAME ** remark", 4, nullptr);
  EXPECT_STREQ(remark.getName(), "NAME ");
}

TEST(KeywordLines, KeepAMultiByteCharacterOutOfTheTrim) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const keyword entry("VYR.DFTDBPATH = /data/\xc3\xa9t\xc3\xa9 \n", 1, nullptr);
  EXPECT_STREQ(entry.getValue(), "/data/\xc3\xa9t\xc3\xa9");
  const keyword invalid("VYR.DFTDBPATH\xff= x", 1, nullptr);
  EXPECT_EQ(invalid.getStatus(), kUnknown);
  std::setlocale(LC_CTYPE, "C");
}

TEST(KeywordParts, JoinThePrefixAndTheName) {
  const keyword built("VYR.", "MAXAGENTS", " 10 ", nullptr);
  EXPECT_STREQ(built.getName(), "VYR.MAXAGENTS");
  EXPECT_STREQ(built.getValue(), "10");
  EXPECT_EQ(built.getLineNumber(), kBuiltEntry);
  EXPECT_TRUE(IsValueOk("VYR.", "MAXAGENTS", "10"));
  EXPECT_FALSE(IsValueOk("VYR.", "MAXAGENTS", "0"));
  EXPECT_FALSE(IsValueOk("VYR.", "DIAGPATH", "blank"));
  EXPECT_FALSE(IsValueOk("VYR.", "DIAGPATH", "   "));
  EXPECT_FALSE(IsValueOk(nullptr, nullptr, "x"));
}

TEST(KeywordParts, RepeatOnlyWhereTheTableAllows) {
  EXPECT_TRUE(keyword("PROD = SERVER_LARGE", 1, nullptr).allowMultiple());
  EXPECT_TRUE(keyword("COMP = ADMIN_CONSOLE", 1, nullptr).allowMultiple());
  EXPECT_FALSE(keyword("VYR.SVCENAME = a", 1, nullptr).allowMultiple());
  EXPECT_FALSE(keyword().allowMultiple());
}

TEST(KeywordParts, CompareNamesWithoutRegardToCase) {
  EXPECT_EQ(strcmp_ci("Vyr.MaxAgents", "VYR.MAXAGENTS"), 0);
  EXPECT_EQ(strcmp_ci("abc", "ABD"), -1);
  EXPECT_EQ(strcmp_ci("b", "A"), 1);
  EXPECT_EQ(strcmp_ci("ab", "ABC"), -1) << "a shorter text comes first";
  EXPECT_EQ(strncmp_ci("vyr.maxagents", "VYR.MIN", 4), 0);
  EXPECT_EQ(strncmp_ci("vyr", "VYR", 10), 0) << "the end of both texts ends the comparison";
  EXPECT_EQ(strncmp_ci("vyr.a", "VYR.B", 5), -1);
}

TEST(KeywordParts, InvalidateOnlyAValidEntry) {
  keyword valid("VYR.SVCENAME = a", 1, nullptr);
  valid.invalidate();
  EXPECT_EQ(valid.getStatus(), kInvalid);
  keyword unknown("NOTHING = a", 1, nullptr);
  unknown.invalidate();
  EXPECT_EQ(unknown.getStatus(), kUnknown);
  const keyword empty;
  EXPECT_EQ(empty.getStatus(), kUnknown);
  EXPECT_EQ(empty.getLineNumber(), 0);
}

TEST(KeywordParts, RejectALongDirectoryPathByItsReservedRule) {
  const std::string path = "/.:/" + std::string(252, 'x');
  EXPECT_EQ(keyword(("VYR.DIR_PATH_NAME = " + path).c_str(), 1, nullptr).getStatus(), kInvalid);
  EXPECT_EQ(keyword(("VYR.DIR_PATH_NAME = " + path.substr(1)).c_str(), 1, nullptr).getStatus(),
            kInvalid);
  EXPECT_EQ(keyword(("VYR.DIR_PATH_NAME = " + path.substr(0, 255)).c_str(), 1, nullptr).getStatus(),
            kValid);
}

bool passes(const char* value, const char* rules) {
  RuleContext context;
  return checkRules(value, rules, context);
}

TEST(Rules, AcceptEveryValueWhenMalformed) {
  for (const char* rule : {"I(1 2)", "I(1,2", "F(x,2)", "S(1,'abc)", "S(a)", "L(1,2,'',X)",
                           "L(1,2,',',)", "L(1,2,',',X", "R(1,2)", "S(1,2,'a' 'b')"})
    EXPECT_TRUE(passes("anything", rule)) << rule;
}

TEST(Rules, ReadTheirNamesAndNumbersInEveryForm) {
  EXPECT_TRUE(passes("5", "i(1,10)"));
  EXPECT_TRUE(passes("5", "I( 1 , 10 )"));
  EXPECT_TRUE(passes("  5", "I(1,10)"));
  EXPECT_FALSE(passes("5 ", "I(1,10)"));
  EXPECT_TRUE(passes("abcdefghijklmnop", "S(0x10,020)"));
  EXPECT_FALSE(passes("abcdefghijklmnopq", "S(0x10,020)"));
  EXPECT_TRUE(passes("a'b", "S(1,3,'ab''')"));
  EXPECT_TRUE(passes("x1", "S(1,2,'x1','x')"));
  EXPECT_FALSE(passes("1x", "S(1,2,'x1','x')"));
  EXPECT_TRUE(passes("6000 6010", "R(1,65535,'')"));
  EXPECT_FALSE(passes("6000-6010", "R(1,65535,'')"));
  EXPECT_TRUE(passes("a (b)", "L(1,3,' ',S(1,3,'ab()'))"));
  EXPECT_FALSE(passes("a,b,c,d", "L(1,3,',',A B C D)"));
  EXPECT_FALSE(passes("", "L(1,3,',',A)"));
}

TEST(Rules, MatchStarsWithoutLookingBack) {
  EXPECT_TRUE(passes("abcxyz", "a*x*"));
  EXPECT_TRUE(passes("ABC", "*"));
  EXPECT_TRUE(passes("a*b", "a**b"));
  EXPECT_FALSE(passes("axb", "a**b"));
  EXPECT_FALSE(passes("xABAB", "*AB"));
  EXPECT_TRUE(passes("xAB", "*ab"));
}

TEST(Rules, FindAProfileNextToTheResponseFile) {
  test::TemporaryDirectory directory;
  directory.write("client.ini", "[x]\n");
  const std::string folder = directory.path() + "/";
  RuleContext context{folder, std::nullopt};
  EXPECT_TRUE(checkRules("client.ini", "P()", context));
  EXPECT_EQ(context.resolvedPath, folder + "client.ini");
  RuleContext missing{folder, std::nullopt};
  EXPECT_FALSE(checkRules("other.ini", "P()", missing));
  RuleContext absolute{"", std::nullopt};
  EXPECT_TRUE(checkRules((folder + "client.ini").c_str(), "P()", absolute));
  EXPECT_FALSE(absolute.resolvedPath);
  RuleContext tooLong{folder, std::nullopt};
  EXPECT_FALSE(checkRules(std::string(1024, 'x').c_str(), "P()", tooLong));
}

}  // namespace
}  // namespace vyr
