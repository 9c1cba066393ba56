/*
 * Packs a procedure call and its answer into flat byte strings and unpacks them again. Numbers are
 * copied as they lie in memory, without padding or conversion, so both ends must share byte order
 * and the layout of sqlca. No byte count is sent for a value: wireSize derives it from type and
 * length, and the decoders refuse text that is too short or has bytes left over.
 */
#include "standin/machine/procedure_wire.h"

#include <cstring>

#include "platform/sqlda.h"

namespace vyr::standin {
namespace {

template <typename T>
void put(std::string& text, T value) {
  text.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
bool take(std::string_view& text, T& value) {
  // On failure the view stays as it was. The copy by memcpy is needed because values lie at any
  // offset.
  if (text.size() < sizeof value) return false;
  std::memcpy(&value, text.data(), sizeof value);
  text.remove_prefix(sizeof value);
  return true;
}

bool takeBytes(std::string_view& text, size_t size, std::string& bytes) {
  if (text.size() < size) return false;
  bytes.assign(text.substr(0, size));
  text.remove_prefix(size);
  return true;
}

void putVariables(std::string& text, const std::vector<WireVariable>& variables, bool bytes) {
  put(text, static_cast<uint32_t>(variables.size()));
  for (const WireVariable& v : variables) {
    put(text, v.type);
    put(text, v.length);
    // The bytes must already have the size that wireSize gives, or the reader loses its place. One
    // Integer input takes 4 + 2 + 2 + 4 = 12 bytes with the count.
    if (bytes) text += v.bytes;
  }
}

bool takeVariables(std::string_view& text, std::vector<WireVariable>& variables, bool bytes) {
  uint32_t count = 0;
  // Checked before the vector is sized, so a garbled count cannot demand gigabytes.
  if (!take(text, count) || count > INT16_MAX) return false;
  variables.assign(count, {});
  for (WireVariable& v : variables) {
    if (!take(text, v.type) || !take(text, v.length)) return false;
    const auto size = wireSize(v.type, v.length);
    if (!size) return false;
    if (bytes && !takeBytes(text, *size, v.bytes)) return false;
  }
  return true;
}

}  // namespace

std::optional<size_t> wireSize(int16_t type, int16_t length) {
  switch (SqlType::withoutIndicator(type)) {
    case SqlType::Integer: return length == 4 ? std::optional<size_t>(4) : std::nullopt;
    case SqlType::Smallint: return length == 2 ? std::optional<size_t>(2) : std::nullopt;
    case SqlType::Char: return length >= 0 ? std::optional<size_t>(length) : std::nullopt;
    default: return std::nullopt;
  }
}

std::string encodeRequest(const std::vector<WireVariable>& inputs,
                          const std::vector<WireVariable>& outputs) {
  std::string text;
  putVariables(text, inputs, true);
  putVariables(text, outputs, false);
  return text;
}

bool decodeRequest(std::string_view text, std::vector<WireVariable>& inputs,
                   std::vector<WireVariable>& outputs) {
  return takeVariables(text, inputs, true) && takeVariables(text, outputs, false) && text.empty();
}

std::string encodeAnswer(const sqlca& ca, const std::vector<WireVariable>& outputs) {
  std::string text(reinterpret_cast<const char*>(&ca), sizeof ca);
  put(text, static_cast<uint32_t>(outputs.size()));
  for (const WireVariable& v : outputs) text += v.bytes;
  return text;
}

bool decodeAnswer(std::string_view text, sqlca& ca, std::vector<WireVariable>& outputs) {
  uint32_t count = 0;
  // The caller fills in type and length of each output beforehand; the answer carries only their
  // count and bytes.
  if (!take(text, ca) || !take(text, count) || count != outputs.size()) return false;
  for (WireVariable& v : outputs) {
    const auto size = wireSize(v.type, v.length);
    if (!size || !takeBytes(text, *size, v.bytes)) return false;
  }
  return text.empty();
}

}  // namespace vyr::standin
