#include "platform/libvyr/diagnostics.h"

#include <fcntl.h>

#include <tuple>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "standin/libvyr/trace_switch.h"
#include "standin/machine/diagnostic_log.h"
#include "standin/machine/machine.h"

using namespace vyr;
using namespace vyr::standin;

uint32_t sqltevents[2];

namespace {

UniqueFd traceFile;

const char* nameOf(TraceKind kind) {
  switch (kind) {
    case TraceKind::Error: return "error";
    case TraceKind::ApiEntry: return "api-entry";
    case TraceKind::ApiExit: return "api-exit";
    case TraceKind::ApiData: return "api-data";
    case TraceKind::Entry: return "entry";
    case TraceKind::Exit: return "exit";
    case TraceKind::Data: return "data";
  }
  return "point";
}

std::string origin(int component, int function, int probe) {
  return formatText("component %d function %d probe %d", component, function, probe);
}

void writePoint(uint32_t point, int probe, std::initializer_list<std::string> values) {
  if (!traceFile) return;
  std::string line = recordStamp() + ' ' + nameOf(static_cast<TraceKind>(point >> 24)) + ' ' +
                     origin(static_cast<uint8_t>(point >> 16), static_cast<uint16_t>(point), probe);
  for (const std::string& value : values) line += " [" + value + ']';
  std::ignore = writeAll(traceFile.get(), line + '\n');
}

// A program's first trace point comes before its first other call.
const bool followedAtLoad = (followTraceSwitch(), true);

}  // namespace

void vyr::standin::followTraceSwitch() {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  traceFile =
      instance ? openFile(instance->traceFile(), O_WRONLY | O_APPEND | O_NOFOLLOW) : UniqueFd();
  sqltevents[0] = traceFile ? 1 : 0;
}

void sqltrac0(uint32_t point, int probe) { writePoint(point, probe, {}); }

void sqltrace(uint32_t point, int probe, size_t length, const void* data) {
  writePoint(point, probe, {describeValue(data, length)});
}

void sqltrac2(uint32_t point, int probe, size_t length1, const void* data1, size_t length2,
              const void* data2) {
  writePoint(point, probe, {describeValue(data1, length1), describeValue(data2, length2)});
}

void sqltrac3(uint32_t point, int probe, size_t length1, const void* data1, size_t length2,
              const void* data2, size_t length3, const void* data3) {
  writePoint(point, probe,
             {describeValue(data1, length1), describeValue(data2, length2),
              describeValue(data3, length3)});
}

void sqltretc(uint32_t point, int probe, int32_t result) {
  writePoint(point, probe, {std::to_string(result)});
}

void sqltfast2(int component, int function, int probe, int, int, const char* text,
               const void* value, size_t valueLength, int, int, int, int, int, int, int,
               const void*, const void*) {
  logRecord(origin(component, function, probe),
            std::string(textOf(text)) + describeValue(value, valueLength));
}

void sqlt_logerr_zrc(int component, int function, int probe, int32_t result, int severity) {
  logRecord(origin(component, function, probe),
            formatText("A call failed with %d (severity %d).", result, severity));
}
