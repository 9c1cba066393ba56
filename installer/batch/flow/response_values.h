// How the unattended installer takes the response file's values: the product that a PROD value
// names, the form in which a value is stored, and how a rejected line is shown.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "installer/batch/response/keyword.h"
#include "installer/engine/ids.h"

namespace vyr {

enum class ProductCondition {
  None,
  ServerEdition,  // needs a server edition among the products already chosen
  NewerRelease,   // needs a newer release of the operating system on some platforms
};

struct ProductChoice {
  const char* value;
  int panel;  // 0: the value is accepted and chooses nothing
  ProductCondition condition;
};

// The product of a PROD value, as the keyword table spells it; null when none.
const ProductChoice* findProduct(std::string_view value);

// The value in the spelling of the word of its rule that it matches, so that "yes" counts as
// "YES"; any other value as it is.
std::string canonicalValue(const keyword& entry);

// What a response code's panel gets: accounts and choices in canonical form, configuration
// values exactly as written.
std::string storedValue(TypeResponseCode code, const keyword& entry);

// The line as it was read, its line end included, with the value of a password keyword hidden.
std::string maskedLine(std::string_view line);

// The lines of the stream from its start, cut as the response file reader cuts them.
std::vector<std::string> readLines(FILE* stream);

}  // namespace vyr
