#include "standin/programs/sqlj/runtime_connection.h"

#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr::standin {
namespace {

constexpr uint16_t kInputList = 2;
constexpr int kMessageSize = 512;
const sqla_program_id kNoPackage{};

}  // namespace

RuntimeConnection::RuntimeConnection(const std::string& database, sqlca& ca) {
  std::string name = database;
  sqlastrt(&kNoPackage, nullptr, &ca);
  sqlaaloc(kInputList, 1, 0, nullptr);
  sqlastvr(kInputList, 0, SqlType::CString, static_cast<uint32_t>(name.size()), nullptr,
           name.data(), nullptr, nullptr);
  sqlacall(CallType::Connect, ConnectForm::To, kInputList, 0, nullptr);
  sqlastop(nullptr);
}

RuntimeConnection::~RuntimeConnection() {
  sqlca ca{};
  sqlastrt(&kNoPackage, nullptr, &ca);
  sqlacall(CallType::Connect, ConnectForm::Reset, 0, 0, nullptr);
  sqlastop(nullptr);
}

std::string messageLine(const sqlca& ca) {
  if (ca.sqlcode == 0) return "sqlcode 0";
  char message[kMessageSize] = {};
  sqlaintp_api(message, sizeof message, 0, kSqlTextCatalog, &ca);
  return formatText("sqlcode %d: %s", ca.sqlcode, std::string(trim(message)).c_str());
}

}  // namespace vyr::standin
