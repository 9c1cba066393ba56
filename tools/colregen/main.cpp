#include <cstdio>
#include <string>

#include "colregen_package.h"
#include "common/exit_status.h"
#include "platform/libvyr.h"
#include "tools/colregen/colregen.h"
#include "tools/common/embedded_sql.h"

namespace vyr::colregen {

sqlca ca;
Options options;

namespace {

constexpr char kBindFile[] = "colregen.bnd";
constexpr char kMessageFile[] = "colregen.msg";
constexpr uint16_t kConnectStatement = 1;

const tools::SqlPackage package = {&kPackageIdentity.program, &kPackageIdentity.runTime, &ca};

int32_t connect() {
  const tools::TextField database = {options.database, sizeof options.database};
  if (options.user[0] == '\0') return tools::connectTo(package, kConnectStatement, database);
  return tools::connectTo(package, kConnectStatement, database, {options.user, sizeof options.user},
                          {options.password, sizeof options.password});
}

// Binds the package at every run. Returns 0, or the failure as the run's result.
int bind() {
  char install[kInstallPathSize] = {};
  const std::string path =
      sqloipth(install) == 0 ? std::string(install) + "/bnd/" + kBindFile : kBindFile;
  const sqloptheader none = {0, 0};
  const int rc = sqlabndx(path.c_str(), kMessageFile, reinterpret_cast<const sqlopt*>(&none), &ca);
  if (rc != 0) {
    std::printf("colregen: Error binding to database (rc = %d).\n", rc);
    return rc;
  }
  if (ca.sqlcode != 0) {
    std::printf("colregen: Error binding to database \n");
    std::printf("sqlcode = %d\n", ca.sqlcode);
    return kFailed;
  }
  return 0;
}

int run() {
  if (connect() != 0) {
    std::printf("colregen: Error connecting to database\n");
    std::printf("sqlcode = %d\n", ca.sqlcode);
    return kFailed;
  }
  if (const int rc = bind()) return rc;
  const int result = update_generated_columns();
  std::fputs(result == 0 ? "\ncolregen has completed successfully.\n" : "\ncolregen failed. \n",
             stdout);
  return result;
}

}  // namespace
}  // namespace vyr::colregen

int main(int argc, char** argv) {
  using namespace vyr::colregen;
  int result = process_input(argc, argv);
  if (result == 0) result = run();
  vyr::tools::runSql(package, CallType::Connect, ConnectForm::Reset, kConnectStatement);
  return vyr::exitStatusOf(result);
}
