#include "installer/engine/tables/parameters.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "installer/engine/tables.h"

namespace vyr {
namespace {

constexpr const char* kInstanceConfig[] = {
    "AGENTPRI",        "ASLHEAPSZ",       "AUDIT_BUF_SZ",    "BACKBUFSZ",       "CATALOG_NOAUTH",
    "COMM_BANDWIDTH",  "CONN_ELAPSE",     "CPUSPEED",        "DATALINKS",       "DFTDBPATH",
    "DFT_ACCOUNT_STR", "DFT_CLIENT_COMM", "DFT_MON_BUFPOOL", "DFT_MON_LOCK",    "DFT_MON_SORT",
    "DFT_MON_STMT",    "DFT_MON_TABLE",   "DFT_MON_UOW",     "DIAGLEVEL",       "DIAGPATH",
    "DIR_CACHE",       "DIR_OBJ_NAME",    "DIR_PATH_NAME",   "DIR_TYPE",        "DISCOVER",
    "DISCOVER_COMM",   "DISCOVER_INST",   "DRDA_HEAP_SZ",    "FCM_NUM_ANCHORS", "FCM_NUM_BUFFERS",
    "FCM_NUM_CONNECT", "FCM_NUM_RQB",     "INDEXREC",        "INITDARI_JVM",    "INTRA_PARALLEL",
    "JAVA_HEAP_SZ",    "JDK11_PATH",      "KEEPDARI",        "MAXAGENTS",       "MAXCAGENTS",
    "MAXDARI",         "MAX_CONNRETRIES", "MAX_COORDAGENTS", "MAX_LOGICAGENTS", "MAX_QUERYDEGREE",
    "MAX_TIME_DIFF",   "MON_HEAP_SZ",     "NUMDB",           "NUM_INITAGENTS",  "NUM_INITDARIS",
    "NUM_POOLAGENTS",  "QUERY_HEAP_SZ",   "RESTBUFSZ",       "RESYNC_INTERVAL", "ROUTE_OBJ_NAME",
    "RQRIOBLK",        "SHEAPTHRES",      "SPM_LOG_FILE_SZ", "SPM_LOG_PATH",    "SPM_MAX_RESYNC",
    "SPM_NAME",        "START_STOP_TIME", "SYSADM_GROUP",    "SYSCTRL_GROUP",   "SYSMAINT_GROUP",
    "TM_DATABASE",     "TPNAME",          "TP_MON_NAME",     "TRUST_ALLCLNTS",  "TRUST_CLNTAUTH",
    "UDF_MEM_SZ"};

constexpr const char* kNotOnDataLinks[] = {
    "COMM_BANDWIDTH",  "CONN_ELAPSE",   "DATALINKS",       "DFT_ACCOUNT_STR", "DFT_CLIENT_COMM",
    "DISCOVER_COMM",   "DISCOVER_INST", "MAX_CONNRETRIES", "MAX_LOGICAGENTS", "MAX_TIME_DIFF",
    "START_STOP_TIME", "TPNAME",        "TP_MON_NAME"};

constexpr const char* kInstanceRegistry[] = {"VYRACCOUNT",
                                             "VYRATLD_PORTS",
                                             "VYRATLD_PWFILE",
                                             "VYRBIDI",
                                             "VYRBQTIME",
                                             "VYRBQTRY",
                                             "VYRCHECKCLIENTINTERVAL",
                                             "VYRCHKPTR",
                                             "VYRCLIINIPATH",
                                             "VYRCODEPAGE",
                                             "VYRCOMM",
                                             "VYRCONNECT_IN_APP_PROCESS",
                                             "VYRCOUNTRY",
                                             "VYRDBDFT",
                                             "VYRDEFPREP",
                                             "VYRENVLIST",
                                             "VYRINCLUDE",
                                             "VYRIQTIME",
                                             "VYRLIBPATH",
                                             "VYRLOADREC",
                                             "VYRLOCK_TO_RB",
                                             "VYRNOEXITLIST",
                                             "VYROLDEVMON",
                                             "VYROPTIONS",
                                             "VYRPRIORITIES",
                                             "VYRROUTINE_DEBUG",
                                             "VYRRQTIME",
                                             "VYRSORT",
                                             "VYRMAINGRID_SERVER",
                                             "VYR_AVOID_PREFETCH",
                                             "VYR_CORRELATED_PREDICATES",
                                             "VYR_FORCE_FCM_BP",
                                             "VYR_FORCE_NLS_CACHE",
                                             "VYR_FORCE_TRUNCATION",
                                             "VYR_HASH_JOIN",
                                             "VYR_INDEX_FREE",
                                             "VYR_LIKE_VARCHAR",
                                             "VYR_LOADSORT_STACKSZ",
                                             "VYR_MMAP_READ",
                                             "VYR_MMAP_WRITE",
                                             "VYR_NO_PKG_LOCK",
                                             "VYR_NUM_FAILOVER_NODES",
                                             "VYR_PARALLEL_IO",
                                             "VYR_PRED_FACTORIZE",
                                             "VYR_RR_TO_RS",
                                             "VYR_SORT_AFTER_TQ",
                                             "VYR_STRIPED_CONTAINERS"};

constexpr const char* kAdminConfig[] = {"AUTHENTICATION", "DIAGLEVEL",      "DIAGPATH",
                                        "DISCOVER",       "DISCOVER_COMM",  "QUERY_HEAP_SZ",
                                        "SYSADM_GROUP",   "SYSCTRL_GROUP",  "SYSMAINT_GROUP",
                                        "TPNAME",         "TRUST_ALLCLNTS", "TRUST_CLNTAUTH"};

constexpr const char* kAdminRegistry[] = {"VYRCHKPTR", "VYRCODEPAGE", "VYRCOMM", "VYRCOUNTRY",
                                          "VYRPRIORITIES"};

constexpr const char* kDataLinkRegistry[] = {"VYRACCOUNT",
                                             "VYRBQTIME",
                                             "VYRBQTRY",
                                             "VYRCHECKCLIENTINTERVAL",
                                             "VYRCHKPTR",
                                             "VYRCLIINIPATH",
                                             "VYRCODEPAGE",
                                             "VYRCOUNTRY",
                                             "VYRDBDFT",
                                             "VYRDEFPREP",
                                             "VYRIQTIME",
                                             "VYRLOADREC",
                                             "VYRLOCK_TO_RB",
                                             "VYRNOEXITLIST",
                                             "VYROPTIONS",
                                             "VYRPRIORITIES",
                                             "VYRRQTIME",
                                             "VYRSORT",
                                             "VYR_AVOID_PREFETCH",
                                             "VYR_CORRELATED_PREDICATES",
                                             "VYR_FORCE_NLS_CACHE",
                                             "VYR_FORCE_TRUNCATION",
                                             "VYR_HASH_JOIN",
                                             "VYR_INDEX_FREE",
                                             "VYR_LIKE_VARCHAR",
                                             "VYR_LOADSORT_STACKSZ",
                                             "VYR_MMAP_READ",
                                             "VYR_MMAP_WRITE",
                                             "VYR_NO_PKG_LOCK",
                                             "VYR_PRED_FACTORIZE",
                                             "VYR_RR_TO_RS",
                                             "TXMG_BACKUP_TARGET",
                                             "TXMG_BACKUP_DIR_NAME",
                                             "TXMG_BACKUP_DIR_LOCAL_MP",
                                             "TXMG_BACKUP_TARGET_LIBRARY",
                                             "TXMG_VLT_MGMTCLASS",
                                             "TXMG_ENABLE_STPROC",
                                             "TXMG_GC_MODE",
                                             "TXMG_LOG_LEVEL"};

constexpr const char* kGlobalRegistry[] = {"VYRACCOUNT",
                                           "VYRATLD_PORTS",
                                           "VYRATLD_PWFILE",
                                           "VYRBIDI",
                                           "VYRBQTIME",
                                           "VYRBQTRY",
                                           "VYRCHECKCLIENTINTERVAL",
                                           "VYRCHGPWD_MNX",
                                           "VYRCHKPTR",
                                           "VYRCLIINIPATH",
                                           "VYRCODEPAGE",
                                           "VYRCOMM",
                                           "VYRCONNECT_IN_APP_PROCESS",
                                           "VYRCOUNTRY",
                                           "VYRDBDFT",
                                           "VYRDEFPREP",
                                           "VYRENVLIST",
                                           "VYRINCLUDE",
                                           "VYRIQTIME",
                                           "VYRLDAPCACHE",
                                           "VYRLDAPHOST",
                                           "VYRLDAP_BASEDN",
                                           "VYRLDAP_CLIENT_PROVIDER",
                                           "VYRLIBPATH",
                                           "VYRLOADREC",
                                           "VYRLOCK_TO_RB",
                                           "VYRNOEXITLIST",
                                           "VYROLDEVMON",
                                           "VYROPTIONS",
                                           "VYRPRIORITIES",
                                           "VYRROUTINE_DEBUG",
                                           "VYRRQTIME",
                                           "VYRSORT",
                                           "VYRMAINGRID_SERVER",
                                           "VYRSYSTEM",
                                           "VYR_AVOID_PREFETCH",
                                           "VYR_CORRELATED_PREDICATES",
                                           "VYR_ENABLE_LDAP",
                                           "VYR_FORCE_FCM_BP",
                                           "VYR_FORCE_NLS_CACHE",
                                           "VYR_FORCE_TRUNCATION",
                                           "VYR_HASH_JOIN",
                                           "VYR_INDEX_FREE",
                                           "VYR_LIKE_VARCHAR",
                                           "VYR_LOADSORT_STACKSZ",
                                           "VYR_MMAP_READ",
                                           "VYR_MMAP_WRITE",
                                           "VYR_NEW_CORR_SQ_FF",
                                           "VYR_NO_PKG_LOCK",
                                           "VYR_NUM_FAILOVER_NODES",
                                           "VYR_PARALLEL_IO",
                                           "VYR_PRED_FACTORIZE",
                                           "VYR_RR_TO_RS",
                                           "VYR_SORT_AFTER_TQ",
                                           "VYR_STPROC_ALLOW_LOCAL_FENCED",
                                           "VYR_STPROC_LOOKUP_FIRST",
                                           "VYR_STRIPED_CONTAINERS"};

// The tasks and the input fields of each list are numbered from the list's first, and the lists
// follow one another in both: a name added to a list moves the bounds of the lists after it.
constexpr int sizeOf(std::span<const char* const> names) { return static_cast<int>(names.size()); }

constexpr int kDataLinkConfigCount = [] {
  int kept = 0;
  for (const std::string_view name : kInstanceConfig) {
    const auto same = [&](std::string_view other) { return name == other; };
    if (std::none_of(std::begin(kNotOnDataLinks), std::end(kNotOnDataLinks), same)) ++kept;
  }
  return kept;
}();

constexpr bool tasksSpan(TypeTaskID first, TypeTaskID last, int count) {
  return toInt(last) - toInt(first) + 1 == count;
}
constexpr bool follows(TypeTaskID last, TypeTaskID next) { return toInt(next) == toInt(last) + 1; }

using T = TypeTaskID;
static_assert(tasksSpan(T::FirstInstanceParameter, T::LastInstanceConfig, sizeOf(kInstanceConfig)));
static_assert(tasksSpan(T::FirstInstanceParameter, T::LastInstanceParameter,
                        sizeOf(kInstanceConfig) + sizeOf(kInstanceRegistry)));
static_assert(follows(T::LastInstanceParameter, T::FirstAdminParameter));
static_assert(tasksSpan(T::FirstAdminParameter, T::LastAdminConfig, sizeOf(kAdminConfig)));
static_assert(tasksSpan(T::FirstAdminParameter, T::LastAdminParameter,
                        sizeOf(kAdminConfig) + sizeOf(kAdminRegistry)));
static_assert(follows(T::LastAdminParameter, T::FirstDataLinkParameter));
static_assert(tasksSpan(T::FirstDataLinkParameter, T::LastDataLinkConfig, kDataLinkConfigCount));
// The data-links instance's registry variables end with TXMG_PORT.
static_assert(tasksSpan(T::FirstDataLinkParameter, T::LastDataLinkParameter,
                        kDataLinkConfigCount + sizeOf(kDataLinkRegistry) + 1));
static_assert(follows(T::LastDataLinkParameter, T::FirstGlobalParameter));
static_assert(tasksSpan(T::FirstGlobalParameter, T::LastGlobalParameter, sizeOf(kGlobalRegistry)));

static_assert(Panel::FirstInstanceRegistryValue ==
              Panel::FirstInstanceConfigValue + sizeOf(kInstanceConfig));
static_assert(Panel::FirstAdminConfigValue ==
              Panel::FirstInstanceRegistryValue + sizeOf(kInstanceRegistry));
static_assert(Panel::FirstAdminRegistryValue ==
              Panel::FirstAdminConfigValue + sizeOf(kAdminConfig));
static_assert(Panel::FirstDataLinkConfigValue ==
              Panel::FirstAdminRegistryValue + sizeOf(kAdminRegistry));
static_assert(Panel::FirstDataLinkRegistryValue ==
              Panel::FirstDataLinkConfigValue + kDataLinkConfigCount);
static_assert(Panel::DataLinkTxmgPort ==
              Panel::FirstDataLinkRegistryValue + sizeOf(kDataLinkRegistry));
// The message windows follow the last list.
static_assert(Panel::HelpWindow == Panel::FirstGlobalRegistryValue + sizeOf(kGlobalRegistry));

const std::vector<const char*>& dataLinkConfig() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> kept;
    for (const char* name : kInstanceConfig) {
      const auto same = [&](const char* other) { return std::strcmp(name, other) == 0; };
      if (std::none_of(std::begin(kNotOnDataLinks), std::end(kNotOnDataLinks), same)) {
        kept.push_back(name);
      }
    }
    return kept;
  }();
  return names;
}

