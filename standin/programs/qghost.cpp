// qghost: a host of the query governor hook, as the client library is one. It loads the hook with
// dlopen, hands it one query in a QLParms block, prints the outcome and then runs the statement
// that the hook hands back: the query itself, or the one that reads a finished job's result.
//
//   qghost [-l LIBRARY] [-d ALIAS] [-u USER] [-m MODE] [-w SECONDS] [-r DESTINATION]
//          [-s] [-p] [-x] [-b] STATEMENT
//
// -s cancels on SIGINT and SIGTERM, -p makes the result public, -x installs a SIGINT handler of
// the host's own, which says when it runs, and -b blocks both signals around the call.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/field.h"
#include "common/text.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "platform/libvyr/cli.h"
#include "platform/query_latch.h"
#include "standin/machine/machine.h"
#include "standin/programs/program.h"
#include "standin/sql/connection.h"

namespace vyr::standin {
namespace {

constexpr char kEntry[] = "runQueryLatch";
constexpr int kValueSize = 4096;

struct Options {
  std::string library;
  bool hostHandler = false;
  bool blockSignals = false;
};

void hostSigInt(int) {
  constexpr char kSaid[] = "qghost: the host's SIGINT handler ran\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
}

bool parse(Arguments arguments, QLParms& parms, Options& options) {
  std::string value;
  while (arguments.size() > 1) {
    if (takeOption(arguments, "-l", options.library)) continue;
    if (takeOption(arguments, "-d", value)) {
      copyField(parms.databaseAlias, toUpper(value));
    } else if (takeOption(arguments, "-u", value)) {
      copyField(parms.authId, toUpper(value));
    } else if (takeOption(arguments, "-m", value) && value.size() == 1) {
      parms.runMode = value[0];
    } else if (takeOption(arguments, "-w", value) && parseNumber<int32_t>(value)) {
      parms.waitTimeout = *parseNumber<int32_t>(value);
    } else if (takeOption(arguments, "-r", value)) {
      copyField(parms.resultDestination, value);
    } else if (takeWord(arguments, "-s")) {
      parms.cancelOnSignal = 1;
    } else if (takeWord(arguments, "-p")) {
      parms.publicResult = 1;
    } else if (takeWord(arguments, "-x")) {
      options.hostHandler = true;
    } else if (takeWord(arguments, "-b")) {
      options.blockSignals = true;
    } else {
      return false;
    }
  }
  if (arguments.size() != 1) return false;
  return copyField(parms.statementText, arguments[0]);
}

void printOutcome(const QLParms& parms) {
  std::string tokens;
  for (std::string_view token : tokensOf(parms.ca)) (tokens += token) += '|';
  std::printf("sqlcode: %d\ntokens: %s\ngoverned: %d\ncost: %.0f\n", parms.ca.sqlcode,
              tokens.c_str(), parms.governed, parms.cost);
}

// The statement's rows, a line each, with the values between bars.
int printRows(const QLParms& parms, std::string_view statement) {
  SQLHENV env = nullptr;
  SQLHDBC connection = nullptr;
  SQLHSTMT query = nullptr;
  std::string alias(fieldText(parms.databaseAlias));
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
  SQLAllocHandle(SQL_HANDLE_DBC, env, &connection);
  sqlca ca{};
  const auto finish = [&](int status) {
    if (query) SQLFreeHandle(SQL_HANDLE_STMT, query);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return status;
  };
  const auto failed = [&](SQLRETURN result) {
    if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO) return false;
    SQLGetSQLCA(env, connection, query, &ca);
    std::printf("failed: sqlcode %d\n", ca.sqlcode);
    return true;
  };
  std::string text(statement);
  if (failed(SQLConnect(connection, reinterpret_cast<SQLCHAR*>(alias.data()),
                        static_cast<SQLSMALLINT>(alias.size()), nullptr, 0, nullptr, 0)) ||
      failed(SQLAllocHandle(SQL_HANDLE_STMT, connection, &query)) ||
      failed(SQLExecDirect(query, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) {
    return finish(Exit::Failed);
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(query, &columns);
  while (SQLFetch(query) == SQL_SUCCESS) {
    std::string line;
    for (SQLUSMALLINT column = 1; column <= columns; ++column) {
      char value[kValueSize] = {};
      SQLLEN indicator = 0;
      SQLGetData(query, column, SQL_C_CHAR, value, sizeof value, &indicator);
      line += (column > 1 ? "|" : "") + std::string(indicator == SQL_NULL_DATA ? "-" : value);
    }
    std::printf("%s\n", line.c_str());
  }
  return finish(Exit::Ok);
}

// The mask and the SIGINT and SIGTERM handlers, as the hook must leave them.
struct SignalState {
  sigset_t mask;
  SignalHandler sigInt;
  SignalHandler sigTerm;

  static SignalState now() {
    SignalState state{};
    sigprocmask(SIG_BLOCK, nullptr, &state.mask);
    struct sigaction action {};
    sigaction(SIGINT, nullptr, &action);
    state.sigInt = action.sa_handler;
    sigaction(SIGTERM, nullptr, &action);
    state.sigTerm = action.sa_handler;
    return state;
  }

  bool operator==(const SignalState& other) const {
    return sigInt == other.sigInt && sigTerm == other.sigTerm &&
           sigismember(&mask, SIGINT) == sigismember(&other.mask, SIGINT) &&
           sigismember(&mask, SIGTERM) == sigismember(&other.mask, SIGTERM);
  }
};

int qghost(Arguments arguments) {
  const auto parms = std::make_unique<QLParms>();
  parms->runMode = kRunModeConfirm;
  parms->codePage = static_cast<int32_t>(sqloGetCodePage());
  copyField(parms->authId, toUpper(systemUser()));
  Options options{.library = Machine::local().productDirectory() + "/lib/libqgov.so"};
  if (!parse(arguments, *parms, options)) return Exit::Usage;

  void* library = dlopen(options.library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return fail(dlerror());
  const auto entry = reinterpret_cast<int32_t (*)(QLParms*)>(dlsym(library, kEntry));
  if (!entry) return fail(dlerror());

  if (options.hostHandler) signal(SIGINT, hostSigInt);
  if (options.blockSignals) {
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGINT);
    sigaddset(&both, SIGTERM);
    sigprocmask(SIG_BLOCK, &both, nullptr);
  }
  const SignalState before = SignalState::now();
  const int32_t result = entry(parms.get());
  printOutcome(*parms);
  if (!(SignalState::now() == before)) std::printf("the signal mask or handlers changed\n");
  std::fflush(stdout);
  if (result != 0 || parms->ca.sqlcode < 0) return Exit::Failed;
  const std::string_view statement = fieldText(parms->nativeSql);
  return printRows(*parms, statement.empty() ? fieldText(parms->statementText) : statement);
}

const Program kQghost("qghost",
                      "[-l LIBRARY] [-d ALIAS] [-u USER] [-m MODE] [-w SECONDS] [-r DESTINATION] "
                      "[-s] [-p] [-x] [-b] STATEMENT",
                      qghost);

}  // namespace
}  // namespace vyr::standin
