// The NetWare bindery entry of the current instance: an object named by the instance's
// configured file server and object name, made by a bindery user who logs in.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

// Where an instance is registered. Only the bindery is served.
enum class RegisterLocation : uint16_t { NwBindery = 1 };

// The login of the bindery user.
struct sqle_reg_nwbindery {
  char uid[49];
  uint16_t reserved_len_1;  // 0
  char pswd[129];
  uint16_t reserved_len_2;  // 0
};

VYR_API_BEGIN

// Registers the current instance; SqlCode::AlreadyRegistered when the entry is there already.
int sqleregs_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca);
// Removes the current instance's entry.
int sqledreg_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca);

VYR_API_END
