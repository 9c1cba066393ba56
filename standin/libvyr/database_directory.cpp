#include "common/field.h"
#include "platform/libvyr/directories.h"
#include "standin/libvyr/reporting.h"
#include "standin/libvyr/scan_table.h"
#include "standin/machine/directories.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

ScanTable<DatabaseEntry, sqle_database_entry> scans;

void render(const DatabaseEntry& database, sqle_database_entry& entry) {
  padField(entry.alias, database.alias);
  padField(entry.name, database.name);
  padField(entry.path, database.path);
  padField(entry.nodeName, database.node);
  padField(entry.comment, database.comment);
  padField(entry.principalName, database.principal);
  entry.type = database.type;
  entry.authentication = database.authentication;
}

void renderWithDcs(const DatabaseEntry& database, sqle_database_entry& entry) {
  render(database, entry);
  if (!database.dcs) return;
  copyField(entry.dcsArLibrary, database.dcs->library);
  copyField(entry.dcsTargetName, database.dcs->target);
  copyField(entry.dcsParameters, database.dcs->parameters);
  copyField(entry.dcsComment, database.dcs->comment);
}

int openScan(const char* path, uint16_t* scan, uint16_t* count, bool warnWhenEmpty, sqlca* ca) {
  if (!scan || !count) return reportAndLog(ca, badArgument("scan"));
  *scan = scans.kEmptyScan;
  *count = 0;
  auto databases = withCurrentInstance([&](const Instance& instance) {
    auto listed = path ? listDatabasesAt(instance, path) : listDatabases(instance);
    // A database made without a path lies in the instance's home directory, and says so.
    if (!listed) return listed;
    for (DatabaseEntry& database : *listed) {
      if (database.type == DatabaseType::Indirect && database.path.empty()) {
        database.path = instance.homeDirectory();
      }
    }
    return listed;
  });
  if (databases.status().code() == SqlCode::NoDatabaseDirectory) {
    return report(ca, databases.status());
  }
  if (!databases) return reportAndLog(ca, databases.status());
  if (databases->empty() && warnWhenEmpty) return report(ca, {SqlCode::DatabaseDirectoryEmpty});
  return reportAndLog(ca, scans.open(std::move(*databases), scan, count));
}

Status checkWidths(const DatabaseEntry& database) {
  using Entry = sqle_database_entry;
  if (database.path.size() > sizeof Entry::path) return badArgument("path");
  if (database.comment.size() > sizeof Entry::comment) return badArgument("comment");
  if (database.principal.size() > sizeof Entry::principalName) return badArgument("principal");
  return {};
}

template <typename Work>
Status withDcsRecord(const sqle_dcs_record* record, Work work) {
  if (!record || record->id != kDcsRecordId) return badArgument("record");
  return withCurrentInstance(
      [&](const Instance& instance) { return work(instance, fieldText(record->localName)); });
}

}  // namespace

int sqlecadb_api(const char* name, const char* alias, char type, const char* nodeName,
                 const char* path, const char* comment, uint16_t authentication,
                 const char* principalName, sqlca* ca) {
  DatabaseEntry database{.type = type, .authentication = authentication};
  database.name = textOf(name);
  database.alias = textOf(alias);
  database.node = textOf(nodeName);
  database.path = textOf(path);
  database.comment = textOf(comment);
  database.principal = textOf(principalName);
  if (Status status = checkWidths(database); !status.ok()) return reportAndLog(ca, status);
  return reportAndLog(
      ca, withCurrentInstance([&](const Instance& at) { return addDatabase(at, database); }));
}

int sqleuncd_api(const char* alias, sqlca* ca) {
  const auto remove = [&](const Instance& at) { return removeDatabase(at, textOf(alias)); };
  return reportAndLog(ca, withCurrentInstance(remove));
}

int sqledosd_dx(const char* path, uint16_t* scan, int form, uint16_t* count, sqlca* ca) {
  if (form != kScanWithDcs) return reportAndLog(ca, badArgument("form"));
  return openScan(path, scan, count, /*warnWhenEmpty=*/true, ca);
}

int sqledgne_dx(uint16_t scan, const sqle_database_entry** entry, sqlca* ca) {
  return reportAndLog(ca, scans.next(scan, entry, renderWithDcs));
}

int sqledcls_dx(uint16_t scan, sqlca* ca) { return reportAndLog(ca, scans.close(scan)); }

int sqledosd_api(const char* path, uint16_t* scan, uint16_t* count, sqlca* ca) {
  return openScan(path, scan, count, /*warnWhenEmpty=*/false, ca);
}

int sqledgne_api(uint16_t scan, const sqle_database_entry** entry, sqlca* ca) {
  return reportAndLog(ca, scans.next(scan, entry, render));
}

int sqledcls_api(uint16_t scan, sqlca* ca) { return reportAndLog(ca, scans.close(scan)); }

int sqlegdad_api(const sqle_dcs_record* record, sqlca* ca) {
  const auto add = [&](const Instance& instance, std::string_view name) {
    DcsEntry entry;
    entry.name = name;
    entry.target = fieldText(record->targetName);
    entry.library = fieldText(record->arLibrary);
    entry.parameters = fieldText(record->parameters);
    entry.comment = fieldText(record->comment);
    return addDcsEntry(instance, entry);
  };
  return reportAndLog(ca, withDcsRecord(record, add));
}

int sqlegdel_api(const sqle_dcs_record* record, sqlca* ca) {
  return reportAndLog(ca, withDcsRecord(record, removeDcsEntry));
}

int sqlegdge_api(sqle_dcs_record* record, sqlca* ca) {
  const auto get = [&](const Instance& instance, std::string_view name) {
    const Outcome<DcsEntry> entry = findDcsEntry(instance, name);
    if (!entry) return entry.status();
    copyField(record->targetName, entry->target);
    copyField(record->arLibrary, entry->library);
    copyField(record->parameters, entry->parameters);
    copyField(record->comment, entry->comment);
    return Status();
  };
  return reportAndLog(ca, withDcsRecord(record, get));
}
