// Binding the product's utility packages to a database, in the steps that a front end takes:
// connect, list the bind files, bind each, end.
#include <cstring>
#include <string>

#include "cfgapi/core/bind/bind_tables.h"
#include "cfgapi/core/bind/connection_text.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/core/server_types.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// The file into which a bind writes its messages, in the install directory.
constexpr char CFG_BIND_MSGFILE_NAME[] = "VYRIBND.MSG";
constexpr char CFG_CLI_DSN[] = "DSN";
constexpr char CFG_SPACE_STRING[] = " ";
constexpr char kBindFolder[] = "/BND";
constexpr char kRepaint[] = "REPAINT";
constexpr char kRepaintValue[] = "2";
constexpr SQLINTEGER kNoNativeError = -99999;
constexpr size_t kInfoSize = 19;
constexpr size_t kListSize = 256;

SQLHENV environmentOf(long handle) { return reinterpret_cast<SQLHENV>(handle); }
SQLHDBC connectionOf(long handle) { return reinterpret_cast<SQLHDBC>(handle); }
long handleOf(SQLHANDLE handle) { return reinterpret_cast<long>(handle); }

// A call of the interface that failed: its own text when it has one, else the step's reason.
int cliFailure(SQLRETURN rc, SQLHENV environment, SQLHDBC connection, char* text, int capacity,
               int reason, Operation& op) {
  if (rc != SQL_ERROR || !text) return op.fail(Result::Internal, reason);
  SQLCHAR state[6] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  SQLError(environment, connection, nullptr, state, &native, reinterpret_cast<SQLCHAR*>(text),
           static_cast<SQLSMALLINT>(std::min(capacity, INT16_MAX)), &length);
  if (native == kNoNativeError) native = 0;
  cfgPrepareSqlca(nullptr, static_cast<int>(CallerKind::Local), op.ca(), native, CFG_SQLCA_CFGBIND,
                  0);
  return op.passOn(Result::CliError);
}

std::string installPath() {
  char path[kInstallPathSize] = {};
  return sqloipth(path) == 0 ? std::string(path) : std::string();
}

int connect(cfgIntCB* cb, cfgBindInfo& request, char* text, Operation& op) {
  if (cb->getBindInProgress()) return op.fail(Result::BindInProgress);
  char alias[9] = {};
  if (const int rc = request.database->getAlias(alias)) return op.fail(Result::Internal, rc);
  std::string connection =
      connectionKeyword(CFG_CLI_DSN, alias) + connectionKeyword(kRepaint, kRepaintValue);
  connection.pop_back();

  SQLHENV environment = nullptr;
  SQLHDBC handle = nullptr;
  if (SQLAllocEnv(&environment) != SQL_SUCCESS) {
    return op.fail(Result::Internal, Reason::CliEnvironmentFailed);
  }
  if (const SQLRETURN rc = SQLAllocConnect(environment, &handle); rc != SQL_SUCCESS) {
    const int result = cliFailure(rc, environment, nullptr, text, cb->getMsgBufLen(),
                                  Reason::CliConnectionFailed, op);
    SQLFreeEnv(environment);
    return result;
  }
  const auto release = [&](bool disconnect) {
    if (disconnect) SQLDisconnect(handle);
    SQLFreeConnect(handle);
    SQLFreeEnv(environment);
  };
  SQLCHAR completed[256] = {};
  SQLSMALLINT length = 0;
  const SQLRETURN rc = SQLDriverConnect(
      handle, reinterpret_cast<SQLHWND>(static_cast<uintptr_t>(request.windowHandle)),
      reinterpret_cast<SQLCHAR*>(connection.data()), SQL_NTS, completed, sizeof completed, &length,
      SQL_DRIVER_PROMPT);
  if (rc == SQL_NO_DATA) {
    release(false);
    return op.fail(Result::ConnectCancelled);
  }
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
    const int result =
        cliFailure(rc, nullptr, handle, text, cb->getMsgBufLen(), Reason::ConnectFailed, op);
    release(false);
    return result;
  }
  char name[kInfoSize] = {}, version[kInfoSize] = {};
  for (auto [type, buffer] : {std::pair{SQL_DBMS_NAME, name}, std::pair{SQL_DBMS_VER, version}}) {
    SQLSMALLINT used = 0;
    const SQLRETURN info = SQLGetInfo(handle, type, buffer, kInfoSize, &used);
    if (info != SQL_SUCCESS && info != SQL_SUCCESS_WITH_INFO) {
      const int result =
          cliFailure(info, nullptr, handle, text, cb->getMsgBufLen(), Reason::ServerInfoFailed, op);
      release(true);
      return result;
    }
  }
  request.serverTypes = serverTypesOf(name, version);
  cb->setBindInProgress(1);
  cb->setConnectHandles(handleOf(environment), handleOf(handle));
  return op.succeed();
}

