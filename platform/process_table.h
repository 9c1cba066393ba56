// The engine's process table: one System V shared memory segment per database partition of a
// started instance, found through a marker file in the instance's control directory.
#pragma once

#include <cstddef>
#include <cstdint>

// The marker of partition N is "vyrpgrp." and N in three digits, in "sqllib/ctrl". The segment's
// key is ftok(marker, kProcessTableProject).
inline constexpr char kPartitionMarkerPrefix[] = "vyrpgrp.";
inline constexpr size_t kPartitionMarkerLength = 11;
inline constexpr int kProcessTableProject = 'p';
inline constexpr size_t kProcessTableSize = 0x10000;

struct proc_slot {
  int32_t pid;  // 0 for a free slot.
  int32_t parent;
  char command[24];  // NUL-terminated when shorter.
};
static_assert(sizeof(proc_slot) == 32);

inline constexpr size_t kProcessSlots = kProcessTableSize / sizeof(proc_slot);
static_assert(kProcessSlots == 2048);
