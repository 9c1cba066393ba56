#include "installer/batch/response/keyword_table.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/text.h"

namespace vyr {
namespace {

using namespace KeywordForm;

constexpr uint8_t V = Vyr, VC = Vyr | Ctlsrv, VAC = Vyr | Admin | Ctlsrv, BVC = Bare | Vyr | Ctlsrv,
                  BV = Bare | Vyr, BVAC = Bare | Vyr | Admin | Ctlsrv, VA = Vyr | Admin, None = 0;

// The character sets of names: any character of a name, and its first one.
#define ID "'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@#$_'"
#define ID1 "'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@#$'"
#define BOOL "BLANK 0 1 YES NO ON OFF Y N TRUE FALSE T F"
#define NAME8 "S(1,8," ID "," ID1 ")"
#define GROUPS "ADMINS GUESTS LOCAL PUBLIC USERS QOR* SYS* SQL*"
#define NETWARE_NAME "BLANK * S(1,48,'! /\\:;,*?')"
#define SERVICE "BLANK S(1,14,'! #')"

constexpr const char* kProducts =
    "BASIC_CLIENT MANAGER_CLIENT DEV_KIT LINK_FILE_SERVER GATEWAY_SINGLE GATEWAY_MULTI "
    "SERVER_REMOTE_SITE SERVER_SINGLE_USER SERVER_TEAM SERVER_LARGE GOVERNOR_SERVER "
    "GOVERNOR_AGENT SERVER_PARTITIONED GOVERNOR_HOST CUBE_KIT STORE_MANAGER FEDERATION_LINK "
    "GEO_SERVER GEO_CLIENT STORE_AGENT GOVERNOR_CLIENT STORE_CONNECTORS JOIN_SOURCE_A "
    "JOIN_SOURCE_B JOIN_SOURCE_C STORE_WEB_LINK BIO_DATA_LINK JOIN_SOURCE_D";

struct Enabled {
  const char* name;
  uint8_t forms;
  const char* rule;
  const char* reserved = nullptr;
  bool multiple = false;
};

const Enabled kEnabled[] = {
    {"COMP", Bare, "S(0)", nullptr, true},
    {"INSTALL_SOURCE_PATH", Bare, "S(1)"},
    {"PROD", Bare, kProducts, nullptr, true},
    {"AGENTPRI", VC, "SYSTEM -1 I(41,128)"},
    {"ASLHEAPSZ", VC, "I(1,524288)"},
    {"AUDIT_BUF_SZ", VC, "I(0,65000)"},
    {"AUTHENTICATION", VAC, "CLIENT DCS DCS_ENCRYPT SERVER SERVER_ENCRYPT"},
    {"BACKBUFSZ", VC, "I(8,524288)"},
    {"INITDARI_JVM", VC, "YES NO"},
    {"NUM_INITDARIS", VC, "-1 I(0,64000)"},
    {"CATALOG_NOAUTH", VC, "0 1 YES NO"},
    {"COMM_BANDWIDTH", V, "-1 F(0.1,100000.0)"},
    {"CONN_ELAPSE", V, "I(0,100)"},
    {"CPUSPEED", VC, "-1 F(1e-10,1)"},
    {"DATALINKS", VC, "YES NO"},
    {"DFTDBPATH", VC, "S(1)"},
    {"DFT_ACCOUNT_STR", VC, "BLANK S(1,25)"},
    {"DFT_CLIENT_COMM", VC, "BLANK APPC TCPIP"},
    {"DFT_MON_BUFPOOL", VC, "ON OFF"},
    {"DFT_MON_LOCK", VC, "ON OFF"},
    {"DFT_MON_SORT", VC, "ON OFF"},
    {"DFT_MON_STMT", VC, "ON OFF"},
    {"DFT_MON_TABLE", VC, "ON OFF"},
    {"DFT_MON_UOW", VC, "ON OFF"},
    {"DIAGLEVEL", VAC, "I(0,4)"},
    {"DIAGPATH", VAC, "BLANK S(1,215)"},
    {"DIR_CACHE", VC, "YES NO"},
    {"DIR_OBJ_NAME", VC, "BLANK S(1,255)"},
    {"DIR_PATH_NAME", VC, "BLANK /.:/* /.../*", "S(256,2147483647)"},
    {"DIR_TYPE", VC, "DCE NONE"},
    {"DISCOVER", VAC, "DISABLE KNOWN SEARCH"},
    {"DISCOVER_COMM", VAC, "BLANK TCPIP"},
    {"DISCOVER_INST", VC, "ENABLE DISABLE"},
    {"DRDA_HEAP_SZ", VC, "I(16,60000)"},
    {"FCM_NUM_ANCHORS", VC, "-1 I(128,120000)"},
    {"FCM_NUM_BUFFERS", VC, "I(128,65300)"},
    {"FCM_NUM_CONNECT", VC, "-1 I(128,120000)"},
    {"FCM_NUM_RQB", VC, "I(128,120000)"},
    {"FCM_PORT_NUMBER", V, "I(1024,65535)"},
    {"FILESERVER", VAC, NETWARE_NAME},
    {"INDEXREC", VC, "ACCESS RESTART"},
    {"INTRA_PARALLEL", VC, "SYSTEM YES NO ON OFF"},
    {"IPX_SOCKET", VC, "BLANK S(4,4,'0123456789abcdefABCDEF')"},
    {"JAVA_HEAP_SZ", VC, "I(0,4096)"},
    {"JDK11_PATH", VC, "BLANK S(1,255)"},
    {"KEEPDARI", VC, "YES NO"},
    {"MAXAGENTS", VC, "I(1,64000)"},
    {"MAXCAGENTS", VC, "-1 I(1,64000)"},
    {"MAXDARI", VC, "-1 I(0,64000)"},
    {"MAX_CONNRETRIES", V, "I(0,100)"},
    {"MAX_COORDAGENTS", VC, "-1 I(0,64000)"},
    {"MAX_LOGICAGENTS", VC, "-1 I(-1,64000)"},
    {"MAX_QUERYDEGREE", VC, "ANY -1 I(1,32767)"},
    {"MAX_TIME_DIFF", V, "I(1,1440)"},
    {"MON_HEAP_SZ", VC, "I(0,60000)"},
    {"NUMDB", VC, "I(1,256)"},
    {"NUM_INITAGENTS", VC, "I(0,64000)"},
    {"NUM_POOLAGENTS", VC, "-1 I(0,64000)"},
    {"OBJECTNAME", VAC, NETWARE_NAME},
    {"QUERY_HEAP_SZ", VAC, "I(2,524288)"},
    {"RESTBUFSZ", VC, "I(16,524288)"},
    {"RESYNC_INTERVAL", VC, "I(1,60000)"},
    {"ROUTE_OBJ_NAME", V, "BLANK S(1,255)"},
    {"RQRIOBLK", VC, "I(4096,65535)"},
    {"SHEAPTHRES", VC, "I(250,2097152)"},
    {"SPM_LOG_FILE_SZ", VC, "I(4,1000)"},
    {"SPM_LOG_PATH", VC, "BLANK S(1,226)"},
    {"SPM_MAX_RESYNC", VC, "I(10,256)"},
    {"SPM_NAME", VC, "BLANK " NAME8},
    {"START_STOP_TIME", V, "I(1,1440)"},
    {"SVCENAME", VC, SERVICE},
    {"SYSADM_GROUP", VAC, "BLANK " NAME8, GROUPS},
    {"SYSCTRL_GROUP", VAC, "BLANK " NAME8, GROUPS},
    {"SYSMAINT_GROUP", VAC, "BLANK " NAME8, GROUPS},
    {"TM_DATABASE", VC, "BLANK 1ST_CONN " NAME8},
    {"TPNAME", VAC,
     "BLANK S(1,64,'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@#$.')"},
    {"TP_MON_NAME", VC, "BLANK S(1,19)"},
    {"TRUST_ALLCLNTS", VAC, "YES NO DRDAONLY"},
    {"TRUST_CLNTAUTH", VAC, "CLIENT SERVER"},
    {"UDF_MEM_SZ", VC, "I(128,60000)"},
    {"VYRACCOUNT", BVC,
     "BLANK S(1,199,'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_')"},
    {"VYRATLD_PORTS", BV, "BLANK R(1,65535,':')"},
    {"VYRATLD_PWFILE", BV, "BLANK S(1)"},
    {"VYRBIDI", BVC, BOOL},
    {"VYRBQTIME", BVC, "BLANK I(1,2147483647)"},
    {"VYRBQTRY", BVC, "BLANK I(0,2147483647)"},
    {"VYRCHGPWD_MNX", Bare, BOOL},
    {"VYRCHKPTR", BVAC, BOOL},
    {"VYRCLIINIPATH", BVC, "BLANK S(1,1023)"},
    {"VYRCODEPAGE", BVAC, "BLANK I(0,2147483647)"},
    {"VYRCOMM", BVAC, "BLANK L(0,100,', ',APPC IPXSPX TCPIP)"},
    {"VYRCONNECT_IN_APP_PROCESS", BVC, BOOL},
    {"VYRCOUNTRY", BVAC, "BLANK I(1,999)"},
    {"VYRDBDFT", BVC, "BLANK " NAME8},
    {"VYRDEFPREP", BVC, "BLANK ALL 0 1 YES NO ON OFF Y N TRUE FALSE T F"},
    {"VYRENVLIST", BVC, "BLANK S(1)"},
    {"VYRINCLUDE", BV, "BLANK S(1)"},
    {"VYRIQTIME", BVC, "BLANK I(1,2147483647)"},
    {"VYRLDAPCACHE", Bare, "BLANK S(1)"},
    {"VYRLDAPHOST", Bare, "BLANK S(1)"},
    {"VYRLDAP_BASEDN", Bare, "BLANK S(1)"},
    {"VYRLDAP_CLIENT_PROVIDER", Bare, "BLANK MICROSOFT QOR"},
    {"VYRLIBPATH", BVC, "BLANK S(1)"},
    {"VYRLOADREC", BVC, "BLANK S(1,1023)"},
    {"VYRLOCK_TO_RB", BVC, "BLANK STATEMENT"},
    {"VYRNOEXITLIST", BVC, BOOL},
    {"VYROLDEVMON", BVC, "BLANK S(1)"},
    {"VYROPTIONS", BVC, "BLANK S(1)"},
    {"VYRPRIORITIES", BVAC, "BLANK S(1)"},
    {"VYRRQTIME", BVC, "BLANK I(1,2147483647)"},
    {"VYRSORT", BVC, "BLANK S(1,1023)"},
    {"VYRMAINGRID_SERVER", BVC, "BLANK 0 1"},
    {"VYRSYSTEM", Bare, "S(1,64,'! ')"},
    {"VYR_AVOID_PREFETCH", BVC, BOOL},
    {"VYR_CORRELATED_PREDICATES", BVC, BOOL},
    {"VYR_ENABLE_LDAP", Bare, BOOL},
    {"VYR_FORCE_NLS_CACHE", BVC, BOOL},
    {"VYR_FORCE_TRUNCATION", BVC, BOOL},
    {"VYR_HASH_JOIN", BVC, BOOL},
    {"VYR_INDEX_FREE", BVC, "BLANK I(0,60)"},
    {"VYR_LIKE_VARCHAR", BVC, BOOL " F(1e-10,4.99999999999)"},
    {"VYR_LOADSORT_STACKSZ", BVC, "BLANK I(1,2147483647)"},
    {"VYR_NEW_CORR_SQ_FF", Bare, BOOL},
    {"VYR_NO_PKG_LOCK", BVC, BOOL},
    {"VYR_NUM_FAILOVER_NODES", BV, "BLANK I(0,999)"},
    {"VYR_PARALLEL_IO", BVC, "BLANK ** L(1,2147483647,',', I(0,4095) )"},
    {"VYR_PRED_FACTORIZE", BVC, BOOL},
    {"VYR_RR_TO_RS", BVC, BOOL},
    {"VYR_SORT_AFTER_TQ", BV, BOOL},
    {"VYR_STPROC_ALLOW_LOCAL_FENCED", Bare, BOOL},
    {"VYR_STPROC_LOOKUP_FIRST", Bare, BOOL},
    {"VYR_STRIPED_CONTAINERS", BVC, BOOL},
    {"TXMG_BACKUP_DIR_NAME", None, "S(1,1023)"},
    {"TXMG_BACKUP_TARGET", None, "LOCAL BKSV VLT XBSA"},
    {"TXMG_BACKUP_DIR_LOCAL_MP", None, "S(1,1023)"},
    {"TXMG_BACKUP_TARGET_LIBRARY", None, "S(1,1023)"},
    {"TXMG_VLT_MGMTCLASS", None,
     "S(1,30,'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-+&')"},
    {"TXMG_ENABLE_STPROC", None, "BLANK YES NO"},
    {"TXMG_GC_MODE", None, "BLANK SLEEP PASSIVE ACTIVE"},
    {"TXMG_LOG_LEVEL", None, "LOG_DEBUG LOG_INFO LOG_NOTICE LOG_WARNING LOG_ERR LOG_CRIT"},
    {"TXMG_PORT", None, "I(1024,65535)"},
    {"NETWARE_ID", VA, "S(1,48)"},
    {"NETWARE_PWD", VA, "S(1,128)"},
    {"PORT_NUMBER", VC, "I(1024,65535)"},
    {"VQG_DATABASE", V, NAME8},
    {"VQG_NODE_GROUP", V, "S(1,18," ID "," ID1 ")"},
    {"VQG_NODE_NUMBER", V, "I(0,999)"},
    {"VQG_TABLESPACE", V, "S(1,18," ID "," ID1 ")"},
    {"VQG_TABLESPACE_PATH", V, "S(1,1023)"},
    {"VQG_RESULT_TABLESPACE", V, "S(1,18," ID "," ID1 ")"},
    {"VQG_DMS_SIZE", V, "BLANK I(0,2199023255551)"},
    {"VQG_SVCENAME", V, SERVICE},
    {"VQG_PORT_NUMBER", V, "I(1024,65535)"},
    {"FEDERATED", Bare | Vyr | Txmg | Ctlsrv, "YES NO"},
    {"AGENT_DAEMON_PORT_NUMBER", None, "I(1024,65535)"},
    {"AGENT_LOGGER_PORT_NUMBER", None, "I(1024,65535)"},
    {"CDB_DATABASE", V, NAME8},
    {"KSW_ENV_VYRCODEPAGE", None, "BLANK I(0,2147483647)"},
    {"TDB_HOST_NAME", None, "BLANK S(1)"},
    {"TDB_NODE_NAME", None, "BLANK S(1)"},
    {"TDB_SVCENAME", None, SERVICE},
    {"TDB_DATABASE", None, NAME8},
    {"FED_SETUP", V, "YES NO"},
    {"FEDO_SETUP", None, "YES NO"},
    {"FEDO_ORACLE_HOME", None, "S(1,64,'! ')"},
    {"OLAP_SETUP", None, "YES NO"},
    {"AUTOSTART", VC, "YES NO"},
    {"CLIENT_IMPORT_PROFILE", VAC, "P()"},
    {"DEDICATED_CTLSRV", Ctlsrv, "YES NO"},
    {"GID", VA, "I(100,65535)"},
    {"GROUP_NAME", VA, "S(1,8,'! ')"},
    {"HOME_DIRECTORY", VA, "S(1,64,'! ')"},
    {"PASSWORD", VA, "S(1,14)"},
    {"SAMPLE", V, "YES NO"},
    {"UID", VA, "I(100,65535)"},
    {"USER_NAME", VA, "S(1,8,'! ')"},
    {"UDF.GID", Bare, "I(100,65535)"},
    {"UDF.GROUP_NAME", Bare, "S(1,8,'! ')"},
    {"UDF.HOME_DIRECTORY", Bare, "S(1,64,'! ')"},
    {"UDF.PASSWORD", Bare, "S(1,14)"},
    {"UDF.UID", Bare, "I(100,65535)"},
    {"UDF.USER_NAME", Bare, "S(1,8,'! ')"},
};

#undef ID
#undef ID1
#undef BOOL
#undef NAME8
#undef GROUPS
#undef NETWARE_NAME
#undef SERVICE

// Keywords of earlier releases. They stay in the table, never matched, so that a file that holds
// one is told so.
constexpr const char* kRetired[] = {
    "FILE",
    "CFGUPDATE",
    "COPY",
    "DELETEBACKUP",
    "INCLUDE",
    "OVERWRITE",
    "PASSWORD",
    "REBOOT",
    "REMOVE_READ_ONLY_FROM_MS_FILES",
    "REG_PERF_COUNTERS",
    "REMOTE_PERF_COUNT_UID",
    "REMOTE_PERF_COUNT_PWD",
    "SAVEBACKUP",
    "TYPE",
    "USEREXIT",
    "USERNAME",
    "AGENT_STACK_SZ",
    "DFT_CLIENT_ADPT",
    "DOS_RQRIOBLK",
    "MAXTOTFILOP",
    "MIN_PRIV_MEM",
    "NNAME",
    "NOTIFYLEVEL",
    "PRIV_MEM_THRESH",
    "SS_LOGON",
    "USERDB_NAME",
    "USERDB_RECOVERABLE",
    "USERDB_REP_SRC",
    "VYRACCOUNTNAME",
    "DOMAIN",
    "VYRCCMSRV",
    "VYRCHECKCLIENTINTERVAL",
    "VYRDISCOVERYTIME",
    "VYRDMNBCKCTLR",
    "VYRINSTPROF",
    "VYRJD_PORT_NUMBER",
    "VYRJVIEW",
    "VYRNBDISCOVERRCVBUFS",
    "VYRNTNOCACHE",
    "VYRNTPRICLASS",
    "VYRNTWORKSET",
    "VYRPORTRANGE",
    "VYRRETRY",
    "VYRRETRYTIME",
    "VYRROUTINE_DEBUG",
    "VYRSATELLITEAPPVER",
    "VYRSATELLITEID",
    "VYRSERVICETPINSTANCE",
    "VYRSORCVBUF",
    "VYRSOSNDBUF",
    "VYRKPMPR",
    "VYR_FALLBACK",
    "VYR_FORCE_FCM_BP",
    "VYR_GRP_LOOKUP",
    "VYR_MMAP_READ",
    "VYR_MMAP_WRITE",
    "VYR_USE_JDK12",
    "VYR_VI_ENABLE",
    "VYR_VI_DEVICE",
    "VYR_VI_VIPL",
    "DFS_SERVER_SVCENAME",
    "DFS_SERVER_PORT_NUMBER",
    "DFS_CLIENT_SVCENAME",
    "DFS_CLIENT_PORT_NUMBER",
    "DFS_CLIENT_NODE_ALIAS",
    "DFS_CLIENT_REMOTE_SERVER",
    "INSTALL_OPTION",
    "MIGRATE_DEFAULT_INSTANCE",
    "NEW_NODE.INSTANCE_OWNING_MACHINE_NAME",
    "NEW_NODE.INSTANCE_NAME",
    "NEW_NODE.NODE_NUMBER",
    "NEW_NODE.VYRACCOUNTNAME",
    "NEW_NODE.PASSWORD",
    "DRIVE",
    "TXM_ADMIN_USERID",
    "TXM_ADMIN_PASSWORD",
    "QG_INSTALL_OPTION",
    "CREATE_SCHEMA",
    "QGW_PASSWORD",
    "QGW_DOMAIN",
    "VQG_DATABASE",
    "VQG_RESULT_TABLESPACE",
    "VQG_RESULT_TABLESPACE_PATH",
    "VQG_META_TABLESPACE",
    "VQG_META_TABLESPACE_PATH",
    "VQG_DMS_SIZE",
    "VQG_SVCENAME",
    "VQG_PORT_NUMBER",
    "VQG_MAPI_PASSWORD",
    "VQG_MAPI_PROFILE",
    "VQG_MAIL_ACCOUNT",
    "VQG_QGW_SERVER",
    "VQG_QGW_NET",
    "VQG_QGW_STARTUP",
    "VQG_QGW_INTERVAL",
    "VQG_QGW_NOEXPLAIN",
    "VQG_QGW_LOGMON",
    "VQG_QGW_NO_CPU",
    "VQG_QGW_LOCAL_SERVANTS",
    "VQG_QGW_DISKMON",
    "OLAPWB_USERID",
    "OLAPWB_PASSWORD",
    "OLAPWB_PROD_DB",
    "OLAPWB_DEV_DB",
    "OLAPWB_PATH",
    "ORACLE_HOME",
    "DW_CTRLDB_PORT_NAME",
    "DW_CTRLDB_HOSTNAME",
    "DW_CTRLDB_TCPIP_NODE",
    "DW_CTRLDB_NAME",
    "DW_CTRLDB_SCHEMA",
    "DW_CTRLDB_INSTANCE_NAME",
    "DW_CTRLDB_USERID",
    "DW_CTRLDB_PASSWORD",
    "AUTOSTART_CFA",
    "AUTOSTART_ADMIN_CONSOLE",
    "AUTOSTART_FIRST_STEPS",
    "CREATE_ICONS",
    "KILL_PROCESSES",
    "UPGRADE_ODBC_DRIVER_MGR",
    "SETUP_INSTANCES",
    "SATCTLDB_PASSWORD",
    "SATCTLDB_USERNAME",
    "USERID",
    "ADMIN_CONSOLE_SERVER_USERID",
    "ADMIN_CONSOLE_SERVER_PASSWORD",
    "JDBC_APPLET_SERVER_USERID",
    "JDBC_APPLET_SERVER_PASSWORD",
};

bool retiredMayRepeat(std::string_view name) {
  return name == "INCLUDE" || name == "USEREXIT" || name == "DRIVE";
}

std::vector<KeywordRow> buildTable() {
  std::vector<KeywordRow> rows;
  for (const char* name : kRetired)
    rows.push_back({name, retiredMayRepeat(name), nullptr, nullptr, Bare, false});
  for (const Enabled& row : kEnabled)
    rows.push_back({row.name, row.multiple, row.rule, row.reserved, row.forms, true});
  return rows;
}

struct Prefix {
  std::string_view text;
  uint8_t form;
};
constexpr Prefix kPrefixes[] = {
    {"VYR.", Vyr}, {"ADMIN.", Admin}, {"TXMG.", Txmg}, {"CTLSRV.", Ctlsrv}};

// The enabled rows of each name, in table order.
const std::unordered_map<std::string, std::vector<int>>& rowsByName() {
  static const auto index = [] {
    std::unordered_map<std::string, std::vector<int>> map;
    const auto table = kwTable();
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].enabled && table[i].forms != 0) map[table[i].name].push_back(int(i));
    return map;
  }();
  return index;
}

int firstRowAccepting(std::string_view name, uint8_t form, int best) {
  const auto found = rowsByName().find(toUpper(name));
  if (found == rowsByName().end()) return best;
  for (int row : found->second) {
    if ((kwTable()[row].forms & form) == 0) continue;
    return best < 0 || row < best ? row : best;
  }
  return best;
}

}  // namespace

std::span<const KeywordRow> kwTable() {
  static const std::vector<KeywordRow> rows = buildTable();
  return rows;
}

int findKeywordRow(std::string_view name) {
  int row = firstRowAccepting(name, Bare, -1);
  for (const Prefix& prefix : kPrefixes) {
    if (name.size() < prefix.text.size()) continue;
    if (!equalsIgnoreCase(name.substr(0, prefix.text.size()), prefix.text)) continue;
    row = firstRowAccepting(name.substr(prefix.text.size()), prefix.form, row);
  }
  return row;
}

}  // namespace vyr
