// The local instances, and the control block's lists and trees as the front ends see them.
#include <cstring>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/operations.h"

using namespace vyr;

namespace {
constexpr char kAdminServerVariable[] = "VYRADMINSERVER";
}

// Sorts the registered instance names into two lists: the admin server's goes to a list handed to
// the control block, the others to the caller's. With names A, B and ADM, and ADM as the admin
// server, `list` gains two entries, `admins` one, and `counted` is 2.
int cfgGetLocalInstances(cfgIntCB* cb, cfgInstanceList* list, sqlca* ca) {
  Operation op(Function::GetLocalInstances, CFG_SQLCA_CFGGLINS, ca);
  char adminServer[kInstanceNameSize] = {};
  const int lookup = sqloLookupVariableEx(kAdminServerVariable, adminServer, sizeof adminServer,
                                          nullptr, kAnyPartition, kAllRegistryLevels);
  if (lookup != RegistryResult::Ok && lookup != RegistryResult::NotSet) {
    op.trace().logFailure(1, "Lookup admin server failed: rc = ", lookup);
    return op.failLookup(kAdminServerVariable, lookup, Reason::AdminServerLookupFailed);
  }
  if (lookup == RegistryResult::NotSet) adminServer[0] = '\0';
  cfgInstanceList* admins = nullptr;
  if (lookup == RegistryResult::Ok) {
    admins = new (std::nothrow) cfgInstanceList;
    if (!admins) return op.fail(Result::NoMemory);
    // Only a refused list is deleted here. Once the control block has accepted it, later failures
    // must leave it alone, although it may be partly filled.
    if (const int rc = cb->setAdminInstList(admins)) {
      delete admins;
      return op.fail(Result::Internal, rc);
    }
  }

  char name[kInstanceNameSize] = {};
  int counted = 0;
  // First starts the enumeration and Next continues it, both writing into the same buffer, so each
  // name has to be stored in an instance before the next call.
  int rc = sqloPRegProfilePE(RegistryRequest::First, name, kAnyPartition);
  for (; rc == RegistryResult::Ok;
       rc = sqloPRegProfilePE(RegistryRequest::Next, name, kAnyPartition)) {
    const bool isAdmin = admins && std::strcmp(name, adminServer) == 0;
    cfgInstance* instance = isAdmin ? admins->add() : list->add();
    if (!instance) return op.fail(Result::NoMemory);
    instance->setLocal(name);
    if (!isAdmin) ++counted;
  }
  // The loop ends on anything but Ok, so the normal end must be told from an error. An enumeration
  // that ends normally without a single instance fails here too; entries already added stay in
  // their lists.
  if (rc != RegistryResult::NoMoreEntries ||
      counted + (admins ? admins->getNumberOfEntries() : 0) == 0) {
    op.trace().logFailure(2, "Get instance name failed: rc = ", rc);
    return op.fail(Result::Internal, Reason::InstanceNameUnreadable);
  }
  // Reached when the admin server is the only instance: `counted` is 0 but `admins` holds 1, so
  // the check above passes and this one gives its own reason.
  if (counted == 0) return op.fail(Result::Internal, Reason::NoInstanceList);
  return op.succeed();
}

