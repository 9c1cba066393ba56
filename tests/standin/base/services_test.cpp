// Queues, files, texts and diagnostics.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <regex>

#include "common/field.h"
#include "common/file.h"
#include "common/trace.h"
#include "platform/libvyr.h"
#include "standin/machine/queue.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

// The sender queues 300 messages of 4100 bytes, about 1.2 MB, with no reader present, and closes
// before the receiver opens. The queue itself must therefore hold them, whole and in order.
TEST(Queue, HoldsAWholeAnswerAfterItsWriterHasGone) {
  const ScratchMachine machine;
  struct {
    // The length counts the bytes that follow it: 1025 words of 4 bytes make 4100.
    uint32_t length = 4100;
    uint32_t words[1025] = {};
  } message;
  sqlo_que_desc queue{};
  EXPECT_EQ(sqloOpenQue("q", QueueMode::Send, &queue), OsError::NotFound);
  ASSERT_EQ(standin::createQueue(standin::Machine::local(), "q"), 0);
  ASSERT_EQ(sqloOpenQue("q", QueueMode::Send, &queue), 0);
  // The loop counter is the message's own last word, so each message carries its number at its far
  // end and a cut one would not pass the check on receipt.
  for (uint32_t& i = message.words[1024]; i < 300; ++i) {
    ASSERT_EQ(sqlowque(&queue, &message, kQueueWriteOption), 0);
  }
  sqlocque(&queue);

  ASSERT_EQ(sqloOpenQue("q", QueueMode::Receive, &queue), 0);
  // On receiving, the length goes in as the room available. The refused read must leave message 0
  // queued, because the loop below expects it first.
  message.length = 16;
  EXPECT_EQ(sqlorque2(&queue, &message, kQueueReadOption, 0), OsError::BufferTooSmall);
  for (uint32_t i = 0; i < 300; ++i) {
    message.length = 4100;
    ASSERT_EQ(sqlorque2(&queue, &message, kQueueReadOption, kWaitForever), 0);
    ASSERT_EQ(message.words[1024], i);
  }
  // The queue is empty by now, so the wait has to be finite; kWaitForever would hang here.
  EXPECT_EQ(sqlorque2(&queue, &message, kQueueReadOption, 1), OsError::TimedOut);
  sqlocque(&queue);

  chmod(machine.path("var/vyr/v71/queues/q").c_str(), 0644);
  EXPECT_EQ(sqloOpenQue("q", QueueMode::Send, &queue), OsError::AccessDenied);
  EXPECT_EQ(sqloOpenQue("../default.env", QueueMode::Send, &queue), OsError::BadPath);
}

TEST(Files, ASearchComesInBatchesAndOnlyTheStarIsSpecial) {
  const TemporaryDirectory directory;
  for (const char* name : {"b.prf", "a.prf", "c.prf", "[a].txt"}) directory.write(name, "");
  sqlo_find_handle search = nullptr;
  sqlo_find_entry entries[2];
  // The count goes in as the room in entries and comes back as the number found.
  uint32_t count = 2;
  const auto findFirst = [&](const char* pattern) {
    count = 2;
    return sqlofindf2(directory.path(pattern).c_str(), &search, entries, &count, kFindAnyEntry);
  };
  ASSERT_EQ(findFirst("*.prf"), 0);
  // The first batch is a.prf and b.prf, although b.prf was written first, which leaves c.prf for
  // the second batch.
  EXPECT_STREQ(entries[1].name, "b.prf");
  EXPECT_EQ(sqlofindn2(search, entries, &count, kFindAnyEntry), 0);
  EXPECT_EQ(count, 1U);
  EXPECT_EQ(sqlofindn2(search, entries, &count, kFindAnyEntry), OsError::EndOfFile);
  sqlofindclose(search);

  // As a character class, [a] would match a.prf. Taken literally it matches nothing, which is
  // reported differently from the missing folder below.
  EXPECT_EQ(findFirst("[a].prf"), OsError::EndOfFile);
  EXPECT_EQ(findFirst("nowhere/*"), OsError::NoSuchDirectory);
}

TEST(Files, AnExclusiveFileHasOneUser) {
  const TemporaryDirectory directory;
  const std::string path = directory.write("file", "hello");
  constexpr uint32_t kOptions = OpenOption::Read | OpenOption::Exclusive;
  sqlo_file file = -1, second = -1;
  ASSERT_EQ(sqloopenp(path.c_str(), kOptions, 0, &file), 0);
  EXPECT_EQ(sqloopenp(path.c_str(), kOptions, 0, &second), OsError::InUse);

  char buffer[16];
  size_t count = 0;
  // Two back from the end of the five letters of "hello" is offset 3. The read then asks for 16
  // bytes, gets "lo" and still succeeds.
  sqlochgfileptr(file, -2, SeekOrigin::End, nullptr);
  EXPECT_EQ(sqloread(file, buffer, sizeof buffer, &count), 0);
  EXPECT_EQ(std::string(buffer, count), "lo");
  EXPECT_EQ(sqloclose(file), 0);
}

