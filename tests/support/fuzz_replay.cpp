// Takes the place of libFuzzer's main: runs a fuzz target once on each file of a directory.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    std::printf("%s\n", file.path().c_str());
    const std::string text = vyr::readFile(file.path()).value();
    const std::vector<uint8_t> exactlySized(text.begin(), text.end());
    LLVMFuzzerTestOneInput(exactlySized.data(), exactlySized.size());
    ++count;
  }
  return count > 0 ? 0 : 1;
}
