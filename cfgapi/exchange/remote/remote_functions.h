// The trace numbers of the remote-server entry and its operations.
#pragma once

#include "cfgapi/core/reporting/functions.h"

namespace vyr::RemoteFunction {

inline constexpr Function UpdServerVerify{149};
inline constexpr Function UpdServerApply{150};
inline constexpr Function Entry{151};
inline constexpr Function GetServerValues{167};
inline constexpr Function GenerateProfile{173};
inline constexpr Function UpdateVYRCOMM{174};
inline constexpr Function UpdSPMParms{180};
inline constexpr Function GetSPMParms{182};
inline constexpr Function RemoteImport{184};
inline constexpr Function TestConnect{203};

}  // namespace vyr::RemoteFunction
