// tsplist DATABASE: appends one record for each table-space container of the database, as the
// current partition sees it, to the work file "vyrlook_tmpfile" in the home directory. Its exit
// status is 0 whatever happens, since its caller relies on that; failures are told on standard
// error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/field.h"
#include "platform/libvyr.h"
#include "tools/common/embedded_sql.h"
#include "tsplist_package.h"

using namespace vyr;
using namespace vyr::tools;

namespace {

constexpr size_t kMaxDatabaseName = 18;
constexpr size_t kMaxWorkFilePath = 95;
constexpr char kWorkFileName[] = "/vyrlook_tmpfile";
constexpr char kBindFile[] = "tsplist.bnd";
constexpr char kTemporaryGroup[] = "QORTEMPGROUP";
constexpr size_t kTemporaryGroupLength = 12;
constexpr char kMark = '%';

namespace Section {
enum Value : uint16_t { Tablespaces = 1, CurrentPartition = 2, Membership = 3, Probe = 4 };
}  // namespace Section

// Statement serials.
enum Statement : uint16_t { Connect = 1, Fetch, Partition, Member, Probe };

namespace Check {
enum Value : int { Ok = 0, Failed = 1, Stopped = 2 };
}  // namespace Check

struct container_rec {
  int32_t tablespace;
  int32_t partition;
  char name[256];
  char type[8];
  int32_t pages;
};
static_assert(sizeof(container_rec) == 276);

sqlca ca;
const SqlPackage package = {&kPackageIdentity.program, &kPackageIdentity.runTime, &ca};

char dbname[kMaxDatabaseName + 1];
int16_t tablespace_id;
char nodegroup[129];
int16_t partition;
int16_t member;
int16_t probe;

int checkrc(const char* text) {
  if (ca.sqlcode == 0 || ca.sqlcode == SqlCode::BindWarnings) {
    std::fprintf(stderr, "%c%s", kMark, text);
    std::fputs(ca.sqlcode == 0 ? " was Successful.\n"
                               : " had warnings (we expect 2 infinite loop warnings).\n",
               stderr);
    return Check::Ok;
  }
  std::fprintf(stderr, "%c Error during %s.\n", kMark, text);
  return ca.sqlcode == SqlCode::SevereError ? Check::Stopped : Check::Failed;
}

int bind_from(const std::string& path) {
  const sqloptheader none = {0, 0};
  sqlabndx(path.c_str(), "/dev/null", reinterpret_cast<const sqlopt*>(&none), &ca);
  return ca.sqlcode;
}

int bind_package() {
  const int32_t probed = runSql(package, CallType::Execute, Section::Probe, Statement::Probe, {},
                                {{SqlType::Smallint, sizeof probe, &probe, nullptr}});
  if (probed == SqlCode::UnknownPackage || probed == SqlCode::TimestampConflict) {
    char install[kInstallPathSize] = {};
    const bool known = sqloipth(install) == 0;
    const std::string path = known ? std::string(install) + "/bnd/" + kBindFile : kBindFile;
    std::fprintf(stderr, "%c Binding package automatically ... \n", kMark);
    const int32_t bound = bind_from(path);
    if (bound == 0) {
      std::fprintf(stderr, "%c Bind is successful\n", kMark);
    } else if (bound == SqlCode::BindWarnings) {
      std::fprintf(stderr, "%c Bind had warnings (we expect 2 infinite loop warnings)\n", kMark);
    } else {
      bind_from(kBindFile);
      return checkrc("Bind");
    }
    return 0;
  }
  if (probed != 0) return checkrc("Select");
  return 0;
}

// The work file, unless HOME is missing or its path would be cut.
FILE* open_work_file() {
  const char* home = std::getenv("HOME");
  if (!home) {
    std::fputs("tsplist: HOME is not set; no container is listed.\n", stderr);
    return nullptr;
  }
  const std::string path = std::string(home) + kWorkFileName;
  if (path.size() > kMaxWorkFilePath) {
    std::fprintf(stderr, "tsplist: the work file path %s is longer than %zu characters.\n",
                 path.c_str(), kMaxWorkFilePath);
    return nullptr;
  }
  return std::fopen(path.c_str(), "a+");
}

const char* typeText(int32_t type) {
  switch (type) {
    case ContainerType::Path: return "PATH";
    case ContainerType::Device:
    case ContainerType::StripedDevice: return "DEVICE";
    case ContainerType::File:
    case ContainerType::StripedFile: return "FILE";
    default: return "";
  }
}

bool hasPages(int32_t type) {
  return type == ContainerType::Device || type == ContainerType::File ||
         type == ContainerType::StripedDevice || type == ContainerType::StripedFile;
}

void write_record(FILE* file, const SQLB_TBSCONTQRY_DATA& container) {
  container_rec record{};
  record.tablespace = tablespace_id;
  record.partition = partition;
  copyField(record.name, fieldText(container.name));
  copyField(record.type, typeText(container.contType));
  record.pages = hasPages(container.contType) ? container.totalPages : 0;
  std::fwrite(&record, sizeof record, 1, file);
}

void list_containers(FILE* file) {
  sqlca query{};
  uint32_t count = 0;
  sqlbotcq(&query, static_cast<uint32_t>(tablespace_id), &count);
  if (query.sqlcode != 0) return;
  SQLB_TBSCONTQRY_DATA container{};
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t fetched = 0;
    sqlbftcq(&query, 1, &container, &fetched);
    if (query.sqlcode == 0 && fetched == 1) write_record(file, container);
  }
  sqlbctcq(&query);
}

