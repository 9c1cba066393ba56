// The fixed protocol values of the administration server and the data-links instance.
#pragma once

namespace vyr::FixedValue {
inline constexpr char kAdminService[] = "";
inline constexpr char kAdminPort[] = "523";
inline constexpr char kAdminSocket[] = "87A2";
inline constexpr char kAnyServer[] = "*";  // a file server or object name that any one matches
inline constexpr char kDataLinkService[] = "txmgd";
inline constexpr char kDataLinkPort[] = "50100";
inline constexpr char kDataLinkBackup[] = "txmg_backup";
}  // namespace vyr::FixedValue
