// One system account as the installer sees it: a user, its primary group, ids, home directory
// and the password that a new user gets. The password is held in memory only.
//
// The password that an empty pair of entries stands for is the setting VYRIDEFAULTPW, read from
// the environment; it has no built-in value. Without it a new user must be given a password,
// except an account that may stay locked (the governor's agent), which is created without one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "installer/engine/home_directory.h"
#include "installer/engine/system.h"

namespace vyr {

class VYRISecurity : public VYRISystem {
 public:
  static constexpr char kDefaultPasswordSetting[] = "VYRIDEFAULTPW";

  VYRISecurity() { Deregister(); }
  explicit VYRISecurity(const char* user) { Register(user); }

  void Register(std::string_view user);
  void Deregister();
  int IsRegistered() const { return !userName_.empty(); }
  void RegisterGroup(std::string_view group);
  void DeregisterGroup();
  void ExistOverride();

  static int GetEUID();
  const char* GetUserName() const { return userName_.c_str(); }
  const char* GetGroupName() const { return groupName_.c_str(); }
  const char* GetUID() const { return uid_.c_str(); }
  const char* GetGID() const { return gid_.c_str(); }
  const char* GetHomeDirectory() const { return home_.c_str(); }
  const char* GetPassword() const { return password_.c_str(); }
  int IsNewUser() const { return isNewUser_; }
  int IsNewGroup() const { return isNewGroup_; }
  int IsUseUID() const { return uid_.empty(); }
  // An existing account that never got a password (it shows none, or only the marks of a lock)
  // takes the entered one; an account locked over a password of its own keeps the lock.
  int IsPasswordToSet() const { return setsPassword_; }
  int IsUseGID() const { return gid_.empty(); }
  int IsNewUser(std::string_view user);
  int IsNewGroup(std::string_view user);
  int IsUseUID(std::string_view user);
  int IsUseGID(std::string_view user);
  int IsNewUID(std::string_view uid);
  int IsNewGID(std::string_view gid);

  void SetUID(std::string_view uid);
  void SetGID(std::string_view gid);
  void SetPassword(std::string_view password);
  void SetHomeDirectory(std::string_view path);
  void SetDefaultHomeDirectory();
  static int FindGID();

  // 1 when the entries are acceptable; the verify message tells why not, or holds a notice.
  // `mayStayLocked`: two empty password entries without the default-password setting create the
  // account without a password, locked.
  int VerifyUser(std::string_view user, std::string_view uid, int uidOptional,
                 std::string_view group, std::string_view gid, int gidOptional,
                 std::string_view home, std::string_view password, std::string_view passwordAgain,
                 bool mayStayLocked = false);
  const char* GetVerifyMessage() const { return verifyMessage.c_str(); }

  // Each returns 1 on success. The removals undo only what this object's create steps made.
  int CreateGroup();
  int CreateUser();
  int CreatePassword();
  int RemoveUser();
  int RemoveGroup();
  int RemovePassword();

  const char* GetExecuteCommand() const { return command_.c_str(); }
  const char* GetExecuteOutput() const { return output_.c_str(); }
  // How the last account tool ended: its execution status and exit code.
  TypeMessageCode GetExecuteStatus() const { return status_; }
  int GetShellStatus() const { return exitCode_; }
  // Why the last password change failed: the file and the system's cause, never the password.
  const char* GetFailureText() const { return failure_.c_str(); }

 private:
  bool query(const char* commandTemplate, std::string_view value, std::string* firstLine);
  bool run(const CommandLine& command);
  void emptyField(const char* labelKey);
  void fail(int& result, const char* message);
  // Fails with a message whose text says what the refused field takes.
  void refuse(int& result, const char* message, const char* rule);
  void verifyPasswords(int& result, std::string_view password, std::string_view passwordAgain,
                       bool mayStayLocked);
  void verifyNewUser(int& result, std::string_view user, std::string_view uid, int uidOptional,
                     std::string_view home);
  void verifyHome(int& result);
  // The home as verification left it, or the reason why the account tool must not run.
  bool homeStillAsChecked(UniqueFd& existing);
  void takeOverHome(UniqueFd existing);
  void giveBackHome();
  void verifyNewGroup(int& result, std::string_view group, std::string_view gid, int gidOptional);
  void verifyExistingUser(int& result, std::string_view uid, std::string_view group,
                          std::string_view gid, std::string_view home, std::string_view password,
                          std::string_view passwordAgain);
  int writePasswordField(std::string_view field);

  std::string userName_;
  std::string groupName_;
  std::string uid_;
  std::string gid_;
  std::string home_;
  std::string password_;
  int isNewUser_ = 1;
  int isNewGroup_ = 1;
  bool createdUser_ = false;
  // What this run did to the home, so that a roll-back undoes that and nothing else.
  std::optional<FolderIdentity> checkedHome_;  // the empty folder that verification accepted
  std::optional<FolderIdentity> homeParent_;   // for a free path: where it is to be made
  std::optional<FolderIdentity> givenHome_;    // that folder, once it is the new user's
  std::optional<FolderIdentity> createdHome_;  // the folder that the account tool made
  bool createdGroup_ = false;
  bool setsPassword_ = false;
  bool passwordSet_ = false;
  std::string previousPassword_;  // the field that an existing account had before this run
  std::string command_;
  std::string output_;
  TypeMessageCode status_ = Message::TaskSuccess;
  int exitCode_ = 0;
  std::string failure_;
  std::string verifyMessage;
};

}  // namespace vyr
