// The data queue of a request, opened by the agent and never created.
#pragma once

#include "cfgapi/core/reporting/operation.h"
#include "platform/libvyr.h"

namespace vyr {

class DataQueue {
 public:
  DataQueue(Operation& op, const char* name) : op_(op), name_(name) {}
  DataQueue(const DataQueue&) = delete;
  DataQueue& operator=(const DataQueue&) = delete;
  ~DataQueue();  // Closes a queue that is still open, and only traces a failure.

  // 0, or Result::Internal with Reason::QueueOpenFailed.
  int open(QueueMode mode = QueueMode::Send);
  // One header and its data messages. A failure closes the queue.
  int write(uint32_t type, int count, int instances, void* records);
  // 0, or Result::Internal with Reason::QueueCloseFailed.
  int close();

  sqlo_que_desc* descriptor() { return &queue_; }

 private:
  Operation& op_;
  const char* name_;
  sqlo_que_desc queue_{};
  bool open_ = false;
};

}  // namespace vyr