int panelOf(const char* prefix, const char* name) {
  const std::string keyword = std::string(prefix) + name;
  for (const ResponseRow& row : responseProperty()) {
    if (row.keyword && keyword == row.keyword) return row.reference;
  }
  return 0;
}

// Names of one kind, whose response keywords have one prefix and whose tasks run one command.
struct ParameterGroup {
  std::span<const char* const> names;
  const char* prefix;
  TypeCommandCode command;
};

std::vector<ParameterSpec> specsOf(std::initializer_list<ParameterGroup> groups) {
  std::vector<ParameterSpec> specs;
  for (const ParameterGroup& group : groups) {
    for (const char* name : group.names) {
      specs.push_back({name, panelOf(group.prefix, name), group.command});
    }
  }
  return specs;
}

}  // namespace

std::span<const char* const> instanceConfigNames() { return kInstanceConfig; }
std::span<const char* const> instanceRegistryNames() { return kInstanceRegistry; }
std::span<const char* const> adminConfigNames() { return kAdminConfig; }
std::span<const char* const> adminRegistryNames() { return kAdminRegistry; }
std::span<const char* const> dataLinkConfigNames() { return dataLinkConfig(); }
std::span<const char* const> dataLinkRegistryNames() { return kDataLinkRegistry; }
std::span<const char* const> globalRegistryNames() { return kGlobalRegistry; }

