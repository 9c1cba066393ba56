// What the installer learns about the machine at boot: host name, release, platform, and
// whether the account and services databases are served by a network name service.
#pragma once

#include "installer/engine/definition.h"

namespace vyr {

// Where the product is installed.
inline constexpr char kProductDirectory[] = "/opt/RIVave/V7.1";

namespace NameService {
enum : int { LocalFiles = 0, Nis = 1, NisPlus = 2 };
}  // namespace NameService

class VYRISystem : public VYRIDefinition {
 public:
  void Initialize();
  void Shutdown() {}
  // The output of "date", line end included.
  const char* GetNLDate();
  static const char* GetHostName();
  static int SecurityPasswd();
  static int SecurityGroup();
  static int SecurityServices();

  // The name service that a process list shows: a plain substring test.
  static int NameServiceOf(std::string_view processList);

 private:
  TypeVString date_;
};

}  // namespace vyr
