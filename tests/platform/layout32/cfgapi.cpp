// The records of the configuration library that cross a queue or hold the product's layout.
#include "cfgapi/cfgapi.h"

#include <cstddef>

#include "cfgapi/core/remote_records.h"

static_assert(sizeof(cfgsSPMParms) == 276);
static_assert(sizeof(cfgDBConnectResult) == 260);
static_assert(offsetof(cfgDBConnectResult, sqlcode) == 8);
static_assert(sizeof(cfgDiscoverEntry) == 416);
static_assert(sizeof(cfgTCPIP) == 306);
static_assert(sizeof(cfgIPXSPX) == 147);
static_assert(sizeof(cfgNPIPE) == 25);
// A catalogue request's APPC values and their security type lie like one cfgAPPCData.
static_assert(offsetof(cfgDBData, appcSecurity) - offsetof(cfgDBData, appcValues) ==
              sizeof(cfgAPPCValues));
static_assert(sizeof(cfgAPPCData) == sizeof(cfgAPPCValues) + sizeof(uint32_t));
