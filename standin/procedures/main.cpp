// vyrsfadr PROCEDURE: runs one server procedure. The call's variables come on standard input and
// the answer goes to standard output, in the form that the client library's call uses.
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "common/file.h"
#include "standin/machine/diagnostic_log.h"
#include "standin/procedures/procedure.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

struct Entry {
  std::string_view name;
  Procedure procedure;
};

constexpr Entry kProcedures[] = {
    {"cfgsQueryProtocols", queryProtocols},
    {"cfgsGetInstValues", getInstanceValues},
    {"cfgsGetDefaults", getDefaults},
    {"cfgsUpdVYRCOMM", updateComm},
    {"cfgsVerifyProtocolValues", verifyProtocolValues},
    {"cfgsUpdInstValues", updateInstanceValues},
    {"cfgsUpdStack", updateStack},
    {"cfgsGetSPMValues", getSyncPointValues},
    {"cfgsUpdSPMValues", updateSyncPointValues},
    {"cfgdDARIIntp", textRequest},
    {"cfgsRemImp", remoteImport},
};

Procedure find(std::string_view name) {
  for (const Entry& entry : kProcedures) {
    if (entry.name == name) return entry.procedure;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kUsage = 2;
  if (argc != 2) {
    std::fputs("usage: vyrsfadr PROCEDURE < CALL\n", stderr);
    return kUsage;
  }
  const auto request = readToEnd(STDIN_FILENO);
  std::vector<WireVariable> inputs, outputs;
  if (!request || !decodeRequest(*request, inputs, outputs)) return kUsage;
  ServedCall call(std::move(inputs), std::move(outputs));
  const Procedure procedure = find(argv[1]);
  Status status = procedure ? Status() : Status(SqlCode::UnknownProcedure, {argv[1]});
  if (procedure) status = procedure(call);
  if (!status.ok()) logFailure(argv[1], status);
  const sqlca ca = status.ok() ? call.ca() : sqlcaOf(status);
  return writeAll(STDOUT_FILENO, encodeAnswer(ca, call.outputs())) ? 0 : 1;
}
