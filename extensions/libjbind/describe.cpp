// The describe step: the SQL types of the host variables, as the database sees the statements.
#include <string>

#include "common/quote.h"
#include "common/trace.h"
#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/profile_state.h"
#include "extensions/libjbind/trace_points.h"
#include "platform/libvyr.h"

namespace vyr::sqlj {
namespace {

namespace JdbcNumeric {
// The values are those of java.sql.Types, as the metadata calls return them.
enum Value : jint { Numeric = 2, Decimal = 3, SmallInt = 5 };
}

constexpr size_t kTranslationRoom = 64;

// Walks through the host variables of the whole profile with one index, next_. record() and skip()
// move it forward, and the callers reset it with moveTo() at the start of each entry or part, so a
// statement that could not be described does not shift those after it.
class Describer {
 public:
  Describer(NativeCall& call, TraceScope& trace) : call_(call), env_(call.env), trace_(trace) {}

  // Records what is found for the next host variable of the profile, and moves on.
  void record(jint type, jint precision, jint scale) {
    jsqlProfileInfo& p = call_.profile;
    // The metadata can report more columns or parameters than the profile has variables; those
    // beyond the arrays are dropped.
    if (next_ >= p.hostVariables) return;
    const bool packed = type == JdbcNumeric::Numeric || type == JdbcNumeric::Decimal;
    // For a decimal type the low byte holds the precision and the next one the scale:
    // DECIMAL(10,2) gives 10 + 2 * 256 = 522. Other types keep the plain precision.
    p.described[next_] = {static_cast<int16_t>(type),
                          packed ? (precision & 0xFF) | (scale & 0xFF) << 8 : precision};
    p.describedTypes[next_] = jsqlRecordedType(type);
    p.precisions[next_] = precision;
    p.scales[next_] = packed ? scale : 0;
    ++next_;
  }
  void skip(int count) { next_ = std::min(next_ + count, call_.profile.hostVariables); }
  int next() const { return next_; }
  void moveTo(int index) { next_ = index; }

  // Must run before any statement is prepared, because the setting belongs to the connection and
  // governs how names are resolved on it. If it fails, the exception is printed and the describe
  // step goes on without it.
  void setQualifier() {
    const std::string& qualifier = call_.profile.qualifier;
    if (qualifier.empty()) return;
    const std::string sql = "SET CURRENT SQLID=" + sqlString(qualifier);
    LocalRef statement(env_,
                       callObject(env_, call_.profile.connection, call_.classes.createStatement));
    LocalRef<jstring> text(env_,
                           jsqlConvertToUCS2(env_, sql, call_.profile.codePage, call_.buffers));
    if (statement && text) callBoolean(env_, statement.get(), call_.classes.execute, text.get());
    // The exception has to be dealt with before close() is called, since no Java method may be
    // called while one is pending.
    if (env_->ExceptionCheck()) {
      trace_.error(1, "error setting CURRENT SQLID");
      jsqlHandleException(env_, call_.classes, HandleMode::Describe);
    }
    if (statement) callVoid(env_, statement.get(), call_.classes.close);
    if (env_->ExceptionCheck()) jsqlHandleException(env_, call_.classes, HandleMode::Clear);
  }

  // One statement: its result columns when it is a query that returns them, then its
  // parameters. Returns a failure code, or 0.
  int describe(std::string_view sql, int entryIndex, bool forUpdate, jobject entry) {
    // Only a text that the scanner refuses gives a failure code. When the driver cannot convert or
    // prepare the statement, its variables stay undescribed and 0 is returned.
    std::string native;
    if (!nativeSql(sql, native)) return 0;
    std::string translated(native.size() + kTranslationRoom, '\0');
    uint32_t length = 0;
    int16_t kind = ScanKind::Other;
    if (CLI_scnTranslateJSQLSelectStmt(native.data(), static_cast<uint32_t>(native.size()),
                                       translated.data(), static_cast<uint32_t>(translated.size()),
                                       &length, &kind) != 0) {
      jsqlThrowException(env_, Failure::HostVariableScan);
      return Failure::HostVariableScan;
    }
    translated.resize(length);
    // The mark goes to the compile step, which reports a query entry that carries it and does not
    // compile it.
    if (kind == ScanKind::Undescribable) {
      call_.profile.entryTexts[entryIndex] = kUndescribedQuery;
      return 0;
    }
    // A SELECT INTO is prepared in the form the scanner made of it; other statements go to the
    // driver as nativeSQL returned them.
    const std::string_view prepared = kind == ScanKind::SelectInto ? translated : native;
    LocalRef<jstring> text(
        env_, jsqlConvertToUCS2(env_, prepared, call_.profile.codePage, call_.buffers));
    if (!text) return clearAndGoOn();
    LocalRef statement(env_, callObject(env_, call_.profile.connection,
                                        call_.classes.prepareStatement, text.get()));
    if (env_->ExceptionCheck() || !statement) return describeAndGoOn();

    // The columns matter in two cases: a SELECT INTO stores them in host variables, and a query
    // for update needs its list of update columns, unless its own text already has the clause.
    if (kind == ScanKind::SelectInto ||
        (forUpdate && kind != ScanKind::Undescribable && kind != ScanKind::QueryForUpdate)) {
      describeColumns(statement.get(), kind == ScanKind::SelectInto, forUpdate, entry, entryIndex);
    }
    // Must follow the columns, because both record at the running index: the variables of the INTO
    // list come first and the parameters after them.
    describeParameters(statement.get());
    callVoid(env_, statement.get(), call_.classes.close);
    if (env_->ExceptionCheck()) jsqlHandleException(env_, call_.classes, HandleMode::Clear);
    return 0;
  }

