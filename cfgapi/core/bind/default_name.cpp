// The default values that a front end shows: the install path, the bind file directory and a
// NetBIOS workstation name.
#include <string>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"

using namespace vyr;

namespace {

enum DefaultKind : uint32_t { InstallPath = 1, BindDirectory = 2, NetbiosName = 3 };
constexpr char kBindFolder[] = "BND";
constexpr size_t kShortNameLength = 8;

}  // namespace

// Fills only the fields that belong to the requested kind and leaves the others as they were.
int cfgGetDefaultName(cfgIntCB* cb, cfgDefaultName* request, sqlca* ca) {
  Operation op(Function::GetDefaultName, CFG_SQLCA_CFGGDNAM, ca);
  char path[kInstallPathSize] = {};
  terminateField(request->sourceName);
  switch (request->kind) {
    case InstallPath:
      if (sqloipth(path) != 0) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
      copyField(request->path, std::string(path) + "/");
      // A longer name is cut to its first eight characters: DATABASE1 gives DATABASE.
      copyField(request->shortName, fieldText(request->sourceName).substr(0, kShortNameLength));
      return op.succeed();
    case BindDirectory:
      if (sqloipth(path) != 0) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
      copyField(request->path, std::string(path) + "/" + kBindFolder + "/");
      return op.succeed();
    case NetbiosName:
      // Emptied before the protocol test, so that a machine without NetBIOS gets success with an
      // empty name. A caller must look at the name, not just at the return value.
      request->nname[0] = '\0';
      if (!(cb->getAvailableProtocols() & ProtocolBit::Netbios)) return op.succeed();
      // The generator reports into the same ca, so its result is passed on and not replaced by a
      // new reason.
      return op.passOn(cfgGenerateNname(cb, request->nname, ca));
    default: return op.fail(Result::Internal, Reason::BadRequest);
  }
}
