// What the SQLJ profile installer found for a profile, as the stand-in's SQLJ run time keeps it:
// the outputs of jsqlPrep, and the entries' roles, texts and procedure names.
//
// The file is one line for each list, "NAME value,value,...", and one line for each entry text,
// "sql ENTRY TEXT" and "procedure ENTRY NAME".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/machine/status.h"

namespace vyr::standin {

// The roles of profile entries, as the profile classes number them.
namespace EntryRole {
enum Value : int { Positioned = 4, Call = 5, Block = 7 };
}

struct InstallRecord {
  std::string programId;  // As decimal byte values separated by ','.
  std::vector<int> callTypes, sections, statementCounts, roles;  // per entry
  std::vector<int> statementKinds, variableCounts;               // per statement slot
  std::vector<int> usageCodes;                                   // per host-variable slot
  std::map<int, std::string> texts, procedures;                  // per entry

  // Where each entry's statement slots and usage codes begin.
  int firstStatement(int entry) const;
  int statementSlots(int entry) const;
  int firstUsage(int entry) const;
};

Outcome<InstallRecord> readInstallRecord(const std::string& path);

}  // namespace vyr::standin
