// CFGS_REQ_TEST_CONNECT: tests, from this server, a connection to each database of a list that the
// starter put on the data queue, and answers with the results as text on the same queue.
#include <algorithm>
#include <chrono>
#include <cstring>

#include "cfgapi/cfgapi.h"
#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/instance_visit.h"
#include "cfgserv/agent/queue_output.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

enum class MessageKind : uint32_t { Header = 1, Data = 2 };

struct HeaderMessage {
  uint32_t length;
  MessageKind kind;
  uint32_t recordType;
  uint32_t messages;
  uint32_t instances;
};
static_assert(sizeof(HeaderMessage) == 20);

constexpr size_t kMessageHead = 8;
constexpr size_t kTextSize = 4097;  // The longest text of a data message, and a NUL.
constexpr uint32_t kDataRoom = kMaxQueueMessageSize - sizeof(uint32_t);

// Frees the databases and the further cells that the codec made.
struct ChainRelease {
  void operator()(cfgDBConnectCell* first) const {
    for (cfgDBConnectCell* cell = first; cell;) {
      cfgDBConnectCell* next = cell->next;
      delete cell->test.database;
      if (cell != first) sqlofmblkEx(cell);
      cell = next;
    }
    sqlofmblkEx(first);
  }
};

// The reads of one request share one wait, which ends in time for the final reply.
class RequestWait {
 public:
  int millisecondsLeft() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
  }

 private:
  std::chrono::steady_clock::time_point end_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestWaitMilliseconds);
};

// The request text from the data queue: a header, and at most one data message. A message that
// does not come in time fails the read as a refused one does.
int readRequest(Operation& op, const char* dataQueue, char (&text)[kTextSize]) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::ReadConnectRequest));
  DataQueue queue(op, dataQueue);
  if (const int rc = queue.open(QueueMode::Receive)) return rc;
  const RequestWait wait;
  HeaderMessage header{sizeof(HeaderMessage) - sizeof(uint32_t), MessageKind::Header, 0, 0, 0};
  if (const int rc =
          sqlorque2(queue.descriptor(), &header, kQueueReadOption, wait.millisecondsLeft())) {
    trace.logFailure(80, "Read from queue failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::QueueReadFailed);
  }
  if (header.kind != MessageKind::Header || header.messages > 1) {
    trace.logFailure(81, "Message invalid: ", header);
    return op.fail(Result::Internal, header.kind != MessageKind::Header ? Reason::WrongMessageKind
                                                                        : Reason::TooManyMessages);
  }
  if (header.messages == 1) {
    MemoryBlock<char> block;
    if (allocate(block, kMaxQueueMessageSize) != 0) {
      trace.logFailure(82, "sqlogmblk: size =", kMaxQueueMessageSize);
      return op.fail(Result::NoMemory);
    }
    std::memcpy(block.get(), &kDataRoom, sizeof kDataRoom);
    if (const int rc =
            sqlorque2(queue.descriptor(), block.get(), kQueueReadOption, wait.millisecondsLeft())) {
      trace.logFailure(83, "Read from queue failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::QueueReadFailed);
    }
    uint32_t head[2];
    std::memcpy(head, block.get(), sizeof head);
    if (static_cast<MessageKind>(head[1]) != MessageKind::Data || head[0] < sizeof(uint32_t)) {
      trace.logFailure(84, "Message invalid: ", head);
      return op.fail(Result::Internal, Reason::WrongMessageKind);
    }
    const size_t length = std::min<size_t>(head[0] - sizeof(uint32_t), kTextSize - 1);
    std::memcpy(text, block.get() + kMessageHead, length);
  }
  return queue.close();
}

// The library keeps the handle when its close fails on the way in; a second close frees it.
void closeHandle(cfgIntCB*& handle, char*& message, char*& explanation) {
  for (int attempt = 0; attempt < 2 && handle; ++attempt) {
    cfgicfa(CFG_REQ_CLOSE, &handle, nullptr, nullptr, &message, &explanation);
  }
}

// Code 0, the tests, code -1: every cell then holds its outcome. When the handle cannot be opened
// or the tests cannot run, the cells still hold "0 0", which would read as connected: the request
// fails instead.
int runTests(Operation& op, cfgDBConnectCell* first) {
  cfgIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  cfgInitData init{};
  if (const long rc = cfgicfa(CFG_REQ_OPEN, &handle, nullptr, &init, &message, &explanation)) {
    closeHandle(handle, message, explanation);
    op.trace().logFailure(85, "Open configuration failed: rc = ", static_cast<int>(rc));
    return op.fail(static_cast<int>(rc));
  }
  const long tested =
      cfgicfa(CFG_REQ_TEST_CONNECT_LIST, &handle, nullptr, first, &message, &explanation);
  closeHandle(handle, message, explanation);
  if (tested != 0) {
    op.trace().logFailure(86, "Test connections failed: rc = ", static_cast<int>(tested));
    return op.fail(static_cast<int>(tested));
  }
  return 0;
}

}  // namespace

int cfgTestDBConnect(const char* dataQueue, const char* instance, sqlca* ca) {
  Operation op(Function::TestDBConnect, CFG_SQLCA_CFGSGDBM, ca, CallerKind::Remote);
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  char text[kTextSize] = {};
  void* block = nullptr;
  if (sqlogmblk(0, sizeof(cfgDBConnectCell), 0, &block) != 0) return op.fail(Result::NoMemory);
  std::unique_ptr<cfgDBConnectCell, ChainRelease> chain(
      static_cast<cfgDBConnectCell*>(std::memset(block, 0, sizeof(cfgDBConnectCell))));

  if (const int rc = readRequest(op, dataQueue, text)) return rc;
  if (const int rc = cfgReadFromBuffer(CFG_REQ_CONNECT, text, chain.get())) {
    return op.fail(rc == Result::NoMemory ? Result::NoMemory : Result::Internal);
  }
  InstanceVisit visit(op, admin);
  if (const int rc = visit.enter(instance)) return rc;
  if (const int rc = runTests(op, chain.get())) return rc;
  if (const int rc = visit.leave()) return rc;

  std::memset(text, 0, sizeof text);
  // An answer that does not fit one data message is refused, never cut.
  if (cfgWriteToBuffer(CFG_REQ_CONNECT, text, chain.get()) != 0) {
    return op.fail(Result::Internal, Reason::BadValue);
  }
  DataQueue queue(op, dataQueue);
  if (const int rc = queue.open()) return rc;
  if (const int rc = queue.write(QueueRecord::Text, 1, 1, text)) return rc;
  if (const int rc = queue.close()) return rc;
  return op.succeed();
}
