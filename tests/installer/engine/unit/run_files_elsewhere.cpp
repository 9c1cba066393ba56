// Every test here keeps a run's files in a folder of its own below /tmp, where the checks of
// the fixed names still apply, so that the tests need no machine of their own and leave the
// installers' files alone.
#include <gtest/gtest.h>

#include <memory>

#include "installer/engine/run_files.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

class RunFilesElsewhere : public testing::Environment {
 public:
  void SetUp() override {
    directory_ = std::make_unique<test::TemporaryDirectory>();
    runFiles() = {.lock = directory_->path(".menuset.lck"),
                  .response = directory_->path(".menuset.rsp"),
                  .log = directory_->path("vyrsetup.log"),
                  .trace = directory_->path("vyrsetup.trc"),
                  .swap = directory_->path(".menuset.swap"),
                  .admin = directory_->path(".menuset.admin")};
  }
  void TearDown() override {
    runFiles() = {};
    directory_.reset();
  }

 private:
  std::unique_ptr<test::TemporaryDirectory> directory_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new RunFilesElsewhere);

}  // namespace
}  // namespace vyr
