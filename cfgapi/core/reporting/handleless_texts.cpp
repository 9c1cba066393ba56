#include "cfgapi/core/reporting/handleless_texts.h"

#include <cstring>

#include "cfgapi/core/reporting/reporting.h"

namespace vyr {
namespace {

// One pair for both entries: a handle belongs to one thread, and so does a front end's use of
// these texts until its next call.
char sharedMessage[kMessageBufferSize];
char sharedExplanation[kExplanationBufferSize];

}  // namespace

void publishHandlelessTexts(char** message, char** explanation, int result, unsigned int catalogs,
                            sqlca& ca) {
  if (!message && !explanation) return;
  std::memset(sharedMessage, 0, sizeof sharedMessage);
  std::memset(sharedExplanation, 0, sizeof sharedExplanation);
  if (result != 0) {
    cfgGetMessage(message ? sharedMessage : nullptr, explanation ? sharedExplanation : nullptr,
                  catalogs, &ca);
  }
  if (message) *message = sharedMessage;
  if (explanation) *explanation = sharedExplanation;
}

}  // namespace vyr
