/*
 * Compares, copies, flags and transfers the configuration parameters, all driven by the one list
 * CFG_DBM_PARAMETERS. The list is expanded into compile-time checks, into a run-time table that
 * generic code walks by kind, width and address, and into typed copies between the mirror and its
 * parameter blocks. Beside these, a linked list holds changed values, each parameter at most once,
 * and a set of flags marks what an export takes. The flags must exist before differences are added
 * to them.
 */
#include <cstring>
#include <utility>

#include "cfgapi/core/configuration/parameters.h"

using namespace vyr;

namespace {

namespace NodeTypes {
enum : unsigned short { Server = 1, Client = 2, LocalServer = 3, Partitioned = 4, Satellite = 5 };
}

// Any type not named here counts as a float, so a parameter of a new type needs a line of its own,
// and a case in fieldsDiffer.
template <typename T>
constexpr ParameterKind kindOf() {
  if constexpr (std::is_same_v<T, uint16_t>) return ParameterKind::U16;
  if constexpr (std::is_same_v<T, int16_t>) return ParameterKind::S16;
  if constexpr (std::is_same_v<T, uint32_t>) return ParameterKind::U32;
  if constexpr (std::is_same_v<T, int32_t>) return ParameterKind::S32;
  return ParameterKind::F32;
}

// T must be the type that the row's kind stands for, since the pointers carry none.
template <typename T>
bool numbersDiffer(const void* a, const void* b) {
  return differs(*static_cast<const T*>(a), *static_cast<const T*>(b));
}

bool fieldsDiffer(const ParameterInfo& parameter, const void* a, const void* b) {
  switch (parameter.kind) {
    case ParameterKind::U16: return numbersDiffer<uint16_t>(a, b);
    case ParameterKind::S16: return numbersDiffer<int16_t>(a, b);
    case ParameterKind::U32: return numbersDiffer<uint32_t>(a, b);
    case ParameterKind::S32: return numbersDiffer<int32_t>(a, b);
    case ParameterKind::F32: return numbersDiffer<float>(a, b);
    case ParameterKind::Text:
      // The comparison ends at the terminator or at the width, so leftover bytes behind a shorter
      // text make no difference.
      return std::strncmp(static_cast<const char*>(a), static_cast<const char*>(b),
                          parameter.width) != 0;
  }
  return false;
}

// From release on: checksum and title take part in no comparison and no export.
constexpr int kFirstComparedIndex = static_cast<int>(ClientParms::release);

// How many rows hold `slot` as their index, or as their place in the profile.
constexpr int rowsAt(int slot, bool byPosition) {
  // A constexpr count over the whole list. The type argument goes unused, which lets the same
  // macro serve number rows and text rows, whose third argument is a width.
  int rows = 0;
#define CFG_AT(index, name, type, read, write, block, specific, key, position) \
  rows += (byPosition ? position : index) == slot;
  CFG_DBM_PARAMETERS(CFG_AT, CFG_AT)
#undef CFG_AT
  return rows;
}
// Tests every slot from 0 to count - 1. Indexes 0, 1, 1 with a count of 3 fail at slot 1, which
// has two rows; 0, 2 fail there too, with none.
constexpr bool eachOnce(int count, bool byPosition) {
  for (int slot = 0; slot < count; ++slot) {
    if (rowsAt(slot, byPosition) != 1) return false;
  }
  return true;
}
// The table is filled by index, so a gap would leave a row with no address function, and a
// duplicate would overwrite a row.
static_assert(eachOnce(kParameterCount, false), "each index names one parameter");
static_assert(eachOnce(kProfileKeyCount, true), "each profile key has a place of its own");
// A row without a key has a negative place, which no slot in eachOnce can match, so it doesn't
// disturb the check of the places.
#define CFG_KEY_MATCHES_PLACE(index, name, type, read, write, block, specific, key, position) \
  static_assert((key == nullptr) == (position < 0), "a key and its place come together");
CFG_DBM_PARAMETERS(CFG_KEY_MATCHES_PLACE, CFG_KEY_MATCHES_PLACE)
#undef CFG_KEY_MATCHES_PLACE

template <size_t N>
void copyInto(char (&target)[N], const char* source) {
  // Reads at most N - 1 characters, which leaves room for the terminator in the target.
  copyField(target, textOf(source, N - 1));
}
template <typename T>
void copyInto(T& target, T source) {
  target = source;
}

}  // namespace

