#include "cfgserv/agent/queue_output.h"

#include "cfgapi/core/operations.h"

namespace vyr {

DataQueue::~DataQueue() {
  if (open_ && sqlocque(&queue_) != 0) op_.trace().error(50, name_);
}

int DataQueue::open(QueueMode mode) {
  if (const int rc = sqloOpenQue(name_, mode, &queue_)) {
    op_.trace().logFailure(51, "Open queue failed: rc = ", rc);
    return op_.fail(Result::Internal, Reason::QueueOpenFailed);
  }
  open_ = true;
  return 0;
}

int DataQueue::write(uint32_t type, int count, int instances, void* records) {
  const int rc = cfgWriteToQue(&queue_, type, count, instances, records, op_.ca());
  return rc == 0 ? 0 : op_.passOn(rc);  // The queue closes on the way out.
}

int DataQueue::close() {
  open_ = false;
  if (const int rc = sqlocque(&queue_)) {
    op_.trace().logFailure(52, "Close queue failed: rc = ", rc);
    return op_.fail(Result::Internal, Reason::QueueCloseFailed);
  }
  return 0;
}

}  // namespace vyr
