// The accounts and instances that a run creates or uses: each couples a system account with its
// services and turns both into the statuses and command values of its tasks.
#pragma once

#include <string>

#include "installer/engine/protocol.h"
#include "installer/engine/security.h"

namespace vyr {

using TypeInstanceCreation = int32_t;
namespace Creation {
// Unset holds until Register or VerifyName decides between the other two, and Deregister brings it
// back.
enum : TypeInstanceCreation { Unset = 0, New = 1, Use = 2 };
}  // namespace Creation

// The kinds of instance list.
namespace InstanceKind {
// These are bits for a mask. Governor covers two of them, 0x40 and 0x80, so a test with & succeeds
// when either one is set.
enum : int { Regular = 1, Admin = 4, DataLinks = 8, Governor = 0xC0 };
}  // namespace InstanceKind

// The authentication types of a new instance, by the radio buttons that choose them.
struct AuthenticationChoice {
  // The panel's radio button is the key, and the name beside it is the text for the chosen type.
  TypePanelID radio;
  const char* name;
};
// Being inline, the table is one object shared by all files that include it. A further
// authentication type needs a row of its own here.
inline constexpr AuthenticationChoice kAuthentications[] = {
    {TypePanelID::ServerAuthentication, "SERVER"},
    {TypePanelID::ClientAuthentication, "CLIENT"},
    {TypePanelID::DcsAuthentication, "DCS"},
    {TypePanelID::DceAuthentication, "DCE"},
    {TypePanelID::ServerEncryptAuthentication, "SERVER_ENCRYPT"},
    {TypePanelID::DcsEncryptAuthentication, "DCS_ENCRYPT"},
    {TypePanelID::DceServerEncryptAuthentication, "DCE_SERVER_ENCRYPT"},
};

// Abstract base that keeps an account, its protocol settings and the creation type together.
// Derived classes supply the names, the existence test and the tasks, and reuse the protected
// helpers for the account steps they have in common.
class VYRIInstance : public VYRIDefinition {
 public:
  virtual void Initialize();
  virtual void Shutdown();
  // Sets the creation type from IsExist, so it overwrites a value given earlier through
  // SetCreationType.
  virtual void Register(const char* name);
  // Both Initialize and Shutdown go through this method, so an override that clears more state
  // should still call the base version.
  virtual void Deregister();
  virtual void PrepareTasks() = 0;
  virtual void PrepareCommands() = 0;
  virtual void GenerateName() = 0;
  // Takes no name, so an override works from the state of the object. Register, VerifyName and
  // generateName all base their decision on it.
  virtual int IsExist() = 0;
  // Tests the text and not the outcome of the last check, so use the return value of VerifyName to
  // learn whether a name was accepted.
  virtual int IsVerifyMessage() { return !verifyMessage.empty(); }
  // The pointer is good only until the message changes, which VerifyName and Deregister both do.
  virtual const char* GetVerifyMessage() { return verifyMessage.c_str(); }

  // Names the account alone and leaves protocol and the creation type untouched, unlike Register.
  void AssignName(std::string_view user, std::string_view group);
  // Returns 0 both for a rejected account and for an instance that already exists; otherwise it
  // returns the nonzero result of the account check.
  int VerifyName(std::string_view user, std::string_view uid, int uidOptional,
                 std::string_view group, std::string_view gid, int gidOptional,
                 std::string_view home, std::string_view password, std::string_view passwordAgain);
  void PrepareSelection(TypePanelID panel, TypeSelection selection);
  // Looks at the account only; the state of protocol plays no part.
  int IsRegistered() const { return security.IsRegistered(); }
  void SetCreationType(TypeInstanceCreation type) { creationType = type; }
  void ClearCreationType() { creationType = Creation::Unset; }
  TypeInstanceCreation GetCreationType() const { return creationType; }
  int IsCreationType(TypeInstanceCreation type) const { return creationType == type; }
  int IsCreationNew() const { return creationType == Creation::New; }
  int IsCreationUse() const { return creationType == Creation::Use; }

  // Returns nothing: the result lands in a text shared by all objects, and the next call for any
  // kind replaces it.
  static void GetInstanceList(int kinds);
  // Runs the listing tool again on each call, so the answer follows the current system at the cost
  // of a process.
  static int Exist(int kinds);
  // Runs the list of the kind; 1 when one of its lines is the name.
  static int IsListed(int kinds, std::string_view name);

  // Register and Deregister keep this and protocol in step; calling either member directly changes
  // just that half.
  VYRISecurity security;
  VYRIProtocol protocol;

