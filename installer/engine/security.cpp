/*
 * Looks up, checks, creates and removes one user account with its group, home directory and
 * password. VerifyUser loads what the system knows through Register and leaves the values to use
 * in the fields; CreateGroup, CreateUser and CreatePassword then work from those fields, in that
 * order, since useradd names the group and a password needs an account line. Marks such as
 * createdUser_, createdHome_ and passwordSet_ record what this object changed itself, and the
 * Remove methods undo only that. The account tools run through VYRIShell, while the password field
 * is written straight into the account files under the system's lock.
 */
#include "installer/engine/security.h"

#include <crypt.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "common/file.h"
#include "common/text.h"
#include "installer/engine/io.h"
#include "installer/engine/shell.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

// The lowest id accepted for a new user or group. An existing user below it counts as a system
// account, whose password is left alone.
constexpr int kMinimumId = 100;
constexpr long kLargestId = 2147483647;  // ids are kept and compared as int
// The longest user or group name accepted, in characters.
constexpr size_t kNameLimit = 8;
constexpr int kNotRun = 1;  // the status of an account step that stopped before its tool ran
// The product's account queries, beside the installer's working directory: they answer by
// their exit code and their first line.
constexpr char kUserExists[] = "../bin/vyrusrinf -q %s";
constexpr char kUserId[] = "../bin/vyrusrinf -u %s";
constexpr char kUserGroup[] = "../bin/vyrusrinf -g %s";
constexpr char kUserHome[] = "../bin/vyrusrinf -d %s";
constexpr char kUidInUse[] = "../bin/vyrusrinf -U %s";
constexpr char kGroupExists[] = "../bin/vyrgpinf -n %s";
constexpr char kGidInUse[] = "../bin/vyrgpinf -g %s";
// The last group id that FindGID gave out. It is shared by all objects of the process, so two
// accounts checked before either group exists do not get the same number.
int minGID = kMinimumId;

// A new account's id: digits only, from the first id of an ordinary account to the largest
// that an int holds.
bool isNewAccountId(std::string_view id) {
  long value = 0;
  const char* end = id.data() + id.size();
  const auto [stop, error] = std::from_chars(id.data(), end, value);
  // All characters must be used up and the number must lie in the range. "12a" stops at the
  // letter, an empty text is an error, 99 is too small and 100 passes.
  return error == std::errc() && stop == end && value >= kMinimumId && value <= kLargestId;
}

std::string firstLineOf(std::string_view text) {
  return std::string(text.substr(0, text.find('\n')));
}

// The account database's files, replaced in one step under the system's lock.
struct AccountFile {
  const char* path;
  const char* backup;
};
constexpr AccountFile kShadow{"/etc/shadow", "/etc/oshadow"};
constexpr AccountFile kPasswd{"/etc/passwd", "/etc/opasswd"};

// Copies the file to its backup with the same owner, group and mode.
bool backUp(const AccountFile& file, const std::string& contents) {
  struct stat info {};
  if (stat(file.path, &info) != 0) return false;
  // The temporary file lies beside the backup, so the rename stays within one file system and
  // replaces the old backup in one step.
  std::string temporary = std::string(file.backup) + ".XXXXXX";
  const UniqueFd fd(mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd) return false;
  // Owner and mode are set while the file is still empty, and the rename comes only after fsync.
  // The chain stops at the first failure, which leaves the previous backup in place.
  const bool written = fchown(fd.get(), info.st_uid, info.st_gid) == 0 &&
                       fchmod(fd.get(), info.st_mode & 07777) == 0 &&
                       writeAll(fd.get(), contents) && fsync(fd.get()) == 0 &&
                       std::rename(temporary.c_str(), file.backup) == 0;
  if (!written) unlink(temporary.c_str());
  return written;
}

