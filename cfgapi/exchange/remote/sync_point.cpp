// The sync point manager values of a server instance (codes 80 and 81). From version 7 on a
// server takes them as one text, in the codec's form.
#include <cstring>
#include <string>

#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/procedure_call.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "cfgapi/exchange/remote/text_procedure.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr int16_t kLogPathLength = 227;

// Get and update share this list, so the four texts keep one order in both directions; `add`
// decides whether they are bound as outputs or inputs. The two numbers are bound by the callers,
// since `add` takes text.
template <typename Add>
void syncPointVariables(ProcedureCall& call, cfgsSPMParms& v, Add add) {
  add(call, v.tpMonName, static_cast<int16_t>(sizeof v.tpMonName));
  add(call, v.tmDatabase, static_cast<int16_t>(sizeof v.tmDatabase));
  add(call, v.spmName, static_cast<int16_t>(sizeof v.spmName));
  add(call, v.spmLogPath, kLogPathLength);
}

}  // namespace

// Version 6 still receives six separate variables, version 7 one answer text that the codec
// spreads over the request.
int cfgsGetSPMParms(cfgsIntCB* cb, struct cfgsUpdSPMParms* request, int version, sqlca* ca) {
  Operation op(RemoteFunction::GetSPMParms, CFG_SQLCA_CFGSSVRV, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  // Clears the values alone: the instance name in attach is still needed for the call, and a
  // failed call then leaves no earlier values behind.
  request->values = {};
  if (version < kFirstTextVersion) {
    ProcedureCall call("vyrsfadr!cfgsGetSPMValues");
    call.in(request->attach.instanceName, kInstanceLength);
    syncPointVariables(call, request->values,
                       [](ProcedureCall& c, char* text, int16_t length) { c.out(text, length); });
    call.out(request->values.spmLogFileSize);
    call.out(request->values.spmMaxResync);
    return op.passOn(procedureResult(call, op, ca));
  }
  TextProcedure call(request->attach.instanceName, kGetSyncPointRequest);
  // The null says that this request has no text of its own. The answer is parsed only after run
  // has returned 0.
  if (const int rc = call.run(nullptr, op, ca)) return op.passOn(rc);
  cfgReadFromBuffer(kGetSyncPointRequest, call.answer(), request);
  return op.succeed();
}

// Chooses by version as cfgsGetSPMParms does, with the variables as inputs.
int cfgsUpdSPMParms(cfgsIntCB* cb, struct cfgsUpdSPMParms* request, int version, sqlca* ca) {
  Operation op(RemoteFunction::UpdSPMParms, CFG_SQLCA_CFGSSVRV, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  if (version < kFirstTextVersion) {
    ProcedureCall call("vyrsfadr!cfgsUpdSPMValues");
    call.in(request->attach.instanceName, kInstanceLength);
    syncPointVariables(call, request->values,
                       [](ProcedureCall& c, char* text, int16_t length) { c.in(text, length); });
    call.in(request->values.spmLogFileSize);
    call.in(request->values.spmMaxResync);
    return op.passOn(procedureResult(call, op, ca));
  }
  // A value with a blank would shift every token after it: it is refused before anything is sent.
  char text[kRequestTextSize] = {};
  if (cfgWriteToBuffer(kSetSyncPointRequest, text, request) != 0) {
    return op.fail(Result::Internal, Reason::BadValue);
  }
  // Here the result of run is the result of the request, since this code brings no answer to
  // parse.
  TextProcedure call(request->attach.instanceName, kSetSyncPointRequest);
  return op.passOn(call.run(text, op, ca));
}
