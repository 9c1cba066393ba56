// proclist [PARTITION...]: the database manager's processes of the current instance, one block
// per database partition, in the layout of ps.
#include <dirent.h>
#include <pwd.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/process_table.h"
#include "tools/proclist/columns.h"
#include "tools/proclist/process_info.h"

using namespace vyr::proclist;

namespace {

namespace Exit {
enum Value : int { Ok = 0, CannotStart = 1 };
}  // namespace Exit

constexpr size_t kMaxPartitions = 1000;
constexpr char kHeader[] = "     UID   PID  PPID   C      SZ     RSS ENG    STIME     TIME CMD\n";

const char* program = "proclist";

// The partition that a directory entry marks, if it is a marker.
std::optional<int16_t> markedPartition(const char* name) {
  if (std::strlen(name) != kPartitionMarkerLength) return std::nullopt;
  if (std::strncmp(name, kPartitionMarkerPrefix, sizeof kPartitionMarkerPrefix - 1) != 0) {
    return std::nullopt;
  }
  int16_t number = 0;
  for (const char* digit = name + sizeof kPartitionMarkerPrefix - 1; *digit; ++digit) {
    if (*digit < '0' || *digit > '9') return std::nullopt;
    number = static_cast<int16_t>(number * 10 + (*digit - '0'));
  }
  return number;
}

// Larger first.
int cmpnode(const void* a, const void* b) {
  return *static_cast<const int16_t*>(b) - *static_cast<const int16_t*>(a);
}

std::optional<int> nodeNumber(const char* argument) {
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(argument, &end, 0);
  if (end == argument || *end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

void print_process(const proc_slot& slot, const prpsinfo& info, time_t now) {
  if (const passwd* user = getpwuid(info.user)) {
    std::printf("%8s ", user->pw_name);
  } else {
    std::printf("%8d ", static_cast<int>(info.user));
  }
  std::printf("%5d %5d %3d %7ld %7ld %3d %s %s %.*s\n", info.pid, info.parent, info.cpu, info.size,
              info.resident, info.processor, get_stim(info.started, now).c_str(),
              get_etim(info.seconds).c_str(),
              static_cast<int>(strnlen(slot.command, sizeof slot.command)), slot.command);
}

void list_vyrps(int partition) {
  const std::string marker = vyr::formatText("%s%.3d", kPartitionMarkerPrefix, partition);
  const key_t key = ftok(marker.c_str(), kProcessTableProject);
  const int segment = key == -1 ? -1 : shmget(key, kProcessTableSize, 0400);
  if (segment < 0) return;
  // Read-only: a lister has no business writing the engine's table.
  void* attached = shmat(segment, nullptr, SHM_RDONLY);
  if (attached == reinterpret_cast<void*>(-1)) return;

  std::printf("Vyr processes on node %d:\n%s", partition, kHeader);
  const time_t now = time(nullptr);
  const auto* slots = static_cast<const proc_slot*>(attached);
  for (size_t index = 0; index < kProcessSlots; ++index) {
    proc_slot slot;
    std::memcpy(&slot, &slots[index], sizeof slot);  // The engine may change it meanwhile.
    if (slot.pid == 0) continue;
    const std::optional<prpsinfo> info = getprpsinfo(slot.pid);
    if (!info || info->parent != slot.parent) continue;  // Ended, or its id was taken again.
    print_process(slot, *info, now);
  }
  shmdt(attached);
}

void list_marked_partitions() {
  DIR* directory = opendir(".");
  if (!directory) return;
  std::vector<int16_t> partitions;
  while (partitions.size() < kMaxPartitions) {
    const dirent* entry = readdir(directory);
    if (!entry) break;
    if (const std::optional<int16_t> partition = markedPartition(entry->d_name)) {
      partitions.push_back(*partition);
    }
  }
  closedir(directory);
  if (partitions.empty()) return;  // qsort takes no null array, even an empty one.
  std::qsort(partitions.data(), partitions.size(), sizeof(int16_t), cmpnode);
  for (auto partition = partitions.rbegin(); partition != partitions.rend(); ++partition) {
    list_vyrps(*partition);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0) program = argv[0];
  const char* instance = std::getenv("VYRINSTANCE");
  if (!instance) {
    std::fprintf(stderr, "%s: VYRINSTANCE not set!\n", program);
    return Exit::CannotStart;
  }
  const passwd* owner = getpwnam(instance);
  if (!owner) {
    std::fprintf(stderr, "%s: no password entry for %s\n", program, instance);
    return Exit::CannotStart;
  }
  const std::string control = std::string(owner->pw_dir) + "/sqllib/ctrl/";
  if (chdir(control.c_str()) != 0) {
    std::fprintf(stderr, "%s: Can not chdir to %s: ", program, control.c_str());
    std::perror("");
    return Exit::CannotStart;
  }

  if (argc <= 1) list_marked_partitions();
  for (int index = argc - 1; index >= 1; --index) {
    if (const std::optional<int> partition = nodeNumber(argv[index])) {
      list_vyrps(*partition);
    } else {
      std::fflush(stdout);
      std::fprintf(stderr, "%s: invalid node number: %s\n", program, argv[index]);
    }
  }
  return Exit::Ok;
}
