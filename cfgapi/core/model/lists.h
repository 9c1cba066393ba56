// The one shape of the model's four lists: doubly linked, appended at the end, owning their
// entries. Each entry is in at most one list at a time.
#pragma once

#include <cstdint>

#include "cfgapi/core/export.h"

template <typename Entry>
class CFGAPI_EXPORT cfgEntryList {
 public:
  cfgEntryList() = default;
  cfgEntryList(const cfgEntryList&) = delete;
  cfgEntryList& operator=(const cfgEntryList&) = delete;
  ~cfgEntryList() { removeAll(); }

  // A new default entry at the end, or null when there is no memory (the list is unchanged).
  Entry* add();
  // Destroys every entry.
  void removeAll();

 protected:
  // Appends an existing entry, leaving its own `next` as it was. 1 for null.
  int appendOld(Entry* entry);
  // Destroys the entry. Result::NotInList when it is not in this list.
  int removeEntry(Entry* entry);
  // Unlinks the entry without destroying it; it keeps its old `next`. `absent` when it is not in
  // this list.
  int unlinkEntry(Entry* entry, int absent);

  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  int32_t count_ = 0;

 private:
  bool contains(const Entry* entry) const;
  void unlink(Entry* entry);
};
