// The profile export: one file that lets another machine be configured as this one is.
#include <cstring>
#include <string>
#include <vector>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/group_writer.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/field.h"
#include "common/text.h"
#include "common/undo.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

constexpr uint32_t kExportOpenOptions =
    OpenOption::Create | OpenOption::Read | OpenOption::Write | OpenOption::Truncate;
constexpr uint32_t kExportPermissions = 0640;
constexpr size_t kApplicationLength = 35;
constexpr unsigned short kSatelliteNodeType = 5;

// Variables that belong to this machine; a template export leaves them out.
constexpr const char* kMachineVariables[] = {
    "VYRSYSTEM", "VYRADMINSERVER", "VYRCLIINIPATH",  "VYRDIRPATHNAME",    "VYRINSTPROF",
    "VYRPATH",   "VYRLIBPATH",     "VYRSATELLITEID", "TXMG_INSTALL_PATH",
};
constexpr size_t kGlobalOnly = 2;  // The first two are not excluded from the local group.

struct Switches {
  cfgExportMode mode = cfgExportMode::Template;
  bool configuration = false;
  bool localAppc = false;
  bool localNetbios = false;
  bool selected = true;
  bool nodesAndDatabases = false;
};

bool hasDatabases(const cfgExportData& request) {
  return request.databases && request.databases[0];
}

Switches switchesOf(const cfgExportData& request) {
  Switches s;
  switch (request.exportType) {
    case CFG_EXPORT_CUSTOM:
      s.mode = cfgExportMode::Custom;
      s.configuration = request.exportParms == 1;
      s.localAppc = request.exportLocalAPPC == 1;
      s.localNetbios = request.exportLocalNetBIOS == 1;
      s.nodesAndDatabases = hasDatabases(request);
      s.selected = request.exportParms || request.exportInstance || request.exportLocalAPPC ||
                   request.exportLocalNetBIOS || hasDatabases(request);
      return s;
    case CFG_EXPORT_CATALOG:
      s.mode = cfgExportMode::Catalog;
      s.nodesAndDatabases = true;
      return s;
    case CFG_EXPORT_FULL: s.mode = cfgExportMode::Full; break;
    default: s.mode = cfgExportMode::Template; break;
  }
  s.configuration = true;
  s.nodesAndDatabases = true;
  return s;
}

int openResult(int answer) {
  switch (answer) {
    case OsError::AccessDenied: return Result::OpenAccessDenied;
    case OsError::InUse: return Result::OpenInUse;
    case OsError::BadPath: return Result::OpenBadPath;
    case OsError::NotFound: return Result::OpenNotFound;
    default: return Result::FileFailed;
  }
}

bool excluded(const char* name, bool global) {
  const size_t first = global ? 0 : kGlobalOnly;
  for (size_t i = first; i < std::size(kMachineVariables); ++i) {
    if (sqlomcpi(name, kMachineVariables[i], 0) == 0) return true;
  }
  return false;
}

void writeRegistryGroup(GroupWriter& group, const char* groupName, const char* profile,
                        bool template_, bool global) {
  std::vector<char> name(kRegistryTextSize), value(kRegistryTextSize);
  bool headed = false;
  RegistryRequest request = RegistryRequest::First;
  while (sqloPRegValuePE(request, RegistryId::ByName, name.data(), value.data(), profile,
                         kAnyPartition) == RegistryResult::Ok) {
    request = RegistryRequest::Next;
    if (template_ && excluded(name.data(), global)) continue;
    if (!headed) group.header(groupName);
    headed = true;
    group.text(name.data(), value.data());
  }
  if (headed) group.line("");
}

std::string applicationText() {
  const sqlo_product* product = sqlo_my_product();
  const char* signature = sqlosignature();
  std::string text(textOf(product->name, sizeof product->name));
  text += ' ';
  text += signature[4];
  text += '.';
  text += signature[6];
  text += '.';
  text += signature[7];
  return text.substr(0, kApplicationLength);
}

class Export {
 public:
  Export(cfgIntCB* cb, cfgExportData& request, sqlca* ca)
      : cb_(cb),
        request_(request),
        ca_(ca),
        op_(ExchangeFunction::Export, CFG_SQLCA_CFGEXPRT, ca) {}

  int run();

 private:
  int writeDescription(GroupWriter& group);
  int writeConfiguration(char* buffer);
  int writeNodes(char* buffer);
  int writeDatabases(char* buffer);

  cfgIntCB* cb_;
  cfgExportData& request_;
  sqlca* ca_;
  Operation op_;
  Switches switches_;
  sqlo_file file_ = -1;
};

