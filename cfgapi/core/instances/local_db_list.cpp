// The local database directory of an instance.
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "cfgapi/core/directory/directory_scan.h"
#include "cfgapi/core/directory/scan_fields.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "common/field.h"

using namespace vyr;

namespace {

// Makes `name` the instance in force; the records and the result of a failed switch. A refusal
// without an sqlcode is this operation's own to report.
int switchInstance(const char* name, sqlca* ca, Operation& op, bool report) {
  // Returns 0 only when both the return code and the sqlcode are 0. An sqlcode alone makes it
  // ClientError, with the details left in the caller's sqlca.
  const int rc = sqlesins(name, ca);
  if (rc == 0 && ca->sqlcode == 0) return 0;
  op.trace().logFailure(1, "Switch instance failed: sqlcode = ", ca->sqlcode);
  op.trace().logDetail(2, "Instance: ", textOf(name));
  if (ca->sqlcode != 0) return Result::ClientError;
  // With `report` false the code is returned but op.fail is not called, so a caller that already
  // holds an earlier failure keeps that one as the reported result.
  return report ? op.fail(Result::Internal, Reason::InstanceSwitchFailed) : Result::Internal;
}

}  // namespace

// `*list` is null from the start and is set only after every entry has been read and the scan
// closed, so the caller gets a complete list, which it then owns, or none.
int cfgReadDBDir(char* path, cfgDatabaseList** list, sqlca* ca) {
  Operation op(Function::ReadDBDir, nullptr, ca);
  *list = nullptr;
  DirectoryScan scan(sqledcls_api);
  const int opened = sqledosd_api(path, scan.handle(), scan.count(), ca);
  if (ca->sqlcode == SqlCode::NoDatabaseDirectory ||
      ca->sqlcode == SqlCode::DatabaseDirectoryEmpty) {
    return op.passOn(Result::ClientWarning);
  }
  if (opened != 0 || ca->sqlcode != 0) return op.passOn(Result::ClientError);
  scan.opened();

  std::unique_ptr<cfgDatabaseList> databases;
  for (uint16_t i = 0; i < scan.entries(); ++i) {
    const sqle_database_entry* entry = nullptr;
    sqledgne_api(*scan.handle(), &entry, ca);
    if (ca->sqlcode != 0 || !entry) return op.passOn(Result::ClientError);
    // The list is made with the first entry, so an opened scan that counts 0 entries ends in
    // success with a null list.
    if (!databases) databases.reset(new (std::nothrow) cfgDatabaseList);
    cfgDatabase* database = databases ? databases->add() : nullptr;
    // Covers a list that could not be made as well as an entry that could not; the unique_ptr
    // destroys what was read so far.
    if (!database) return op.passOn(Result::NoMemory);
    database->set(cutField(entry->name).c_str(), cutField(entry->alias).c_str(),
                  trimmedField(entry->comment).c_str(), cutField(entry->path).c_str(), entry->type,
                  0, 0, 1, nullptr, nullptr, nullptr, nullptr);
    database->setAuthentication(entry->authentication);
    database->setPrincipalName(trimmedField(entry->principalName).c_str());
  }
  // The close reports into an sqlca of its own; a failure of it still reaches the caller.
  sqlca own{};
  if (scan.close(&own) != 0) {
    *ca = own;
    return op.passOn(Result::ClientError);
  }
  *list = databases.release();
  return op.succeed();
}

int cfgGetLocalDBList(cfgIntCB* cb, char* path, char* instanceName, cfgDatabaseList** list,
                      sqlca* ca) {
  Operation op(Function::GetLocalDBList, nullptr, ca);
  char current[kInstanceNameSize] = {};
  cb->getCurrentInstance(current);
  cfgInstanceList* instances = cb->getInstanceList();
  cfgInstance* named = nullptr;
  bool switched = false;
  if (instanceName) {
    if (instances) {
      // A name that is not in the list is no error here: find returns 0 and `named` stays null,
      // which selects the fallback owner below.
      if (const int rc = instances->find(instanceName, &named)) return op.passOn(rc);
    }
    if (std::strcmp(instanceName, current) != 0) {
      if (const int rc = switchInstance(instanceName, ca, op, true)) return op.passOn(rc);
      switched = true;
    }
  }

  cfgDatabaseList* databases = nullptr;
  // The caller's path is used only while the current instance stays in force; after a switch the
  // read gets a null path instead.
  int result = cfgReadDBDir(switched ? nullptr : path, &databases, ca);
  if (result == Result::Ok) {
    // A list without an owner would leak: the caller does not own it.
    cfgInstance* owner = named ? named : cb->findthisinstance();
    if (owner) {
      // The instance owns its list, so the previous one is destroyed before the new one takes its
      // place. Pointers to databases of the old list end here.
      delete owner->getLocalDBList();
      owner->setLocalDBList(databases);
    } else {
      delete std::exchange(databases, nullptr);
    }
    *list = databases;
  }
  // The switch back uses a separate sqlca, so the codes that the read left in the caller's are not
  // overwritten.
  if (switched) {
    sqlca own{};
    const int back = switchInstance(current, &own, op, result == Result::Ok);
    // Only a successful read has its result replaced. If the read failed with ClientError and the
    // switch back fails too, the caller still sees the read's error.
    if (result == Result::Ok && back != 0) {
      if (back == Result::ClientError) *ca = own;
      result = back;
    }
  }
  return op.passOn(result);
}
