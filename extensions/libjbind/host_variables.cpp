// Registering an entry's host variables with the precompiler.
#include <cstring>
#include <optional>
#include <string>

#include "common/text.h"
#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/message_file.h"
#include "extensions/libjbind/profile_state.h"
#include "platform/libvyr.h"
#include "platform/sqlcode.h"

namespace vyr::sqlj {
namespace {

constexpr char kUnnamed[] = "thvname";
constexpr char kProcedureName[] = "thvproc";
constexpr int32_t kTypeNotSupported = -4911;
constexpr uint32_t kProcedureNameLength = 255;

// Registers one variable and its indicator in the slot pair that starts at `slot`.
int jsqlAddHVAR(NativeCall& call, jsqlHvarInfo& variables, int slot, std::string_view name,
                int16_t sqlType, uint32_t length) {
  sqla_hvar_list& list = *variables.slots();
  uint16_t id = 0;
  if (sqlaalhv(static_cast<uint16_t>(name.size()), name.data(), sqlType, length, &id, &call.ca) !=
      0) {
    jsqlThrowException(call.env, Failure::HostVariableRegistration);
    return Failure::HostVariableRegistration;
  }
  list.slot[slot].id = id;
  const std::string indicator = formatText("i*%d", slot);
  if (sqlaalhv(static_cast<uint16_t>(indicator.size()), indicator.data(), SqlType::Smallint, 2, &id,
               &call.ca) != 0) {
    jsqlThrowException(call.env, Failure::HostVariableRegistration);
    return Failure::HostVariableRegistration;
  }
  list.slot[slot + 1].id = id;
  variables.names.emplace_back(name);
  variables.totalNameLength += name.size();
  return 0;
}

struct Parameter {
  jint declared;
  std::string name;
};

// The type and name that the entry declares for a parameter; nothing after a Java failure.
std::optional<Parameter> parameterAt(NativeCall& call, const jsqlStmtInfo& statement,
                                     jint position) {
  JNIEnv* env = call.env;
  const jsqlClassInfo& c = call.classes;
  LocalRef type(env, callObject(env, statement.entry, c.getParamInfo, position));
  if (env->ExceptionCheck() || !type) return std::nullopt;
  Parameter parameter{callInt(env, type.get(), c.getSQLType), {}};
  if (env->ExceptionCheck()) return std::nullopt;
  LocalRef<jstring> javaName(env, static_cast<jstring>(callObject(env, type.get(), c.getName)));
  if (!javaName || !convertFromJava(call, javaName.get(), parameter.name) ||
      parameter.name.empty()) {
    if (env->ExceptionCheck()) return std::nullopt;
    parameter.name = kUnnamed;
  }
  return parameter;
}

// A pair of slots for each parameter, and one for the procedure's name in a CALL.
int allocateSlots(NativeCall& call, jsqlHvarInfo& variables, int slots) {
  if (allocate(variables.list, hvarListSize(slots)) != 0) {
    jsqlThrowException(call.env, Failure::NoMemory);
    return Failure::NoMemory;
  }
  variables.slots()->capacity = static_cast<uint16_t>(slots);
  variables.slots()->count = static_cast<uint16_t>(slots);
  return 0;
}

}  // namespace

int jsqlProcessHVAR(NativeCall& call, const jsqlStmtInfo& statement, jsqlHvarInfo& variables) {
  const jsqlClassInfo& c = call.classes;
  const jint count = callInt(call.env, statement.entry, c.getParamCount);
  const bool isCall = statement.role == c.roleCall;
  const bool isValues = statement.role == c.roleValues;
  variables.count = count;
  if (int rc = allocateSlots(call, variables, 2 * count + (isCall ? 2 : 0))) return rc;

  int first = 0;
  if (isCall) {
    if (int rc = jsqlAddHVAR(call, variables, 0, kProcedureName, SqlType::CString,
                             kProcedureNameLength)) {
      return rc;
    }
    first = 2;
  }
  const int hostBase = call.profile.hostIndex;
  call.profile.hostIndex += count;
  // The k-th registration takes the k-th slot pair. A VALUES entry's result, its first
  // parameter, comes after all the others, so that one whose type has no mapping stops nothing.
  const auto positionAt = [&](jint k) { return isValues ? (k == count ? 1 : k + 1) : k; };
  for (jint k = 1; k <= count; ++k) {
    const jint position = positionAt(k);
    const std::optional<Parameter> parameter = parameterAt(call, statement, position);
    if (!parameter) return Failure::HostVariableRegistration;
    int16_t sqlType = 0;
    uint32_t length = 0;
    const int hostIndex = hostBase + position - 1;
    if (jsqlPrepMapToDBMType(call.profile, hostIndex, parameter->declared, &sqlType, &length)) {
      const bool describeFailed =
          call.profile.described && call.profile.described[hostIndex].type == kNotInBlock;
      jsqlPrepareSqlca(&call.ca, describeFailed ? kNotInBlock : kTypeNotSupported, {});
      return 0;
    }
    if (int rc =
            jsqlAddHVAR(call, variables, first + 2 * (k - 1), parameter->name, sqlType, length)) {
      return rc;
    }
  }
  return 0;
}

}  // namespace vyr::sqlj
