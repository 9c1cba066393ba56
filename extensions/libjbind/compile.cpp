// Compiling one profile entry into the package.
#include <cstring>
#include <string>

#include "common/field.h"
#include "common/text.h"
#include "common/trace.h"
#include "extensions/libjbind/exceptions.h"
#include "extensions/libjbind/message_file.h"
#include "extensions/libjbind/profile_state.h"
#include "extensions/libjbind/trace_points.h"
#include "platform/libvyr.h"

namespace vyr::sqlj {
namespace {

namespace StatementKindCode {
// The kind of each statement is stored beside its count of host variables. Commit is given only to
// a part of a block, and Values and CallOrPackageSet only to an entry compiled on its own.
enum Value : jint { Plain = 0, Values = 1, CallOrPackageSet = 2, Positioned = 3, Commit = 4 };
}

constexpr jint kCursorDeclaration = CallType::Open;
constexpr int32_t kEmptyPart = -4014;
constexpr int32_t kUndescribedQueryCode = -90204;
constexpr uint16_t kSpecialStatement = 1;
constexpr uint16_t kFirstEntryStatement = 2;
constexpr size_t kTranslationRoom = 64;

// The kinds of statement a block may not hold. The describe step stops at the first of the same
// four, while here just the part itself is refused and the parts behind it are still compiled.
bool notAllowedInBlock(int16_t kind) {
  return kind == ScanKind::Close || kind == ScanKind::Connect || kind == ScanKind::Release ||
         kind == ScanKind::SetPackageSet;
}

// What an entry's result set declares of its cursor.
namespace CursorOptions {
enum : jint { Hold = 4, Return = 8, HoldAndReturn = 16 };
}  // namespace CursorOptions

// The options are compared as whole values and not as bits: 4 for entry 3 gives "DECLARE SQLCURJ3
// CURSOR WITH HOLD FOR ", but 12 would give the plain form. So does 0, which withOptions() returns
// when the installer cannot answer.
std::string cursorPrefix(jint withOptions, int entry) {
  switch (withOptions) {
    case CursorOptions::Hold: return formatText("DECLARE SQLCURJ%d CURSOR WITH HOLD FOR ", entry);
    case CursorOptions::Return:
      return formatText("DECLARE SQLCURJ%d CURSOR WITH RETURN FOR ", entry);
    case CursorOptions::HoldAndReturn:
      return formatText("DECLARE SQLCURJ%d CURSOR WITH HOLD WITH RETURN FOR ", entry);
    default: return formatText("DECLARE SQLCURJ%d CURSOR FOR ", entry);
  }
}

// What the precompiler gave back for one text. The defaults stand for an attribute that was not
// returned: an offset of -1 means there is no name, and storePackageSetName() then stores nothing.
struct CompileResult {
  uint16_t section = 0;
  int32_t statementType = 0;
  int32_t nameOffset = -1;
  int32_t nameLength = 0;
};

// Hands one text to the precompiler. Success or failure is read from call.ca and not from the
// result, which is filled either way. The record holds only a pointer and a length, so the text
// must stay alive during the call but needs no closing zero.
CompileResult compileText(NativeCall& call, std::string_view text, uint16_t number,
                          sqla_hvar_list* variables) {
  sqla_compile_record record{};
  record.text = text.data();
  record.length = static_cast<uint32_t>(text.size());
  record.statementNumber = number;
  record.hostVariables = variables;
  vyrCompileSql(kPrecompilerVersion, &record, &call.ca);
  CompileResult result;
  result.section = record.section;
  // The attributes come as pairs of code and value in no assumed order. The bound keeps the loop
  // within kMaxAttributes even if a larger count is reported.
  for (size_t i = 0; i < std::min<size_t>(record.attributeCount, kMaxAttributes); ++i) {
    const sqla_attribute& pair = record.attributes[i];
    if (pair.code == CompileAttribute::StatementType) result.statementType = pair.value;
    if (pair.code == CompileAttribute::NameOffset) result.nameOffset = pair.value;
    if (pair.code == CompileAttribute::NameLength) result.nameLength = pair.value;
  }
  return result;
}

// Sets an outcome without calling the precompiler, so that an error found here goes through the
// same test and report as one of its own. Only the code, the message length and the state change.
void clearCode(sqlca& ca, int32_t code = 0) {
  ca.sqlcode = code;
  ca.sqlerrml = 0;
  padField(ca.sqlstate, "");
}

// The slots of one part of a block, taken in turn from the entry's list.
class PartSlots {
 public:
  // There is room for two slots per variable, the value and its indicator. The entry's list is
  // held by reference and must outlive this object; ready() has to be checked before the first
  // take().
  PartSlots(const sqla_hvar_list& entry, int variables) : entry_(entry), variables_(variables) {
    ready_ = allocate(list_, hvarListSize(2 * variables)) == 0;
  }

