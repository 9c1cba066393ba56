// The bind file: a program's package as text, one line a field or section.
//
//   VYR BIND 1
//   package TOOL3D03
//   creator NULLID
//   token 1a2b3c4d
//   options 111112
//   section 1 cursor C1 dynamic            the cursor of a prepared statement
//   section 2 dynamic                      a statement prepared or run at run time
//   section 3 statement VALUES USER        a static statement; "?" marks an input variable
//   section 4 cursor C4 hold SELECT ...    a static cursor that survives COMMIT
//
// Blank lines and lines that begin with "#" are skipped.
#pragma once

#include <string>
#include <vector>

#include "standin/machine/status.h"

namespace vyr::standin {

inline constexpr char kBindFileHeader[] = "VYR BIND 1";

struct Section {
  int number = 0;
  std::string cursor;  // Empty: not a cursor.
  bool hold = false;
  bool dynamic = false;
  std::string text;  // Of a static section.
};

struct BindFile {
  std::string package;
  std::string creator;
  std::string token;
  std::string options;
  std::vector<Section> sections;
};

// What is wrong with a file goes to `messages`, one line each, naming its line.
Outcome<BindFile> parseBindFile(std::string_view text, std::vector<std::string>& messages);

std::string formatBindFile(const BindFile& file);

}  // namespace vyr::standin
