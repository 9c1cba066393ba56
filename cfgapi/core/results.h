// What every operation of the configuration library returns, and the reasons of its internal
// errors. The texts of both are in the message catalogs "vyrcfa.mo" and "vyrcfah.mo", numbered by
// the absolute value of the code.
#pragma once

#include <cstdint>

namespace Result {
enum Value : int32_t {
  Ok = 0,

  // Errors of the library itself.
  Internal = -3000,  // Carries one Reason as a decimal token.
  ServiceUnusable = -3001,
  FileFailed = -3002,
  BadProfile = -3003,
  NoMemory = -3004,
  ProfileWriteFailed = -3005,
  ProtocolNotSupported = -3006,
  BadAliasLength = -3007,
  BadTargetLength = -3008,
  BadArLibraryLength = -3009,
  BadParametersLength = -3010,
  BadDatabaseNameLength = -3011,
  BindInProgress = -3014,
  NetbiosNameRefused = -3015,
  NetbiosNameInUse = -3016,
  OpenBadPath = -3017,
  OpenAccessDenied = -3018,
  OpenInUse = -3019,
  OpenNotFound = -3020,
  RegistryFailed = -3021,  // Tokens: the variable's name, then the registry's answer.
  IpxspxValuesUnusable = -3025,
  NetbiosMissing = -3026,
  ServiceNotResolved = -3027,
  InstanceNotInTree = -3028,
  TpNameEmpty = -3030,

  // The client library reported, and its sqlca says what.
  CliError = -3998,  // Its text is in the message buffer already.
  ClientError = -3999,

  // The object model and the bind.
  NotInList = -4000,
  TreeHeld = -4002,
  ListHeld = -4003,
  DatabaseNotInList = -4004,
  NetbiosUnavailable = -4005,
  BindMessages = -4006,  // The bind's own messages are in the message buffer.

  // Warnings.
  ServiceUnknown = 1002,
  ServiceEntryExists = 1003,
  AppcIncomplete = 1004,
  ServerAppcSecondOutcome = 1006,
  HostUnknown = 1007,
  NoProfileMatched = 2001,
  ServiceNotAdded = 2002,
  NoSystemAnswered = 2003,
  ServerNetbiosProblem = 2004,
  ServerIpxspxProblem = 2005,
  ServerTcpipEntryExists = 2006,
  ServerTcpipPortInUse = 2007,
  ServerTcpipNameInUse = 2008,
  ConnectCancelled = 2009,
  ServerAppcUpdateFailed = 2010,
  ServerTcpipUpdateFailed = 2011,
  NoSystemFound = 2012,
  AppcDestinationKept = 2013,
  ServerAppcFirstOutcome = 2014,
  ClientWarning = 2999,
};
}  // namespace Result

// The reasons of Result::Internal. Numbered once for the whole library.
namespace Reason {
enum Value : int32_t {
  None = 0,
  MissingArgument = 1,
  ProtocolInitFailed = 2,
  ProtocolQueryFailed = 3,
  ProtocolGenerateFailed = 4,
  ProtocolTermFailed = 5,
  ProtocolVerifyFailed = 6,
  ProtocolAddFailed = 7,
  ProfileSearchFailed = 10,
  DatabaseNotCataloged = 11,
  UnknownRequest = 12,
  DatabaseCataloged = 13,
  NoInstanceList = 14,
  InstanceNotFound = 15,
  NoNodeList = 16,
  DatabaseWithoutNode = 17,
  NoNodeListToUncatalog = 18,
  NodeWithoutDatabases = 19,
  BadInstanceCount = 20,
  InstanceNameUnreadable = 21,
  InstanceSwitchFailed = 22,
  CliEnvironmentFailed = 23,
  CliConnectionFailed = 24,
  ConnectFailed = 25,
  ServerInfoFailed = 26,
  DisconnectFailed = 27,
  CliConnectionFreeFailed = 28,
  CliEnvironmentFreeFailed = 29,
  NoBindConnection = 30,
  InstallPathUnreadable = 31,
  BadRequest = 32,
  NetbiosAdapterUnreadable = 33,
  TooFewBindOptions = 34,
  BadFieldValue = 35,
  QueueReadFailed = 36,
  WrongMessageKind = 37,
  WrongMessageLength = 38,
  BadArgumentCount = 44,
  QueueOpenFailed = 45,
  QueueWriteFailed = 46,
  QueueCloseFailed = 47,
  TooManyMessages = 48,
  UnframedRecordType = 49,
  SystemNameLookupFailed = 50,
  CommLookupFailed = 51,
  AdapterLookupFailed = 54,
  AdapterStoreFailed = 55,
  AdminServerLookupFailed = 56,
  ProcedureCallFailed = 57,
  BadValue = 58,
  ProtocolChangeFailed = 59,
  BindFileListFailed = 61,
  ChildProgramFailed = 62,
};
}  // namespace Reason
