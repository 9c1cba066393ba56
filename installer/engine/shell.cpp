#include "installer/engine/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <list>

#include "common/process.h"
#include "installer/engine/io.h"
#include "installer/engine/private_file.h"
#include "installer/engine/run_files.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

constexpr int kChildPriority = -60;
constexpr int kPriorityStep = 60;
constexpr int kExecFailedStatus = 2 << 8;  // the child's status when the program cannot start

int openPidfd(pid_t child) { return static_cast<int>(syscall(SYS_pidfd_open, child, 0)); }

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

VYRIShell::~VYRIShell() {
  closePipe();
  removeOwnFile(runFiles().swap);
}

void VYRIShell::closePipe() {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
}

void VYRIShell::Prepare(std::string_view line) {
  command_.words = splitWords(line);
  command_.text = std::string(line);
  command_.shown = command_.text;
  command_.input.clear();
}

void VYRIShell::Prepare(const CommandLine& command) {
  command_ = command;
  if (!command.input.empty()) input_ = command.input;
}

void VYRIShell::drain() {
  char buffer[65536];
  while (pipe_ >= 0) {
    const ssize_t count = read(pipe_, buffer, sizeof buffer);
    if (count > 0) {
      pending_.append(buffer, count);
      continue;
    }
    if (count == 0) closePipe();
    break;
  }
}

void VYRIShell::startChild(bool wait) {
  closePipe();
  pending_.clear();
  running_ = false;
  int output[2];
  int input[2] = {-1, -1};
  if (pipe2(output, O_CLOEXEC) != 0) SetMessage(ErrorCode::ForkFailed);
  if (!input_.empty() && pipe2(input, O_CLOEXEC) != 0) SetMessage(ErrorCode::ForkFailed);
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const std::optional<pid_t> child = vyr::startChild(
      command_.words,
      {.input = input[0] >= 0 ? input[0] : nothing, .output = output[1], .errors = output[1]});
  close(output[1]);
  if (nothing >= 0) close(nothing);
  if (input[0] >= 0) close(input[0]);
  pipe_ = output[0];
  setNonBlocking(pipe_);
  if (input[1] >= 0) {
    // The child may stop reading; what it does not take is dropped with the pipe.
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(input[1], input_.data(), input_.size());
    close(input[1]);
    input_.clear();
  }
  if (!child) {
    pending_ = InternalErrorText(VYRIMessage().ExpandString(ErrorCode::ExecFailed));
    closePipe();
    child_ = 0;
    waitStatus_ = kExecFailedStatus;
    if (!wait) SetMessage(Message::CommandEnded);
    return;
  }
  child_ = *child;
  running_ = true;
  setpriority(PRIO_PROCESS, child_, kChildPriority);
  if (wait) waitForChild();
}

void VYRIShell::waitForChild() {
  const int pidfd = openPidfd(child_);
  while (true) {
    pollfd watched[2] = {{pipe_, POLLIN, 0}, {pidfd, POLLIN, 0}};
    const int ready = poll(watched, 2, pidfd >= 0 ? -1 : 1);
    if (ready < 0 && errno != EINTR) break;
    drain();
    int status = 0;
    const pid_t ended = waitpid(child_, &status, WNOHANG);
    if (ended == child_) {
      waitStatus_ = status;
      break;
    }
    if (ended < 0 && errno != EINTR) {
      if (pidfd >= 0) close(pidfd);
      SetMessage(ErrorCode::WaitFailed);
      return;
    }
    if (pidfd < 0 && pipe_ < 0) {
      // No pidfd and nothing more to read: block in the wait itself.
      if (TEMP_FAILURE_RETRY(waitpid(child_, &status, 0)) == child_) waitStatus_ = status;
      break;
    }
  }
  if (pidfd >= 0) close(pidfd);
  drain();
  running_ = false;
}

void VYRIShell::runShell() {
  removeOwnFile(runFiles().swap);
  std::string refusal;
  const int swap = openForAppend(runFiles().swap, &refusal);
  if (swap < 0) {
    SetMessage(ErrorCode::CannotOpen, {refusal.empty() ? runFiles().swap : refusal});
    return;
  }
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const std::optional<int> status =
      runChild({"ksh", "-c", command_.text}, {.input = nothing, .output = swap, .errors = swap});
  close(swap);
  if (nothing >= 0) close(nothing);
  waitStatus_ = status ? *status : kExecFailedStatus;
}

void VYRIShell::Execute(TypeExecution mode) {
  const TraceCall trace("VYRIShell::Execute()");
  VYRITrace::String("command", command_.shown);
  mode_ = mode;
  switch (mode) {
    case Execution::NoWait: return startChild(false);
    case Execution::Wait: return startChild(true);
    case Execution::Shell:
    case Execution::ShellToo: return runShell();
    default: return;
  }
}

void VYRIShell::Peek() {
  if (!running_) return;
  drain();
  int status = 0;
  const pid_t ended = waitpid(child_, &status, WNOHANG);
  if (ended == child_) {
    waitStatus_ = status;
    running_ = false;
    drain();
    SetMessage(Message::CommandEnded);
  } else if (ended < 0 && errno != EINTR) {
    SetMessage(ErrorCode::WaitFailed);
  }
}

void VYRIShell::Kill() {
  if (!running_) return;
  if (kill(child_, SIGKILL) != 0) SetMessage(ErrorCode::KillFailed);
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(child_, &status, 0)) != child_) {
    SetMessage(ErrorCode::WaitFailed);
  }
  waitStatus_ = status;
  running_ = false;
  drain();
}

const char* VYRIShell::GetExecuteOutput() {
  switch (mode_) {
    case Execution::NoWait:
    case Execution::Wait:
      drain();
      output_ = std::string_view(pending_);
      pending_.clear();
      break;
    case Execution::Shell:
    case Execution::ShellToo: {
      VYRIIO swap;
      output_ = "";
      if (!swap.Open(runFiles().swap.c_str(), "r")) {
        SetMessage(ErrorCode::CannotOpen,
                   {swap.Refusal().empty() ? runFiles().swap : swap.Refusal()});
        break;
      }
      std::string contents;
      while (!swap.IsEOF()) contents += swap.Read();
      output_ = std::string_view(contents);
      break;
    }
    default: SetMessage(ErrorCode::UnknownExecution, {mode_});
  }
  return output_.Print();
}

TypeMessageCode VYRIShell::GetExecuteStatus() const {
  if (WIFEXITED(waitStatus_)) {
    return WEXITSTATUS(waitStatus_) == 0 ? Message::TaskSuccess : Message::TaskFailure;
  }
  return Message::TaskStoppedByUser;
}

void VYRIShell::IncreasePriority() { [[maybe_unused]] const int ignored = nice(-kPriorityStep); }
void VYRIShell::DecreasePriority() { [[maybe_unused]] const int ignored = nice(kPriorityStep); }

const char* VYRIShell::GetCurrentPath() {
  char buffer[1024];
  path_ = getcwd(buffer, sizeof buffer) ? buffer : "";
  return path_.Print();
}

const char* VYRIShell::GetParentPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  path_ = slash == path.npos ? std::string_view() : path.substr(0, slash + 1);
  return path_.Print();
}

const char* VYRIShell::GetEnvVariable(const char* name) {
  const char* value = std::getenv(name);
  environment_ = value ? value : "";
  return environment_.Print();
}

void VYRIShell::SetEnvVariable(std::string_view assignment) {
  // putenv keeps the text: it must live for the rest of the process.
  static std::list<std::string> kept;
  kept.emplace_back(assignment);
  putenv(kept.back().data());
}

}  // namespace vyr
