// jsqlPrep: one profile, precompiled into a package.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/field.h"
#include "common/text.h"
#include "common/trace.h"
#include "common/undo.h"
#include "extensions/common/blank_sqlca.h"
#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/message_file.h"
#include "extensions/libjbind/natives.h"
#include "extensions/libjbind/profile_state.h"
#include "extensions/libjbind/trace_points.h"
#include "platform/libvyr.h"

using namespace vyr;
using namespace vyr::sqlj;

namespace {

using extensions::blankSqlca;

constexpr int kFailed = -1;
constexpr size_t kPackageNameLength = 8;
// At most 7 digits are taken, so at least one leading character remains in a name of 8.
constexpr size_t kMaxTrailingDigits = 7;
constexpr size_t kMaxQualifier = 30;
constexpr int32_t kOptionForced = 21;
constexpr int kSqlTextSize = 500;
constexpr int kSqlLineWidth = 70;
constexpr int16_t kWriteBindFile = 1;
constexpr int16_t kAbandonBindFile = 0;

// A package name from a profile name: whole when it is short, else its leading characters and
// its trailing digits.
std::string packageFromProfile(std::string_view profile) {
  if (profile.size() <= kPackageNameLength) return std::string(profile);
  // "Payroll_SJProfile10" ends in 2 digits, so 6 leading characters are kept and the name is
  // "Payrol10". The name has at least 9 characters here, so the index below cannot fall under 0.
  size_t digits = 0;
  while (digits < kMaxTrailingDigits && isDigit(profile[profile.size() - 1 - digits])) ++digits;
  return std::string(profile.substr(0, kPackageNameLength - digits)) +
         std::string(profile.substr(profile.size() - digits));
}

// One run of the precompiler, to be driven in this order: allocateOutputs, jsqlPrepInit,
// compileEntries, finish. The caller may stop after any step, since the destructor ends whatever
// was begun.
class Prep {
 public:
  Prep(NativeCall& call, TraceScope& trace) : call_(call), env_(call.env), trace_(trace) {}

  ~Prep() {
    // Whatever happened, an unfinished precompile is abandoned and the listing closed.
    if (started_) abandon();
    // Comes after abandon(), whose own message still needs an open listing.
    if (jsql_error_init) jsqlErrorTerminate(&call_.ca);
  }

  // 0 until a step fails. compileEntries may leave a positive failure code here, which finish()
  // turns into -1.
  int result = 0;

  bool allocateOutputs(int entries, int statements, int hostVariables) {
    jsqlProfileInfo& p = call_.profile;
    p.entries = entries;
    p.statements = statements;
    p.hostVariables = hostVariables;
    p.entryTexts.assign(entries, "");
    // The conversion to size_t relies on outputsFit having refused negative counts.
    const size_t h = hostVariables, e = entries, s = statements;
    return allocate(p.described, h) == 0 && allocate(p.usage, h) == 0 &&
           allocate(p.describedTypes, h) == 0 && allocate(p.precisions, h) == 0 &&
           allocate(p.scales, h) == 0 && allocate(p.callTypes, e) == 0 &&
           allocate(p.sections, e) == 0 && allocate(p.statementCounts, e) == 0 &&
           allocate(p.statementKinds, s) == 0 && allocate(p.variableCounts, s) == 0;
  }

  // The options' text, the profile's name and its source file's, from Java.
  bool readProfileTexts(jobject profile, jstring options, jstring profileName,
                        std::string& optionText, std::string& name, std::string& source) {
    // For the options only a pending exception is a failure; the profile's name and the source
    // file's must both convert.
    if (!convertFromJava(call_, options, optionText) && env_->ExceptionCheck()) return false;
    if (!convertFromJava(call_, profileName, name)) return false;
    LocalRef<jstring> sourceFile(
        env_, static_cast<jstring>(callObject(env_, profile, call_.classes.getSourceFile)));
    // The exception check comes first, because getSourceFile may have thrown and a conversion must
    // not run with an exception pending.
    return !env_->ExceptionCheck() && convertFromJava(call_, sourceFile.get(), source);
  }