// The file with the second field of the user's line replaced.
std::optional<std::string> withPassword(const std::string& contents, std::string_view user,
                                        std::string_view encrypted) {
  std::string result;
  bool replaced = false;
  for (std::string_view rest = contents; !rest.empty();) {
    const size_t end = rest.find('\n');
    // On a last line without a newline `end` is npos, and substr then takes all that remains.
    std::string_view line = rest.substr(0, end);
    rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    const size_t first = line.find(':');
    const size_t second = first == line.npos ? line.npos : line.find(':', first + 1);
    // Only the first line of the user changes. In "ann:x:500:" the colons are at 3 and 5, so the
    // text up to and including the first one is kept, the new field goes in, and the rest
    // continues from the second. Lines with fewer than two colons are copied as they are.
    if (!replaced && first != line.npos && second != line.npos && line.substr(0, first) == user) {
      result += std::string(line.substr(0, first + 1)) + std::string(encrypted) +
                std::string(line.substr(second));
      replaced = true;
    } else {
      result += line;
    }
    // The newline is put back only where there was one, so the rest of the file stays byte for
    // byte the same.
    if (end != std::string_view::npos) result += '\n';
  }
  return replaced ? std::optional(result) : std::nullopt;
}

// The password field of the user's shadow entry, or of its password entry when it has none.
std::optional<std::string> passwordField(const std::string& user) {
  // The field is copied at once, because the entry lies in storage that the next lookup
  // overwrites.
  if (const spwd* shadow = getspnam(user.c_str())) return std::string(shadow->sp_pwdp);
  if (const passwd* entry = getpwnam(user.c_str())) return std::string(entry->pw_passwd);
  return std::nullopt;
}

// What an account made without a password holds: nothing, or only the marks of a lock.
bool holdsNoPassword(std::string_view field) {
  // True for "", "*" and "!!". A locked account that has a password, such as "!" followed by its
  // hash, has other characters and gives false.
  return field.find_first_not_of("!*") == std::string_view::npos;
}

// Why a step on `what` failed, from the system's own error.
std::string failureOf(const char* what) {
  // Reads errno at the moment of the call, so another call placed between the failed step and this
  // one could change the reported cause.
  return std::string(what) + ": " + strerror(errno) + "\n";
}

// On failure `why` names the file that stayed as it was, and the cause.
bool rewrite(const AccountFile& file, std::string_view user, std::string_view encrypted,
             std::string* why) {
  // The account file itself is touched only in the last step: reading, changing and backing up all
  // come first, and a failure in them leaves it as it was. The caller must hold the lock of the
  // account files, or the contents read here could be outdated when they are written back.
  const std::optional<std::string> contents = readFile(file.path);
  if (!contents) {
    *why = failureOf(file.path);
    return false;
  }
  const std::optional<std::string> changed = withPassword(*contents, user, encrypted);
  if (!changed) {
    *why = std::string(file.path) + ": no line of the user " + std::string(user) + "\n";
    return false;
  }
  if (!backUp(file, *contents)) {
    *why = failureOf(file.backup);
    return false;
  }
  if (!replaceFile(file.path, *changed)) {
    *why = failureOf(file.path);
    return false;
  }
  return true;
}

}  // namespace

int VYRISecurity::GetEUID() { return static_cast<int>(geteuid()); }

// Runs one of the account queries and waits for it; true means a successful exit. `firstLine` may
// be null and is left unchanged when the answer is no.
bool VYRISecurity::query(const char* commandTemplate, std::string_view value,
                         std::string* firstLine) {
  VYRIShell shell;
  shell.Prepare(buildCommand(commandTemplate, {value}));
  shell.Execute(Execution::Wait);
  const std::string output = shell.GetExecuteOutput();
  if (!shell.IsSuccessful()) {
    VYRITrace::Integer("exit code", shell.GetShellStatus());
    return false;
  }
  if (firstLine) *firstLine = firstLineOf(output);
  return true;
}

// Returns to the state of an unregistered, new account. The marks of what was created go too, so
// after this the Remove methods have nothing to undo. The flags start at 1 because the setters
// accept values only for a new user.
void VYRISecurity::Deregister() {
  userName_.clear();
  uid_.clear();
  home_.clear();
  password_.clear();
  isNewUser_ = 1;
  createdUser_ = false;
  checkedHome_.reset();
  homeParent_.reset();
  givenHome_.reset();
  createdHome_.reset();
  setsPassword_ = false;
  passwordSet_ = false;
  previousPassword_.clear();
  DeregisterGroup();
}

void VYRISecurity::DeregisterGroup() {
  groupName_.clear();
  gid_.clear();
  isNewGroup_ = 1;
  createdGroup_ = false;
}