// Both answers are cleared first, and the first instance is filled in before the current one is
// looked up. A failure in that lookup therefore leaves `firstInstance` set and `currentInstance`
// null.
int cfgGetInstanceList(cfgIntCB* cb, cfgInstList* request, sqlca* ca) {
  Operation op(Function::GetInstanceList, CFG_SQLCA_CFGGILST, ca);
  request->firstInstance = request->currentInstance = nullptr;
  cfgInstanceList* instances = cb->getInstanceList();
  if (!instances) return op.fail(Result::Internal, Reason::NoInstanceList);
  if (!instances->getFirstInstance()) return op.fail(Result::Internal, Reason::InstanceNotFound);
  request->firstInstance = instances->getFirstInstance();
  char name[kInstanceNameSize] = {};
  if (const int rc = cb->getCurrentInstance(name)) return op.fail(Result::Internal, rc);
  // find returns nonzero only for a null result pointer. A name without a match comes back as 0
  // with a null instance, which is why the pointer is tested separately.
  if (const int rc = instances->find(name, &request->currentInstance)) {
    return op.fail(Result::Internal, rc);
  }
  if (!request->currentInstance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  return op.succeed();
}

// Needs no first instance, unlike cfgGetInstanceList: an empty list simply yields no match and
// ends as InstanceNotFound.
int cfgGetCurrentInstance(cfgIntCB* cb, cfgCurrentInstance* request, sqlca* ca) {
  Operation op(Function::GetCurrentInstance, CFG_SQLCA_CFGGCINS, ca);
  request->instance = nullptr;
  cfgInstanceList* instances = cb->getInstanceList();
  if (!instances) return op.fail(Result::Internal, Reason::NoInstanceList);
  char name[kInstanceNameSize] = {};
  if (const int rc = cb->getCurrentInstance(name)) return op.fail(Result::Internal, rc);
  if (const int rc = instances->find(name, &request->instance)) {
    return op.fail(Result::Internal, rc);
  }
  if (!request->instance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  return op.succeed();
}

// Accepts just the two tree types; another value is refused before the control block is touched.
int cfgDeleteList(cfgIntCB* cb, cfgListType* request, sqlca* ca) {
  Operation op(Function::DeleteList, CFG_SQLCA_CFGDLIST, ca);
  switch (request->listType) {
    case CFG_PROFILE_TREE: cb->deleteProfileTree(); break;
    case CFG_DISCOVER_TREE: cb->deleteDiscoverTree(); break;
    default: return op.fail(Result::Internal, Reason::BadRequest);
  }
  return op.succeed();
}

// Takes a workstation out of the profile or discover tree, uncataloguing its admin node first
// where it has one. If the uncataloguing fails, the tree is still unchanged. The answers are the
// new heads of the lists, for the front end to redraw from.
int cfgRemoveWkstnEntry(cfgIntCB* cb, cfgRemoveWkstnEntryData* request, sqlca* ca) {
  Operation op(Function::RemoveWkstnEntry, CFG_SQLCA_CFGRWENT, ca);
  request->firstWorkstation = nullptr;
  request->firstAdminNode = nullptr;
  if (request->listType != CFG_PROFILE_TREE && request->listType != CFG_DISCOVER_TREE) {
    return op.fail(Result::Internal, Reason::BadRequest);
  }
  cfgWorkstationList* tree =
      request->listType == CFG_PROFILE_TREE ? cb->getProfileTree() : cb->getDiscoverTree();
  cfgWorkstation* workstation = request->workstation;
  if (!workstation) return op.fail(Result::Internal, Reason::MissingArgument);

  const cfgInstance* admin = workstation->getAdminInstance();
  char adminNode[9] = {};
  // For a profile tree, or a workstation without an admin instance, `adminNode` stays empty and
  // the whole uncatalogue step is skipped.
  if (request->listType == CFG_DISCOVER_TREE && admin) {
    if (const int rc = admin->getAdminNodeName(adminNode)) return op.fail(Result::Internal, rc);
  }
  if (adminNode[0] != '\0') {
    cfgNodeList* nodes = cb->getAdminNodeList();
    if (!nodes) return op.fail(Result::Internal, Reason::MissingArgument);
    cfgNode* node = nullptr;
    // find shortens its key in place at a blank, so it is given this local copy of the name.
    if (const int rc = nodes->find(adminNode, &node)) return op.fail(Result::Internal, rc);
    if (!node) return op.fail(Result::Internal, Reason::MissingArgument);
    cfgUnCatAdminNodeData uncatalog{node};
    if (const int rc = cfgUnCatAdminNode(cb, &uncatalog, ca)) return op.passOn(rc);
    // The list is fetched again from the control block, so that the answer shows its state after
    // the uncataloguing; it is null when no list or no node is left.
    request->firstAdminNode =
        cb->getAdminNodeList() ? cb->getAdminNodeList()->getFirstNode() : nullptr;
  }
  // Compares addresses, not names, so another workstation of the same name does not count. A null
  // tree gives no match and ends as NotInList.
  cfgWorkstation* held = nullptr;
  for (cfgWorkstation* w = tree ? tree->getFirstWorkstation() : nullptr; w && !held;
       w = w->next()) {
    if (w == workstation) held = w;
  }
  if (!held) return op.fail(Result::Internal, Result::NotInList);
  // This must come before the removal, which destroys the workstation that `held` points to.
  cb->forgetWorkstation(held);
  if (const int rc = tree->removeByEntryPointer(held)) return op.fail(Result::Internal, rc);
  request->firstWorkstation = tree->getFirstWorkstation();
  return op.succeed();
}
