/*
 * Packs a request into one procedure call: the instance, the code as decimal text, the request
 * text if there is one, and an answer buffer for two of the codes. Each run builds its own call.
 */
#include "cfgapi/exchange/remote/text_procedure.h"

#include <cstring>
#include <string>

#include "cfgapi/core/remote_records.h"
#include "cfgapi/exchange/remote/procedure_call.h"
#include "common/field.h"

namespace vyr {
namespace {

constexpr unsigned long kTestConnectionsCode = 84;

bool hasAnswer(unsigned long code) {
  return code == kGetSyncPointRequest || code == kTestConnectionsCode;
}

}  // namespace

// Keeps the pointer and no copy, so the instance name must outlive this object.
TextProcedure::TextProcedure(char* instance, unsigned long code)
    : instance_(instance), code_(code) {
  copyText(codeText_, sizeof codeText_, std::to_string(code));
}

int TextProcedure::run(char* text, Operation& op, sqlca* ca) {
  ProcedureCall call("vyrsfadr!cfgdDARIIntp");
  call.in(instance_, kInstanceLength);
  call.in(codeText_, static_cast<int16_t>(std::strlen(codeText_)));
  if (text) call.in(text, static_cast<int16_t>(strnlen(text, kRequestTextSize)));
  if (hasAnswer(code_)) call.out(answer_, kAnswerTextSize);
  return procedureResult(call, op, ca);
}

}  // namespace vyr
