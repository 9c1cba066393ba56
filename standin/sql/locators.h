// BLOB locators: a 32-bit handle that stands for a value, until the unit of work ends.
#pragma once

#include <cstdint>
#include <optional>

#include "standin/sql/values.h"

namespace vyr::standin {

uint32_t makeLocator(Bytes value);
const Bytes* locatedValue(uint32_t locator);
void freeLocators();

}  // namespace vyr::standin
