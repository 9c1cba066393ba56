// The sections that run the statements of the input.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlda.h"

namespace vyr::qrybench {

inline constexpr uint16_t kQuerySection = 1;
inline constexpr uint16_t kImmediateSection = 2;

void run_call(uint16_t callType, uint16_t section, uint16_t input, uint16_t output);
void prepare_statement(const std::string& text, sqlda* descriptor);
void fetch_row(sqlda* descriptor);
void execute_immediate(const std::string& text);

}  // namespace vyr::qrybench