 protected:
  // Appends the same suffix to both bases, so user and group end alike, as in "vyrfenc1" and
  // "vyrfadm1".
  void generateName(std::string_view userBase, std::string_view groupBase);
  // The account tasks of the common pattern: group, user and password, or the home directory.
  void planAccount(TypeTaskID group, TypeTaskID user, TypeTaskID home, TypeTaskID password);
  // Does nothing unless the given task is marked as to be added.
  void buildHome(TypeTaskID home);
  // Passed on to the account check by VerifyName. It is false unless a derived class sets it.
  bool mayStayLocked_ = false;
  std::string verifyMessage;
  TypeInstanceCreation creationType = Creation::Unset;

 private:
  // Called from Initialize after the state has been cleared, and returns at once when IPX is not
  // running.
  void scanIpxAddresses();
};

// Adds to the base a set of feature bits and the texts that the single setups need. The features
// are independent bits, so one instance can carry several at once.
class VYRIInstanceREG : public VYRIInstance {
 public:
  void Register(const char* name) override;
  void Deregister() override;
  void PrepareTasks() override;
  void PrepareCommands() override;
  void GenerateName() override;
  int IsExist() override;
  // An overload with a mask of kinds, beside the virtual one without arguments that the base class
  // calls.
  int IsExist(int kinds);

  // The base method of this signature is not virtual, so this one hides it: a call through a
  // VYRIInstance pointer or reference runs the base check instead.
  int VerifyName(std::string_view user, std::string_view uid, int uidOptional,
                 std::string_view group, std::string_view gid, int gidOptional,
                 std::string_view home, std::string_view password, std::string_view passwordAgain);
  int VerifyNameSetup(std::string_view name);
  // Compares text and not a number, so "1" and "3" give 1, while "2" or an empty type gives 0.
  int IsInstTypeServer() const { return instType == "1" || instType == "3"; }
  static int IsRegistryCorrupted();
  static void FixRegistry();

  int VerifyDatalinkSetup(std::string_view backupDirectory);
  int VerifyDatalinkDFSSSetup(std::string_view service, std::string_view port);
  int VerifyDatalinkDFSCSetup(std::string_view service, std::string_view port,
                              std::string_view alias, std::string_view server);
  int VerifyCDBSetup(std::string_view name);
  int VerifyDWASetup(std::string_view codePage);
  int VerifyTDBSetup(std::string_view host, std::string_view node, std::string_view service,
                     std::string_view database);
  int VerifyFEDOSetup(std::string_view oracleHome);
  int VerifyQGS4SNXSetup(std::string_view database, std::string_view tableSpace,
                         std::string_view resultTableSpace, std::string_view path,
                         std::string_view size);
  int VerifyQGS4MNXSetup(std::string_view nodeGroup, std::string_view nodeNumber,
                         std::string_view database, std::string_view tableSpace,
                         std::string_view resultTableSpace, std::string_view path,
                         std::string_view size);
  // The leading blank belongs to the value, so the text can follow another word directly; any
  // nonzero argument turns it on and 0 empties it.
  void SetSchemaClean(int clean) { schemaClean_ = clean ? " -o" : ""; }

  // Only adds bits: with 1 already set, SetType(4) gives 5, and ClearType(1) then leaves 4.
  void SetType(int bits) { type_ |= bits; }
  void ClearType(int bits) { type_ &= ~bits; }
  int GetType() const { return type_; }
  // This and the tests below return the masked bits and not a plain 1, so check for nonzero and
  // never compare with 1.
  int IsDatalink() const { return type_ & InstanceFeature::DataLinksInstance; }
  int IsQGA() const { return type_ & InstanceFeature::GovernorAgent; }
  int IsQGS4SNX() const { return type_ & InstanceFeature::GovernorServerSingle; }
  int IsQGS4MNX() const { return type_ & InstanceFeature::GovernorServerPartitioned; }
  // If the mask holds several bits, one of them is enough for a nonzero result.
  int IsQGS() const { return type_ & InstanceFeature::GovernorServer; }
  int IsCDB() const { return type_ & InstanceFeature::ControlDatabase; }
  int IsDWA() const { return type_ & InstanceFeature::WarehouseAgent; }
  int IsTDB() const { return type_ & InstanceFeature::TargetDatabase; }
  int IsFED() const { return type_ & InstanceFeature::Federated; }
  int IsFEDO() const { return type_ & InstanceFeature::OracleLink; }
  int IsOLAP() const { return type_ & InstanceFeature::Olap; }
  int IsDatalinkJFS() const { return type_ & InstanceFeature::DataLinksLocal; }
  int IsDatalinkDFSS() const { return type_ & InstanceFeature::DfsServer; }
  int IsDatalinkDFSC() const { return type_ & InstanceFeature::DfsClient; }
  int IsQGCreated() const { return isQGCreated; }
  int IsQGSetup() const { return isQGSetup; }
  const char* InstType() const { return instType.c_str(); }