  // Starts the precompiler on the package. A refusal abandons the bind file; warnings are listed.
  int startPrecompiler(sqla_options* list, const std::string& package,
                       const std::string& bindFile) {
    jsqlProfileInfo& p = call_.profile;
    blankSqlca(call_.ca);
    const int rc = vyrInitialize(kPrecompilerVersion, list, package.c_str(), bindFile.c_str(),
                                 p.programId, sizeof p.programId, &call_.ca);
    // The two kinds of failure take different ways: a return code is thrown as an SQLException, a
    // negative sqlcode goes to the listing. Both can happen in one call.
    if (rc != 0 || call_.ca.sqlcode < 0) {
      if (rc != 0) jsqlThrowException(env_, Failure::PrecompilerStart);
      if (call_.ca.sqlcode < 0) jsqlReporter(&call_.ca, 0, 0);
      // A separate SQLCA keeps the refusal in call_.ca. started_ is still false, so the destructor
      // does not call sqlafini a second time.
      sqlca ignored;
      sqlafini(kAbandonBindFile, &ignored);
      return kFailed;
    }
    started_ = true;
    // The tokens of this warning are option numbers and have to be turned into names before they
    // are listed.
    if (call_.ca.sqlcode == SqlCode::OptionsWarning) {
      jsqlReportWarn20(&call_.ca);
    } else if (call_.ca.sqlcode > 0) {
      jsqlReporter(&call_.ca, 0, 0);
    }
    return 0;
  }

  // The order matters. The options are parsed first because they name the listing file, so their
  // errors can only be thrown. checkOptions needs the open listing for its warnings, and must
  // change the list before the precompiler receives it.
  int jsqlPrepInit(jobject profile, jstring options, jstring profileName) {
    std::string optionText, name, source;
    if (!readProfileTexts(profile, options, profileName, optionText, name, source)) return kFailed;

    sqla_options* list = nullptr;
    sqla_option_names names{};
    if (int rc = parseOptions(optionText, list, names)) return rc;
    // The list has to live until startPrecompiler has used it, and is released on every way out
    // from here.
    const Undo freeList([&] { sqlaoptions_free(list); });

    if (jsqlErrorInit(fieldText(names.messageFile), source, name, &call_.ca) != 0) {
      return raise(Failure::ListingOrPackageName);
    }
    if (int rc = checkOptions(*list)) return rc;

    // With `described` set, a failed describe does not stop the precompile. Its exception is
    // cleared because the JNI calls for the entries must not run with one pending.
    if (jsqlPrepGetDBMType(call_, profile) != 0 && call_.profile.described) {
      trace_.error(2, "Cannot get ParameterMetaData");
      if (env_->ExceptionCheck()) env_->ExceptionClear();
    }

    std::string package = fieldText(names.packageName).empty()
                              ? packageFromProfile(name)
                              : std::string(fieldText(names.packageName));
    std::string bindFile(fieldText(names.bindFile));
    // Uses the flag that checkOptions has set: profile "Orders" gives "Orders.bnd" with the flag
    // and plain "Orders" without.
    if (bindFile.empty()) bindFile = name + (bindFileFlag_ ? ".bnd" : "");
    if (package.empty()) return raise(Failure::ListingOrPackageName);
    sqlotoup(package.size(), call_.profile.codePage, package.data());
    return startPrecompiler(list, package, bindFile);
  }

