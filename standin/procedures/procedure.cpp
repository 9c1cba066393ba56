#include "standin/procedures/procedure.h"

#include <cstring>

#include "common/field.h"
#include "common/tokens.h"
#include "platform/sqlda.h"

namespace vyr::standin {

ServedCall::ServedCall(std::vector<WireVariable> inputs, std::vector<WireVariable> outputs)
    : inputs_(std::move(inputs)), outputs_(std::move(outputs)) {
  for (WireVariable& v : outputs_) v.bytes.assign(wireSize(v.type, v.length).value_or(0), '\0');
  ca_ = sqlcaOf({});
}

sqlca sqlcaOf(const Status& status) {
  sqlca ca{};
  padField(ca.sqlcaid, "SQLCA");
  ca.sqlcabc = sizeof ca;
  ca.sqlcode = status.code();
  padField(ca.sqlerrp, status.ok() ? "" : "vyrsfadr");
  padField(ca.sqlwarn, "");
  padField(ca.sqlstate, status.ok() ? "00000" : "");
  for (const std::string& token : status.tokens()) {
    const size_t room = sizeof ca.sqlerrmc - ca.sqlerrml;
    if (room > 0) appendToken(ca, std::string_view(token).substr(0, room - 1));
  }
  return ca;
}

bool ServedCall::takes(std::initializer_list<int16_t> inputs, size_t outputs) const {
  if (inputs_.size() != inputs.size() || outputs_.size() != outputs + 1) return false;
  if (outputs_[0].type != SqlType::Integer) return false;
  size_t i = 0;
  for (const int16_t type : inputs) {
    if (inputs_[i++].type != type) return false;
  }
  return true;
}

std::string ServedCall::text(size_t at) const {
  if (at >= inputs_.size() || inputs_[at].type != SqlType::Char) return "";
  const std::string& bytes = inputs_[at].bytes;
  return bytes.substr(0, bytes.find('\0'));
}

int32_t ServedCall::integer(size_t at) const {
  int32_t value = 0;
  if (at < inputs_.size() && inputs_[at].type == SqlType::Integer) {
    std::memcpy(&value, inputs_[at].bytes.data(), sizeof value);
  }
  return value;
}

uint16_t ServedCall::smallint(size_t at) const {
  uint16_t value = 0;
  if (at < inputs_.size() && inputs_[at].type == SqlType::Smallint) {
    std::memcpy(&value, inputs_[at].bytes.data(), sizeof value);
  }
  return value;
}

void ServedCall::setText(size_t at, std::string_view text) {
  if (at >= outputs_.size() || outputs_[at].type != SqlType::Char) return;
  std::string& bytes = outputs_[at].bytes;
  std::fill(bytes.begin(), bytes.end(), '\0');
  text.copy(bytes.data(), std::min(text.size(), bytes.size()));
}

void ServedCall::setInteger(size_t at, int32_t value) {
  if (at < outputs_.size() && outputs_[at].type == SqlType::Integer) {
    std::memcpy(outputs_[at].bytes.data(), &value, sizeof value);
  }
}

void ServedCall::setSmallint(size_t at, uint16_t value) {
  if (at < outputs_.size() && outputs_[at].type == SqlType::Smallint) {
    std::memcpy(outputs_[at].bytes.data(), &value, sizeof value);
  }
}

void ServedCall::finish(int32_t returnCode, const sqlca* failure) {
  setInteger(0, returnCode);
  if (failure && returnCode < 0) ca_ = *failure;
}

}  // namespace vyr::standin
