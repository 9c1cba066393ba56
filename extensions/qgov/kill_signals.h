// SIGINT and SIGTERM while a call cancels on signals. The handler only notes the signal; the work
// of cancelling is done at the next safe point, outside the handler, where the calls that it makes
// cannot pull a connection or a socket away from under code that is using it.
#pragma once

namespace vyr::qgov {

// Installs the hook's handler for both signals, remembering those it replaces. The safe point
// then runs `cancelCalls`.
void setSignalHandlers(void (*cancelCalls)());
// Puts the replaced handlers back. A signal that came after the last safe point still reaches the
// host's handler.
void resetSignalHandlers();

// A safe point: when a kill signal came since the last one, runs `cancelCalls` and then the
// handler that the host had installed for the signal. Returns whether a signal came.
bool serveKillSignals();

enum class Wake { Ready, TimedOut, Signalled, Failed };
enum class Await { Reading, Writing };

// Waits until `fd` is readable (or writable), or with fd -1 only for the time. -1 milliseconds
// waits without limit. A kill signal that came since the last safe point, or comes meanwhile, is
// served and ends the wait; `fd` may then be closed.
Wake waitFor(int fd, int milliseconds, Await await = Await::Reading);

}  // namespace vyr::qgov
