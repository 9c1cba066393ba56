// cfgisfa: the request entry of the remote-server requests.
#include <cstring>

#include "cfgapi/cfgapi.h"
#include "cfgapi/core/model/field_access.h"
#include "cfgapi/core/reporting/handleless_texts.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "cfgapi/exchange/remote/server_identity.h"
#include "common/field.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr char kLibraryIdPrefix[] = "cfg";
constexpr int kLowestSyncPointVersion = 6;
constexpr int kFirstVersionOfText = 7;

// The outcomes of a verification, which the caller shows texts of its own for.
constexpr int kVerificationOutcomes[] = {
    Result::ServerNetbiosProblem,  Result::ServerIpxspxProblem,  Result::ServerTcpipEntryExists,
    Result::ServerTcpipPortInUse,  Result::ServerTcpipNameInUse, Result::ServerAppcSecondOutcome,
    Result::ServerAppcFirstOutcome};

// The attach that every request but codes 24, 0 and -1 begins with.
cfgsAttach* attachOf(long code, void* request) {
  switch (code) {
    case RemoteRequest::ServerValues: return &static_cast<cfgsServerValues*>(request)->attach;
    case RemoteRequest::UpdateComm: return &static_cast<cfgsUpdVYRCOMMData*>(request)->attach;
    case RemoteRequest::GetSyncPoint:
    case RemoteRequest::SetSyncPoint: return &static_cast<struct cfgsUpdSPMParms*>(request)->attach;
    case RemoteRequest::TestConnections: return &static_cast<cfgsTestDBConnect*>(request)->attach;
    case RemoteRequest::Import: return &static_cast<cfgsRemImpParms*>(request)->attach;
    default: return nullptr;
  }
}

bool isServed(long code) {
  switch (code) {
    case RemoteRequest::Close:
    case RemoteRequest::Open:
    case RemoteRequest::ServerValues:
    case RemoteRequest::GenerateProfile:
    case RemoteRequest::UpdateComm:
    case RemoteRequest::VerifyAndUpdate:
    case RemoteRequest::Update:
    case RemoteRequest::GetSyncPoint:
    case RemoteRequest::SetSyncPoint:
    case RemoteRequest::TestConnections:
    case RemoteRequest::Import: return true;
    default: return false;
  }
}

template <typename Login>
void terminateLogin(Login& login) {
  terminateField(login.nodeName);
  terminateField(login.instanceName);
  terminateField(login.userId);
  terminateField(login.password);
}

// The texts of a request end within their fields, as they do for cfgicfa: a text that fills its
// field is cut to one character less, so that a node name never reads a ninth character.
void terminateFields(long code, void* request) {
  if (!request) return;
  switch (code) {
    case RemoteRequest::VerifyAndUpdate:
    case RemoteRequest::Update: terminateLogin(*static_cast<cfgsUpdServerValues*>(request)); break;
    case RemoteRequest::GenerateProfile: {
      auto* profile = static_cast<cfgsGenProfile*>(request);
      terminateField(profile->systemName);
      terminateField(profile->profileText);
      break;
    }
    case RemoteRequest::Import:
      terminateField(static_cast<cfgsRemImpParms*>(request)->profilePath);
      [[fallthrough]];
    default:
      if (cfgsAttach* login = attachOf(code, request)) terminateLogin(*login);
  }
}

// Attaches with the login of the request, and learns the server's version and platform.
int attach(cfgsIntCB& cb, long code, void* request, int& version, sqlca* ca, Operation& op) {
  if (!request) return op.fail(Result::Internal, Reason::MissingArgument);
  char node[32] = {}, user[32] = {}, password[132] = {};
  if (code == RemoteRequest::VerifyAndUpdate || code == RemoteRequest::Update) {
    const auto* values = static_cast<cfgsUpdServerValues*>(request);
    copyField(node, fieldText(values->nodeName));
    copyField(user, fieldText(values->userId));
    copyField(password, fieldText(values->password));
  } else {
    const cfgsAttach* login = attachOf(code, request);
    copyField(node, fieldText(login->nodeName));
    copyField(user, fieldText(login->userId));
    copyField(password, fieldText(login->password));
  }
  const int answer = sqleatin_api(node, user, password, ca);
  std::memset(password, 0, sizeof password);
  if (answer != 0 || ca->sqlcode != 0) return op.passOn(Result::ClientError);
  version = serverVersion(*ca);
  if (const auto platform = serverPlatform(*ca)) cb.platform = *platform;
  return Result::Ok;
}

