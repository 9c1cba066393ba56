// Whether a catalogued database can be reached; also the way to change a password on it.
#include <cstring>
#include <string>

#include "cfgapi/core/bind/connection_text.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/core/server_types.h"

using namespace vyr;

namespace {

constexpr int kTestBufferSize = 8193;
constexpr size_t kConnectionTextLimit = 255;
constexpr SQLINTEGER kNoNativeError = -99999;
constexpr int32_t kTestStarted = 2;
constexpr int32_t kTestConnected = 1;
constexpr int32_t kReadOnlyConnection = 3;  // The fourth diagnostic integer of such a connect.
constexpr size_t kInfoSize = 19;
constexpr SQLSMALLINT kUserNameRoom = 47;

struct ConnectionTexts {
  std::string full;    // What the interface receives.
  std::string traced;  // What the trace may show: never a password.
};

bool textsOf(const cfgDatabase& database, const cfgDBConnect& request, ConnectionTexts& texts) {
  const std::string alias = connectionKeyword("DSN", textOf(database.getAlias(), 8));
  const std::string user = connectionKeyword("UID", textOf(request.userId, 30));
  const std::string password = connectionKeyword("PWD", textOf(request.password, 128));
  switch (request.mode) {
    case CFG_CONNECT_PROMPT: texts.full = texts.traced = alias + "REPAINT=2"; break;
    case CFG_CONNECT_CHANGE_PASSWORD:
      texts.traced = alias + user;
      texts.full = texts.traced + password +
                   connectionKeyword("NEWPWD", textOf(request.newPassword, 128)) + "REPAINT=2";
      break;
    case CFG_CONNECT_SILENT:
      texts.traced = alias + user;
      texts.full = texts.traced + password + "REPAINT=2;SYNCPOINT=2;CONNECTTYPE=2";
      break;
    default: return false;
  }
  return texts.full.size() <= kConnectionTextLimit;
}

class Test {
 public:
  Test(cfgIntCB* cb, cfgDBConnect& request, sqlca* ca, Operation& op)
      : cb_(cb), request_(request), ca_(ca), op_(op) {}

  ~Test() {
    if (connected_) SQLDisconnect(connection_);
    if (connection_) SQLFreeConnect(connection_);
    if (environment_) SQLFreeEnv(environment_);
  }

  int run(const cfgDatabase& database);

 private:
  // A failing call: its text in the message buffer when it has one, else the step's reason.
  int failed(SQLRETURN rc, SQLHENV environment, SQLHDBC connection, int reason) {
    int result = 0;
    if (rc == SQL_ERROR && cb_->getMessageBuffer()) {
      SQLCHAR state[6] = {};
      SQLINTEGER native = 0;
      SQLSMALLINT length = 0;
      SQLError(environment, connection, nullptr, state, &native,
               reinterpret_cast<SQLCHAR*>(cb_->getMessageBuffer()),
               static_cast<SQLSMALLINT>(std::min(cb_->getMsgBufLen(), INT16_MAX)), &length);
      if (native == kNoNativeError) native = 0;
      cfgPrepareSqlca(nullptr, static_cast<int>(CallerKind::Local), ca_, native, CFG_SQLCA_CFGDBCON,
                      0);
      result = op_.passOn(Result::CliError);
    } else {
      result = op_.fail(Result::Internal, reason);
    }
    // A silent test always leaves an error in its cell.
    if (request_.mode == CFG_CONNECT_SILENT) {
      request_.result.sqlcode =
          result == Result::CliError && ca_->sqlcode < 0 ? ca_->sqlcode : Result::Internal;
    }
    return result;
  }

  int readServer();