  // Goes through the entries in order, with statementSlot and hostIndex as running positions in
  // the output arrays. A statement in error is reported and the loop goes on, so that one listing
  // shows the errors of many entries; a non-zero return code ends the loop.
  void compileEntries(jobject profile) {
    jsqlProfileInfo& p = call_.profile;
    const jsqlClassInfo& c = call_.classes;
    for (int i = 0; i < p.entries; ++i) {
      // Cleared first, so that an entry given up on below still has defined outputs.
      p.callTypes[i] = p.sections[i] = p.statementCounts[i] = 0;
      LocalRef entry(env_, callObject(env_, profile, c.getEntryInfo, i));
      if (env_->ExceptionCheck() || !entry) return (void)(result = kFailed);
      jsqlStmtInfo statement{entry.get(), i, 0, callInt(env_, entry.get(), c.getRole),
                             callInt(env_, entry.get(), c.getLineNumber)};
      // A fresh SQLCA for each entry keeps an earlier entry's error from being taken for this
      // one's.
      blankSqlca(call_.ca);
      // A positioned entry is not compiled here. It takes one statement slot, of kind 3 and
      // without variables.
      if (statement.role == c.rolePositioned) {
        p.statementCounts[i] = 1;
        if (p.statementSlot < p.statements) {
          p.statementKinds[p.statementSlot] = 3;
          p.variableCounts[p.statementSlot++] = 0;
        }
        // The entry's parameters still have places in the host-variable arrays. If it has 2 and
        // hostIndex is 5, the next entry must start at 7.
        p.hostIndex += callInt(env_, entry.get(), c.getParamCount);
        continue;
      }
      statement.executeType = callInt(env_, entry.get(), c.getExecuteType);
      jsqlHvarInfo variables;
      if (int rc = jsqlProcessHVAR(call_, statement, variables)) return (void)(result = rc);
      // jsqlProcessHVAR returns 0 even for a type without a mapping and leaves the error in the
      // SQLCA, so both have to be tested.
      if (call_.ca.sqlcode < 0) {
        reportStatementError(call_, statement);
        continue;
      }
      if (int rc = jsqlCompile(call_, statement, variables)) return (void)(result = rc);
      // `result` stays 0 here; finish() fails the run because errorCount is above 0.
      if (jsql_exceed_max_err) return;
    }
  }

  void finish() {
    // errorCount is needed besides the SQLCA, which shows only the latest entry. started_ stays
    // true on this path, so the destructor abandons the bind file.
    if (result != 0 || call_.ca.sqlcode < 0 || error_cb->errorCount > 0) {
      result = kFailed;
      return;
    }
    // Cleared before the call, so that a failure in it is not followed by a second sqlafini from
    // the destructor.
    started_ = false;
    if (sqlafini(kWriteBindFile, &call_.ca) != 0) {
      raise(Failure::BindFileFinish);
      result = kFailed;
    } else if (call_.ca.sqlcode < 0) {
      jsqlReporter(&call_.ca, 0, 0);
      result = kFailed;
    }
  }

 private:
  // Fails with the options' own message thrown, when they are not valid.
  int parseOptions(const std::string& optionText, sqla_options*& list, sqla_option_names& names) {
    // Laid out as a two-byte length, the text and one zero byte: "ab" takes 5 bytes.
    std::string buffer(sizeof(uint16_t) + optionText.size() + 1, '\0');
    auto* text = reinterpret_cast<sqla_option_string*>(buffer.data());
    text->length = static_cast<uint16_t>(optionText.size());
    std::memcpy(text->data, optionText.data(), optionText.size());
    if (sqlaoptions(text, &list, &names, &call_.ca) != 0) return raise(Failure::OptionParse);
    // Warnings pass. Only a negative sqlcode goes on to the message below, which is thrown because
    // no listing is open yet.
    if (call_.ca.sqlcode >= 0) return 0;
    char message[kSqlTextSize] = {};
    const int length =
        sqlaintp_api(message, sizeof message, kSqlLineWidth, kSqlTextCatalog, &call_.ca);
    const std::string thrown = formatText("%s %.*s", "\n", std::max(length, 0), message);
    LocalRef exception(env_, env_->FindClass("java/sql/SQLException"));
    // When the class is not found, FindClass has left its own exception pending, and that one
    // reaches Java instead.
    if (exception) env_->ThrowNew(static_cast<jclass>(exception.get()), thrown.c_str());
    return kFailed;
  }