char* newBuffer(size_t size) {
  void* block = nullptr;
  if (sqlogmblk(0, size, 0, &block) != 0) return nullptr;
  return static_cast<char*>(std::memset(block, 0, size));
}

int open(cfgsIntCB** handle, char** message, char** explanation, Operation& op) {
  if (!handle) return op.fail(Result::Internal, Reason::MissingArgument);
  *handle = nullptr;
  auto* cb = reinterpret_cast<cfgsIntCB*>(newBuffer(sizeof(cfgsIntCB)));
  if (!cb) return op.fail(Result::NoMemory);
  if (!(cb->messageBuffer = newBuffer(kMessageBufferSize))) {
    sqlofmblkEx(cb);
    return op.fail(Result::NoMemory);
  }
  *handle = cb;
  if (message) *message = cb->messageBuffer;
  // Without an explanation buffer the handle stays, for the caller to close.
  if (!(cb->messageExpln = newBuffer(kExplanationBufferSize))) return op.fail(Result::NoMemory);
  if (explanation) *explanation = cb->messageExpln;
  return Result::Ok;
}

void close(cfgsIntCB** handle) {
  cfgsIntCB* cb = *handle;
  if (cb->messageBuffer) sqlofmblkEx(cb->messageBuffer);
  if (cb->messageExpln) sqlofmblkEx(cb->messageExpln);
  sqlofmblkEx(cb);
  *handle = nullptr;
}

// Clears the buffers of a handle and hands their addresses to the caller again.
int prologue(long code, cfgsIntCB** handle, char** message, char** explanation, Operation& op) {
  if (!handle || !*handle) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgsIntCB& cb = **handle;
  const bool closing = code == RemoteRequest::Close;
  if ((!cb.messageBuffer || !cb.messageExpln) && !closing) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  for (auto [buffer, pointer] :
       {std::pair{cb.messageBuffer, message}, {cb.messageExpln, explanation}}) {
    if (!buffer) continue;
    buffer[0] = '\0';
    if (pointer) *pointer = buffer;
  }
  return Result::Ok;
}

// Copies the server's APPC defaults, which the last code 19 kept, into an update's values.
void applyAppcDefaults(const cfgsIntCB& cb, cfgsUpdServerValues& values) {
  if (!(values.protocol & ServerProtocol::Appc)) return;
  values.appc.appcValue1 = cb.appcDefaultValue1;
  values.appc.appcValue2 = cb.appcDefaultValue2;
  copyField(values.appc.linkAddress, fieldText(cb.appcDefaultLinkAddress));
}

int syncPoint(cfgsIntCB& cb, long code, struct cfgsUpdSPMParms* request, int version, sqlca* ca,
              Operation& op) {
  if (version < kLowestSyncPointVersion ||
      (version < kFirstVersionOfText && request->version6 == 0)) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  return code == RemoteRequest::GetSyncPoint ? cfgsGetSPMParms(&cb, request, version, ca)
                                             : cfgsUpdSPMParms(&cb, request, version, ca);
}