// Built at the first call and shared from then on. Each row sits at its own index, whatever the
// order of the list.
const std::array<ParameterInfo, kParameterCount>& ParameterInfo::all() {
  static const std::array<ParameterInfo, kParameterCount> table = [] {
    std::array<ParameterInfo, kParameterCount> rows{};
    using namespace dbm_tokens;
    using enum ParameterBlock;
// A text's field is an array, whose address is that of its first character.
#define CFG_ROW(kind, width, index, name, read, write, block, specific, key, position) \
  rows[index] = {ClientParms::name,                                                    \
                 #name,                                                                \
                 kind,                                                                 \
                 width,                                                                \
                 read,                                                                 \
                 write,                                                                \
                 block,                                                                \
                 specific,                                                             \
                 key,                                                                  \
                 position,                                                             \
                 [](cfgDBMCFG& m) -> void* { return &m.name##_; }};
// A number's width is its size in bytes. A text's width is its count of characters without the
// terminator, which is why copyValue adds 1.
#define CFG_NUMBER_ROW(index, name, type, ...) \
  CFG_ROW(kindOf<type>(), sizeof(type), index, name, __VA_ARGS__)
#define CFG_TEXT_ROW(index, name, width, ...) \
  CFG_ROW(ParameterKind::Text, width, index, name, __VA_ARGS__)
    CFG_DBM_PARAMETERS(CFG_NUMBER_ROW, CFG_TEXT_ROW)
#undef CFG_NUMBER_ROW
#undef CFG_TEXT_ROW
#undef CFG_ROW
    return rows;
  }();
  return table;
}

// Zero means equal to the value in a newly made mirror, which is built once and kept for the
// comparison.
bool vyr::isZero(const ParameterInfo& parameter, const cfgDBMCFG& mirror) {
  static const cfgDBMCFG empty;
  return !fieldsDiffer(parameter, parameter.address(mirror), parameter.address(empty));
}

bool vyr::valuesDiffer(const ParameterInfo& parameter, const cfgDBMCFG& a, const cfgDBMCFG& b) {
  return fieldsDiffer(parameter, parameter.address(a), parameter.address(b));
}

// Writes straight to the field and not through its set method. Numbers are copied as raw bytes, so
// both sides must be fields of the same row.
void vyr::copyValue(const ParameterInfo& parameter, cfgDBMCFG& target, const cfgDBMCFG& source) {
  const void* from = parameter.address(source);
  void* to = parameter.address(target);
  if (parameter.kind != ParameterKind::Text) {
    std::memcpy(to, from, parameter.width);
    return;
  }
  copyText(static_cast<char*>(to), parameter.width + 1,
           textOf(static_cast<const char*>(from), parameter.width));
}

// Each level asks for more than the one before. A satellite, type 5, takes Client, Level1 and
// Level2 but not Level3; a partitioned server, type 4, takes all of them. A type not listed gets
// the same two blocks as a client.
bool vyr::blockApplies(ParameterBlock block, unsigned short nodeType) {
  switch (block) {
    case ParameterBlock::Client:
    case ParameterBlock::Level1: return true;
    case ParameterBlock::Level2:
      return nodeType == NodeTypes::Server || nodeType == NodeTypes::LocalServer ||
             nodeType == NodeTypes::Partitioned || nodeType == NodeTypes::Satellite;
    case ParameterBlock::Level3:
      return nodeType == NodeTypes::Server || nodeType == NodeTypes::LocalServer ||
             nodeType == NodeTypes::Partitioned;
    case ParameterBlock::Level4: return nodeType == NodeTypes::Partitioned;
  }
  return false;
}

// The change list.

cfgDBMCFGSave* cfgDBMCFGSaveList::add(ClientParms index, unsigned short token, char* value) {
  // Null means either that the parameter is already recorded or that memory ran out. The first
  // entry for a parameter stays: a second add with the same index changes neither the value nor
  // the count.
  const int slot = static_cast<int>(index);
  // The marks count only while the list has an entry; an empty list accepts any parameter.
  if (first_ && recorded_[slot]) return nullptr;
  auto* entry = new (std::nothrow) cfgDBMCFGSave(token, value);
  if (!entry) return nullptr;
  if (!first_) {
    first_ = entry;
  } else {
    // Both links are set while last_ still names the old tail.
    entry->setprev(last_);
    last_->setnext(entry);
  }
  last_ = entry;
  // Marked only after the entry exists, so an add that failed for lack of memory can be tried
  // again.
  recorded_[slot] = 1;
  ++count_;
  return entry;
}

// Searches by token, while add guards by index. The result is null when no entry has the token.
void cfgDBMCFGSaveList::find(unsigned short token, cfgDBMCFGSave** entry) const {
  if (!entry) return;
  *entry = first_;
  while (*entry && (*entry)->gettoken() != token) *entry = (*entry)->getnext();
}

// The list owns its entries and deletes them from the tail, taking each one's predecessor before
// the entry goes.
void cfgDBMCFGSaveList::removeAll() {
  while (last_) delete std::exchange(last_, last_->getprev());
  first_ = nullptr;
  count_ = 0;
  // Without this, the next round could record its first parameter, but would then refuse those
  // marked earlier.
  cleartokens();
}

void cfgDBMCFGSaveList::cleartokens() { std::fill(std::begin(recorded_), std::end(recorded_), 0); }

// The export flags.

void cfgDBMCFGExportParms::disableall() { std::fill(std::begin(flags_), std::end(flags_), 0); }

// Takes back flags already set, so it has to follow enableall or enabledifferences, which would
// set them again.
void cfgDBMCFGExportParms::disablespecifics() {
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    if (parameter.specific) flags_[static_cast<int>(parameter.index)] = 0;
  }
}

void cfgDBMCFGExportParms::disablenname() { flags_[static_cast<int>(ClientParms::nname)] = 0; }

// Only adds flags. Those set earlier for another node type stay, unless disableall is called
// first.
void cfgDBMCFGExportParms::enableall(unsigned short nodeType) {
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    const int index = static_cast<int>(parameter.index);
    if (index >= kFirstComparedIndex && blockApplies(parameter.block, nodeType)) {
      flags_[index] = 1;
    }
  }
}

