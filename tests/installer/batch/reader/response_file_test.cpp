/*
 * Response file texts are parsed here and the resulting entries checked: names, values, line
 * numbers, their own statuses and the status of the file as a whole. Read writes a text to
 * setup.rsp in a temporary folder and hands its path to a ResponseFile, which the tests then query
 * by index or by name. Two table-driven suites vary the length of a line and the limits that must
 * agree with each other. The last test reads the sample from the source tree, first from memory as
 * it stands, then from disk with passwords filled in.
 */
#include "installer/batch/response/response_file.h"

#include <gmock/gmock.h>

#include <string>

#include "common/file.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

struct Read {
  // Declared before the file, so the folder outlives the object that was read from it.
  test::TemporaryDirectory directory;
  std::unique_ptr<ResponseFile> file;

  explicit Read(const std::string& text) {
    file = std::make_unique<ResponseFile>(directory.write("setup.rsp", text).c_str());
  }
  // An entry such as the one from "=x" has a null name, from which no std::string may be built, so
  // "(none)" takes its place.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (int32_t i = 0; i < file->numberOfKeywords(); ++i)
      result.push_back(file->getKeyword(i)->getName() ?: "(none)");
    return result;
  }
  int32_t status(const char* name) const { return file->getKeyword(name, 0)->getStatus(); }
};

using testing::ElementsAre;

TEST(ResponseFile, DropsRemarksBlankLinesAndKeywordsWithoutValue) {
  Read read("* a remark\n\n   # another\nCOMP =\nVYR.SVCENAME=\n");
  EXPECT_EQ(read.file->numberOfKeywords(), 0);
  EXPECT_EQ(read.file->getStatus(), ResponseStatus::Valid);
}

TEST(ResponseFile, KeepsTheLastOfAKeywordThatMayNotRepeat) {
  Read read(
      "VYR.SVCENAME = a\nPROD = SERVER_LARGE\nvyr.svcename = b\nPROD = DEV_KIT\n"
      "NOTHING = 1\nnothing = 2\n=x\n=y\n");
  EXPECT_THAT(read.names(), ElementsAre("PROD", "vyr.svcename", "PROD", "NOTHING", "nothing",
                                        "(none)", "(none)"));
  EXPECT_STREQ(read.file->getKeyword(1)->getValue(), "b");
  EXPECT_EQ(read.file->getKeyword(1)->getLineNumber(), 3);
  EXPECT_EQ(read.file->getStatus(), ResponseStatus::SomeInvalid);
  // PROD stands at 0 and 2, and the 1 passes over the first of them.
  EXPECT_EQ(read.file->getKeywordIndex("PROD", 1), 2);
  EXPECT_EQ(read.file->getKeywordIndex(nullptr, 0), -1);
  EXPECT_EQ(read.file->getKeyword(7), nullptr);
  EXPECT_EQ(read.file->getKeyword(-1), nullptr);
}

TEST(ResponseFile, ForgetsAnInvalidLineThatALaterOneReplaces) {
  // The status follows the entries that remain: the refused 0 is gone once 10 takes its place.
  Read read("VYR.MAXAGENTS = 0\nVYR.MAXAGENTS = 10\n");
  EXPECT_EQ(read.file->numberOfKeywords(), 1);
  EXPECT_EQ(read.file->getStatus(), ResponseStatus::Valid);
}

struct LengthCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string line;
  int32_t status;  // of the entry of line 1
};

class LineLengths : public testing::TestWithParam<LengthCase> {};

// A line is read whole whatever its length: one over the limit is one refused entry, and nothing
// of its tail becomes a line of its own.
TEST_P(LineLengths, AreOneLineEach) {
  const LengthCase& c = GetParam();
  Read read(c.line + "\nVYR.SVCENAME = a\n");
  ASSERT_EQ(read.file->numberOfKeywords(), 2) << c.name;
  EXPECT_EQ(read.file->getKeyword(0)->getLineNumber(), 1);
  EXPECT_EQ(read.file->getKeyword(0)->getStatus(), c.status);
  EXPECT_STREQ(read.file->getKeyword(1)->getName(), "VYR.SVCENAME");
  EXPECT_EQ(read.file->getKeyword(1)->getLineNumber(), 2);
  EXPECT_EQ(read.file->getStatus(),
            c.status == KeywordStatus::Valid ? ResponseStatus::Valid : ResponseStatus::SomeInvalid);
}

// The name, the blanks and the equals sign take 16 bytes, so 1007 letters fill the line to 1023
// bytes, its line end not counted.
const std::string kLongest = "VYR.DFTDBPATH = " + std::string(1023 - 16, 'p');

