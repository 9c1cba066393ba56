// The tool's calls of the embedded-SQL run time: connects, commits, the authorization query and
// the automatic bind, and the message text of a failure.
#include <cstring>

#include "common/field.h"
#include "common/text.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "qrybench_package.h"
#include "tools/qrybench/qrybench.h"
#include "tools/qrybench/statements.h"

namespace vyr::qrybench {
namespace {

constexpr uint16_t kInputList = 2;
constexpr uint16_t kOutputList = 3;
constexpr uint16_t kConnectStatement = 1;
constexpr uint16_t kAuthorizationStatement = 2;
constexpr int kMessageSize = 512;
constexpr int kLineWidth = 80;
constexpr int kStartAttempts = 3;
constexpr uint16_t kFirstAuthorizationSection = 3;
constexpr uint16_t kSecondAuthorizationSection = 4;
constexpr size_t kAuthorizationSize = 129;
constexpr char kBindFile[] = "qrybench.bnd";
constexpr char kGrantee[] = "PUBLIC";

struct [[gnu::packed]] GrantText {
  uint16_t length;
  char text[sizeof kGrantee - 1];
};

void startStatement() { sqlastrt(&kPackageIdentity.program, &kPackageIdentity.runTime, &ca); }

// Sets the list's variables, unless the run time kept them.
void setList(uint16_t list, uint16_t statement,
             std::initializer_list<sqla_setdata_list> variables) {
  sqlaaloc(list, static_cast<uint16_t>(variables.size()), statement, nullptr);
  if (ca.sqlcode != SqlCode::ListKept) {
    sqlasetda(list, 0, static_cast<uint16_t>(variables.size()), std::data(variables), nullptr,
              nullptr);
  }
}

void printMessage(FILE* stream) {
  char text[kMessageSize];
  if (sqlaintp_api(text, sizeof text, kLineWidth, kSqlTextCatalog, &ca) > 0)
    std::fprintf(stream, "\n%.200s\n", text);
}

// The host variables. The run time keeps a list's addresses from one run of its statement to the
// next, so they live as long as the process.
char hostDatabase[9];
char hostUser[1025];
char hostPassword[9];
char hostAuthid[kAuthorizationSize];

void authorization_query(uint16_t section) {
  char* authid = hostAuthid;
  std::memset(hostAuthid, 0, sizeof hostAuthid);
  startStatement();
  setList(kOutputList, kAuthorizationStatement,
          {{SqlType::CString, sizeof hostAuthid, authid, nullptr}});
  sqlacall(CallType::Execute, section, 0, kOutputList, nullptr);
  sqlastop(nullptr);
  sql_authid = authid;
}

int bind(const std::string& path) {
  const GrantText grant = {static_cast<uint16_t>(sizeof grant.text),
                           {'P', 'U', 'B', 'L', 'I', 'C'}};
  struct {
    sqloptheader header;
    sqloptions option[1];
  } options = {{1, 1}, {{BindOption::Grant, reinterpret_cast<uintptr_t>(&grant)}}};
  sqlabndx(path.c_str(), "/dev/null", reinterpret_cast<const sqlopt*>(&options), &ca);
  return ca.sqlcode;
}

// Binds the tool's package, first from the install path, then by the bare name. The second
// attempt's result decides; false, after the message, when the run cannot go on without it.
bool auto_bind() {
  char install[kInstallPathSize] = {};
  const bool havePath = sqloipth(install) == 0;
  const std::string path = std::string(havePath ? install : "") + "/bnd/" + kBindFile;
  if (verbose) std::fputs("\nBinding package automatically ... \n", stderr);
  if (bind(path) == 0) {
    std::fprintf(stderr, "\nBind is successful.  Used bindfile: %s\n", path.c_str());
    if (verbose) std::fputs("\nAuto-bind was successful.\n", stderr);
  } else if (bind(kBindFile) != 0 && !havePath) {
    std::fputs("\nThe auto-bind was not successful.\n", stdout);
    std::fputs("\nMake sure bind file is in path.\n", stdout);
    return false;
  }
  const int result = ca.sqlcode;
  error_check();
  if (result == 0) authorization_query(kSecondAuthorizationSection);
  return true;
}

}  // namespace

void connect_to(int section) {
  char* database = hostDatabase;
  char* user = hostUser;
  char* password = hostPassword;
  copyField(hostDatabase, dbname);
  copyField(hostUser, userid);
  copyField(hostPassword, passwd);
  startStatement();
  if (section == ConnectForm::To) {
    setList(kInputList, kConnectStatement,
            {{SqlType::CString, sizeof hostDatabase, database, nullptr}});
  } else if (section == ConnectForm::ToUserUsing) {
    setList(kInputList, kConnectStatement + 1,
            {{SqlType::CString, sizeof hostDatabase, database, nullptr},
             {SqlType::CString, sizeof hostUser, user, nullptr},
             {SqlType::CString, sizeof hostPassword, password, nullptr}});
  }
  const bool hasInput = section == ConnectForm::To || section == ConnectForm::ToUserUsing;
  sqlacall(CallType::Connect, static_cast<uint16_t>(section), hasInput ? kInputList : 0, 0,
           nullptr);
  sqlastop(nullptr);
  std::memset(hostPassword, 0, sizeof hostPassword);
}

void first_connect(int section) {
  for (int attempt = 1;; ++attempt) {
    connect_to(section);
    if (ca.sqlcode != SqlCode::ManagerNotStarted || attempt >= kStartAttempts) return;
    if (verbose) std::fputs("\nStarting the Database Manager Now\n", stderr);
    sqlca started{};
    sqlestar_api(&started);
  }
}

int connect_check() {
  if (ca.sqlcode != 0) {
    printMessage(stderr);
    return 0;
  }
  const std::vector<std::string_view> tokens = tokensOf(ca);
  if (tokens.size() < 3) {
    std::fputs("\nThe SQL command completed successfully.\n\n", stderr);
    return 0;
  }
  std::string alias = tokens.size() > 3 ? std::string(tokens[3].substr(0, 8)) : "";
  authorization_query(kFirstAuthorizationSection);
  const bool bindNeeded =
      ca.sqlcode == SqlCode::UnknownPackage || ca.sqlcode == SqlCode::TimestampConflict;
  if (bindNeeded && !auto_bind()) return kRunFailed;
  if (ca.sqlcode != 0) {
    printMessage(stderr);
    return 0;
  }
  const std::string id(trim(sql_authid, " "));
  alias = std::string(trim(alias, " "));
  std::fprintf(stderr, "\nSQL authorization ID = %s\n", id.c_str());
  std::fprintf(stderr, "Local database alias  = %s\n\n", alias.c_str());
  return 0;
}

int error_check() {
  if (ca.sqlcode == 0) return 0;
  char text[kMessageSize];
  if (sqlaintp_api(text, sizeof text, kLineWidth, kSqlTextCatalog, &ca) > 0)
    echo("\n%.200s\n", text);
  return ca.sqlcode;
}

void refuse(std::initializer_list<std::string_view> tokens) {
  ca = {};
  padField(ca.sqlcaid, "SQLCA");
  ca.sqlcabc = sizeof ca;
  ca.sqlcode = SqlCode::UnexpectedToken;
  padField(ca.sqlstate, "42601");
  for (const std::string_view token : tokens) {
    const size_t room = sizeof ca.sqlerrmc - ca.sqlerrml;
    if (room > 1) appendToken(ca, token.substr(0, room - 1));
  }
}

void run_call(uint16_t callType, uint16_t section, uint16_t input, uint16_t output) {
  startStatement();
  sqlacall(callType, section, input, output, nullptr);
  sqlastop(nullptr);
}

void commit() { run_call(CallType::Commit, 0, 0, 0); }

void connect_reset() { run_call(CallType::Connect, ConnectForm::Reset, 0, 0); }

void prepare_statement(const std::string& text, sqlda* descriptor) {
  startStatement();
  sqlausda(kDescriptorList, descriptor, nullptr);
  sqlastls(static_cast<uint32_t>(text.size()), text.c_str(), nullptr);
  sqlacall(CallType::Prepare, kQuerySection, 0, kDescriptorList, nullptr);
  sqlastop(nullptr);
}

void fetch_row(sqlda* descriptor) {
  startStatement();
  sqlausda(kDescriptorList, descriptor, nullptr);
  sqlacall(CallType::Fetch, kQuerySection, 0, kDescriptorList, nullptr);
  sqlastop(nullptr);
}

void execute_immediate(const std::string& text) {
  startStatement();
  sqlastls(static_cast<uint32_t>(text.size()), text.c_str(), nullptr);
  sqlacall(CallType::ExecuteImmediate, kImmediateSection, 0, 0, nullptr);
  sqlastop(nullptr);
}

}  // namespace vyr::qrybench
