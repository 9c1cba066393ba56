// CFGS_REQ_GET_SPM and CFGS_REQ_UPD_SPM: the sync point manager values of one instance.
#include <cstring>

#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/instance_visit.h"
#include "cfgserv/agent/queue_output.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// Either all six values, or the first two.
struct SyncPointList {
  explicit SyncPointList(cfgsSPMParms& values)
      : entries{{ConfigToken::tpmon, values.tpMonName},
                {ConfigToken::tmdatabase, values.tmDatabase},
                {ConfigToken::spm_name, values.spmName},
                {ConfigToken::spm_log_path, values.spmLogPath},
                {ConfigToken::spm_log_file_sz, &values.spmLogFileSize},
                {ConfigToken::spm_max_resync, &values.spmMaxResync}} {}
  sqlfupd entries[6];
};

constexpr uint16_t kAllValues = 6;
constexpr uint16_t kMonitorValues = 2;

uint16_t valuesToWrite(const cfgsSPMParms& values) {
  const bool more = values.spmName[0] != '\0' || values.spmLogPath[0] != '\0' ||
                    values.spmLogFileSize != 0 || values.spmMaxResync != 0;
  return more ? kAllValues : kMonitorValues;
}

bool failed(int rc, const sqlca& ca) { return rc != 0 || ca.sqlcode != 0; }

}  // namespace

int cfgGetSPMValues(const char* dataQueue, const char* instance, sqlca* ca) {
  Operation op(Function::GetSPMValues, CFG_SQLCA_CFGSGDBM, ca, CallerKind::Remote);
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  MemoryBlock<cfgsSPMParms> record;
  if (allocate(record, 1) != 0) {
    op.trace().logFailure(60, "sqlogmblk: size = ", sizeof(cfgsSPMParms));
    return op.fail(Result::NoMemory);
  }
  InstanceVisit visit(op, admin);
  if (const int rc = visit.enter(instance)) return rc;
  const SyncPointList list(record[0]);
  if (failed(sqlfxsys(kAllValues, list.entries, ca), *ca)) return op.passOn(Result::ClientError);
  if (const int rc = visit.leave()) return rc;

  DataQueue queue(op, dataQueue);
  if (const int rc = queue.open()) return rc;
  if (const int rc = queue.write(QueueRecord::SyncPoint, 1, 1, record.get())) return rc;
  if (const int rc = queue.close()) return rc;
  return op.succeed();
}

int cfgUpdSPMValues(const char* instance, cfgsSPMParms* values, sqlca* ca) {
  Operation op(Function::UpdSPMValues, CFG_SQLCA_CFGSCFG, ca, CallerKind::Remote);
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  InstanceVisit visit(op, admin);
  if (const int rc = visit.enter(instance)) return rc;

  const uint16_t count = valuesToWrite(*values);
  cfgsSPMParms old{};
  const SyncPointList oldList(old), newList(*values);
  if (failed(sqlfxsys(count, oldList.entries, ca), *ca)) return op.passOn(Result::ClientError);
  const auto restore = [&] {
    sqlca separate{};
    if (failed(sqlfusys(count, oldList.entries, &separate), separate)) {
      op.trace().logFailure(61, "Restore values failed: sqlcode = ", separate.sqlcode);
    }
  };
  if (failed(sqlfusys(count, newList.entries, ca), *ca)) {
    restore();
    return op.passOn(Result::ClientError);
  }

  sqlca separate{};
  const Switch outcome = visit.leaveInto(&separate);
  if (outcome == Switch::Done) return op.succeed();
  if (outcome == Switch::Refused) std::memcpy(ca, &separate, sizeof separate);
  const int rc = switchFailure(op, outcome);
  restore();
  return rc;  // The visit tries the switch once more on the way out.
}
