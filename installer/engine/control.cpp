/*
 * Takes an installer run from its first checks to its last cleanup. Booting fills the string
 * table, first from a resource file and then from the message catalog, and finds out whether the
 * run comes from the install medium. Initializing then puts the plan, the panel values and the
 * accounts into their starting state, the prepare calls collect tasks and commands from the
 * product and the accounts, and shutdown clears it all and gives up the lock last. The accounts,
 * the error count and the lock flag are static, so all control objects share them.
 */
#include "installer/engine/control.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"
#include "installer/engine/private_file.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

constexpr char kResourceSearchPath[] = ".:./locale/%s:/opt/RIVave/V7.1/install/locale/%s:";
// In NLSPATH notation %N stands for the catalog name and %L for the locale. The colon at the end
// lets readCatalog append the user's own NLSPATH directly.
constexpr char kCatalogSearchPath[] = "./%N:./locale/%L/%N:/opt/RIVave/V7.1/install/locale/%L/%N:";
constexpr char kJapaneseLocale[] = "ja_JP.EUC";
constexpr int kJapaneseLocaleType = 2;

// The catalog texts that boot copies into the string table, besides those of the error codes.
constexpr TypeMessageCode kCatalogCodes[] = {-1, -1022, -1020, -1021, -3, -1000, -1001, -2};
// readCatalog looks up each key and stores the text under the same key, so a further catalog text
// needs its key here to be copied.
constexpr const char* kCatalogKeys[] = {
    "VYI1034W", "VYI1039W", "VYI1043E", "VYI1008E", "VYI1009E", "VYI1052E", "VYI1101E", "VYI1260E",
    "VYI1261E", "VYI1262E", "VYI1270E", "VYI1278W", "VYI1279I", "VYI1031E", "VYI1032E", "VYI1033E",
    "VYI1330W", "VYI1371E", "VYI1372E", "VYI1373E", "VYI1374E", "VYI1375E", "VYI1376E", "VYI1507E",
    "VYI1540E", "VYI1637W", "VYI1639E", "VYI1640W", "VYI1651E", "VYI1652E", "VYI1653E", "VYI1654E",
    "VYI1655E", "VYI1657E", "VYI1701E", "VYI1702E", "VYI1704W", "VYI1711E", "VYI1715E", "VYI1720E",
    "VYI1722E", "VYI1725W", "VYI1750W", "VYI1754W", "VYI1755W", "VYI1756W", "VYI1757W", "VYI1758W",
    "VYI1759W", "VYI1760E", "VYI1762W", "VYI1763I", "VYI1767W"};

