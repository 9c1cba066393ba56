/*
 * Holds the shared code of the four model lists: adding, appending, unlinking and destroying
 * entries. The removals first check by address that the entry is in the list, and only then change
 * the links. First, last and count are kept in step, so an empty list has two null ends and a
 * count of 0. Adding, removing and clearing also open a trace scope numbered by entry type and
 * operation.
 */
#include "cfgapi/core/model/lists.h"

#include <new>
#include <utility>

#include "cfgapi/core/model/model.h"
#include "cfgapi/core/reporting/functions.h"
#include "cfgapi/core/results.h"
#include "common/trace.h"

using namespace vyr;

namespace {

// The offsets of each operation within a list class's block of trace numbers.
enum class ListOperation : uint16_t { Add, AppendOld, Remove, Unlink, RemoveAll };

// An entry type that is not named here falls through to the database block, so a new list type
// needs a line of its own.
template <typename Entry>
constexpr Function listFunctions() {
  if constexpr (std::is_same_v<Entry, cfgWorkstation>) return Function::WorkstationListOps;
  if constexpr (std::is_same_v<Entry, cfgInstance>) return Function::InstanceListOps;
  if constexpr (std::is_same_v<Entry, cfgNode>) return Function::NodeListOps;
  return Function::DatabaseListOps;
}

// The number is the class's base plus the operation's position in the enum: Add is the base itself
// and RemoveAll the base plus 4. Reordering the enum changes the numbers.
template <typename Entry>
TraceScope traceOf(ListOperation operation) {
  return TraceScope(
      kComponent, static_cast<uint16_t>(listFunctions<Entry>()) + static_cast<uint16_t>(operation));
}

// An entry that its constructor could not complete counts as not made.
bool usable(const cfgInstance* instance) {
  return instance->getcurdbmcfg() && instance->getdefdbmcfg();
}
// Taken for the other entry types, as the overload for cfgInstance is the better match for an
// instance.
bool usable(const void*) { return true; }

}  // namespace

template <typename Entry>
Entry* cfgEntryList<Entry>::add() {
  TraceScope trace = traceOf<Entry>(ListOperation::Add);
  auto* entry = new (std::nothrow) Entry;
  if (entry && !usable(entry)) {
    delete entry;
    entry = nullptr;
  }
  if (!entry) {
    trace.error(1, count_);
    trace.leave(Result::NoMemory);
    return nullptr;
  }
  appendOld(entry);
  return entry;
}

template <typename Entry>
int cfgEntryList<Entry>::appendOld(Entry* entry) {
  if (!entry) return 1;
  if (!first_) {
    first_ = entry;
  } else {
    last_->next_ = entry;
    entry->previous_ = last_;
  }
  last_ = entry;
  ++count_;
  return 0;
}

// Only compares addresses and never reads `entry`, so a pointer from another list is simply not
// found.
template <typename Entry>
bool cfgEntryList<Entry>::contains(const Entry* entry) const {
  for (const Entry* e = first_; e; e = e->next_) {
    if (e == entry) return true;
  }
  return false;
}

// Requires that the entry is in this list. The four cases are the only entry, the first, the last
// and one in between. The entry's own links stay as they were.
template <typename Entry>
void cfgEntryList<Entry>::unlink(Entry* entry) {
  if (entry == first_) {
    if (entry == last_) {
      first_ = last_ = nullptr;
    } else {
      first_ = entry->next_;
      first_->previous_ = nullptr;
    }
  } else if (entry == last_) {
    last_ = entry->previous_;
    last_->next_ = nullptr;
  } else {
    entry->previous_->next_ = entry->next_;
    entry->next_->previous_ = entry->previous_;
  }
  --count_;
}

template <typename Entry>
int cfgEntryList<Entry>::removeEntry(Entry* entry) {
  TraceScope trace = traceOf<Entry>(ListOperation::Remove);
  if (!entry || !contains(entry)) return trace.leave(Result::NotInList);
  unlink(entry);
  delete entry;
  return 0;
}

template <typename Entry>
int cfgEntryList<Entry>::unlinkEntry(Entry* entry, int absent) {
  TraceScope trace = traceOf<Entry>(ListOperation::Unlink);
  if (!entry || !contains(entry)) return trace.leave(absent);
  unlink(entry);
  return 0;
}

template <typename Entry>
cfgEntryList<Entry>::~cfgEntryList() {
  removeAll();
}

template <typename Entry>
void cfgEntryList<Entry>::removeAll() {
  TraceScope trace = traceOf<Entry>(ListOperation::RemoveAll);
  // The exchange moves `entry` on to its successor before the old entry is deleted, so the link is
  // read while it still exists.
  for (Entry* entry = first_; entry;) delete std::exchange(entry, entry->next_);
  first_ = last_ = nullptr;
  count_ = 0;
}

// The member templates are defined in this source file, so these lines produce their code for
// users of the header. Another entry type needs a line here.
template class cfgEntryList<cfgWorkstation>;
template class cfgEntryList<cfgInstance>;
template class cfgEntryList<cfgNode>;
template class cfgEntryList<cfgDatabase>;
