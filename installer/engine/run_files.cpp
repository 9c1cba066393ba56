/*
 * Keeps the one RunFiles object of the process, made on first use, so a path changed through the
 * reference holds for later callers.
 */
#include "installer/engine/run_files.h"

namespace vyr {

RunFiles& runFiles() {
  static RunFiles files;
  return files;
}

}  // namespace vyr
