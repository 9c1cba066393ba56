// Who may log in to an instance. Only salted hashes are stored.
#pragma once

#include <string>

#include "standin/machine/machine.h"

namespace vyr::standin {

// User names match without regard to case.
Status setPassword(const Instance& instance, std::string_view user, const std::string& password);
Status setPasswordHash(const Instance& instance, std::string_view user, std::string_view hash);

// A salted hash of the password, and whether a password matches one. An empty hash matches none.
std::string passwordHash(const std::string& password);
bool hashMatches(const std::string& hash, const std::string& password);

// An unknown user and a wrong password both give SqlCode::LoginRefused.
Status checkLogin(const Instance& instance, std::string_view user, const std::string& password);

}  // namespace vyr::standin
