// Feeds jrtshim descriptors whose host variables and control entries come from the input. The
// recording run time checks that no variable is set outside its list; the sanitizers check that
// nothing is read outside the descriptor or its texts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "extensions/jrtshim/jrtshim.h"
#include "tests/extensions/jrtshim/group_descriptor.h"
#include "tests/extensions/jrtshim/recording_runtime.h"

namespace {

using namespace vyr::test;

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  int16_t number16() { return static_cast<int16_t>(byte() | byte() << 8); }
  int32_t number32() { return static_cast<int32_t>(number16() & 0xFFFF) | number16() << 16; }

  // A text of up to 250 bytes; or 251: an identifier's text; 252: a dynamic statement's.
  std::string text() {
    const uint8_t length = byte();
    if (length == 251) return programIdText(sampleProgramId());
    if (length > 251) return "xT1," + programIdText(sampleProgramId());
    std::string text;
    while (text.size() < length && at_ < size_) text += static_cast<char>(byte());
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

constexpr int16_t kTypes[] = {SqlType::Integer, SqlType::Smallint, SqlType::Char,
                              SqlType::Blob,    SqlType::Clob + 1, SqlType::Dbclob};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input(data, size);
  std::vector<HostVariable> variables(input.byte() % 16);
  for (HostVariable& variable : variables) {
    variable.type = kTypes[input.byte() % std::size(kTypes)];
    variable.length = input.number16();
    variable.value = std::string(8, static_cast<char>(input.byte() % 4));
    variable.lobLength = static_cast<uint32_t>(input.number32());
  }
  GroupControl control;
  control.kinds = input.text();
  control.dynamicText = input.text();
  control.programId = input.text();
  control.callType = input.number16();
  control.section = input.number16();
  control.directions = input.text();
  control.statementCount = input.number32() % 64;
  control.stopAfterFirst = input.byte() % 2;
  control.variableCounts = input.text();
  control.name = input.text();
  control.before = input.text();
  control.after = input.text();

  GroupDescriptor group(variables, control);
  RecordedCalls& calls = recordCalls();
  sqlca ca{};
  if (jrtshim(nullptr, nullptr, group.get(), &ca) != kRoutineDone) std::abort();
  if (!calls.faults.empty()) std::abort();
  return 0;
}
