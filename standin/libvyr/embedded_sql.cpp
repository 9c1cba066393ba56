#include "platform/libvyr/embedded_sql.h"

#include <fcntl.h>

#include <cstring>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/system.h"
#include "standin/libvyr/cli_connection.h"
#include "standin/libvyr/reporting.h"
#include "standin/sql/session.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

Session& session() { return Session::get(); }

// The message file of a bind: what was bound where, what was wrong, and how it ended.
void writeMessages(const char* path, const char* bindFile, const std::vector<std::string>& messages,
                   const Status& status) {
  if (!path) return;
  std::string text = formatText("Binding \"%s\".\n", bindFile);
  for (const std::string& message : messages) text += "  " + message + "\n";
  if (status.ok()) {
    text += "The bind completed successfully.\n";
  } else {
    text += formatText("The bind ended with sqlcode %d and %zu messages.\n", status.code(),
                       messages.size());
  }
  // Written in place: the caller may name a device, such as /dev/null, to keep no messages.
  const UniqueFd file = openFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file) (void)writeAll(file.get(), text);
}

}  // namespace

int sqlastrt(const sqla_program_id* program, const sqla_rtinfo*, sqlca* ca) {
  session().start(program, ca);
  return 0;
}

int sqlaaloc(uint16_t list, uint16_t count, uint16_t statement, void*) {
  return session().report(session().allocate(list, count, statement));
}

int sqlasetda(uint16_t list, uint16_t first, uint16_t count, const sqla_setdata_list* variables,
              void*, void*) {
  if (!variables) return session().report(badArgument("variables"));
  for (uint16_t i = 0; i < count; ++i) {
    const sqla_setdata_list& v = variables[i];
    const Status status =
        session().setVariable(list, first + i, {v.sqltype, v.sqllen, v.sqldata, v.sqlind, nullptr});
    if (!status.ok()) return session().report(status);
  }
  return 0;
}

int sqlastvr(uint16_t list, uint16_t index, uint16_t type, uint32_t length, uint32_t* lengthBuffer,
             void* data, int16_t* indicator, void*) {
  const Status status = session().setVariable(
      list, index, {static_cast<int16_t>(type), length, data, indicator, lengthBuffer});
  return status.ok() ? 0 : session().report(status);
}

int sqlausda(uint16_t list, sqlda* descriptor, void*) {
  if (list != kDescriptorList || !descriptor) return session().report(badArgument("sqlda"));
  session().useDescriptor(descriptor);
  return 0;
}

int sqlastls(uint32_t length, const char* text, void*) {
  if (!text) return session().report(badArgument("text"));
  session().setText(length == 0 ? std::string(text) : std::string(text, strnlen(text, length)));
  return 0;
}

int sqlacall(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void*) {
  return session().call({callType, section, input, output});
}

int sqlacmpd(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void*) {
  if (callType != CallType::Execute && callType != CallType::Commit) {
    return session().report(badArgument("call type"));
  }
  session().addPart({callType, section, input, output});
  return 0;
}

int sqlastop(void*) {
  session().stop();
  return 0;
}

int sqlabndx(const char* path, const char* messageFile, const sqlopt* options, sqlca* ca) {
  if (!ca) return OsError::BadArgument;
  std::vector<std::string> messages;
  const Status status =
      path ? session().bind(path, options, messages, cliConnection()) : badArgument("path");
  writeMessages(messageFile, path ? path : "", messages, status);
  return report(ca, status);
}
