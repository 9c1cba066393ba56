// Whether an instance's database manager runs. It is a mark in the instance's directory: the
// stand-in has no server process, so stopping it ends no connection.
#pragma once

#include "standin/machine/machine.h"

namespace vyr::standin {

bool managerStarted(const Instance& instance);

// SqlCode::ManagerActive and SqlCode::ManagerNotStarted when it is so already.
Status startManager(const Instance& instance);
Status stopManager(const Instance& instance);

}  // namespace vyr::standin
