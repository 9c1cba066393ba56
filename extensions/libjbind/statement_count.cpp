// jsqlGetTotalStmts and jsqlGetProcName.
#include "common/trace.h"
#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/natives.h"
#include "extensions/libjbind/profile_state.h"
#include "extensions/libjbind/trace_points.h"
#include "platform/libvyr.h"

using namespace vyr;
using namespace vyr::sqlj;

namespace {

// Sets up a call: the frame, the class cache, the buffers. False with an exception pending.
bool begin(NativeCall& call) {
  // Nothing is undone on a false return, as the members of `call` clean up after themselves when
  // the native returns.
  if (!jsqlGetClassInfo(call.env, call.classes)) return false;
  if (!call.buffers.init()) {
    jsqlThrowException(call.env, Failure::NoMemory);
    return false;
  }
  call.profile.codePage = jsqlFindCodePage();
  return true;
}

// Throws an IllegalArgumentException whose message is just the method's name. If the class cannot
// be found, FindClass has left its own exception pending, so one is pending either way. The -1
// lets a native that returns a count pass it straight on.
int refuseNull(JNIEnv* env, const char* method) {
  LocalRef exception(env, env->FindClass("java/lang/IllegalArgumentException"));
  if (exception) env->ThrowNew(static_cast<jclass>(exception.get()), method);
  return -1;
}

}  // namespace

// Counts the statements of the profile: one for an entry that is no block, and the inner pieces
// for a block. With four plain entries and one block of 4 pieces, the total is 4 + 2 = 6. An
// `entryCount` of 0 gives 0, and a failure at one entry gives -1 for the whole profile, not a
// partial sum.
jint Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetTotalStmts(JNIEnv* env, jclass, jobject profile,
                                                              jint entryCount) {
  TraceScope trace(kJbindComponent, JbindFunction::GetTotalStmts, TraceScope::Level::Api);
  LocalFrame frame(env);
  NativeCall call{env, {}, {}, {}, {}};
  if (!frame.pushed()) return trace.leave(-1);
  if (!profile) return trace.leave(refuseNull(env, "jsqlGetTotalStmts"));
  if (!begin(call)) return trace.leave(-1);

  jint total = 0;
  for (jint i = 0; i < entryCount; ++i) {
    // The reference is dropped at the end of each turn, so the loop holds one entry at a time
    // however many the profile has.
    LocalRef entry(env, callObject(env, profile, call.classes.getEntryInfo, i));
    if (env->ExceptionCheck() || !entry) return trace.leave(-1);
    if (callInt(env, entry.get(), call.classes.getRole) != call.classes.roleBlock) {
      ++total;
      continue;
    }
    std::string sql;
    if (!entryText(call, entry.get(), sql)) return trace.leave(-1);
    BlockScan scan;
    if (!scanBlock(sql, scan) || !scan.opensAndCloses()) {
      jsqlThrowException(env, Failure::CompoundScan);
      return trace.leave(-1);
    }
    // The first and last piece are not counted, so 5 pieces add 3 and 2 add none. The test comes
    // first because the size is unsigned: 1 - 2 would wrap to a huge number.
    if (scan.pieces.size() >= 2) total += static_cast<jint>(scan.pieces.size() - 2);
  }
  return trace.leave(total);
}

namespace {

// The name, as a local reference of the call's frame; null when the entry is no CALL.
jstring procedureName(NativeCall& call, jobject profile, jint index, jobject result) {
  JNIEnv* env = call.env;
  LocalRef holderClass(env, env->GetObjectClass(result));
  // The result object is written through an int field named `value`, looked up on its runtime
  // class. A class without one leaves NoSuchFieldError pending.
  jfieldID value = env->GetFieldID(static_cast<jclass>(holderClass.get()), "value", "I");
  if (!value) return nullptr;
  LocalRef entry(env, callObject(env, profile, call.classes.getEntryInfo, index));
  if (env->ExceptionCheck() || !entry) return nullptr;
  // Set before the role is looked at, so that a null name with 0 in `value` means the entry is no
  // CALL, while -1 means a CALL whose name could not be found.
  env->SetIntField(result, value, 0);
  if (callInt(env, entry.get(), call.classes.getRole) != call.classes.roleCall) return nullptr;
  std::string sql;
  if (!entryText(call, entry.get(), sql)) return nullptr;
  uint32_t offset = 0, length = 0;
  // The bounds are checked by subtraction, as the sum of two 32-bit values could wrap. In a text
  // of 20 bytes, offset 5 with length 15 passes and length 16 does not.
  if (CLI_scnGetJSQLProcName(sql.data(), static_cast<uint32_t>(sql.size()), &offset, &length) !=
          0 ||
      length == 0 || offset > sql.size() || length > sql.size() - offset) {
    // The field is set before the throw, because JNI does not allow SetIntField while an exception
    // is pending.
    env->SetIntField(result, value, -1);
    jsqlThrowException(env, Failure::ProcedureName);
    return nullptr;
  }
  return jsqlConvertToUCS2(env, std::string_view(sql).substr(offset, length), call.profile.codePage,
                           call.buffers);
}

}  // namespace

jstring Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetProcName(JNIEnv* env, jclass, jobject profile,
                                                               jint index, jobject result) {
  TraceScope trace(kJbindComponent, JbindFunction::GetProcName, TraceScope::Level::Api);
  LocalFrame frame(env);
  NativeCall call{env, {}, {}, {}, {}};
  if (!frame.pushed()) return nullptr;
  // The comma drops the -1 of refuseNull, and the native returns null with the exception pending.
  if (!profile || !result) return refuseNull(env, "jsqlGetProcName"), nullptr;
  if (!begin(call)) return nullptr;
  // The string belongs to the local frame, which would free it on return; keep() pops the frame
  // and carries the reference over to the caller's. A null passes through unchanged.
  return static_cast<jstring>(frame.keep(procedureName(call, profile, index, result)));
}