 private:
  // False ends the describing of this statement. The compile step is more lenient and falls back
  // to the entry's own text when the driver's conversion fails.
  bool nativeSql(std::string_view sql, std::string& native) {
    LocalRef<jstring> text(env_,
                           jsqlConvertToUCS2(env_, sql, call_.profile.codePage, call_.buffers));
    if (!text) return clearAndGoOn(), false;
    LocalRef<jstring> result(
        env_, static_cast<jstring>(
                  callObject(env_, call_.profile.connection, call_.classes.nativeSQL, text.get())));
    if (env_->ExceptionCheck() || !result) return describeAndGoOn(), false;
    return convertFromJava(call_, result.get(), native);
  }

  void describeColumns(jobject statement, bool columnsAreVariables, bool forUpdate, jobject entry,
                       int entryIndex) {
    LocalRef columns(env_, callObject(env_, statement, call_.classes.getResultSetMetaData));
    if (env_->ExceptionCheck() || !columns) return (void)describeAndGoOn();
    const jint count = callInt(env_, columns.get(), call_.classes.getColumnCount);
    if (env_->ExceptionCheck()) return (void)describeAndGoOn();
    // Asks the installer which columns may be updated and keeps the answer in the entry's text,
    // where the compile step finds it for its FOR UPDATE clause.
    if (forUpdate) {
      LocalRef installerClass(env_, env_->GetObjectClass(call_.profile.installer));
      jmethodID getUpdateColumns =
          env_->GetMethodID(static_cast<jclass>(installerClass.get()), "getUpdateColumns",
                            "(Lsqlj/runtime/profile/EntryInfo;)Ljava/lang/String;");
      LocalRef<jstring> updateColumns(
          env_, getUpdateColumns ? static_cast<jstring>(callObject(env_, call_.profile.installer,
                                                                   getUpdateColumns, entry))
                                 : nullptr);
      std::string text;
      // Covers both a missing method and one that threw. It must come before the conversion, which
      // needs a state without a pending exception.
      if (env_->ExceptionCheck()) jsqlHandleException(env_, call_.classes, HandleMode::Describe);
      if (updateColumns && convertFromJava(call_, updateColumns.get(), text)) {
        call_.profile.entryTexts[entryIndex] = text;
      }
    }
    // The columns of a query for update are not host variables. Recording them would use up the
    // places of the parameters that follow.
    if (!columnsAreVariables) return;
    const MetaData metaData{call_.classes.getColumnType, false, call_.classes.getPrecision,
                            call_.classes.getScale};
    // JDBC numbers columns and parameters from 1.
    for (jint l = 1; l <= count; ++l) describeOne(columns.get(), metaData, l);
  }

  void describeParameters(jobject statement) {
    LocalRef parameters(env_, callObject(env_, statement, call_.classes.getParameterMetaData));
    if (env_->ExceptionCheck() || !parameters) return (void)describeAndGoOn();
    const jint count = callInt(env_, parameters.get(), call_.classes.getParameterCount);
    if (env_->ExceptionCheck()) return (void)describeAndGoOn();
    const MetaData metaData{call_.classes.getParamType, true, call_.classes.getParamPrecision,
                            call_.classes.getParamScale};
    for (jint k = 1; k <= count; ++k) describeOne(parameters.get(), metaData, k);
  }

  // The methods that describe a result column or a parameter; a parameter's type is a short.
  struct MetaData {
    jmethodID type;
    // JNI has a separate call for each return type, and it must match the Java method. This tells
    // describeOne() which of the two to use.
    bool shortType;
    jmethodID precision;
    jmethodID scale;
  };

  // Records one column or parameter. Each call waits until the one before has not thrown: a
  // call with an exception pending is not allowed. One that throws is skipped.
  void describeOne(jobject object, const MetaData& m, jint at) {
    const jint type =
        m.shortType ? callShort(env_, object, m.type, at) : callInt(env_, object, m.type, at);
    jint precision = 0, scale = 0;
    if (!env_->ExceptionCheck()) precision = callInt(env_, object, m.precision, at);
    if (!env_->ExceptionCheck() && (type == JdbcNumeric::Numeric || type == JdbcNumeric::Decimal)) {
      scale = callInt(env_, object, m.scale, at);
    }
    if (env_->ExceptionCheck()) {
      describeAndGoOn();
      // The index still moves on, so that the next column or parameter is recorded at its own
      // place.
      skip(1);
      return;
    }
    record(type, precision, scale);
  }

