// The state of one call of the SQLJ profile natives.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/memory_block.h"
#include "extensions/common/program_id_order.h"
#include "extensions/libjbind/class_info.h"
#include "extensions/libjbind/java_calls.h"
#include "extensions/libjbind/text_conversion.h"
#include "platform/libvyr/precompiler.h"
#include "platform/sqlca.h"

namespace vyr::sqlj {

// Pushes a frame of local references for one native call, so that a profile of any size keeps
// within the virtual machine's capacity; the frame goes with the scope.
class LocalFrame {
 public:
  static constexpr jint kCapacity = 64;
  explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kCapacity) == 0) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (pushed_) env_->PopLocalFrame(nullptr);
  }

  bool pushed() const { return pushed_; }

  // Leaves the frame, keeping `result` as a reference of the caller's frame.
  jobject keep(jobject result) {
    pushed_ = false;
    return env_->PopLocalFrame(result);
  }

 private:
  JNIEnv* env_;
  bool pushed_;
};

// A local reference that goes with the scope.
template <typename T = jobject>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() {
    if (object_) env_->DeleteLocalRef(object_);
  }
  T get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  JNIEnv* env_;
  T object_;
};

// The described type of a host variable. For DECIMAL and NUMERIC the length holds the precision
// in its low byte and the scale in the next.
struct DescribedType {
  int16_t type;
  int32_t length;
};

inline constexpr int16_t kNotInBlock = -4011;

// The outputs that jsqlPrep hands back, and what the describe step found.
struct jsqlProfileInfo {
  uint32_t codePage = 0;
  jobject connection = nullptr;
  jobject installer = nullptr;
  int entries = 0;
  int statements = 0;
  int hostVariables = 0;
  int statementSlot = 0;  // The next of each kind of output slot.
  int usageSlot = 0;
  int hostIndex = 0;  // The first host variable of the current entry, in profile order.
  uint8_t programId[extensions::kProgramIdSize] = {};
  std::string qualifier;

  MemoryBlock<DescribedType> described;                         // H
  MemoryBlock<jint> usage, describedTypes, precisions, scales;  // H
  MemoryBlock<jint> callTypes, sections, statementCounts;       // E
  MemoryBlock<jint> statementKinds, variableCounts;             // S
  std::vector<std::string> entryTexts;                          // E: update columns, or "*"
};

inline constexpr char kUndescribedQuery[] = "*";

// One entry of the profile.
struct jsqlStmtInfo {
  jobject entry;
  int index;
  jint executeType;
  jint role;
  jint line;
};

// The host variables of one entry: two slots for each, the variable and its indicator.
struct jsqlHvarInfo {
  int count = 0;
  MemoryBlock<char> list;  // An sqla_hvar_list
  std::vector<std::string> names;
  size_t totalNameLength = 0;

  sqla_hvar_list* slots() { return reinterpret_cast<sqla_hvar_list*>(list.get()); }
};

// What the natives share in one call.
struct NativeCall {
  JNIEnv* env;
  jsqlClassInfo classes;
  jsqlMemBuffer buffers;
  jsqlProfileInfo profile;
  sqlca ca;
};

// Statement errors and their reporting. A negative sqlcode in `ca` goes to the listing with the
// entry and its line; at kMaxErrors errors -89 follows and jsql_exceed_max_err is set.
void reportStatementError(NativeCall& call, const jsqlStmtInfo& statement);

// The entry's SQL text in the client code page, or nothing (with an exception pending, or after a
// failed conversion).
bool entryText(NativeCall& call, jobject entry, std::string& text);
bool convertFromJava(NativeCall& call, jstring text, std::string& converted);

// The compound scanner's view of a block.
struct BlockScan {
  std::vector<CLI_scn_piece> pieces;
  std::vector<int16_t> kinds;  // pieces.size() + 1 places.

  bool opensAndCloses() const;
};
bool scanBlock(std::string_view text, BlockScan& scan);

// The describe step, the host-variable registration and the compile of one entry. Each returns 0
// or a failure code (an exception is then pending).
int jsqlPrepGetDBMType(NativeCall& call, jobject profileData);
int jsqlProcessHVAR(NativeCall& call, const jsqlStmtInfo& statement, jsqlHvarInfo& variables);
int jsqlCompile(NativeCall& call, const jsqlStmtInfo& statement, jsqlHvarInfo& variables);
int jsqlCreateSpecSect(NativeCall& call);

// Maps a host variable to the precompiler's type: 0, kUnsupportedType or kNotInBlock.
inline constexpr int kUnsupportedType = -1;
int jsqlPrepMapToDBMType(const jsqlProfileInfo& profile, int hostIndex, jint declaredType,
                         int16_t* sqlType, uint32_t* length);
// The described type as the installer is told it: the graphic types by the product's own codes.
jint jsqlRecordedType(jint describedType);

// Puts an indicator marker behind every host-variable marker ':' of the text that does not lie
// in a literal, a quoted name or a comment.
std::string jsqlInsertIndicatorVars(std::string_view text);

}  // namespace vyr::sqlj
