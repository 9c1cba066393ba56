// The APPC values of a procedure's variables, and where the protocol library keeps them.
#pragma once

#include "platform/protoif.h"
#include "standin/procedures/procedure.h"

namespace vyr::standin {

// The thirteen variables from tpName to quietMode, from output `first` on.
void setAppcOutputs(ServedCall& call, size_t first, const caProIf_appc_t& stack);
// The same thirteen, read from input `first` on.
void readAppcInputs(const ServedCall& call, size_t first, caProIf_appc_t& stack);

inline constexpr size_t kAppcVariables = 13;

}  // namespace vyr::standin