int Export::run() {
  switches_ = switchesOf(request_);
  cb_->setexportMode(switches_.mode);
  if (!switches_.selected) return op_.succeed();

  void* block = nullptr;
  if (const int answer = sqlogmblk(0, kExportBufferSize, 0, &block)) {
    op_.trace().logFailure(1, "sqlogmblk: rc = ", answer);
    return op_.fail(Result::NoMemory);
  }
  Undo releaseBlock([&] { sqlofmblkEx(block); });
  char* buffer = static_cast<char*>(block);

  if (const int answer = sqloopenp(request_.path, kExportOpenOptions, kExportPermissions, &file_);
      answer < 0) {
    op_.trace().logFailure(2, "Open file failed: rc = ", answer);
    op_.trace().logFailure(3, "File: ", request_.path);
    return op_.fail(openResult(answer));
  }
  int rc = 0;
  {
    Undo closeFile([&] {
      sqloclose(file_);
      if (rc) sqlodelete(request_.path);
    });
    GroupWriter first(cb_, file_, buffer, ca_);
    rc = writeDescription(first);
    if (!rc) rc = first.flush();
    if (!rc && switches_.configuration) rc = writeConfiguration(buffer);
    if (!rc && switches_.nodesAndDatabases) rc = writeNodes(buffer);
    if (!rc && switches_.localAppc) {
      rc = cfgWriteLocalAPPC(cb_, file_, &request_.localAPPC, buffer, ca_);
    }
    if (!rc && switches_.localNetbios) {
      rc = cfgWriteLocalNETBIOS(cb_, file_, request_.netbiosName, buffer, ca_);
    }
    if (!rc) rc = cfgWriteInstanceData(cb_, file_, buffer, ca_);
    if (!rc && switches_.nodesAndDatabases) rc = writeDatabases(buffer);
  }
  return op_.failed() ? op_.result() : op_.passOn(rc);
}

int Export::writeDescription(GroupWriter& group) {
  char system[kSystemNameSize] = {};
  const int answer = sqloLookupVariableEx(CFG_SYSTEM_NAME, system, sizeof system, nullptr,
                                          kAnyPartition, kAllRegistryLevels);
  if (answer == RegistryResult::NotSet) {
    system[0] = '\0';
  } else if (answer != RegistryResult::Ok) {
    op_.trace().logFailure(4, "Lookup system name failed: rc = ", answer);
    return op_.failLookup(CFG_SYSTEM_NAME, answer, Reason::SystemNameLookupFailed);
  }
  char instance[vyr::kShortNameSize] = {};
  if (const int rc = cb_->getCurrentInstance(instance)) return op_.fail(Result::Internal, rc);

  group.line(CFG_FILE_COMMENT);
  group.line("");
  group.header(CFG_PROGROUP_DESC);
  group.text(CFG_FILE_APPLICATION, applicationText());
  group.text(CFG_FILE_CONTENT, CFG_EXPORT_CONTENT);
  group.text(CFG_FILE_TYPE, CFG_EXPORT_APPLICATION);
  group.text(CFG_FILE_VERSION, CFG_VERSION_2_0);
  group.number(CFG_FILE_PLATFORM, sqlo_my_platform());
  group.text(CFG_SYSTEM_NAME, system);
  group.text(CFG_FILE_INSTANCE, instance);
  group.line("");
  if (switches_.configuration && switches_.mode != cfgExportMode::Custom) {
    const bool template_ = switches_.mode == cfgExportMode::Template;
    writeRegistryGroup(group, CFG_PROGROUP_REGGLOBAL, kGlobalProfile, template_, true);
    writeRegistryGroup(group, CFG_PROGROUP_REGLOCAL, instance, template_, false);
  }
  return group.result();
}

int Export::writeConfiguration(char* buffer) {
  cfgInstance* instance = cb_->findthisinstance();
  if (!instance) return op_.fail(Result::Internal, Reason::InstanceNotFound);
  cfgDBMCFG* current = instance->getcurdbmcfg();
  if (current->getrelease() == 0) {
    if (const int rc = cfgReadDBMConfig(cb_, ca_)) return op_.passOn(rc);
  }
  if (switches_.mode == cfgExportMode::Custom) {
    cfgDBMCFG custom;
    custom.setexport(new (std::nothrow) cfgDBMCFGExportParms);
    if (!custom.getexport()) return op_.fail(Result::NoMemory);
    current->compareupdaterequester(&request_.clientParms, &custom);
    return cfgWriteConfigParms(cb_, file_, &custom, buffer, ca_);
  }
  if (!current->getexport()) {
    current->setexport(new (std::nothrow) cfgDBMCFGExportParms);
    if (!current->getexport()) return op_.fail(Result::NoMemory);
  }
  current->getexport()->enableall(current->getnodetype());
  if (switches_.mode == cfgExportMode::Full) {
    if (current->getnodetype() == kSatelliteNodeType) current->disablennameparm();
  } else {
    current->disablespecificexportparms();
  }
  return cfgWriteConfigParms(cb_, file_, current, buffer, ca_);
}