void list_tablespaces(FILE* file) {
  if (runSql(package, CallType::Open, Section::Tablespaces, Statement::Fetch) != 0) return;
  const HostVariables row = {{SqlType::Smallint, sizeof tablespace_id, &tablespace_id, nullptr},
                             {SqlType::Char, sizeof nodegroup, nodegroup, nullptr}};
  while (runSql(package, CallType::Fetch, Section::Tablespaces, Statement::Fetch, {}, row) == 0) {
    runSql(package, CallType::Execute, Section::CurrentPartition, Statement::Partition, {},
           {{SqlType::Smallint, sizeof partition, &partition, nullptr}});
    bool present = std::strncmp(nodegroup, kTemporaryGroup, kTemporaryGroupLength) == 0;
    if (!present) {
      runSql(package, CallType::Execute, Section::Membership, Statement::Member,
             {{SqlType::Char, sizeof nodegroup, nodegroup, nullptr},
              {SqlType::Smallint, sizeof partition, &partition, nullptr}},
             {{SqlType::Smallint, sizeof member, &member, nullptr}});
      present = ca.sqlcode == 0;
    }
    if (ca.sqlcode == 0 && present) list_containers(file);
  }
  runSql(package, CallType::Close, Section::Tablespaces, Statement::Fetch);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("tsplist: usage: tsplist DATABASE\n", stderr);
    return 0;
  }
  if (std::strlen(argv[1]) > kMaxDatabaseName) {
    std::fprintf(stderr, "tsplist: the database name %s is longer than %zu characters.\n", argv[1],
                 kMaxDatabaseName);
    return 0;
  }
  padText(dbname, kMaxDatabaseName, argv[1]);
  if (runSql(package, CallType::Connect, ConnectForm::To, Statement::Connect,
             {{SqlType::Char, sizeof dbname, dbname, nullptr}}) != 0) {
    return 0;
  }
  sqlca trap{};
  VQG_EnableDisableTrap_api(GovernorTrap::Exempt, &trap);

  if (bind_package() == 0) {
    if (FILE* file = open_work_file()) {
      list_tablespaces(file);
      std::fclose(file);
    }
  }
  runSql(package, CallType::Connect, ConnectForm::Reset, Statement::Connect);
  return 0;
}
