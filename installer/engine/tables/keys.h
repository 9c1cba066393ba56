// Key codes of the terminal library that the tables bind, and the character classes.
#pragma once

#include "installer/engine/ids.h"

namespace vyr::Key {
enum : int {
  Tab = 9,
  Newline = 10,
  FormFeed = 12,
  Space = 32,
  Backspace = 8,
  Delete = 127,
  Down = 0402,
  Up = 0403,
  Left = 0404,
  Right = 0405,
  Home = 0406,
  KeyBackspace = 0407,
  F0 = 0410,
  DeleteChar = 0512,
  PageDown = 0522,
  PageUp = 0523,
  Enter = 0527,
  A1 = 0534,
  A3 = 0535,
  C1 = 0537,
  C3 = 0540,
  End = 0550,
  Exit = 0551,
  Help = 0553,
  Next = 0557,
  Letters = 10001,
  Digits = 10002,
  DashDot = 10003,
  Slash = 10004,
  Punctuation = 10005,
  Symbols = 10006,
};

constexpr int function(int n) { return F0 + n; }

}  // namespace vyr::Key
