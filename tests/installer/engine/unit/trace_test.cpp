/*
 * Checks that tracing writes only when its environment switch is set, and how entries, exits and
 * values are laid out.
 */
#include "installer/engine/trace.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

TEST(VYRITrace, IsOffWithoutTheSwitchAndNestsItsLines) {
  const test::TemporaryDirectory directory;
  const std::string path = directory.path("trace");
  unsetenv("VYRITRC");
  VYRITrace::Start(path.c_str());
  VYRITrace::Log("nothing");
  EXPECT_EQ(directory.read("trace"), "");

  setenv("VYRITRC", "1", 1);
  // The switch takes effect at Start, so Start is called again after setenv.
  VYRITrace::Start(path.c_str());
  {
    // The destructor writes the EXIT line, hence the block around it.
    const TraceCall outer("VYRIMessage::GetMessage()");
    VYRITrace::Integer("rc", 7);
  }
  // An exit without an entry must not upset the nesting: the next line has no bar.
  VYRITrace::Exit("unmatched");
  VYRITrace::String("mc", "x");
  VYRITrace::Stop();
  unsetenv("VYRITRC");
  EXPECT_EQ(directory.read("trace"),
            "+- ENTRY into <VYRIMessage::GetMessage()>\n"
            "| rc = (int) '7'\n"
            "+- EXIT from <VYRIMessage::GetMessage()>\n"
            "+- EXIT from <unmatched>\n"
            "mc = (str) 'x'\n");
}

}  // namespace
}  // namespace vyr
