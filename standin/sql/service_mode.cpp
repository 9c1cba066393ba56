/*
 * Keeps one process-wide flag, off at first; while on, updates skip the check-pending test.
 */
#include "standin/sql/service_mode.h"

namespace vyr::standin {
namespace {

bool serviceMode = false;

}  // namespace

bool inServiceMode() { return serviceMode; }
void setServiceMode(bool on) { serviceMode = on; }

}  // namespace vyr::standin
