// The precompiler services: statements become the sections of a bind file.
#include "platform/libvyr/precompiler.h"

#include <unistd.h>

#include <cstring>

#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr/system.h"
#include "platform/program_id.h"
#include "standin/libvyr/reporting.h"
#include "standin/sql/precompile.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr char kCreator[] = "NULLID";
constexpr char kOptions[] = "111112";
constexpr uint16_t kMeaningfulLength = 42;

// Eight characters that tie the package to this precompile.
std::string consistencyToken() {
  sqlo_gmt now{};
  sqlogmt2(&now);
  return formatText("%08x",
                    now.seconds ^ (now.microseconds << 12) ^ static_cast<uint32_t>(getpid()));
}

void writeProgramId(const std::string& package, const std::string& token, uint8_t* out,
                    uint16_t length) {
  sqla_program_id id{};
  id.length = kMeaningfulLength;
  std::memcpy(id.levels, "ADAJAH", sizeof id.levels);
  padField(id.packageName, package);
  padField(id.consistencyToken, token);
  padField(id.options, kOptions);
  id.creatorLength = sizeof id.creator;
  padField(id.creator, kCreator);
  std::memcpy(out, &id, std::min<size_t>(length, sizeof id));
}

}  // namespace

int vyrInitialize(uint32_t version, const sqla_options* options, const char* packageName,
                  const char* bindFile, uint8_t* programId, uint16_t idLength, sqlca* ca) {
  if (version != kPrecompilerVersion) return report(ca, badArgument("version"));
  const std::string_view package = textOf(packageName);
  if (!options || package.empty() || package.size() > 8 || textOf(bindFile).empty() || !programId) {
    return report(ca, badArgument("package"));
  }
  BindFile file;
  file.package = toUpper(package);
  file.creator = kCreator;
  file.token = consistencyToken();
  file.options = kOptions;
  writeProgramId(file.package, file.token, programId, idLength);
  Precompile::current().emplace(bindFile, std::move(file));

  std::vector<std::string> unused;
  for (uint32_t i = 0; i < std::min<uint32_t>(options->header.used, kMaxOptions); ++i) {
    if (options->option[i].type == PrecompileOption::Blocking) {
      unused.push_back(std::to_string(options->option[i].type));
    }
  }
  return report(ca, unused.empty() ? Status() : Status(SqlCode::OptionsWarning, unused));
}

int sqlaalhv(uint16_t nameLength, const char* name, int16_t sqlType, uint32_t length, uint16_t* id,
             sqlca* ca) {
  std::optional<Precompile>& precompile = Precompile::current();
  if (!precompile) return report(ca, {SqlCode::NotPrepared, {"precompile"}});
  if (!name || !id) return report(ca, badArgument("name"));
  *id = precompile->declare({std::string(name, nameLength), sqlType, length});
  return report(ca, {});
}

int vyrCompileSql(uint32_t version, sqla_compile_record* record, sqlca* ca) {
  std::optional<Precompile>& precompile = Precompile::current();
  if (version != kPrecompilerVersion || !record) return report(ca, badArgument("record"));
  if (!precompile) return report(ca, {SqlCode::NotPrepared, {"precompile"}});
  record->section = 0;
  record->attributeCount = 0;
  Outcome<CompiledStatement> compiled = precompile->compile(
      std::string_view(record->text ? record->text : "", record->length), record->hostVariables);
  if (!compiled) return report(ca, compiled.status());
  record->section = compiled->section;
  const auto add = [&](int32_t code, int32_t value) {
    if (record->attributeCount < kMaxAttributes) {
      record->attributes[record->attributeCount++] = {code, value};
    }
  };
  add(CompileAttribute::StatementType, compiled->statementType);
  if (compiled->nameOffset >= 0) {
    add(CompileAttribute::NameOffset, compiled->nameOffset);
    add(CompileAttribute::NameLength, compiled->nameLength);
  }
  return report(ca, {});
}

int sqlafini(int16_t write, sqlca* ca) {
  std::optional<Precompile>& precompile = Precompile::current();
  if (!precompile) return report(ca, {SqlCode::NotPrepared, {"precompile"}});
  const Status status = write == 1 ? precompile->finish() : Status();
  precompile.reset();
  return report(ca, status);
}
