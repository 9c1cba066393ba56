// The run: confirmation, authority, the manager, the connection, the bind, the service mode,
// the fix steps, and on every path from the authority check on, the way back out.
#include <cstdio>
#include <string>

#include "catfixup_package.h"
#include "common/text.h"
#include "common/trace.h"
#include "platform/libvyr.h"
#include "tools/catfixup/catfixup.h"

namespace vyr::catfixup {

sqlca ca;
char dbname[9];
char userid[31];
char password[19];
const tools::SqlPackage package = {&kPackageIdentity.program, &kPackageIdentity.runTime, &ca};

namespace {

constexpr int kComponent = 0x12;
constexpr int kFunction = 563;
constexpr uint16_t kConnectStatement = 1;
constexpr char kBindFile[] = "catfixup.bnd";
constexpr uint32_t kBindOption = 27;

constexpr char kWarning[] =
    "Warning: Processing of this command will change the database to run with this level \n"
    "         (or higher) of the database manager. You will not be able to run this database \n"
    "         with any previous Mendset level. A full offline backup of the database should \n"
    "         be performed prior to running catfixup in order to restore to the previous \n"
    "         Mendset level. \n\nDo you wish to proceed (Enter Y to proceed, anything else to "
    "abort) ?";

namespace Probe {
enum Value : int {
  Authority = 1,
  Begins = 5,
  Start = 10,
  Connect = 11,
  Bind = 14,
  SetService = 16,
  UnsetService = 36,
  Reset = 38,
  Final = 50,
};
}  // namespace Probe

bool confirmed() {
  std::fputs(kWarning, stdout);
  std::fflush(stdout);
  const int answer = std::getchar();
  return answer == 'Y' || answer == 'y';
}

int32_t connect(bool withLogin) {
  const tools::TextField database = {dbname, sizeof dbname};
  if (!withLogin) return tools::connectTo(package, kConnectStatement, database);
  return tools::connectTo(package, kConnectStatement, database, {userid, sizeof userid},
                          {password, sizeof password});
}

int bind_from(const std::string& path) {
  struct {
    sqloptheader header;
    sqloptions option[1];
  } options = {{1, 0}, {{kBindOption, 0}}};
  return sqlabndx(path.c_str(), nullptr, reinterpret_cast<const sqlopt*>(&options), &ca);
}

std::string bind_failure(int attempt, int rc) {
  if (attempt == 1) {
    return rc != 0 ? formatText(
                         "CATFIXUP: Attempt #1 for binding catfixup.bnd to database '%s' "
                         "failed with rc = '%d' and SQLCA:",
                         dbname, rc)
                   : formatText(
                         "CATFIXUP: Attempt #1 for binding catfixup.bnd to database '%s' "
                         "failed with SQLCA:",
                         dbname);
  }
  return rc != 0 ? formatText(
                       "CATFIXUP: Attempt #2 for binding catfixup.bnd to database '%s' "
                       "failed with rc = '%d' and SQLCA:",
                       dbname, rc)
                 : formatText(
                       "CATFIXUP: Attempt #2 for binding catfixup.bnd to database '%s' "
                       "failed with SQLCA:",
                       dbname);
}

void log_bind_failure(int attempt, int rc) {
  dump_message(bind_failure(attempt, rc).c_str(), true, Probe::Bind);
}

// Binds from the install path, then by the bare name. Returns 0 or the sqlcode.
int bind_package() {
  char install[kInstallPathSize] = {};
  sqloipth(install);
  int rc = bind_from(std::string(install) + "/bnd/" + kBindFile);
  if (rc == 0 && (ca.sqlcode == 0 || ca.sqlcode == SqlCode::BindWarnings)) return 0;
  log_bind_failure(1, rc);
  rc = bind_from(kBindFile);
  if (rc == 0 && (ca.sqlcode == 0 || ca.sqlcode == SqlCode::BindWarnings)) return 0;
  if (rc != 0) {
    std::printf("Binding catfixup.bnd failed with rc = %d \n", rc);
  } else {
    std::printf("Binding catfixup.bnd failed with sqlcode = %ld \n", static_cast<long>(ca.sqlcode));
  }
  log_bind_failure(2, rc);
  return ca.sqlcode != 0 ? ca.sqlcode : rc;
}

int service_request(uint16_t request) { return tools::serviceRequest(package, request); }

int enter_service_mode() {
  if (const int rc = service_request(RDS_REQ_SET_SERVICE)) {
    const std::string text =
        formatText("CATFIXUP: Fail to submit RDS set service requeset with rc = '%d'.", rc);
    dump_message(text.c_str(), false, Probe::SetService);
    return rc;
  }
  if (ca.sqlcode != 0) {
    dump_message("CATFIXUP: Fail to submit RDS set service requeset.", false, Probe::SetService);
    return ca.sqlcode;
  }
  return 0;
}

int fix_steps(bool& versionAdded) {
  if (int result = fix_indexpd()) return result;
  if (int result = fix_versionnumber()) return result;
  if (int result = add_new_for_v71database(versionAdded, true)) return result;
  return add_missing_sysfun();
}

// From a granted authority to a repaired catalog. Returns the result.
int connected_work(bool withLogin, bool& versionAdded) {
  if (connect(withLogin) != 0) {
    const std::string text = formatText("Connect to database '%s' failed with sqlcode = %ld. \n",
                                        dbname, static_cast<long>(ca.sqlcode));
    dump_message(text.c_str(), true, Probe::Connect);
    std::fputs(text.c_str(), stdout);
    return ca.sqlcode;
  }
  if (int result = bind_package()) return result;
  if (int result = enter_service_mode()) return result;
  return fix_steps(versionAdded);
}

void way_out() {
  if (service_request(RDS_REQ_UNSET_SERVICE) != 0 || ca.sqlcode != 0) {
    dump_message("CATFIXUP: Fail to submit RDS unset service request.", true, Probe::UnsetService);
  }
  if (tools::runSql(package, CallType::Connect, ConnectForm::Reset, kConnectStatement) != 0) {
    dump_message("CATFIXUP: Connect reset with SQLCA:", true, Probe::Reset);
  }
}

}  // namespace

void dump_message(const char* text, bool withSqlca, int probe) {
  TraceScope::log(kComponent, kFunction, probe, text, {}, TraceScope::kFailureRecord);
  if (!withSqlca) return;
  TraceScope::log(kComponent, kFunction, probe, "SQLCA", {}, TraceScope::kDetailRecord);
  TraceScope::log(kComponent, kFunction, probe, "", ca, TraceScope::kDetailRecord);
}

namespace {

// Starts the database manager, which may be running already. Returns 0 or the failure;
// `started` says whether this run started it.
int start_manager(bool& started) {
  sqlca start{};
  const int rc = sqlestar_api(&start);
  const int code = rc != 0 ? rc : start.sqlcode;
  if (code != 0 && code != SqlCode::ManagerActive && code != SqlCode::NoPermission) {
    const char* text = "CATFIXUP: Starting database manager failed.";
    dump_message(text, false, Probe::Start);
    std::printf("%s \n", text);
    return code;
  }
  started = code == 0;
  return 0;
}

void report_end(int result, bool versionAdded) {
  std::string final = formatText("CATFIXUP processing failed for database '%s'.", dbname);
  if (result == 0) {
    if (versionAdded) {
      std::printf("%s \n",
                  "** WARNING **: All applications must disconnect from this database "
                  "and the database");
      std::printf("%s \n",
                  "               must be deactivated (if activated) for the new "
                  "built-in functions to be enabled.");
    }
    final = formatText("CATFIXUP complete successfully for database '%s'.", dbname);
  }
  dump_message(final.c_str(), false, Probe::Final);
  std::printf("%s \n", final.c_str());
}

}  // namespace

int run(bool prompt, bool withLogin) {
  if (prompt && !confirmed()) {
    std::fputs("CATFIXUP processing is now aborted \n", stdout);
    return 0;
  }
  int result = 0;
  bool started = false;
  bool versionAdded = false;
  if (sqlex_get_user_authinfo(1, 1, 1, 1, nullptr, &ca) & kAuthorityMissing) {
    dump_message("CATFIXUP: User authority check failed.", true, Probe::Authority);
    result = ca.sqlcode != 0 ? ca.sqlcode : kAuthorityMissing;
  } else {
    if (const int code = start_manager(started)) return code;
    const std::string begins = formatText("CATFIXUP processing begins for database '%s'.", dbname);
    dump_message(begins.c_str(), false, Probe::Begins);
    result = connected_work(withLogin, versionAdded);
  }
  way_out();
  if (started) {
    sqlca stop{};
    sqlestop_api(&stop);
  }
  report_end(result, versionAdded);
  return result;
}

}  // namespace vyr::catfixup