  cfgIntCB* cb_;
  cfgDBConnect& request_;
  sqlca* ca_;
  Operation& op_;
  SQLHENV environment_ = nullptr;
  SQLHDBC connection_ = nullptr;
  bool connected_ = false;
};

int Test::run(const cfgDatabase& database) {
  ConnectionTexts texts;
  const bool prompt = request_.mode == CFG_CONNECT_PROMPT;
  if (prompt) std::memset(request_.userId, 0, kServerDescriptionSize + kUserNameSize);
  if (request_.mode == CFG_CONNECT_SILENT) request_.result.resultFlag = kTestStarted;
  if (!textsOf(database, request_, texts)) {
    if (request_.mode == CFG_CONNECT_SILENT) request_.result.sqlcode = Result::Internal;
    return op_.fail(Result::Internal, Reason::BadRequest);
  }
  op_.trace().data(1, texts.traced);

  if (SQLAllocEnv(&environment_) != SQL_SUCCESS) {
    environment_ = nullptr;
    return failed(SQL_INVALID_HANDLE, nullptr, nullptr, Reason::CliEnvironmentFailed);
  }
  if (const SQLRETURN rc = SQLAllocConnect(environment_, &connection_); rc != SQL_SUCCESS) {
    connection_ = nullptr;
    return failed(rc, environment_, nullptr, Reason::CliConnectionFailed);
  }
  SQLCHAR completed[256] = {};
  SQLSMALLINT length = 0;
  const SQLRETURN rc = SQLDriverConnect(
      connection_, reinterpret_cast<SQLHWND>(static_cast<intptr_t>(request_.window)),
      reinterpret_cast<SQLCHAR*>(texts.full.data()), SQL_NTS, completed, sizeof completed, &length,
      prompt ? SQL_DRIVER_PROMPT : SQL_DRIVER_NOPROMPT);
  if (rc == SQL_NO_DATA) {
    if (request_.mode == CFG_CONNECT_SILENT) request_.result.sqlcode = Result::Internal;
    return op_.fail(Result::ConnectCancelled);
  }
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
    return failed(rc, nullptr, connection_, Reason::ConnectFailed);
  }
  connected_ = true;
  SQLGetSQLCA(nullptr, connection_, nullptr, ca_);
  if (request_.mode == CFG_CONNECT_SILENT) {
    request_.result.sqlcode = ca_->sqlcode;
    if (ca_->sqlerrd[3] != kReadOnlyConnection) request_.result.resultFlag = kTestConnected;
  }
  return readServer();
}

int Test::readServer() {
  char name[kInfoSize] = {}, version[kInfoSize] = {};
  SQLSMALLINT used = 0;
  for (auto [type, buffer] : {std::pair{SQL_DBMS_NAME, name}, std::pair{SQL_DBMS_VER, version}}) {
    const SQLRETURN rc = SQLGetInfo(connection_, type, buffer, kInfoSize, &used);
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
      return failed(rc, nullptr, connection_, Reason::ServerInfoFailed);
    }
  }
  if (request_.mode != CFG_CONNECT_PROMPT) return op_.succeed();
  copyText(request_.userId, kServerDescriptionSize, serverDescription(name, version));
  char* userName = request_.userId + kServerDescriptionSize;
  const SQLRETURN rc = SQLGetInfo(connection_, SQL_USER_NAME, userName, kUserNameRoom, &used);
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
    return failed(rc, nullptr, connection_, Reason::ServerInfoFailed);
  }
  return op_.succeed();
}

}  // namespace

int cfgDatabase::connect(cfgIntCB* cb, cfgDBConnect* request, sqlca* ca, char*) {
  Operation op(Function::DatabaseConnect, CFG_SQLCA_CFGDBCON, ca);
  if (!request) return op.fail(Result::Internal, Reason::MissingArgument);
  if (cb->getMsgBufLen() <= kTestBufferSize - 1) {
    sqlofmblkEx(cb->getMessageBuffer());
    cb->setMessageBuffer(nullptr);
    cb->setMsgBufLen(0);
    void* block = nullptr;
    if (const int rc = sqlogmblk(0, kTestBufferSize, 0, &block)) {
      op.trace().logFailure(2, "sqlogblk: rc = ", static_cast<int16_t>(rc));
      if (request->mode == CFG_CONNECT_SILENT) request->result.sqlcode = Result::NoMemory;
      return op.fail(Result::NoMemory);
    }
    cb->setMessageBuffer(static_cast<char*>(std::memset(block, 0, kTestBufferSize)));
    cb->setMsgBufLen(kTestBufferSize);
  }
  Test test(cb, *request, ca, op);
  return test.run(*this);
}
