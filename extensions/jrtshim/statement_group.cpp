#include "extensions/jrtshim/statement_group.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/field.h"
#include "common/memory_block.h"
#include "common/tokens.h"
#include "common/trace.h"
#include "extensions/common/blank_sqlca.h"
#include "extensions/jrtshim/control_entries.h"
#include "extensions/jrtshim/trace_points.h"
#include "platform/libvyr/embedded_sql.h"
#include "platform/sqlcode.h"

namespace vyr::sqlj {
namespace {

using extensions::blankSqlca;

constexpr uint16_t kNoList = 0;
constexpr uint16_t kCallerList = 1;
constexpr uint16_t kFirstList = 2;
constexpr uint16_t kDynamicSection = 1;

constexpr bool isLob(int type) {
  const int base = SqlType::withoutIndicator(type);
  return base == SqlType::Blob || base == SqlType::Clob || base == SqlType::Dbclob;
}

// The routine's own failures end their tokens with a separator that the length leaves out.
void fail(sqlca& ca, int32_t code, std::initializer_list<std::string_view> tokens) {
  ca.sqlcode = code;
  for (std::string_view token : tokens) appendToken(ca, token);
  if (ca.sqlerrml == 0) ca.sqlerrmc[0] = kTokenSeparator;
  if (ca.sqlerrml > 0) --ca.sqlerrml;
}

// The statements of the group as the control entries lay them out, checked against the
// descriptor before anything runs.
class GroupPlan {
 public:
  GroupPlan(sqlda& descriptor, const ControlEntries& control)
      : descriptor_(descriptor), control_(control) {}

  // Fills `ca` and returns false when the group cannot run.
  bool check(sqlca& ca) {
    count_ = control_.statementCount;
    const bool compound = count_ >= 1;
    if (compound && control_.stopAfterFirst == 1) {
      const std::optional<int32_t> first = firstVariableValue();
      if (!first) {
        fail(ca, SqlCode::StopAfterNotNumeric, {"host", "after STOP AFTER FIRST"});
        return false;
      }
      count_ = std::min(count_, *first);
      firstVariable_ = 1;
    } else if (!compound && !control_.dynamic) {
      count_ = 1;
    }
    return variablesFit(ca);
  }

  int32_t count() const { return count_; }
  int firstVariable() const { return firstVariable_; }

 private:
  std::optional<int32_t> firstVariableValue() const {
    if (control_.hostVariables < 1) return std::nullopt;
    const sqlvar& first = descriptor_.sqlvar[0];
    if (!first.sqldata) return std::nullopt;
    switch (SqlType::withoutIndicator(first.sqltype)) {
      case SqlType::Integer: {
        int32_t value = 0;
        std::memcpy(&value, first.sqldata, sizeof value);
        return value;
      }
      case SqlType::Smallint: {
        int16_t value = 0;
        std::memcpy(&value, first.sqldata, sizeof value);
        return value;
      }
      default: return std::nullopt;
    }
  }

  // Every statement's variables lie among the host variables, and every LOB has its second half.
  bool variablesFit(sqlca& ca) const {
    NumberList counts(control_.variableCounts);
    int64_t end = firstVariable_;
    for (int32_t i = 0; i < count_; ++i) end += std::max(counts.next(), 0);
    if (end > control_.hostVariables) {
      fail(ca, SqlCode::BadArgument, {"sqlda"});
      return false;
    }
    for (int i = firstVariable_; i < end; ++i) {
      if (isLob(descriptor_.sqlvar[i].sqltype) && descriptor_.sqld + i >= descriptor_.sqln) {
        fail(ca, SqlCode::BadArgument, {"sqlda"});
        return false;
      }
    }
    return true;
  }

