// The copies that the model's accessors make between their fixed fields and a caller's text.
#pragma once

#include <cstddef>

#include "common/field.h"

namespace vyr {

// A text setter: cuts to the field. A null text empties the field.
template <size_t N>
void storeText(char (&field)[N], const char* text) {
  copyField(field, textOf(text));
}

// A getter that copies out: at most the field's characters and a NUL. 1 for a null buffer.
template <size_t N>
int copyOut(char* buffer, const char (&field)[N]) {
  if (!buffer) return 1;
  copyText(buffer, N, fieldText(field));
  return 0;
}

}  // namespace vyr

namespace vyr {

// Copies one fixed field into another, cut to the target.
template <size_t N, size_t M>
void copyBetween(char (&target)[N], const char (&source)[M]) {
  copyField(target, fieldText(source));
}

}  // namespace vyr

namespace vyr {

// A caller's field that lacks its NUL is cut to the field, so that no read runs past it.
template <size_t N>
void terminateField(char (&field)[N]) {
  field[N - 1] = '\0';
}

}  // namespace vyr
