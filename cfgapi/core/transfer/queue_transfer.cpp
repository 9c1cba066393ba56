// Value records on a named queue: one header message, then data messages of whole records.
#include <cstring>
#include <optional>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/remote_records.h"
#include "cfgapi/core/reporting/operation.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// Sends records of one length over a queue and reads them back into linked cells. The writer works
// out how many whole records fit in one message, announces the number of data messages in a
// header, then sends the full messages and a shorter last one. The reader expects the header to
// have been taken already: its caller passes the number of data messages, and a message of another
// kind ends the read with an error. Both sides must agree on the record type, because a data
// message carries just its length and kind.
enum class MessageKind : uint32_t { Header = 1, Data = 2, Reply = 3 };

// Every message begins with these two words; the first counts the bytes after itself.
struct MessageHead {
  uint32_t length;
  MessageKind kind;
};
static_assert(sizeof(MessageHead) == 8);

struct HeaderMessage {
  MessageHead head;
  uint32_t recordType;
  uint32_t messages;
  uint32_t instances;
};
static_assert(sizeof(HeaderMessage) == 20);

// Limits the record bytes of one data message, without the 8 bytes of its head. Writer and reader
// share this limit, and the message block must have room for 8 + 4096 bytes.
constexpr size_t kPayloadCapacity = 4096;
constexpr size_t kMessageBlockSize = kMaxQueueMessageSize;
// The length word does not count itself, so the room offered to a read is the block less those
// four bytes.
constexpr uint32_t kReceiveRoom = kMessageBlockSize - sizeof(uint32_t);

// Gives the bytes that one record takes on the queue, or nothing for a type that cannot be framed.
// A text has no fixed size and is measured with its terminating null, so it needs a record even
// when the count is 0.
std::optional<size_t> recordLength(unsigned long type, const void* records) {
  switch (type) {
    case QueueRecord::Netbios: return kNetbiosRecordSize;
    case QueueRecord::Tcpip: return kTcpipRecordSize;
    case QueueRecord::SyncPoint: return kSyncPointRecordSize;
    case QueueRecord::Appc: return kAppcRecordSize;
    case QueueRecord::Ipxspx: return kIpxspxRecordSize;
    case QueueRecord::Text:
      if (!records) return std::nullopt;
      return std::strlen(static_cast<const char*>(records)) + 1;
    default: return std::nullopt;
  }
}

// Traces the code and the wanted size under the caller's probe, then returns the failure as
// NoMemory, so callers can return a nonzero result as it stands.
int allocateOrFail(MemoryBlock<char>& block, size_t size, int probe, Operation& op) {
  const int rc = allocate(block, size);
  if (rc == 0) return 0;
  op.trace().logResult(probe, rc);
  op.trace().logFailure(probe, "sqlogmblk: size = ", size);
  return op.fail(Result::NoMemory);
}

}  // namespace

