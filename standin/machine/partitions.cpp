#include "standin/machine/partitions.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <tuple>

#include "common/field.h"
#include "common/file.h"
#include "common/process.h"
#include "common/text.h"
#include "platform/process_table.h"

namespace vyr::standin {
namespace {

constexpr char kReady[] = "ready\n";
constexpr timespec kPollInterval = {0, 50'000'000};
constexpr int kStopPolls = 200;  // Ten seconds.

volatile sig_atomic_t stopRequested = 0;

// A table that this process has attached. It is removed with the engine.
class ProcessTable {
 public:
  ~ProcessTable() {
    if (slots_) shmdt(slots_);
    if (id_ >= 0) shmctl(id_, IPC_RMID, nullptr);
  }

  Status create(const std::string& marker) {
    const key_t key = ftok(marker.c_str(), kProcessTableProject);
    if (key == -1) return Status::fromErrno(marker);
    id_ = shmget(key, kProcessTableSize, IPC_CREAT | IPC_EXCL | 0644);
    if (id_ < 0 && errno == EEXIST) {  // An engine that was killed left it behind.
      shmctl(shmget(key, 0, 0), IPC_RMID, nullptr);
      id_ = shmget(key, kProcessTableSize, IPC_CREAT | IPC_EXCL | 0644);
    }
    if (id_ < 0) return Status::fromErrno(marker);
    void* at = shmat(id_, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) return Status::fromErrno(marker);
    slots_ = static_cast<proc_slot*>(std::memset(at, 0, kProcessTableSize));
    return {};
  }

  void enter(size_t index, pid_t pid, pid_t parent, std::string_view command) {
    proc_slot& slot = slots_[index];
    slot.pid = pid;
    slot.parent = parent;
    command.substr(0, sizeof slot.command).copy(slot.command, sizeof slot.command);
  }

 private:
  int id_ = -1;
  proc_slot* slots_ = nullptr;
};

std::optional<ino_t> inodeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? std::optional(info.st_ino) : std::nullopt;
}

// The starter reads the ready line through standard output, so that stream is let go even on a
// machine without /dev/null.
void dropDescriptors() {
  const UniqueFd null = openFile("/dev/null", O_RDWR);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (!null || dup2(null.get(), fd) < 0) close(fd);
  }
}

// Lets go of the starter's streams, then writes the ready line through a copy that is closed
// at once.
void announceReady(int ready) {
  const UniqueFd line(fcntl(ready, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  dropDescriptors();
  if (line) std::ignore = writeAll(line.get(), kReady);
}

// The engine's first line, or what came before the end. The engine's own children never keep
// the starter waiting.
std::string readAnswer(int fd) {
  std::string answer;
  char byte = 0;
  while (answer.size() < sizeof kReady && TEMP_FAILURE_RETRY(read(fd, &byte, 1)) == 1) {
    answer += byte;
    if (byte == '\n') break;
  }
  return answer;
}

// The agent lives as long as its engine. It and the detached engine are forks of this code, not
// programs, which is why they start by fork and not as children.
[[noreturn]] void beAgent(pid_t engine) {
  dropDescriptors();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != engine) _exit(0);
  for (;;) pause();
}

// Leaves the starter's session and descriptors, under a parent that stays.
bool detach() {
  const pid_t intermediate = getpid();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child > 0) _exit(0);
  setsid();
  while (getppid() == intermediate) nanosleep(&kPollInterval, nullptr);
  return chdir("/") == 0;
}

Status serve(const Instance& instance, int partition, int ready) {
  const std::string marker = partitionMarker(instance, partition);
  if (!replaceFile(marker, std::to_string(getpid()) + '\n')) return Status::fromErrno(marker);
  const std::optional<ino_t> inode = inodeOf(marker);

  ProcessTable table;
  if (Status status = table.create(marker); !status.ok()) return status;
  table.enter(0, getpid(), getppid(), kEngineProgram);
  const pid_t agent = fork();
  if (agent == 0) beAgent(getppid());
  if (agent < 0) return Status::fromErrno(marker);
  table.enter(1, agent, getpid(), kAgentCommand);

  signal(SIGTERM, [](int) { stopRequested = 1; });
  announceReady(ready);
  while (!stopRequested && inode && inodeOf(marker) == inode) nanosleep(&kPollInterval, nullptr);

  kill(agent, SIGTERM);
  waitpid(agent, nullptr, 0);
  if (inodeOf(marker) == inode) unlink(marker.c_str());
  return {};
}

