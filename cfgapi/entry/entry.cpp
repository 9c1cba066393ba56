// cfgicfa: the request entry of the configuration front ends.
#include "cfgapi/entry/entry.h"

#include <cstring>

#include "cfgapi/cfgapi.h"
#include "cfgapi/core/bind/bind_tables.h"
#include "cfgapi/core/instances/registry_lookup.h"
#include "cfgapi/core/reporting/handleless_texts.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// Serves the front ends through one function that takes a request code, a handle and a record. The
// open code creates the control block with its two text buffers; other codes first pass a prologue
// that checks the handle, clears the buffers and reads the current instance again. Then the handle
// is closed or the code goes to the table of handlers. After a failure the texts are fetched while
// the internal result is still known, and for two results the caller gets the sqlcode instead. The
// control block carries the state from one request to the next.
constexpr long kFirstCode = CFG_REQ_CLOSE;
constexpr long kLastCode = 87;
constexpr char kLibraryFolder[] = "/lib/";

// The buffers of a handle come from the client library's memory service.
char* newBuffer(size_t size, int probe, Operation& op) {
  // Returns null on failure, which open() turns into NoMemory. The block is cleared so that the
  // caller sees an empty text before something is written to it.
  void* block = nullptr;
  if (const int rc = sqlogmblk(0, size, 0, &block)) {
    op.trace().logFailure(probe, "sqlogmblk: rc = ", rc);
    return nullptr;
  }
  return static_cast<char*>(std::memset(block, 0, size));
}

// Reads the current instance from the environment into the control block.
int refreshInstance(cfgIntCB& cb, sqlca* ca, Operation& op) {
  // The initialization can report trouble through its return value or through the sqlca, so both
  // are tested before the instance is asked for.
  if (sqleCommonInitializationForAPIs(ca) != 0 || ca->sqlcode != 0) {
    return op.passOn(Result::ClientError);
  }
  char name[kInstanceNameSize] = {};
  sqlegins_api(name, ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  // The last byte is set to null before the blanks are stripped, so the name ends within its
  // buffer even if the call filled it.
  name[kInstanceNameSize - 1] = '\0';
  cfgStripBlanks(name, kInstanceNameSize - 1);
  if (const int rc = cb.setCurrentInstance(name)) return op.fail(Result::Internal, rc);
  return 0;
}

int open(cfgIntCB** handle, cfgInitData* data, char** message, char** explanation, sqlca* ca,
         Operation& op) {
  if (!handle) return op.fail(Result::Internal, Reason::BadRequest);
  *handle = nullptr;
  auto* cb = new (std::nothrow) cfgIntCB;
  // Once the handle is set, later failures in open() leave it in place: cfgicfa needs the control
  // block to fetch the texts, and the caller ends it with the close code.
  if (!cb) return op.fail(Result::NoMemory);
  *handle = cb;

  char* text = newBuffer(kMessageBufferSize, 12, op);
  if (!text) return op.fail(Result::NoMemory);
  if (message) *message = text;
  cb->setMessageBuffer(text);
  cb->setMsgBufLen(kMessageBufferSize);
  char* help = newBuffer(kExplanationBufferSize, 15, op);
  if (!help) return op.fail(Result::NoMemory);
  if (explanation) *explanation = help;
  cb->setMessageExpln(help);

  if (const int rc = refreshInstance(*cb, ca, op)) return rc;
  char path[kInstallPathSize] = {};
  if (sqloipth(path) != 0) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
  cb->setLibraryPath((std::string(path) + kLibraryFolder).c_str());
  if (data) {
    if (const int rc = lookUpSystemName(data->systemName, op)) return rc;
  }
  return initializeHandle(*cb, data, ca, op);
}

// Releases what the control block refers to before deleting it, since the buffers and connection
// handles can be reached only through it. The handle is set to null at the end, which cfgicfa uses
// to tell that no control block is left.
void close(cfgIntCB** handle, cfgIntCB* cb) {
  // A bind that was not ended leaves nothing behind either.
  releaseBindOptions(cb->getBindStruct());
  long environment = 0, connection = 0;
  cb->getConnectHandles(&environment, &connection);
  // The connection is ended before its handle is freed, and the environment goes last because the
  // connection belongs to it.
  if (cb->getBindInProgress()) {
    SQLDisconnect(reinterpret_cast<SQLHDBC>(connection));
    SQLFreeConnect(reinterpret_cast<SQLHDBC>(connection));
    SQLFreeEnv(reinterpret_cast<SQLHENV>(environment));
  }
  if (cb->getMessageBuffer()) sqlofmblkEx(cb->getMessageBuffer());
  if (cb->getMessageExpln()) sqlofmblkEx(cb->getMessageExpln());
  sqlca ignored{};
  cb->deleteDiscoverList(&ignored);
  delete cb;
  *handle = nullptr;
}

// Clears a buffer and hands its address to the caller again.
void publish(char* buffer, int length, char** pointer) {
  if (!buffer) return;
  std::memset(buffer, 0, length);
  if (pointer) *pointer = buffer;
}

// Prepares a request on an open handle. The close code may come without a record and without text
// buffers, so that a handle whose opening stopped halfway passes these checks too.
int prologue(long code, cfgIntCB** handle, void* request, char** message, char** explanation,
             sqlca* ca, Operation& op) {
  if (!request && code != CFG_REQ_CLOSE) return op.fail(Result::Internal, Reason::BadRequest);
  if (!handle || !*handle) return op.fail(Result::Internal, Reason::BadRequest);
  cfgIntCB& cb = **handle;
  if (!cb.getMessageBuffer() && code != CFG_REQ_CLOSE) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  publish(cb.getMessageBuffer(), cb.getMsgBufLen(), message);
  if (!cb.getMessageExpln() && code != CFG_REQ_CLOSE) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  publish(cb.getMessageExpln(), kExplanationBufferSize, explanation);
  return refreshInstance(cb, ca, op);
}

// The texts of a failure, from the catalogs that fit the result.
void fetchTexts(cfgIntCB& cb, int result, sqlca& ca) {
  // A bind writes its messages to the buffer itself, so they must not be overwritten here. For
  // CliError no message target is passed, which leaves the message buffer alone and asks just for
  // the explanation.
  if (result == Result::BindMessages || !cb.getMessageBuffer()) return;
  const bool fromClient = result == Result::ClientError || result == Result::ClientWarning ||
                          result == Result::CliError;
  cfgGetMessage(result == Result::CliError ? nullptr : cb.getMessageBuffer(), cb.getMessageExpln(),
                fromClient ? 1 : 0, &ca);
}

}  // namespace