  // The text getters from here on return pointers into the object's own strings: never null, empty
  // while nothing is set, and invalid once the string changes or the object is gone.
  const char* TXMGBackupDir() const { return backupDirectory_.c_str(); }
  const char* DatalinkDFSSServiceName() const { return dfssService_.c_str(); }
  const char* DatalinkDFSSPortNumber() const { return dfssPort_.c_str(); }
  const char* DatalinkDFSCServiceName() const { return dfscService_.c_str(); }
  const char* DatalinkDFSCPortNumber() const { return dfscPort_.c_str(); }
  const char* DatalinkDFSCNodeAlias() const { return dfscAlias_.c_str(); }
  const char* DatalinkDFSCRemoteServer() const { return dfscServer_.c_str(); }
  const char* CDBName() const { return controlDatabase_.c_str(); }
  const char* DWAVYRCODEPAGE() const { return codePage_.c_str(); }
  const char* DWALANG() const { return lang_.c_str(); }
  const char* DWALC_ALL() const { return lcAll_.c_str(); }
  const char* TDBHostname() const { return targetHost_.c_str(); }
  const char* TDBNodename() const { return targetNode_.c_str(); }
  const char* TDBServiceName() const { return targetService_.c_str(); }
  const char* TDBName() const { return targetDatabase_.c_str(); }
  const char* FEDOOracleHome() const { return oracleHome_.c_str(); }
  // Only reads the flag, in spite of its name; it changes nothing.
  int FEDOSetOracleHome() const { return oracleHomeSet; }
  const char* Database() const { return governorDatabase_.c_str(); }
  const char* NodeGroup() const { return nodeGroup_.c_str(); }
  const char* NodeNumber() const { return nodeNumber_.c_str(); }
  const char* TableSpace() const { return tableSpace_.c_str(); }
  const char* ResultTableSpace() const { return resultTableSpace_.c_str(); }
  const char* TableSpacePath() const { return tableSpacePath_.c_str(); }
  const char* DMSSize() const { return sizeOption_.c_str(); }
  // Gives either " -o" or an empty text, as SetSchemaClean left it.
  const char* SchemaClean() const { return schemaClean_.c_str(); }

  // [0] fast communication, [1] agent daemon, [2] agent logger, [3] DFS server, [4] DFS client.
  VYRIProtocol services[5];

 private:
  void prepareDataLinkTasks();
  void prepareInstanceTasks();
  void planNewInstance();
  void planFeatures();
  void prepareInstanceCommands();
  void prepareDataLinkCommands();
  void prepareFeatureCommands();
  void prepareGovernorCommands();
  int verifyDfs(VYRIProtocol& service, std::string_view name, std::string_view port);
  bool required(std::string_view value, const char* labelKey);
  std::string sizePiece() const;

  // Zero means that no feature is chosen; SetType and ClearType change single bits and leave the
  // others alone.
  int type_ = 0;
  std::string instType;
  int isQGCreated = 0;
  int isQGSetup = 0;
  std::string backupDirectory_, dfssService_, dfssPort_, dfscService_, dfscPort_, dfscAlias_,
      dfscServer_, controlDatabase_, codePage_, lang_, lcAll_, targetHost_, targetNode_,
      targetService_, targetDatabase_;
  // Kept apart from the text in oracleHome_, so an empty text and an unset flag are two separate
  // facts.
  int oracleHomeSet = 0;
  std::string oracleHome_, governorDatabase_, nodeGroup_, nodeNumber_, tableSpace_,
      resultTableSpace_, tableSpacePath_, sizeOption_, schemaClean_;
};

// The fenced user of the instance.
class VYRIInstanceUDF : public VYRIInstance {
 public:
  void PrepareTasks() override;
  void PrepareCommands() override;
  void GenerateName() override;
  // Always 0, so Register yields New and generateName stops at its first suffix, "1".
  int IsExist() override { return 0; }
};

// The administration server.
class VYRIInstanceVAS : public VYRIInstance {
 public:
  void PrepareTasks() override;
  void PrepareCommands() override;
  // Assigns fixed names without a suffix or a look at existing instances; Register or VerifyName
  // has to settle the creation type.
  void GenerateName() override { AssignName("vyras", "vyrasgrp"); }
  // Looks for the account name in the administration list, which runs a tool on each call.
  int IsExist() override;
};

// The account of the query governor's agent. Its password may be left empty: the account is
// then created locked.
class VYRIInstanceQGW : public VYRIInstance {
 public:
  // Set in the body because a base class member cannot stand in this constructor's initializer
  // list.
  VYRIInstanceQGW() { mayStayLocked_ = true; }
  void PrepareTasks() override;
  void PrepareCommands() override;
  void GenerateName() override { AssignName("qgw", "qgwgrp"); }
  // With 0 here, VerifyName cannot end in Use or report an existing instance; only the account
  // check can reject the name.
  int IsExist() override { return 0; }
  // Hides the longer base method for callers of this type, so ids, home and passwords cannot be
  // given without naming the base class.
  int VerifyName(std::string_view user, std::string_view group);
};

}  // namespace vyr
