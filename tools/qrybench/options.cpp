// The command line, the usage and help texts, and the start-up.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "common/text.h"
#include "platform/libvyr.h"
#include "tools/qrybench/qrybench.h"

namespace vyr::qrybench {

std::string dbname;
std::string userid;
std::string passwd;
int fileinput = 1;
int verbose = 0;
std::string sql_authid;
FILE* instream = stdin;
FILE* outstream = stdout;
FILE* outstream2 = stdout;
sqlca ca;

namespace {

constexpr size_t kNameWidth = 8;
constexpr size_t kPathWidth = 255;
constexpr size_t kUserWidth = 1024;
constexpr size_t kPasswordWidth = 8;
constexpr size_t kFileBuffer = 256 << 10;
constexpr char kInvalid[] = "\nERROR!!! -> Invalid Command-Line option\n\n";

bool takesValue(int i, int argc, char** argv) { return i + 1 < argc && argv[i + 1][0] != '-'; }

// The -o tokens: "F" n and "R" n, up to the next option.
int parseRowOptions(int i, int argc, char** argv, stmt_info& first) {
  while (i + 1 < argc && argv[i + 1][0] != '-') {
    const char letter = toUpper(argv[i + 1][0]);
    if (letter != 'F' && letter != 'R') {
      ++i;
      continue;
    }
    if (!takesValue(i + 1, argc, argv)) {
      std::fputs(kInvalid, stderr);
      return i + 1;
    }
    const int n = std::atoi(argv[i + 2]);
    (letter == 'F' ? first.rows_fetch : first.rows_out) = n;
    i += 2;
  }
  return i;
}

void readDefaultDatabase() {
  const char* value = nullptr;
  if (sqloscanenv2(RegistryId::DefaultDatabase, &value) == 0 && value && *value) {
    dbname = std::string(value).substr(0, kNameWidth);
  }
}

}  // namespace

void echo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  if (verbose) {
    va_list copy;
    va_copy(copy, arguments);
    std::vfprintf(stderr, format, copy);
    va_end(copy);
  }
  std::vfprintf(outstream, format, arguments);
  va_end(arguments);
}

void echoText(std::string_view text) {
  if (verbose) fwrite_unlocked(text.data(), 1, text.size(), stderr);
  fwrite_unlocked(text.data(), 1, text.size(), outstream);
}

namespace {

// -a USER/PASSWORD: the password is optional.
void takeLogin(const std::string& value) {
  const size_t slash = value.find('/');
  userid = value.substr(0, std::min(slash, kUserWidth));
  if (slash != std::string::npos) passwd = value.substr(slash + 1, kPasswordWidth);
}

// Once copied, the password leaves the arguments, where any user of the machine could read it
// for as long as the run lasts.
void wipePassword(char* value) {
  if (char* slash = std::strchr(value, '/')) std::memset(slash + 1, 0, std::strlen(slash + 1));
}

// -r FILE[,FILE]: a second file also gets the results, and both get the summary.
void takeOutputs(const std::string& value, comm_line_opt& options) {
  const std::string text = value.substr(0, kPathWidth);
  const size_t comma = text.find(',');
  options.outfile = text.substr(0, comma);
  if (comma == std::string::npos) return;
  options.outfile2 = text.substr(comma + 1);
  options.summary = options.two_outputs = 1;
}

int timingOf(const std::string& upper) {
  if (upper == "SHORT") return TIMING_SHORT;
  if (upper == "LONG") return TIMING_LONG;
  if (upper == "NONE") return TIMING_NONE;
  return TIMING_COMPLETE;
}

void takeValue(char letter, const std::string& value, comm_line_opt& options) {
  const std::string upper = toUpper(value);
  switch (letter) {
    case 'D': dbname = value.substr(0, kNameWidth); break;
    case 'F': options.infile = value.substr(0, kPathWidth); break;
    case 'A': takeLogin(value); break;
    case 'R': takeOutputs(value, options); break;
    case 'C': options.autocommit = upper == "OFF" ? 0 : 1; break;
    case 'I': options.timing = timingOf(upper); break;
    case 'S': options.summary = upper == "ON" ? 1 : 0; break;
    case 'V': verbose = upper == "ON" ? 1 : 0; break;
    default: break;
  }
}

}  // namespace

int comm_line_parse(int argc, char** argv, comm_line_opt& options, stmt_info& first) {
  options.summary = 0;
  options.infile.clear();
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-') continue;
    // An option is known by its letter alone: "-help" is -h, and "-dT" takes the next argument.
    const char letter = toUpper(argv[i][1]);
    if (letter == 'H') return display_usage();
    if (letter == '\0' || std::strchr("DFARCIOSV", letter) == nullptr) {
      std::fputs("\nAn invalid option has been set\n\n", stderr);
      return display_usage();
    }
    if (letter == 'O') {
      i = parseRowOptions(i, argc, argv, first);
      continue;
    }
    if (!takesValue(i, argc, argv)) {
      std::fputs(letter == 'C' ? "ERROR!!! -> Invalid Command-Line option\n" : kInvalid, stderr);
      continue;
    }
    takeValue(letter, argv[++i], options);
    if (letter == 'A') wipePassword(argv[i]);
  }
  if (dbname.empty()) readDefaultDatabase();
  if (dbname.empty()) {
    std::fputs("\nNo database name has been specified on command ", stderr);
    std::fputs("line\nnor in environment variable VYRDBDFT.\n", stderr);
    return display_usage();
  }
  return 0;
}

// An input or output file of the run; null, after the message, when it cannot be opened.
static FILE* openStream(const std::string& path, const char* mode, const char* message) {
  // Results can run to many megabytes: few large writes cost less than many small ones. The C
  // library takes a size only with a buffer; these live as long as the process, since a stream
  // may still be flushed at its exit.
  static char buffers[3][kFileBuffer];
  static size_t used = 0;
  FILE* file = std::fopen(path.c_str(), mode);
  // A folder opens for reading, and then every read of it fails as if it were empty.
  struct stat status {};
  if (file && fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(file);
    file = nullptr;
  }
  if (file) {
    if (used < std::size(buffers)) std::setvbuf(file, buffers[used++], _IOFBF, kFileBuffer);
    return file;
  }
  std::fputs(message, stderr);
  std::fputs("Make sure that the filename is correct.\n", stderr);
  return nullptr;
}

int init_setup(int argc, char** argv, comm_line_opt& options, stmt_info& first) {
  options.autocommit = 1;
  if (const int status = comm_line_parse(argc, argv, options, first)) return status;
  if (options.infile.empty()) {
    fileinput = 0;
    instream = stdin;
  } else {
    instream = openStream(options.infile, "r", "\nThe input file could not be opened.  ");
    if (!instream) return kRunFailed;
  }
  if (options.outfile.empty()) {
    outstream = stdout;
    verbose = 0;
  } else {
    outstream = openStream(options.outfile, "w", "\nThe output file could not be opened.");
    if (!outstream) return kRunFailed;
  }
  if (options.two_outputs) {
    outstream2 =
        options.outfile2.empty()
            ? stdout
            : openStream(options.outfile2, "w", "\nThe summary output file could not be opened.");
    if (!outstream2) return kRunFailed;
  }
  first_connect(userid.empty() ? ConnectForm::To : ConnectForm::ToUserUsing);
  return connect_check();
}

}  // namespace vyr::qrybench
