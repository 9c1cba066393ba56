#include "tools/common/embedded_sql.h"

#include <iterator>

#include "platform/libvyr/engine_requests.h"
#include "platform/sqlcode.h"

namespace vyr::tools {
namespace {

constexpr uint16_t kInputList = 2;
constexpr uint16_t kOutputList = 3;

// Sets a list's variables, unless the run time kept them. Returns the list, or 0 without any.
uint16_t setList(const SqlPackage& package, uint16_t list, uint16_t statement,
                 HostVariables variables) {
  if (variables.size() == 0) return 0;
  const auto count = static_cast<uint16_t>(variables.size());
  sqlaaloc(list, count, statement, nullptr);
  if (package.ca->sqlcode != SqlCode::ListKept) {
    sqlasetda(list, 0, count, std::data(variables), nullptr, nullptr);
  }
  return list;
}

}  // namespace

int32_t runSql(const SqlPackage& package, uint16_t type, uint16_t section, uint16_t statement,
               HostVariables inputs, HostVariables outputs) {
  sqlastrt(package.program, package.runTime, package.ca);
  const uint16_t in = setList(package, kInputList, statement, inputs);
  const uint16_t out = setList(package, kOutputList, statement, outputs);
  sqlacall(type, section, in, out, nullptr);
  sqlastop(nullptr);
  return package.ca->sqlcode;
}

int32_t runSqlText(const SqlPackage& package, uint16_t type, uint16_t section, const char* text) {
  sqlastrt(package.program, package.runTime, package.ca);
  sqlastls(0, text, nullptr);
  sqlacall(type, section, 0, 0, nullptr);
  sqlastop(nullptr);
  return package.ca->sqlcode;
}

int32_t connectTo(const SqlPackage& package, uint16_t statement, TextField database, TextField user,
                  TextField password) {
  const sqla_setdata_list name = {SqlType::CString, database.room, database.text, nullptr};
  if (!user.text) return runSql(package, CallType::Connect, ConnectForm::To, statement, {name});
  return runSql(package, CallType::Connect, ConnectForm::ToUserUsing, statement,
                {name,
                 {SqlType::CString, user.room, user.text, nullptr},
                 {SqlType::CString, password.room, password.text, nullptr}});
}

int32_t serviceRequest(const SqlPackage& package, uint16_t request) {
  sqleRDSdiagInfo info = {request, 0, 0, nullptr};
  return sqlerds(&info, package.ca);
}

}  // namespace vyr::tools