  // Prints the exception and leaves none pending, so the next Java call is allowed. The 0 lets
  // describe() return it as its result.
  int describeAndGoOn() {
    jsqlHandleException(env_, call_.classes, HandleMode::Describe);
    return 0;
  }
  int clearAndGoOn() {
    if (env_->ExceptionCheck()) jsqlHandleException(env_, call_.classes, HandleMode::Clear);
    return 0;
  }

  NativeCall& call_;
  JNIEnv* env_;
  TraceScope& trace_;
  // Counts across all entries of the profile, not from the start of the current one.
  int next_ = 0;
};

// The statements of a compound block, each with its own host variables.
int describeBlock(NativeCall& call, Describer& describer, const std::string& sql, jobject entry,
                  int index, jint params, int hostIndex) {
  BlockScan scan;
  if (!scanBlock(sql, scan)) {
    jsqlThrowException(call.env, Failure::CompoundScan);
    return Failure::CompoundScan;
  }
  // A block that lacks its opening or closing is not described. Its first variable, if it has any,
  // is marked with kNotInBlock, and the other entries go on.
  if (!scan.opensAndCloses()) {
    if (params > 0) call.profile.described[hostIndex] = {kNotInBlock, -1};
    return 0;
  }
  const int16_t opening = scan.kinds.front();
  // These two openings carry a host variable of their own, recorded as a SMALLINT of precision 2,
  // so the first part's variables begin one place later.
  if (opening == ScanKind::BeginAtomicStopAfter || opening == ScanKind::BeginNotAtomicStopAfter) {
    describer.record(JdbcNumeric::SmallInt, 2, 0);
  }
  // Leaves out the first and last pieces, the opening and the closing: of five pieces, 1 to 3 are
  // described. Adding to k instead of subtracting from the size avoids wrapping below zero.
  for (size_t k = 1; k + 1 < scan.pieces.size(); ++k) {
    const int16_t kind = scan.kinds[k];
    // Ends the loop and not just this part: the variables of the parts behind it stay undescribed.
    if (kind == ScanKind::Close || kind == ScanKind::Connect || kind == ScanKind::Release ||
        kind == ScanKind::SetPackageSet) {
      break;
    }
    const CLI_scn_piece& piece = scan.pieces[k];
    const int start = describer.next();
    const std::string_view text = std::string_view(sql).substr(piece.offset, piece.length);
    if (int rc = describer.describe(text, index, false, entry)) return rc;
    // The scanner's count decides where the next part starts, not what was recorded. A part with
    // three variables that starts at 4 is followed by one at 7, even if its prepare failed.
    describer.moveTo(start + piece.hostVariables);
  }
  return 0;
}

}  // namespace

// Describes the entries in order and sums up their parameter counts to find where each one's
// variables begin: counts of 2, 0 and 3 give the starts 0, 2 and 2. An entry that is passed over
// must still add its count, or the later ones would be recorded in the wrong places.
int jsqlPrepGetDBMType(NativeCall& call, jobject profileData) {
  TraceScope trace(kJbindComponent, JbindFunction::Describe);
  JNIEnv* env = call.env;
  const jsqlClassInfo& c = call.classes;
  Describer describer(call, trace);
  describer.setQualifier();

  int hostIndex = 0;
  for (int i = 0; i < call.profile.entries; ++i) {
    LocalRef entry(env, callObject(env, profileData, c.getEntryInfo, i));
    // A profile that cannot be read ends the step, and an exception thrown by it stays pending for
    // the caller.
    if (env->ExceptionCheck() || !entry) return trace.leave(Failure::CompoundScan);
    const jint role = callInt(env, entry.get(), c.getRole);
    // The second call is made only if the first did not throw; the test below then catches a
    // failure of either.
    const jint params = env->ExceptionCheck() ? 0 : callInt(env, entry.get(), c.getParamCount);
    if (env->ExceptionCheck()) return trace.leave(Failure::CompoundScan);
    if (role == c.rolePositioned) {
      hostIndex += params;
      continue;
    }
    std::string sql;
    if (!entryText(call, entry.get(), sql)) {
      // An entry without a readable text is left undescribed, and the exception is dropped so that
      // the loop can go on.
      if (env->ExceptionCheck()) jsqlHandleException(env, c, HandleMode::Clear);
      hostIndex += params;
      continue;
    }
    describer.moveTo(hostIndex);

    const int rc = role == c.roleBlock
                       ? describeBlock(call, describer, sql, entry.get(), i, params, hostIndex)
                       : describer.describe(sql, i, role == c.roleQueryForUpdate, entry.get());
    if (rc != 0) return trace.leave(rc);
    hostIndex += params;
  }
  return trace.leave(0);
}

}  // namespace vyr::sqlj
