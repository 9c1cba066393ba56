// The widths, with their NULs, at which the profiles' values are read and written: one for each
// kind of value, so that a reader and a writer of the same key agree.
#pragma once

#include <cstddef>

namespace vyr {

inline constexpr size_t kShortNameSize = 9;     // node, instance, database and LU names
inline constexpr size_t kHostSize = 256;        // a TCP/IP host name or address
inline constexpr size_t kPortSize = 15;         // a port number or service name
inline constexpr size_t kNetworkNameSize = 49;  // an IPX/SPX file server or object name
inline constexpr size_t kComputerSize = 16;     // a named pipe's computer name
inline constexpr size_t kTpNameSize = 65;       // an APPC transaction program name
inline constexpr size_t kLinkAddressSize = 13;  // an APPC link address
inline constexpr size_t kYesSize = 5;           // a yes or no
inline constexpr size_t kQuietSize = 4;         // an APPC quiet-mode word
inline constexpr size_t kLimitSize = 6;         // a small number as text
inline constexpr size_t kTargetSize = 19;       // a host database's target name
inline constexpr size_t kArLibrarySize = 33;    // a host database's AR library
inline constexpr size_t kParametersSize = 513;  // a host database's parameter string
inline constexpr size_t kPrincipalSize = 1025;  // a Kerberos principal name
// Where the client library's kernel block keeps the NetBIOS adapter.
inline constexpr size_t kNetbiosAdapterOffset = 1140;

}  // namespace vyr
