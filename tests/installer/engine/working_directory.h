// An installer's working directory, with the account query programs in ../bin.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {

// Each test runs in the install directory of its own media tree, so ../bin resolves to the built
// programs; the former directory comes back afterwards.
class InstallerWorkingDirectory : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(media.path("install"));
    std::filesystem::create_symlink(buildPath("bin"), media.path("bin"));
    previous = std::filesystem::current_path();
    std::filesystem::current_path(media.path("install"));
  }
  // Runs before media is destroyed, so the process has already left it.
  void TearDown() override { std::filesystem::current_path(previous); }

  TemporaryDirectory media;
  std::filesystem::path previous;
};

}  // namespace vyr::test
