// NetBIOS: the adapter, and workstation names that no local instance uses yet.
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_cycle.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// One NetBIOS call on the caller's record, in a cycle of its own.
template <typename Judge>
int netbiosCycle(cfgIntCB* cb, caProIf_data_t* data, Operation& op,
                 int (*call)(caProIf_data_t*, caProIf_ctl_t*), Judge judge) {
  if (!data) return op.fail(Result::Internal, Reason::BadValue);
  prepareRecord(*cb, *data, ProtocolSelector::Netbios);
  ProtocolCycle cycle(*data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;
  const int result = judge(call(data, cycle.control()));
  return op.passOn(terminateAndJudge(cycle, op, result));
}

}  // namespace

int cfgNetbiosQuery(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::NetbiosQuery, CFG_SQLCA_CFGNETBQ, ca);
  return netbiosCycle(cb, data, op, caProIfQuery, [&](int rc) {
    if (rc == 0) return 0;
    if (rc == NetbiosResult::NotInstalled) return op.passOn(Result::NetbiosUnavailable);
    op.trace().logFailure(7, "PIF query NetBIOS failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  });
}

int cfgNetbiosGen(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::NetbiosGen, CFG_SQLCA_CFGNETBG, ca);
  return netbiosCycle(cb, data, op, caProIfGen, [&](int rc) {
    if (rc == 0) return 0;
    if (rc == NetbiosResult::NoAdapter) return op.passOn(Result::NetbiosNameRefused);
    op.trace().logFailure(8, "PIF generate NetBIOS failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::ProtocolGenerateFailed);
  });
}

int cfgNetbiosVerify(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::NetbiosVerify, CFG_SQLCA_CFGNETBV, ca);
  return netbiosCycle(cb, data, op, caProIfVerify, [&](int rc) {
    if (rc == 0) return 0;
    if (rc == NetbiosResult::NameInUse) return op.passOn(Result::NetbiosNameInUse);
    if (rc == NetbiosResult::NoAdapter) return op.passOn(Result::NetbiosUnavailable);
    op.trace().logFailure(9, "PIF verify NetBIOS failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::ProtocolVerifyFailed);
  });
}

int cfgGenerateNname(cfgIntCB* cb, char* nname, sqlca* ca) {
  Operation op(Function::GenerateNname, CFG_SQLCA_CFGGENNM, ca);
  caProIf_data_t data{};
  prepareRecord(*cb, data, ProtocolSelector::Netbios);
  ProtocolCycle cycle(data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;

  if (const int rc = caProIfQuery(&data, cycle.control())) {
    op.trace().logFailure(10, "PIF query NetBIOS failed: rc = ", rc);
    op.fail(Result::Internal, Reason::ProtocolQueryFailed);
    cycle.terminate();
    return op.result();
  }
  int size = 0;
  caProIf_dbm_cfg_t* chain = nullptr;
  if (const int rc = cfgGetNnames(cb, &size, &chain, ca)) {
    cycle.terminate();
    return op.passOn(rc);
  }
  const MemoryBlock<caProIf_dbm_cfg_t> namesInUse(chain);
  data.nameList = chain;
  int result = Result::Ok;
  if (const int rc = caProIfGen(&data, cycle.control())) {
    op.trace().logFailure(11, "PIF generate NetBIOS failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolGenerateFailed);
  } else if (nname) {
    copyText(nname, sizeof data.netbios.nname, fieldText(data.netbios.nname));
  }
  return op.passOn(terminateAndJudge(cycle, op, result));
}