// The machine's product, else the programs beside the library or program that holds this code,
// else the search path.
std::string engineProgram(const Machine& machine) {
  std::vector<std::string> candidates = {machine.productDirectory() + "/bin"};
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&startPartition), &self) != 0 && self.dli_fname) {
    const std::string directory = std::filesystem::path(self.dli_fname).parent_path();
    candidates.insert(candidates.end(), {directory + "/../bin", directory});
  }
  for (const std::string& directory : candidates) {
    const std::string program = directory + '/' + kEngineProgram;
    if (access(program.c_str(), X_OK) == 0) return program;
  }
  return kEngineProgram;
}

// The engine of a running partition, from its table.
std::optional<pid_t> engineOf(const std::string& marker) {
  const key_t key = ftok(marker.c_str(), kProcessTableProject);
  const int id = key == -1 ? -1 : shmget(key, 0, 0);
  if (id < 0) return std::nullopt;
  void* at = shmat(id, nullptr, SHM_RDONLY);
  if (at == reinterpret_cast<void*>(-1)) return std::nullopt;
  const pid_t engine = static_cast<const proc_slot*>(at)->pid;
  shmdt(at);
  return engine > 0 ? std::optional(engine) : std::nullopt;
}

// A process that has ended but is not yet reaped counts as gone.
bool gone(pid_t process) {
  if (kill(process, 0) != 0) return errno == ESRCH;
  const std::string stat = readFile(formatText("/proc/%d/stat", process)).value_or("");
  const size_t end = stat.rfind(')');
  return end != std::string::npos && stat.compare(end, 3, ") Z") == 0;
}

}  // namespace

std::string partitionMarker(const Instance& instance, int partition) {
  return instance.directory() + "/ctrl/" + kPartitionMarkerPrefix + formatText("%.3d", partition);
}

Status startPartition(const Instance& instance, int partition) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return Status::fromErrno("pipe");
  UniqueFd reading(pipeEnds[0]), writing(pipeEnds[1]);
  const std::optional<pid_t> starter =
      startChild({kEngineProgram, std::to_string(partition)},
                 {.program = engineProgram(instance.machine()),
                  .environment = {"VYRINSTANCE=" + instance.name()},
                  .input = -1,
                  .output = writing.get()});
  if (!starter) return Status::fromErrno(kEngineProgram);
  writing.reset();
  const std::string answer = readAnswer(reading.get());
  const std::optional<int> status = waitForChild(*starter);
  if (answer == kReady && status == 0) return {};
  errno = ECHILD;
  return Status::fromErrno(partitionMarker(instance, partition));
}

Status stopPartition(const Instance& instance, int partition) {
  const std::string marker = partitionMarker(instance, partition);
  const std::optional<pid_t> engine = engineOf(marker);
  if (unlink(marker.c_str()) != 0 && errno != ENOENT) return Status::fromErrno(marker);
  if (!engine) return {};
  kill(*engine, SIGTERM);
  for (int poll = 0; poll < kStopPolls; ++poll) {
    if (gone(*engine)) return {};
    nanosleep(&kPollInterval, nullptr);
  }
  errno = ETIMEDOUT;
  return Status::fromErrno(marker);
}

Status startPartitions(const Instance& instance) { return startPartition(instance, 0); }

Status stopPartitions(const Instance& instance) { return stopPartition(instance, 0); }

Status runEngine(const Instance& instance, int partition, int ready) {
  if (!detach()) return Status::fromErrno("/");
  return serve(instance, partition, ready);
}

}  // namespace vyr::standin
