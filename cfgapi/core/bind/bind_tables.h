// The utility bind files, and which servers each suits.
#pragma once

#include <cstdint>

#include "cfgapi/core/export.h"

struct BindFileRow {
  char name[16];
  int32_t serverTypes;  // The server-type bits of the servers that take the file.
};

// Each table ends with a row whose name is empty.
extern "C" {
CFGAPI_EXPORT extern const BindFileRow Rexx_aBndFileList[6];
CFGAPI_EXPORT extern const BindFileRow CLP_aBndFileList[6];
CFGAPI_EXPORT extern const BindFileRow Util_aBndFileList[12];
}

namespace vyr {

using BindFileTable = const BindFileRow*;

// The list kinds of a bind file list that are not a table.
inline constexpr uint32_t kListDirectoryOnly = 8;
inline constexpr uint32_t kListInterfaceFiles = 16;

// The table of a list kind (1, 2 or 4), else null.
const BindFileTable* bindFileTable(uint32_t listKind);

}  // namespace vyr

struct sqlopt;

namespace vyr {
// Returns an option block and the copies of the texts that its entries point to.
void releaseBindOptions(sqlopt* options);
}  // namespace vyr
