// Connection tests that the server makes to a chain of its databases (code 84). Each cell gets
// its result and its texts, in buffers that stay with the cell.
#include <cstring>
#include <string_view>

#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "cfgapi/exchange/remote/text_procedure.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr char kTestTextCatalog[] = "vyrdbat.mo";
constexpr char kTestHelpCatalog[] = "vyrdbah.mo";
constexpr int kCellMessageSize = kMessageBufferSize + 1;
constexpr int kCellExplanationSize = kExplanationBufferSize + 1;
constexpr int kClearedBytes = 4;
// A connection that worked, but with a warning that the server reports as its own message.
constexpr int32_t kConnectedWithWarning = 1;
constexpr int32_t kWarningMessage = 1568;
constexpr size_t kNumbersPerCell = 2;  // Its sqlcode and its result flag.

char* cellBuffer(int size) {
  void* block = nullptr;
  if (sqlogmblk(0, size, 0, &block) != 0) return nullptr;
  return static_cast<char*>(std::memset(block, 0, kClearedBytes));
}

// Whether the answer holds a result for every cell. A server that answers for fewer databases
// than it was asked about has not tested the others, which would otherwise read as connected.
bool answersEveryCell(std::string_view answer, const cfgDBConnectCell* cell) {
  size_t numbers = 0;
  for (size_t at = answer.find_first_not_of(' '); at != answer.npos;
       at = answer.find_first_not_of(' ', answer.find(' ', at))) {
    ++numbers;
  }
  size_t cells = 0;
  for (; cell; cell = cell->next) ++cells;
  return numbers >= kNumbersPerCell * cells;
}

void describeCell(cfgDBConnectCell& cell) {
  char* message = cellBuffer(kCellMessageSize);
  char* explanation = message ? cellBuffer(kCellExplanationSize) : nullptr;
  if (!explanation) {
    if (message) sqlofmblkEx(message);
    return;
  }
  cfgDBConnectResult& result = cell.test.result;
  result.remote[0] = message;
  result.remote[1] = explanation;
  sqlca work{};
  work.sqlcode = result.sqlcode;
  if (result.sqlcode != 0) {
    cfgGetMessage(message, explanation, 0, &work);
    return;
  }
  const bool warned = result.resultFlag == kConnectedWithWarning;
  if (warned) work.sqlcode = -kWarningMessage;
  sqlaintp_api(message, kMessageBufferSize, kMessageBufferSize, kTestTextCatalog, &work);
  int16_t length = 0;
  sqlogmsg(kTestHelpCatalog, warned ? kWarningMessage : 0, 0, nullptr, explanation,
           kExplanationBufferSize, &length, 0);
}

}  // namespace

int cfgsTestConnect(cfgsIntCB* cb, cfgsTestDBConnect* request, int, sqlca* ca) {
  Operation op(RemoteFunction::TestConnect, CFG_SQLCA_CFGSSVRV, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  // A blank in a name or a password would shift every token after it, and a chain whose text
  // does not fit is not cut: both are refused before anything is sent.
  char text[kRequestTextSize] = {};
  if (cfgWriteToBuffer(CFG_REQ_TEST_CONNECT_LIST, text, request) != 0) {
    return op.fail(Result::Internal, Reason::BadValue);
  }
  TextProcedure call(request->attach.instanceName, CFG_REQ_TEST_CONNECT_LIST);
  if (const int rc = call.run(text, op, ca)) return op.passOn(rc);
  if (!answersEveryCell(call.answer(), request->firstCell)) {
    return op.fail(Result::Internal, Reason::WrongMessageLength);
  }
  cfgReadFromBuffer(CFG_REQ_TEST_CONNECT_LIST, call.answer(), request);
  for (cfgDBConnectCell* cell = request->firstCell; cell; cell = cell->next) describeCell(*cell);
  return op.succeed();
}