int Export::writeNodes(char* buffer) {
  sqlca scratch{};
  cfgRefreshAdminNodeList(cb_, nullptr, &scratch);
  const bool full = switches_.mode == cfgExportMode::Full;
  auto writeList = [&](const cfgNodeList* nodes, CFG_NODETYPE kind) {
    for (cfgNode* node = nodes ? nodes->getFirstNode() : nullptr; node; node = node->next()) {
      char name[vyr::kShortNameSize];
      char comment[31];
      char protocol = 0;
      unsigned int admin = 0;
      void* record = nullptr;
      node->get(name, comment, &protocol, &admin, &record);
      if (!record) continue;
      if (node->getProtocol() == Protocol::Local && !full) continue;
      if (const int rc = cfgWriteNodeEntry(cb_, file_, node, kind, buffer, ca_)) return rc;
    }
    return 0;
  };
  if (const int rc = writeList(cb_->getAdminNodeList(), CFG_ADMIN_NODE)) return op_.passOn(rc);
  char current[vyr::kShortNameSize] = {};
  cb_->getCurrentInstance(current);
  cfgInstance* instance = nullptr;
  if (cb_->getInstanceList()) cb_->getInstanceList()->find(current, &instance);
  if (!instance) return 0;
  return op_.passOn(writeList(instance->getNodeList(), CFG_NODE));
}

int Export::writeDatabases(char* buffer) {
  for (cfgDatabase** entry = request_.databases; entry && *entry; ++entry) {
    if ((*entry)->isCataloged() != 1)
      return op_.fail(Result::Internal, Reason::DatabaseNotCataloged);
    if (const int rc = cfgWriteDBEntry(cb_, file_, *entry, buffer, ca_)) return op_.passOn(rc);
  }
  return 0;
}

}  // namespace
}  // namespace vyr

int cfgExport(cfgIntCB* cb, cfgExportData* request, sqlca* ca) {
  vyr::Export exporting(cb, *request, ca);
  return exporting.run();
}

int cfgExportAll(cfgIntCB* cb, cfgExportData* request, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ExportAll, CFG_SQLCA_CFGEXPRT, ca);
  cfgDBList tree{};
  if (const int rc = cfgBldInstDBTree(cb, 1, &tree, ca)) return op.passOn(rc);
  cfgDatabaseList copies;
  for (cfgNode* node = tree.firstNode; node; node = node->next()) {
    for (cfgDatabase* database = node->getDBList() ? node->getDBList()->getFirstDatabase()
                                                   : nullptr;
         database; database = database->next()) {
      cfgDatabase* copy = copies.add();
      if (!copy) return op.fail(Result::NoMemory);
      *copy = *database;
    }
  }
  const size_t count = static_cast<size_t>(copies.getNumberOfEntries());
  void* block = nullptr;
  if (sqlogmblk(0, (count + 1) * sizeof(cfgDatabase*), 0, &block)) return op.fail(Result::NoMemory);
  auto** entries = static_cast<cfgDatabase**>(block);
  size_t at = 0;
  for (cfgDatabase* copy = copies.getFirstDatabase(); copy; copy = copy->next())
    entries[at++] = copy;
  entries[at] = nullptr;
  request->databases = entries;
  const int rc = cfgExport(cb, request, ca);
  request->databases = nullptr;
  sqlofmblkEx(block);
  return op.passOn(rc);
}

int cfgWriteToEndOfFile(cfgIntCB*, int file, const char* text, uint32_t length, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::WriteToEndOfFile, "cfgwtofl", ca);
  if (const int answer = sqlochgfileptr(file, 0, SeekOrigin::End, nullptr)) {
    op.trace().logFailure(1, "Change file pointer position failed: rc = ", answer);
    return op.fail(Result::FileFailed);
  }
  size_t written = 0;
  const int answer = sqlowrite(file, text, length, &written);
  if (answer || written != length) {
    op.trace().logFailure(2, "Write to file failed: rc = ", answer);
    return op.fail(Result::ProfileWriteFailed);
  }
  return 0;
}

int cfgDelGroupFromFile(cfgIntCB*, const char* path, const char* group, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::DelGroupFromFile, "cfgdelgp", ca);
  const vyr::ProfileNames keys = vyr::readProfileNames(path, group);
  if (keys.noMemory) {
    op.trace().logFailure(1, "sqlogmblk: rc = ", keys.memoryAnswer);
    return op.fail(Result::NoMemory);
  }
  if (keys.count == 0) return op.fail(Result::FileFailed);
  if (keys.count < 0) return op.fail(Result::FileFailed);
  for (const std::string& key : keys.names) {
    if (CLI_iniWriteStr(path, group, key.c_str(), nullptr, 0) != 0) {
      return op.fail(Result::ProfileWriteFailed);
    }
  }
  return 0;
}
