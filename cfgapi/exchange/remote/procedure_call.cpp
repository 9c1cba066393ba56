#include "cfgapi/exchange/remote/procedure_call.h"

#include <cstring>

#include "common/memory_block.h"
#include "platform/libvyr/remote_server.h"

namespace vyr {
namespace {

constexpr char kSqldaId[] = "SQLDA   ";
// Where a server marks a failure that its own client library reported.
constexpr int kServerClientErrorAt = 5;

int describe(MemoryBlock<char>& block, size_t count) {
  if (const int rc = allocate(block, sqldaSize(count))) return rc;
  auto* descriptor = reinterpret_cast<sqlda*>(block.get());
  std::memcpy(descriptor->sqldaid, kSqldaId, sizeof descriptor->sqldaid);
  descriptor->sqldabc = static_cast<int32_t>(sqldaSize(count));
  descriptor->sqln = descriptor->sqld = static_cast<int16_t>(count);
  return 0;
}

}  // namespace

int ProcedureCall::run(Operation& op, sqlca* ca) {
  returnCode_ = 0;
  std::vector<int16_t> indicators(outputs_.size(), 0);
  MemoryBlock<char> input, output;
  if (describe(input, inputs_.size()) || describe(output, outputs_.size())) {
    return op.fail(Result::NoMemory);
  }
  auto* in = reinterpret_cast<sqlda*>(input.get());
  auto* out = reinterpret_cast<sqlda*>(output.get());
  for (size_t i = 0; i < inputs_.size(); ++i) {
    in->sqlvar[i].sqltype = inputs_[i].type;
    in->sqlvar[i].sqllen = inputs_[i].length;
    in->sqlvar[i].sqldata = static_cast<char*>(inputs_[i].data);
  }
  for (size_t i = 0; i < outputs_.size(); ++i) {
    out->sqlvar[i].sqltype = outputs_[i].type;
    out->sqlvar[i].sqllen = outputs_[i].length;
    out->sqlvar[i].sqldata = static_cast<char*>(outputs_[i].data);
    out->sqlvar[i].sqlind = &indicators[i];
  }
  ca->sqlcode = 0;
  if (sqleInstanceDari(name_.c_str(), 0, in, out, ca) != 0) {
    return op.fail(Result::Internal, Reason::ProcedureCallFailed);
  }
  if (ca->sqlcode == 0) return Result::Ok;
  return ca->sqlerrd[kServerClientErrorAt] == Result::ClientError ? Result::ClientError
                                                                  : ca->sqlcode;
}

int procedureResult(ProcedureCall& call, Operation& op, sqlca* ca) {
  if (const int rc = call.run(op, ca)) return rc;
  return call.returnCode();
}

}  // namespace vyr