  const sqlda& descriptor_;
  const ControlEntries& control_;
  int32_t count_ = 0;
  int firstVariable_ = 0;
};

// The lists of one statement, created on their first variable.
struct StatementLists {
  uint16_t input = kNoList;
  uint16_t output = kNoList;
  uint16_t nextInput = 0;
  uint16_t nextOutput = 0;
};

class GroupRun {
 public:
  GroupRun(sqlda& descriptor, const ControlEntries& control, const GroupPlan& plan)
      : descriptor_(descriptor),
        control_(control),
        count_(plan.count()),
        nextVariable_(plan.firstVariable()),
        section_(static_cast<uint16_t>(control.section)),
        callType_(static_cast<uint16_t>(control.callType)),
        compound_(control.statementCount >= 1),
        counts_(control.variableCounts) {
    blankSqlca(local_);
  }

  void run(const sqla_program_id& id, const char* dynamicText, sqlca& ca) {
    sqlastrt(&id, nullptr, &local_);
    for (size_t statement = 0; count_ > 0; --count_, ++statement) {
      registerStatement(statement < control_.kinds.size() ? control_.kinds[statement] : '\0');
    }
    if (dynamicText && !prepareDynamic(id, dynamicText)) {
      ca = local_;
      return;
    }
    if (compound_) section_ = 0, lists_ = {};
    sqlacall(callType_, section_, lists_.input, lists_.output, nullptr);
    sqlastop(nullptr);
    ca = local_;
  }

 private:
  // A statement's variables. The j-th direction belongs to the j-th of them in the order of
  // registration, in which a result that comes last is registered first.
  struct Variables {
    int first;
    int count;
    char kind;
    int at(int j) const {
      if (kind != StatementKind::ResultLast || count < 2) return first + j;
      return j == count - 1 ? first : first + j + 1;
    }
  };

  char directionAt(int j) const {
    const size_t at = directionCursor_ + j;
    return at < control_.directions.size() ? control_.directions[at] : '\0';
  }

  void registerStatement(char kind) {
    const Variables variables{nextVariable_, std::max(counts_.next(), 0), kind};
    registerLists(variables);
    nextVariable_ += variables.count;
    directionCursor_ += variables.count;

    if (!compound_) return;
    if (kind == StatementKind::CommitInGroup) {
      sqlacmpd(CallType::Commit, 0, kNoList, kNoList, nullptr);
    } else {
      sqlacmpd(CallType::Execute, section_++, lists_.input, lists_.output, nullptr);
    }
  }

  // The input and output lists of a statement, each made as its first variable comes.
  void registerLists(const Variables& variables) {
    int inputs = 0, outputs = 0;
    bool lobIn = false, lobOut = false;
    for (int j = 0; j < variables.count; ++j) {
      const bool lob = isLob(descriptor_.sqlvar[variables.at(j)].sqltype);
      if (Direction::isInput(directionAt(j))) ++inputs, lobIn |= lob;
      if (Direction::isOutput(directionAt(j))) ++outputs, lobOut |= lob;
    }

    lists_ = {};
    if (variables.kind == StatementKind::TakesName) {
      lists_.input = allocateList(inputs + 1, lobIn);
      sqlastvr(lists_.input, lists_.nextInput++, SqlType::CString,
               static_cast<uint32_t>(nameLength()), nullptr, name(), nullptr, nullptr);
    }
    for (int j = 0; j < variables.count; ++j) {
      const char direction = directionAt(j);
      if (Direction::isInput(direction)) {
        if (lists_.input == kNoList) lists_.input = allocateList(inputs, lobIn);
        registerVariable(variables.at(j), lists_.input, lists_.nextInput++);
      } else if (Direction::isOutput(direction)) {
        if (lists_.output == kNoList) lists_.output = allocateList(outputs, lobOut);
        registerVariable(variables.at(j), lists_.output, lists_.nextOutput++);
      }
    }
  }

  uint16_t allocateList(int entries, bool holdsLob) {
    const uint16_t list = nextList_++;
    sqlaaloc(list, static_cast<uint16_t>(holdsLob ? 2 * entries : entries), section_, nullptr);
    return list;
  }

  void registerVariable(int index, uint16_t list, uint16_t position) {
    sqlvar& variable = descriptor_.sqlvar[index];
    if (isLob(variable.sqltype)) {
      auto& second = reinterpret_cast<sqlvar2&>(descriptor_.sqlvar[descriptor_.sqld + index]);
      sqlastvr(list, position, variable.sqltype, second.sqllonglen, second.sqldatalen,
               variable.sqldata, variable.sqlind, nullptr);
    } else {
      sqlastvr(list, position, variable.sqltype, static_cast<uint16_t>(variable.sqllen), nullptr,
               variable.sqldata, variable.sqlind, nullptr);
    }
  }

