#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standin/machine/status.h"

namespace vyr::standin {

struct Setting {
  std::string name;
  std::string value;
};

// The NAME=VALUE lines of a file, in their order.
class Settings {
 public:
  explicit Settings(std::string_view text);

  const std::vector<Setting>& all() const { return entries_; }
  const std::string* find(const std::string& name) const;
  std::string valueOf(const std::string& name) const;  // Empty when it is not there.

  void set(const std::string& name, std::string_view value);
  bool remove(const std::string& name);

  bool damaged() const { return damaged_; }
  std::string text() const;

 private:
  std::vector<Setting> entries_;
  std::unordered_map<std::string, size_t> positions_;
  bool damaged_ = false;
};

// A missing file has no settings. One with a line of another form is refused, and never changed.
Outcome<std::shared_ptr<const Settings>> readSettings(const std::string& path);
Status editSettings(const std::string& path, const std::function<Status(Settings&)>& edit);

}  // namespace vyr::standin