// In SmuggledKeyword the first name and its " = " take 17 bytes and 17 + 1006 = 1023, so the
// second keyword starts exactly where a reader that stops at the limit would go on. LongRemark
// shows that a remark over the limit is kept as a refused entry, where a short one is dropped.
INSTANTIATE_TEST_SUITE_P(
    Limit, LineLengths,
    testing::Values(
        LengthCase{"Longest", kLongest, KeywordStatus::Valid},
        LengthCase{"OneByteMore", kLongest + "p", KeywordStatus::InvalidValue},
        LengthCase{"MuchLonger", kLongest + std::string(5000, 'p'), KeywordStatus::InvalidValue},
        LengthCase{"SmuggledKeyword",
                   "VYR.VYRLIBPATH = " + std::string(1006, 'l') + "VYR.HOME_DIRECTORY = /srv/x",
                   KeywordStatus::InvalidValue},
        LengthCase{"LongRemark", "# " + std::string(1100, 'r'), KeywordStatus::NotKeyword},
        LengthCase{"LongUnknownLine", std::string(1500, 'x'), KeywordStatus::NotKeyword}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(ResponseFile, KeepsTheLongestLineWholeAndALongerOneRefusedBesideItsRepeat) {
  Read exact(kLongest + "\n");
  ASSERT_EQ(exact.file->numberOfKeywords(), 1);
  EXPECT_EQ(std::string(exact.file->getKeyword(0)->getValue()).size(), 1023u - 16);
  // A later line of the same name does not make an over-long one go unreported.
  Read repeated(kLongest + "pp\n" + "VYR.DFTDBPATH = /db\n");
  ASSERT_EQ(repeated.file->numberOfKeywords(), 2);
  EXPECT_EQ(repeated.file->getKeyword(0)->getStatus(), KeywordStatus::InvalidValue);
  EXPECT_EQ(repeated.file->getStatus(), ResponseStatus::SomeInvalid);
}

TEST(ResponseFile, ResolvesAProfileAgainstItsOwnFolder) {
  // Used for its folder alone; the setup.rsp written below replaces this empty one.
  Read read("");
  read.directory.write("client.ini", "[x]\n");
  ResponseFile file(
      read.directory.write("setup.rsp", "VYR.CLIENT_IMPORT_PROFILE = client.ini\n").c_str());
  ASSERT_EQ(file.getStatus(), ResponseStatus::Valid);
  // The relative name comes back as a path in the response file's folder, whatever the working
  // directory is.
  EXPECT_EQ(file.getKeyword(0)->getValue(), read.directory.path("client.ini"));
}

TEST(ResponseFile, TellsAFileThatDoesNotOpenFromAStreamThatFails) {
  EXPECT_EQ(ResponseFile("/nonexistent/setup.rsp").getStatus(), ResponseStatus::NotOpened);
  // The casts choose between the constructors for a path and for a stream; a bare nullptr would
  // fit both.
  EXPECT_EQ(ResponseFile(static_cast<const char*>(nullptr)).getStatus(), ResponseStatus::NotOpened);
  EXPECT_EQ(ResponseFile(static_cast<FILE*>(nullptr)).getStatus(), ResponseStatus::ReadError);
  // Opening a folder for reading succeeds on Linux, but the first read from it fails, which gives
  // an open stream with a read error.
  FILE* directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  ResponseFile unreadable(directory);
  EXPECT_EQ(unreadable.getStatus(), ResponseStatus::ReadError);
  EXPECT_TRUE(unreadable.getFileName().empty());
  // A stream passed in stays the caller's to close.
  std::fclose(directory);
}

struct CrossCase {
  std::string text;
  // In the order of the lines in the text, since the comparison is by position.
  std::vector<const char*> invalid;
};

class CrossChecks : public testing::TestWithParam<CrossCase> {};

TEST_P(CrossChecks, InvalidateTheValuesThatDoNotFitTogether) {
  Read read(GetParam().text);
  std::vector<std::string> invalid;
  for (int32_t i = 0; i < read.file->numberOfKeywords(); ++i)
    if (read.file->getKeyword(i)->getStatus() != KeywordStatus::Valid)
      invalid.push_back(read.file->getKeyword(i)->getName());
  EXPECT_THAT(invalid, testing::ElementsAreArray(GetParam().invalid)) << GetParam().text;
  EXPECT_EQ(read.file->getStatus(),
            invalid.empty() ? ResponseStatus::Valid : ResponseStatus::SomeInvalid);
}

const std::string kLongName(200, 'o');

// Each value that takes part in a broken limit is refused, not just one of them: 60 + 50 is more
// than 100 agents, so all three lines are named. The directory names are measured together: 200 +
// 4 + 53 = 257 is too long, while 200 + 4 + 51 = 255 still fits.
INSTANTIATE_TEST_SUITE_P(
    Limits, CrossChecks,
    testing::Values(
        CrossCase{"VYR.FCM_NUM_ANCHORS = 200\nVYR.FCM_NUM_RQB = 150\n",
                  {"VYR.FCM_NUM_ANCHORS", "VYR.FCM_NUM_RQB"}},
        CrossCase{"CTLSRV.FCM_NUM_CONNECT = 200\nCTLSRV.FCM_NUM_RQB = 150\n",
                  {"CTLSRV.FCM_NUM_CONNECT", "CTLSRV.FCM_NUM_RQB"}},
        CrossCase{"VYR.MAX_COORDAGENTS = -1\nVYR.MAXAGENTS = 200\nVYR.NUM_INITAGENTS = 50\n"
                  "VYR.MAXCAGENTS = 160\n",
                  {"VYR.MAX_COORDAGENTS", "VYR.MAXCAGENTS"}},
        CrossCase{"VYR.MAX_COORDAGENTS = -1\nVYR.MAXCAGENTS = 160\n",
                  {"VYR.MAX_COORDAGENTS", "VYR.MAXCAGENTS"}},
        CrossCase{"VYR.MAX_COORDAGENTS = -1\nVYR.MAXCAGENTS = -1\nVYR.MAXDARI = 0\n",
                  {"VYR.MAX_COORDAGENTS", "VYR.MAXDARI"}},
        CrossCase{"VYR.MAX_COORDAGENTS = 100\nVYR.MAX_LOGICAGENTS = -1\n", {}},
        CrossCase{"VYR.MAX_COORDAGENTS = 100\nVYR.MAX_LOGICAGENTS = 50\n",
                  {"VYR.MAX_COORDAGENTS", "VYR.MAX_LOGICAGENTS"}},
        CrossCase{"VYR.MAXAGENTS = 100\nVYR.MAX_COORDAGENTS = 60\nVYR.NUM_INITAGENTS = 50\n",
                  {"VYR.MAXAGENTS", "VYR.MAX_COORDAGENTS", "VYR.NUM_INITAGENTS"}},
        CrossCase{"VYR.MAXAGENTS = 100\nVYR.MAXDARI = 101\n", {"VYR.MAXAGENTS", "VYR.MAXDARI"}},
        // an invalid limit takes no part
        CrossCase{"VYR.MAXAGENTS = 0\nVYR.MAXDARI = 101\n", {"VYR.MAXAGENTS"}},
        // the data-links manager's keywords are never taken
        CrossCase{"TXMG.TXMG_BACKUP_TARGET = vlt\nTXMG.TXMG_BACKUP_DIR_NAME = /b\n",
                  {"TXMG.TXMG_BACKUP_TARGET", "TXMG.TXMG_BACKUP_DIR_NAME"}},
        CrossCase{"VYR.DIR_OBJ_NAME = " + kLongName + "\nVYR.DIR_PATH_NAME = /.:/" +
                      std::string(53, 'p') + "\n",
                  {"VYR.DIR_OBJ_NAME", "VYR.DIR_PATH_NAME"}},
        CrossCase{"VYR.DIR_OBJ_NAME = " + kLongName + "\nVYR.DIR_PATH_NAME = /.:/" +
                      std::string(51, 'p') + "\n",
                  {}}));

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

TEST(SampleResponseFile, ReadsCleanlyOnceItsPasswordsArePutIn) {
  const std::string sample =
      readFile(test::sourcePath("installer/batch/sample/server.rsp")).value();
  // The stream reads straight from the string's memory, so the string must outlive it; mode "r"
  // keeps the const_cast from leading to a write.
  FILE* stream = fmemopen(const_cast<char*>(sample.data()), sample.size(), "r");
  EXPECT_EQ(ResponseFile(stream).getStatus(), ResponseStatus::SomeInvalid)
      << "its placeholders are no passwords";
  std::fclose(stream);
  std::string filled = sample;
  // Each placeholder must occur in the sample: if one were missing, find would give npos and
  // replace would throw.
  for (const char* placeholder :
       {"@@OWNER-PASSWORD@@", "@@FENCED-PASSWORD@@", "@@ADMIN-PASSWORD@@"})
    filled.replace(filled.find(placeholder), std::string_view(placeholder).size(), "Pw12345");
  test::TemporaryDirectory directory;
  ResponseFile file(directory.write("server.rsp", filled).c_str());
  EXPECT_EQ(file.getStatus(), ResponseStatus::Valid);
  // An empty file is Valid too, so the count shows that the sample was really read.
  EXPECT_GT(file.numberOfKeywords(), 20);
}

}  // namespace
}  // namespace vyr
