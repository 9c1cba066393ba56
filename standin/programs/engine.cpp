// vyrsysc: the engine process of one partition of a started database manager.
#include <unistd.h>

#include "common/text.h"
#include "standin/machine/partitions.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

int vyrsysc(Arguments arguments) {
  const std::optional<int> partition =
      arguments.size() == 1 ? parseNumber<int>(arguments[0]) : std::nullopt;
  if (!partition || *partition < 0 || *partition > 999) return Exit::Usage;
  return finish(withCurrentInstance(
      [&](const Instance& instance) { return runEngine(instance, *partition, STDOUT_FILENO); }));
}

const Program kEngine(kEngineProgram, "PARTITION", vyrsysc);

}  // namespace
}  // namespace vyr::standin
