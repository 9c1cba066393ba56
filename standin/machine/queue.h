// Named queues. Each is a private file, so that it holds any amount until someone reads it.
// The functions return 0 or an OsError.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/file.h"
#include "standin/machine/machine.h"

namespace vyr::standin {

std::string queueDirectory(const Machine& machine);

int createQueue(const Machine& machine, std::string_view name);
int removeQueue(const Machine& machine, std::string_view name);

// Refuses a queue that other users can reach, or that belongs to another user (except for root).
int openQueue(const Machine& machine, std::string_view name, UniqueFd& queue);

// A message includes its leading length word.
int sendMessage(int queue, std::string_view message);

// Takes the oldest message. OsError::TimedOut when there is none.
int takeMessage(int queue, std::span<char> buffer);

}  // namespace vyr::standin
