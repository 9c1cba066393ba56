#include "platform/libvyr/queues.h"

#include <unistd.h>

#include <chrono>
#include <cstring>

#include "common/field.h"
#include "standin/machine/os_error.h"
#include "standin/machine/queue.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr useconds_t kPollMicroseconds = 2000;

size_t sizeWithLengthWord(const void* message) {
  uint32_t length = 0;
  std::memcpy(&length, message, sizeof length);
  return sizeof length + length;
}

}  // namespace

int sqloOpenQue(const char* name, QueueMode mode, sqlo_que_desc* queue) {
  if (!queue) return OsError::BadArgument;
  UniqueFd file;
  const int rc = openQueue(Machine::local(), textOf(name), file);
  *queue = {file.release(), mode};
  return rc;
}

int sqlocque(sqlo_que_desc* queue) {
  if (!queue) return OsError::BadArgument;
  return close(std::exchange(queue->handle, -1)) == 0 ? 0 : lastOsError();
}

int sqlowque(sqlo_que_desc* queue, const void* message, int) {
  if (!queue || queue->mode != QueueMode::Send || !message) return OsError::BadArgument;
  return sendMessage(queue->handle,
                     {static_cast<const char*>(message), sizeWithLengthWord(message)});
}

int sqlorque2(sqlo_que_desc* queue, void* buffer, int, int timeoutMilliseconds) {
  using Clock = std::chrono::steady_clock;
  if (!queue || queue->mode != QueueMode::Receive || !buffer) return OsError::BadArgument;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  const std::span room(static_cast<char*>(buffer), sizeWithLengthWord(buffer));
  for (;; usleep(kPollMicroseconds)) {
    const int rc = takeMessage(queue->handle, room);
    const bool outOfTime = timeoutMilliseconds != kWaitForever && Clock::now() >= deadline;
    if (rc != OsError::TimedOut || outOfTime) return rc;
  }
}
