// CFGS_REQ_REM_IMP: imports a configuration profile into the instance by the product's import
// program.
#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/instance_visit.h"
#include "common/field.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

constexpr char kImportProgram[] = "vyrcfimp";
constexpr size_t kArgumentBlockSize = 4096;

// The program's name and its one argument, each with its NUL, and a closing NUL.
void packArguments(char* block, std::string_view profile) {
  const std::string_view name = kImportProgram;
  std::memcpy(block, name.data(), name.size());
  std::memcpy(block + name.size() + 1, profile.data(), profile.size());
}

}  // namespace

int cfgRemImp(const char* instance, const char* profile, sqlca* ca) {
  Operation op(Function::RemImp, CFG_SQLCA_CFGSCFG, ca, CallerKind::Remote);
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  InstanceVisit visit(op, admin);
  if (const int rc = visit.enter(instance)) return rc;

  MemoryBlock<char> arguments;
  int result = Result::Ok;
  if (const int rc = allocate(arguments, kArgumentBlockSize)) {
    op.trace().logFailure(90, "sqlogmblk: rc = ", rc);
    result = op.fail(Result::NoMemory);
  } else {
    packArguments(arguments.get(), textOf(profile, kArgumentBlockSize - sizeof kImportProgram - 2));
    int exitCode = 0, abnormalEnd = 0;
    if (const int rc =
            sqloexec2(kImportProgram, arguments.get(), kExecAndWait, &exitCode, &abnormalEnd)) {
      op.trace().logFailure(91, "Exec child process failed: rc = ", rc);
      result = op.fail(Result::Internal, Reason::ChildProgramFailed);
    } else if (exitCode != 0 || abnormalEnd != 0) {
      op.trace().logFailure(92, "Child process failed: rc = ", exitCode ? exitCode : abnormalEnd);
      result = op.fail(Result::Internal, Reason::ChildProgramFailed);
    }
  }

  sqlca separate{};
  const Switch outcome = visit.leaveInto(&separate);
  if (outcome == Switch::Done || result != Result::Ok) return result;
  if (outcome == Switch::Refused) std::memcpy(ca, &separate, sizeof separate);
  return switchFailure(op, outcome);
}
