#include "tools/qrybench/qrybench.h"

using namespace vyr::qrybench;

int main(int argc, char** argv) {
  comm_line_opt options;
  stmt_info first;
  init_setup(argc, argv, options, first);
  dyn_process(options, first);
  return 0;
}
