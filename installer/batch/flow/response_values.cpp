#include "installer/batch/flow/response_values.h"

#include "common/field.h"
#include "common/text.h"
#include "installer/batch/response/response_file.h"

namespace vyr {
namespace {

using enum ProductCondition;

constexpr ProductChoice kProducts[] = {
    {"BASIC_CLIENT", 16, None},
    {"MANAGER_CLIENT", 16, None},
    {"SERVER_SINGLE_USER", 19, None},
    {"GATEWAY_SINGLE", 22, None},
    {"SERVER_TEAM", 25, None},
    {"SERVER_LARGE", 28, None},
    {"STORE_MANAGER", 31, None},
    {"STORE_WEB_LINK", 34, None},
    {"BIO_DATA_LINK", 36, None},
    {"JOIN_SOURCE_A", 38, None},
    {"JOIN_SOURCE_B", 40, None},
    {"JOIN_SOURCE_D", 42, None},
    {"JOIN_SOURCE_C", 44, None},
    {"GATEWAY_MULTI", 46, None},
    {"SERVER_PARTITIONED", 49, None},
    {"LINK_FILE_SERVER", 52, None},
    {"GOVERNOR_CLIENT", 55, None},
    {"GOVERNOR_AGENT", 57, ServerEdition},
    {"GOVERNOR_SERVER", 59, ServerEdition},
    {"GEO_CLIENT", 61, None},
    {"GEO_SERVER", 64, None},
    {"CUBE_KIT", 67, NewerRelease},
    {"DEV_KIT", 70, None},
    {"STORE_AGENT", 73, None},
    {"SERVER_REMOTE_SITE", 0, None},
    {"GOVERNOR_HOST", 0, None},
    {"FEDERATION_LINK", 0, None},
    {"STORE_CONNECTORS", 0, None},
};

// Configuration parameters and registry variables reach the product as written.
bool isConfigurationValue(TypeResponseCode code) {
  using namespace ResponseCode;
  return (code >= InstanceConfig && code < AdminUser) ||
         (code >= AdminConfig && code < DataLinkUser) ||
         (code >= DataLinkConfig && code < GovernorBase) || code >= GlobalRegistry;
}

bool isSecretName(std::string_view name) {
  const std::string upper = toUpper(trim(name));
  return upper.ends_with("PASSWORD") || upper.ends_with("_PWD");
}

}  // namespace

const ProductChoice* findProduct(std::string_view value) {
  for (const ProductChoice& choice : kProducts)
    if (value == choice.value) return &choice;
  return nullptr;
}

std::string canonicalValue(const keyword& entry) {
  const std::string value(textOf(entry.getValue()));
  for (std::string_view word : words(textOf(entry.getRule()))) {
    if (word.find_first_of("(*'") != std::string_view::npos) continue;
    if (equalsIgnoreCase(word, value)) return std::string(word);
  }
  return value;
}

std::string storedValue(TypeResponseCode code, const keyword& entry) {
  return isConfigurationValue(code) ? std::string(textOf(entry.getValue())) : canonicalValue(entry);
}

std::string maskedLine(std::string_view line) {
  std::string_view content = line;
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
    content.remove_suffix(1);
  const std::string_view end = line.substr(content.size());
  const std::string_view text = trim(content);
  const size_t nameEnd = text.find_first_of("= \t");
  const std::string_view name = text.substr(0, nameEnd);
  if (!isSecretName(name)) return std::string(line);
  return std::string(name) + " = ********" + std::string(end);
}

std::vector<std::string> readLines(FILE* stream) {
  std::vector<std::string> lines;
  if (!stream) return lines;
  std::rewind(stream);
  ResponseLine line;
  while (readResponseLine(stream, line)) lines.push_back(line.text);
  return lines;
}

}  // namespace vyr
