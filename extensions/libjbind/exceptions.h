// Failures of libjbind itself, thrown into the calling Java code as java/sql/SQLException.
#pragma once

#include <jni.h>

#include <cstdint>

#include "extensions/libjbind/class_info.h"

namespace vyr::sqlj {

namespace Failure {
enum Value : int16_t {
  NoMemory = -83,
  CompoundScan = 1,
  ProcedureName = 2,
  HostVariableScan = 3,
  CallScan = 4,
  PrecompilerStart = 11,
  BindFileFinish = 12,
  OptionParse = 13,
  HostVariableRegistration = 15,
  FromJavaText = 21,  // These two throw nothing: the call fails on its own.
  ToJavaText = 22,
  ListingOrPackageName = 200,
  NotInBlock = 4011,
};
}  // namespace Failure

// Throws an SQLException whose text is a new-line, a blank and the failure's message. A code
// without a message only goes to the trace.
void jsqlThrowException(JNIEnv* env, int16_t code);

// Traces the pending exception's text. HandleMode::Describe then has the virtual machine print
// it, HandleMode::Clear drops it; any other mode leaves it pending.
namespace HandleMode {
enum Value : int { Describe = 1, Clear = 2 };
}
void jsqlHandleException(JNIEnv* env, const jsqlClassInfo& info, int mode);

}  // namespace vyr::sqlj
