/*
 * Turns failure codes into Java exceptions and deals with exceptions that Java code has thrown.
 * For a code, an SQLCA is built whose message is read from one of two catalogs and thrown as an
 * SQLException. A pending exception is cleared first, since its text can be fetched only then; the
 * text is traced, and the mode decides whether the exception is dropped, printed or thrown again.
 */
#include "extensions/libjbind/exceptions.h"

#include <string>

#include "common/memory_block.h"
#include "common/text.h"
#include "common/trace.h"
#include "extensions/common/blank_sqlca.h"
#include "extensions/libjbind/java_calls.h"
#include "extensions/libjbind/message_file.h"
#include "extensions/libjbind/trace_points.h"

namespace vyr::sqlj {
namespace {

constexpr char kSqljCatalog[] = "vyrsqj.mo";
constexpr int kSqljTextSize = 1024;
constexpr int kSqlTextSize = 512;
constexpr int kSqlLineWidth = 70;

namespace SqljMessage {
enum Value : int32_t { ScanFailed = -201, PrecompilerFailed = -202 };
}

// The message of a failure, or nothing when the code has none.
std::optional<std::string> failureText(int16_t code, char* buffer) {
  // The SQLCA only carries the code and its token to the message call. Ranges of codes share one
  // message with the code as its token, while others select a message by their own number.
  MemoryBlock<sqlca> ca;
  if (allocate(ca, 1) != 0) return std::nullopt;
  extensions::blankSqlca(ca[0]);
  const char* catalog = kSqljCatalog;
  int size = kSqljTextSize;
  const std::string token = formatText("%hd", code);
  if (code >= Failure::CompoundScan && code <= Failure::CallScan) {
    jsqlPrepareSqlca(ca.get(), SqljMessage::ScanFailed, {{std::string_view(token)}});
  } else if (code >= Failure::PrecompilerStart && code <= Failure::HostVariableRegistration) {
    jsqlPrepareSqlca(ca.get(), SqljMessage::PrecompilerFailed, {{std::string_view(token)}});
  } else if (code == Failure::ListingOrPackageName || code == Failure::NotInBlock) {
    ca[0].sqlcode = -code;
  } else if (code == Failure::NoMemory) {
    ca[0].sqlcode = code;
    catalog = kSqlTextCatalog;
    size = kSqlTextSize;
  } else {
    return std::nullopt;
  }
  const int length =
      sqlaintp_api(buffer, size, catalog == kSqljCatalog ? 0 : kSqlLineWidth, catalog, ca.get());
  // A negative length means that no message was read. The text is then empty, but an exception is
  // still thrown.
  return std::string(buffer, std::max(length, 0));
}

}  // namespace

// A code without a message is only traced and nothing is thrown, so callers cannot take a pending
// exception for granted. If the class is not found, the error raised by that lookup stays pending.
void jsqlThrowException(JNIEnv* env, int16_t code) {
  TraceScope trace(kJbindComponent, JbindFunction::ThrowException);
  char buffer[kSqljTextSize] = {};
  const std::optional<std::string> text = failureText(code, buffer);
  if (!text) return trace.data(1, code);
  const std::string message = "\n " + *text;
  jclass exception = env->FindClass("java/sql/SQLException");
  if (!exception) return;
  env->ThrowNew(exception, message.c_str());
  env->DeleteLocalRef(exception);
}

void jsqlHandleException(JNIEnv* env, const jsqlClassInfo& info, int mode) {
  TraceScope trace(kJbindComponent, JbindFunction::HandleException);
  jthrowable pending = env->ExceptionOccurred();
  if (!pending) return;
  env->ExceptionClear();  // No method may run while it is pending.

  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString =
      info.sqlException && env->IsInstanceOf(pending, info.sqlException)
          ? info.exceptionToString
          : (throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr);
  auto text = toString ? static_cast<jstring>(callObject(env, pending, toString)) : nullptr;
  // toString() can throw as well; that second exception is dropped so that the first can be
  // handled.
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars) trace.data(1, chars);
    if (chars) env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
  }
  if (throwable) env->DeleteLocalRef(throwable);

  // ExceptionDescribe() prints only what is pending and clears it. The exception must therefore be
  // thrown again first, and in Describe mode none is left afterwards; a mode other than these two
  // leaves it pending for the caller.
  if (mode != HandleMode::Clear) env->Throw(pending);
  if (mode == HandleMode::Describe) env->ExceptionDescribe();
  env->DeleteLocalRef(pending);
}

}  // namespace vyr::sqlj
