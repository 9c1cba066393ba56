#pragma once

// Brackets the declarations that a shared library exports under their plain names.
#define VYR_API_BEGIN _Pragma("GCC visibility push(default)") extern "C" {
#define VYR_API_END \
  }                 \
  _Pragma("GCC visibility pop")
