// The call-level interface, as the hook uses it.
#pragma once

#include <type_traits>

#include "extensions/qgov/governor/records.h"
#include "platform/libvyr.h"

static_assert(std::is_same_v<vyr::qgov::Indicator, SQLLEN>);
