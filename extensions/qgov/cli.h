// The call-level interface of the client library, as the hook uses it.
#pragma once

#include <cstdint>

// Placeholder until the client library declares its call-level interface.
using SQLHENV = int32_t;
using SQLHDBC = int32_t;
using SQLHSTMT = int32_t;
using Indicator = int32_t;
