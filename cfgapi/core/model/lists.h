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
  ~cfgEntryList();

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
  // The lookup of every list: 1 when `found` is null; else 0, with the first entry that `matches`
  // in `found`, or null when none does or there is no key.
  template <typename Matches>
  int findFirst(bool keyGiven, Entry** found, Matches matches) const {
    if (!found) return 1;
    *found = nullptr;
    for (Entry* e = keyGiven ? first_ : nullptr; e && !*found; e = e->next()) {
      if (matches(*e)) *found = e;
    }
    return 0;
  }

  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  int32_t count_ = 0;

 private:
  CFGAPI_HIDDEN bool contains(const Entry* entry) const;
  CFGAPI_HIDDEN void unlink(Entry* entry);
};
