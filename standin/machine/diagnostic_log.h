// The diagnostic log of the current instance: "vyrdiag.log" in its `diagpath`, or else in its dump
// directory. Without an instance, the log is in the machine's state directory.
#pragma once

#include <string>
#include <string_view>

#include "standin/machine/status.h"

namespace vyr::standin {

void logRecord(std::string_view origin, std::string_view text);

// Logs an error with its message. Success and warnings are not logged.
void logFailure(std::string_view origin, const Status& status);

// The time and the process, as every record of the log and the trace begins.
std::string recordStamp();

// Bytes of unknown type in their most likely form: as a text, a number, or in hexadecimal.
std::string describeValue(const void* value, size_t size);

}  // namespace vyr::standin