long cfgicfa(long code, cfgIntCB** handle, void*, void* request, char** message,
             char** explanation) {
  sqlca ca{};
  int result = Result::Ok;
  {
    // The inner block ends the operation before the texts are fetched.
    Operation op(Function::Entry, CFG_SQLCA_CFGICFA, &ca, CallerKind::Local,
                 TraceScope::Level::Api);
    op.trace().data(1, code);
    if (code == CFG_REQ_OPEN) {
      result = open(handle, static_cast<cfgInitData*>(request), message, explanation, &ca, op);
    } else if ((result = prologue(code, handle, request, message, explanation, &ca, op)) == 0) {
      if (code == CFG_REQ_CLOSE) {
        close(handle, *handle);
      } else if (code < kFirstCode || code > kLastCode) {
        // This refuses codes outside the range; a gap within the range is refused by
        // dispatchRequest with the same reason.
        result = op.fail(Result::Internal, Reason::UnknownRequest);
      } else {
        result = dispatchRequest(code, **handle, request, &ca, op);
      }
    }
    op.passOn(result);
  }
  cfgIntCB* cb = handle ? *handle : nullptr;
  if (!cb) {
    // Reached when no handle was given, when opening failed before there was a control block, and
    // also after a successful close.
    publishHandlelessTexts(message, explanation, result, 0, ca);
  } else {
    if (message && *message != cb->getMessageBuffer()) *message = cb->getMessageBuffer();
    if (code != CFG_REQ_CLOSE && result != Result::Ok) fetchTexts(*cb, result, ca);
  }
  // Comes after fetchTexts, which chooses the catalog by the internal result and not by the
  // sqlcode.
  if (result == Result::ClientError || result == Result::BindMessages) result = ca.sqlcode;
  return result;
}
