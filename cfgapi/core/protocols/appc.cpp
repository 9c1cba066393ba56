// APPC: this machine's values, new side-information entries and the SNA destinations.
#include <cstring>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/appc_names.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/protocols/protocol_cycle.h"

using namespace vyr;

namespace {

constexpr char kDefaultXidBlock[] = "05D";
constexpr char kDefaultSessionMode[] = "QORRDB";
// Where an exported profile keeps this machine's definitions.
constexpr char kLocalAppcGroup[] = "Local_APPC";
constexpr char kLocalNetbiosGroup[] = "LOCAL_NETBIOS";
constexpr char kYes[] = "Yes";
// A symbolic destination query answers above this with a failure.
constexpr int kAppcQueryLimit = 255;

// Init of an APPC cycle. A stack that is simply not there leaves the record's protocol as it
// was: that is no failure, and the operation has nothing to do (`skip`).
int initializeAppc(ProtocolCycle& cycle, Operation& op, bool& skip) {
  skip = false;
  const int rc = cycle.initialize();
  if (rc == 0) return 0;
  if (cycle.data()->protocol == ProtocolSelector::Appc) {
    op.trace().logFailure(12, "APPC initialize failed: rc = ", rc);
    skip = true;
    return 0;
  }
  op.trace().logFailure(13, "PIF initialize failed: rc = ", rc);
  return op.fail(Result::Internal, Reason::ProtocolInitFailed);
}

bool empty(const char* text) { return text[0] == '\0'; }

void copyLocalValues(cfgAPPCData& values, const caProIf_appc_t& appc) {
  values.defaultLu = appc.defaultLu;
  copyLocalAppcNames(values, appc);
  values.quietMode = appc.quietMode;
}

void copyPartnerValues(cfgAPPCData& values, const caProIf_appc_t& appc) {
  values.linkType = appc.linkType;
  copyBetween(values.linkAddress, appc.linkAddress);
  copyBetween(values.tcpipServerName, appc.tcpipServerName);
  copyBetween(values.partnerExtra1, appc.partnerExtra1);
  copyBetween(values.partnerExtra2, appc.partnerExtra2);
  copyBetween(values.partnerCpNetId, appc.partnerCpNetId);
  copyBetween(values.partnerCpName, appc.partnerCpName);
  copyBetween(values.partnerLuNetId, appc.partnerLuNetId);
  copyBetween(values.partnerLuName, appc.partnerLuName);
  copyBetween(values.tpName, appc.tpName);
  values.tpNameHex = appc.tpNameHex;
  copyBetween(values.sessionLimit, appc.sessionLimit);
  copyBetween(values.maxRuSize, appc.maxRuSize);
  copyBetween(values.sessionMode, appc.sessionMode);
}

void putLocalValues(caProIf_appc_t& appc, const cfgAPPCData& values) {
  copyLocalAppcNames(appc, values);
  appc.defaultLu = static_cast<int32_t>(values.defaultLu);
  appc.localFlag = static_cast<int32_t>(values.localFlag);
  appc.quietMode = static_cast<int32_t>(values.quietMode);
}

void putPartnerValues(caProIf_appc_t& appc, const cfgAPPCData& values) {
  appc.linkType = values.linkType;
  copyBetween(appc.linkAddress, values.linkAddress);
  copyBetween(appc.tcpipServerName, values.tcpipServerName);
  copyBetween(appc.partnerExtra1, values.partnerExtra1);
  copyBetween(appc.partnerExtra2, values.partnerExtra2);
  copyBetween(appc.partnerCpNetId, values.partnerCpNetId);
  copyBetween(appc.partnerCpName, values.partnerCpName);
  copyBetween(appc.partnerLuNetId, values.partnerLuNetId);
  copyBetween(appc.partnerLuName, values.partnerLuName);
  copyBetween(appc.tpName, values.tpName);
  appc.tpNameHex = static_cast<int32_t>(values.tpNameHex);
  copyBetween(appc.sessionMode, values.sessionMode);
  copyBetween(appc.sessionLimit, values.sessionLimit);
  copyBetween(appc.maxRuSize, values.maxRuSize);
}

}  // namespace

