// The call-level interface, and the two attributes of it that the hook sets.
#pragma once

#include <type_traits>

#include "extensions/qgov/governor/records.h"
#include "platform/libvyr/cli.h"
#include "platform/libvyr/cli_attributes.h"

static_assert(std::is_same_v<vyr::qgov::Indicator, SQLLEN>);
