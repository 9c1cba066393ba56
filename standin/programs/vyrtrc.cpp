// vyrtrc: switches the trace of the current instance on and off, and dumps it. While the trace
// file exists, every program of the instance appends its trace points to it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/file.h"
#include "standin/machine/machine.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

// 1 tells that there was nothing to do; a caller may take it for success.
namespace TraceExit {
enum Value : int { Done = 0, NothingToDo = 1, Failed = 3 };
}  // namespace TraceExit

int said(const char* text, int status) {
  std::fputs(text, stdout);
  return status;
}

int failed(const Status& status) {
  finish(status);
  return TraceExit::Failed;
}

int switchOn(const Instance& instance) {
  const std::string path = instance.traceFile();
  const UniqueFd file = openFile(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (file) return said("The trace is on.\n", TraceExit::Done);
  if (errno != EEXIST) return failed(Status::fromErrno(path));
  return said("The trace is on already.\n", TraceExit::NothingToDo);
}

int switchOff(const Instance& instance) {
  const std::string path = instance.traceFile();
  if (unlink(path.c_str()) == 0) return said("The trace is off.\n", TraceExit::Done);
  if (errno != ENOENT) return failed(Status::fromErrno(path));
  return said("The trace is off already.\n", TraceExit::NothingToDo);
}

int dump(const Instance& instance, const std::string& target) {
  const std::optional<std::string> trace = readFile(instance.traceFile());
  if (!trace) return failed(Status::fromErrno(instance.traceFile()));
  if (!replaceFile(target, *trace)) return failed(Status::fromErrno(target));
  std::printf("The trace was dumped to %s.\n", target.c_str());
  return TraceExit::Done;
}

int vyrtrc(Arguments arguments) {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return failed(instance.status());
  if (arguments.size() == 1 && arguments[0] == "on") return switchOn(*instance);
  if (arguments.size() == 1 && arguments[0] == "off") return switchOff(*instance);
  if (arguments.size() == 2 && arguments[0] == "dmp") return dump(*instance, arguments[1]);
  return Exit::Usage;
}

const Program kTrace("vyrtrc", "on | off | dmp FILE", vyrtrc);

}  // namespace
}  // namespace vyr::standin
