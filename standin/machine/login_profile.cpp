#include "standin/machine/login_profile.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/file.h"

namespace vyr::standin {
namespace {

constexpr char kProfile[] = "/.profile";

std::string lineFor(const std::string& script) {
  return "[ -f '" + script + "' ] && . '" + script + "'  # the instance's environment";
}

// The profile's text with the line added (or taken out), or nothing when it needs no change.
std::optional<std::string> changed(const std::string& text, const std::string& line, bool add) {
  std::string result;
  bool found = false;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view current(text.data() + start, end - start);
    if (current == line) {
      found = true;
      if (add) result.append(current).append("\n");
    } else {
      result.append(current).append("\n");
    }
    start = end + 1;
  }
  if (found == add) return std::nullopt;
  if (add) result += line + "\n";
  return result;
}

// In a child that has become the user: opens the profile without following a link, and writes
// the changed text back through the same descriptor.
struct Owner {
  std::string name, home;
  uid_t user;
  gid_t group;
};

int changeAsOwner(const Owner& owner, const std::string& line, bool add) {
  if (initgroups(owner.name.c_str(), owner.group) != 0 || setgid(owner.group) != 0 ||
      setuid(owner.user) != 0)
    return errno;
  const std::string path = owner.home + kProfile;
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (add ? O_CREAT : 0), 0644);
  if (fd < 0) return errno == ENOENT && !add ? 0 : errno;
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) return errno;
    text.append(buffer, static_cast<size_t>(got));
  }
  const std::optional<std::string> result = changed(text, line, add);
  if (!result) return 0;
  if (ftruncate(fd, 0) != 0 ||
      pwrite(fd, result->data(), result->size(), 0) != static_cast<ssize_t>(result->size()))
    return errno;
  return close(fd) == 0 ? 0 : errno;
}

Status change(const std::string& user, const std::string& script, bool add) {
  if (script.find('\'') != std::string::npos) return {SqlCode::BadInstanceName, {script}};
  const passwd* found = getpwnam(user.c_str());
  if (!found) return {SqlCode::BadInstanceName, {user}};
  const Owner owner{found->pw_name, found->pw_dir, found->pw_uid, found->pw_gid};
  const std::string line = lineFor(script);
  const pid_t child = fork();
  if (child < 0) return Status::fromErrno(owner.home);
  if (child == 0) _exit(changeAsOwner(owner, line, add));
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  errno = WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
  return errno == 0 ? Status() : Status::fromErrno(owner.home + kProfile);
}

}  // namespace

Status addToLoginProfile(const std::string& user, const std::string& script) {
  return change(user, script, true);
}

Status removeFromLoginProfile(const std::string& user, const std::string& script) {
  return change(user, script, false);
}

}  // namespace vyr::standin
