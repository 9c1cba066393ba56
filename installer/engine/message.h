// The process-wide queue of message codes and the texts of the installer. Every engine object
// derives from VYRIMessage and shares the one state: the queue, the message table that turns
// error codes into text keys, and the string table that turns text keys into display texts.
#pragma once

#include <string>
#include <string_view>

#include "installer/engine/ids.h"
#include "installer/engine/text_format.h"
#include "installer/engine/vstring.h"

namespace vyr {

class VYRIMessage : public TypeVString {
 public:
  // Positive codes are queued; 0 is dropped. -1 to -999 queue Shutdown and CloseAll and keep the
  // text; below -999 print the internal-error text and end the process.
  void SetMessage(TypeMessageCode code, FormatArgs arguments = {});
  TypeMessageCode GetMessage();
  void UngetMessage(TypeMessageCode code);
  int PeekMessage();
  void ClearMessage();

  void SetStringCode(std::string_view key, std::string_view text);
  void ClearStringTable();
  // The display text of a key, filled with the arguments, kept as this object's value. A key
  // that the table lacks is its own text. Texts of 819 bytes or more are not filled.
  const char* ExpandString(std::string_view key, FormatArgs arguments = {});
  const char* ExpandString(TypeMessageCode code, FormatArgs arguments = {});

  static int GetLocaleType();
  static void SetLocaleType(int type);
  static const char* GetErrorString();
  static int IsRunning();
  static void SetCommandModeOn();
  static void SetCommandModeOff();
  // Runs before an internal error prints its text and ends the process: the interactive
  // installer gives the terminal back there.
  static void SetExitHook(void (*hook)());

  // The display text of a key without filling it; the key itself when it has none.
  static std::string_view TextOf(std::string_view key);
  // The message of a required field left empty: "L_NOT_NULL" filled with the field's label.
  static std::string EmptyFieldMessage(std::string_view labelKey);
  // The message of a refused value: the message key's text filled with the text of `ruleKey`,
  // which names the field and what it takes. Without texts, the message key itself.
  static std::string RefusalMessage(std::string_view messageKey, std::string_view ruleKey);
  static size_t StringCount();
  // What an internal error prints: the filled text of its code after a screenful of line ends.
  static std::string InternalErrorText(std::string_view text);

 private:
  static std::string_view textOfCode(TypeMessageCode code);
  const char* keepFilled(std::string_view text, FormatArgs arguments);
};

}  // namespace vyr
