// The trace numbers of the library's functions. Each function keeps its own; its first-failure
// records carry the same number.
#pragma once

#include <cstdint>

namespace vyr {

inline constexpr uint8_t kComponent = 95;

enum class Function : uint16_t {
  Entry = 1,
  HandleInit = 2,
  BuildDatabaseListing = 3,

  CatalogNode = 10,
  UncatalogNode = 11,
  IsNodeCataloged = 12,
  NodeCatalog = 14,
  NodeUncatalog = 15,

  DatabaseCatalog = 20,
  DatabaseUncatalog = 21,
  UncatalogDB = 22,
  CatalogDCS = 23,
  UncatalogDCS = 24,
  GetDCSEntry = 25,
  UpdDCSEntry = 26,

  CatalogDB = 30,
  UpdateDB = 31,

  Bind = 41,
  DatabaseConnect = 42,
  BldInstDBTree = 49,
  GetDefaultName = 58,
  GetAdminNodes = 59,

  ReadDBMConfig = 60,
  GetDBMConfig = 61,
  GetCurDBMConfig = 62,
  GetDefDBMConfig = 63,
  PutDBMConfig = 64,
  WriteDBMConfig = 65,
  UpdDBMConfig = 66,
  GetNnames = 67,
  GetFS_Obj_Soc = 68,
  GetTPNames = 69,
  GetDBMParm = 70,

  QueryProtocol = 71,
  GetPortNumber = 87,
  GetIpAddress = 73,
  AddServNamePort = 88,
  NetbiosQuery = 75,
  NetbiosGen = 76,
  NetbiosVerify = 77,
  GenerateNname = 89,
  TCPIPVerify = 90,
  IpxspxQuery = 80,
  GetAPPCValues = 81,
  SaveAppcValues = 91,
  SaveLocalAppc = 92,
  SaveLocalNetbios = 85,
  GetSDNList = 86,

  PrepareSqlca = 95,
  CatalogAdminNode = 96,
  UnCatAdminNode = 97,
  RemoveWkstnEntry = 98,
  DeleteList = 100,
  GetInstanceList = 101,
  GetCurrentInstance = 102,
  GetLocalInstances = 103,
  DeleteDiscoverList = 118,
  IsAdminNodeCataloged = 121,
  SetBindOptions = 126,
  GetLocalDBList = 142,
  ReadDBDir = 143,
  WriteToQue = 154,
  ReadFromQue = 158,

  // The server configuration agent.
  AgentMain = 153,
  ServerDefaultValues = 155,
  ServerVerifyValues = 159,
  ServerAdd = 160,
  ServerChange = 161,
  ServerPortNumber = 166,
  GetDBMParms = 169,
  ServerConfig = 170,
  ServerQueryAppc = 176,
  ServerQueryIpxspx = 177,
  UpdSPMValues = 178,
  GetSPMValues = 183,
  TestDBConnect = 183,
  RemImp = 185,
  ReadConnectRequest = 204,

  // The list operations: one block of numbers per list class.
  WorkstationListOps = 210,
  InstanceListOps = 211,
  NodeListOps = 212,
  RefreshAdminNodeList = 187,
  DatabaseListOps = 213,

  ReadFromBuffer = 201,
  WriteToBuffer = 202,
};

}  // namespace vyr
