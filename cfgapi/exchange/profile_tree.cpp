// The profile and discover trees: which files a request names, and which reader reads each.
#include "cfgapi/exchange/profile_tree.h"

#include <cstring>
#include <string>
#include <string_view>

#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

// The size of one search batch. readPattern takes a batch with fewer entries as the last one.
constexpr uint32_t kSearchEntries = 5;
// Counts the terminator, so a path may have at most 255 characters.
constexpr size_t kPathSize = 256;

// The whole text has to match, case included; anything else, an empty text too, is
// CFG_PROFILE_OTHER.
int kindOf(std::string_view content) {
  if (content == CFG_SERVER_CONTENT) return CFG_PROFILE_SERVER;
  if (content == CFG_HOST_CONTENT) return CFG_PROFILE_HOST;
  if (content == CFG_EXPORT_CONTENT) return CFG_PROFILE_EXPORTED;
  return CFG_PROFILE_OTHER;
}

// Carries one request from the choice of tree to the result. run and runFile both leave through
// finish, which settles the flag and the request's pointers. The tree and the administration list
// are stored in the control block as soon as they are made; this class keeps only plain pointers
// and does not delete them.
class TreeBuild {
 public:
  TreeBuild(cfgIntCB* cb, int listType, cfgProfile& request, sqlca* ca)
      : cb_(cb),
        listType_(listType),
        request_(request),
        ca_(ca),
        op_(ExchangeFunction::BldProfileTree, CFG_SQLCA_CFGBPTRE, ca) {}

  int run();
  // One file by its path, in replace mode.
  int runFile(const std::string& path);

 private:
  int takeTree();
  int readNames(std::string_view directory, std::string_view names);
  int readPattern(const std::string& directory, std::string_view pattern);
  int readFile(const std::string& path);
  int finish(int rc);

  cfgIntCB* cb_;
  int listType_;
  cfgProfile& request_;
  sqlca* ca_;
  Operation op_;
  cfgWorkstationList* tree_ = nullptr;
  cfgInstanceList* admin_ = nullptr;
};

int TreeBuild::run() {
  request_.firstWorkstation = nullptr;
  request_.firstAdminInstance = nullptr;
  if ((request_.mode != 1 && request_.mode != 2) || (listType_ != 1 && listType_ != 2)) {
    return finish(op_.fail(Result::Internal, Reason::BadRequest));
  }
  // After a successful build the flag stays set, so that the first cfgCatalogDB catalogues the
  // administration nodes; finish clears it on failure.
  cb_->setReadProfileInProgress(1);
  if (const int rc = takeTree()) return finish(rc);
  const std::string_view list = textOf(request_.fileList);
  // Everything up to the last slash is the directory, then one character is skipped and the names
  // follow. In "/tmp/ a.prf b*.prf" the slash is at 4, the directory is "/tmp/" and the names
  // start at 6.
  const size_t slash = list.rfind('/');
  // The size test comes first because substr throws when its start lies past the end.
  if (slash == std::string_view::npos || slash + 2 > list.size() ||
      trim(list.substr(slash + 2), " ").empty()) {
    return finish(op_.fail(Result::Internal, Reason::BadRequest));
  }
  return finish(readNames(list.substr(0, slash + 1), list.substr(slash + 2)));
}

// Mode and list type are not checked here; buildTreeOfFile sets the mode, and a list type other
// than 1 means the discover tree.
int TreeBuild::runFile(const std::string& path) {
  request_.firstWorkstation = nullptr;
  request_.firstAdminInstance = nullptr;
  cb_->setReadProfileInProgress(1);
  if (const int rc = takeTree()) return finish(rc);
  return finish(readFile(path));
}

// Mode 1 empties the chosen tree and replaces the administration list; otherwise new entries join
// what is there. Missing lists are created in either mode.
int TreeBuild::takeTree() {
  tree_ = listType_ == 1 ? cb_->getProfileTree() : cb_->getDiscoverTree();
  if (tree_ && request_.mode == 1) tree_->removeAll();
  if (!tree_) {
    tree_ = new (std::nothrow) cfgWorkstationList;
    if (!tree_) return op_.fail(Result::NoMemory);
    if (listType_ == 1) {
      cb_->setProfileTree(tree_);
    } else {
      cb_->setDiscoverTree(tree_);
    }
  }
  admin_ = cb_->getAdminInstList();
  if (admin_ && request_.mode == 1) {
    // The workstations of both trees refer to these instances; they go with the list.
    for (cfgWorkstationList* tree : {cb_->getProfileTree(), cb_->getDiscoverTree()}) {
      // One administration list serves both trees, so the tree that is not being rebuilt keeps its
      // workstations but loses their instances. This must precede the deletion, or they would
      // point at freed entries.
      for (cfgWorkstation* w = tree ? tree->getFirstWorkstation() : nullptr; w; w = w->next()) {
        w->setAdminInstance(nullptr);
      }
    }
    cb_->deleteAdminInstList();
    admin_ = nullptr;
  }
  if (!admin_) {
    admin_ = new (std::nothrow) cfgInstanceList;
    if (!admin_) return op_.fail(Result::NoMemory);
    cb_->setAdminInstList(admin_);
  }
  return 0;
}

