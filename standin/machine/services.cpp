#include "standin/machine/services.h"

#include "common/text.h"
#include "standin/machine/shared_file.h"

namespace vyr::standin {

Services::Services(std::string_view text) {
  for (const std::string_view line : split(text, '\n')) {
    const std::optional<Line> entry = parseLine(line);
    if (!entry) continue;
    used_.insert(entry->port);
    for (const std::string_view name : entry->names) ports_.emplace(name, entry->port);
  }
}

Outcome<std::shared_ptr<const Services>> Services::of(const Machine& machine) {
  return parsedFile<Services>(machine.servicesFile());
}

std::optional<Services::Line> Services::parseLine(std::string_view line) {
  std::vector<std::string_view> fields = words(line.substr(0, line.find('#')));
  if (fields.size() < 2 || !fields[1].ends_with("/tcp")) return std::nullopt;
  const std::optional<int> port = parseNumber<int>(fields[1].substr(0, fields[1].find('/')));
  if (!port) return std::nullopt;
  fields.erase(fields.begin() + 1);
  return Line{std::move(fields), *port};
}

std::optional<int> Services::portOf(std::string_view name) const {
  const auto found = ports_.find(std::string(name));
  return found == ports_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace vyr::standin
