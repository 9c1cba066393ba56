#include "standin/sql/locators.h"

#include <vector>

namespace vyr::standin {
namespace {

// Handle n is entry n - 1; 0 is no locator.
std::vector<Bytes> located;

}  // namespace

uint32_t makeLocator(Bytes value) {
  located.push_back(std::move(value));
  return static_cast<uint32_t>(located.size());
}

const Bytes* locatedValue(uint32_t locator) {
  return locator > 0 && locator <= located.size() ? &located[locator - 1] : nullptr;
}

void freeLocators() { located.clear(); }

}  // namespace vyr::standin
