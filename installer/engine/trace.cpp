#include "installer/engine/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "installer/engine/private_file.h"

namespace vyr {
namespace {

FILE* stream = nullptr;
int level = 0;

std::string& refusal() {
  static std::string text;
  return text;
}

void writeLine(std::string_view text) {
  for (int i = 0; i < level; ++i) std::fputs("| ", stream);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

void VYRITrace::Start(const char* path) {
  const char* switchValue = std::getenv("VYRITRC");
  if (!switchValue || !*switchValue) return;
  if (stream) std::fclose(stream);
  refusal().clear();
  stream = openFile(path, "w", &refusal());
  if (!stream && refusal().empty()) refusal() = path;
  level = 0;
}

void VYRITrace::Stop() {
  if (stream) std::fclose(stream);
  stream = nullptr;
  level = 0;
}

const std::string& VYRITrace::Refusal() { return refusal(); }

void VYRITrace::Log(const char* format, ...) {
  if (!stream) return;
  char buffer[4096];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  writeLine(buffer);
}

void VYRITrace::Entry(std::string_view name) {
  if (!stream) return;
  writeLine("+- ENTRY into <" + std::string(name) + ">");
  ++level;
}

void VYRITrace::Exit(std::string_view name) {
  if (!stream) return;
  --level;
  writeLine("+- EXIT from <" + std::string(name) + ">");
}

void VYRITrace::Integer(std::string_view name, int value) {
  if (!stream) return;
  writeLine(std::string(name) + " = (int) '" + std::to_string(value) + "'");
}

void VYRITrace::String(std::string_view name, std::string_view value) {
  if (!stream) return;
  writeLine(std::string(name) + " = (str) '" + std::string(value) + "'");
}

}  // namespace vyr
