#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/exit_status.h"
#include "common/field.h"
#include "common/file.h"
#include "common/process.h"
#include "common/quote.h"
#include "common/text.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

TEST(Field, CutsAndLeavesNoOldBytes) {
  char field[4];
  EXPECT_FALSE(copyField(field, "abcdef"));
  EXPECT_STREQ(field, "abc");
  EXPECT_TRUE(copyField(field, "x"));
  EXPECT_THAT(field, ElementsAre('x', 0, 0, 0));

  padField(field, "ab");
  EXPECT_THAT(field, ElementsAre('a', 'b', ' ', ' '));
  EXPECT_EQ(paddedText(field), "ab");
  padField(field, "abcdef");
  EXPECT_EQ(fieldText(field), "abcd");
}

// What a parent sees is the status's low eight bits: a failure must never look like 0 there.
TEST(ExitStatus, AFailureNeverReadsAsSuccess) {
  const std::pair<int, int> cases[] = {{0, 0}, {33, 33}, {-3000, -3000}, {-1024, 1}, {512, 1}};
  for (const auto& [result, status] : cases) {
    EXPECT_EQ(vyr::exitStatusOf(result), status) << result;
    if (result != 0) {
      EXPECT_NE(vyr::exitStatusOf(result) & 0xFF, 0) << result;
    }
  }
}

TEST(Text, SplitsAndParsesStrictly) {
  EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b"));
  EXPECT_THAT(words("  a \t b\n"), ElementsAre("a", "b"));
  EXPECT_EQ(parseNumber<int16_t>("-12"), -12);
  for (const char* bad : {"", "12x", " 1", "40000"}) EXPECT_FALSE(parseNumber<int16_t>(bad)) << bad;
}

TEST(Quote, AShellReadsBackTheLiteral) {
  for (const char* value : {"plain", "", "two words", "it's", "'", "$HOME `id` \\ \"x\"", "a\nb"}) {
    const std::string word = shellWord(value);
    EXPECT_EQ(run({"sh", "-c", "printf %s " + word}).output, value) << word;
    const std::string piece = "'" + shellQuotedInside(value) + "'";
    EXPECT_EQ(run({"sh", "-c", "printf %s " + piece}).output, value) << piece;
  }
  EXPECT_EQ(shellWord("inst1"), "inst1");
}

TEST(Quote, DoublesTheQuoteOfAnSqlConstantOrName) {
  EXPECT_EQ(sqlString("O'Brien"), "'O''Brien'");
  EXPECT_EQ(sqlString(""), "''");
  EXPECT_EQ(sqlName("my \"table\""), "\"my \"\"table\"\"\"");
  EXPECT_EQ(sqlNameInside("a\"b"), "a\"\"b");
}

TEST(ReplaceFile, KeepsTheMode) {
  const TemporaryDirectory directory;
  const std::string path = directory.write("secret", "old");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(replaceFile(path, "new"));
  EXPECT_EQ(mustRun({"stat", "-c", "%a", path}), "640\n");
  EXPECT_EQ(mustRun({"ls", directory.path()}), "secret\n");
  EXPECT_EQ(directory.read("secret"), "new");
}

TEST(ReplaceFile, LeavesAPipeOrAFolderInItsPlace) {
  const TemporaryDirectory directory;
  const std::string pipe = directory.path() + "/pipe", folder = directory.path() + "/folder";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  for (const std::string& path : {pipe, folder}) {
    EXPECT_FALSE(replaceFile(path, "text")) << path;
    EXPECT_EQ(errno, EINVAL);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode)) << path;
  }
  EXPECT_EQ(mustRun({"ls", directory.path()}), "folder\npipe\n");
}

TEST(ChangeOwner, TakesAFileAFolderOrAPipeAndRefusesALink) {
  const TemporaryDirectory directory;
  const std::string file = directory.write("file", "x"), pipe = directory.path() + "/pipe",
                    folder = directory.path() + "/folder", link = directory.path() + "/link";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  // Only root gives a file away; anyone may give one's own file to oneself.
  for (const std::string& path : {file, pipe, folder})
    EXPECT_TRUE(changeOwner(path, getuid(), getgid())) << path;
  EXPECT_FALSE(changeOwner(link, getuid(), getgid()));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_FALSE(changeOwner(directory.path() + "/none", getuid(), getgid()));
}

TEST(Child, GetsItsSetupAndAFailedStartIsReported) {
  const CommandResult result = run({"sh", "-c", "echo $HOME $PWD; cat"}, "input",
                                   {.directory = "/usr", .environment = {"HOME=/elsewhere"}});
  EXPECT_EQ(result.output, "/elsewhere /usr\ninput");
  EXPECT_FALSE(startChild({"/no/such/program"}));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace vyr::test