  // Date format and dynamic rules are fixed for SQLJ. A value given for either is replaced, with a
  // warning in the listing; one not given is added below without a warning.
  int checkOptions(sqla_options& list) {
    bool dateTime = false, dynamicRules = false;
    for (uint32_t i = 0; i < std::min<uint32_t>(list.header.used, kMaxOptions); ++i) {
      sqla_option& option = list.option[i];
      switch (option.type) {
        case PrecompileOption::DateTime:
          jsqlProcessError(&call_.ca, kOptionForced, "DATETIME", "", "", 0, 0);
          option.value = DateTimeFormat::Iso;
          dateTime = true;
          break;
        case PrecompileOption::DynamicRules:
          jsqlProcessError(&call_.ca, kOptionForced, "DYNAMICRULES", "", "", 0, 0);
          option.value = DynamicRule::Bind;
          dynamicRules = true;
          break;
        case PrecompileOption::BindFile: bindFileFlag_ = option.value == 1; break;
        case PrecompileOption::Qualifier: setQualifier(option); break;
        default: break;
      }
    }
    const auto add = [&](uint32_t type, uint32_t value) {
      if (list.header.used < kMaxOptions) list.option[list.header.used++] = {type, value};
    };
    if (!dateTime) add(PrecompileOption::DateTime, DateTimeFormat::Iso);
    if (!dynamicRules) add(PrecompileOption::DynamicRules, DynamicRule::Bind);
    return 0;
  }

  void setQualifier(const sqla_option& option) {
    // For this option the value is not a number but the address of the text.
    const std::string_view qualifier = textOf(reinterpret_cast<const char*>(option.value));
    // An empty or overlong qualifier is passed over without a message, and the installer's field
    // keeps its value.
    if (qualifier.empty() || qualifier.size() > kMaxQualifier) return;
    call_.profile.qualifier = qualifier;
    LocalRef installerClass(env_, env_->GetObjectClass(call_.profile.installer));
    jfieldID field = env_->GetFieldID(static_cast<jclass>(installerClass.get()), "qualifier",
                                      "Ljava/lang/String;");
    LocalRef<jstring> value(
        env_, jsqlConvertToUCS2(env_, qualifier, call_.profile.codePage, call_.buffers));
    if (field && value) env_->SetObjectField(call_.profile.installer, field, value.get());
    // Failing to set the Java field does not stop the precompile, so the exception is traced and
    // dropped.
    if (env_->ExceptionCheck()) jsqlHandleException(env_, call_.classes, HandleMode::Clear);
  }

  void abandon() {
    started_ = false;
    // A local SQLCA leaves the error that led here in call_.ca.
    sqlca ca;
    blankSqlca(ca);
    if (sqlafini(kAbandonBindFile, &ca) != 0) jsqlThrowException(env_, Failure::BindFileFinish);
    if (ca.sqlcode < 0) jsqlReporter(&ca, 0, 0);
    result = kFailed;
  }

  // The exception only becomes visible in Java when the native method returns, so callers must
  // leave at once with the value returned here.
  int raise(int16_t code) {
    jsqlThrowException(env_, code);
    return kFailed;
  }

  NativeCall& call_;
  JNIEnv* env_;
  TraceScope& trace_;
  // True from a successful vyrInitialize until the sqlafini that ends it, and so tells the
  // destructor whether there is something to abandon.
  bool started_ = false;
  bool bindFileFlag_ = false;
};

// The Java arrays that receive the outputs: by entry, by statement slot and by host variable.
struct OutputArrays {
  // copyOutputs finds the arrays by position, so the order here and in jsqlPrep's initializer must
  // agree: call types, sections, statement counts.
  jintArray byEntry[3];
  jintArray byStatement[2];
  jintArray byHostVariable[4];
};

// Each array holds at least its count of values; with none to hold it may be null. An array
// shorter than its count would lose results that the call reports as made.
bool outputsFit(JNIEnv* env, const OutputArrays& out, jint entries, jint statements,
                jint hostVariables) {
  const auto holds = [env](jintArray target, jint count) {
    return count == 0 || (target && env->GetArrayLength(target) >= count);
  };
  // The signs are tested first, because an array of any length would hold a count of -1.
  return entries >= 0 && statements >= 0 && hostVariables >= 0 &&
         std::ranges::all_of(out.byEntry, [&](jintArray a) { return holds(a, entries); }) &&
         std::ranges::all_of(out.byStatement, [&](jintArray a) { return holds(a, statements); }) &&
         std::ranges::all_of(out.byHostVariable,
                             [&](jintArray a) { return holds(a, hostVariables); });
}

void copyOut(JNIEnv* env, jintArray target, const MemoryBlock<jint>& values, int count) {
  // With a count of 0 the target may be null and must not be touched.
  if (count > 0) env->SetIntArrayRegion(target, 0, count, values.get());
}

void copyOutputs(JNIEnv* env, const OutputArrays& out, const jsqlProfileInfo& p) {
  copyOut(env, out.byEntry[0], p.callTypes, p.entries);
  copyOut(env, out.byEntry[1], p.sections, p.entries);
  copyOut(env, out.byEntry[2], p.statementCounts, p.entries);
  copyOut(env, out.byStatement[0], p.statementKinds, p.statements);
  copyOut(env, out.byStatement[1], p.variableCounts, p.statements);
  copyOut(env, out.byHostVariable[0], p.usage, p.hostVariables);
  copyOut(env, out.byHostVariable[1], p.describedTypes, p.hostVariables);
  copyOut(env, out.byHostVariable[2], p.precisions, p.hostVariables);
  copyOut(env, out.byHostVariable[3], p.scales, p.hostVariables);
}

}  // namespace

