// IPX/SPX: the values of this machine's stack.
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_cycle.h"

using namespace vyr;

int cfgIpxspxQuery(cfgIntCB* cb, caProIf_data_t* data, sqlca* ca) {
  Operation op(Function::IpxspxQuery, CFG_SQLCA_CFGIPXQ, ca);
  if (!data) return op.fail(Result::Internal, Reason::BadValue);
  prepareRecord(*cb, *data, ProtocolSelector::Ipxspx);
  ProtocolCycle cycle(*data);
  if (const int rc = initializeOrFail(cycle, op)) return rc;
  int result = Result::Ok;
  if (const int rc = caProIfQuery(data, cycle.control())) {
    op.trace().logFailure(19, "PIF query IPXSPX failed: rc = ", rc);
    result = op.fail(Result::Internal, Reason::ProtocolQueryFailed);
  }
  return op.passOn(terminateAndJudge(cycle, op, result));
}
