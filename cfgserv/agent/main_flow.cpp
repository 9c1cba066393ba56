// The agent's run: start, dispatch of the one request, final reply.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/command_line.h"
#include "cfgserv/agent/instance_visit.h"
#include "common/field.h"

using namespace vyr;

namespace {

enum ReplyKind : uint32_t { CFG_QUE_REPLY = 3 };

struct FinalReply {
  uint32_t length;
  ReplyKind kind;
  sqlca ca;
};
static_assert(sizeof(FinalReply) == 144);

constexpr int kReplyQueueNameSize = 20;

int callHandler(const CommandLine& request, sqlca* ca) {
  switch (request.code) {
    case CFGS_REQ_GET_DBM_PARMS:
    case CFGS_REQ_GET_INST_DBM_PARMS:
      return cfgGetDBMParms(request.scope, static_cast<uint32_t>(request.number), request.dataQueue,
                            request.instance, ca);
    case CFGS_REQ_CONFIG: {
      cfgsDBMParms values = request.protocolValues;
      const int rc =
          cfgsConfig(request.instance, static_cast<uint32_t>(request.number), &values, ca);
      std::memset(&values, 0, sizeof values);  // The bindery password goes no further.
      return rc;
    }
    case CFGS_REQ_GET_SPM: return cfgGetSPMValues(request.dataQueue, request.instance, ca);
    case CFGS_REQ_UPD_SPM: {
      cfgsSPMParms values = request.syncPointValues;
      return cfgUpdSPMValues(request.instance, &values, ca);
    }
    case CFGS_REQ_TEST_CONNECT: return cfgTestDBConnect(request.dataQueue, request.instance, ca);
    case CFGS_REQ_REM_IMP: return cfgRemImp(request.instance, request.profile, ca);
    default: return Result::Internal;
  }
}

// Checks the request, calls its handler, and reports an own failure into `ca`.
int dispatch(int argc, char** argv, sqlca* ca) {
  Operation op(Function::AgentMain, CFG_SQLCA_CFGSMAIN, ca, CallerKind::Remote);
  CommandLine request;
  const CommandLineCheck check = readCommandLine(argc, argv, request);
  switch (check.reason) {
    case Reason::None: break;
    case Reason::BadArgumentCount:
      op.trace().logFailure(20, "Invalid argument count: ", argc);
      return op.fail(Result::Internal, check.reason);
    case Reason::BadValue:
      op.trace().logFailure(21, check.what, check.word);
      return op.fail(Result::Internal, check.reason);
    default: return op.fail(Result::Internal, check.reason);
  }
  return op.passOn(callHandler(request, ca));
}

}  // namespace

int cfgsMain(int argc, char** argv) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::AgentMain));
  if (argc < kLeastArgumentCount) {
    std::fprintf(stderr, "usage: cfgserv CODE NUMBER REPLYQUEUE [ARGUMENTS]\n");
    return trace.leave(AgentExit::Usage);
  }
  char replyQueue[kReplyQueueNameSize];
  char admin[kInstanceNameSize] = {};
  sqlca ca{};
  {
    Operation start(Function::AgentMain, CFG_SQLCA_CFGSMAIN, nullptr, CallerKind::Remote);
    if (lookupAdminServer(start, admin) != 0) return trace.leave(AgentExit::NoAdminServer);
    if (switchInstance(trace, admin, &ca) != Switch::Done) {
      return trace.leave(AgentExit::NoInstance);
    }
  }
  // A name that does not fit is refused, never cut: the cut name could be another's queue.
  sqlo_que_desc queue{};
  const int opened = copyField(replyQueue, argv[3])
                         ? sqloOpenQue(replyQueue, QueueMode::Send, &queue)
                         : static_cast<int>(OsError::BadArgument);
  if (opened != 0) {
    trace.logFailure(30, "Open queue failed: rc = ", opened);
    return trace.leave(AgentExit::NoReplyQueue);
  }

  int result = dispatch(argc, argv, &ca);
  const FinalReply reply{sizeof(FinalReply) - sizeof(uint32_t), CFG_QUE_REPLY, ca};
  if (const int rc = sqlowque(&queue, &reply, kQueueWriteOption)) {
    trace.logFailure(31, "Write to queue failed: rc = ", rc);
    result = Reason::QueueWriteFailed;
  }
  if (const int rc = sqlocque(&queue)) trace.error(32, rc);
  return trace.leave(result);
}
