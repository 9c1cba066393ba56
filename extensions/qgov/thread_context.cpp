/*
 * Keeps the calls in progress on one list, so that a kill signal can cancel their jobs and release
 * their sockets and connections. A call fills its context with initContext, links it, arms it once
 * its job is inserted, and lets go of the job before the record is freed. The list owns no
 * context, so one must be unlinked before its stack frame ends.
 */
#include "extensions/qgov/thread_context.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>
#include <string>

#include "extensions/qgov/governor/calls.h"
#include "extensions/qgov/kill_signals.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {
namespace {

ThreadContext* firstContext = nullptr;
ThreadContext* lastContext = nullptr;

}  // namespace

SQLHENV henv = nullptr;

void initContext(ThreadContext& context) {
  // Sockets start at -1 because 0 is a valid descriptor, which closeSockets would close.
  context = {.next = nullptr,
             .parms = nullptr,
             .connection = nullptr,
             .listenSocket = -1,
             .dataSocket = -1,
             .insertedJob = nullptr};
}

// The context must not be listed already: adding the last one again would make it point to itself.
void addContext(ThreadContext& context) {
  context.next = nullptr;
  (lastContext ? lastContext->next : firstContext) = &context;
  lastContext = &context;
}

void deleteContext(ThreadContext& context) {
  ThreadContext* before = nullptr;
  for (ThreadContext* it = firstContext; it; before = it, it = it->next) {
    if (it != &context) continue;
    (before ? before->next : firstContext) = it->next;
    // When the only context goes, before is null, so both ends are null again and addContext
    // starts a new list.
    if (lastContext == it) lastContext = before;
    it->next = nullptr;
    return;
  }
}

void armCancelOnSignal(ThreadContext& context, Job& job) {
  // A pending signal can arrive before sigprocmask returns, so the job is recorded first.
  context.insertedJob = &job;
  unblockKillSignals();
}

void unblockKillSignals() {
  sigset_t killSignals;
  sigemptyset(&killSignals);
  sigaddset(&killSignals, SIGINT);
  sigaddset(&killSignals, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &killSignals, nullptr);
}

void forgetInsertedJob(ThreadContext& context, const Job& job) {
  // Signals are served while the job is still recorded; afterwards cancelContext would not find
  // it.
  serveKillSignals();
  if (context.insertedJob == &job) context.insertedJob = nullptr;
}

void cancelAllContexts() {
  while (!isEmptyContext()) cancelContext(*removeFirstContext());
}

bool isEmptyContext() { return firstContext == nullptr; }

ThreadContext* removeFirstContext() {
  ThreadContext* first = firstContext;
  if (first) deleteContext(*first);
  return first;
}

void cancelContext(ThreadContext& context) {
  if (context.insertedJob && context.connection) {
    const int32_t jobNumber = context.insertedJob->jobNumber;
    // Cancelling needs the connection, so it comes before endConnection.
    cancelJob(henv, context.connection, *context.parms, jobNumber);
    setJobSqlcode(*context.parms, SqlCode::JobCancelled, jobNumber);
  }
  closeSockets(context);
  endConnection(context);
}

void closeSockets(ThreadContext& context) {
  for (int* socket : {&context.listenSocket, &context.dataSocket}) {
    if (*socket >= 0) close(*socket);
    *socket = -1;
  }
}

void endConnection(ThreadContext& context) {
  if (!context.connection) return;
  // The hook commits nothing of its own: the governor's procedures commit their work.
  SQLEndTran(SQL_HANDLE_DBC, context.connection, SQL_ROLLBACK);
  // SQLDisconnect fails while a transaction is open, hence the rollback before it.
  SQLDisconnect(context.connection);
  SQLFreeHandle(SQL_HANDLE_DBC, context.connection);
  context.connection = nullptr;
}

}  // namespace vyr::qgov
