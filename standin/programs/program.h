// The product's programs are one binary, which acts by the name that it is called by.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standin/machine/status.h"

namespace vyr::standin {

using Arguments = std::span<const std::string>;

namespace Exit {
enum Value : int { Ok = 0, Failed = 1, Usage = 2 };
}  // namespace Exit

// A program, or one command of a program: `name` is then several words, such as "vyr get dbm cfg".
// Defining one at namespace scope adds it to the binary.
struct Program {
  // Gets the arguments that follow the name, and returns the exit status. After Exit::Usage the
  // usage line is printed.
  using Main = int (*)(Arguments);

  Program(std::string_view name, std::string_view usage, Main main);

  static const std::vector<const Program*>& all();

  std::string_view name;
  std::string_view usage;
  Main main;
};

// Prints a failure on standard error, and gives the exit status.
int finish(const Status& status);
int fail(std::string_view message);

// When the arguments begin with `option` and a value, takes both off.
bool takeOption(Arguments& arguments, std::string_view option, std::string& value);

// When the arguments begin with `word`, in either case, takes it off.
bool takeWord(Arguments& arguments, std::string_view word);

}  // namespace vyr::standin
