// A precompile in progress: the package that its statements become, written out as a bind file
// at the end. One at a time in a process.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/libvyr/precompiler.h"
#include "standin/sql/bind_file.h"

namespace vyr::standin {

struct DeclaredVariable {
  std::string name;
  int16_t type;
  uint32_t length;
};

// What a compile found: its section (0 for none), its run-time call type, and for a SET
// CURRENT PACKAGESET where the name lies in the text.
struct CompiledStatement {
  uint16_t section = 0;
  int32_t statementType = 0;
  int32_t nameOffset = -1;
  int32_t nameLength = 0;
};

class Precompile {
 public:
  // Nothing while no precompile runs.
  static std::optional<Precompile>& current();

  Precompile(std::string bindFile, BindFile package)
      : path_(std::move(bindFile)), package_(std::move(package)) {}

  uint16_t declare(DeclaredVariable variable);

  // Compiles one statement; its host variables' usage goes into `variables`.
  Outcome<CompiledStatement> compile(std::string_view text, sqla_hvar_list* variables);

  // Writes the bind file.
  Status finish();

 private:
  Outcome<CompiledStatement> compileCompound(std::string_view text, bool opening);
  uint16_t addSection(Section section);

  std::string path_;
  BindFile package_;
  std::map<uint16_t, DeclaredVariable> variables_;
  uint16_t nextSection_ = 1;
  bool inCompound_ = false;
};

}  // namespace vyr::standin
