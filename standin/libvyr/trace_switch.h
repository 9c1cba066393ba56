#pragma once

namespace vyr::standin {

// Turns this process's tracing on or off, as the current instance now has it.
void followTraceSwitch();

}  // namespace vyr::standin
