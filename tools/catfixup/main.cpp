// catfixup -d dbname [-u userid -p password] [-h] [-n]
#include <cstdio>
#include <cstring>

#include "common/exit_status.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "tools/catfixup/catfixup.h"

namespace {

constexpr char kUsage[] =
    "\n   catfixup -d <dbname> [-u] <userid> [-p] <password> [-h] [-n]\n\n     -d <dbname> : "
    "database name (maximum of 8 characters) \n     -u <userid> : userid for database "
    "connection; must be used with -p \n     -p <password> : password for database connection; "
    "must be used with -u \n     -h          : help\n     -n          : disable the warning "
    "prompt. Specifying this option indicates that you wish to proceed \n                   and "
    "understand the follwing warning. \n\n                      Warning: Processing of this "
    "command will change the database to run with this level \n                               (or "
    "higher) of the database manager. You will not be able to run this database \n              "
    "                 with any previous Mendset level. A full offline backup of the database "
    "should \n                               be performed prior to running catfixup in order to "
    "restore to the previous \n                               Mendset level. \n\n";

// One row of the option table. `value` points at the global that receives the text, and `room`
// counts the terminator: the 9 bytes of dbname admit 8 characters.
struct Option {
  char letter;
  char* value;  // Null for an option without a value.
  size_t room;
  bool given;
};

// False when the command line is not one that the usage text allows.
bool comm_line_parse(int argc, char** argv, bool& prompt) {
  using namespace vyr::catfixup;
  // The end of this function finds d, u, p and n by their places 0, 1, 2 and 4, so a change of
  // order here must be made there too.
  Option options[] = {{'d', dbname, sizeof dbname, false},
                      {'u', userid, sizeof userid, false},
                      {'p', password, sizeof password, false},
                      {'h', nullptr, 0, false},
                      {'n', nullptr, 0, false}};
  if (argc < 2) return false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // An option is a dash and one letter, so a joined form such as -dT is refused.
    if (argument[0] != '-' || std::strlen(argument) != 2) return false;
    const char letter = vyr::toLower(argument[1]);
    Option* option = nullptr;
    for (Option& candidate : options) {
      if (candidate.letter == letter) option = &candidate;
    }
    // -h is refused like an unknown or repeated option, because a refusal is what makes main print
    // the usage text.
    if (!option || option->given || letter == 'h') return false;
    option->given = true;
    if (!option->value) continue;
    const char* value = i + 1 < argc ? argv[++i] : nullptr;
    const size_t length = value ? std::strlen(value) : 0;
    // The length is 0 for a missing value, which ends the test before the null pointer is read. A
    // leading dash is refused so that in `-d -n` the -n is not taken as a database name.
    if (length == 0 || length >= option->room || value[0] == '-') return false;
    vyr::copyText(option->value, option->room, value);
  }
  prompt = !options[4].given;
  // Equal flags mean that -u and -p were both given or both left out.
  return options[0].given && options[1].given == options[2].given;
}

}  // namespace

int main(int argc, char** argv) {
  sqlo_create_init_app_data(kServiceToolAppData);
  bool prompt = true;
  if (!comm_line_parse(argc, argv, prompt)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A userid that is not empty stands for a full login, since the parser refuses empty values and
  // a -u without -p.
  return vyr::exitStatusOf(vyr::catfixup::run(prompt, vyr::catfixup::userid[0] != '\0'));
}
