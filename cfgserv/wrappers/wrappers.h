// The server side's exchanges with the protocol-interface library. Each runs one Init, one call
// and Term on a record of its own or the caller's, and reports its own failures into the sqlca.
#pragma once

#include "cfgapi/core/remote_records.h"
#include "platform/protoif.h"
#include "platform/sqlca.h"

// The service's host text (256 bytes) and its port as decimal text (at least 7 bytes) in the
// named instance. 0, 1002 when the services file lacks the name (the port text is then left as
// it is), or an error. The host text is copied after every query.
int cfgsGetPortNumber(const char* instance, const char* serviceName, char* host, char* port,
                      sqlca* ca);

// The default values that the library generates for the caller's protocol, for a server.
// 1004 when an APPC query found the values incomplete.
int cfgsGetDefaultValues(caProIf_data_t* data, sqlca* ca);
// Whether the caller's values can be used: 0, a warning of the server results, or an error.
int cfgsVerifyValues(caProIf_data_t* data, sqlca* ca);
// Adds the caller's values to the stack: 0, 2010 (APPC) or 2011 (TCP/IP), or an error.
int cfgsAdd(caProIf_data_t* data, sqlca* ca);
// Changes the stack to the caller's values. The first argument is not read.
int cfgsChange(uint32_t unused, caProIf_data_t* data, sqlca* ca);
// The instance's APPC values for the caller's program name; 1004 when they are incomplete.
int cfgsQueryAppc(const char* instance, cfgsAPPC* values, sqlca* ca);
// The machine's internetwork address, into a cleared record.
int cfgsQueryIpxspx(cfgsIPXSPX* values, sqlca* ca);
