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
ThreadContext* removeFirstContext();

// Cancels the context's job, if it inserted one, and frees its sockets and its connection.
void cancelContext(ThreadContext& context);

// The call-level-interface environment of the call in progress. 0 when none.
extern SQLHENV henv;

}  // namespace vyr::qgov