  // Prepares the dynamic text, and makes the caller's host variables the input of its run; a
  // compound group still runs with no section and no lists. False when the prepare failed.
  bool prepareDynamic(const sqla_program_id& id, const char* text) {
    sqlastls(0, text, nullptr);
    section_ = kDynamicSection;
    lists_ = {};
    if (control_.hostVariables == 0) {
      callType_ = CallType::ExecuteImmediate;
      return true;
    }
    sqlacall(CallType::Prepare, kDynamicSection, kNoList, kNoList, nullptr);
    sqlastop(nullptr);
    if (local_.sqlcode < 0) return false;
    sqlastrt(&id, nullptr, &local_);
    descriptor_.sqld = static_cast<int16_t>(control_.hostVariables);
    sqlausda(kCallerList, &descriptor_, nullptr);
    lists_.input = kCallerList;
    callType_ = CallType::Execute;
    return true;
  }

  size_t nameLength() const { return strnlen(name_, sizeof name_); }
  char* name() { return name_; }

 public:
  void setName(std::string_view name) { copyText(name_, sizeof name_, name); }

 private:
  sqlda& descriptor_;
  const ControlEntries& control_;
  sqlca local_;
  int32_t count_;
  int nextVariable_;
  size_t directionCursor_ = 0;
  uint16_t nextList_ = kFirstList;
  StatementLists lists_;
  uint16_t section_;
  uint16_t callType_;
  bool compound_;
  NumberList counts_;
  char name_[kNameCapacity] = {};
};

// The dynamic statement's text in a buffer of the memory service: before, piece, after, NUL.
int assembleDynamicText(const ControlEntries& control, std::string_view piece,
                        MemoryBlock<char>& text) {
  const size_t length = control.before.size() + piece.size() + control.after.size();
  if (allocate(text, length + 1) != 0) return SqlCode::NoMemoryForStatement;
  char* end = text.get();
  for (std::string_view part : {control.before, piece, control.after}) {
    end += part.copy(end, part.size());
  }
  *end = '\0';
  return 0;
}

}  // namespace

void runStatementGroup(sqlda* given, sqlca& ca) {
  blankSqlca(ca);
  const std::optional<ControlEntries> control = given ? readControlEntries(*given) : std::nullopt;
  if (!control) return fail(ca, SqlCode::BadArgument, {"sqlda"});
  sqlda& descriptor = *given;

  GroupPlan plan(descriptor, *control);
  if (!plan.check(ca)) return;

  ProgramId id = control->id;
  MemoryBlock<char> dynamicText;
  if (control->dynamic) {
    const std::optional<DynamicPiece> dynamic = readDynamicPiece(control->dynamicText);
    if (!dynamic || dynamic->piece.empty() || dynamic->id.given != sizeof id.bytes) {
      return fail(ca, SqlCode::BadDynamicStatement, {});
    }
    id = dynamic->id;
    if (const int rc = assembleDynamicText(*control, dynamic->piece, dynamicText)) {
      return fail(ca, rc, {});
    }
  }

  if (extensions::putProgramIdInMachineOrder(id.bytes).letter == '\0') {
    TraceScope(kJrtshimComponent, JrtshimFunction::RunGroup)
        .data(1, "identifier of no known layout");
  }
  sqla_program_id program;
  static_assert(sizeof program == sizeof id.bytes);
  std::memcpy(&program, id.bytes, sizeof program);

  // A dynamic run shows the run time only the host variables. The engine gets its descriptor
  // back as it gave it, so that calling again with the same one finds the control entries.
  const int16_t usedEntries = descriptor.sqld;
  GroupRun run(descriptor, *control, plan);
  run.setName(control->name);
  run.run(program, dynamicText.get(), ca);
  descriptor.sqld = usedEntries;
}

}  // namespace vyr::sqlj