jint Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlPrep(
    JNIEnv* env, jobject installer, jobject connection, jobject profile, jint entryCount,
    jint statementCount, jint hostVariableCount, jstring options, jstring profileName,
    jbyteArray programId, jintArray callTypes, jintArray sections, jintArray statementCounts,
    jintArray statementKinds, jintArray variableCounts, jintArray usageCodes,
    jintArray describedTypes, jintArray precisions, jintArray scales) {
  TraceScope trace(kJbindComponent, JbindFunction::Prep, TraceScope::Level::Api);
  LocalFrame frame(env);
  if (!frame.pushed()) return trace.leave(kFailed);
  NativeCall call{env, {}, {}, {}, {}};
  blankSqlca(call.ca);
  if (!call.buffers.init()) {
    jsqlThrowException(env, Failure::NoMemory);
    return trace.leave(kFailed);
  }
  if (!jsqlGetClassInfo(env, call.classes)) return trace.leave(kFailed);
  const OutputArrays out{{callTypes, sections, statementCounts},
                         {statementKinds, variableCounts},
                         {usageCodes, describedTypes, precisions, scales}};
  // Checked before any work, because a short array would otherwise fail only once the package had
  // been made. `options` is not among the tests.
  if (!connection || !profile || !profileName || !programId ||
      !outputsFit(env, out, entryCount, statementCount, hostVariableCount) ||
      env->GetArrayLength(programId) < static_cast<jsize>(extensions::kProgramIdSize)) {
    LocalRef exception(env, env->FindClass("java/lang/IllegalArgumentException"));
    if (exception) env->ThrowNew(static_cast<jclass>(exception.get()), "jsqlPrep");
    return trace.leave(kFailed);
  }
  call.profile.connection = connection;
  call.profile.installer = installer;
  call.profile.codePage = jsqlFindCodePage();

  jint result = 0;
  {
    // The block bounds Prep's lifetime: its destructor writes the summary and closes the listing
    // before this method returns, also on the early returns inside.
    Prep prep(call, trace);
    if (!prep.allocateOutputs(entryCount, statementCount, hostVariableCount)) {
      jsqlThrowException(env, Failure::NoMemory);
      return trace.leave(kFailed);
    }
    if (prep.jsqlPrepInit(profile, options, profileName) != 0) return trace.leave(kFailed);
    // vyrInitialize has filled the id by now. Java receives it even when an entry fails later.
    env->SetByteArrayRegion(programId, 0, extensions::kProgramIdSize,
                            reinterpret_cast<const jbyte*>(call.profile.programId));
    if (jsqlCreateSpecSect(call) != 0 || call.ca.sqlcode < 0) {
      // The precompiler is already started here, so the destructor abandons the bind file.
      prep.result = kFailed;
    } else {
      prep.compileEntries(profile);
      prep.finish();
    }
    // After a failure the int arrays keep what the caller had in them.
    if (prep.result == 0) copyOutputs(env, out, call.profile);
    result = prep.result;
  }
  if (result == 0 && call.ca.sqlcode < 0) result = kFailed;
  return trace.leave(result);
}