std::span<const ParameterSpec> instanceParameters() {
  static const std::vector<ParameterSpec> specs =
      specsOf({{kInstanceConfig, "VYR.", TypeCommandCode::InstanceConfig},
               {kInstanceRegistry, "VYR.", TypeCommandCode::InstanceRegistry}});
  return specs;
}

std::span<const ParameterSpec> adminParameters() {
  static const std::vector<ParameterSpec> specs =
      specsOf({{kAdminConfig, "ADMIN.", TypeCommandCode::AdminConfig},
               {kAdminRegistry, "ADMIN.", TypeCommandCode::InstanceRegistry}});
  return specs;
}

std::span<const ParameterSpec> dataLinkParameters() {
  static const char* const port[] = {"TXMG_PORT"};
  static const std::vector<ParameterSpec> specs =
      specsOf({{dataLinkConfig(), "TXMG.", TypeCommandCode::InstanceConfig},
               {kDataLinkRegistry, "TXMG.", TypeCommandCode::InstanceRegistry},
               {port, "TXMG.", TypeCommandCode::InstanceRegistry}});
  return specs;
}

std::span<const ParameterSpec> globalParameters() {
  static const std::vector<ParameterSpec> specs =
      specsOf({{kGlobalRegistry, "", TypeCommandCode::GlobalRegistry}});
  return specs;
}

}  // namespace vyr
