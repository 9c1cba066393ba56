// What the kill-signal safe point must reach of each call in progress. A context lives on the
// call's stack, linked into one process-wide list.
#pragma once

#include "extensions/qgov/cli.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

struct Job;

struct ThreadContext {
  ThreadContext* next;
  QLParms* parms;
  SQLHDBC connection;  // 0: none.
  int listenSocket;    // -1: none.
  int dataSocket;      // -1: none.
  Job* insertedJob;    // Null until the call has inserted a job.
};

void initContext(ThreadContext& context);
void addContext(ThreadContext& context);
// Unlinks the context wherever it stands; one that is not listed is left alone.
void deleteContext(ThreadContext& context);
bool isEmptyContext();
// Unlinks the first context and returns it; null when the list is empty.
ThreadContext* removeFirstContext();

// Cancels the context's job, if it inserted one, and frees its sockets and its connection.
void cancelContext(ThreadContext& context);
// From the insert of a job on, a kill signal may cancel it: records the job in the context, and
// unblocks both signals.
void armCancelOnSignal(ThreadContext& context, Job& job);
void unblockKillSignals();
// The job's last safe point, before the caller frees its record: a kill signal that came since
// the one before still cancels it. The context then lets go of the job.
void forgetInsertedJob(ThreadContext& context, const Job& job);
// Closes the listen socket and the data socket, when they are open.
void closeSockets(ThreadContext& context);
// Disconnects and frees the context's connection, when it has one.
void endConnection(ThreadContext& context);
// Takes every context off the list, and cancels each.
void cancelAllContexts();

// The call-level-interface environment of the call in progress. 0 when none.
extern SQLHENV henv;

}  // namespace vyr::qgov
