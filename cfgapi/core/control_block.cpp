#include "cfgapi/core/control_block.h"

#include <cstring>
#include <new>
#include <utility>

#include "cfgapi/core/reporting/functions.h"
#include "common/trace.h"
#include "platform/libvyr.h"

using namespace vyr;

cfgIntCB::~cfgIntCB() {
  deleteDiscoverTree();
  deleteProfileTree();
  drop(instanceList_);
  deleteAdminInstList();
  deleteAdminNodeList();
  deleteLocalSymDestList();
}

void cfgIntCB::forgetWorkstation(const cfgWorkstation* workstation) {
  if (!adminInstList_ || !workstation) return;
  for (cfgInstance* i = adminInstList_->getFirstInstance(); i; i = i->next()) {
    if (i->getWorkstation() == workstation) i->setWorkstation(nullptr);
  }
}

void cfgIntCB::dropTree(cfgWorkstationList*& tree) {
  for (cfgWorkstation* w = tree ? tree->getFirstWorkstation() : nullptr; w; w = w->next()) {
    forgetWorkstation(w);
  }
  drop(tree);
}

void cfgIntCB::addToLocalSymDestList(const char* name) {
  auto* cell = new (std::nothrow) caProIf_name_list_t{};
  if (!cell) return;
  copyField(cell->name, textOf(name));
  cell->next = localSymDestList_;
  localSymDestList_ = cell;
}

void cfgIntCB::deleteLocalSymDestList() {
  while (localSymDestList_) delete std::exchange(localSymDestList_, localSymDestList_->next);
}

int cfgIntCB::deleteDiscoverList(sqlca*) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::DeleteDiscoverList));
  while (discoverList_) {
    cfgDiscoverEntry* cell = std::exchange(discoverList_, discoverList_->next);
    if (cell->address) sqlofmblkEx(cell->address);
    sqlofmblkEx(cell);
  }
  return 0;
}

cfgInstance* cfgIntCB::findthisinstance() const {
  cfgInstance* found = nullptr;
  if (instanceList_) instanceList_->find(currentInstance_, &found);
  if (!found && adminInstList_) adminInstList_->find(currentInstance_, &found);
  return found;
}

// The chain of cells is taken apart in a loop, so that a long listing cannot exhaust the stack.
cfgNodule::~cfgNodule() {
  delete db_;
  for (cfgNodule* cell = std::exchange(next_, nullptr); cell;) {
    cfgNodule* following = std::exchange(cell->next_, nullptr);
    delete cell;
    cell = following;
  }
}

cfgDBListing::~cfgDBListing() {
  for (cfgNodule* cell = GetNext(); cell; cell = cell->GetNext()) cell->ClearDB();
}

cfgNodule* cfgDBListing::Insert(cfgDatabase* database) {
  auto* cell = new (std::nothrow) cfgNodule(database);
  if (!cell) return nullptr;
  ++count_;
  return InsertAfter(cell);
}

cfgDatabase* cfgDBListing::operator[](unsigned int index) const {
  if (index + 1 > count_) return nullptr;
  const cfgNodule* cell = GetNext();
  for (unsigned int i = 0; i < index && cell; ++i) cell = cell->GetNext();
  return cell ? cell->GetDB() : nullptr;
}

cfgDatabase* cfgDBListing::findDB(const char* alias) const {
  for (const cfgNodule* cell = GetNext(); cell; cell = cell->GetNext()) {
    if (cell->GetDB() && sqlomcpi(cell->GetDB()->getAlias(), alias, 0) == 0) return cell->GetDB();
  }
  return nullptr;
}

int cfgBldDBList(cfgIntCB*, cfgNode* first, cfgDBListing* listing) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::BuildDatabaseListing));
  for (cfgNode* node = first; node && listing; node = node->next()) {
    if (!node->getDBList()) continue;
    for (cfgDatabase* d = node->getDBList()->getFirstDatabase(); d; d = d->next()) {
      listing->Insert(d);
    }
  }
  return 0;
}
