#include "cfgapi/core/reporting/operation.h"

#include "platform/libvyr/registry.h"

namespace vyr {

Operation::~Operation() {
  if (!report_ || !ca_) return;
  const char* t[10] = {};
  for (size_t i = 0; i < tokens_.size() && i < std::size(t); ++i) t[i] = tokens_[i].c_str();
  cfgPrepareSqlca(nullptr, static_cast<int>(caller_), ca_, result_, id_,
                  static_cast<int>(tokens_.size()), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7],
                  t[8], t[9]);
}

int Operation::fail(int result) { return failWith(result, {}); }

int Operation::fail(int result, int reason) { return failWith(result, {std::to_string(reason)}); }

int Operation::failWith(int result, std::vector<std::string> tokens) {
  report_ = true;
  tokens_ = std::move(tokens);
  trace_.error(200, result);
  return passOn(result);
}

int Operation::failLookup(const char* variable, int answer, int otherReason) {
  if (isRegistryFailure(answer)) {
    return failWith(Result::RegistryFailed, {variable, std::to_string(answer)});
  }
  return fail(Result::Internal, otherReason);
}

bool isRegistryFailure(int answer) {
  switch (answer) {
    case RegistryResult::NoSuchProfile:
    case RegistryResult::Damaged:
    case RegistryResult::AccessDenied:
    case RegistryResult::DiskFull:
    case RegistryResult::NoMemory: return true;
    default: return false;
  }
}

}  // namespace vyr
