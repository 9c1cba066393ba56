// The packages, and the features of an instance, that the interactive installer's rules ask
// after: package codes of the package table, and bits of an instance's type mask.
#pragma once

#include "installer/engine/ids.h"

namespace vyr {

namespace Package {
enum : TypePackageCode {
  Client = 1,
  AdminConsole = 12,
  ControlServer = 13,
  DataLinks = 18,
  GovernorClient = 19,
  GovernorServer = 20,
  GovernorAgent = 21,
  WarehouseControlDatabase = 27,
  WarehouseAgent = 28,
  Join = 29,
  Connector = 30,
  LifeSciences = 31,
  OracleLink = 32,
  WarehouseTransformers = 39,
  SpatialClient = 54,
  SpatialExtender = 56,
  SpatialTools = 57,
  Olap = 59,
};
}  // namespace Package

namespace InstanceFeature {
enum : int {
  GovernorAgent = 0x20,
  GovernorServerSingle = 0x40,
  GovernorServerPartitioned = 0x80,
  GovernorServer = GovernorServerSingle | GovernorServerPartitioned,
  ControlDatabase = 0x100,
  WarehouseAgent = 0x200,
  TargetDatabase = 0x400,
  OracleLink = 0x1000,
  Olap = 0x4000,
  DataLinksLocal = 0x8000,
  DfsServer = 0x10000,
  DfsClient = 0x20000,
};
}  // namespace InstanceFeature

}  // namespace vyr