// An unset variable and an empty one look alike to the callers. The result is a copy, so it stays
// valid when the environment is changed later, as readCatalog does with NLSPATH.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool kshExists() {
  const std::string path = environment("PATH");
  for (const std::string_view directory : split(path, ':')) {
    // An empty PATH element means the current directory, as it does to a shell.
    const std::string candidate = std::string(directory.empty() ? "." : directory) + "/ksh";
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

VYRILog VYRIControl::Log;
VYRIInstanceREG VYRIControl::Instance;
VYRIInstanceREG VYRIControl::DataLink;
VYRIInstanceUDF VYRIControl::InstanceUDF;
VYRIInstanceVAS VYRIControl::AdminServer;
VYRIInstanceQGW VYRIControl::QGW;
int VYRIControl::totalErrors = 0;
int VYRIControl::isCDROMRunning = 0;
// True only while this process holds the lock file that it created itself. IsSystemLocked() looks
// at the file instead, whoever made it.
bool VYRIControl::isSystemLocked = false;

// A file named by VYRIRCX comes first, then the search path. With LANG=de_DE the candidates start
// with ./menuset.rcx and ./locale/de_DE/menuset.rcx; without LANG the folder is "C".
void VYRIControl::readResources() {
  const std::string language = environment("LANG").empty() ? "C" : environment("LANG");
  VYRIIO resources;
  bool opened =
      !environment("VYRIRCX").empty() && resources.Open(environment("VYRIRCX").c_str(), "r");
  for (const std::string_view element : split(kResourceSearchPath, ':')) {
    if (opened) break;
    const std::string candidate =
        fillText(std::string(element) + "/menuset.rcx", {language, language});
    VYRITrace::String("rf", candidate);
    opened = resources.Open(candidate.c_str(), "r");
  }
  if (!opened) SetMessage(ErrorCode::NoTextFiles);
  LoadResources(resources);
}

// Tokens end at a double quote, so they alternate between key and text: TITLE "Install" gives the
// key "TITLE " and then the text "Install".
void VYRIControl::LoadResources(VYRIIO& resources) {
  while (!resources.IsEOF()) {
    std::string key = resources.GetToken('"');
    // What follows the last closing quote is read as a key, but no text belongs to it.
    if (resources.IsEOF()) break;
    const std::string text = resources.GetToken('"');
    // The line break after the previous entry's closing quote ends up at the front of this key,
    // and the space before the opening quote at its end.
    std::erase_if(key, [](char c) { return c == ' ' || c == '\n'; });
    if (key.empty() && text.empty()) continue;
    if (!TypeVString(key).IsUpper()) SetMessage(ErrorCode::CorruptedToken, {key});
    SetStringCode(key, text);
  }
}

// NLSPATH is changed only for the time of the lookups: the installer's folders go in front, and
// the old value is put back at the end.
void VYRIControl::readCatalog() {
  const std::string oldPath = environment("NLSPATH");
  VYRIShell::SetEnvVariable(std::string("NLSPATH=") + kCatalogSearchPath + oldPath);
  VYRICatalog catalog;
  catalog.SetLocale(environment("LANG").c_str());
  const std::string name = environment("VYRICAT").empty() ? "menuset.cat" : environment("VYRICAT");
  if (!catalog.Open(name.c_str())) SetMessage(ErrorCode::NoTextFiles);
  for (const TypeMessageCode code : kCatalogCodes) {
    const std::string key = ExpandString(code);
    SetStringCode(key, catalog.ExpandStringCode(key));
  }
  for (const char* key : kCatalogKeys) SetStringCode(key, catalog.ExpandStringCode(key));
  catalog.Close();
  VYRIShell::SetEnvVariable("NLSPATH=" + oldPath);
}

void VYRIControl::BootupSystem() {
  const TraceCall trace("VYRIControl::BootupSystem()");
  // Ctrl+C must not end a run halfway. Programs started from here inherit the ignored signal
  // unless they set it themselves.
  std::signal(SIGINT, SIG_IGN);
  // No texts are loaded yet, so this message is written out here instead of going through
  // SetMessage.
  if (!kshExists()) {
    std::fputs("The Korn shell (ksh) is needed to install, and it cannot be found.\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  if (environment("LANG") == kJapaneseLocale) SetLocaleType(kJapaneseLocaleType);
  readResources();
  readCatalog();
  // A trace that was asked for and cannot be written safely stops the run, as any such file does.
  if (!VYRITrace::Refusal().empty()) SetMessage(ErrorCode::CannotOpen, {VYRITrace::Refusal()});
  system.Initialize();
  VYRIProtocol::Initialize();
  VYRIShell shell;
  const std::string parent = shell.GetParentPath(shell.GetCurrentPath());
  // The parent path ends with a slash, which is cut off before going one level up: from
  // /cdrom/db/install the parent is /cdrom/db/ and the grandparent /cdrom/.
  const std::string grandparent = shell.GetParentPath(parent.substr(0, parent.size() - 1));
  // Without the test for an empty grandparent, the name alone would be looked up in the current
  // directory.
  isCDROMRunning =
      io.IsDirectoryExist((parent + "mediamark").c_str()) ||
      (!grandparent.empty() && io.IsDirectoryExist((grandparent + "mediamark").c_str()));
  VYRITrace::Integer("isCDROMRunning", isCDROMRunning);
}

void VYRIControl::InitializeSystem() {
  const TraceCall trace("VYRIControl::InitializeSystem()");
  ResetTaskProperty();
  ClearPanelValue();
  // Follows the clearing above, so that any panel value set by this check is kept.
  product.CheckAdminFile();
  Instance.Initialize();
  Instance.services[1].Deregister();
  Instance.services[2].Deregister();
  DataLink.Initialize();
  DataLink.SetType(InstanceFeature::DataLinksInstance);
  InstanceUDF.Initialize();
  AdminServer.Initialize();
  QGW.Initialize();
}

void VYRIControl::ShutdownSystem() {
  const TraceCall trace("VYRIControl::ShutdownSystem()");
  // The run's files belong to the installer that holds the lock. A run that an error stopped
  // (a file in /tmp that cannot be used, a terminal that went away) leaves them to the
  // administrator, who mends what was in the way and runs again.
  if (isSystemLocked && !*GetErrorString()) {
    // Removed while the lock is still held; after UnlockSystem, files of these names could belong
    // to another installer.
    removeOwnFile(runFiles().admin);
    removeOwnFile(runFiles().response);
  }
  ResetTaskProperty();
  ClearPanelValue();
  // Has to stay below the test of the error string, which decides whether the run's files are
  // kept.
  ClearMessage();
  ClearStringTable();
  Instance.Shutdown();
  InstanceUDF.Shutdown();
  AdminServer.Shutdown();
  DataLink.Shutdown();
  QGW.Shutdown();
  product.Shutdown();
  VYRIProtocol::Shutdown();
  system.Shutdown();
  UnlockSystem();
}

int VYRIControl::IsSystemLocked() {
  const char* lock = runFiles().lock.c_str();
  return io.IsExist(lock) || access(lock, F_OK) == 0;
}

int VYRIControl::LockSystem() {
  // Creating the file is itself the test, so two installers that both found no lock cannot both
  // obtain it.
  isSystemLocked = createExclusive(runFiles().lock);
  return isSystemLocked;
}

void VYRIControl::UnlockSystem() {
  if (!isSystemLocked) return;
  io.Remove(runFiles().lock.c_str());
  isSystemLocked = false;
}

void VYRIControl::ResetErrorCount() {
  totalErrors = 0;
  VYRITrace::Integer("totalErrors", totalErrors);
}

void VYRIControl::IncrementErrorCount() {
  ++totalErrors;
  VYRITrace::Integer("totalErrors", totalErrors);
}

int VYRIControl::GetErrorCount() {
  VYRITrace::Integer("totalErrors", totalErrors);
  return totalErrors;
}

void VYRIControl::PrepareAccountTasks() {
  product.PrepareTasks();
  Instance.PrepareTasks();
  InstanceUDF.PrepareTasks();
  AdminServer.PrepareTasks();
  DataLink.PrepareTasks();
  QGW.PrepareTasks();
}

// Keeps the order of PrepareAccountTasks. A new account has to be added to both, and to
// InitializeSystem and ShutdownSystem.
void VYRIControl::PrepareAccountCommands() {
  product.PrepareCommands();
  Instance.PrepareCommands();
  InstanceUDF.PrepareCommands();
  AdminServer.PrepareCommands();
  DataLink.PrepareCommands();
  QGW.PrepareCommands();
}

}  // namespace vyr