TEST(Messages, PutInTokensAndWrap) {
  sqlca ca{};
  ca.sqlcode = SqlCode::ValueOutOfRange;
  char text[200];
  // Tokens are separated by the byte FF, and a closing separator makes no difference. The %1
  // inside the second token must come out as it is, not be replaced in its turn.
  for (const std::string_view tokens : {"NUMDB\xFF%1 or 2\xFF", "NUMDB\xFF%1 or 2"}) {
    // The copy adds no terminator, so sqlerrml alone marks the end. In the second pass the closing
    // FF of the first still lies just behind it.
    ca.sqlerrml = static_cast<int16_t>(tokens.copy(ca.sqlerrmc, tokens.size()));
    // At width 28 the first line fits exactly, ending in NUMDB. The second has 27 characters, and
    // " or" would make it 30.
    EXPECT_GT(sqlaintp_api(text, sizeof text, 28, kSqlTextCatalog, &ca), 0);
    EXPECT_STREQ(text, "VYR5130E The value for NUMDB\nis not allowed. It takes %1\nor 2.\n");
  }
  // Nine bytes hold eight characters and the terminator, and the result counts the characters
  // without it.
  EXPECT_EQ(sqlaintp_api(text, 9, 0, kSqlTextCatalog, &ca), 8);
  ca.sqlcode = -77777;
  EXPECT_EQ(sqlaintp_api(text, sizeof text, 0, kSqlTextCatalog, &ca), MessageError::NoSuchMessage);
}

TEST(Messages, EverySqlcodeHasATextAndAnExplanation) {
  const std::string header = readFile(sourcePath("platform/sqlcode.h")).value();
  // The pattern takes the nonzero values of the enumeration as they stand in the header, so a
  // newly added code is tested without a change here.
  const std::regex code("= (-?[1-9][0-9]*),");
  char text[8192];
  for (std::sregex_iterator match(header.begin(), header.end(), code), end; match != end; ++match) {
    for (const char* catalog : {kSqlTextCatalog, kSqlHelpCatalog}) {
      // The catalogs are keyed by the number without its sign: -204 is looked up as 204.
      const int number = std::abs(std::stoi((*match)[1]));
      EXPECT_EQ(sqlogmsg(catalog, number, 0, nullptr, text, sizeof text, nullptr, 0), 0) << number;
    }
  }
}

TEST(CodePages, ConvertOrSayWhyNot) {
  char out[8];
  size_t size = 0;
  const auto convert = [&](std::string_view text) {
    return sqloConvertText(CodePage::Utf8, CodePage::Ucs2, text.data(), text.size(), out,
                           sizeof out, &size);
  };
  ASSERT_EQ(convert("a€"), 0);
  // Big-endian UCS-2: 00 61 for the letter and 20 AC for the euro sign. The explicit size is
  // needed because the first byte is zero.
  EXPECT_EQ(std::string(out, size), std::string("\0a\x20\xAC", 4));
  // Five characters need ten bytes, two more than the buffer has.
  EXPECT_EQ(convert("abcde"), OsError::BufferTooSmall);
  EXPECT_EQ(convert("\xFF"), OsError::Unconvertible);
}

TEST(Diagnostics, TheTraceFollowsItsSwitchAndTheLogItsPath) {
  const ScratchMachine machine;
  const auto work = [] {
    sqlca ca;
    sqleCommonInitializationForAPIs(&ca);
    TraceScope trace(95, 7);
    trace.data(1, "name", 42);
    trace.logFailure(2, "It failed: rc = ", trace.leave(-5));
  };
  work();
  EXPECT_EQ(sqltevents[0], 0U);
  EXPECT_THAT(machine.diagnosticLog(), HasSubstr("function 7 probe 2\nIt failed: rc = -5\n"));

  constexpr char kTrace[] = "home/inst1/sqllib/vyrdump/vyrtrace.live";
  // The file's mere presence is the switch: it is empty when work() runs again, and that run fills
  // it.
  machine.write(kTrace, "");
  mustRun({"vyr", "update", "dbm", "cfg", "using", "diagpath", machine.path("etc")});
  work();
  EXPECT_THAT(machine.read(kTrace),
              testing::ContainsRegex("entry.*probe 1 \\[name\\] \\[42\\].*exit.*254 \\[-5\\]"));
  EXPECT_THAT(machine.read("etc/vyrdiag.log"), HasSubstr("It failed"));
}

}  // namespace
}  // namespace vyr::test