  bool ready() const { return ready_; }

  // Copies the next slots into the one buffer, so a list handed out earlier is overwritten by the
  // next call. With three variables in six slots, take(1) gives slots 0 and 1, take(2) gives 2 to
  // 5, and a further call gives an empty list.
  sqla_hvar_list* take(int variables) {
    auto* list = reinterpret_cast<sqla_hvar_list*>(list_.get());
    const int available = std::max(entry_.count - next_, 0);
    list->capacity = static_cast<uint16_t>(2 * variables_);
    list->count = static_cast<uint16_t>(std::min(2 * variables, available));
    std::memcpy(list->slot, entry_.slot + next_, list->count * sizeof(sqla_hvar_slot));
    next_ += list->count;
    return list;
  }

 private:
  const sqla_hvar_list& entry_;
  int variables_;
  int next_ = 0;
  MemoryBlock<char> list_;
  bool ready_ = false;
};

// Compiles a single entry and writes its results into the profile's arrays. It keeps references to
// the call, the statement, the variables and the trace, so it must not outlive them. The slots for
// usage codes and statements run on from entry to entry, which makes the order of the entries
// matter.
class EntryCompile {
 public:
  EntryCompile(NativeCall& call, const jsqlStmtInfo& statement, jsqlHvarInfo& variables,
               const TraceScope& trace)
      : call_(call),
        trace_(trace),
        env_(call.env),
        c_(call.classes),
        p_(call.profile),
        s_(statement),
        variables_(variables) {}

  // Returns 0 also when the precompiler refuses the statement, since that is reported and is no
  // reason to stop. A code other than 0 means that a text could not be read, scanned or converted,
  // or that memory ran out.
  int run() {
    std::string sql;
    if (!entryText(call_, s_.entry, sql)) return failed();
    const bool block = s_.role == c_.roleBlock;
    if (block) {
      BlockScan check;
      if (!scanBlock(sql, check)) return raise(Failure::CompoundScan);
    }
    std::string native;
    if (!nativeSql(sql, native)) return failed();

    const bool query = s_.executeType == c_.executeQuery;
    // The describe step leaves this mark in place of the update columns when the scanner finds a
    // query that cannot be described. The entry is then reported without being compiled, and its
    // section and call type are not set.
    if (query && p_.entryTexts[s_.index] == kUndescribedQuery) {
      clearCode(call_.ca, kUndescribedQueryCode);
      reportStatementError(call_, s_);
      return 0;
    }
    // The cursor declaration must be put in front only after the driver has converted the text,
    // because the driver is given the bare query.
    if (query) native = cursorPrefix(withOptions(), s_.index) + native;
    if (s_.role == c_.roleQueryForUpdate) {
      // The describe step stored the update columns here. With "A, B" the text ends in " FOR
      // UPDATE OF A, B"; with nothing stored it ends in the general " FOR UPDATE ".
      const std::string& columns = p_.entryTexts[s_.index];
      native += columns.empty() ? " FOR UPDATE " : " FOR UPDATE OF " + columns;
    }
    return block ? compileBlock(native) : compileSingle(native, query);
  }