int cfgGetAPPCValues(cfgIntCB* cb, cfgAPPCData* values, sqlca* ca) {
  Operation op(Function::GetAPPCValues, CFG_SQLCA_CFGGAPCC, ca);
  if (!values) return op.fail(Result::Internal, Reason::BadValue);
  caProIf_data_t data{};
  data.selector = values->selector;
  if (values->selector == 0) copyBetween(data.appc.symDestName, values->symDestName);
  prepareRecord(*cb, data, ProtocolSelector::Appc);
  ProtocolCycle cycle(data);
  bool skip = false;
  if (const int rc = initializeAppc(cycle, op, skip); rc || skip) return rc;

  const auto query = static_cast<unsigned>(caProIfQuery(&data, cycle.control()));
  if (query > kAppcQueryLimit) {
    op.trace().logFailure(14, "PIF query APPC failed: rc = ", query);
    op.fail(Result::Internal, Reason::ProtocolQueryFailed);
    cycle.terminate();
    return op.result();
  }
  const caProIf_appc_t& appc = data.appc;
  if (values->selector == 1) copyBetween(values->linkAddress, appc.localLinkAddress);
  copyLocalValues(*values, appc);
  if (empty(values->localXidBlock)) copyField(values->localXidBlock, kDefaultXidBlock);
  if (!empty(values->symDestName)) copyPartnerValues(*values, appc);
  if (empty(values->sessionMode)) copyField(values->sessionMode, kDefaultSessionMode);

  const int result = query != 0 ? Result::AppcIncomplete : Result::Ok;
  if (terminateAndJudge(cycle, op, Result::Ok)) return op.result();
  return op.passOn(result);
}

int cfgVerifyAPPCValues(cfgIntCB*, int kind, cfgAPPCData* values) {
  enum Kind : int { Local = 1, Partner = 2, Destination = 4, LocalPartner = 8, LocalDest = 16 };
  if (!values) return Result::AppcIncomplete;
  const cfgAPPCData& v = *values;
  const bool partner = (!empty(v.linkAddress) || !empty(v.tcpipServerName)) &&
                       !empty(v.partnerLuNetId) && !empty(v.partnerLuName) && !empty(v.tpName);
  const bool local = !empty(v.localXidBlock) && !empty(v.localXidNumber) &&
                     !empty(v.localCpNetId) && !empty(v.localCpName) && !empty(v.localLuNetId) &&
                     !empty(v.localLuName);
  bool complete = true;
  if (kind & (Partner | LocalPartner)) complete = complete && partner;
  if (kind & (Destination | LocalDest)) complete = complete && !empty(v.symDestName);
  if (kind & (Local | LocalPartner | LocalDest)) complete = complete && local;
  return complete ? Result::Ok : Result::AppcIncomplete;
}

namespace {

// One APPC cycle whose query must answer below the warning limit, with `step` between the query
// and the end. A stack that is not there leaves nothing to do.
template <typename Step>
int appcExchange(cfgIntCB* cb, Operation& op, int probe, Step step) {
  caProIf_data_t data{};
  prepareRecord(*cb, data, ProtocolSelector::Appc);
  ProtocolCycle cycle(data);
  bool skip = false;
  if (const int rc = initializeAppc(cycle, op, skip); rc || skip) return rc;

  int result = Result::Ok;
  if (const auto query = static_cast<unsigned>(caProIfQuery(&data, cycle.control()));
      query >= kAppcWarningLimit) {
    op.trace().logFailure(probe, "PIF query APPC failed: rc = ", query);
    result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  } else {
    result = step(data, cycle.control());
  }
  return op.passOn(terminateAndJudge(cycle, op, result));
}

// One value of a profile group, cut to the field, or empty.
template <size_t N>
void readProfileKey(const char* path, const char* group, const char* key, char (&field)[N]) {
  std::memset(field, 0, N);
  if (CLI_iniReadStr(path, group, key, field, static_cast<int>(N), "", 0) <= 0) field[0] = '\0';
}

bool readsYes(const char* path, const char* group, const char* key) {
  char value[4] = {};
  readProfileKey(path, group, key, value);
  return sqlomcpi(value, kYes, 0) == 0;
}

// The local definition as an exported profile carries it.
void readLocalAppc(const char* path, cfgAPPCData& values) {
  values = cfgAPPCData{};
  readProfileKey(path, kLocalAppcGroup, "LU_Name", values.localLuName);
  readProfileKey(path, kLocalAppcGroup, "LU_NetID", values.localLuNetId);
  readProfileKey(path, kLocalAppcGroup, "CP_Name", values.localCpName);
  char cpNetId[9] = {};
  readProfileKey(path, kLocalAppcGroup, "CP_NetID", cpNetId);
  if (cpNetId[0] == '\0') {
    copyBetween(values.localCpNetId, values.localLuNetId);
  } else {
    copyBetween(values.localCpNetId, cpNetId);
  }
  readProfileKey(path, kLocalAppcGroup, "XIDBlk", values.localXidBlock);
  readProfileKey(path, kLocalAppcGroup, "XIDNum", values.localXidNumber);
  values.localFlag = 1;
  values.defaultLu = readsYes(path, kLocalAppcGroup, "DefaultLLU") ? 1 : 0;
  values.quietMode = readsYes(path, kLocalAppcGroup, "QuietMode") ? 1 : 0;
}

}  // namespace

