// The words with which a profile names platforms, authentication types and server products.
#pragma once

#include <string_view>

namespace vyr {

// The ServerType keyword written for a platform code: "Unknown" for a code without one.
std::string_view platformKeyword(int platform);
// The code that a ServerType keyword reads back as, without regard to case; 0 for any other.
int platformOfKeyword(std::string_view keyword);

std::string_view authenticationKeyword(int authentication);
// 255 for a word that is not an authentication type.
int authenticationOfKeyword(std::string_view keyword);

// The platform of a server identifier, compared exactly; 0 for any other text.
int platformOfServerIdentifier(std::string_view identifier);
std::string_view serverIdentifier(int platform);

// The platform of the first word of a profile's APPLICATION value.
int platformOfApplication(std::string_view application);
// Whether an APPLICATION value names a server whose paths begin with a drive letter.
bool isDriveLetterServer(std::string_view application);
// The path of a local database as the server's APPLICATION says: on such a server only the drive
// letter, the first piece between ":" characters; false when that is not one letter.
bool databasePath(std::string_view application, std::string_view drive, std::string* path);

// A host platform, by the upper-cased ServerType value of a data source: a value that is only the
// start of a keyword selects the first that it begins. False when none does.
struct HostPlatform {
  int platform;
  std::string_view workstation;  // The pseudo-workstation of its data sources.
};
bool findHostPlatform(std::string_view value, HostPlatform* found);

inline constexpr int kNoAuthentication = 255;
inline constexpr char kUnknownWord[] = "Unknown";

}  // namespace vyr