// Replaces the message buffer by one of `size` cleared bytes; the old one stays on failure.
int replaceMessageBuffer(cfgIntCB* cb, size_t size, const char* failureText, Operation& op) {
  void* block = nullptr;
  if (const int rc = sqlogmblk(0, size, 0, &block)) {
    op.trace().logFailure(3, failureText, rc);
    return op.fail(Result::NoMemory);
  }
  sqlofmblkEx(cb->getMessageBuffer());
  cb->setMessageBuffer(static_cast<char*>(std::memset(block, 0, size)));
  cb->setMsgBufLen(static_cast<int>(size));
  return 0;
}

// Puts the bind's message file into the message buffer, and deletes it.
int takeMessages(cfgIntCB* cb, const std::string& path, Operation& op) {
  const auto failed = [&](const char* text, int rc) {
    op.trace().logFailure(4, text, rc);
    op.trace().logDetail(5, "File: ", path);
    return op.fail(Result::FileFailed);
  };
  sqlo_file file = 0;
  if (const int rc = sqloopenp(path.c_str(), OpenOption::Read, 0600, &file)) {
    return failed("Open file failed: rc = ", rc);
  }
  uint64_t size = 0;
  if (const int rc = sqlochgfileptr(file, 0, SeekOrigin::End, &size)) {
    sqloclose(file);
    return failed("Change file pointer position failed: rc = ", rc);
  }
  if (static_cast<uint64_t>(cb->getMsgBufLen()) <= size) {
    if (const int rc = replaceMessageBuffer(cb, size + 1, "sqlogblk: rc = ", op)) {
      sqloclose(file);
      return rc;
    }
  }
  size_t read = 0;
  int rc = sqlochgfileptr(file, 0, SeekOrigin::Start, nullptr);
  if (rc == 0) rc = sqloread(file, cb->getMessageBuffer(), size, &read);
  if (rc != 0 || read != size) {
    sqloclose(file);
    return failed("Read from file failed: rc = ", rc);
  }
  cb->getMessageBuffer()[size] = '\0';
  if (const int close = sqloclose(file)) return failed("Close file failed: rc = ", close);
  sqlodelete(path.c_str());
  return 0;
}

// Fills the block with the request's options and keeps it for the next bind; a block whose
// filling failed is dropped.
int keepOptions(cfgIntCB* cb, sqlopt* options, const cfgBindInfo& request, sqlca* ca,
                Operation& op) {
  if (request.optionCount != 0) {
    const int rc = request.options
                       ? cfgSetBindOptions(cb, options, request.options, request.optionCount,
                                           request.database->isDCS(), ca)
                       : op.fail(Result::Internal, Reason::BadValue);
    if (rc != 0) {
      releaseBindOptions(options);
      return op.passOn(rc);
    }
  }
  cb->setBindStruct(options);
  return 0;
}

int bindFile(cfgIntCB* cb, cfgBindInfo& request, sqlca* ca, Operation& op) {
  if (!cb->getBindInProgress()) return op.fail(Result::Internal, Reason::NoBindConnection);
  if (!cb->getBindStruct()) {
    const size_t room = std::max<uint32_t>(request.optionCount, 1);
    const size_t size = sizeof(sqloptheader) + room * sizeof(sqloptions);
    void* block = nullptr;
    if (const int rc = sqlogmblk(0, size, 0, &block)) {
      op.trace().logFailure(6, "sqlogmblk: size = ", size);
      return op.fail(Result::NoMemory);
    }
    auto* options = static_cast<sqlopt*>(std::memset(block, 0, size));
    options->header.allocated = static_cast<uint32_t>(room);
    if (const int rc = keepOptions(cb, options, request, ca, op)) return rc;
  }
  const std::string install = installPath();
  if (install.empty()) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
  const std::string messages = install + "/" + CFG_BIND_MSGFILE_NAME;
  sqlabndx(request.bindFile, messages.c_str(), cb->getBindStruct(), ca);
  const int32_t sqlcode = ca->sqlcode;
  if (const int rc = takeMessages(cb, messages, op)) return rc;
  return op.passOn(sqlcode != 0 ? Result::BindMessages : Result::Ok);
}

