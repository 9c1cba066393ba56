/*
 * Checks the two forms in which configuration records travel: texts of blank-separated values in a
 * buffer, and framed messages on a queue. The Codec tests compare the exact text written for a
 * chain of cells or a structure, and read texts back, one of them too short for its chain. The
 * Queues fixture opens one local queue for sending and for receiving, so a test writes messages
 * and takes them off itself, in the order they were sent.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cfgapi/cfgapi.h"
#include "cfgapi/core/remote_records.h"
#include "platform/libvyr.h"
#include "standin/machine/queue.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

// Builds a linked list inside a vector. The vector gets its full size before the first link is
// set, because the links are addresses of its elements: growing it later, or copying a Chain,
// would leave them pointing at the old cells. The last cell keeps a null next.
struct Chain {
  explicit Chain(std::initializer_list<std::pair<int, int>> results) {
    cells.resize(results.size());
    size_t i = 0;
    for (const auto& [sqlcode, flag] : results) {
      cells[i] = {};
      cells[i].test.result.sqlcode = sqlcode;
      cells[i].test.result.resultFlag = flag;
      if (i > 0) cells[i - 1].next = &cells[i];
      ++i;
    }
  }
  std::vector<cfgDBConnectCell> cells;
};

TEST(Codec, WritesAndReadsTheConnectionTexts) {
  char buffer[4100];
  Chain results({{-1013, 0}, {0, 1}});
  ASSERT_EQ(cfgWriteToBuffer(CFG_REQ_CONNECT, buffer, results.cells.data()), 0);
  // Two pairs of code and flag, eleven characters at index 0 to 10, with no blank after the last.
  // The text is closed by two zero bytes, at 11 and 12.
  EXPECT_STREQ(buffer, "-1013 0 0 1");
  EXPECT_EQ(buffer[11], '\0');
  EXPECT_EQ(buffer[12], '\0');

  cfgDatabase one, two;
  one.setAlias("DB1");
  two.setAlias("DB2");
  Chain tests({{0, 0}, {0, 0}});
  tests.cells[0].test.database = &one;
  tests.cells[1].test.database = &two;
  copyField(tests.cells[0].test.userId, "u1");
  copyField(tests.cells[0].test.password, "p1");
  copyField(tests.cells[1].test.userId, "u2");
  copyField(tests.cells[1].test.password, "p2");
  // This request takes a structure that points to the chain, while CFG_REQ_CONNECT above takes the
  // first cell itself.
  cfgsTestDBConnect request{{}, tests.cells.data()};
  ASSERT_EQ(cfgWriteToBuffer(CFG_REQ_TEST_CONNECT_LIST, buffer, &request), 0);
  EXPECT_STREQ(buffer, "DB1 u1 p1 DB2 u2 p2 ");

  // A blank in a value would shift every later token: refused, the buffer untouched.
  copyField(tests.cells[1].test.password, "p 2");
  copyField(buffer, "before");
  EXPECT_EQ(cfgWriteToBuffer(CFG_REQ_TEST_CONNECT_LIST, buffer, &request), Result::Internal);
  EXPECT_STREQ(buffer, "before");
  EXPECT_EQ(cfgWriteToBuffer(19, buffer, &request), Result::Internal);

  cfgDBConnectCell first{};
  // Two groups of alias, user and password: the first fills the caller's cell, and for the second
  // the reader allocates a cell and links it.
  char text[] = "A u p B v q ";
  ASSERT_EQ(cfgReadFromBuffer(CFG_REQ_CONNECT, text, &first), 0);
  ASSERT_NE(first.next, nullptr);
  EXPECT_STREQ(first.test.database->getAlias(), "A");
  EXPECT_STREQ(first.next->test.password, "q");
  EXPECT_EQ(first.next->next, nullptr);
  // Ownership after a read: both databases were made by the reader and are deleted, the added cell
  // goes back through sqlofmblkEx, and first itself is on the stack. The database of the added
  // cell has to go before the cell that holds its address.
  delete first.next->test.database;
  sqlofmblkEx(first.next);
  delete first.test.database;

  // The cells start at 9, a value that the text does not hold, so that a result which was not
  // written would show.
  Chain three({{9, 9}, {9, 9}, {9, 9}});
  cfgsTestDBConnect answers{{}, three.cells.data()};
  char numbers[] = "0 0 -30082 0 0 1";
  ASSERT_EQ(cfgReadFromBuffer(CFG_REQ_TEST_CONNECT_LIST, numbers, &answers), 0);
  EXPECT_EQ(three.cells[1].test.result.sqlcode, -30082);
  EXPECT_EQ(three.cells[2].test.result.resultFlag, 1);

  // A text shorter than the chain leaves the reader at its end, not beyond.
  Chain more({{9, 9}, {9, 9}});
  cfgsTestDBConnect shortAnswer{{}, more.cells.data()};
  char shortText[] = "5";
  ASSERT_EQ(cfgReadFromBuffer(CFG_REQ_TEST_CONNECT_LIST, shortText, &shortAnswer), 0);
  EXPECT_EQ(more.cells[0].test.result.sqlcode, 5);
  // The one number went to the first cell. The missing ones are read as 0, and do not leave the
  // old 9 standing.
  EXPECT_EQ(more.cells[1].test.result.sqlcode, 0);
}

TEST(Codec, CarriesTheSyncPointValues) {
  struct cfgsUpdSPMParms values {};
  copyField(values.values.tpMonName, "TM");
  copyField(values.values.tmDatabase, "TMDB");
  copyField(values.values.spmName, "SPM");
  copyField(values.values.spmLogPath, "/logs");
  values.values.spmLogFileSize = 256;
  values.values.spmMaxResync = 180;
  copyField(values.spmText, "rest");
  char buffer[4100];
  // Write and read use different request numbers, 81 and 80, for the same layout. The file size,
  // 256, comes before the resync value, 180, and spmText is last.
  ASSERT_EQ(cfgWriteToBuffer(81, buffer, &values), 0);
  EXPECT_STREQ(buffer, "TM TMDB SPM /logs 256 180 rest");
  struct cfgsUpdSPMParms back {};
  ASSERT_EQ(cfgReadFromBuffer(80, buffer, &back), 0);
  EXPECT_EQ(back.values.spmMaxResync, 180);
  EXPECT_STREQ(back.values.spmLogPath, "/logs");
  EXPECT_STREQ(back.spmText, "rest");
}

class Queues : public testing::Test {
 protected:
  Queues() {
    standin::createQueue(standin::Machine::local(), "cfgtest");
    sqloOpenQue("cfgtest", QueueMode::Send, &out);
    sqloOpenQue("cfgtest", QueueMode::Receive, &in);
  }
  ~Queues() override {
    sqlocque(&out);
    sqlocque(&in);
  }

  std::vector<uint32_t> nextMessage() {
    std::vector<uint32_t> words(4104 / 4);
    // The first word is the room behind it in bytes on the call, 4104 less these 4, and the length
    // of the message afterwards. A length of 16 leaves 16 / 4 + 1 = 5 words. A failed receive, as
    // on an empty queue, gives an empty vector.
    words[0] = 4100;
    if (sqlorque2(&in, words.data(), kQueueReadOption, 0) != 0) return {};
    words.resize(words[0] / 4 + 1);
    return words;
  }

  ScratchMachine machine;
  sqlo_que_desc out{}, in{};
  sqlca ca{};
};

TEST_F(Queues, FrameWholeRecordsAndReadThemBackIntoCells) {
  std::vector<char> records(30 * kAppcRecordSize);
  for (int i = 0; i < 30; ++i) std::snprintf(&records[i * kAppcRecordSize], 10, "TP%d", i);
  ASSERT_EQ(cfgWriteToQue(&out, QueueRecord::Appc, 30, 7, records.data(), &ca), 0);
  const std::vector<uint32_t> header = nextMessage();
  ASSERT_GE(header.size(), 5u);
  EXPECT_EQ(header[0], 16u);
  // Word 3 is the number of record messages that follow, here two for 30 records, and word 4 is
  // the caller's own value. Taking the header off the queue first is necessary, since
  // cfgReadFromQue is given the 2 and expects to find records next.
  EXPECT_EQ(header[1], 1u);
  EXPECT_EQ(header[3], 2u);
  EXPECT_EQ(header[4], 7u);

  std::vector<caProIf_dbm_cfg_t> cells(30);
  ASSERT_EQ(cfgReadFromQue(QueueRecord::Appc, 2, &in, cells.data(), &ca), 0);
  EXPECT_STREQ(cells[24].tpName, "TP24");
  EXPECT_STREQ(cells[29].tpName, "TP29");
  // The reader also links the cells of the caller's array to each other, across all 30.
  EXPECT_EQ(cells[28].next, &cells[29]);

  EXPECT_EQ(cfgWriteToQue(&out, QueueRecord::Netbios, 0, 0, records.data(), &ca), 0);
  EXPECT_EQ(nextMessage()[3], 0u);
  EXPECT_EQ(nextMessage().size(), 0u);  // Only the header.

  EXPECT_EQ(cfgWriteToQue(&out, 6, 1, 0, records.data(), &ca), Result::Internal);
  EXPECT_EQ(std::string(ca.sqlerrp, 7), "cfgwrtq");
  EXPECT_EQ(std::string(ca.sqlerrmc, 2), "49");

  // 4 + 174 = 178 bytes are needed, and 45 words give 180, so the send does not read past the
  // vector.
  std::vector<uint32_t> wrongLength = {174, 2};
  wrongLength.resize(45);  // 4 bytes of length, then the 174 that it counts.
  sqlowque(&out, wrongLength.data(), kQueueWriteOption);
  EXPECT_EQ(cfgReadFromQue(QueueRecord::Appc, 1, &in, cells.data(), &ca), Result::Internal);
  EXPECT_EQ(std::string(ca.sqlerrmc, 2), "38");
}

}  // namespace
}  // namespace vyr::test