// Replaces the whole state with what the system knows about the user. A detail that cannot be read
// is logged and stays empty, but the user still counts as existing. `user` must not be a view of
// this object's own name, which is cleared before it is copied.
void VYRISecurity::Register(std::string_view user) {
  const TraceCall trace("VYRISecurity::Register()");
  Deregister();
  userName_ = user;
  if (userName_.empty()) return;
  isNewUser_ = !query(kUserExists, user, nullptr);
  if (isNewUser_) {
    VYRITrace::Log("unable to retrieve user info");
    return;
  }
  std::string group;
  if (!query(kUserId, user, &uid_)) VYRITrace::Log("unable to retrieve uid");
  if (!query(kUserGroup, user, &group)) VYRITrace::Log("unable to retrieve group name");
  if (!query(kUserHome, user, &home_)) VYRITrace::Log("unable to retrieve home dir");
  // An empty group, left by a failed query, only clears the group fields.
  RegisterGroup(group);
}

// Takes up another group without touching the user. The GID of an existing group comes from the
// same query; for a new one it stays empty until SetGID.
void VYRISecurity::RegisterGroup(std::string_view group) {
  DeregisterGroup();
  groupName_ = group;
  if (groupName_.empty()) return;
  isNewGroup_ = !query(kGroupExists, group, &gid_);
  if (isNewGroup_) VYRITrace::Log("unable to retrieve group info");
}

// Makes the object treat its user and group as existing: CreateUser and CreateGroup then succeed
// without doing anything, and the setters ignore their values.
void VYRISecurity::ExistOverride() {
  isNewUser_ = 0;
  isNewGroup_ = 0;
  setsPassword_ = false;
}

// This and the next three overloads register the given user first, so a question about another
// name discards the values and marks held so far.
int VYRISecurity::IsNewUser(std::string_view user) {
  Register(user);
  return IsNewUser();
}
int VYRISecurity::IsNewGroup(std::string_view user) {
  Register(user);
  return IsNewGroup();
}
int VYRISecurity::IsUseUID(std::string_view user) {
  Register(user);
  return IsUseUID();
}
int VYRISecurity::IsUseGID(std::string_view user) {
  Register(user);
  return IsUseGID();
}

// The tool exits successfully when the number is taken, hence the negation.
int VYRISecurity::IsNewUID(std::string_view uid) { return !query(kUidInUse, uid, nullptr); }
int VYRISecurity::IsNewGID(std::string_view gid) { return !query(kGidInUse, gid, nullptr); }

// For an existing user the value is ignored without a message; verifyExistingUser compares the
// typed value with the real one instead.
void VYRISecurity::SetUID(std::string_view uid) {
  if (isNewUser_) uid_ = uid;
}
void VYRISecurity::SetGID(std::string_view gid) {
  if (isNewUser_) gid_ = gid;
}
void VYRISecurity::SetPassword(std::string_view password) {
  if (isNewUser_) password_ = password;
}

void VYRISecurity::SetHomeDirectory(std::string_view path) {
  if (!isNewUser_) return;
  home_ = path;
  // The remembered folders belong to the old path. Were they kept, CreateUser would compare the
  // new path with the wrong folder.
  checkedHome_.reset();
  homeParent_.reset();
}

void VYRISecurity::SetDefaultHomeDirectory() { SetHomeDirectory("/home/" + userName_); }

int VYRISecurity::FindGID() {
  // Starts one above the last number given out. With minGID at 100 and groups 101 and 102 present
  // the result is 103, and the next call begins at 104 even if group 103 has not been created yet.
  int gid = minGID + 1;
  while (getgrgid(static_cast<gid_t>(gid))) ++gid;
  minGID = gid;
  return gid;
}

void VYRISecurity::emptyField(const char* labelKey) { verifyMessage = EmptyFieldMessage(labelKey); }

// Each failure overwrites the message of the one before, so where checks run on after a failure
// the last one is the one shown.
void VYRISecurity::fail(int& result, const char* message) {
  verifyMessage = message;
  result = 0;
}

void VYRISecurity::refuse(int& result, const char* message, const char* rule) {
  verifyMessage = RefusalMessage(message, rule);
  result = 0;
}

