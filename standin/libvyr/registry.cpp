#include "platform/libvyr/registry.h"

#include "common/field.h"
#include "platform/libvyr/instance.h"
#include "standin/machine/diagnostic_log.h"
#include "standin/machine/registry.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

int resultOf(const Status& status) {
  logFailure("registry", status);
  switch (status.code()) {
    case SqlCode::Ok: return RegistryResult::Ok;
    case SqlCode::BadRegistryEntry: return RegistryResult::BadArgument;
    case SqlCode::UnknownInstance: return RegistryResult::NoSuchProfile;
    case SqlCode::NoPermission: return RegistryResult::AccessDenied;
    case SqlCode::DiskFull: return RegistryResult::DiskFull;
    case SqlCode::NoMemory: return RegistryResult::NoMemory;
    default: return RegistryResult::Damaged;
  }
}

std::string_view nameOf(RegistryId id, const char* name = nullptr) {
  if (id == RegistryId::DefaultDatabase) return "VYRDBDFT";
  return id == RegistryId::NetbiosAdapters ? "VYRNBADAPTERS" : textOf(name);
}

// Without a current instance, the machine's variables still hold.
int lookUp(std::string_view name, std::string& value) {
  const Machine machine = Machine::local();
  const Outcome<Instance> instance = machine.currentInstance();
  const auto found =
      instance ? lookUpVariable(*instance, name) : RegistryProfile(machine).find(name);
  if (!found) return resultOf(found.status());
  value = found->value_or("");
  return found->has_value() ? RegistryResult::Ok : RegistryResult::NotSet;
}

Outcome<RegistryProfile> findProfile(std::string_view name) {
  const Machine machine = Machine::local();
  if (name == kGlobalProfile) return RegistryProfile(machine);
  const Outcome<Instance> instance = machine.findInstance(name);
  if (!instance) return instance.status();
  return RegistryProfile(*instance);
}

// The entries that a request First saw, handed out one by one.
class Enumeration {
 public:
  void restart(std::vector<Setting> entries) {
    entries_ = std::move(entries);
    next_ = 0;
  }
  const Setting* next() { return next_ < entries_.size() ? &entries_[next_++] : nullptr; }

 private:
  std::vector<Setting> entries_;
  size_t next_ = 0;
};

int enumerateVariables(RegistryRequest request, const RegistryProfile& profile, char* name,
                       char* value) {
  static Enumeration variables;
  if (!name || !value) return RegistryResult::BadArgument;
  if (request == RegistryRequest::First) {
    const auto all = profile.variables();
    if (!all) return resultOf(all.status());
    variables.restart(*all);
  }
  const Setting* variable = variables.next();
  if (!variable) return RegistryResult::NoMoreEntries;
  copyText(name, kRegistryTextSize, variable->name);
  copyText(value, kRegistryTextSize, variable->value);
  return RegistryResult::Ok;
}

}  // namespace

int sqloLookupVariableEx(const char* name, char* buffer, size_t capacity, const char*, int, int) {
  if (!name || !buffer) return RegistryResult::BadArgument;
  std::string value;
  const int rc = lookUp(name, value);
  copyText(buffer, capacity, value);
  return rc;
}

int sqloscanenv2(RegistryId id, const char** value) {
  static std::string last;
  if (!value || nameOf(id).empty()) return RegistryResult::BadArgument;
  const int rc = lookUp(nameOf(id), last);
  *value = rc == RegistryResult::Ok ? last.c_str() : nullptr;
  return rc == RegistryResult::NotSet ? kScanNotSet : rc;
}

int sqloPRegProfilePE(RegistryRequest request, char* name, int) {
  static Enumeration instances;
  if (request == RegistryRequest::Count || request == RegistryRequest::First) {
    const auto list = readSettings(Machine::local().instanceListFile());
    if (!list) return resultOf(list.status());
    if (request == RegistryRequest::Count) return static_cast<int>((*list)->all().size());
    instances.restart((*list)->all());
  } else if (request != RegistryRequest::Next) {
    return RegistryResult::BadArgument;
  }

  if (!name) return RegistryResult::BadArgument;
  const Setting* instance = instances.next();
  if (!instance) return RegistryResult::NoMoreEntries;
  copyText(name, kInstanceNameSize, instance->name);
  return RegistryResult::Ok;
}

int sqloPRegValuePE(RegistryRequest request, RegistryId id, char* name, char* value,
                    const char* profileName, int) {
  const Outcome<RegistryProfile> profile = findProfile(textOf(profileName));
  if (!profile) return resultOf(profile.status());
  switch (request) {
    case RegistryRequest::First:
    case RegistryRequest::Next: return enumerateVariables(request, *profile, name, value);
    case RegistryRequest::Set: return resultOf(profile->set(nameOf(id, name), textOf(value)));
    case RegistryRequest::Remove: return resultOf(profile->remove(nameOf(id, name)));
    default: return RegistryResult::BadArgument;
  }
}
