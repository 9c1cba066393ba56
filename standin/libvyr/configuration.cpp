#include "platform/libvyr/configuration.h"

#include <cstring>

#include "common/field.h"
#include "common/text.h"
#include "standin/libvyr/reporting.h"
#include "standin/machine/configuration.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

using Entries = std::span<const sqlfupd>;

size_t textCapacity(const Parameter& parameter) {
  return static_cast<size_t>(parameter.range.highest) + 1;
}

// Calls `use` with a zero of the parameter's C type.
template <typename Use>
auto withNumberType(const Parameter& parameter, Use use) {
  switch (parameter.type) {
    case Parameter::Type::U16: return use(uint16_t{});
    case Parameter::Type::S16: return use(int16_t{});
    case Parameter::Type::U32: return use(uint32_t{});
    case Parameter::Type::S32: return use(int32_t{});
    default: return use(float{});
  }
}

void encode(const Parameter& parameter, const std::string& value, void* target) {
  if (parameter.type == Parameter::Type::Text) {
    copyText(static_cast<char*>(target), textCapacity(parameter), value);
    return;
  }
  withNumberType(parameter, [&]<typename Number>(Number zero) {
    const Number number = parseNumber<Number>(value).value_or(zero);
    std::memcpy(target, &number, sizeof number);
  });
}

// A text without a NUL in its width comes out one character too long, and is refused later.
std::string decode(const Parameter& parameter, const void* source) {
  if (parameter.type == Parameter::Type::Text) {
    return std::string(textOf(static_cast<const char*>(source), textCapacity(parameter)));
  }
  return withNumberType(parameter, [&](auto number) {
    std::memcpy(&number, source, sizeof number);
    return formatText("%.10g", static_cast<double>(number));
  });
}

template <typename Visit>
Status forEachParameter(uint16_t count, const sqlfupd* entries, Visit visit) {
  if (!entries && count > 0) return badArgument("entries");
  for (const sqlfupd& entry : Entries(entries, count)) {
    if (entry.token == ConfigToken::None) continue;
    const Parameter* parameter = findParameter(entry.token);
    if (!parameter) {
      return {SqlCode::UnknownParameter, {std::to_string(static_cast<int>(entry.token))}};
    }
    if (!entry.value) return badArgument("value");
    if (Status status = visit(*parameter, entry.value); !status.ok()) return status;
  }
  return {};
}

Status readValues(const Outcome<Configuration>& values, uint16_t count, const sqlfupd* entries) {
  if (!values) return values.status();
  return forEachParameter(count, entries, [&](const Parameter& parameter, void* target) {
    if (parameter.access == Parameter::Access::WriteOnly) {
      return Status(SqlCode::WriteOnlyParameter, {std::string(parameter.name)});
    }
    encode(parameter, values->value(parameter.token), target);
    return Status();
  });
}

}  // namespace

int sqlfxsys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  return reportAndLog(ca, readValues(withCurrentInstance(Configuration::read), count, entries));
}

int sqlfdsys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  return reportAndLog(ca, readValues(Configuration(), count, entries));
}

int sqlfusys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  std::vector<Setting> changes;
  Status status = forEachParameter(count, entries, [&](const Parameter& parameter, void* source) {
    changes.push_back({std::string(parameter.name), decode(parameter, source)});
    return Status();
  });
  if (status.ok()) {
    status = withCurrentInstance(
        [&](const Instance& instance) { return updateConfiguration(instance, changes); });
  }
  return reportAndLog(ca, status);
}
