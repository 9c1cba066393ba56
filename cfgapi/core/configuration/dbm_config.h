// The library's copy of one instance's database manager configuration, which is also the record
// of its pending changes, and the parameter blocks in which callers exchange values with it.
#pragma once

#include <cstdint>
#include <cstring>

#include "cfgapi/core/configuration/parameter_table.h"
#include "cfgapi/core/export.h"
#include "cfgapi/core/model/field_access.h"
#include "platform/libvyr/configuration.h"

// The index of a parameter: its entry in a read array, its recorded flag and its export flag.
enum class ClientParms : int {
#define CFG_INDEX(index, name, ...) name = index,
  CFG_DBM_PARAMETERS(CFG_INDEX, CFG_INDEX)
#undef CFG_INDEX
};

#define CFG_ONE(...) +1
inline constexpr int kParameterCount = 0 CFG_DBM_PARAMETERS(CFG_ONE, CFG_ONE);
#undef CFG_ONE

// One pending change. It holds the field's address, not a copy: a write sends what the field
// holds when it runs.
class cfgDBMCFGSave {
 public:
  cfgDBMCFGSave(unsigned short token, char* value) : token_(token), value_(value) {}

  unsigned short gettoken() const { return token_; }
  char* getvalue() const { return value_; }
  cfgDBMCFGSave* getnext() const { return next_; }
  cfgDBMCFGSave* getprev() const { return previous_; }
  void setnext(cfgDBMCFGSave* next) { next_ = next; }
  void setprev(cfgDBMCFGSave* previous) { previous_ = previous; }

 private:
  cfgDBMCFGSave* next_ = nullptr;
  cfgDBMCFGSave* previous_ = nullptr;
  uint16_t token_;
  char* value_;
};

// The changes in the order in which parameters first changed; at most one entry per parameter.
class CFGAPI_EXPORT cfgDBMCFGSaveList {
 public:
  cfgDBMCFGSaveList() = default;
  cfgDBMCFGSaveList(const cfgDBMCFGSaveList&) = delete;
  cfgDBMCFGSaveList& operator=(const cfgDBMCFGSaveList&) = delete;
  ~cfgDBMCFGSaveList() { removeAll(); }

  // Null when the parameter has an entry already, or when there is no memory.
  cfgDBMCFGSave* add(ClientParms index, unsigned short token, char* value);
  void find(unsigned short token, cfgDBMCFGSave** entry) const;
  void removeAll();
  void cleartokens();
  int getnumberOfEntries() const { return count_; }
  cfgDBMCFGSave* getfirst() const { return first_; }
  bool isRecorded(ClientParms index) const { return recorded_[static_cast<int>(index)] != 0; }

 private:
  cfgDBMCFGSave* first_ = nullptr;
  cfgDBMCFGSave* last_ = nullptr;
  int32_t count_ = 0;
  int32_t recorded_[kParameterCount] = {};
};

// Which parameters a profile export writes.
class CFGAPI_EXPORT cfgDBMCFGExportParms {
 public:
  void disableall();
  void disablespecifics();
  void disablenname();
  void enableall(unsigned short nodeType);
  void enable(int index) { flags_[index] = 1; }
  int isenabled(int index) const { return flags_[index]; }

 private:
  int32_t flags_[kParameterCount] = {};
};

struct cfgClientParms {
  uint16_t diaglevel, rqrioblk, drqrioblk, authentication, drdaheapsz, dircache, discover;
  char tpmon[20];
  char diagpath[216];
  char sysadm[17], sysctrl[17], sysmaint[17];
  char tmdatabase[9];
  char nname[9];
  char dftdrdaact[26];
  char discover_comm[36];
};

struct cfgLevel1Parms {
  uint16_t catalog_noauth;
  int16_t notifylevel;
  uint16_t dft_client_adpt, dir_type;
  char dir_path_name[256], dir_obj_name[256], route_obj_name[256];
  char dft_client_comm[32];
  uint32_t checksum;
  char title[13];
  uint16_t release, dbm_cfg_version, nodetype;
};

struct cfgLevel2Parms {
  int32_t max_rt_degree;
  uint32_t sheapthres_shr;
  int32_t audit_buf_sz;
  int16_t parallel_enable;
  uint16_t sql_compiler_service, numdb;
  int16_t initdari_jvm;
  uint16_t optrecindex;
  uint32_t sheapthres, backbufsz, restbufsz, maxagents;
  int32_t maxcagents;
  int16_t federated;
  uint32_t aslheapsz;
  int32_t maxdari;
  uint16_t keepdari;
  int16_t agentpri;
  char svcename[15];
  char dftdbpath[216];
  uint16_t monswitches;
  uint32_t min_priv_mem;
  int32_t pmemthresh;
  float cpuspeed;
  int32_t queryheapsz;
  uint16_t maxtotfilop, idleagents, agentstack, monheapsz, resync_interval, udfmemsz;
  uint16_t spareWord;
  int16_t datalinks;
  int32_t spm_log_file_sz, spm_max_resync;
  uint16_t trust_clients, ss_logon;
  int32_t num_initdaris;
  char spm_name[9];
  char spm_log_path[227];
  uint32_t num_initagents;
  int32_t max_coordagents, num_poolagents;
  uint32_t fcm_num_buffers, fcm_num_rqb;
  int32_t fcm_num_connect, fcm_num_anchors, maxlogicagents;
  int32_t java_heap_sz;
  char jdk11_path[256];
  uint16_t trust_clntauth;
};