int cfgSaveAppcValues(cfgIntCB* cb, char* symDestName, cfgAPPCData* values, sqlca* ca) {
  Operation op(Function::SaveAppcValues, CFG_SQLCA_CFGGSYMD, ca);
  if (!values || !symDestName) return op.fail(Result::Internal, Reason::BadValue);
  return appcExchange(cb, op, 15, [&](caProIf_data_t& data, caProIf_ctl_t* control) {
    putPartnerValues(data.appc, *values);
    putLocalValues(data.appc, *values);
    const int rc = caProIfGen(&data, control);
    if (rc != 0 || empty(data.appc.symDestName)) {
      op.trace().logFailure(16, "PIF generate APPC failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::ProtocolGenerateFailed);
    }
    copyText(symDestName, sizeof data.appc.symDestName, fieldText(data.appc.symDestName));
    return 0;
  });
}

int cfgSaveLocalAppc(cfgIntCB* cb, cfgLocalAppcData* request, sqlca* ca) {
  Operation op(Function::SaveLocalAppc, CFG_SQLCA_CFGAPLOC, ca);
  if (!request || !request->appcData) return op.fail(Result::Internal, Reason::BadValue);
  if (!empty(request->profileName)) readLocalAppc(request->profileName, *request->appcData);
  if (const int rc = cfgVerifyAPPCValues(cb, 1, request->appcData)) return op.passOn(rc);
  return appcExchange(cb, op, 17, [&](caProIf_data_t& data, caProIf_ctl_t* control) {
    putLocalValues(data.appc, *request->appcData);
    if (const int rc = caProIfAdd(&data, control)) {
      op.trace().logFailure(18, "PIF add APPC failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::ProtocolAddFailed);
    }
    return 0;
  });
}

int cfgSaveLocalNetbios(cfgIntCB* cb, cfgLocalNetbiosData* request, sqlca* ca) {
  Operation op(Function::SaveLocalNetbios, CFG_SQLCA_CFGNBLOC, ca);
  if (!request || !request->nname) return op.fail(Result::Internal, Reason::BadValue);
  if (!empty(request->profileName)) {
    char name[9] = {};
    readProfileKey(request->profileName, kLocalNetbiosGroup, "Nname", name);
    copyText(request->nname, sizeof name, name);
  }
  cfgInstance* instance = cb->findthisinstance();
  if (!instance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  instance->getcurdbmcfg()->setnname(request->nname);
  return op.passOn(cfgWriteDBMConfig(cb, ca));
}

int cfgGetSDNList(cfgIntCB* cb, caProIf_name_list_t* record, sqlca*) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::GetSDNList));
  caProIf_data_t data{};
  data.protocol = ProtocolSelector::Appc;
  ProtocolCycle cycle(data);
  if (const int rc = cycle.initialize()) return trace.leave(rc);

  const int query = caProIfQuery(&data, cycle.control());
  int result = Result::Ok;
  if (query > kAppcQueryLimit) {
    result = query;
  } else {
    cb->deleteLocalSymDestList();
    for (const caProIf_name_list_t* cell = data.appc.nameList; cell; cell = cell->next) {
      cb->addToLocalSymDestList(cell->name);
    }
    if (record) record->next = cb->getLocalSymDestList();
  }
  const int term = cycle.terminate();
  return trace.leave(result == Result::Ok && term ? term : result);
}
