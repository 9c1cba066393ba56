#include "platform/libvyr/cli_attributes.h"

// The stand-in has no attribute of an environment that changes what it does.
SQLRETURN SQLSetEnvAttr(SQLHENV environment, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
  return environment ? SQL_SUCCESS : SQL_INVALID_HANDLE;
}
