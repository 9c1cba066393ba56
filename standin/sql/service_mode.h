// The catalog service mode of this process's connection, in which a check-pending table may be
// changed.
#pragma once

namespace vyr::standin {

bool inServiceMode();
void setServiceMode(bool on);

}  // namespace vyr::standin
