// Makes installation media from a build: one folder a package, in the form that pkgadd reads,
// the installers with their texts, and the programs that they run from the media.
//
// usage: vyrmedia BUILD MEDIA [CODE...]
// Without codes the media offer the default set. The media may then be moved anywhere.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/file.h"
#include "installer/engine/definition.h"
#include "installer/engine/tables/catalog.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

constexpr char kInstallDirectory[] = "opt/RIVave/V7.1";

// Packages that the media leave out by default: each would keep every run a first install, and
// so put the creation of instances out of reach.
const std::set<TypePackageCode> kLeftOut = {10, 31, 56, 59};

namespace Carrier {
enum : TypePackageCode { Client = 1, Jdbc = 2, ServerRuntime = 4, BaseFiles = 22 };
}  // namespace Carrier

// The programs that each carrier puts in place beside bin/, as links to the product's own. What
// a plan runs comes with the packages that the plan installs: every product with the client sets
// up the system links and may create an instance, and the rest needs a server.
struct ProgramFolder {
  TypePackageCode carrier;
  const char* folder;
  std::vector<const char*> programs;
};

const std::vector<ProgramFolder> kProgramFolders = {
    {Carrier::Client, "cfg", {"vyrln", "vyrrmln"}},
    {Carrier::Client, "instance", {"vyricrt", "vyridrop", "vyrilist", "vyriset"}},
    {Carrier::ServerRuntime,
     "instance",
     {"vasicrt", "vasidrop", "vasilist", "txmgcrt", "txmgdrop", "vqgcrt", "vqgdrop", "vyrolset"}},
};

// The product's programs that the media carry in bin/, for the installers to run from there.
constexpr const char* kMediaPrograms[] = {"vyriexec", "vyriprt", "vyrusrinf", "vyrgpinf"};

bool failed(const std::string& what) {
  std::fprintf(stderr, "vyrmedia: cannot %s\n", what.c_str());
  return false;
}

bool copyFolder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  return !error || failed("copy " + from.string());
}

bool link(const fs::path& target, const fs::path& at) {
  std::error_code error;
  fs::create_directories(at.parent_path(), error);
  fs::create_symlink(target, at, error);
  return !error || failed("link " + at.string());
}

// Copies a program of bin/; when it is a link within bin/, what it names comes along.
bool copyProgram(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (fs::is_symlink(from, error)) {
    const fs::path target = fs::read_symlink(from, error);
    if (error || target.has_parent_path()) return failed("copy " + from.string());
    if (!fs::exists(to.parent_path() / target, error) &&
        !copyProgram(from.parent_path() / target, to.parent_path() / target))
      return false;
    return link(target, to);
  }
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  return !error || failed("copy " + from.string());
}

// The installers with their texts, and the programs that they run from beside themselves.
bool writeInstallFolder(const fs::path& build, const fs::path& install) {
  std::error_code error;
  fs::create_directories(install / "prt", error);
  for (const char* file : {"batchsetup", "menuset"}) {
    if (!fs::exists(build / "installers" / file)) continue;
    fs::copy_file(build / "installers" / file, install / file, fs::copy_options::overwrite_existing,
                  error);
    if (error) return failed(std::string("copy ") + file);
  }
  for (const char* file : {"menuset.rcx", "menuset.cat"}) {
    const fs::path source = build / "media/install" / file;
    if (fs::equivalent(source, install / file, error)) continue;
    fs::copy_file(source, install / file, fs::copy_options::overwrite_existing, error);
    if (error) return failed(std::string("copy ") + file);
  }
  return link("../bin/vyriexec", install / "vyriexec") &&
         link("../../bin/vyriprt", install / "prt/vyriprt");
}

bool writePayload(TypePackageCode code, const std::string& name, const fs::path& build,
                  const fs::path& root) {
  const fs::path product = root / kInstallDirectory;
  std::error_code error;
  fs::create_directories(product / "share/packages", error);
  if (!replaceFile(product / "share/packages" / name, name + "\n"))
    return failed("write the record of " + name);
  if (code == Carrier::Client) {
    for (const char* folder : {"bin", "lib", "bnd", "msg"})
      if (!copyFolder(build / folder, product / folder)) return false;
    // The installed product keeps its installers, to set up further instances later.
    if (!writeInstallFolder(build, product / "install")) return false;
  }
  if (code == Carrier::Jdbc) {
    fs::create_directories(product / "java", error);
    fs::copy_file(build / "java/vyrsqlj.jar", product / "java/vyrsqlj.jar", error);
    if (error) return failed("copy vyrsqlj.jar");
  }
  for (const auto& [carrier, folder, programs] : kProgramFolders) {
    if (carrier != code) continue;
    for (const char* program : programs)
      if (!link(fs::path("../bin") / program, product / folder / program)) return false;
  }
  if (code == Carrier::BaseFiles) return link("../bin/vyrinsthtml", product / "doc/vyrinsthtml");
  return true;
}

bool writePackage(VYRIDefinition& tables, TypePackageCode code, const fs::path& build,
                  const fs::path& media) {
  const std::string name = tables.GetPackageName(code);
  if (name.empty()) return true;
  const fs::path folder = media / name;
  std::error_code error;
  fs::create_directories(folder / "root", error);
  const std::string info = "PKG=" + name + "\nNAME=" + tables.GetPackageLabel(code) +
                           "\nVERSION=7.1\nCATEGORY=application\n";
  if (!replaceFile(folder / "pkginfo", info)) return failed("write " + name);
  return writePayload(code, name, build, folder / "root");
}

bool writeInstallers(const fs::path& build, const fs::path& media) {
  if (!writeInstallFolder(build, media / "install")) return false;
  if (!copyFolder(build / "lib", media / "lib")) return false;
  std::error_code error;
  fs::create_directories(media / "bin", error);
  for (const char* program : kMediaPrograms)
    if (!copyProgram(build / "bin" / program, media / "bin" / program)) return false;
  return true;
}

// Empties the media, but keeps the installers' texts when they are the build's own.
void clear(const fs::path& media) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(media, error)) {
    if (entry.path().filename() != "install") {
      fs::remove_all(entry.path(), error);
      continue;
    }
    for (const auto& file : fs::directory_iterator(entry.path(), error))
      if (file.path().extension() != ".rcx" && file.path().extension() != ".cat")
        fs::remove_all(file.path(), error);
  }
}

}  // namespace
}  // namespace vyr

int main(int argc, char** argv) {
  using namespace vyr;
  if (argc < 3) {
    std::fprintf(stderr, "usage: vyrmedia BUILD MEDIA [CODE...]\n");
    return 2;
  }
  const fs::path build = fs::absolute(argv[1]), media = fs::absolute(argv[2]);
  std::vector<TypePackageCode> codes;
  for (int i = 3; i < argc; ++i) codes.push_back(std::atoi(argv[i]));
  if (codes.empty()) {
    for (const PackageSpec& package : packageCatalog())
      if (!kLeftOut.contains(package.code)) codes.push_back(package.code);
  }
  std::error_code error;
  fs::create_directories(media, error);
  clear(media);
  fs::create_directories(media / "mediamark", error);
  VYRIDefinition tables;
  for (const TypePackageCode code : codes)
    if (!writePackage(tables, code, build, media)) return 1;
  return writeInstallers(build, media) ? 0 : 1;
}
