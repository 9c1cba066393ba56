// The engine's file, shell, log and report services.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "installer/engine/locale_width.h"
#include "installer/engine/log.h"
#include "installer/engine/shell.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

using test::TemporaryDirectory;

// GetToken returns the text before the delimiter and consumes the delimiter itself, so quoted and
// unquoted stretches alternate. The last token, a bare newline, is ended by the end of the file
// and not by a quote, and only then does IsEOF hold.
TEST(VYRIIO, TokensNeverSplitACharacterAndLinesEnd) {
  const TemporaryDirectory directory;
  VYRIIO file;
  ASSERT_TRUE(file.Open(directory.write("pairs", " A \"x y\"\nB \"z\"\n").c_str(), "r"));
  EXPECT_STREQ(file.GetToken('"'), " A ");
  EXPECT_STREQ(file.GetToken('"'), "x y");
  EXPECT_STREQ(file.GetToken('"'), "\nB ");
  EXPECT_STREQ(file.GetToken('"'), "z");
  EXPECT_STREQ(file.GetToken('"'), "\n");
  EXPECT_TRUE(file.IsEOF());

  // The byte 0x22 is also the double quote. Under locale type 2 the byte 0x8F opens a three-byte
  // character, so the first 0x22 belongs to that character and the token runs on to the second
  // one. Under type 0 each byte stands alone and the token ends after two bytes.
  const std::string wide = directory.write("wide", "\x8F\xA2\x22\x41\x22");
  setLocaleType(2);
  ASSERT_TRUE(file.Open(wide.c_str(), "r"));
  EXPECT_STREQ(file.GetToken('"'), "\x8F\xA2\x22\x41");
  setLocaleType(0);
  file.Close();
  ASSERT_TRUE(file.Open(wide.c_str(), "r"));
  EXPECT_STREQ(file.GetToken('"'), "\x8F\xA2");
}

TEST(VYRIIO, ReadsByLineAndGivesUpOnADirectory) {
  const TemporaryDirectory directory;
  VYRIIO file;
  ASSERT_TRUE(
      file.Open(directory.write("two", "one\n" + std::string(1500, 'x') + "\n").c_str(), "r"));
  EXPECT_STREQ(file.Read(1), "one\n");
  // The long line has 1501 characters with its newline. One Read hands out at most 1023 of them
  // and the next Read the remaining 478, so a caller must not take each Read for a whole line.
  EXPECT_EQ(std::string(file.Read()).size(), 1023u);
  EXPECT_EQ(std::string(file.Read()).size(), 478u);
  EXPECT_STREQ(file.Read(4), "") << "past the last line";
  EXPECT_EQ(file.Size(directory.path("none").c_str()), -1);
  // A directory can be opened for reading, but reads from it fail. Grep has to give up on that,
  // and IsEOF has to turn true after a failed read, or the loop below would never end.
  ASSERT_TRUE(file.Open("/", "r"));
  EXPECT_FALSE(file.Grep("x"));
  while (!file.IsEOF()) file.Read();
}

TEST(VYRIIO, RefusesASharedFileThatIsNotPlainlyItsOwn) {
  const TemporaryDirectory directory;  // below /tmp, so the checks apply
  const std::string fifo = directory.path("fifo");
  // Nobody holds the other end of this FIFO, so a plain blocking open would hang the test in
  // either mode.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string linked = directory.write("linked", "secret\n");
  const std::string alias = directory.path("alias");
  // A hard link gives the same file a second name, which raises its link count to 2.
  ASSERT_EQ(link(linked.c_str(), alias.c_str()), 0);
  VYRIIO file;
  for (const char* mode : {"r", "w"}) {
    EXPECT_FALSE(file.Open(fifo.c_str(), mode)) << "a FIFO neither blocks nor opens";
    EXPECT_THAT(file.Refusal(), testing::HasSubstr("not a regular file"));
    EXPECT_FALSE(file.Open(alias.c_str(), mode));
    EXPECT_THAT(file.Refusal(), testing::HasSubstr("other links"));
  }
  // Mode "w" empties a file on opening, so the link check has to come before the truncation.
  EXPECT_EQ(directory.read("linked"), "secret\n") << "refused before it was emptied";
  // With the alias gone the link count is 1 again, and the same file is accepted.
  ASSERT_EQ(unlink(alias.c_str()), 0);
  ASSERT_TRUE(file.Open(linked.c_str(), "r"));
  EXPECT_STREQ(file.Read(), "secret\n");
}

TEST(VYRITimer, GivesMinutesAndSecondsWithoutPadding) {
  VYRITimer timer;
  timer.TimerOn();
  // Less than a second passes between the two calls. The seconds are not padded, so the text is
  // "0:0" and not "0:00".
  EXPECT_STREQ(timer.TimerOff(), "0:0");
}

