// Attributes of the call-level interface's environments.
#pragma once

#include "platform/api.h"
#include "platform/libvyr/cli.h"

VYR_API_BEGIN

// Sets an attribute of the environment. One that the library does not know is accepted, and has
// no effect.
SQLRETURN SQLSetEnvAttr(SQLHENV environment, SQLINTEGER attribute, SQLPOINTER value,
                        SQLINTEGER length);

VYR_API_END