// Handles the password of a new user. Typed passwords come first and must match, also when only
// one of the two was filled in; then the default from the environment; then, if allowed, an
// account without a password. The last two leave a note in verifyMessage while the result stays 1.
void VYRISecurity::verifyPasswords(int& result, std::string_view password,
                                   std::string_view passwordAgain, bool mayStayLocked) {
  if (!password.empty() || !passwordAgain.empty()) {
    if (password == passwordAgain) {
      SetPassword(password);
    } else {
      fail(result, "VYI1655E");
    }
    return;
  }
  const char* fallback = std::getenv(kDefaultPasswordSetting);
  // A setting that is present but empty counts as missing.
  if (fallback && *fallback) {
    SetPassword(fallback);
    verifyMessage = "L_DEFAULT_PASSWORD";
  } else if (mayStayLocked) {
    // password_ stays empty, and CreatePassword takes that as nothing to write.
    verifyMessage = "L_LOCKED_ACCOUNT";
  } else {
    fail(result, "L_NO_DEFAULT_PASSWORD");
  }
}

// Checks the group of a new user. An existing group may be used as well, but then a typed GID must
// be the one it has.
void VYRISecurity::verifyNewGroup(int& result, std::string_view group, std::string_view gid,
                                  int gidOptional) {
  if (group.empty()) {
    emptyField("MSP_I_L_GNAME");
    result = 0;
    return;
  }
  RegisterGroup(group);
  if (!gid.empty()) {
    if (isNewGroup_) {
      if (SecurityGroup() != NameService::LocalFiles) fail(result, "VYI1720E");
      // Comes after RegisterGroup, which clears gid_. The range is tested before the tool is
      // asked, so the query sees only well-formed numbers.
      SetGID(gid);
      if (!isNewAccountId(gid_) || !IsNewGID(gid)) {
        refuse(result, "VYI1653E", "L_RULE_NEW_GID");
      }
    } else if (gid != gid_) {
      // The comparison is one of text, so "0500" does not match a GID of "500".
      refuse(result, "VYI1653E", "L_RULE_EXISTING_GID");
    }
  } else if (!gidOptional) {
    emptyField("MSP_I_L_GID");
    result = 0;
  } else if (isNewGroup_) {
    if (SecurityGroup() != NameService::LocalFiles) {
      fail(result, "VYI1720E");
    } else {
      // The number is chosen during the check, so it can be shown before the group is made.
      SetGID(std::to_string(FindGID()));
    }
  }
  // A leading '-' would be read as an option by groupadd. front() needs a name that is not empty,
  // which the return above ensures.
  if (group.size() > kNameLimit || group.front() == '-') {
    refuse(result, "VYI1653E", "L_RULE_GROUP_NAME");
  }
}

void VYRISecurity::verifyNewUser(int& result, std::string_view user, std::string_view uid,
                                 int uidOptional, std::string_view home) {
  if (SecurityPasswd() != NameService::LocalFiles) fail(result, "VYI1720E");
  if (!home.empty()) {
    // Must come before verifyHome, because it clears the folder identities that verifyHome then
    // records.
    SetHomeDirectory(home);
    verifyHome(result);
  }
  if (!uid.empty()) {
    SetUID(uid);
    if (!isNewAccountId(uid_) || !IsNewUID(uid)) {
      refuse(result, "VYI1651E", "L_RULE_NEW_UID");
    }
  } else if (!uidOptional) {
    emptyField("MSP_I_L_UID");
    result = 0;
  }
  // VerifyUser has already turned away an empty name, so front() is allowed here. As with groups,
  // a leading '-' would look like an option to useradd.
  if (user.size() > kNameLimit || user.front() == '-') {
    refuse(result, "VYI1652E", "L_RULE_USER_NAME");
  }
}

// Keeps the identity of what the check found, for homeStillAsChecked to compare just before
// useradd runs: checkedHome_ for a folder that exists and may be used, homeParent_ for a path that
// is still free.
void VYRISecurity::verifyHome(int& result) {
  const HomeCheck check = CheckHomeDirectory(home_);
  if (const char* refusal = HomeRefusalKey(check.verdict)) {
    fail(result, VYRIMessage().ExpandString(refusal, {home_}));
  } else if (check.verdict == HomeVerdict::Usable) {
    checkedHome_ = check.folder;
  } else {
    homeParent_ = check.folder;
  }
}

