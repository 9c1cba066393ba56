// vyrusrinf and vyrgpinf: what the product's installers ask about the system's accounts. They
// answer by exit status, and by the first line of their output.
#include <grp.h>
#include <pwd.h>

#include <cstdio>

#include "common/text.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

std::optional<uid_t> idOf(const std::string& text) {
  const std::optional<unsigned> number = parseNumber<unsigned>(text);
  if (!number) return std::nullopt;
  return static_cast<uid_t>(*number);
}

int answer(bool found, const std::string& line = "") {
  if (!found) return Exit::Failed;
  if (!line.empty()) std::printf("%s\n", line.c_str());
  return Exit::Ok;
}

int userInformation(Arguments arguments) {
  if (arguments.size() != 2) return Exit::Usage;
  const std::string& option = arguments[0];
  const std::string& value = arguments[1];
  if (option == "-U") {
    const std::optional<uid_t> uid = idOf(value);
    return answer(uid && getpwuid(*uid));
  }
  const passwd* user = getpwnam(value.c_str());
  if (option == "-q") return answer(user);
  if (option == "-u") return answer(user, user ? std::to_string(user->pw_uid) : "");
  if (option == "-d") return answer(user, user ? user->pw_dir : "");
  if (option == "-g") {
    const group* primary = user ? getgrgid(user->pw_gid) : nullptr;
    return answer(primary, primary ? primary->gr_name : "");
  }
  return Exit::Usage;
}

int groupInformation(Arguments arguments) {
  if (arguments.size() != 2) return Exit::Usage;
  const std::string& option = arguments[0];
  const std::string& value = arguments[1];
  if (option == "-n") {
    const group* found = getgrnam(value.c_str());
    return answer(found, found ? std::to_string(found->gr_gid) : "");
  }
  if (option == "-g") {
    const std::optional<uid_t> gid = idOf(value);
    return answer(gid && getgrgid(static_cast<gid_t>(*gid)));
  }
  return Exit::Usage;
}

const Program kUserInformation("vyrusrinf", "-q|-u|-g|-d USER | -U UID", userInformation);
const Program kGroupInformation("vyrgpinf", "-n GROUP | -g GID", groupInformation);

}  // namespace
}  // namespace vyr::standin
