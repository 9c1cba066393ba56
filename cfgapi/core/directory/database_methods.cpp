// A database's own entry in the database directory, and the DCS directory.
#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/database_entry.h"
#include "cfgapi/core/operations.h"

using namespace vyr;

namespace {

sqle_dcs_record dcsKey(const char* localName) {
  sqle_dcs_record record{};
  record.id = kDcsRecordId;
  copyField(record.localName, textOf(localName));
  return record;
}

}  // namespace

int cfgDatabase::catalog(cfgIntCB*, unsigned short authentication, sqlca* ca) {
  Operation op(Function::DatabaseCatalog, CFG_SQLCA_CFGCATD, ca);
  if (cataloged_ == 1) return op.fail(Result::Internal, Reason::DatabaseCataloged);
  std::string nodeName;
  const bool local =
      node_ && node_->getProtocol() == Protocol::Local && type_ == DatabaseType::Indirect;
  if (!local && node_) nodeName = directoryName(node_->getName());

  const int rc = sqlecadb_api(name_, alias_, type_, nodeName.c_str(), path_, comment_,
                              authentication, principalName_, ca);
  int result = rc;
  if (ca->sqlcode != 0) {
    op.trace().logFailure(1, "Catalog Database sqlcode: \n", ca->sqlcode);
    result = ca->sqlcode < 0 ? Result::ClientError : Result::ClientWarning;
  }
  if (result >= 0) {
    authentication_ = authentication;
    cataloged_ = 1;
  }
  return op.passOn(result);
}

int cfgDatabase::uncatalog(cfgIntCB*, sqlca* ca) {
  Operation op(Function::DatabaseUncatalog, CFG_SQLCA_CFGUCATD, ca);
  if (cataloged_ != 1) return op.fail(Result::Internal, Reason::DatabaseNotCataloged);
  sqleuncd_api(directoryName(alias_).c_str(), ca);
  int result = Result::Ok;
  if (ca->sqlcode > 0) {
    result = Result::ClientWarning;
  } else if (ca->sqlcode < 0 && ca->sqlcode != SqlCode::UnknownAlias) {
    result = Result::ClientError;
  }
  if (result == Result::Ok) cataloged_ = 0;
  return op.passOn(result);
}

int cfgCatalogDCS(cfgIntCB*, const char* localName, cfgDCS* dcs, sqlca* ca) {
  Operation op(Function::CatalogDCS, CFG_SQLCA_CFGCDCS, ca);
  if (!dcs) return op.fail(Result::Internal, Reason::MissingArgument);
  sqle_dcs_record record = dcsKey(localName);
  if (const int rc = dcs->get(record.targetName, record.arLibrary, record.parameters)) {
    return op.fail(Result::Internal, rc);
  }
  if (const int rc = dcs->getdcsComment(record.comment)) return op.fail(Result::Internal, rc);
  sqlegdad_api(&record, ca);
  return op.passOn(ca->sqlcode != 0 ? Result::ClientError : Result::Ok);
}

int cfgUncatalogDCS(cfgIntCB*, const char* localName, sqlca* ca) {
  Operation op(Function::UncatalogDCS, nullptr, ca);
  const sqle_dcs_record record = dcsKey(localName);
  const int rc = sqlegdel_api(&record, ca);
  if (ca->sqlcode == 0) return op.passOn(rc);
  if (ca->sqlcode > 0 || ca->sqlcode == SqlCode::UnknownDcsEntry ||
      ca->sqlcode == SqlCode::NoDcsDirectory) {
    return op.succeed();
  }
  return op.passOn(Result::ClientError);
}

int cfgGetDCSEntry(cfgIntCB*, cfgDCSData* request, sqlca* ca) {
  Operation op(Function::GetDCSEntry, nullptr, ca);
  if (!request || !request->catalog || !request->catalog->data) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  cfgDBData& data = *request->catalog->data;
  if (data.dcsFlag == 0) return op.succeed();
  sqle_dcs_record record = dcsKey(data.dbName);
  sqlegdge_api(&record, ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);

  cfgDCS entry;
  entry.set(record.targetName, record.arLibrary, record.parameters);
  char slot[sizeof record.parameters] = {};
  entry.getParm(cfgDCS::kChangePasswordSlot, slot);
  copyField(request->chgPwdSdn, fieldText(slot));
  copyBetween(data.dcsParms, record.parameters);
  return op.succeed();
}

int cfgUpdDCSEntry(cfgIntCB*, cfgDCSData* request, sqlca* ca) {
  Operation op(Function::UpdDCSEntry, nullptr, ca);
  if (!request || !request->catalog || !request->catalog->data) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  cfgDBData& data = *request->catalog->data;
  if (data.dcsFlag == 0) return op.succeed();
  cfgDCS entry;
  entry.set(data.dcsTarget, data.dcsArLib, data.dcsParms);
  entry.setParm(cfgDCS::kChangePasswordSlot, std::string(fieldText(request->chgPwdSdn)).c_str());
  entry.get(data.dcsTarget, data.dcsArLib, data.dcsParms);
  return op.succeed();
}

namespace vyr {

bool hasDcsEntry(const cfgDatabase& database) {
  return database.isDCS() == 1 && database.getType() != DatabaseType::Ldap;
}

int uncatalogDatabaseEntry(cfgIntCB* cb, cfgDatabase& database, sqlca* ca) {
  const bool dcs = hasDcsEntry(database);
  if (dcs) {
    if (const int rc = cfgUncatalogDCS(cb, database.getName(), ca)) return rc;
  }
  const int rc = database.uncatalog(cb, ca);
  if (rc != 0 && dcs) {
    sqlca scratch{};
    cfgCatalogDCS(cb, database.getName(), database.getDCS(), &scratch);
  }
  return rc;
}

}  // namespace vyr
