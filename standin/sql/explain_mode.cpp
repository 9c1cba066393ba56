#include "standin/sql/explain_mode.h"

#include <cstdlib>

#include "common/field.h"
#include "common/text.h"

namespace vyr::standin {

bool isExplainOnly() {
  static const bool explainOnly =
      equalsIgnoreCase(textOf(std::getenv("VYREXPLAINMODE")), "EXPLAIN");
  return explainOnly;
}

}  // namespace vyr::standin
