// The registry: variables of the whole machine and of each instance, and the list of instances.
#pragma once

#include <cstddef>

#include "platform/api.h"

namespace RegistryResult {
enum Value : int {
  Ok = 0,
  BadArgument = -2,
  NoSuchProfile = -3,
  NotSet = -4,
  NoMoreEntries = -5,
  Damaged = -7,
  AccessDenied = -8,
  DiskFull = -9,
  NoMemory = -10,
};
}  // namespace RegistryResult

enum class RegistryRequest : int { First = 1, Next = 2, Set = 4, Remove = 5, Count = 12 };

// Some variables can be given by number.
enum class RegistryId : int { ByName = 0, DefaultDatabase = 46, NetbiosAdapters = 67 };

inline constexpr char kGlobalProfile[] = "vyrglobalpf";
inline constexpr size_t kRegistryTextSize = 1024;
inline constexpr int kAnyPartition = -1;
inline constexpr int kAllRegistryLevels = 31;
inline constexpr int kScanNotSet = 2;

VYR_API_BEGIN

// A variable of the current instance, else of the machine, cut to the buffer. The last three
// arguments are null, kAnyPartition and kAllRegistryLevels. Returns a RegistryResult.
int sqloLookupVariableEx(const char* name, char* buffer, size_t capacity, const char* instance,
                         int partition, int levels);

// The same by number. The value stays valid until the next call. Returns 0, kScanNotSet or a
// failing RegistryResult.
int sqloscanenv2(RegistryId id, const char** value);

// The instances in the order of their creation. Count returns their number, First and Next fill
// `name` (kInstanceNameSize bytes). Otherwise a RegistryResult.
int sqloPRegProfilePE(RegistryRequest request, char* name, int partition);

// The variables of one profile: an instance's name, or kGlobalProfile. First and Next fill `name`
// and `value` (kRegistryTextSize bytes each); Set and Remove only read them. Returns a
// RegistryResult.
int sqloPRegValuePE(RegistryRequest request, RegistryId id, char* name, char* value,
                    const char* profile, int partition);

VYR_API_END
