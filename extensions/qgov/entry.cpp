/*
 * Takes one query through the governor, with set-up before and tear-down after. runQueryLatch
 * registers a context, installs signal handlers if the block asks for them, fills the shared henv
 * and calls governQuery. That connects, lets explained and cheap queries go ungoverned, and hands
 * the rest to processQuery. Results travel in the block's sqlca and governed field, so governQuery
 * tests sqlcode between steps, and the tear-down runs whatever it returned.
 */
#include "extensions/qgov/entry.h"

#include <csignal>

#include "common/field.h"
#include "common/trace.h"
#include "extensions/qgov/background_job.h"
#include "extensions/qgov/governor/calls.h"
#include "extensions/qgov/kill_signals.h"
#include "extensions/qgov/link/gui_link.h"
#include "extensions/qgov/thread_context.h"
#include "extensions/qgov/trace_points.h"

namespace vyr::qgov {
namespace {

// Attributes of the environment that the client library defines for a hook's connections.
constexpr SQLINTEGER kEnvironmentAttributeA = 2477;
constexpr SQLINTEGER kEnvironmentAttributeB = 2497;

int processQuery(SQLHENV env, SQLHDBC connection, QLParms& parms, const UserSettings& settings,
                 ThreadContext& context) {
  if (parms.runMode == kRunModeBackground) {
    return submitJob(env, connection, parms, settings, context);
  }
  return processGuiRequest(env, connection, parms, settings, context);
}

void allocateEnvironment() {
  // An environment already in henv is kept. If the allocation fails, henv stays null and the
  // failure surfaces in connect, whose SQLAllocHandle needs an environment.
  if (henv) return;
  SQLHANDLE env = nullptr;
  if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env) != SQL_SUCCESS) return;
  henv = env;
  SQLSetEnvAttr(henv, kEnvironmentAttributeA, reinterpret_cast<SQLPOINTER>(0), 0);
  SQLSetEnvAttr(henv, kEnvironmentAttributeB, reinterpret_cast<SQLPOINTER>(1), 0);
}

// A failed connect leaves its own sqlca in the block.
bool connect(QLParms& parms, ThreadContext& context) {
  SQLHANDLE connection = nullptr;
  if (SQLAllocHandle(SQL_HANDLE_DBC, henv, &connection) != SQL_SUCCESS) {
    SQLGetSQLCA(henv, nullptr, nullptr, &parms.ca);
    if (parms.ca.sqlcode >= 0) parms.ca.sqlcode = SqlCode::NoConnection;
    return false;
  }
  // Stored before SQLConnect, so that endConnection finds the handle in the context even when
  // connecting fails.
  context.connection = connection;
  const SQLRETURN result = SQLConnect(connection, nullptr, 0, nullptr, 0, nullptr, 0);
  SQLGetSQLCA(henv, connection, nullptr, &parms.ca);
  if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO) {
    if (parms.ca.sqlcode >= 0) parms.ca.sqlcode = SqlCode::NoConnection;
    return false;
  }
  SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT,
                    reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
  return true;
}

int governQuery(QLParms& parms, ThreadContext& context) {
  if (!connect(parms, context)) return -1;
  const SQLHDBC connection = context.connection;
  parms.governed = 1;
  if (isExplainModeExplain(henv, connection, parms)) return 0;
  if (parms.ca.sqlcode < 0 || !validUser(henv, connection, parms)) return 0;
  getNativeSQL(henv, connection, parms);
  if (parms.ca.sqlcode < 0) return 0;
  const int32_t cost = calculateCost(henv, connection, parms);
  if (parms.ca.sqlcode < 0) return 0;
  UserSettings settings{};
  // getUserSettings sends settings.authId as an in-out parameter, so it must be filled first.
  copyField(settings.authId, fieldText(parms.authId));
  getUserSettings(henv, connection, parms, settings);
  if (parms.ca.sqlcode < 0) return 0;
  // A cost equal to the threshold still passes: with a threshold of 500, cost 500 returns with
  // governed 0 and 501 goes on to processQuery. A failed calculateCost gives 0, hence the sqlcode
  // test before this comparison.
  if (static_cast<double>(cost) <= settings.costThreshold()) {
    parms.governed = 0;
    return 0;
  }
  parms.cost = cost;
  return processQuery(henv, connection, parms, settings, context);
}

}  // namespace

bool isCancelJobWhenSignal(const QLParms& parms) {
  return (parms.runMode == kRunModeBackground || parms.runMode == kRunModeConfirm) &&
         parms.cancelOnSignal != 0;
}

}  // namespace vyr::qgov

using namespace vyr;
using namespace vyr::qgov;

int32_t runQueryLatch(QLParms* parms) {
  TraceScope trace(kQgovComponent, QgovFunction::RunQueryLatch, TraceScope::Level::Api);
  if (!parms) return trace.leave(-1);
  ThreadContext context;
  initContext(context);
  addContext(context);
  context.parms = parms;

  sigset_t savedMask;
  sigprocmask(SIG_BLOCK, nullptr, &savedMask);
  // Kept in a variable, so that setting and resetting the handlers agree even if the block changes
  // in between.
  const bool cancelOnSignal = isCancelJobWhenSignal(*parms);
  if (cancelOnSignal) setSignalHandlers(cancelAllContexts);
  allocateEnvironment();

  const int governed = governQuery(*parms, context);
  trace.data(1, governed);

  serveKillSignals();
  const int restored = sigprocmask(SIG_SETMASK, &savedMask, nullptr);
  // An environment can be freed only once its connections are gone, so this precedes
  // SQLFreeHandle.
  endConnection(context);
  if (henv) SQLFreeHandle(SQL_HANDLE_ENV, henv);
  henv = nullptr;
  if (cancelOnSignal) resetSignalHandlers();
  deleteContext(context);
  return trace.leave(restored);
}