// The mirror.

void cfgDBMCFG::initexportparms(cfgDBMCFG* source) {
  // Existing flags are cleared and used again. If the allocation fails, export_ stays null, and a
  // caller has to check for that before using the flags.
  if (export_) {
    export_->disableall();
  } else {
    export_ = new (std::nothrow) cfgDBMCFGExportParms;
    if (!export_) return;
  }
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    const int index = static_cast<int>(parameter.index);
    // The flags belong to this mirror, but the values tested are those of the source.
    if (index >= kFirstComparedIndex && !isZero(parameter, *source)) export_->enable(index);
  }
}

// Needs the flags from initexportparms, as export_ is used untested. Differences are added to the
// flags already there.
void cfgDBMCFG::enabledifferences(cfgDBMCFG* other) {
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    const int index = static_cast<int>(parameter.index);
    if (index >= kFirstComparedIndex && valuesDiffer(parameter, *this, *other)) {
      export_->enable(index);
    }
  }
}

// Its own order, and the name that it leaves alone when the block carries none.
void cfgDBMCFG::compareupdaterequester(cfgClientParms* block, cfgDBMCFG* target) {
  // No value is compared: each one taken is set and flagged, even if it equals the old one. The
  // target must already have its export flags.
  cfgDBMCFGExportParms& flags = *target->getexport();
  const auto enable = [&](ClientParms index) { flags.enable(static_cast<int>(index)); };
#define CFG_TAKE(name)            \
  target->set##name(block->name); \
  enable(ClientParms::name);
  CFG_TAKE(drqrioblk)
  CFG_TAKE(discover)
  CFG_TAKE(rqrioblk)
  CFG_TAKE(dircache)
  CFG_TAKE(drdaheapsz)
  CFG_TAKE(diaglevel)
  CFG_TAKE(authentication)
  if (block->nname[0] != '\0') {
    // CFG_TAKE expands to two statements, so the braces must stay; without them the flag would be
    // set even for an empty name.
    CFG_TAKE(nname)
  }
  CFG_TAKE(dftdrdaact)
  CFG_TAKE(discover_comm)
  CFG_TAKE(sysadm)
  CFG_TAKE(diagpath)
  CFG_TAKE(sysmaint)
  CFG_TAKE(sysctrl)
  CFG_TAKE(tpmon)
  CFG_TAKE(tmdatabase)
#undef CFG_TAKE
}

