// The home directory of a new account, as the installer may use it. A folder that exists already
// is handed to the account only when nobody but root controls it and it holds nothing: any other
// would give the account what belongs to the system or to somebody else. Every change of owner
// goes through a descriptor of the folder that was checked, opened without following a link.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "common/file.h"

namespace vyr {

enum class HomeVerdict {
  New,           // nothing there: the account tool makes the folder
  Usable,        // an empty folder of root's that nobody else may write to
  Link,          // a symbolic link
  NotFolder,     // something else that is no folder
  SystemFolder,  // "/", a top-level folder, or a folder of the system's or of the product's
  NotEmpty,
  NotRoots,     // another user's folder, or one that others may write to
  OthersAbove,  // on the way to it lies a folder that another user may change
};

// Which folder a path names, and who owned it when it was looked at.
struct FolderIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  uid_t user = 0;
  gid_t group = 0;
};

struct HomeCheck {
  HomeVerdict verdict = HomeVerdict::New;
  // Usable: the folder itself. New: the folder that the path leads to first from its end, which
  // the account tool makes the home in.
  FolderIdentity folder;
};

HomeCheck CheckHomeDirectory(const std::string& path);

// The message key of a refusal, to be filled with the path; null for New and Usable.
const char* HomeRefusalKey(HomeVerdict verdict);

// The folder at `path` again, opened without following a link, when it is still the one that
// `expected` names and still owned as it says; else an empty descriptor.
UniqueFd ReopenFolder(const std::string& path, const FolderIdentity& expected);

// The identity of what is at `path` now, when it is a folder and no link.
std::optional<FolderIdentity> FolderAt(const std::string& path);

bool IsSameFolder(const FolderIdentity& one, const FolderIdentity& other);

}  // namespace vyr
