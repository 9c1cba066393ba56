// vyr: cataloguing nodes and databases in the directories of the current instance.
#include <cstdio>

#include "common/text.h"
#include "standin/machine/directories.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

// vyr catalog tcpip node NAME remote HOST server SERVICE
int catalogNode(Arguments arguments) {
  NodeEntry node;
  if (!takeOption(arguments, "node", node.name) || !takeOption(arguments, "remote", node.address) ||
      !takeOption(arguments, "server", node.qualifier) || !arguments.empty())
    return Exit::Usage;
  node.name = toUpper(node.name);
  node.protocol = Protocol::Tcpip;
  const Status status =
      withCurrentInstance([&](const Instance& instance) { return addNode(instance, node); });
  if (status.ok()) std::printf("The node %s was catalogued.\n", node.name.c_str());
  return finish(status);
}

int uncatalogNode(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const std::string name = toUpper(arguments[0]);
  const Status status =
      withCurrentInstance([&](const Instance& instance) { return removeNode(instance, name); });
  if (status.ok()) std::printf("The node %s was uncatalogued.\n", name.c_str());
  return finish(status);
}

// vyr catalog database NAME at node NODE
int catalogDatabase(Arguments arguments) {
  DatabaseEntry database;
  if (arguments.empty()) return Exit::Usage;
  database.name = toUpper(arguments[0]);
  database.alias = database.name;
  arguments = arguments.subspan(1);
  if (!takeWord(arguments, "at") || !takeOption(arguments, "node", database.node) ||
      !arguments.empty())
    return Exit::Usage;
  database.node = toUpper(database.node);
  database.type = DatabaseType::Remote;
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return addDatabase(instance, database); });
  if (status.ok()) std::printf("The database %s was catalogued.\n", database.name.c_str());
  return finish(status);
}

int uncatalogDatabase(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const std::string alias = toUpper(arguments[0]);
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return removeDatabase(instance, alias); });
  if (status.ok()) std::printf("The database %s was uncatalogued.\n", alias.c_str());
  return finish(status);
}

const Program kCatalogNode("vyr catalog tcpip", "node NAME remote HOST server SERVICE",
                           catalogNode);
const Program kUncatalogNode("vyr uncatalog node", "NAME", uncatalogNode);
const Program kCatalogDatabase("vyr catalog database", "NAME at node NODE", catalogDatabase);
const Program kUncatalogDatabase("vyr uncatalog database", "NAME", uncatalogDatabase);

}  // namespace
}  // namespace vyr::standin