 private:
  int compileSingle(const std::string& native, bool query) {
    std::string text;
    if (int rc = translate(native, text)) return rc;
    const CompileResult result = compileText(call_, text, number(), variables_.slots());
    // Only a negative code is a refusal; a warning goes on below. A refused statement still gets
    // its call type, but no section, no statement count and no statement slot.
    if (call_.ca.sqlcode < 0) {
      reportStatementError(call_, s_);
      return storeCallType(query, result);
    }

    bool packageSet = false;
    int counted = 0;
    const sqla_hvar_list& list = *variables_.slots();
    // For a call the first two slots, one pair of value and indicator, are passed over and neither
    // counted nor recorded.
    for (int slot = s_.role == c_.roleCall ? 2 : 0; slot < list.count; ++slot) {
      const uint16_t usage = list.slot[slot].usage;
      if (usage == HostUsage::Indicator) continue;
      if (usage == HostUsage::PackageSetName) {
        if (!query && result.statementType == kSetPackageSet) {
          packageSet = true;
          storePackageSetName(text, result);
        }
        continue;
      }
      // The usage codes of all entries share one array, and the test keeps the index inside it.
      // The variable is counted even when its code no longer fits.
      if (p_.usageSlot < p_.hostVariables) p_.usage[p_.usageSlot++] = usage;
      ++counted;
    }
    p_.sections[s_.index] = result.section;
    p_.statementCounts[s_.index] = 1;
    jint kind = StatementKindCode::Plain;
    if (s_.role == c_.roleValues) kind = StatementKindCode::Values;
    // This test comes last, so a call or a package set statement overrides the kind set above.
    if (s_.role == c_.roleCall || packageSet) kind = StatementKindCode::CallOrPackageSet;
    fillStatementSlot(counted, kind);
    return storeCallType(query, result);
  }

  // The pieces of a scanned block, each with the slots of its host variables, taken in turn.
  struct BlockPieces {
    const std::string& native;
    const BlockScan& scan;
    PartSlots& parts;
    bool hasVariables;

    size_t count() const { return scan.pieces.size(); }
    // substr() throws when the offset lies behind the end of the text, so the offset is cut to its
    // size. A length that reaches too far is shortened by substr() itself.
    std::string_view text(size_t i) const {
      const CLI_scn_piece& piece = scan.pieces[i];
      return std::string_view(native).substr(std::min<size_t>(piece.offset, native.size()),
                                             piece.length);
    }
    // Must be called once per piece and in their order, because the slots are taken from where the
    // piece before stopped.
    sqla_hvar_list* takeSlots(size_t i) const {
      return hasVariables ? parts.take(scan.pieces[i].hostVariables) : nullptr;
    }
  };

  int compileBlock(const std::string& native) {
    BlockScan scan;
    // The block is scanned again although run() has checked it: the offsets of the pieces must fit
    // the driver's text, which can differ from the entry's.
    if (!scanBlock(native, scan)) return raise(Failure::CompoundScan);
    PartSlots parts(*variables_.slots(), variables_.count);
    const bool hasVariables = variables_.count > 0;
    if (hasVariables && !parts.ready()) return raise(Failure::NoMemory);
    const BlockPieces pieces{native, scan, parts, hasVariables};

    CompileResult last = compileOpening(pieces);
    bool anyFailed = false;
    if (int rc = compileParts(pieces, last, anyFailed)) return rc;
    if (anyFailed) {  // An empty statement follows a failed part; its own failure is only traced.
      // The outcome of the empty statement must not replace that of the parts, so the area is
      // saved and put back.
      const sqlca kept = call_.ca;
      compileText(call_, "", number(), nullptr);
      if (call_.ca.sqlcode < 0) trace_.error(1, call_.ca.sqlcode);
      call_.ca = kept;
    }
    // The opening and the closing are not counted: five pieces give 3. The lower bound of 2 keeps
    // the unsigned subtraction from wrapping when there are fewer pieces.
    p_.statementCounts[s_.index] = static_cast<jint>(std::max<size_t>(pieces.count(), 2) - 2);
    return storeCallType(false, last);
  }

  // The block's opening. A block of one part is compiled twice, as the precompiler expects it.
  CompileResult compileOpening(const BlockPieces& pieces) {
    CompileResult last;
    // Without an opening the defaults are returned, and no slots are taken from the list.
    if (pieces.count() == 0 || pieces.scan.pieces[0].length == 0) return last;
    const std::string_view opening = pieces.text(0);
    sqla_hvar_list* slots = pieces.takeSlots(0);
    last = compileText(call_, opening, number(), slots);
    reportStatementError(call_, s_);
    // Only a code of exactly 0 leads to the second compile; a warning does not. The slots are used
    // again and not taken anew.
    if (pieces.count() == 1 && call_.ca.sqlcode == 0) {
      last = compileText(call_, opening, number(), slots);
    }
    return last;
  }

