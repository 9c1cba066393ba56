#include "standin/machine/settings_file.h"

#include "common/text.h"
#include "standin/machine/shared_file.h"

namespace vyr::standin {
namespace {

Status malformed(const std::string& path) {
  return {SqlCode::StateUnusable, {"A line is not NAME=VALUE", path}};
}

}  // namespace

Settings::Settings(std::string_view text) {
  for (const std::string_view line : split(text, '\n')) {
    const size_t equals = line.find('=');
    if (equals != line.npos) {
      set(std::string(line.substr(0, equals)), line.substr(equals + 1));
    } else if (!trim(line).empty()) {
      damaged_ = true;
    }
  }
}

const std::string* Settings::find(const std::string& name) const {
  const auto found = positions_.find(name);
  return found == positions_.end() ? nullptr : &entries_[found->second].value;
}

std::string Settings::valueOf(const std::string& name) const {
  const std::string* value = find(name);
  return value ? *value : "";
}

void Settings::set(const std::string& name, std::string_view value) {
  const auto [position, added] = positions_.try_emplace(name, entries_.size());
  if (added) entries_.push_back({name, ""});
  entries_[position->second].value = value;
  if ((name + std::string(value)).find('\n') != std::string::npos) damaged_ = true;
}

bool Settings::remove(const std::string& name) {
  if (positions_.erase(name) == 0) return false;
  std::erase_if(entries_, [&](const Setting& entry) { return entry.name == name; });
  for (size_t i = 0; i < entries_.size(); ++i) positions_[entries_[i].name] = i;
  return true;
}

std::string Settings::text() const {
  std::string text;
  for (const Setting& entry : entries_) text += entry.name + '=' + entry.value + '\n';
  return text;
}

Outcome<std::shared_ptr<const Settings>> readSettings(const std::string& path) {
  auto settings = parsedFile<Settings>(path);
  if (settings && (*settings)->damaged()) return malformed(path);
  return settings;
}

Status editSettings(const std::string& path, const std::function<Status(Settings&)>& edit) {
  return editFile(path, [&](std::string& text) {
    Settings settings(text);
    if (settings.damaged()) return malformed(path);
    if (Status status = edit(settings); !status.ok()) return status;
    if (settings.damaged()) return malformed(path);
    text = settings.text();
    return Status();
  });
}

}  // namespace vyr::standin
