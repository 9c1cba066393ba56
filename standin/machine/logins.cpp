#include "standin/machine/logins.h"

#include <crypt.h>

#include <memory>

#include "common/field.h"

namespace vyr::standin {
namespace {

// SHA-512 crypt: a login then costs about a millisecond, and tools log in once per request.
constexpr char kHashMethod[] = "$6$";

// Empty when the setting is unusable, as that of a locked account is.
std::string hashOf(const std::string& password, const char* setting) {
  const auto scratch = std::make_unique<crypt_data>();
  return std::string(textOf(crypt_rn(password.c_str(), setting, scratch.get(), sizeof *scratch)));
}

}  // namespace

std::string passwordHash(const std::string& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE] = {};
  crypt_gensalt_rn(kHashMethod, 0, nullptr, 0, salt, sizeof salt);
  return hashOf(password, salt);
}

bool hashMatches(const std::string& hash, const std::string& password) {
  return !hash.empty() && hashOf(password, hash.c_str()) == hash;
}

Status setPassword(const Instance& instance, std::string_view user, const std::string& password) {
  const std::string hash = passwordHash(password);
  if (hash.empty()) return {SqlCode::BadArgument, {"password"}};
  return setPasswordHash(instance, user, hash);
}

Status setPasswordHash(const Instance& instance, std::string_view user, std::string_view hash) {
  return instance.withStore([&](Store& store) {
    return store.execute("INSERT OR REPLACE INTO logins VALUES (?, ?)", {user, hash});
  });
}

Status checkLogin(const Instance& instance, std::string_view user, const std::string& password) {
  std::string hash;
  const Status status = instance.withStore([&](Store& store) {
    return store.query("SELECT hash FROM logins WHERE user = ?", {user},
                       [&](const Store::Row& row) { hash = row.text(0); });
  });
  if (!status.ok()) return status;
  return hashMatches(hash, password) ? Status() : Status(SqlCode::LoginRefused);
}

}  // namespace vyr::standin
