// Calls into Java that look for an exception at once, as checked JNI requires of every call
// that can throw. The caller then asks env->ExceptionCheck() where the outcome matters.
#pragma once

#include <jni.h>

#include <cstdarg>

namespace vyr::sqlj {

#define VYR_JAVA_CALL(Name, Result, Method)                                \
  inline Result Name(JNIEnv* env, jobject object, jmethodID method, ...) { \
    va_list arguments;                                                     \
    va_start(arguments, method);                                           \
    Result result = env->Method(object, method, arguments);                \
    va_end(arguments);                                                     \
    env->ExceptionCheck();                                                 \
    return result;                                                         \
  }

VYR_JAVA_CALL(callInt, jint, CallIntMethodV)
VYR_JAVA_CALL(callShort, jshort, CallShortMethodV)
VYR_JAVA_CALL(callBoolean, jboolean, CallBooleanMethodV)
VYR_JAVA_CALL(callObject, jobject, CallObjectMethodV)
#undef VYR_JAVA_CALL

inline void callVoid(JNIEnv* env, jobject object, jmethodID method, ...) {
  va_list arguments;
  va_start(arguments, method);
  env->CallVoidMethodV(object, method, arguments);
  va_end(arguments);
  env->ExceptionCheck();
}

}  // namespace vyr::sqlj