// Compares the typed values with those of the account; an empty one is not compared. Every check
// needs `result` to be set still, so here the first failure keeps its message.
void VYRISecurity::verifyExistingUser(int& result, std::string_view uid, std::string_view group,
                                      std::string_view gid, std::string_view home,
                                      std::string_view password, std::string_view passwordAgain) {
  if (result && !uid.empty() && uid != uid_) refuse(result, "VYI1651E", "L_RULE_EXISTING_UID");
  if (result && !home.empty() && home != home_) fail(result, "VYI1654E");
  if (result && (!password.empty() || !passwordAgain.empty())) {
    // The system's own accounts keep what they have, whatever is typed.
    const bool systemAccount = std::atoi(uid_.c_str()) < kMinimumId;
    // A password is taken only for an account that has none yet. Otherwise the typed one is
    // ignored with a note, and the check still succeeds.
    const std::optional<std::string> field = passwordField(userName_);
    if (systemAccount || !field || !holdsNoPassword(*field)) {
      verifyMessage = "L_IGNORE_PASSWORD";
    } else if (password != passwordAgain) {
      fail(result, "VYI1655E");
    } else {
      // Assigned directly, since SetPassword does nothing for an existing user. The old field is
      // kept so that RemovePassword can put it back.
      password_ = password;
      previousPassword_ = *field;
      setsPassword_ = true;
      verifyMessage = "L_SET_PASSWORD";
    }
  }
  if (result && !group.empty() && group != groupName_ && userName_ != "qgw") {
    refuse(result, "VYI1652E", "L_RULE_EXISTING_GROUP");
  }
  if (result && !gid.empty() && gid != gid_) refuse(result, "VYI1653E", "L_RULE_EXISTING_GID");
}

// Returns 1 if the account can be used as described, otherwise 0. verifyMessage may hold a note on
// success too. It registers the user anew, so it has to run before the Create methods: a call
// after them would lose the marks that the Remove methods rely on.
int VYRISecurity::VerifyUser(std::string_view user, std::string_view uid, int uidOptional,
                             std::string_view group, std::string_view gid, int gidOptional,
                             std::string_view home, std::string_view password,
                             std::string_view passwordAgain, bool mayStayLocked) {
  const TraceCall trace("VYRISecurity::VerifyUser()");
  int result = 1;
  verifyMessage.clear();
  if (user.empty()) {
    emptyField("MSP_I_L_UNAME");
    return 0;
  }
  Register(user);
  if (isNewUser_) {
    verifyPasswords(result, password, passwordAgain, mayStayLocked);
    verifyNewUser(result, user, uid, uidOptional, home);
    // Runs last, so its message replaces one from the password or user checks.
    verifyNewGroup(result, group, gid, gidOptional);
  } else {
    verifyExistingUser(result, uid, group, gid, home, password, passwordAgain);
  }
  VYRITrace::String("userName", userName_);
  VYRITrace::String("uid", uid_);
  VYRITrace::String("groupName", groupName_);
  VYRITrace::String("gid", gid_);
  VYRITrace::String("homeDirectory", home_);
  VYRITrace::Integer("isNewUser", isNewUser_);
  VYRITrace::String("message", verifyMessage);
  VYRITrace::Integer("rc", result);
  return result;
}

// Keeps the shown form of the command, its output and both statuses for the caller's report.
// Queries and side steps use a shell of their own and so do not disturb them.
bool VYRISecurity::run(const CommandLine& command) {
  VYRIShell shell;
  shell.Prepare(command);
  command_ = command.shown;
  shell.Execute(Execution::Wait);
  output_ = shell.GetExecuteOutput();
  status_ = shell.GetExecuteStatus();
  exitCode_ = shell.GetShellStatus();
  return shell.IsSuccessful();
}

// Returns 1 also when there is nothing to do. Only a group made by this call sets createdGroup_,
// so one that another account of the run created is not removed through this object.
int VYRISecurity::CreateGroup() {
  command_.clear();
  output_.clear();
  if (!IsRegistered() || !isNewGroup_) return 1;
  // Another account of this run may have created the group already.
  if (query(kGroupExists, groupName_, nullptr)) return 1;
  const bool created =
      run(IsUseGID() ? buildCommand("/usr/sbin/groupadd %s", {groupName_})
                     : buildCommand("/usr/sbin/groupadd -g %s %s", {gid_, groupName_}));
  createdGroup_ = created;
  return created;
}

