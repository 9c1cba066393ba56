// pkgadd, pkgrm and pkginfo: the system's package tools, as far as the installers use them. A
// package on the media is a folder named for it, with a pkginfo file and the tree under root/
// that it puts in place. What a package put in place is recorded under /var/sadm/pkg/NAME, so
// that pkgrm removes exactly that. A file that several packages carry stays until the last goes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "common/file.h"
#include "common/text.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

namespace fs = std::filesystem;

constexpr char kRecords[] = "/var/sadm/pkg";
constexpr char kContents[] = "contents";  // one installed path a line, folders with a last "/"

std::string recordOf(const std::string& package) { return std::string(kRecords) + "/" + package; }

// A name that can only mean a folder of its own: no path, no option.
bool isPackageName(std::string_view name) {
  return !name.empty() && name.size() <= 32 && name.front() != '-' && name.front() != '.' &&
         name.find('/') == std::string_view::npos;
}

bool isInstalled(const std::string& package) {
  return isPackageName(package) && fs::exists(recordOf(package) + "/pkginfo");
}

std::string infoValue(const std::string& info, std::string_view key) {
  for (std::string_view line : split(info, '\n'))
    if (line.starts_with(key) && line.substr(key.size()).starts_with("="))
      return std::string(line.substr(key.size() + 1));
  return "";
}

// The paths that other installed packages hold.
std::set<std::string> pathsOfOthers(const std::string& package) {
  std::set<std::string> paths;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kRecords, error)) {
    if (entry.path().filename() == package) continue;
    const std::string contents = readFile(entry.path() / kContents).value_or("");
    for (std::string_view line : split(contents, '\n'))
      if (!line.empty()) paths.emplace(line);
  }
  return paths;
}

// Options that the tools take and that change nothing here: -n (ask nothing) and -a ADMIN (the
// answers to ask nothing with). An admin file that is missing is as good as the defaults.
void takeQuietOptions(Arguments& arguments) {
  std::string admin;
  for (bool taken = true; taken;) {
    taken = takeWord(arguments, "-n") || takeOption(arguments, "-a", admin);
  }
}

Status copyTree(const fs::path& from, std::vector<std::string>& contents) {
  std::error_code error;
  std::vector<fs::path> sources;
  for (fs::recursive_directory_iterator entry(from, error), end; entry != end;
       entry.increment(error))
    sources.push_back(entry->path());
  if (error) return Status::fromErrno(from);
  std::ranges::sort(sources);
  for (const fs::path& source : sources) {
    const fs::path target = "/" / source.lexically_relative(from);
    const fs::file_status kind = fs::symlink_status(source);
    if (fs::is_directory(kind)) {
      if (!fs::is_directory(target) && !fs::create_directories(target, error))
        return Status::fromErrno(target);
      // A folder gets the package's mode, whatever the umask of the caller.
      fs::permissions(target, fs::status(source).permissions(), error);
      contents.push_back(target.string() + "/");
      continue;
    }
    fs::remove(target, error);
    if (fs::is_symlink(kind)) {
      fs::copy_symlink(source, target, error);
    } else {
      fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    }
    if (error) return Status::fromErrno(target.string());
    contents.push_back(target.string());
  }
  return {};
}

int addPackage(const std::string& device, const std::string& package) {
  const fs::path source = fs::path(device) / package;
  const std::optional<std::string> info = readFile(source / "pkginfo");
  if (!isPackageName(package) || !info || infoValue(*info, "PKG") != package)
    return fail("no package \"" + package + "\" on " + device);
  std::vector<std::string> contents;
  const Status copied = copyTree(source / "root", contents);
  std::error_code error;
  fs::create_directories(recordOf(package), error);
  std::string listing;
  for (const std::string& path : contents) listing += path + "\n";
  if (!replaceFile(recordOf(package) + "/" + kContents, listing) ||
      !replaceFile(recordOf(package) + "/pkginfo", *info))
    return finish(Status::fromErrno(recordOf(package)));
  if (!copied.ok()) return finish(copied);
  std::printf("Installation of <%s> was successful.\n", package.c_str());
  return Exit::Ok;
}

int removePackage(const std::string& package) {
  if (!isInstalled(package)) return fail("package \"" + package + "\" is not installed");
  const std::set<std::string> kept = pathsOfOthers(package);
  std::vector<std::string> paths;
  const std::string contents = readFile(recordOf(package) + "/" + kContents).value_or("");
  for (std::string_view line : split(contents, '\n'))
    if (!line.empty() && !kept.contains(std::string(line))) paths.emplace_back(line);
  std::error_code error;
  // Deepest first, so that a folder is empty when its turn comes; one still in use stays.
  std::ranges::sort(paths, std::greater<>());
  for (const std::string& path : paths) {
    if (path.ends_with("/")) {
      rmdir(path.c_str());
    } else if (unlink(path.c_str()) != 0 && errno != ENOENT) {
      return finish(Status::fromErrno(path));
    }
  }
  fs::remove_all(recordOf(package), error);
  if (error) return finish(Status::fromErrno(recordOf(package)));
  std::printf("Removal of <%s> was successful.\n", package.c_str());
  return Exit::Ok;
}

int pkgadd(Arguments arguments) {
  std::string device;
  takeQuietOptions(arguments);
  if (!takeOption(arguments, "-d", device) || arguments.empty()) return Exit::Usage;
  for (const std::string& package : arguments)
    if (int status = addPackage(device, package)) return status;
  return Exit::Ok;
}

int pkgrm(Arguments arguments) {
  takeQuietOptions(arguments);
  if (arguments.empty()) return Exit::Usage;
  for (const std::string& package : arguments)
    if (int status = removePackage(package)) return status;
  return Exit::Ok;
}

int pkginfo(Arguments arguments) {
  const bool quiet = takeWord(arguments, "-q");
  if (quiet && arguments.empty()) return Exit::Usage;
  std::vector<std::string> packages(arguments.begin(), arguments.end());
  if (packages.empty()) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kRecords, error))
      packages.push_back(entry.path().filename());
    std::ranges::sort(packages);
  }
  for (const std::string& package : packages) {
    if (!isInstalled(package)) {
      if (quiet) return Exit::Failed;
      return fail("information for \"" + package + "\" was not found");
    }
    if (quiet) continue;
    const std::string info = readFile(recordOf(package) + "/pkginfo").value_or("");
    std::printf("application %-14s %s\n", package.c_str(), infoValue(info, "NAME").c_str());
  }
  return Exit::Ok;
}

const Program kPkgadd("pkgadd", "[-n] [-a ADMIN] -d DEVICE PACKAGE...", pkgadd);
const Program kPkgrm("pkgrm", "[-n] [-a ADMIN] PACKAGE...", pkgrm);
const Program kPkginfo("pkginfo", "[-q] [PACKAGE...]", pkginfo);

}  // namespace
}  // namespace vyr::standin