struct cfgLevel3Parms {
  char tpname[65];
  char nwfsname[49], nwobjname[49];
  char nwsocket[5];
  uint16_t discover_inst;
};

struct cfgLevel4Parms {
  float comm_bandwidth;
  uint16_t conn_elapse, max_connretries, max_time_diff, start_stop_time;
};

// What the parameter import fills and cfgPutDBMConfig applies.
struct cfgImportSet {
  cfgClientParms client;
  cfgLevel1Parms level1;
  cfgLevel2Parms level2;
  cfgLevel3Parms level3;
  cfgLevel4Parms level4;
};

namespace vyr {
struct ParameterInfo;

// The blocks in which callers exchange values; each parameter belongs to one.
enum class ParameterBlock { Client, Level1, Level2, Level3, Level4 };

// The tokens of the table, with a name for "no write token".
namespace dbm_tokens {
using enum ConfigToken;
inline constexpr ConfigToken NoWrite{0};
}  // namespace dbm_tokens

// Floats differ only when they compare unequal; an unordered pair counts as equal.
template <typename T>
bool differs(T a, T b) {
  return a < b || b < a;
}
}  // namespace vyr

class CFGAPI_EXPORT cfgDBMCFG {
 public:
  cfgDBMCFG() : changes_(new cfgDBMCFGSaveList) {}
  cfgDBMCFG(const cfgDBMCFG&) = delete;
  ~cfgDBMCFG() {
    delete changes_;
    delete export_;
  }

#define CFG_NUMBER_ACCESS(index, name, type, read, write, ...)                                \
  type get##name() const { return name##_; }                                                  \
  type* getp##name() { return &name##_; }                                                     \
  void set##name(type value) {                                                                \
    if (vyr::dbm_tokens::write != vyr::dbm_tokens::NoWrite && vyr::differs(value, name##_)) { \
      changes_->add(ClientParms::name, static_cast<unsigned short>(vyr::dbm_tokens::write),   \
                    reinterpret_cast<char*>(&name##_));                                       \
    }                                                                                         \
    name##_ = value;                                                                          \
  }
#define CFG_TEXT_ACCESS(index, name, width, read, write, ...)                               \
  char* get##name() { return name##_; }                                                     \
  void set##name(const char* value) {                                                       \
    if (vyr::dbm_tokens::write != vyr::dbm_tokens::NoWrite &&                               \
        std::strncmp(value ? value : "", name##_, width)) {                                 \
      changes_->add(ClientParms::name, static_cast<unsigned short>(vyr::dbm_tokens::write), \
                    name##_);                                                               \
    }                                                                                       \
    vyr::storeText(name##_, value);                                                         \
  }
  CFG_DBM_PARAMETERS(CFG_NUMBER_ACCESS, CFG_TEXT_ACCESS)
#undef CFG_NUMBER_ACCESS
#undef CFG_TEXT_ACCESS

  cfgDBMCFGSaveList* getsavelist() const { return changes_; }
  cfgDBMCFGExportParms* getexport() const { return export_; }
  // The mirror owns the set from now on.
  void setexport(cfgDBMCFGExportParms* flags) { export_ = flags; }
  void disablespecificexportparms() { export_->disablespecifics(); }
  void disablennameparm() { export_->disablenname(); }

  void fillstruct(cfgClientParms* block) const;
  void fillstruct(cfgLevel1Parms* block) const;
  void fillstruct(cfgLevel2Parms* block) const;
  void fillstruct(cfgLevel3Parms* block) const;
  void fillstruct(cfgLevel4Parms* block) const;

  // Enables every parameter from release on whose value in `source` is not zero or empty.
  void initexportparms(cfgDBMCFG* source);
  // Enables every parameter from release on whose value differs from `other`'s.
  void enabledifferences(cfgDBMCFG* other);
  // Applies the client block to `target` through its setters and enables what it carries.
  void compareupdaterequester(cfgClientParms* block, cfgDBMCFG* target);

  // Plain copies: nothing is recorded and no flag changes.
  cfgDBMCFG& operator=(const cfgClientParms* block);
  cfgDBMCFG& operator=(const cfgDBMCFG* other);

  // Apply a block through the setters, so that each difference is recorded.
  void apply(const cfgClientParms& block);
  void apply(const cfgLevel1Parms& block);
  void apply(const cfgLevel2Parms& block);
  void apply(const cfgLevel3Parms& block);
  void apply(const cfgLevel4Parms& block);

 private:
  friend struct vyr::ParameterInfo;

  // Copy or apply the parameters of one block, in the table's order.
  template <vyr::ParameterBlock B, typename Block>
  CFGAPI_HIDDEN void fillBlock(Block& block) const;
  template <vyr::ParameterBlock B, typename Block>
  CFGAPI_HIDDEN void applyBlock(const Block& block);
  template <vyr::ParameterBlock B, typename Block>
  CFGAPI_HIDDEN void storeBlock(const Block& block);

#define CFG_NUMBER_FIELD(index, name, type, ...) type name##_ = 0;
#define CFG_TEXT_FIELD(index, name, width, ...) char name##_[width + 1] = {};
  CFG_DBM_PARAMETERS(CFG_NUMBER_FIELD, CFG_TEXT_FIELD)
#undef CFG_NUMBER_FIELD
#undef CFG_TEXT_FIELD

  cfgDBMCFGSaveList* changes_;
  cfgDBMCFGExportParms* export_ = nullptr;
};

CFGAPI_EXPORT void cfgLoadParmTokens(sqlfupd* entries);
CFGAPI_EXPORT void cfgLoadParmValues(sqlfupd* entries, cfgDBMCFG* mirror);