int dispatch(long code, cfgsIntCB& cb, void* request, int version, sqlca* ca, Operation& op) {
  switch (code) {
    case RemoteRequest::ServerValues: {
      auto* values = static_cast<cfgsServerValues*>(request);
      const int rc = cfgsGetServerValues(&cb, values, ca);
      if (rc == Result::Ok) {
        cb.appcDefaultValue1 = values->defaultAppc.appcValue1;
        cb.appcDefaultValue2 = values->defaultAppc.appcValue2;
        copyField(cb.appcDefaultLinkAddress, fieldText(values->defaultAppc.linkAddress));
      }
      return rc;
    }
    case RemoteRequest::GenerateProfile:
      if (!request) return op.fail(Result::Internal, Reason::MissingArgument);
      return cfgsGenerateProfile(&cb, static_cast<cfgsGenProfile*>(request), ca);
    case RemoteRequest::UpdateComm:
      return cfgsUpdateVYRCOMM(&cb, static_cast<cfgsUpdVYRCOMMData*>(request), ca);
    case RemoteRequest::VerifyAndUpdate:
    case RemoteRequest::Update: {
      auto* values = static_cast<cfgsUpdServerValues*>(request);
      applyAppcDefaults(cb, *values);
      return code == RemoteRequest::Update ? cfgsUpdServerApply(&cb, values, ca)
                                           : cfgsUpdServerVerify(&cb, values, ca);
    }
    case RemoteRequest::GetSyncPoint:
    case RemoteRequest::SetSyncPoint:
      return syncPoint(cb, code, static_cast<struct cfgsUpdSPMParms*>(request), version, ca, op);
    case RemoteRequest::TestConnections:
      return cfgsTestConnect(&cb, static_cast<cfgsTestDBConnect*>(request), version, ca);
    case RemoteRequest::Import:
      return cfgsRemoteImport(&cb, static_cast<cfgsRemImpParms*>(request), ca);
    default: return op.fail(Result::Internal, Reason::UnknownRequest);
  }
}

int serve(long code, cfgsIntCB** handle, void* request, char** message, char** explanation,
          sqlca* ca, Operation& op) {
  if (sqleCommonInitializationForAPIs(ca) != 0) return op.passOn(Result::ClientError);
  if (code == RemoteRequest::Open) return open(handle, message, explanation, op);
  if (const int rc = prologue(code, handle, message, explanation, op)) return rc;
  if (code == RemoteRequest::Close) {
    close(handle);
    return Result::Ok;
  }
  if (!isServed(code)) return op.fail(Result::Internal, Reason::UnknownRequest);
  terminateFields(code, request);
  int version = 0;
  if (code != RemoteRequest::GenerateProfile) {
    if (const int rc = attach(**handle, code, request, version, ca, op)) return rc;
  }
  return dispatch(code, **handle, request, version, ca, op);
}

bool reportedByLibrary(const sqlca& ca) {
  return std::memcmp(ca.sqlerrp, kLibraryIdPrefix, std::strlen(kLibraryIdPrefix)) == 0;
}

bool isVerificationOutcome(int result) {
  return std::find(std::begin(kVerificationOutcomes), std::end(kVerificationOutcomes), result) !=
         std::end(kVerificationOutcomes);
}

}  // namespace

int cfgisfa(long code, cfgsIntCB** handle, void*, void* request, char** message,
            char** explanation) {
  sqlca ca{};
  int result = Result::Ok;
  {
    Operation op(RemoteFunction::Entry, CFG_SQLCA_CFGSSFA, &ca, CallerKind::Remote,
                 TraceScope::Level::Api);
    op.trace().data(1, code);
    result = op.passOn(serve(code, handle, request, message, explanation, &ca, op));
  }
  if (code == RemoteRequest::VerifyAndUpdate && isVerificationOutcome(result)) return result;
  // A server procedure's own failure comes with an sqlca that says nothing; it gets ours, so
  // that its text can be shown.
  if (result != Result::Ok && ca.sqlcode == 0 && !reportedByLibrary(ca)) {
    cfgPrepareSqlca(nullptr, static_cast<int>(CallerKind::Remote), &ca, result, CFG_SQLCA_CFGSSFA,
                    0);
  }
  cfgsIntCB* cb = handle ? *handle : nullptr;
  const bool fromClient = !reportedByLibrary(ca) || result == Result::CliError;
  if (!cb) publishHandlelessTexts(message, explanation, result, fromClient ? 1 : 0, ca);
  if (cb && code != RemoteRequest::Close && result != Result::Ok && message) {
    cfgGetMessage(result == Result::CliError ? nullptr : cb->messageBuffer,
                  explanation ? cb->messageExpln : nullptr, fromClient ? 1 : 0, &ca);
  }
  if (!reportedByLibrary(ca) && result != Result::CliError) result = ca.sqlcode;
  return result;
}
