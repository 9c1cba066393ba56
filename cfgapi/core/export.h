#pragma once

// Marks what libcfgapi exports. Everything else in it stays hidden.
#define CFGAPI_EXPORT __attribute__((visibility("default")))
