// The database manager configuration of the current instance.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

enum class ConfigToken : uint16_t {
  rqrioblk = 1,
  numdb = 6,
  nname = 7,
  maxagents = 12,
  maxcagents = 13,
  aslheapsz = 15,
  backbufsz = 18,
  restbufsz = 19,
  optrecindex = 20,
  sheapthres = 21,
  svcename = 24,
  tpname = 25,
  agentpri = 26,
  dftdbpath = 27,
  dftdrdaact = 28,
  monswitches = 29,
  sysadm = 39,
  dircache = 40,
  drdaheapsz = 41,
  cpuspeed = 42,
  min_priv_mem = 43,
  pmemthresh = 44,
  maxtotfilop = 45,
  nwfsname = 47,
  nwobjname = 48,
  queryheapsz = 49,
  idleagents = 60,
  agentstack = 61,
  sysmaint = 62,
  sysctrl = 63,
  diaglevel = 64,
  diagpath = 65,
  tpmon = 66,
  tmdatabase = 67,
  resync_interval = 68,
  udfmemsz = 69,
  nwsocket = 71,
  drqrioblk = 72,
  dir_type = 73,
  dir_path_name = 74,
  dir_obj_name = 75,
  route_obj_name = 76,
  dft_client_comm = 77,
  authentication = 78,
  monheapsz = 79,
  maxdari = 80,
  keepdari = 81,
  dft_client_adpt = 82,
  spm_log_file_sz = 90,
  spm_max_resync = 91,
  spm_name = 92,
  nodetype = 100,
  release = 101,
  None = 200,  // Holds a place in a list: reading it stores nothing.
  trust_clients = 301,
  trust_clntauth = 302,
  max_rt_degree = 303,
  discover = 304,
  discover_comm = 305,
  parallel_enable = 306,
  comm_bandwidth = 307,
  discover_inst = 308,
  ss_logon = 309,
  java_heap_sz = 310,
  jdk11_path = 311,
  audit_buf_sz = 312,
  spm_log_path = 313,
  catalog_noauth = 314,
  num_initagents = 500,
  max_coordagents = 501,
  num_poolagents = 502,
  fcm_num_buffers = 503,
  fcm_num_rqb = 504,
  fcm_num_connect = 505,
  fcm_num_anchors = 506,
  conn_elapse = 508,
  max_connretries = 509,
  max_time_diff = 510,
  start_stop_time = 511,
  num_initdaris = 601,
  initdari_jvm = 602,
  datalinks = 603,
  federated = 604,
  notifylevel = 605,
  maxlogicagents = 701,
  sql_compiler_service = 1001,  // Write-only.
  sheapthres_shr = 1005,        // Write-only.
};

// The values of the parameter `nodetype`.
namespace NodeType {
enum Value : uint16_t {
  Standalone = 0,
  Server = 1,
  Client = 2,
  LocalServer = 3,  // Serves local clients only.
  Partitioned = 4,
  Satellite = 5,
};
}  // namespace NodeType

// The values of the parameter `authentication`, and of a database entry's authentication.
namespace Authentication {
enum Value : uint16_t {
  Server = 0,
  Client = 1,
  Dcs = 2,
  Dce = 3,
  ServerEncrypt = 4,
  DcsEncrypt = 5,
  DceServerEncrypt = 6,
  Kerberos = 7,
  KerberosServerEncrypt = 8,
  NotSpecified = 255,
};
}  // namespace Authentication

// One parameter of a read or an update. A number has the parameter's width; a text has a NUL.
struct sqlfupd {
  ConfigToken token;
  void* value;
};

VYR_API_BEGIN

// Read the values in force, read the defaults, and update. An update is all or nothing.
int sqlfxsys(uint16_t count, const sqlfupd* entries, sqlca* ca);
int sqlfdsys(uint16_t count, const sqlfupd* entries, sqlca* ca);
int sqlfusys(uint16_t count, const sqlfupd* entries, sqlca* ca);

VYR_API_END
