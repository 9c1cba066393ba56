#pragma once

#include "platform/sqlca.h"

namespace vyr::qgov {

// -30081 for a failed step of the link: logs the step and the error number, and leaves as tokens
// the error number, two empty ones, the protocol names and the step.
void setCommunicationErrorCode(sqlca& ca, const char* step, int errorNumber);

}  // namespace vyr::qgov
