// Taking a database, or a node with its databases, out of the directories.
#include <vector>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/database_entry.h"
#include "cfgapi/core/operations.h"
#include "common/undo.h"

using namespace vyr;

int cfgUncatalogDB(cfgIntCB* cb, cfgUncatDB* request, sqlca* ca) {
  Operation op(Function::UncatalogDB, CFG_SQLCA_CFGUCDB, ca);
  cfgInstance* current = nullptr;
  const Undo reportFirstNode([&] {
    if (request) request->firstNode = firstNodeOf(current);
  });
  if (const int rc = findCurrentInstance(*cb, op, &current)) return rc;
  if (!request) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgNodeList* nodes = current->getNodeList();
  if (!nodes) return op.fail(Result::Internal, Reason::NoNodeList);
  cfgDatabase* database = request->database;
  if (!database) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgNode* node = database->getNode();
  if (!node) return op.fail(Result::Internal, Reason::DatabaseWithoutNode);
  cfgDatabaseList* databases = node->getDBList();
  if (!databases) return op.fail(Result::Internal, Reason::NodeWithoutDatabases);
  if (database->getAlias()[0] == '\0' || database->getName()[0] == '\0') {
    return op.fail(Result::Internal, Reason::BadValue);
  }

  const bool onlyDatabase =
      databases->getFirstDatabase() == database && databases->getLastDatabase() == database;
  bool nodeUncataloged = false;
  if (onlyDatabase && node->isCataloged() == 1 && request->uncatalogNode == 1) {
    if (const int rc = node->uncatalog(ca)) return op.passOn(rc);
    nodeUncataloged = true;
  }
  if (const int rc = uncatalogDatabaseEntry(cb, *database, ca)) {
    if (nodeUncataloged) {
      sqlca scratch{};
      node->catalog(&scratch);
    }
    return op.passOn(rc);
  }

  if (const int rc = databases->removeByEntryPointer(database)) {
    return op.fail(Result::Internal, rc);
  }
  if (databases->getNumberOfEntries() == 0) {
    delete databases;
    node->setDBList(nullptr);
  }
  if (nodeUncataloged) {
    if (const int rc = nodes->removeByEntryPointer(node)) return op.fail(Result::Internal, rc);
  }
  return op.succeed();
}

namespace {

// The databases that a cascade has taken out, until they are gone for good or put back.
class HeldDatabases {
 public:
  HeldDatabases(cfgIntCB* cb, cfgNode& node) : cb_(cb), node_(node) {}
  HeldDatabases(const HeldDatabases&) = delete;
  HeldDatabases& operator=(const HeldDatabases&) = delete;
  // Unless dismissed, every held database is catalogued again with its own authentication and
  // goes back to the node. Their DCS entries are not restored.
  ~HeldDatabases() {
    if (!restore_) return;  // The node may be gone.
    cfgDatabaseList* target = node_.getDBList();
    if (!target) return;
    // The held entries come first, then those that the cascade did not reach: the order of
    // before, in which each entry's kept `next` is right again.
    std::vector<cfgDatabase*> order;
    cfgDatabase* d = held_.getFirstDatabase();
    for (int i = 0; i < held_.getNumberOfEntries(); ++i, d = d->next()) order.push_back(d);
    const size_t heldCount = order.size();
    for (d = target->getFirstDatabase(); d; d = d->next()) order.push_back(d);

    for (size_t i = 0; i < order.size(); ++i) {
      if (i < heldCount) {
        sqlca scratch{};
        order[i]->catalog(cb_, order[i]->getAuthentication(), &scratch);
        held_.removeNoDelete(order[i]);
      } else {
        target->removeNoDelete(order[i]);
      }
    }
    for (cfgDatabase* database : order) target->addOld(database);
  }

  cfgDatabaseList& list() { return held_; }
  void dismiss() { restore_ = false; }

 private:
  cfgIntCB* cb_;
  cfgNode& node_;
  cfgDatabaseList held_;
  bool restore_ = true;
};

}  // namespace

int cfgUncatalogNode(cfgIntCB* cb, cfgUncatNode* request, sqlca* ca) {
  Operation op(Function::UncatalogNode, CFG_SQLCA_CFGUCND, ca);
  cfgInstance* current = nullptr;
  if (const int rc = findCurrentInstance(*cb, op, &current)) return rc;
  cfgNodeList* nodes = current->getNodeList();
  if (!nodes) return op.fail(Result::Internal, Reason::NoNodeListToUncatalog);
  if (!request || !request->node) return op.fail(Result::Internal, Reason::MissingArgument);
  cfgNode& node = *request->node;
  cfgDatabaseList* databases = node.getDBList();

  HeldDatabases held(cb, node);
  if (request->cascade == 1 && databases && databases->getNumberOfEntries() > 0) {
    for (cfgDatabase* d = databases->getFirstDatabase(); d;) {
      if (const int rc = uncatalogDatabaseEntry(cb, *d, ca)) return op.passOn(rc);
      // An unlinked entry keeps its `next`, so the walk goes on from it.
      if (const int rc = databases->removeNoDelete(d)) return op.fail(Result::Internal, rc);
      cfgDatabase* following = d->next();
      if (const int rc = held.list().addOld(d)) return op.fail(Result::Internal, rc);
      d = following;
    }
  }
  if (const int rc = node.uncatalog(ca)) return op.passOn(rc);
  held.dismiss();
  if (const int rc = nodes->removeByEntryPointer(&node)) return op.fail(Result::Internal, rc);
  return op.succeed();
}
