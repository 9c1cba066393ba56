/*
 * Holds the configuration parameters as one constant table, which allParameters hands out as a
 * span. A row gives token, name, description, type, default, range and, where needed, keywords and
 * access; the lookups, Parameter::parse and Parameter::display work from these fields alone.
 * Integers of every type are parsed as 64 bits wide and then held only to the row's range, so the
 * bounds themselves must fit the type: a U16 row may not go above 65535. For a Text row the range
 * limits the length, so TM_DATABASE, with {0, 8}, just has room for its default "1ST_CONN".
 */
#include "standin/machine/parameters.h"

namespace vyr::standin {
namespace {

using enum ConfigToken;
using enum Parameter::Type;
using enum Parameter::Access;

// Third member of a Range, named so that a row reads clearly. It admits -1 beside the range: with
// {0, 64000, kAutomatic}, NUM_POOLAGENTS takes -1 and 0 to 64000 but refuses -2. A row needs it
// when its default is -1 and its range starts higher, or that default could not be entered again.
// INTRA_PARALLEL does without, because its range itself starts at -1. Use it only with S16, S32 or
// Float, as the rows here do, since an unsigned type cannot hold -1.
constexpr bool kAutomatic = true;
// Keyword lists are words of the form WORD=value, parted by blanks, with no blank around the
// equals sign. The value must be spelled as parse returns it, "1" and not "01", because display
// compares strings. Input may use the word in either case or the number: "yes" and "1" both become
// "1", which is displayed as YES. Several words may share a value, and the first is displayed:
// INTRA_PARALLEL accepts OFF for 0 but shows NO. A keyword's value still has to pass the range
// check, so a new word may need a wider range.
constexpr std::string_view kYesNo = "NO=0 YES=1";
// The nine words cover 0 to 8, the whole range of the AUTHENTICATION row, so list and range must
// grow together. The blank that ends the first literal matters: adjacent literals are joined as
// they stand, and without it KERBEROS would get the value "7KRB_SERVER_ENCRYPT=8", which is no
// number and would be refused, while KRB_SERVER_ENCRYPT would no longer be a word of its own.
constexpr std::string_view kAuthentications =
    "SERVER=0 CLIENT=1 DCS=2 DCE=3 SERVER_ENCRYPT=4 DCS_ENCRYPT=5 DCE_SERVER_ENCRYPT=6 KERBEROS=7 "
    "KRB_SERVER_ENCRYPT=8";

// In the order of the listing. The installers take its first three lines that contain "IPX" for
// file server, object name and socket.
// clang-format off
constexpr Parameter kParameters[] = {
    {nwfsname, "FILESERVER", "IPX/SPX file server", Text, "", {0, 48}},
    {nwobjname, "OBJECTNAME", "IPX/SPX object name", Text, "", {0, 48}},
    {nwsocket, "IPX_SOCKET", "IPX/SPX socket", Text, "", {0, 4}},
    {svcename, "SVCENAME", "TCP/IP service or port", Text, "", {0, 14}},
    {tpname, "TPNAME", "APPC transaction program", Text, "", {0, 64}},
    {nname, "NNAME", "NetBIOS workstation name", Text, "", {0, 8}},
    {discover, "DISCOVER", "How servers are discovered", U16, "2", {0, 2}, "DISABLE=0 KNOWN=1 SEARCH=2"},
    {discover_comm, "DISCOVER_COMM", "Protocols that a search uses", Text, "", {0, 35}},
    {discover_inst, "DISCOVER_INST", "Instance answers discovery", U16, "1", {0, 1}, "DISABLE=0 ENABLE=1"},
    {rqrioblk, "RQRIOBLK", "Client block, in bytes", U16, "32768", {4096, 65535}},
    {drqrioblk, "DOS_RQRIOBLK", "Small client block, in bytes", U16, "4096", {4096, 65535}},
    {dft_client_comm, "DFT_CLIENT_COMM", "Protocols of a new client", Text, "", {0, 31}},
    {dft_client_adpt, "DFT_CLIENT_ADPT", "Adapter of a new client", U16, "0", {0, 15}},
    {release, "RELEASE", "Configuration release", U16, "1808", {0, 65535}, {}, ReadOnly},
    {nodetype, "NODETYPE", "Kind of instance", U16, "1", {0, 5}},
    {authentication, "AUTHENTICATION", "Where logins are checked", U16, "0", {0, 8}, kAuthentications},
    {sysadm, "SYSADM_GROUP", "Group of administrators", Text, "", {0, 16}},
    {sysctrl, "SYSCTRL_GROUP", "Group of operators", Text, "", {0, 16}},
    {sysmaint, "SYSMAINT_GROUP", "Group of maintainers", Text, "", {0, 16}},
    {catalog_noauth, "CATALOG_NOAUTH", "Anyone may catalogue", U16, "0", {0, 1}, kYesNo},
    {trust_clients, "TRUST_ALLCLNTS", "Clients that are trusted", U16, "1", {0, 2}, "NO=0 YES=1 DRDAONLY=2"},
    {trust_clntauth, "TRUST_CLNTAUTH", "Who checks a trusted client", U16, "1", {0, 1}, "SERVER=0 CLIENT=1"},
    {ss_logon, "SS_LOGON", "Start and stop need a login", U16, "1", {0, 1}, kYesNo},
    {dftdbpath, "DFTDBPATH", "Path of new databases, if not home", Text, "", {0, 215}},
    {diagpath, "DIAGPATH", "Directory of the diagnostic log", Text, "", {0, 215}},
    {diaglevel, "DIAGLEVEL", "Detail of the diagnostic log", U16, "3", {0, 4}},
    {notifylevel, "NOTIFYLEVEL", "Detail of notifications", S16, "2", {0, 4}},
    {monswitches, "DFT_MONSWITCHES", "Monitor switches, as bits", U16, "0", {0, 63}},
    {dftdrdaact, "DFT_ACCOUNT_STR", "Accounting text", Text, "", {0, 25}},
    {jdk11_path, "JDK11_PATH", "Java installation", Text, "", {0, 255}},
    {dircache, "DIR_CACHE", "Directories are cached", U16, "1", {0, 1}, kYesNo},
    {dir_type, "DIR_TYPE", "Directory service", U16, "0", {0, 1}, "NONE=0 DCE=1"},
    {dir_path_name, "DIR_PATH_NAME", "Path in the directory service", Text, "", {0, 255}},
    {dir_obj_name, "DIR_OBJ_NAME", "Object in the directory service", Text, "", {0, 255}},
    {route_obj_name, "ROUTE_OBJ_NAME", "Routing object", Text, "", {0, 255}},
    {numdb, "NUMDB", "Most active databases", U16, "8", {1, 256}},
    {federated, "FEDERATED", "Federated databases", S16, "0", {0, 1}, kYesNo},
    {datalinks, "DATALINKS", "Data links", S16, "0", {0, 1}, kYesNo},
    {optrecindex, "INDEXREC", "When indexes are rebuilt", U16, "1", {0, 2}, "ACCESS=0 RESTART=1"},
    {cpuspeed, "CPUSPEED", "Milliseconds an instruction", Float, "-1", {1e-10F, 1, kAutomatic}},
    {comm_bandwidth, "COMM_BANDWIDTH", "Megabytes a second", Float, "-1", {0.1F, 100000, kAutomatic}},
    {parallel_enable, "INTRA_PARALLEL", "Parallel work in a partition", S16, "0", {-1, 1}, "SYSTEM=-1 NO=0 YES=1 OFF=0 ON=1"},
    {max_rt_degree, "MAX_QUERYDEGREE", "Most parallel work for a query", S32, "-1", {1, 32767, kAutomatic}, "ANY=-1"},
    {maxtotfilop, "MAXTOTFILOP", "Most open files", U16, "12000", {100, 32768}},
    {aslheapsz, "ASLHEAPSZ", "Request heap, in pages", U32, "16", {1, 524288}},
    {audit_buf_sz, "AUDIT_BUF_SZ", "Audit buffer, in pages", S32, "0", {0, 65000}},
    {backbufsz, "BACKBUFSZ", "Backup buffer, in pages", U32, "1024", {8, 524288}},
    {restbufsz, "RESTBUFSZ", "Restore buffer, in pages", U32, "1024", {16, 524288}},
    {drdaheapsz, "DRDA_HEAP_SZ", "Host heap, in pages", U16, "128", {16, 60000}},
    {java_heap_sz, "JAVA_HEAP_SZ", "Java heap, in pages", S32, "1024", {0, 4096}},
    {monheapsz, "MON_HEAP_SZ", "Monitor heap, in pages", U16, "64", {0, 60000}},
    {queryheapsz, "QUERY_HEAP_SZ", "Query heap, in pages", S32, "1024", {2, 524288}},
    {sheapthres, "SHEAPTHRES", "Sort memory, in pages", U32, "16384", {250, 2097152}},
    {udfmemsz, "UDF_MEM_SZ", "Function memory, in pages", U16, "256", {128, 60000}},
    {min_priv_mem, "MIN_PRIV_MEM", "Least private memory, in pages", U32, "64", {32, 112000}},
    {pmemthresh, "PRIV_MEM_THRESH", "Private memory kept, in pages", S32, "1024", {32, 112000, kAutomatic}},
    {agentstack, "AGENT_STACK_SZ", "Agent stack, in pages", U16, "64", {8, 1000}},
    {agentpri, "AGENTPRI", "Priority of agents", S16, "-1", {41, 128, kAutomatic}, "SYSTEM=-1"},
    {maxagents, "MAXAGENTS", "Most agents", U32, "256", {1, 64000}},
    {maxcagents, "MAXCAGENTS", "Most agents at work", S32, "-1", {1, 64000, kAutomatic}},
    {max_coordagents, "MAX_COORDAGENTS", "Most coordinating agents", S32, "-1", {0, 64000, kAutomatic}},
    {maxlogicagents, "MAX_LOGICAGENTS", "Most logical agents", S32, "-1", {0, 64000, kAutomatic}},
    {idleagents, "MAX_IDLEAGENTS", "Most idle agents", U16, "4", {0, 64000}},
    {num_initagents, "NUM_INITAGENTS", "Agents at the start", U32, "0", {0, 64000}},
    {num_poolagents, "NUM_POOLAGENTS", "Agents in the pool", S32, "-1", {0, 64000, kAutomatic}},
    {keepdari, "KEEPDARI", "Procedure processes are kept", U16, "1", {0, 1}, kYesNo},
    {maxdari, "MAXDARI", "Most procedure processes", S32, "-1", {0, 64000, kAutomatic}},
    {num_initdaris, "NUM_INITDARIS", "Procedure processes at the start", S32, "0", {0, 64000, kAutomatic}},
    {initdari_jvm, "INITDARI_JVM", "They start with Java", S16, "0", {0, 1}, kYesNo},
    {tpmon, "TP_MON_NAME", "Transaction monitor", Text, "", {0, 19}},
    {tmdatabase, "TM_DATABASE", "Transaction manager database", Text, "1ST_CONN", {0, 8}},
    {resync_interval, "RESYNC_INTERVAL", "Seconds between resyncs", U16, "120", {1, 60000}},
    {spm_name, "SPM_NAME", "Sync point manager", Text, "", {0, 8}},
    {spm_log_path, "SPM_LOG_PATH", "Directory of its log", Text, "", {0, 226}},
    {spm_log_file_sz, "SPM_LOG_FILE_SZ", "Size of its log, in pages", S32, "128", {4, 1000}},
    {spm_max_resync, "SPM_MAX_RESYNC", "Most resync agents", S32, "16", {10, 256}},
    {fcm_num_buffers, "FCM_NUM_BUFFERS", "Partition message buffers", U32, "1024", {128, 65300}},
    {fcm_num_rqb, "FCM_NUM_RQB", "Partition request blocks", U32, "512", {128, 120000}},
    {fcm_num_connect, "FCM_NUM_CONNECT", "Partition connections", S32, "-1", {128, 120000, kAutomatic}},
    {fcm_num_anchors, "FCM_NUM_ANCHORS", "Partition message anchors", S32, "-1", {128, 120000, kAutomatic}},
    {conn_elapse, "CONN_ELAPSE", "Seconds to reach a partition", U16, "10", {0, 100}},
    {max_connretries, "MAX_CONNRETRIES", "Attempts to reach a partition", U16, "4", {0, 100}},
    {max_time_diff, "MAX_TIME_DIFF", "Clock difference, in minutes", U16, "30", {1, 1440}},
    {start_stop_time, "START_STOP_TIME", "Minutes to start or stop", U16, "10", {1, 1440}},
    {sheapthres_shr, "SHEAPTHRES_SHR", "Shared sort memory, in pages", U32, "0", {0, 2097152}, {}, WriteOnly},
    {sql_compiler_service, "SQL_COMPILER_SERVICE", "Compiler service level", U16, "0", {0, 65535}, {}, WriteOnly},
};
// clang-format on

}  // namespace

// The array has static storage, so the span, and the pointers that findParameter takes from it,
// stay valid while this code is loaded. Rows come in table order, and both lookups return the
// first match, so a second row with the same token, or with a name that differs only in case,
// would never be found. ReadOnly and WriteOnly rows are included, and neither the lookups nor
// parse look at access: parse accepts "5" for RELEASE although that row is ReadOnly. A caller that
// must respect access has to test the field itself.
std::span<const Parameter> allParameters() { return kParameters; }

}  // namespace vyr::standin
