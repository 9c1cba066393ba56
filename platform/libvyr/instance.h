// The current instance and its paths.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

inline constexpr size_t kInstanceNameSize = 9;
inline constexpr size_t kInstallPathSize = 256;

// What the client library keeps for the life of the process.
struct sqlz_krcb {
  char reserved[124];
  char nname[9];  // The NetBIOS workstation name.
};
static_assert(offsetof(sqlz_krcb, nname) == 124);

VYR_API_BEGIN

extern sqlz_krcb* sqlz_krcbp;

// Makes the sqlca that of a successful call.
int sqloinca(sqlca* ca);

// Prepares the library for the calls that follow, and clears the sqlca.
int sqleCommonInitializationForAPIs(sqlca* ca);

// The current instance: VYRINSTANCE in the environment, else the registry's VYRINSTDEF.
int sqlegins_api(char name[kInstanceNameSize], sqlca* ca);

// Make an instance current for this process and its children. sqlosins returns the sqlcode.
int sqlesins(const char* name, sqlca* ca);
int sqlosins(const char* name);

// Where the current instance finds the product's "bin", "lib", "bnd" and "BND".
int sqloipth(char path[kInstallPathSize]);

// The current instance's own directory.
int sqloGetInstancePath(char* path, size_t capacity);

VYR_API_END
