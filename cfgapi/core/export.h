#pragma once

// Marks what libcfgapi exports. Everything else in it stays hidden.
#define CFGAPI_EXPORT __attribute__((visibility("default")))
// Keeps a private member of an exported class to the library.
#define CFGAPI_HIDDEN __attribute__((visibility("hidden")))
