#include "standin/machine/registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/registry.h"
#include "standin/machine/settings_file.h"

namespace vyr::standin {
namespace {

bool isVariable(std::string_view name, std::string_view value) {
  const auto allowed = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, allowed) && value.find('\n') == value.npos &&
         std::max(name.size(), value.size()) < kRegistryTextSize;
}

Outcome<std::vector<Setting>> readFile(const std::string& path) {
  const auto settings = readSettings(path);
  if (!settings) return settings.status();
  return (*settings)->all();
}

Outcome<std::vector<Setting>> readStore(Store& store) {
  std::vector<Setting> found;
  const Status status = store.query("SELECT name, value FROM registry ORDER BY rowid", {},
                                    [&](const Store::Row& row) {
                                      found.push_back({row.text(0), row.text(1)});
                                    });
  if (!status.ok()) return status;
  return found;
}

// The copy belongs to the store's owner, whoever wrote it first.
Status writeCopy(const Instance& instance, const std::vector<Setting>& variables) {
  Settings copy("");
  for (const Setting& variable : variables) copy.set(variable.name, variable.value);
  const std::string path = instance.registryFile();
  struct stat store {};
  if (!replaceFile(path, copy.text()) || stat(instance.storeFile().c_str(), &store) != 0 ||
      lchown(path.c_str(), store.st_uid, store.st_gid) != 0) {
    return Status::fromErrno(path);
  }
  return Status();
}

// Changes the registry in the store, and then its copy for other users, in one transaction.
Status change(const Instance& instance, const char* sql, Store::Arguments arguments) {
  return instance.withStore([&](Store& store) {
    return store.transaction([&] {
      if (Status status = store.execute(sql, arguments); !status.ok()) return status;
      const Outcome<std::vector<Setting>> all = readStore(store);
      return all ? writeCopy(instance, *all) : all.status();
    });
  });
}

}  // namespace

Outcome<std::vector<Setting>> RegistryProfile::variables() const {
  if (!instance_) return readFile(file_);
  const Outcome<std::vector<Setting>> own =
      instance_->withStore([](Store& store) { return readStore(store); });
  if (!own && own.status().code() == SqlCode::NoPermission) {
    return readFile(instance_->registryFile());
  }
  return own;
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
  return change(*instance_,
                "INSERT INTO registry VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2",
                {key, value});
}

Status RegistryProfile::remove(std::string_view name) const {
  const std::string key = toUpper(name);
  if (!instance_) {
    return editSettings(file_, [&](Settings& settings) {
      settings.remove(key);
      return Status();
    });
  }
  return change(*instance_, "DELETE FROM registry WHERE name = ?", {key});
}

Outcome<std::optional<std::string>> lookUpVariable(const Instance& instance,
                                                   std::string_view name) {
  auto own = RegistryProfile(instance).find(name);
  if (!own || own->has_value()) return own;
  return RegistryProfile(instance.machine()).find(name);
}

}  // namespace vyr::standin
