// The product's packages: which the media offer and which are installed, the selection rules,
// and the package, documentation and link tasks.
#pragma once

#include "installer/engine/log.h"
#include "installer/engine/shell.h"

namespace vyr {

class VYRIProduct : public VYRIDefinition {
 public:
  void Initialize();
  void Shutdown();
  void CleanupInstall();
  int IsPackageAvailable(TypePackageCode code);
  int IsPackageInstalled(TypePackageCode code);
  int IsSelectedProduct(TypeProductCode code);
  int IsSelectedPackage(TypePackageCode code);
  void PrepareSelection(TypePanelID panel, TypeSelection selection);
  void PrepareTasks();
  void PrepareCommands();
  // The package tools read the admin file by its name: one that is not safe to hand them stops
  // the run before they are given it.
  void CheckAdminFile();
  // Runs a prepared command and writes its block to the log; returns the execution status.
  TypeMessageCode ExecuteLoggedCommand(VYRIShell& shell, TypeExecution mode, VYRILog& log);
  int IsVerifyMessage() const { return !verifyMessage.empty(); }
  const char* GetVerifyMessage() const { return verifyMessage.c_str(); }

 private:
  bool anyDependantSelected(TypePanelID panel, bool warehouse, bool fromWarehouse);
  void selectDocumentationNeeds();
  void selectComponentNeeds();
  // Selects `needed` when `chosen` is selected.
  void selectFor(TypePanelID chosen, TypePanelID needed);
  bool javaNeeded();
  void planPackageTasks();
  std::string verifyMessage;
};

}  // namespace vyr
