// The usage text and the help screen.
#include <cstdio>

#include "tools/qrybench/qrybench.h"

namespace vyr::qrybench {

constexpr const char* kUsage[] = {
    "\n\nSyntax is:\n",
    "qrybench [-d dbname] [-f file_name] [-a userid/passwd]",
    "\n         [-r outfile,[outfile2]] [-c on/off] [-i none/short/long/complete]",
    "\n         [-o options] [-v on/off] [-s on/off] [-h]\n",
    "\n  where: -d  Database name",
    "\n                  Default - dbname set in $VYRDBDFT",
    "\n         -f  Input file containing SQL statements",
    "\n                  Default - stdin ",
    "\n         -a  Authentication Host user id/password ",
    "\n         -r  Output file containing query results.  <outfile2>",
    "\n             will contain just the summary, but is optional.",
    "\n                  Default - stdout",
    "\n         -c  Automatically commit at end of each SQL statement",
    "\n                  Default - on",
    "\n         -i  Elapsed time interval measurement",
    "\n                  none    - do not collect time info",
    "\n        (default) short   - run time for query + qrybench overhead",
    "\n                  long    - time up to start of next query",
    "\n                  complete- time prepare, execute, and fetch separately.",
    "\n         -o  Control options: (see details below) ",
    "\n                   r <rows out> f <rows fetch> ",
    "\n         -v  Verbose.  Sends information to stderr during",
    "\n             query processing.  Default - off",
    "\n         -s  Summary Table.  Provides summary of elapsed times.",
    "\n             Default is off unless <outfile2> is specified.",
    "\n         -h  Display this help screen",
    "\n\nNote:     1. all SQL statements must be terminated by a semicolon!\n",
    "          2. qrybench issues its own connect and connect reset\n",
    "          3. All statements executed with isolation level RR\n",
    "          4. The maximum SQL statement size is 65535 characters.\n",
    "          5. PAUSE & SLEEP are timed when in short timing mode.\n",
    "\n\nSyntax:",
    "\n   SELECT * FROM TABLE;    (all SQL statements end with a \";\")",
    "\n   -- comment              (comment is ignored)",
    "\n   --#COMMENT comment      (comment goes to output)",
    "\n   --#BGBLK                (beginning of block section)",
    "\n   --#EOBLK                (end of block section)",
    "\n   --#SET <control option> <value>",
    "\n\n          option      value    default",
    "\n   --#SET ROWS_FETCH   -1 to n     -1    (all rows fetched from answer set)",
    "\n   --#SET ROWS_OUT     -1 to n     -1    (all fetched rows sent to output)",
    "\n   --#SET AUTOCOMMIT   ON/OFF      ON    (autocommit option)",
    "\n   --#SET PAUSE                          (prompts the user to continue)",
    "\n   --#SET TIMESTAMP                      (generate a timestamp)",
    "\n   --#SET SLEEP x       1 to n           (sleep for x seconds)",
    "\n   COMMIT [ WORK ]",
    "\n   CONNECT [ ( RESET , TO db [ USER userid USING passwd ] ) ]",
    "\n           where db is the database name ",
    "\n",
};

constexpr const char* kHelp[] = {
    "\n   quit / QUIT                   (end qrybench)",
    "\n   help / HELP                   (this help screen)",
    "\n   COMMIT [ WORK ]",
    "\n   CONNECT [ ( RESET , TO db [ USER userid USING passwd ] ) ]",
    "\n   SELECT * FROM TABLE;          (all SQL statements end with a \";\")",
    "\n   -- comment                    (comment is ignored)",
    "\n   --#COMMENT comment            (comment goes to output)",
    "\n   --#BGBLK                      (beginning of block section)",
    "\n   --#EOBLK                      (end of block section)",
    "\n   --#SET <control option> <value>",
    "\n            option     value   default",
    "\n   --#SET ROWS_FETCH  -1 to n  all(-1)  (rows fetched from answer set)",
    "\n   --#SET ROWS_OUT    -1 to n  all(-1)  (fetched rows sent to output)",
    "\n   --#SET AUTOCOMMIT   ON/OFF    ON     (autocommit option)",
    "\n   --#SET PAUSE                         (prompts the user to continue)",
    "\n   --#SET SLEEP x       1 to n          (sleep for x seconds)",
    "\n   --#SET TIMESTAMP                     (generates a timestamp)",
    "\n",
    "\n   - all SQL statements MUST be terminated by a semicolon.",
    "\n   - the maximum SQL statement size is 65535 characters.\n\n",
};

int display_usage() {
  std::printf("\nqrybench  --  version %s", kVersion);
  for (const char* line : kUsage) std::fputs(line, stdout);
  return kUsageShown;
}

void online_help() {
  std::fprintf(stderr, "\nqrybench  --  Version %s   SYNTAX:", kVersion);
  for (const char* line : kHelp) std::fputs(line, stderr);
}

}  // namespace vyr::qrybench
