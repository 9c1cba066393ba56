#include "tools/qrybench/qrybench.h"

using namespace vyr::qrybench;

int main(int argc, char** argv) {
  comm_line_opt options;
  stmt_info first;
  if (const int status = init_setup(argc, argv, options, first)) return status;
  return dyn_process(options, first);
}
