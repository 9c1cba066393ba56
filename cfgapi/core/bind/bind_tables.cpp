/*
 * Names the utility bind files that suit each kind of server and returns the memory of a finished
 * bind's options. A caller picks a table by its list kind, then walks the rows up to the empty
 * name. The release goes by each entry's option type alone, so the types treated as texts here
 * must agree with those that cfgSetBindOptions adds as copies.
 */
#include "cfgapi/core/bind/bind_tables.h"

#include "platform/libvyr.h"

namespace {

// The masks of the servers: every one, every one but the clustered kind of version 4, the
// desktop and workstation families, and the host and midrange ones.
constexpr int32_t kAllServers = -1;
constexpr int32_t kAllButCluster4 = 1535;
constexpr int32_t kDesktopAndUp = 1520;
constexpr int32_t kWorkstations = 1472;
// 1472 is 1024 + 256 + 128 + 64 and 575 is 512 + 63, so these two masks share no bit.
constexpr int32_t kHostsAndMidrange = 575;

}  // namespace

extern "C" {
// The size counts the closing row: five files make six rows. A new file changes the size in the
// header too.
const BindFileRow Rexx_aBndFileList[6] = {
    {"vyrarxcs.bnd", kAllServers}, {"vyrarxrr.bnd", kAllServers},   {"vyrarxur.bnd", kAllServers},
    {"vyrarxrs.bnd", kAllServers}, {"vyrarxnc.bnd", kDesktopAndUp}, {"", 0}};
const BindFileRow CLP_aBndFileList[6] = {
    {"vyrclpcs.bnd", kAllServers},   {"vyrclprr.bnd", kAllServers},
    {"vyrclpur.bnd", kAllServers},   {"vyrclprs.bnd", kAllButCluster4},
    {"vyrclpnc.bnd", kDesktopAndUp}, {"", 0}};
const BindFileRow Util_aBndFileList[12] = {
    {"vyruexpm.bnd", kHostsAndMidrange}, {"vyruredp.bnd", kWorkstations},
    {"vyrurexp.bnd", kWorkstations},     {"vyruimpm.bnd", kHostsAndMidrange},
    {"vyrueiwi.bnd", kWorkstations},     {"vyruigsi.bnd", kWorkstations},
    {"vyruiici.bnd", kWorkstations},     {"vyruiict.bnd", kWorkstations},
    {"vyrugtpi.bnd", kWorkstations},     {"vyrpctsp.bnd", kWorkstations},
    {"vyrdropv.bnd", kWorkstations},     {"", 0}};
}

namespace vyr {

// List kinds are bits, not positions, so 3 gives null. The tables are static, so the pointer stays
// valid.
const BindFileTable* bindFileTable(uint32_t listKind) {
  static const BindFileTable tables[] = {Rexx_aBndFileList, CLP_aBndFileList, Util_aBndFileList};
  switch (listKind) {
    case 1: return &tables[0];
    case 2: return &tables[1];
    case 4: return &tables[2];
    default: return nullptr;
  }
}

namespace {
// A number listed here would be freed as if it were an address; a text left out would leak its
// copy.
bool isTextOption(uint32_t type) {
  switch (type) {
    case 6:
    case 9:
    case 10:
    case 31:
    case 33:
    case 34:
    case 35:
    case 44:
    case 64: return true;
    default: return false;
  }
}
}  // namespace

void releaseBindOptions(sqlopt* options) {
  if (!options) return;
  for (uint32_t i = 0; i < options->header.used; ++i) {
    if (isTextOption(options->option[i].type)) {
      sqlofmblkEx(reinterpret_cast<void*>(options->option[i].val));
    }
  }
  // The block goes last, because its entries hold the only pointers to the copies.
  sqlofmblkEx(options);
}

}  // namespace vyr
