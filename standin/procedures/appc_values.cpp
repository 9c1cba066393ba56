#include "standin/procedures/appc_values.h"

#include <cstring>

#include "common/field.h"

namespace vyr::standin {
namespace {

template <typename T>
std::string_view wordText(const T& word) {
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

template <typename T>
void setWord(T& word, std::string_view bytes) {
  std::memset(&word, 0, sizeof word);
  std::memcpy(&word, bytes.data(), std::min(bytes.size(), sizeof word));
}

}  // namespace

void setAppcOutputs(ServedCall& call, size_t first, const caProIf_appc_t& stack) {
  size_t at = first;
  call.setText(at++, fieldText(stack.localTpName));
  call.setText(at++, wordText(stack.localTpValue));
  call.setInteger(at++, stack.stackType);
  call.setInteger(at++, stack.stackLevel);
  call.setText(at++, fieldText(stack.localLinkAddress));
  call.setText(at++, fieldText(stack.localXidBlock));
  call.setText(at++, fieldText(stack.localXidNumber));
  call.setText(at++, fieldText(stack.localCpNetId));
  call.setText(at++, fieldText(stack.localCpName));
  call.setText(at++, fieldText(stack.localLuNetId));
  call.setText(at++, fieldText(stack.localLuName));
  call.setText(at++, wordText(stack.defaultLu));
  call.setText(at, wordText(stack.quietMode));
}

void readAppcInputs(const ServedCall& call, size_t first, caProIf_appc_t& stack) {
  size_t at = first;
  copyField(stack.localTpName, call.text(at++));
  setWord(stack.localTpValue, call.bytes(at++));
  stack.stackType = call.integer(at++);
  stack.stackLevel = call.integer(at++);
  copyField(stack.localLinkAddress, call.text(at++));
  copyField(stack.localXidBlock, call.text(at++));
  copyField(stack.localXidNumber, call.text(at++));
  copyField(stack.localCpNetId, call.text(at++));
  copyField(stack.localCpName, call.text(at++));
  copyField(stack.localLuNetId, call.text(at++));
  copyField(stack.localLuName, call.text(at++));
  setWord(stack.defaultLu, call.bytes(at++));
  setWord(stack.quietMode, call.bytes(at));
}

}  // namespace vyr::standin