int cfgWriteToQue(sqlo_que_desc* queue, unsigned long recordType, int count, int instanceCount,
                  void* records, sqlca* ca) {
  Operation op(Function::WriteToQue, CFG_SQLCA_CFGWRTQ, ca, CallerKind::Remote);
  MemoryBlock<char> header, data;
  if (const int rc = allocateOrFail(header, sizeof(HeaderMessage), 5, op)) return rc;
  if (const int rc = allocateOrFail(data, kMessageBlockSize, 6, op)) return rc;

  const std::optional<size_t> length = recordLength(recordType, records);
  // A record that no data message can hold whole cannot be framed either.
  if (!length || *length > kPayloadCapacity || count < 0 || (count > 0 && !records)) {
    return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
  // With records of 100 bytes, 40 fit in a message; a count of 100 then gives full = 2 and rest =
  // 20, and the header announces 3 messages. A count of 0 announces none and sends the header
  // alone.
  const size_t perMessage = kPayloadCapacity / *length;
  const size_t full = count / perMessage;
  const size_t rest = count - full * perMessage;
  // The length word becomes 20 - 4 = 16, by the same rule that the data messages follow.
  const HeaderMessage message{{sizeof(HeaderMessage) - sizeof(uint32_t), MessageKind::Header},
                              static_cast<uint32_t>(recordType),
                              static_cast<uint32_t>(full + (rest > 0 ? 1 : 0)),
                              static_cast<uint32_t>(instanceCount)};
  std::memcpy(header.get(), &message, sizeof message);
  if (const int rc = sqlowque(queue, header.get(), kQueueWriteOption)) {
    op.trace().logFailure(12, "Write to queue failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::QueueWriteFailed);
  }

  const char* next = static_cast<const char*>(records);
  for (size_t sent = 0; sent < full + (rest > 0 ? 1 : 0); ++sent) {
    const size_t inMessage = sent < full ? perMessage : rest;
    const size_t payload = inMessage * *length;
    // The kind word counts towards the length but the length word does not: 20 records of 100
    // bytes give 2000 + 4 = 2004.
    const MessageHead head{static_cast<uint32_t>(payload + sizeof(uint32_t)), MessageKind::Data};
    std::memcpy(data.get(), &head, sizeof head);
    std::memcpy(data.get() + sizeof head, next, payload);
    next += payload;
    if (const int rc = sqlowque(queue, data.get(), kQueueWriteOption)) {
      // The probe tells a full message (16) from the shorter last one (19). Messages sent before
      // the failure are not taken back.
      op.trace().logFailure(sent < full ? 16 : 19, "Write to queue failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::QueueWriteFailed);
    }
  }
  return op.succeed();
}

namespace {

// Fills one cell from one record; texts are cut to the cell's fields.
void fill(caProIf_dbm_cfg_t& cell, unsigned long type, const char* record) {
  switch (type) {
    case QueueRecord::Netbios: copyField(cell.nname, textOf(record, kNetbiosRecordSize)); break;
    // The three texts lie back to back without separators: the file server at 0 to 48, the object
    // name at 49 to 97 and the socket from 98 to the end of the record.
    case QueueRecord::Ipxspx:
      copyField(cell.fileServer, textOf(record, 49));
      copyField(cell.objectName, textOf(record + 49, 49));
      copyField(cell.socket, textOf(record + 98, kIpxspxRecordSize - 98));
      break;
    case QueueRecord::Appc: copyField(cell.tpName, textOf(record, kAppcRecordSize)); break;
    default: break;
  }
}

}  // namespace

// Reads the given number of data messages and fills consecutive cells of the array, one per
// record. Only the three types that fill() knows are accepted. On an error, cells from earlier
// messages stay filled.
int cfgReadFromQue(unsigned long recordType, int messages, sqlo_que_desc* queue,
                   caProIf_dbm_cfg_t* cells, sqlca* ca) {
  Operation op(Function::ReadFromQue, CFG_SQLCA_CFGRQUE, ca, CallerKind::Remote);
  MemoryBlock<char> block;
  if (const int rc = allocateOrFail(block, kMessageBlockSize, 5, op)) return rc;
  size_t length = 0;
  switch (recordType) {
    case QueueRecord::Netbios: length = kNetbiosRecordSize; break;
    case QueueRecord::Appc: length = kAppcRecordSize; break;
    case QueueRecord::Ipxspx: length = kIpxspxRecordSize; break;
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }

  caProIf_dbm_cfg_t* previous = nullptr;
  caProIf_dbm_cfg_t* cell = cells;
  for (int m = 0; m < messages; ++m) {
    // The first word of the block tells the queue call how much room follows it. The message then
    // overwrites it, so it has to be set again before each read.
    std::memcpy(block.get(), &kReceiveRoom, sizeof kReceiveRoom);
    if (const int rc = sqlorque2(queue, block.get(), kQueueReadOption, kWaitForever)) {
      op.trace().logFailure(8, "Read from queue failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::QueueReadFailed);
    }
    MessageHead head;
    std::memcpy(&head, block.get(), sizeof head);
    if (head.kind != MessageKind::Data) {
      op.trace().logFailure(10,
                            "Message invalid: ", std::string_view(block.get(), kMessageBlockSize));
      return op.fail(Result::Internal, Reason::WrongMessageKind);
    }
    const size_t payload = head.length - sizeof(uint32_t);
    // Refusing a length below 4 also covers the subtraction above, which would wrap. The remainder
    // test keeps a record from being cut: with 100-byte records a length of 2004 gives 20 cells,
    // while 2050 is refused.
    if (head.length < sizeof(uint32_t) || payload > kPayloadCapacity || payload % length != 0) {
      op.trace().logFailure(14, "Message invalid: ", head.length);
      return op.fail(Result::Internal, Reason::WrongMessageLength);
    }
    for (size_t offset = 0; offset < payload; offset += length) {
      if (!cell) return op.fail(Result::Internal, Reason::MissingArgument);
      fill(*cell, recordType, block.get() + sizeof head + offset);
      // A cell is linked once its successor has been filled, so the next pointer of the last cell
      // keeps what the caller put there.
      if (previous) previous->next = cell;
      previous = cell++;
    }
  }
  return op.succeed();
}
