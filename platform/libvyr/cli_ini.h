// The call-level interface's reader of INI-style files: groups in brackets, one "key=value" per
// line, comments after a ";" at the start of a line. Group and key names match without regard to
// case; a value runs to the end of its line.
#pragma once

#include "platform/api.h"

VYR_API_BEGIN

// With a group and a key: copies the key's value, cut to `size` - 1 characters and ended by a NUL,
// or `defaultText` when the key is absent, and answers the characters copied. With a group and no
// key: the group's key names; with no group: the file's group names. Each name of a list ends with
// a NUL, the list with an empty name; the answer is its length without that last NUL, and `size`
// - 1 when it did not fit. A file that cannot be read holds nothing. Negative: no buffer.
int CLI_iniReadStr(const char* file, const char* group, const char* key, char* buffer, int size,
                   const char* defaultText, int reserved);

// Sets the key to `value`, adding the group and the key as needed; a null value removes the key.
// 0, or negative when the file cannot be read or replaced.
int CLI_iniWriteStr(const char* file, const char* group, const char* key, const char* value,
                    int reserved);

// Forgets what was read. A later read parses the file again.
void CLI_iniTerm(void);

VYR_API_END
