#include "extensions/qgov/thread_context.h"

#include <unistd.h>

#include <initializer_list>

namespace vyr::qgov {
namespace {

ThreadContext* firstContext = nullptr;
ThreadContext* lastContext = nullptr;

}  // namespace

SQLHENV henv = 0;

void initContext(ThreadContext& context) {
  context = {.next = nullptr,
             .parms = nullptr,
             .connection = 0,
             .listenSocket = -1,
             .dataSocket = -1,
             .insertedJob = nullptr};
}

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
    if (lastContext == it) lastContext = before;
    it->next = nullptr;
    return;
  }
}

bool isEmptyContext() { return firstContext == nullptr; }

ThreadContext* removeFirstContext() {
  ThreadContext* first = firstContext;
  if (first) deleteContext(*first);
  return first;
}

void cancelContext(ThreadContext& context) {
  for (int* socket : {&context.listenSocket, &context.dataSocket}) {
    if (*socket >= 0) close(*socket);
    *socket = -1;
  }
}

}  // namespace vyr::qgov
