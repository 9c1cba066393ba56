// The trace numbers of the profile and discovery functions, beside the core's.
#pragma once

#include "cfgapi/core/reporting/functions.h"

namespace vyr::ExchangeFunction {

inline constexpr Function BldProfileTree{50};
inline constexpr Function BldSfaProfile{51};
inline constexpr Function AddDatabase{52};
inline constexpr Function AddInstance{53};
inline constexpr Function AddWorkstation{54};
inline constexpr Function BldHostProfile{55};
inline constexpr Function AddHostDatabase{56};
inline constexpr Function DirectedDiscover{72};
inline constexpr Function Export{74};
inline constexpr Function FormatDCSInfo{78};
inline constexpr Function WriteConfigParms{79};
inline constexpr Function BldExportProfile{82};
inline constexpr Function AddExportDatabase{83};
inline constexpr Function AddExportInstance{84};
inline constexpr Function DelGroupFromFile{104};
inline constexpr Function WriteNodeEntry{105};
inline constexpr Function WriteDBEntry{106};
inline constexpr Function WriteToEndOfFile{107};
inline constexpr Function WriteInstanceData{108};
inline constexpr Function GetFileType{109};
inline constexpr Function ImportParms{112};
inline constexpr Function ImportDBMConfig{113};
inline constexpr Function SearchedDiscover{119};
inline constexpr Function DiscoverSystem{120};
inline constexpr Function WriteLocalAPPC{123};
inline constexpr Function WriteLocalNETBIOS{136};
inline constexpr Function ExportAll{137};
inline constexpr Function ImportAll{138};
inline constexpr Function ImportAdminNode{188};
inline constexpr Function ReadAppc{189};
inline constexpr Function ReadNetbios{190};
inline constexpr Function ReadTcpip{191};
inline constexpr Function ReadIpxspx{192};
inline constexpr Function ReadNpipe{193};
inline constexpr Function ReadLocal{194};
inline constexpr Function ReadNode{195};
inline constexpr Function ImportAdminNodesCA{196};
inline constexpr Function ImportAdminNodesSFA{197};
inline constexpr Function ReadAppcLu{205};

}  // namespace vyr::ExchangeFunction
