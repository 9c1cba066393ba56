// The descriptor that the engine hands to jrtshim for one entry of an installed profile: the
// host variables, then the control entries that the SQLJ run time puts behind them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sqlda.h"
#include "standin/machine/status.h"
#include "standin/programs/sqlj/install_record.h"

namespace vyr::standin {

// A host variable of a step: "int:5", "smallint:2", "bigint:7", "double:1.5", "char:TEXT",
// "varchar:TEXT", "blob:BYTES", "null:int"; an output is "out:int", "out:char:N" and so on.
struct StepVariable {
  int16_t type;
  int16_t length;
  std::string bytes;  // Input value, or room for the output.
  bool output = false;
  bool null = false;
};

Outcome<StepVariable> parseStepVariable(std::string_view text);
std::string showValue(const sqlvar& entry);

// One call of the routine: which entry, with what.
struct GroupStep {
  int entry = 0;
  int callType = -1;   // -1: the entry's own.
  std::string cursor;  // The cursor of a positioned statement.
  std::vector<StepVariable> variables;
};

Outcome<GroupStep> parseStep(std::string_view line);

class GroupDescriptor {
 public:
  GroupDescriptor(const InstallRecord& record, const GroupStep& step);

  sqlda* get() { return reinterpret_cast<sqlda*>(storage_.data()); }
  size_t hostVariables() const { return hostVariables_; }

 private:
  void addVariable(size_t index, const StepVariable& variable, size_t used);
  void addControlEntries(const InstallRecord& record, const GroupStep& step,
                         const std::string& kinds, bool dynamic);
  void addText(sqlvar& entry, const std::string& text);
  void addNumber(sqlvar& entry, int16_t type, int32_t value);

  std::vector<uint64_t> storage_;
  std::vector<std::unique_ptr<char[]>> buffers_;
  std::vector<int16_t> indicators_;
  std::vector<uint32_t> lengths_;
  size_t hostVariables_ = 0;
};

}  // namespace vyr::standin
