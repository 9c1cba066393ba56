// What the operating system tells about one process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>

namespace vyr::proclist {

struct prpsinfo {
  uid_t user;
  pid_t pid;
  pid_t parent;
  int8_t cpu;         // Percent of its life spent on a processor.
  long size;          // Pages of its address space.
  long resident;      // Kilobytes in memory.
  uint8_t processor;  // The last one that it ran on.
  time_t started;
  long seconds;  // Processor time.
};

// Nothing when there is no such process.
std::optional<prpsinfo> getprpsinfo(pid_t pid);

}  // namespace vyr::proclist