  // The parts after the opening: a refused part is reported and the others go on. Returns a
  // failure that ends the block.
  int compileParts(const BlockPieces& pieces, CompileResult& last, bool& anyFailed) {
    const size_t n = pieces.count();
    for (size_t i = 1; i < n; ++i) {
      // Taken before the part is checked, so that a refused part still uses up its own slots and
      // the next part gets the right ones.
      sqla_hvar_list* slots = pieces.takeSlots(i);
      if (int rc = compilePart(pieces.text(i), pieces.scan.kinds[i], slots, last)) return rc;
      if (call_.ca.sqlcode < 0) {
        anyFailed = true;
        reportStatementError(call_, s_);
        continue;
      }
      const int counted = addUsage(slots);
      // The closing part adds its usage codes but gets no statement slot, in line with the count
      // of pieces less two that compileBlock() stores.
      if (i < n - 1) {
        fillStatementSlot(counted, pieces.scan.kinds[i] == ScanKind::Commit
                                       ? StatementKindCode::Commit
                                       : StatementKindCode::Plain);
      }
      // The entry is given the section of the first part after the opening. If that part is
      // refused, the section is not set here.
      if (i == 1) p_.sections[s_.index] = last.section;
    }
    return 0;
  }

  // One statement of a block, or the error that keeps it out.
  int compilePart(std::string_view piece, int16_t kind, sqla_hvar_list* slots,
                  CompileResult& last) {
    // Clears what the part before left behind; otherwise its error would be taken for this part's.
    // The two errors set below never reach the precompiler and are reported by compileParts().
    clearCode(call_.ca);
    if (piece.empty()) {
      clearCode(call_.ca, kEmptyPart);
    } else if (notAllowedInBlock(kind)) {
      clearCode(call_.ca, kNotInBlock);
    } else {
      std::string text;
      if (int rc = translate(piece, text, variables_.count > 0)) return rc;
      last = compileText(call_, text, number(), slots);
    }
    return 0;
  }

  // Appends the usage codes of a part's variables. Returns how many there were.
  int addUsage(const sqla_hvar_list* slots) {
    // The list may be null, when the entry has no variables, and the count is then 0.
    int counted = 0;
    for (int k = 0; slots && k < slots->count; ++k) {
      if (slots->slot[k].usage == HostUsage::Indicator) continue;
      if (p_.usageSlot < p_.hostVariables) p_.usage[p_.usageSlot++] = slots->slot[k].usage;
      ++counted;
    }
    return counted;
  }

  // The scanner's form of the text, with indicator markers when the entry has variables.
  int translate(std::string_view text, std::string& out, bool markers = true) {
    // The scanner writes into a buffer of fixed size, so room is made first: a text of 100 bytes
    // with three variables gets 100 + 64 + 12 = 176. It is cut to the length the scanner reports.
    out.assign(text.size() + kTranslationRoom + 4 * variables_.count, '\0');
    uint32_t length = 0;
    const bool isCall = s_.role == c_.roleCall;
    const int rc =
        isCall ? CLI_scnParseJSQLCallStmt(text.data(), static_cast<uint32_t>(text.size()),
                                          out.data(), static_cast<uint32_t>(out.size()), &length)
               : CLI_scnTranslateJSQLString(text.data(), static_cast<uint32_t>(text.size()),
                                            out.data(), static_cast<uint32_t>(out.size()), &length);
    if (rc != 0) return raise(isCall ? Failure::CallScan : Failure::HostVariableScan);
    out.resize(length);
    // A call gets the markers even when it has no variables, unlike other statements.
    if (markers && (variables_.count > 0 || isCall)) out = jsqlInsertIndicatorVars(out);
    return 0;
  }

  // A driver that throws or returns null does not stop the compile: the exception is printed and
  // cleared, and the entry's own text is used instead. False means that a text could not be
  // converted.
  bool nativeSql(const std::string& sql, std::string& native) {
    LocalRef<jstring> text(env_, jsqlConvertToUCS2(env_, sql, p_.codePage, call_.buffers));
    if (!text) return false;
    LocalRef<jstring> result(
        env_, static_cast<jstring>(callObject(env_, p_.connection, c_.nativeSQL, text.get())));
    if (env_->ExceptionCheck() || !result) {
      jsqlHandleException(env_, c_, HandleMode::Describe);
      native = sql;
      return true;
    }
    return convertFromJava(call_, result.get(), native);
  }

