// The current instance as the directory operations find it: by the control block's name, in
// its instance list.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/reporting/operation.h"

namespace vyr {

// 0 with the instance, or the operation's own failure.
int findCurrentInstance(const cfgIntCB& cb, Operation& op, cfgInstance** instance);

// The first node of the instance's node list, or null.
cfgNode* firstNodeOf(const cfgInstance* instance);

// A name field as the directories take it: at most 8 characters, cut at its first blank.
std::string directoryName(const char* name);

// The node directory's answers that mean "that name is taken".
inline bool nameTaken(int sqlcode) {
  return sqlcode == SqlCode::DuplicateNode || sqlcode == SqlCode::NodeNameInUse;
}

}  // namespace vyr
