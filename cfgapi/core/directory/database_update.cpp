// Changing a catalogued database: out with the old entry, in with the new one.
#include <cstring>
#include <memory>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/database_entry.h"
#include "cfgapi/core/model/record_copy.h"
#include "cfgapi/core/operations.h"

using namespace vyr;

namespace {

// What the old entry was, so that a refused new one does not lose it.
class OldEntry {
 public:
  OldEntry(const cfgDatabase& database, bool nodeGoes) : node_(database.getNode()) {
    database_ = database;
    if (node_) copyField(nodeName_, textOf(node_->getName()));
    if (!nodeGoes || !node_) return;
    copyOfNode_ = std::make_unique<cfgNode>();
    copyOfNode_->set(node_->getName(), node_->getComment(), node_->getProtocol(),
                     node_->isAdminNode(), 0, 0, node_->getPlatform(), copyProtocolRecord(*node_));
    copyOfNode_->setCFAInfo(node_->getWkstnName(), node_->getInstName());
  }

  // Catalogues the old entry again, with its node when that went too.
  void restore(cfgIntCB* cb, cfgInstance* current) {
    sqlca scratch{};
    cfgNode* node = copyOfNode_ ? nullptr : nodeNow(current);
    if (copyOfNode_) {
      if (!current || !current->getNodeList()) return;
      node = copyOfNode_.release();
      current->getNodeList()->addOld(node);
      node->catalog(&scratch);
    }
    if (!node) return;
    if (!node->getDBList()) node->setDBList(new (std::nothrow) cfgDatabaseList);
    cfgDatabase* database = node->getDBList() ? node->getDBList()->add() : nullptr;
    if (!database) return;
    *database = database_;
    database->setNode(node);
    database->setCataloged(0);
    database->catalog(cb, database_.getAuthentication(), &scratch);
    if (hasDcsEntry(database_))
      cfgCatalogDCS(cb, database_.getName(), database_.getDCS(), &scratch);
  }

 private:
  // The catalogue may have replaced the old node by one of the same name, destroying it.
  cfgNode* nodeNow(cfgInstance* current) const {
    cfgNodeList* nodes = current ? current->getNodeList() : nullptr;
    cfgNode* sameName = nullptr;
    for (cfgNode* n = nodes ? nodes->getFirstNode() : nullptr; n; n = n->next()) {
      if (n == node_) return n;
      if (!sameName && std::strcmp(n->getName(), nodeName_) == 0) sameName = n;
    }
    return sameName;
  }

  cfgNode* node_;
  char nodeName_[9] = {};
  cfgDatabase database_;
  std::unique_ptr<cfgNode> copyOfNode_;
};

}  // namespace

int cfgUpdateDB(cfgIntCB* cb, cfgUpdDB* request, sqlca* ca) {
  Operation op(Function::UpdateDB, nullptr, ca);
  if (!request || !request->database || !request->catalog) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  const cfgDatabase& old = *request->database;
  const cfgDatabaseList* siblings = old.getNode() ? old.getNode()->getDBList() : nullptr;
  const bool nodeGoes = request->uncatalogNode == 1 && siblings &&
                        siblings->getNumberOfEntries() == 1 && old.getNode()->isCataloged();
  OldEntry saved(old, nodeGoes);

  cfgUncatDB uncatalog{request->database, nullptr, request->uncatalogNode};
  const int rc = cfgUncatalogDB(cb, &uncatalog, ca);
  request->firstNode = uncatalog.firstNode;
  if (rc != 0) return op.passOn(rc);
  request->database = nullptr;

  const int result = cfgCatalogDB(cb, request->catalog, ca);
  if (result < 0) {
    cfgInstance* current = nullptr;
    if (cb->getInstanceList()) cb->getInstanceList()->find(cb->currentInstanceName(), &current);
    saved.restore(cb, current);
  }
  return op.passOn(result);
}
