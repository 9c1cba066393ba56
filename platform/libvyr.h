// libvyr, the product's client library.
//
// A call that takes an sqlca reports through it. Its own result is 0, unless there was no sqlca
// to report into. A call without one returns 0 or an OsError, except where it says otherwise.
#pragma once

#include "platform/libvyr/bindery.h"
#include "platform/libvyr/cli.h"
#include "platform/libvyr/cli_attributes.h"
#include "platform/libvyr/cli_ini.h"
#include "platform/libvyr/cli_utility.h"
#include "platform/libvyr/configuration.h"
#include "platform/libvyr/database_manager.h"
#include "platform/libvyr/diagnostics.h"
#include "platform/libvyr/directories.h"
#include "platform/libvyr/discovery.h"
#include "platform/libvyr/embedded_sql.h"
#include "platform/libvyr/engine_requests.h"
#include "platform/libvyr/files.h"
#include "platform/libvyr/governor_trap.h"
#include "platform/libvyr/instance.h"
#include "platform/libvyr/precompiler.h"
#include "platform/libvyr/processes.h"
#include "platform/libvyr/queues.h"
#include "platform/libvyr/registry.h"
#include "platform/libvyr/service_calls.h"
#include "platform/libvyr/sqlj_scanner.h"
#include "platform/libvyr/statement_scanner.h"
#include "platform/libvyr/stream_files.h"
#include "platform/libvyr/system.h"
#include "platform/libvyr/tablespaces.h"
#include "platform/libvyr/texts.h"
#include "platform/sqlca.h"
#include "platform/sqlcode.h"