  // Asks the installer object by method name. If the method is missing or throws, the exception is
  // dropped and 0 is returned, which leads to a plain cursor.
  jint withOptions() {
    LocalRef installerClass(env_, env_->GetObjectClass(p_.installer));
    jmethodID get = env_->GetMethodID(static_cast<jclass>(installerClass.get()),
                                      "getWITHBooleanOpts", "(Lsqlj/runtime/profile/EntryInfo;)I");
    if (!get) return jsqlHandleException(env_, c_, HandleMode::Clear), 0;
    const jint options = callInt(env_, p_.installer, get, s_.entry);
    if (env_->ExceptionCheck()) return jsqlHandleException(env_, c_, HandleMode::Clear), 0;
    return options;
  }

  // The offset counts from the start of the translated text that was given to the precompiler, so
  // that text must be passed and not the driver's. A failure in here is cleared and leaves the
  // name unset without failing the entry.
  void storePackageSetName(const std::string& text, const CompileResult& result) {
    if (result.nameOffset < 0 || static_cast<size_t>(result.nameOffset) > text.size()) return;
    const std::string_view name =
        std::string_view(text).substr(result.nameOffset, std::max(result.nameLength, 0));
    LocalRef installerClass(env_, env_->GetObjectClass(p_.installer));
    jfieldID field = env_->GetFieldID(static_cast<jclass>(installerClass.get()), "packageSetNames",
                                      "[Ljava/lang/String;");
    if (!field) return (void)jsqlHandleException(env_, c_, HandleMode::Clear);
    LocalRef<jobjectArray> names(
        env_, static_cast<jobjectArray>(env_->GetObjectField(p_.installer, field)));
    LocalRef<jstring> value(env_, jsqlConvertToUCS2(env_, name, p_.codePage, call_.buffers));
    // Storing behind the end of a Java array would throw, so an index that does not fit is
    // skipped.
    if (names && value && s_.index < env_->GetArrayLength(names.get())) {
      env_->SetObjectArrayElement(names.get(), s_.index, value.get());
    }
    if (env_->ExceptionCheck()) jsqlHandleException(env_, c_, HandleMode::Clear);
  }

  // Both arrays are filled at the same index and move on together. Once all slots are used,
  // further statements are dropped.
  void fillStatementSlot(int counted, jint kind) {
    if (p_.statementSlot >= p_.statements) return;
    p_.variableCounts[p_.statementSlot] = counted;
    p_.statementKinds[p_.statementSlot++] = kind;
  }

  // A query is recorded as an open of its cursor, whatever type the precompiler gave to the
  // declaration. It returns 0 so that callers can end with it.
  int storeCallType(bool query, const CompileResult& result) {
    p_.callTypes[s_.index] = query ? kCursorDeclaration : result.statementType;
    return 0;
  }

  // The caller must return at once with this code, as a Java exception is normally pending from
  // here on.
  int raise(int16_t code) {
    jsqlThrowException(env_, code);
    return code;
  }
  // A text that cannot be converted ends the precompile, though nothing was thrown.
  int failed() {
    return env_->ExceptionCheck() ? Failure::HostVariableScan : Failure::FromJavaText;
  }
  // Entry 0 becomes statement 2, because statement 1 is the special section's.
  uint16_t number() const { return static_cast<uint16_t>(s_.index + kFirstEntryStatement); }

  NativeCall& call_;
  const TraceScope& trace_;
  JNIEnv* env_;
  const jsqlClassInfo& c_;
  jsqlProfileInfo& p_;
  const jsqlStmtInfo& s_;
  jsqlHvarInfo& variables_;
};

}  // namespace

int jsqlCompile(NativeCall& call, const jsqlStmtInfo& statement, jsqlHvarInfo& variables) {
  TraceScope trace(kJbindComponent, JbindFunction::Compile);
  return trace.leave(EntryCompile(call, statement, variables, trace).run());
}

// Compiles the one cursor that belongs to no entry, under the statement number kept free for it. A
// warning counts as success; an error is reported and gives -1.
int jsqlCreateSpecSect(NativeCall& call) {
  constexpr char kSpecial[] = "DECLARE SQLCURJ_SPECIAL CURSOR FOR SQLSTMTJ0";
  compileText(call, kSpecial, kSpecialStatement, nullptr);
  if (call.ca.sqlcode >= 0) return 0;
  jsqlReporter(&call.ca, 0, 0);
  return -1;
}

}  // namespace vyr::sqlj
