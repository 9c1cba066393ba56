// Opening the installer's files in /tmp. They keep their fixed names, so a file there may have
// been put in place by someone else: it is used only when it is a regular file of our own that
// nobody else can write and that has no other name, and a symbolic link is never followed.
#pragma once

#include <cstdio>
#include <string>

namespace vyr {

// Whether the path lies in the shared directory.
bool isSharedPath(const std::string& path);

// fopen for "r", "w" or "a". Outside /tmp it is fopen; in /tmp a file that fails the checks is
// not opened, and `refusal` tells why.
FILE* openFile(const std::string& path, const char* mode, std::string* refusal = nullptr);

// Creates the file; fails when it exists already.
bool createExclusive(const std::string& path);

// An open descriptor for writing at the end of the file, checked as above.
int openForAppend(const std::string& path, std::string* refusal = nullptr);

// Whether a file that another program reads by its name in /tmp may be handed over: nothing is
// there, or a file that passes the checks above. `refusal` tells why not.
bool isUsableOrAbsent(const std::string& path, std::string* refusal);

// Deletes the file only when it is one of our own that passes the checks: whatever someone else
// put at the name stays as it is.
void removeOwnFile(const std::string& path);

}  // namespace vyr