// Needs the group to exist. The four forms of the command differ in whether a UID and a home are
// given; useradd chooses what is left out. -m makes the home and fills it from /etc/skel.
int VYRISecurity::CreateUser() {
  command_.clear();
  output_.clear();
  if (!IsRegistered() || !isNewUser_) return 1;
  CommandLine command;
  if (!uid_.empty() && !home_.empty()) {
    command = buildCommand("/usr/sbin/useradd -k /etc/skel -g %s -m -d %s -u %s %s",
                           {groupName_, home_, uid_, userName_});
  } else if (!uid_.empty()) {
    command = buildCommand("/usr/sbin/useradd -k /etc/skel -g %s -m -u %s %s",
                           {groupName_, uid_, userName_});
  } else if (home_.empty()) {
    command = buildCommand("/usr/sbin/useradd -k /etc/skel -g %s -m %s", {groupName_, userName_});
  } else {
    command = buildCommand("/usr/sbin/useradd -k /etc/skel -g %s -m -d %s %s",
                           {groupName_, home_, userName_});
  }
  UniqueFd existing;
  // Checked as close to the tool as possible, because time has passed since VerifyUser looked at
  // the path. For a home that exists, the open folder stays in `existing` until it is given to the
  // user.
  if (!homeStillAsChecked(existing)) {
    // The tool never ran: the step ends as a failed one, with its cause on a line of its own.
    command_ = command.shown;
    output_ = std::string(VYRIMessage().ExpandString("L_HOME_CHANGED", {home_})) + "\n";
    status_ = Message::TaskFailure;
    exitCode_ = kNotRun;
    return 0;
  }
  // useradd may fail after it made the account (a home it cannot create): that account is still
  // this run's to remove, but never one that was there before.
  const bool existedBefore = getpwnam(userName_.c_str()) != nullptr;
  const bool succeeded = run(command);
  // If useradd fails but the name was unknown before and is known now, the account is marked for
  // removal while the method still returns 0.
  createdUser_ = succeeded || (!existedBefore && getpwnam(userName_.c_str()) != nullptr);
  // Without a path of its own the home is not recorded, and RemoveUser will leave that folder
  // where it is.
  if (!createdUser_ || home_.empty()) return succeeded;
  if (existing) {
    if (succeeded) takeOverHome(std::move(existing));
  } else if (const passwd* entry = getpwnam(userName_.c_str())) {
    const std::optional<FolderIdentity> made = FolderAt(home_);
    // Only a folder that now belongs to the new user is taken as made by useradd, and only a
    // recorded folder is ever deleted by RemoveUser.
    if (made && made->user == entry->pw_uid) createdHome_ = made;
  }
  return succeeded;
}

bool VYRISecurity::homeStillAsChecked(UniqueFd& existing) {
  if (home_.empty()) return true;
  if (!checkedHome_) {
    // Nothing may have come to be at a path that was free, nor on the way to it: a link planted
    // there would be followed.
    const HomeCheck now = CheckHomeDirectory(home_);
    return now.verdict == HomeVerdict::New &&
           (!homeParent_ || IsSameFolder(now.folder, *homeParent_));
  }
  // The open descriptor ties the later change of owner to this very folder, even if the path comes
  // to point elsewhere. An empty descriptor means that the folder is no longer the one checked.
  existing = ReopenFolder(home_, *checkedHome_);
  return static_cast<bool>(existing);
}

// useradd leaves a home that exists already to its old owner.
void VYRISecurity::takeOverHome(UniqueFd existing) {
  const passwd* entry = getpwnam(userName_.c_str());
  // A failure is only noted in the output: the account exists and CreateUser still reports
  // success.
  if (!entry || fchown(existing.get(), entry->pw_uid, entry->pw_gid) != 0) {
    output_ += "The home directory " + home_ + " keeps its owner.\n";
    return;
  }
  // The identity is recorded with the new owner, because that is how giveBackHome must find the
  // folder again.
  givenHome_ = *checkedHome_;
  givenHome_->user = entry->pw_uid;
  givenHome_->group = entry->pw_gid;
}

// The folder outlives the user: it must not stay with a number that a later user gets. It goes
// back only while it is still the folder that this run gave away, and still as it was left.
void VYRISecurity::giveBackHome() {
  const UniqueFd folder = ReopenFolder(home_, *givenHome_);
  if (!folder || fchown(folder.get(), checkedHome_->user, checkedHome_->group) != 0) {
    output_ = "The home directory " + home_ + " could not be given back to its owner.\n";
  }
  // Cleared after a failure as well, so there is one attempt only.
  givenHome_.reset();
}

