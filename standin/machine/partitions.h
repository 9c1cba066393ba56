// The processes of a started database manager. Each partition has the marker file and the process
// table of platform/process_table.h, and an engine process that enters itself and its agent there.
// The engine holds none of its starter's descriptors, and ends when its marker goes: when the
// manager stops, or when the instance is removed.
#pragma once

#include <string>

#include "standin/machine/machine.h"

namespace vyr::standin {

inline constexpr char kEngineProgram[] = "vyrsysc";
inline constexpr char kAgentCommand[] = "vyragent";

std::string partitionMarker(const Instance& instance, int partition);

// Returns once the engine has entered itself in the table.
Status startPartition(const Instance& instance, int partition);

// Returns once the engine is gone. A partition that is not running is no failure.
Status stopPartition(const Instance& instance, int partition);

// Every partition of the instance: its own partition 0.
Status startPartitions(const Instance& instance);
Status stopPartitions(const Instance& instance);

// The engine's life, as the program `kEngineProgram` runs it: tells `ready` when its table is in
// place, and returns when it has cleaned up.
Status runEngine(const Instance& instance, int partition, int ready);

}  // namespace vyr::standin