// The blocks follow the table: a parameter belongs to the block that its row names, and the
// block's record has a field of the parameter's name. A block is applied in the table's order, so
// that its changes are recorded in that order.
template <ParameterBlock B, typename Block>
void cfgDBMCFG::fillBlock(Block& block) const {
// The branch for other blocks is discarded at compile time, so a block's record needs only the
// fields of its own parameters.
#define CFG_FILL(index, name, type, read, write, block_, ...) \
  if constexpr (ParameterBlock::block_ == B) copyInto(block.name, name##_);
  CFG_DBM_PARAMETERS(CFG_FILL, CFG_FILL)
#undef CFG_FILL
}

template <ParameterBlock B, typename Block>
void cfgDBMCFG::applyBlock(const Block& block) {
// Goes through the set methods, unlike storeBlock, which writes the fields directly.
#define CFG_APPLY(index, name, type, read, write, block_, ...) \
  if constexpr (ParameterBlock::block_ == B) set##name(block.name);
  CFG_DBM_PARAMETERS(CFG_APPLY, CFG_APPLY)
#undef CFG_APPLY
}

// The type of the argument alone selects the parameters. The block must not be null, and only the
// fields that the table assigns to it are written.
void cfgDBMCFG::fillstruct(cfgClientParms* block) const {
  fillBlock<ParameterBlock::Client>(*block);
}
void cfgDBMCFG::fillstruct(cfgLevel1Parms* block) const {
  fillBlock<ParameterBlock::Level1>(*block);
}
void cfgDBMCFG::fillstruct(cfgLevel2Parms* block) const {
  fillBlock<ParameterBlock::Level2>(*block);
}
void cfgDBMCFG::fillstruct(cfgLevel3Parms* block) const {
  fillBlock<ParameterBlock::Level3>(*block);
}
void cfgDBMCFG::fillstruct(cfgLevel4Parms* block) const {
  fillBlock<ParameterBlock::Level4>(*block);
}

void cfgDBMCFG::apply(const cfgClientParms& block) { applyBlock<ParameterBlock::Client>(block); }
void cfgDBMCFG::apply(const cfgLevel1Parms& block) { applyBlock<ParameterBlock::Level1>(block); }
void cfgDBMCFG::apply(const cfgLevel2Parms& block) { applyBlock<ParameterBlock::Level2>(block); }
void cfgDBMCFG::apply(const cfgLevel3Parms& block) { applyBlock<ParameterBlock::Level3>(block); }
void cfgDBMCFG::apply(const cfgLevel4Parms& block) { applyBlock<ParameterBlock::Level4>(block); }

// Copies into the fields without calling the set methods; a text longer than its field is cut by
// copyInto.
template <ParameterBlock B, typename Block>
void cfgDBMCFG::storeBlock(const Block& block) {
#define CFG_STORE(index, name, type, read, write, block_, ...) \
  if constexpr (ParameterBlock::block_ == B) copyInto(name##_, block.name);
  CFG_DBM_PARAMETERS(CFG_STORE, CFG_STORE)
#undef CFG_STORE
}

// Replaces the client parameters only; those of the four levels keep their values.
cfgDBMCFG& cfgDBMCFG::operator=(const cfgClientParms* block) {
  storeBlock<ParameterBlock::Client>(*block);
  return *this;
}

// Copies every row, checksum and title included, though these two take no part in comparisons. The
// export flags of this mirror are not touched.
cfgDBMCFG& cfgDBMCFG::operator=(const cfgDBMCFG* other) {
  for (const ParameterInfo& parameter : ParameterInfo::all()) copyValue(parameter, *this, *other);
  return *this;
}

// The array needs room for kParameterCount entries. Tokens and values are placed by the same
// index, so this call and cfgLoadParmValues can come in either order.
void cfgLoadParmTokens(sqlfupd* entries) {
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    entries[static_cast<int>(parameter.index)].token = parameter.readToken;
  }
}

void cfgLoadParmValues(sqlfupd* entries, cfgDBMCFG* mirror) {
  for (const ParameterInfo& parameter : ParameterInfo::all()) {
    // The entry points into the mirror and holds no copy, so the mirror must outlive every use of
    // the entries.
    entries[static_cast<int>(parameter.index)].value = parameter.address(*mirror);
  }
}