int listBindFiles(cfgIntCB* cb, cfgBindInfo& request, sqlca* ca, Operation& op) {
  if (!cb->getBindInProgress()) return op.fail(Result::Internal, Reason::NoBindConnection);
  std::memset(request.bindFileList, 0, sizeof request.bindFileList);
  releaseBindOptions(cb->getBindStruct());
  cb->setBindStruct(nullptr);
  const std::string install = installPath();
  if (install.empty()) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
  std::string list = install + kBindFolder;

  if (const BindFileTable* table = bindFileTable(request.listKind)) {
    for (const BindFileRow* row = *table; row->name[0] != '\0'; ++row) {
      if (row->serverTypes & static_cast<int32_t>(request.serverTypes)) {
        list += std::string(CFG_SPACE_STRING) + row->name;
      }
    }
  } else if (request.listKind == kListDirectoryOnly) {
  } else if (request.listKind != kListInterfaceFiles) {
    return op.fail(Result::Internal, Reason::BadRequest);
  }
  if (!copyText(request.bindFileList, sizeof request.bindFileList, list)) {
    return op.fail(Result::Internal, Reason::BadFieldValue);
  }
  if (request.listKind != kListInterfaceFiles) return op.succeed();

  list += CFG_SPACE_STRING;
  copyText(request.bindFileList, sizeof request.bindFileList, list);
  long environment = 0, connection = 0;
  cb->getConnectHandles(&environment, &connection);
  sqlopt* options = nullptr;
  if (CLI_utlGetBindFiles(connectionOf(connection), request.bindFileList + list.size(),
                          kListSize - list.size(), &options, request.optionCount) != SQL_SUCCESS) {
    return op.fail(Result::Internal, Reason::BindFileListFailed);
  }
  if (!options) return op.fail(Result::Internal, Reason::MissingArgument);
  if (const int rc = keepOptions(cb, options, request, ca, op)) return rc;
  return op.succeed();
}

int endBind(cfgIntCB* cb, char* text, Operation& op) {
  if (cb->getMsgBufLen() != kMessageBufferSize) {
    if (const int rc = replaceMessageBuffer(cb, kMessageBufferSize, "sqlogmblk: rc = ", op)) {
      return rc;
    }
    text = cb->getMessageBuffer();
  }
  long environment = 0, connection = 0;
  cb->getConnectHandles(&environment, &connection);
  sqlopt* options = cb->getBindStruct();
  const bool open = cb->getBindInProgress();
  cb->setConnectHandles(0, 0);
  cb->setBindStruct(nullptr);
  cb->setBindInProgress(0);
  releaseBindOptions(options);
  if (!open) return op.fail(Result::Internal, Reason::NoBindConnection);

  if (const SQLRETURN rc = SQLDisconnect(connectionOf(connection)); rc != SQL_SUCCESS) {
    const int result = cliFailure(rc, nullptr, connectionOf(connection), text, cb->getMsgBufLen(),
                                  Reason::DisconnectFailed, op);
    SQLFreeConnect(connectionOf(connection));
    SQLFreeEnv(environmentOf(environment));
    return result;
  }
  if (const SQLRETURN rc = SQLFreeConnect(connectionOf(connection)); rc != SQL_SUCCESS) {
    return cliFailure(rc, environmentOf(environment), nullptr, text, cb->getMsgBufLen(),
                      Reason::CliConnectionFreeFailed, op);
  }
  if (const SQLRETURN rc = SQLFreeEnv(environmentOf(environment)); rc != SQL_SUCCESS) {
    return cliFailure(rc, environmentOf(environment), nullptr, text, cb->getMsgBufLen(),
                      Reason::CliEnvironmentFreeFailed, op);
  }
  const std::string install = installPath();
  if (install.empty()) return op.fail(Result::Internal, Reason::InstallPathUnreadable);
  sqlodelete((install + "/" + CFG_BIND_MSGFILE_NAME).c_str());
  return op.succeed();
}

}  // namespace

int cfgBind(cfgIntCB* cb, cfgBindInfo* request, sqlca* ca, char* cliText) {
  Operation op(Function::Bind, CFG_SQLCA_CFGBIND, ca);
  if (!request || !request->database) return op.fail(Result::Internal, Reason::MissingArgument);
  terminateField(request->bindFile);
  op.trace().data(1, request->action, request->listKind);
  switch (request->action) {
    case CFG_BIND_CONNECT: return connect(cb, *request, cliText, op);
    case CFG_BIND_FILE: return bindFile(cb, *request, ca, op);
    case CFG_BIND_LIST: return listBindFiles(cb, *request, ca, op);
    case CFG_BIND_END: return endBind(cb, cliText, op);
    default: return op.fail(Result::Internal, Reason::BadRequest);
  }
}
