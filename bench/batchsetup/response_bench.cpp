// Reads a response file, as batchsetup does before it acts on it, and tells how many entries
// and what status it found.
#include <cstdio>

#include "installer/batch/response/response_file.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const vyr::ResponseFile file(argv[1]);
  std::printf("%d entries, status %d\n", file.numberOfKeywords(), file.getStatus());
  return 0;
}
