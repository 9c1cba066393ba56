// The control object of an installer run, and the base of both programs' VYRInstaller: boot,
// lock, preparation and shutdown, the internal operations of the plan and its roll-back, and
// the summary and status reports.
#pragma once

#include "installer/engine/instance.h"
#include "installer/engine/log.h"
#include "installer/engine/product.h"
#include "installer/engine/protocol.h"
#include "installer/engine/run_files.h"
#include "installer/engine/system.h"

namespace vyr {

class VYRIControl : public VYRIDefinition {
 public:
  VYRIControl() = default;
  VYRIControl(const VYRIControl&) = delete;
  VYRIControl& operator=(const VYRIControl&) = delete;

  void BootupSystem();
  void InitializeSystem();
  void ShutdownSystem();
  int IsSystemLocked();
  // Creates the lock file; fails when it exists, as when another installer made it meanwhile.
  int LockSystem();
  void UnlockSystem();
  static int IsCDROMRunning() { return isCDROMRunning; }
  static void ResetErrorCount();
  static void IncrementErrorCount();
  static int GetErrorCount();

  // Runs an internal operation; 0 on success, MetaFailed on failure.
  TypeMessageCode Meta(TypeMetaCode code);
  void CleanupSystem();

  // Reads the entries of a resource file into the string table: a key, then its text between
  // double quotes. A key that is not upper case ends the process.
  void LoadResources(VYRIIO& file);

  const char* PrepareSummary();
  const char* PrepareStatus();

  // The tasks, then the commands, of the product and of every account, in the plan's order.
  void PrepareAccountTasks();
  void PrepareAccountCommands();

  static VYRILog Log;
  static VYRIInstanceREG Instance;
  static VYRIInstanceREG DataLink;
  static VYRIInstanceUDF InstanceUDF;
  static VYRIInstanceVAS AdminServer;
  static VYRIInstanceQGW QGW;

 protected:
  VYRIIO io;
  VYRISystem system;
  VYRIProtocol protocol;
  VYRIProduct product;
  VYRIReport report;

 private:
  void readResources();
  void readCatalog();
  void accountBlock(VYRIInstance& account, bool brief);
  void serviceBlock(VYRIProtocol& service, const char* key);
  void ipxBlock(VYRIProtocol& service);
  void valueBlock(TypeTaskID first, TypeTaskID last, VYRIInstance& owner);
  void statusValues(TypeTaskID first, TypeTaskID last);
  void summaryInstance();
  void summaryFeatures();
  void summaryGovernor();
  void summaryPackages();
  void summarySystem();
  void summaryDataLink();
  void statusFeatures();
  void statusServices();
  void statusDataLink();
  void statusInstance();

  static int totalErrors;
  static int isCDROMRunning;
  static bool isSystemLocked;
};

}  // namespace vyr
