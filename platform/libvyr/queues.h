// Named message queues. A message begins with a 32-bit count of the bytes that follow it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

enum class QueueMode : int { Receive = 1, Send = 2 };

struct sqlo_que_desc {
  int handle;
  QueueMode mode;
};

inline constexpr size_t kMaxQueueMessageSize = 4104;
inline constexpr int kQueueWriteOption = 15;
inline constexpr int kQueueReadOption = 26;
inline constexpr int kWaitForever = -1;

VYR_API_BEGIN

// Opens a queue that exists. The queue outlives its handles, with all that was not read.
int sqloOpenQue(const char* name, QueueMode mode, sqlo_que_desc* queue);
int sqlocque(sqlo_que_desc* queue);

// Never blocks.
int sqlowque(sqlo_que_desc* queue, const void* message, int option);

// Takes the oldest message. The buffer's first word gives the room behind it; a message that does
// not fit stays queued.
int sqlorque2(sqlo_que_desc* queue, void* buffer, int option, int timeoutMilliseconds);

VYR_API_END