int VYRISecurity::CreatePassword() {
  failure_.clear();
  if (password_.empty()) return 1;  // a locked account
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // The null prefix, zero count and null random bytes let the library choose its default method
  // and cost and fetch the randomness from the system.
  if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt)) {
    failure_ = failureOf("crypt");
    return 0;
  }
  crypt_data work{};
  const char* encrypted = crypt_rn(password_.c_str(), salt, &work, sizeof work);
  // crypt_rn can report a failure by null or by a text that begins with '*', which must not reach
  // the account file.
  if (!encrypted || encrypted[0] == '*') failure_ = failureOf("crypt");
  // `encrypted` points into `work`, so the field has to be written before `work` is wiped. The
  // wipe runs after a failure too.
  const int result = failure_.empty() ? writePasswordField(encrypted) : 0;
  ::explicit_bzero(&work, sizeof work);
  // Set only for an existing user, whose old field must be restored later.
  passwordSet_ = result && setsPassword_;
  return result;
}

// A new user goes with its password; an existing one gets back the field it had.
int VYRISecurity::RemovePassword() {
  if (!passwordSet_) return 1;
  const int result = writePasswordField(previousPassword_);
  // After a failed attempt the mark stays, so the removal can be tried again.
  passwordSet_ = !result;
  return result;
}

// Holds the system's lock from the lookup to the replacement, so that tools which respect it
// cannot change the files in between. Past the lock there is no early return, since ulckpwdf has
// to be reached.
int VYRISecurity::writePasswordField(std::string_view field) {
  if (lckpwdf() != 0) {
    failure_ = failureOf("the lock of the account files");
    return 0;
  }
  int result = 1;
  setpwent();
  setspent();
  // The shadow file comes first; the field in the password file is written only for a user without
  // a shadow entry.
  if (getspnam(userName_.c_str())) {
    result = rewrite(kShadow, userName_, field, &failure_);
  } else if (getpwnam(userName_.c_str())) {
    result = rewrite(kPasswd, userName_, field, &failure_);
  }
  endspent();
  endpwent();
  ulckpwdf();
  return result;
}

// Does nothing unless CreateUser marked the account. The order counts: the home is given back or
// deleted only after userdel has succeeded, and a failed userdel leaves the mark for another
// attempt.
int VYRISecurity::RemoveUser() {
  command_.clear();
  output_.clear();
  if (!createdUser_) return 1;
  // userdel also removes a group of the user's name: one that was there before is put back.
  const group* sameName = getgrnam(userName_.c_str());
  // If user "ann" was created while a group "ann" existed, userdel may take that group along, and
  // it is made again with its old GID. A group made by this object is not restored. The GID is
  // copied now because the entry does not outlast the next lookup.
  const bool keepGroup = sameName && !(createdGroup_ && groupName_ == userName_);
  const std::string keptGid = keepGroup ? std::to_string(sameName->gr_gid) : "";
  if (!run(buildCommand("/usr/sbin/userdel %s", {userName_}))) return 0;
  createdUser_ = false;
  if (keepGroup && !getgrnam(userName_.c_str())) {
    VYRIShell shell;
    shell.Prepare(buildCommand("/usr/sbin/groupadd -g %s %s", {keptGid, userName_}));
    shell.Execute(Execution::Wait);
  }
  if (givenHome_) giveBackHome();
  // Only the folder that the account tool made goes, and only while it is still that folder.
  const std::optional<FolderIdentity> home = createdHome_ ? FolderAt(home_) : std::nullopt;
  // A folder that has been replaced since is left alone. When the deletion runs, its output takes
  // the place of userdel's, while command_ still names userdel.
  if (home && IsSameFolder(*home, *createdHome_)) {
    VYRIShell shell;
    shell.Prepare(buildCommand("rm -rf %s", {home_}));
    shell.Execute(Execution::Wait);
    output_ = shell.GetExecuteOutput();
  }
  createdHome_.reset();
  return 1;
}

// Belongs after RemoveUser, since groupdel refuses a group that is still the primary group of a
// user. The mark stays after a failure.
int VYRISecurity::RemoveGroup() {
  command_.clear();
  output_.clear();
  if (!createdGroup_) return 1;
  const bool removed = run(buildCommand("/usr/sbin/groupdel %s", {groupName_}));
  if (removed) createdGroup_ = false;
  return removed;
}

}  // namespace vyr
