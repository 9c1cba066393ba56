// Child programs that run on their own, signal handlers, and the calling process's name.
#pragma once

#include <sys/types.h>

#include <cstddef>

#include "platform/api.h"

using SignalHandler = void (*)(int);

// sqloexec's mode: the child runs on while the caller goes on, and is never the caller's zombie.
inline constexpr int kExecDetached = 4;
// sqloexec's priority: the caller's own.
inline constexpr int kExecSamePriority = 255;

VYR_API_BEGIN

// Starts a program of the product, or one in PATH, without waiting for it. `arguments` holds the
// name and each argument with its NUL, then one more NUL; `environment` is reserved (null). The
// child inherits no descriptor of the caller's beyond the standard streams, and starts with no
// signal blocked. A program that cannot be run is reported here, as an OsError.
int sqloexec(const char* program, const char* arguments, const char* environment, int mode,
             int priority);

// Makes `handler` the handler of `signal`, and hands back the one before it (SIG_DFL and SIG_IGN
// included). An interrupted system call is not restarted, so that a wait sees the signal. Putting
// back the handler that was handed back restores it as it was, with its flags and mask.
int sqlohsig_PFN1(int signal, SignalHandler handler, SignalHandler* previous);

// The calling program's name, without its directory, cut to the buffer.
int sqlogpnm(char* name, size_t capacity);

VYR_API_END
