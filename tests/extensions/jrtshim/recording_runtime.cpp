#include "tests/extensions/jrtshim/recording_runtime.h"

#include <cstring>

#include "common/text.h"
#include "platform/libvyr/embedded_sql.h"

namespace vyr::test {
namespace {

RecordedCalls record;
std::map<uint16_t, uint16_t> listSizes;
sqlca* current = nullptr;

std::string label(const void* address) {
  if (!address) return "-";
  const auto found = record.labels.find(address);
  return found == record.labels.end() ? "?" : found->second;
}

}  // namespace

RecordedCalls& recordCalls() {
  record = {};
  listSizes.clear();
  return record;
}

}  // namespace vyr::test

using vyr::formatText;
using namespace vyr::test;

int sqlastrt(const sqla_program_id* program, const sqla_rtinfo*, sqlca* ca) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(program);
  record.programId.assign(bytes, bytes + sizeof *program);
  record.calls.push_back("strt " + std::string(program->packageName, 8));
  current = ca;
  listSizes.clear();
  return 0;
}

int sqlaaloc(uint16_t list, uint16_t count, uint16_t statement, void*) {
  record.calls.push_back(formatText("aloc %u %u %u", list, count, statement));
  listSizes[list] = count;
  return 0;
}

int sqlastvr(uint16_t list, uint16_t index, uint16_t type, uint32_t length, uint32_t* lengthBuffer,
             void* data, int16_t*, void*) {
  record.calls.push_back(formatText("stvr %u %u %u %u %s %s", list, index, type, length,
                                    label(lengthBuffer).c_str(), label(data).c_str()));
  const auto size = listSizes.find(list);
  if (size == listSizes.end() || index >= size->second) {
    record.faults.push_back(record.calls.back());
  }
  return 0;
}

int sqlastls(uint32_t, const char* text, void*) {
  record.calls.push_back(std::string("stls ") + text);
  return 0;
}

int sqlausda(uint16_t list, sqlda* descriptor, void*) {
  record.calls.push_back(formatText("usda %u %d", list, descriptor->sqld));
  listSizes[list] = static_cast<uint16_t>(descriptor->sqld);
  return 0;
}

int sqlacall(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void*) {
  record.calls.push_back(formatText("call %u %u %u %u", callType, section, input, output));
  if (callType == CallType::Prepare && current) current->sqlcode = record.prepareResult;
  return 0;
}

int sqlacmpd(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void*) {
  record.calls.push_back(formatText("cmpd %u %u %u %u", callType, section, input, output));
  return 0;
}

int sqlastop(void*) {
  record.calls.push_back("stop");
  return 0;
}
