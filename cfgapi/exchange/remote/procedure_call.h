// One call of a server procedure: the input and output variables, the call, and the rule that
// turns its outcome into a result.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cfgapi/core/reporting/operation.h"
#include "platform/sqlda.h"

namespace vyr {

// The widths in which every procedure exchanges an instance name, a service name and a
// workstation name, whatever the width of the field that holds them.
inline constexpr int16_t kInstanceLength = 9;
inline constexpr int16_t kServiceLength = 15;
inline constexpr int16_t kWorkstationLength = 9;

class ProcedureCall {
 public:
  // `procedure` is "LIBRARY!NAME". The descriptors come from the memory service when the call
  // runs; without them it fails with -3004.
  explicit ProcedureCall(std::string procedure) : name_(std::move(procedure)) { out(returnCode_); }

  // The variables, in order. A text is a CHAR of `length` bytes at `data`; output variable 0 is
  // the return code, which the call has from the start. A call runs once.
  void in(int32_t& value) { inputs_.push_back({SqlType::Integer, sizeof value, &value}); }
  void in(uint16_t& value) { inputs_.push_back({SqlType::Smallint, sizeof value, &value}); }
  void in(char* text, int16_t length) { inputs_.push_back({SqlType::Char, length, text}); }
  void out(int32_t& value) { outputs_.push_back({SqlType::Integer, sizeof value, &value}); }
  void out(uint16_t& value) { outputs_.push_back({SqlType::Smallint, sizeof value, &value}); }
  void out(char* text, int16_t length) { outputs_.push_back({SqlType::Char, length, text}); }

  // Calls the procedure. -3000 reason 57 (reported) when the call itself fails; the sqlcode when
  // the server reported (-3999 where the server says that its client library did); else 0, with
  // the procedure's return code in returnCode().
  int run(Operation& op, sqlca* ca);
  int32_t returnCode() const { return returnCode_; }

 private:
  struct Variable {
    int16_t type;
    int16_t length;
    void* data;
  };

  std::string name_;
  std::vector<Variable> inputs_;
  std::vector<Variable> outputs_;
  int32_t returnCode_ = 0;
};

// The result of a call whose return code the operation uses: the call's failure, else the code.
int procedureResult(ProcedureCall& call, Operation& op, sqlca* ca);

}  // namespace vyr
