#include "extensions/libjbind/message_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/system.h"
#include "tests/support/command.h"
#include "tests/support/faults.h"
#include "tests/support/scratch_machine.h"

namespace vyr::sqlj {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using vyr::test::TemporaryDirectory;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  for (std::string_view line : split(text, '\n')) all.emplace_back(line);
  return all;
}

class MessageFileTest : public testing::Test {
 protected:
  std::string open() {
    const std::string path = directory.path("listing.txt");
    EXPECT_EQ(jsqlErrorInit(path, "Acct.sqlj", "Acct_SJProfile0", &ca), 0);
    return path;
  }

  TemporaryDirectory directory;
  sqlca ca{};
};

TEST_F(MessageFileTest, TheListingHasAHeaderMessagesAndASummary) {
  const std::string path = open();
  EXPECT_EQ(jsql_error_init, 1);
  const std::string_view tokens[] = {"DATETIME"};
  jsqlPrepareSqlca(&ca, 21, tokens);
  jsqlReporter(&ca, 0, 0);
  jsqlProcessError(&ca, -4911, "", "", "", 7, 1234);
  jsqlProcessError(&ca, 21, "DYNAMICRULES", "", "", 3, 12);
  EXPECT_EQ(error_cb->errorCount, 1);
  EXPECT_EQ(error_cb->warningCount, 3);
  EXPECT_EQ(jsqlErrorTerminate(&ca), 0);
  EXPECT_EQ(jsql_error_init, 0);

  const std::vector<std::string> listing = lines(readFile(path).value());
  ASSERT_GE(listing.size(), 10U);
  EXPECT_EQ(listing[0], "");
  EXPECT_THAT(listing[1], HasSubstr("Profile: Acct_SJProfile0"));
  EXPECT_THAT(listing[2], HasSubstr("Source file: Acct.sqlj"));
  EXPECT_EQ(listing[3], "");
  EXPECT_THAT(listing[4], HasSubstr("Entry   Line    Message"));
  EXPECT_EQ(listing[5],
            std::string(6, '-') + "  " + std::string(6, '-') + "  " + std::string(60, '-'));
  EXPECT_THAT(listing[6], StartsWith(std::string(16, ' ') + "VYR0060W"));
  EXPECT_THAT(listing[7], StartsWith(std::string(16, ' ') + "VYR0021W"));
  EXPECT_THAT(listing[7], HasSubstr("DATETIME"));
  // A text of several lines goes on 26 blanks in.
  EXPECT_EQ(listing[8], std::string(26, ' ') + "that SQLJ needs.");
  EXPECT_THAT(listing[9], StartsWith("    7    1234   VYR4911E"));
  EXPECT_THAT(listing[10], StartsWith("    3      12   VYR0021W"));
  EXPECT_THAT(readFile(path).value(), HasSubstr("1 errors and 2 warnings were found."));
}

TEST_F(MessageFileTest, TheErrorLimitIsLeftOutOfTheSummary) {
  const std::string path = open();
  for (int i = 0; i < kMaxErrors; ++i) jsqlProcessError(&ca, -4911, "", "", "", i, 1);
  jsqlProcessError(&ca, -89, "", "", "", 0, 0);
  jsql_exceed_max_err = 1;
  jsqlErrorTerminate(&ca);
  const std::string text = readFile(path).value();
  EXPECT_THAT(text, HasSubstr("VYR0089E"));
  EXPECT_THAT(text, HasSubstr("VYR0092E"));
  EXPECT_THAT(text, HasSubstr("100 errors and 0 warnings"));
}

TEST_F(MessageFileTest, WithoutAFileTheListingGoesToStandardOutput) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(jsqlErrorInit("", "Acct.sqlj", "Acct_SJProfile0", &ca), 0);
  const std::string path = error_cb->fileName;
  EXPECT_THAT(path, StartsWith("/tmp/vyr"));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  EXPECT_EQ(jsqlErrorTerminate(&ca), 0);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Profile: Acct_SJProfile0"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MessageFileTest, BadSetUpGivesItsCode) {
  EXPECT_EQ(jsqlErrorInit("x", "", "profile", &ca), ListingError::MissingArgument);
  EXPECT_EQ(jsqlErrorInit("x", "source", "", &ca), ListingError::MissingArgument);
  EXPECT_EQ(jsqlErrorInit(directory.path("no/such/dir"), "s", "p", &ca), ListingError::CannotOpen);
  EXPECT_EQ(jsql_error_init, 0);
  EXPECT_EQ(jsqlReporter(&ca, 0, 0), -1);
  EXPECT_EQ(jsqlReporter(nullptr, 0, 0), ListingError::MissingArgument);
}

TEST_F(MessageFileTest, AFailedSetUpLeavesNoListingOfItsOwnBehind) {
  {
    const vyr::test::Faults noBuffer(1);
    EXPECT_EQ(jsqlErrorInit("", "Acct.sqlj", "Acct_SJProfile0", &ca), ListingError::NoBuffer);
    EXPECT_STREQ(noBuffer.victim(), "sqlogmblk");
  }
  EXPECT_THAT(error_cb->fileName, StartsWith("/tmp/vyr"));
  EXPECT_FALSE(std::filesystem::exists(error_cb->fileName));
  EXPECT_EQ(jsql_error_init, 0);
}

TEST(PrepareSqlcaTest, TokensAreCutToTheArea) {
  sqlca ca{};
  const std::string a(40, 'a'), b(40, 'b'), c(10, 'c');
  const std::string_view tokens[] = {a, b, c};
  jsqlPrepareSqlca(&ca, -4911, tokens);
  EXPECT_EQ(ca.sqlerrml, 70);
  EXPECT_EQ(std::string(ca.sqlerrmc, 70), a + "\xFF" + std::string(29, 'b'));
  EXPECT_EQ(std::string(ca.sqlstate, 5), "     ");
}

TEST_F(MessageFileTest, UnusedOptionsAreNamedInAsFewMessagesAsFit) {
  const std::string path = open();
  sqlca warning{};
  std::vector<std::string> numbers(12, "7");
  numbers.push_back("34");
  std::string area;
  for (const std::string& number : numbers) area += number + "\xFF";
  std::memcpy(warning.sqlerrmc, area.data(), area.size());
  warning.sqlerrml = static_cast<int16_t>(area.size());
  warning.sqlcode = 20;
  EXPECT_EQ(jsqlReportWarn20(&warning), 0);
  jsqlErrorTerminate(&ca);
  std::string text = readFile(path).value();
  for (size_t at; (at = text.find("\n" + std::string(26, ' '))) != text.npos;) {
    text.replace(at, 27, " ");
  }
  // Seven names of eight letters and their blanks fill one message; the rest go to a second.
  EXPECT_THAT(text, HasSubstr("used: BLOCKING BLOCKING BLOCKING BLOCKING BLOCKING BLOCKING "
                              "BLOCKING\n"));
  EXPECT_EQ(error_cb->warningCount, 1 + 2 + 1);
  EXPECT_THAT(text, HasSubstr("used: BLOCKING BLOCKING BLOCKING BLOCKING BLOCKING QUALIFIER\n"));
}

}  // namespace
}  // namespace vyr::sqlj

// The memory service, made to fail when a test asks.
int sqlogmblk(int pool, size_t size, int options, void** block) {
  if (vyr::test::Faults::strikes(__func__)) return -1;
  return REAL(sqlogmblk)(pool, size, options, block);
}
