#include "standin/machine/registry.h"

#include <algorithm>

#include "common/text.h"
#include "platform/libvyr/registry.h"

namespace vyr::standin {
namespace {

bool isVariable(std::string_view name, std::string_view value) {
  const auto allowed = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, allowed) && value.find('\n') == value.npos &&
         std::max(name.size(), value.size()) < kRegistryTextSize;
}

}  // namespace

Outcome<std::vector<Setting>> RegistryProfile::variables() const {
  if (!instance_) {
    const auto settings = readSettings(file_);
    if (!settings) return settings.status();
    return (*settings)->all();
  }
  std::vector<Setting> found;
  const Status status = instance_->withStore([&](Store& store) {
    return store.query("SELECT name, value FROM registry ORDER BY rowid", {},
                       [&](const Store::Row& row) {
                         found.push_back({row.text(0), row.text(1)});
                       });
  });
  if (!status.ok()) return status;
  return found;
}

Outcome<std::optional<std::string>> RegistryProfile::find(std::string_view name) const {
  const Outcome<std::vector<Setting>> all = variables();
  if (!all) return all.status();
  const auto found = std::ranges::find(*all, toUpper(name), &Setting::name);
  return found == all->end() ? std::nullopt : std::optional(found->value);
}

Status RegistryProfile::set(std::string_view name, std::string_view value) const {
  const std::string key = toUpper(name);
  if (!isVariable(key, value)) return {SqlCode::BadRegistryEntry, {key}};
  if (!instance_) {
    return editSettings(file_, [&](Settings& settings) {
      settings.set(key, value);
      return Status();
    });
  }
  return instance_->withStore([&](Store& store) {
    return store.execute(
        "INSERT INTO registry VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2", {key, value});
  });
}

Status RegistryProfile::remove(std::string_view name) const {
  const std::string key = toUpper(name);
  if (!instance_) {
    return editSettings(file_, [&](Settings& settings) {
      settings.remove(key);
      return Status();
    });
  }
  return instance_->withStore(
      [&](Store& store) { return store.execute("DELETE FROM registry WHERE name = ?", {key}); });
}

Outcome<std::optional<std::string>> lookUpVariable(const Instance& instance,
                                                   std::string_view name) {
  auto own = RegistryProfile(instance).find(name);
  if (!own || own->has_value()) return own;
  return RegistryProfile(instance.machine()).find(name);
}

}  // namespace vyr::standin