// A pattern without a match does not stop the loop, and a later name overwrites its result:
// "x*.prf a.prf" succeeds if only a.prf exists, while "a.prf x*.prf" ends with NoProfileMatched.
// Other errors return at once.
int TreeBuild::readNames(std::string_view directory, std::string_view names) {
  int rc = 0;
  for (const std::string_view name : words(names)) {
    if (name.find('*') != std::string_view::npos) {
      rc = readPattern(std::string(directory), name);
    } else {
      rc = readFile(std::string(directory) + std::string(name));
    }
    if (rc && rc != Result::NoProfileMatched) return rc;
  }
  return rc;
}

int TreeBuild::readPattern(const std::string& directory, std::string_view pattern) {
  const std::string full = directory + std::string(pattern);
  if (full.size() >= kPathSize) return op_.fail(Result::Internal, Reason::BadRequest);
  sqlo_find_entry entries[kSearchEntries];
  sqlo_find_handle search = nullptr;
  uint32_t count = kSearchEntries;
  // count goes in as the room in entries and comes back as the number filled, so it is set again
  // before each further call.
  int answer = sqlofindf2(full.c_str(), &search, entries, &count, kFindAnyEntry);
  if (answer == OsError::EndOfFile || answer == OsError::NoSuchDirectory) {
    return Result::NoProfileMatched;  // Reported only when it is the last name's result.
  }
  if (answer) return op_.fail(Result::Internal, Reason::ProfileSearchFailed);
  int rc = 0;
  for (;;) {
    // The found names are joined to the directory again before reading, and the first file that
    // fails ends the search.
    for (uint32_t i = 0; i < count && !rc; ++i) rc = readFile(directory + entries[i].name);
    // With seven matches the batches hold 5 and 2, and the short one ends the loop. With exactly
    // five, another call is needed and answers EndOfFile.
    if (rc || count < kSearchEntries) break;
    count = kSearchEntries;
    answer = sqlofindn2(search, entries, &count, kFindAnyEntry);
    if (answer == OsError::EndOfFile) break;
    if (answer) {
      rc = op_.fail(Result::Internal, Reason::ProfileSearchFailed);
      break;
    }
  }
  // The loop is left by break so that the search is closed after an error too. A failed close is
  // reported only if nothing failed before it.
  if (sqlofindclose(search) && !rc) rc = op_.fail(Result::Internal, Reason::ProfileSearchFailed);
  return rc;
}

int TreeBuild::readFile(const std::string& path) {
  if (path.size() >= kPathSize) return op_.fail(Result::Internal, Reason::BadRequest);
  // A fresh start of the reader for every file, then that file's kind.
  CLI_iniTerm();
  const ProfileValue content =
      readProfileValue(path.c_str(), CFG_FILE_HEADER, CFG_FILE_CONTENT, kFileContentSize);
  // A file without the content key fails with FileFailed, and one with an unknown content with
  // BadProfile; cfgGetFileType answers BadProfile for both.
  if (content.count <= 0) return op_.fail(Result::FileFailed);
  switch (kindOf(content.text)) {
    // Of the three readers only this one is handed the administration instance list.
    case CFG_PROFILE_SERVER: return cfgBldSfaProfile(cb_, path.c_str(), tree_, admin_, ca_);
    case CFG_PROFILE_HOST: return cfgBldHostProfile(cb_, path.c_str(), tree_, ca_);
    case CFG_PROFILE_EXPORTED: return cfgBldExportProfile(cb_, path.c_str(), tree_, ca_);
    default: return op_.fail(Result::BadProfile);
  }
}

