/*
 * Compares the package identity built into the program with fixed texts and numbers at fixed byte
 * offsets, then takes the token from offset 16 and looks for it in the built bind file. A changed
 * field or a bind file from another build fails here.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "common/file.h"
#include "qrybench_package.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

TEST(QrybenchPackageTest, TheIdentifierAndTheBindFileComeFromOneSource) {
  const auto* bytes = reinterpret_cast<const char*>(&kPackageIdentity);
  uint16_t length = 0, creatorLength = 0;
  std::memcpy(&length, bytes, 2);
  std::memcpy(&creatorLength, bytes + 32, 2);
  EXPECT_EQ(length, 42);
  EXPECT_EQ(std::string(bytes + 2, 6), "ADAJAH");
  EXPECT_EQ(std::string(bytes + 8, 8), "TOOL3D03");
  EXPECT_EQ(std::string(bytes + 24, 8), "111112  ");
  EXPECT_EQ(creatorLength, 8);
  EXPECT_EQ(std::string(bytes + 34, 8), "NULLID  ");
  EXPECT_EQ(std::string(bytes + 42, 120), std::string(120, '\0'));
  EXPECT_EQ(std::string(bytes + 162, 8), "SQLARTIN");
  uint32_t value = 0;
  // Offset 170 is no multiple of four, so the number is copied out rather than read through a
  // pointer.
  std::memcpy(&value, bytes + 170, 4);
  EXPECT_EQ(value, 4U);
  EXPECT_EQ(std::string(bytes + 174, 4), "    ");

  const std::string token(bytes + 16, 8);
  const std::string bindFile = readFile(buildPath("bnd/qrybench.bnd")).value_or("");
  EXPECT_THAT(bindFile, testing::HasSubstr("\ntoken " + token + "\n"));
  EXPECT_THAT(bindFile, testing::StartsWith("VYR BIND 1\npackage TOOL3D03\n"));
}

}  // namespace
}  // namespace vyr::test
