#include "platform/libvyr/cli_utility.h"

#include <cstring>
#include <string_view>

#include "platform/libvyr/system.h"

namespace {

// The packages of the call-level interface, in the product's bind directory.
constexpr std::string_view kInterfaceBindFiles = "vyrclis.bnd vyrclih.bnd";

}  // namespace

SQLRETURN CLI_utlGetBindFiles(SQLHDBC connection, char* list, size_t room, sqlopt** options,
                              SQLUINTEGER optionCount) {
  if (!connection || !list || !options) return SQL_ERROR;
  if (kInterfaceBindFiles.size() + 1 > room) return SQL_ERROR;
  std::memcpy(list, kInterfaceBindFiles.data(), kInterfaceBindFiles.size());
  list[kInterfaceBindFiles.size()] = '\0';

  const size_t size = sizeof(sqloptheader) + std::max<size_t>(optionCount, 1) * sizeof(sqloptions);
  void* block = nullptr;
  if (sqlogmblk(0, size, 0, &block) != 0) return SQL_ERROR;
  std::memset(block, 0, size);
  *options = static_cast<sqlopt*>(block);
  (*options)->header.allocated = std::max<SQLUINTEGER>(optionCount, 1);
  return SQL_SUCCESS;
}