TEST(VYRIShell, RunsWordsWithoutAShellAndReportsHowTheyEnded) {
  VYRIShell shell;
  // The quotes are resolved by the word splitter, so printf gets the single argument a b, while
  // GetExecuteCommand still gives the line as it was written.
  shell.Prepare("printf %s \"a b\"");
  shell.Execute(Execution::Wait);
  EXPECT_STREQ(shell.GetExecuteOutput(), "a b");
  EXPECT_STREQ(shell.GetExecuteCommand(), "printf %s \"a b\"");
  EXPECT_TRUE(shell.IsSuccessful());

  shell.Prepare("false");
  shell.Execute(Execution::Wait);
  EXPECT_EQ(shell.GetExecuteStatus(), Message::TaskFailure);
  EXPECT_EQ(shell.GetShellStatus(), 1);

  shell.Prepare("/no/such/program");
  shell.Execute(Execution::Wait);
  EXPECT_EQ(shell.GetExecuteStatus(), Message::TaskFailure);
  EXPECT_EQ(shell.GetShellStatus(), 2);
  // When the program cannot be started, the output holds the engine's own error text after sixteen
  // newlines, in place of anything from a child.
  EXPECT_EQ(shell.GetExecuteOutput(), std::string(16, '\n') + "Internal error: " +
                                          VYRIMessage().ExpandString(ErrorCode::ExecFailed) + "\n");
}

TEST(VYRIShell, DrainsALargeOutputWhileItWaits) {
  VYRIShell shell;
  // A million bytes are more than a pipe usually holds. A wait that did not read meanwhile would
  // leave the child blocked in its write and both sides stuck.
  shell.Prepare("head -c 1000000 /dev/urandom");
  shell.Execute(Execution::Wait);
  EXPECT_TRUE(shell.IsSuccessful());
}

TEST(VYRIShell, AKilledChildEndsAsStoppedByTheUser) {
  VYRIShell shell;
  shell.ClearMessage();
  shell.Prepare("sleep 30");
  shell.Execute(Execution::NoWait);
  shell.Peek();
  EXPECT_FALSE(shell.PeekMessage());
  const auto start = std::chrono::steady_clock::now();
  shell.Kill();
  // The child would sleep for 30 seconds, so an end within 5 shows that Kill does not sit out its
  // natural run.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(shell.GetExecuteStatus(), Message::TaskStoppedByUser);
}

TEST(VYRIShell, TheShellModeWritesBothStreamsToTheSwapFile) {
  VYRIShell shell;
  // The semicolon and the redirection need a real shell, which only this mode of the three used
  // here provides.
  shell.Prepare("echo out; echo err >&2");
  shell.Execute(Execution::ShellToo);
  EXPECT_STREQ(shell.GetExecuteOutput(), "out\nerr\n");
  EXPECT_STREQ(shell.GetParentPath("/cdrom/install/menuset"), "/cdrom/install/");
  EXPECT_STREQ(shell.GetParentPath("menuset"), "");
}

TEST(VYRIReport, ValuesEndAtColumn66AndLongLabelsAreCut) {
  VYRIReport report;
  report.Add("A", "B");
  // One label character, 64 blanks and one value character make 66 columns.
  EXPECT_EQ(report.Show(), "A" + std::string(64, ' ') + "B\n");
  report.Clear();
  report.Indent();
  report.Indent();
  report.Add(std::string(70, 'L'), "xyz");
  // Two indents take 4 columns, the cut label 55, the dots 3, the blank 1 and the value 3, which
  // again makes 66. The value is never shortened for the label's sake.
  EXPECT_EQ(report.Show(), "    " + std::string(55, 'L') + "... xyz\n");
  report.Clear();
  report.Add(std::string(10, 'L'), std::string(62, 'v'));
  // A value of 62 leaves 4 columns, just enough for the dots and a blank, so nothing of the label
  // remains even though it is short.
  EXPECT_EQ(report.Show(), "... " + std::string(62, 'v') + "\n");
  report.Clear();
  // A line that already ends in a newline does not get a second one, and an empty text still makes
  // a line.
  report.Add("line\n");
  report.Add("");
  EXPECT_STREQ(report.Show(), "line\n\n");
}

TEST(VYRILog, WritesTextsAsTheyStand) {
  const TemporaryDirectory directory;
  VYRILog log;
  log.SpoolOn(directory.path("log").c_str());
  // The percent signs would fetch values that do not exist if the text were used as a format.
  log.Log("100%s%s done");
  log.Log();
  log.SpoolOff();
  EXPECT_STREQ(log.Retrieve(), "100%s%s done\n");
}

}  // namespace
}  // namespace vyr
