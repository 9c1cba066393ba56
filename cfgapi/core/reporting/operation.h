// The scope of one operation: it traces entry and exit, and reports an own failure into the
// caller's sqlca once, on the way out. A failure passed on from a callee is not reported again.
#pragma once

#include <string>
#include <vector>

#include "cfgapi/core/reporting/functions.h"
#include "cfgapi/core/reporting/operation_ids.h"
#include "cfgapi/core/reporting/reporting.h"
#include "cfgapi/core/results.h"
#include "common/trace.h"

namespace vyr {

class Operation {
 public:
  Operation(Function function, const char* id, sqlca* ca, CallerKind caller = CallerKind::Local,
            TraceScope::Level level = TraceScope::Level::Internal)
      : trace_(kComponent, static_cast<uint16_t>(function), level),
        id_(id),
        ca_(ca),
        caller_(caller) {}
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;
  ~Operation();

  // An own failure, reported with no token, with the reason as its token, or with these tokens.
  int fail(int result);
  int fail(int result, int reason);
  int failWith(int result, std::vector<std::string> tokens);
  // A registry lookup that failed: -3021 with the variable and the answer, or -3000 with the
  // reason for any other answer.
  int failLookup(const char* variable, int answer, int otherReason);
  // A result that a callee or the client library has reported already.
  int passOn(int result) { return trace_.leave(result_ = result); }
  int succeed(int result = Result::Ok) { return passOn(result); }

  // Whether an own failure has been recorded.
  bool failed() const { return report_; }
  int result() const { return result_; }
  sqlca* ca() const { return ca_; }
  const TraceScope& trace() const { return trace_; }

 private:
  TraceScope trace_;
  const char* id_;
  sqlca* ca_;
  CallerKind caller_;
  int result_ = Result::Ok;
  bool report_ = false;
  std::vector<std::string> tokens_;
};

// True for the registry answers that are reported as Result::RegistryFailed.
bool isRegistryFailure(int answer);

}  // namespace vyr
