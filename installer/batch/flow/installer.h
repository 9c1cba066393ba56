// batchsetup's installer: one message loop that reads the response file into the panel values,
// checks them, and runs the plan that the engine builds from them, without a user.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/engine/control.h"

namespace vyr {

class ResponseFile;
struct GovernorValues;

namespace BatchExit {
enum : int { Clean = 0, Failed = 1 };
}  // namespace BatchExit

class VYRInstaller : public VYRIControl {
 public:
  // The whole installation runs here.
  VYRInstaller();
  ~VYRInstaller();

  // Clean only after a run in which nothing was refused, rejected or failed.
  int ExitStatus() const { return exitStatus_; }

  void handleEvent();
  void displayMessage(const char* title, std::string_view text);
  void prepareSystem();
  void initializeSystem();
  void verifySystem();
  void prepareTasks();
  TypeMessageCode runTask(TypeTaskID task);
  void executeCommand();

 private:
  void readResponses();
  void reportLine(const char* key, int line);
  void selectProducts();
  void selectComponents();
  void deriveSelections();
  void keepInstalledPackages();
  void checkOwnersOfParameters();
  void missingPackage(TypePackageCode package);
  void verifyWarehousePorts();
  void verifyInstance();
  void verifyNewInstance();
  void verifyFencedUser();
  void verifyFeatures();
  void takeFeature(int verified, int feature);
  void verifyGovernor();
  void verifySingleGovernor(const GovernorValues& values);
  void verifyPartitionedGovernor(const GovernorValues& values);
  void verifyAdminServer();
  void verifyDataLink();
  void buildPlan();
  void fail(const char* title, std::string_view text);
  // An error that ends the run in order was posted: a file in /tmp that cannot be used.
  static bool stoppedByError() { return *GetErrorString() != '\0'; }
  void finish();

  std::unique_ptr<ResponseFile> responses_;
  // The response file's lines as it was read, for the reports of rejected ones.
  std::vector<std::string> lines_;
  std::string authentication_;
  int exitStatus_ = BatchExit::Clean;
};

}  // namespace vyr
