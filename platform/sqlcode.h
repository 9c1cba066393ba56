#pragma once

#include <cstdint>

// The sqlcodes of the client library. Their texts are in the catalog "vyrsql.mo".
namespace SqlCode {
enum Value : int32_t {
  Ok = 0,

  // Any call
  NoMemory = -930,
  DiskFull = -968,
  StateUnusable = -1042,
  NoPermission = -1092,
  BadArgument = -2032,

  // Instances
  InstanceExists = -1391,
  BadInstanceName = -1392,
  UnknownInstance = -1390,

  // Configuration and registry
  UnknownParameter = -5100,
  ReadOnlyParameter = -5101,
  WriteOnlyParameter = -5102,
  ValueOutOfRange = -5130,
  BadRegistryEntry = -5140,

  // Node directory
  BadNodeName = -1019,
  BadNodeAddress = -1020,
  DuplicateNode = -1018,
  NodeNameInUse = -1803,
  UnknownNode = -1021,
  NoNodeDirectory = -1027,
  NoNodesOfKind = -1802,
  NodeDirectoryEmpty = 1037,

  // Database directory
  BadAlias = -1000,
  BadDatabaseName = -1001,
  DuplicateAlias = -1005,
  UnknownAlias = -1013,
  BadDatabaseType = -1030,
  NoDatabaseDirectory = -1031,
  DatabaseDirectoryEmpty = 1057,

  // DCS directory
  NoDcsDirectory = -1311,
  UnknownDcsEntry = -1316,
  DuplicateDcsEntry = -1317,

  // Directory scans
  NoMoreEntries = 1014,
  UnknownScan = -1058,
  TooManyEntries = -1059,

  // Logins
  LoginRefused = -30082,
  PasswordChangeRefused = -30083,

  // SQL statements
  NoRow = 100,
  ListKept = 4959,
  ValueCut = 445,
  DescriptorTooSmall = 236,
  NoConnection = -1024,
  ManagerNotStarted = -1032,
  ManagerActive = -1026,
  DatabaseDamaged = -1034,
  UnitOfWorkOpen = -752,
  UnterminatedString = -10,
  StatementTooLong = -101,
  UnexpectedToken = -104,
  WrongValueCount = -117,
  WrongArgumentCount = -170,
  AmbiguousName = -203,
  UndefinedName = -204,
  UnknownColumn = -206,
  BadValue = -302,
  NoIndicator = -305,
  NullNotAllowed = -407,
  TypeMismatch = -408,
  NotANumber = -420,
  ValueTooLong = -433,
  UnknownFunction = -440,
  CheckViolated = -545,
  ForeignKeyViolated = -530,
  ParentKeyInUse = -531,
  ParentRowInUse = -532,
  TableReferred = -478,
  BadDatetimeForm = -180,
  DatetimeOutOfRange = -181,
  ObjectExists = -601,
  DuplicateKey = -803,
  Overflow = -802,
  MoreThanOneRow = -811,
  QueryNotAllowed = -84,
  CursorNotOpen = -501,
  CursorOpen = -502,
  NotPrepared = -518,
  UnknownPackage = -805,
  TimestampConflict = -818,
  LockTimeout = -911,
  Interrupted = -952,
  SystemError = -901,
  BadBindFile = -1006,
  NoBindFile = -1008,
  NotSupported = -1650,
  DatabaseInUse = -1035,
  IllegalCharacter = -7,

  // Service tools
  BindWarnings = 25,
  SevereError = -902,
  FunctionExists = -454,
  SpecificNameExists = -456,
  CheckPending = -668,

  // The query governor
  ExplainOnly = 217,
  NoPrivateMemory = -1219,
  NotAGovernorUser = -29001,
  GuiNotConnected = -29003,
  QueryWithdrawn = -29004,
  GuiNotStarted = -29006,
  UnknownJob = -29010,
  JobNotFinished = -29011,
  JobEndedInError = -29012,
  JobHeld = -29013,
  JobNotAQuery = -29015,
  JobNotCancellable = -29016,
  JobCancelled = -29017,
  GovernorNotSetUp = -29020,
  GovernorExists = -29021,
  CommunicationError = -30081,

  // SQLJ statement groups
  NoMemoryForStatement = -83,
  BadDynamicStatement = -142,
  StopAfterNotNumeric = -324,

  // Precompiler
  UnknownOption = -4940,
  BadOptionValue = -4941,
  OptionsWarning = 20,

  // Discovery
  NoDiscoveryAnswer = -1696,

  // The bindery entry of an instance
  AlreadyRegistered = -1456,
  NotRegistered = -1457,
  BinderyLoginFailed = -1458,
  BinderyUnusable = -1459,

  // An attach to a server, and the server's procedures
  NotAttached = -1370,
  UnknownProcedure = -1371,
  ProcedureFailed = -1372,
};
}  // namespace SqlCode
