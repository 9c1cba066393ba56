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

// The protocol value records of the server agent's queues and the server procedures.
static_assert(sizeof(cfgsNETBIOS) == 12 && offsetof(cfgsNETBIOS, adapter) == 10);
static_assert(sizeof(cfgsTCPIP) == 276 && offsetof(cfgsTCPIP, port) == 272);
static_assert(sizeof(cfgsAPPC) == 160 && offsetof(cfgsAPPC, appcValue1) == 72);
static_assert(offsetof(cfgsAPPC, quietMode) == 156 && offsetof(cfgsAPPC, appcSpare) == 152);
static_assert(sizeof(cfgsIPXSPX) == 330 && offsetof(cfgsIPXSPX, binderyPassword) == 201);

// The control block of a remote-server handle.
static_assert(sizeof(cfgsIntCB) == 40 && offsetof(cfgsIntCB, platform) == 36);