int TreeBuild::finish(int rc) {
  if (rc) cb_->setReadProfileInProgress(0);
  // Set on failure as well, so the caller can see what was read before the error.
  request_.firstWorkstation = tree_ ? tree_->getFirstWorkstation() : nullptr;
  request_.firstAdminInstance = admin_ ? admin_->getFirstInstance() : nullptr;
  // A warning of this build's own is reported like its failures.
  if (rc == Result::NoProfileMatched && !op_.failed()) return op_.fail(rc);
  // A failure already recorded by this operation is returned as it is; a result from one of the
  // readers is passed on through the operation.
  return op_.failed() ? rc : op_.passOn(rc);
}

}  // namespace

// The request is local and its first-entry pointers are dropped, so the caller finds the tree
// through the control block.
int buildTreeOfFile(cfgIntCB* cb, int listType, const std::string& path, sqlca* ca) {
  cfgProfile request{};
  request.mode = 1;
  TreeBuild build(cb, listType, request, ca);
  return build.runFile(path);
}

}  // namespace vyr

int cfgBldProfileTree(cfgIntCB* cb, int listType, cfgProfile* request, sqlca* ca) {
  vyr::TreeBuild build(cb, listType, *request, ca);
  return build.run();
}

int cfgGetFileType(cfgIntCB*, cfgFileType* request, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::GetFileType, CFG_SQLCA_CFGGFTYP, ca);
  // The kind is kept across the memset, which clears nine consecutive 32-bit fields from
  // hasDBMConfig on. If the content cannot be read, the caller's kind is still in place.
  const int32_t kind = request->fileKind;
  std::memset(&request->hasDBMConfig, 0, sizeof(int32_t) * 9);
  request->fileKind = kind;
  const vyr::ProfileValue content = vyr::readProfileValue(request->path, CFG_FILE_HEADER,
                                                          CFG_FILE_CONTENT, vyr::kFileContentSize);
  if (content.count <= 0) return op.fail(Result::BadProfile);
  request->fileKind = vyr::kindOf(content.text);
  if (request->fileKind == CFG_PROFILE_OTHER) return op.fail(Result::BadProfile);
  // A host profile succeeds with its flags at zero, without a look at its groups.
  if (request->fileKind == CFG_PROFILE_HOST) return 0;
  const vyr::ProfileNames groups = vyr::readProfileNames(request->path, nullptr);
  if (groups.noMemory) return op.fail(Result::NoMemory);
  if (groups.count <= 0) return op.fail(Result::BadProfile);
  const struct {
    const char* prefix;
    int32_t* flag;
  } kFlags[] = {
      {CFG_DB_PREFIX, &request->hasDatabases},
      {CFG_PROGROUP_NODE, &request->hasNodes},
      {CFG_PROGROUP_CLI_ODBC, &request->hasCLIODBC},
      {CFG_PROGROUP_ADMINNODE, &request->hasAdminNodes},
      {CFG_PROGROUP_APPC, &request->hasLocalAPPC},
      {CFG_PROGROUP_NETBIOS, &request->hasLocalNetBIOS},
      {CFG_PROGROUP_COMMON_ODBC, &request->hasCommonODBC},
      {CFG_PROGROUP_DBMCFG, &request->hasDBMConfig},
      {CFG_PROGROUP_REGLOCAL, &request->hasRegistry},
      {CFG_PROGROUP_REGGLOBAL, &request->hasRegistry},
  };
  for (const std::string& group : groups.names) {
    for (const auto& flag : kFlags) {
      // The part after ">" is ignored: "NODE>inst1:n1" sets hasNodes. Repeated groups set the same
      // flag again, and groups not in the table are passed over.
      if (vyr::equalsIgnoreCase(vyr::groupPrefix(group), flag.prefix)) *flag.flag = 1;
    }
  }
  return 0;
}

int cfgAddWorkstation(cfgIntCB*, cfgWorkstationList* list, const char* system, const char* nodeName,
                      cfgWorkstation** added, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddWorkstation, CFG_SQLCA_CFGADDWK, ca);
  *added = list->add();
  if (!*added) return op.fail(Result::NoMemory);
  auto* instances = new (std::nothrow) cfgInstanceList;
  if (!instances) {
    // Takes the new entry out again, so a failure leaves the list without a workstation that has
    // no instance list.
    list->removeByEntryPointer(*added);
    *added = nullptr;
    return op.fail(Result::NoMemory);
  }
  (*added)->set(system, instances);
  (*added)->setNodeName(nodeName ? nodeName : "");
  return 0;
}
