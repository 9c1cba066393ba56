// Named queues. Each is a private file, so that it holds any amount until someone reads it.
// The functions return 0 or an OsError.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Takes every message that waits, oldest first, each whole. 0 once the queue is empty, or the
// failure, with the messages taken before it already in `messages`.
int takeAllMessages(int queue, std::vector<std::string>& messages);

}  // namespace vyr::standin
