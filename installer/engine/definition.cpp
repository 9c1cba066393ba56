// The lookups over the definition tables. Each cached table keeps its last two rows, so that
// alternating between two keys costs no scan; the result is always the first matching row.
#include "installer/engine/definition.h"

#include "installer/engine/trace.h"

namespace vyr {
namespace {

// Tested as bits against the platform masks of the rows. Change it through SetPlatform, so that
// the generation moves with it.
int platformName = Platform::Unset;
int platformGeneration = 0;  // a new platform invalidates the caches
int releaseNumber = 0;

// One shared bit is enough: platform 2 is covered by mask 6, but not by mask 5.
bool onPlatform(int mask) { return (mask & platformName) != 0; }

// Holds row numbers, not pointers: `current` is the latest result and `previous` the one before
// it. Each lookup function keeps its own static cache, so the numbers refer to one table.
struct RowCache {
  size_t current = 0;
  size_t previous = 0;
  bool used = false;
  int generation = 0;
};

// Finds the first row that `matches`, scanning from `first`; the end row when none does.
template <typename Row, typename Matches>
size_t cachedFind(RowCache& cache, const std::vector<Row>& rows, size_t first, Matches matches) {
  // Some matches depend on the platform, so a row remembered under another one may no longer be
  // the right answer.
  if (cache.generation != platformGeneration) cache = {.generation = platformGeneration};
  if (!cache.used) {
    cache.used = true;
    cache.previous = cache.current;
  }
  // A hit on the older row swaps the two, and the test below then returns it. With keys at rows 3
  // and 8 looked up in turn, the pair goes from (8, 3) to (3, 8) and back without a scan.
  if (cache.previous < rows.size() && matches(rows[cache.previous])) {
    std::swap(cache.current, cache.previous);
  }
  if (cache.current < rows.size() && matches(rows[cache.current])) return cache.current;
  cache.previous = cache.current;
  // The scan stops on the last row without testing it: in a table of five rows it tests 0 to 3 and
  // returns 4 when none matches. Writing row + 1 also holds for an empty table, where size() - 1
  // would wrap around.
  size_t row = first;
  while (row + 1 < rows.size() && !matches(rows[row])) ++row;
  // A failed search is remembered too, so `matches` may later be called on the end row and must
  // cope with its contents.
  cache.current = row;
  return row;
}

template <typename Row>
bool isEndRow(const std::vector<Row>& rows, size_t row) {
  return row + 1 >= rows.size();
}

}  // namespace

void VYRIDefinition::SetPlatform(int platform) {
  if (platform != platformName) ++platformGeneration;
  platformName = platform;
}
int VYRIDefinition::GetPlatform() { return platformName; }
void VYRIDefinition::SetRelease(int release) { releaseNumber = release; }
int VYRIDefinition::GetRelease() { return releaseNumber; }

// A panel's id is also its row number, so there is no scan, only a check that the row carries that
// id. Id 0 and the end row are refused.
int VYRIDefinition::locatePanel(TypePanelID panel) {
  const std::vector<PanelRow>& rows = panelProperty();
  const int id = toInt(panel);
  if (id > 0 && static_cast<size_t>(id) < rows.size() - 1 && rows[id].id == id) return id;
  // The id lies inside the table but the row carries another one. The labels of this row and the
  // one before show where the numbering went out of step.
  if (id > 0 && static_cast<size_t>(id) < rows.size()) {
    VYRITrace::Log("Oops!  Panel initialization error...");
    VYRITrace::Integer("panelID", id);
    const char* before = rows[id - 1].label;
    const char* at = rows[id].label;
    VYRITrace::String("panelProperty[i-1]", before ? before : "");
    VYRITrace::String("panelProperty[i]", at ? at : "");
  }
  VYRIMessage().SetMessage(ErrorCode::BadPanelRow, {id});
  return 0;
}

int VYRIDefinition::locateStyle(TypeStyle style) {
  static RowCache cache;
  const auto& rows = styleProperty();
  const size_t row =
      cachedFind(cache, rows, 0, [&](const StyleRow& r) { return r.style == style; });
  if (isEndRow(rows, row)) VYRIMessage().SetMessage(ErrorCode::BadStyleRow);
  return static_cast<int>(row);
}

// The end row brings no message here, because a panel may well have no dependants.
int VYRIDefinition::locateDependency(TypePanelID panel) {
  static RowCache cache;
  const auto& rows = panelDependency();
  return static_cast<int>(
      cachedFind(cache, rows, 0, [&](const DependencyRow& r) { return r.panel == toInt(panel); }));
}

// One code may have several rows for different platforms; the first whose mask covers the current
// platform is taken.
int VYRIDefinition::locateCommand(TypeCommandCode code) {
  static RowCache cache;
  const auto& rows = commandTable();
  const size_t row = cachedFind(cache, rows, 0, [&](const CommandRow& r) {
    return r.code == code && onPlatform(r.platformMask);
  });
  if (isEndRow(rows, row)) {
    VYRIMessage().SetMessage(ErrorCode::CommandMissing, {static_cast<int>(code)});
  }
  return static_cast<int>(row);
}

int VYRIDefinition::locateTask(TypeTaskID task) {
  static RowCache cache;
  const auto& rows = taskProperty();
  if (task == TypeTaskID::None && cache.current == 0) return 0;
  // Starting at row 1 does not rule out row 0 by itself: a fresh cache points there and is tested
  // before the scan, so the match has to refuse id 0 as well.
  const size_t row = cachedFind(cache, rows, 1,
                                [&](const TaskRow& r) { return r.id == toInt(task) && r.id != 0; });
  if (isEndRow(rows, row)) VYRIMessage().SetMessage(ErrorCode::BadTaskRow, {toInt(task)});
  return static_cast<int>(row);
}

int VYRIDefinition::locatePackage(TypePackageCode code) {
  static RowCache cache;
  const auto& rows = packageProperty();
  // Code 0 never matches, so asking for it leads to the end row and the error below.
  const size_t row = cachedFind(cache, rows, 0, [&](const PackageRow& r) {
    return r.code == code && code != 0 && onPlatform(r.platformMask);
  });
  if (isEndRow(rows, row)) VYRIMessage().SetMessage(ErrorCode::BadPackageRow, {code});
  return static_cast<int>(row);
}

int VYRIDefinition::locatePackageMapping(TypePackageCode code) {
  static RowCache cache;
  const auto& rows = packageMapping();
  const size_t row = cachedFind(
      cache, rows, 0, [&](const PackageMappingRow& r) { return r.code == code && code != 0; });
  if (isEndRow(rows, row)) VYRIMessage().SetMessage(ErrorCode::BadPackageMapping, {code});
  return static_cast<int>(row);
}

int VYRIDefinition::locateResponse(TypeResponseCode code) {
  static RowCache cache;
  const auto& rows = responseProperty();
  const size_t row = cachedFind(cache, rows, 0, [&](const ResponseRow& r) {
    return r.code == code && code != 0 && onPlatform(r.platformMask);
  });
  if (isEndRow(rows, row)) VYRIMessage().SetMessage(ErrorCode::BadResponseRow, {code});
  return static_cast<int>(row);
}

int VYRIDefinition::locateResponsePackageMapping(std::string_view keyword) {
  static RowCache cache;
  const auto& rows = responsePackageMapping();
  // The null test comes first because a string_view cannot be compared with a null pointer. An
  // unknown keyword gives the end row without a message.
  return static_cast<int>(cachedFind(cache, rows, 0, [&](const ResponsePackageRow& r) {
    return r.keyword && keyword == r.keyword;
  }));
}

// Any other code is taken as well and counts as no.
int VYRIDefinition::GetReply() { return GetMessage() == Message::AffirmativeReply; }

}  // namespace vyr
