#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "standin/libvyr/reporting.h"

namespace vyr::standin {

// The open scans of one kind of directory. Each hands out its entries as Records.
template <typename Entry, typename Record>
class ScanTable {
 public:
  using Render = void (*)(const Entry&, Record&);

  Status open(std::vector<Entry> entries, uint16_t* handle, uint16_t* count) {
    if (entries.size() > std::numeric_limits<uint16_t>::max()) return {SqlCode::TooManyEntries};
    for (*handle = kEmptyScan + 1; scans_.contains(*handle);) ++*handle;
    *count = static_cast<uint16_t>(entries.size());
    scans_[*handle].entries = std::move(entries);
    return {};
  }

  Status next(uint16_t handle, const Record** record, Render render) {
    if (!record) return badArgument("entry");
    const auto found = scans_.find(handle);
    if (found == scans_.end()) return {SqlCode::UnknownScan};
    Scan& scan = found->second;
    if (scan.next == scan.entries.size()) return {SqlCode::NoMoreEntries};
    scan.record = {};
    render(scan.entries[scan.next++], scan.record);
    *record = &scan.record;
    return {};
  }

  Status close(uint16_t handle) {
    return handle == kEmptyScan || scans_.erase(handle) > 0 ? Status() : SqlCode::UnknownScan;
  }

  // The handle of a scan that found nothing. Some callers close it and some do not.
  static constexpr uint16_t kEmptyScan = 0;

 private:
  struct Scan {
    std::vector<Entry> entries;
    size_t next = 0;
    Record record{};
  };

  std::map<uint16_t, Scan> scans_;
};

}  // namespace vyr::standin
