// The blank-separated texts in which connection tests and sync point values travel to a server
// procedure and back.
#include <cstdlib>
#include <cstring>
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/remote_records.h"
#include "cfgapi/core/reporting/operation.h"
#include "common/memory_block.h"
#include "common/text.h"

using namespace vyr;

namespace {

constexpr size_t kTokenCapacity = 1024;
// The most that a caller's text buffer holds.
constexpr size_t kTextCapacity = 4096;

// Reads the tokens of a text, one at a time. It never reads past the text's end.
class TokenReader {
 public:
  explicit TokenReader(const char* text) : rest_(text ? text : "") {}

  std::string next() {
    const size_t length = rest_.find_first_of(" \0", 0, 2);
    std::string token(rest_.substr(0, std::min(length, kTokenCapacity - 1)));
    rest_.remove_prefix(std::min(length == rest_.npos ? rest_.size() : length + 1, rest_.size()));
    return token;
  }
  bool atEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// A writer's token may not hold a blank: it would shift every token after it.
bool oneToken(std::string_view text) { return text.find(' ') == text.npos; }

bool write(char* buffer, const std::string& text, size_t terminators) {
  if (text.size() + terminators > kTextCapacity) return false;
  std::memcpy(buffer, text.data(), text.size());
  std::memset(buffer + text.size(), 0, terminators);
  return true;
}

int writeConnections(const cfgDBConnectCell* cell, char* buffer) {
  std::string text;
  for (; cell; cell = cell->next) {
    const cfgDBConnect& test = cell->test;
    const std::string_view alias = test.database ? textOf(test.database->getAlias()) : "";
    for (const std::string_view token : {alias, fieldText(test.userId), fieldText(test.password)}) {
      if (!oneToken(token)) return Result::Internal;
      text.append(token).append(" ");
    }
  }
  return write(buffer, text, 1) ? Result::Ok : Result::Internal;
}

int writeResults(const cfgDBConnectCell* cell, char* buffer) {
  std::string text;
  for (; cell; cell = cell->next) {
    text += formatText("%d %d", cell->test.result.sqlcode, cell->test.result.resultFlag);
    if (cell->next) text += ' ';
  }
  return write(buffer, text, 2) ? Result::Ok : Result::Internal;
}

int writeSyncPoint(const cfgsUpdSPMParms& record, char* buffer) {
  const cfgsSPMParms& v = record.values;
  const std::string_view texts[] = {fieldText(v.tpMonName), fieldText(v.tmDatabase),
                                    fieldText(v.spmName), fieldText(v.spmLogPath),
                                    fieldText(record.spmText)};
  for (const std::string_view text : texts) {
    if (!oneToken(text)) return Result::Internal;
  }
  const std::string text = std::string(texts[0]) + ' ' + std::string(texts[1]) + ' ' +
                           std::string(texts[2]) + ' ' + std::string(texts[3]) + ' ' +
                           std::to_string(v.spmLogFileSize) + ' ' + std::to_string(v.spmMaxResync) +
                           ' ' + std::string(texts[4]);
  return write(buffer, text, 1) ? Result::Ok : Result::Internal;
}

// A chain of tests read from a text; each cell gets a database of its own.
int readConnections(cfgDBConnectCell* cell, const char* text) {
  TokenReader tokens(text);
  for (;;) {
    auto* database = new (std::nothrow) cfgDatabase;
    if (!database) {
      cell->next = nullptr;
      return Result::NoMemory;
    }
    database->setAlias(tokens.next().c_str());
    cell->test.database = database;
    copyField(cell->test.userId, tokens.next());
    copyField(cell->test.password, tokens.next());
    if (tokens.atEnd()) {
      cell->next = nullptr;
      return Result::Ok;
    }
    void* block = nullptr;
    if (const int rc = sqlogmblk(0, sizeof(cfgDBConnectCell), 0, &block)) {
      cell->next = nullptr;
      return rc;
    }
    cell->next = static_cast<cfgDBConnectCell*>(std::memset(block, 0, sizeof(cfgDBConnectCell)));
    cell = cell->next;
  }
}

int readResults(cfgDBConnectCell* cell, const char* text) {
  TokenReader tokens(text);
  for (; cell; cell = cell->next) {
    cell->test.result.sqlcode = std::atoi(tokens.next().c_str());
    cell->test.result.resultFlag = std::atoi(tokens.next().c_str());
  }
  return Result::Ok;
}

int readSyncPoint(cfgsUpdSPMParms& record, const char* text) {
  TokenReader tokens(text);
  cfgsSPMParms& v = record.values;
  copyField(v.tpMonName, tokens.next());
  copyField(v.tmDatabase, tokens.next());
  copyField(v.spmName, tokens.next());
  copyField(v.spmLogPath, tokens.next());
  v.spmLogFileSize = std::atoi(tokens.next().c_str());
  v.spmMaxResync = std::atoi(tokens.next().c_str());
  copyField(record.spmText, tokens.next());
  return Result::Ok;
}

}  // namespace

int cfgWriteToBuffer(unsigned long code, char* buffer, void* record) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::WriteToBuffer));
  if (!buffer || !record) return trace.leave(Result::Internal);
  switch (code) {
    case CFG_REQ_CONNECT:
      return trace.leave(writeResults(static_cast<cfgDBConnectCell*>(record), buffer));
    case CFG_REQ_TEST_CONNECT_LIST:
      return trace.leave(
          writeConnections(static_cast<cfgsTestDBConnect*>(record)->firstCell, buffer));
    case kGetSyncPointRequest:
    case kSetSyncPointRequest:
      return trace.leave(writeSyncPoint(*static_cast<cfgsUpdSPMParms*>(record), buffer));
    default: return trace.leave(Result::Internal);
  }
}

int cfgReadFromBuffer(unsigned long code, char* text, void* record) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::ReadFromBuffer));
  if (!text || !record) return trace.leave(Result::Internal);
  switch (code) {
    case CFG_REQ_CONNECT:
      return trace.leave(readConnections(static_cast<cfgDBConnectCell*>(record), text));
    case CFG_REQ_TEST_CONNECT_LIST:
      return trace.leave(readResults(static_cast<cfgsTestDBConnect*>(record)->firstCell, text));
    case kGetSyncPointRequest:
    case kSetSyncPointRequest:
      return trace.leave(readSyncPoint(*static_cast<cfgsUpdSPMParms*>(record), text));
    default: return trace.leave(Result::Internal);
  }
}
