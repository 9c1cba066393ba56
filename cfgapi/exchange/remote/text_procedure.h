// The one procedure that serves requests as texts: it takes the request code and, where the
// request has one, a request text, and answers with a text where the request has an answer.
#pragma once

#include <cstddef>

#include "cfgapi/core/reporting/operation.h"

namespace vyr {

// Servers from this version on take the sync point values as a text.
inline constexpr int kFirstTextVersion = 7;
// The room of a request text, and what an answer text may hold.
inline constexpr size_t kRequestTextSize = 4100;
inline constexpr size_t kAnswerTextSize = 4097;

class TextProcedure {
 public:
  TextProcedure(char* instance, unsigned long code);

  // Sends `text` when it is not null, and receives an answer for the codes that have one. The
  // result is the call's failure, else the procedure's return code.
  int run(char* text, Operation& op, sqlca* ca);

  // Always ends within its buffer, however short the server's answer was.
  char* answer() { return answer_; }

 private:
  char* instance_;
  unsigned long code_;
  char codeText_[12] = {};
  char answer_[kAnswerTextSize + 1] = {};
};

}  // namespace vyr
