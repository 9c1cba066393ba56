// These run inside a sandbox themselves, so that a sandbox that leaks harms nothing.
#include <gmock/gmock.h>

#include "tests/support/command.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

TEST(Sandbox, PassesStreamsAndStatusAndKeepsItsChanges) {
  const CommandResult result =
      run({sourcePath("scripts/sandbox"), "sh", "-c",
           "useradd someone && id -un someone; touch here /tmp/there; echo $WORD; cat; exit 7"},
          "input", {.directory = sourcePath("tests"), .environment = {"WORD=word"}});
  EXPECT_EQ(result.status, 7) << result;
  EXPECT_EQ(result.output, "someone\nword\ninput");
  EXPECT_NE(run({"id", "someone"}).status, 0);
  EXPECT_NE(run({"ls", sourcePath("tests/here")}).status, 0);
  EXPECT_NE(run({"ls", "/tmp/there"}).status, 0);
}

TEST(Sandbox, ShowsACheckoutUnderTmpAndHasLoopback) {
  const CommandResult result = shell("mkdir /tmp/copy && cp -r '" + sourcePath("scripts") +
                                     "' /tmp/copy && cd /tmp/copy && touch /tmp/hidden && "
                                     "VYR_BUILD= scripts/sandbox sh -c 'ls . /tmp; ip -o link'");
  EXPECT_THAT(result.output, HasSubstr(".:\nscripts\n\n/tmp:\ncopy\n")) << result;
  EXPECT_THAT(result.output, HasSubstr("LOOPBACK,UP"));
}

TEST(Sandbox, ItsPackageToolsOutliveABuildThatTheCommandHides) {
  const CommandResult result =
      run({sourcePath("scripts/sandbox"), "sh", "-c",
           "mount -t tmpfs gone \"$VYR_BUILD\" && ls \"$VYR_BUILD\" && pkginfo && pkgadd"});
  EXPECT_EQ(result.output, "") << result;
  EXPECT_THAT(result.errors, HasSubstr("usage: pkgadd")) << result;
}

TEST(Sandbox, RunsNothingWhenItCannotIsolate) {
  const CommandResult result =
      shell("mkdir /tmp/bin && ln -s /bin/false /tmp/bin/mount && PATH=/tmp/bin:$PATH '" +
            sourcePath("scripts/sandbox") + "' echo ran");
  EXPECT_EQ(result.status, 125);
  EXPECT_EQ(result.output, "");
}

TEST(Scratch, ServesAnOrdinaryUser) {
  // The checkout may lie where other users cannot look.
  constexpr char kScript[] = R"sh(
    useradd -m someone && mkdir -p /tmp/copy/build && cp -a scripts /tmp/copy &&
    cp -a "$VYR_BUILD"/{bin,lib,bnd,msg} /tmp/copy/build && chmod -R a+rX /tmp/copy &&
    su - someone -c 'eval "$(/tmp/copy/scripts/scratch "my machine")" &&
                     vyr update dbm cfg using numdb 21 && vyr get dbm cfg')sh";
  const CommandResult result = run({"bash", "-c", kScript}, "", {.directory = sourcePath("")});
  EXPECT_THAT(result.output, HasSubstr("(NUMDB) = 21\n")) << result;
}

// The package tools talk at length; the build says one line, and the log keeps what they said.
TEST(Build, InstallsWhatIsMissingInOneLine) {
  constexpr char kScript[] = R"sh(
    mkdir -p /tmp/copy /tmp/tools && cp -a scripts /tmp/copy &&
    printf '#!/bin/sh\nexit 1\n' >/tmp/tools/dpkg-query &&
    printf '#!/bin/sh\nseq 700\n[ "$1" != install ] || [ "$5" != broken ]\n' >/tmp/tools/apt-get &&
    chmod +x /tmp/tools/* && export PATH=/tmp/tools:$PATH && . /tmp/copy/scripts/common.sh &&
    install_packages one two && echo "log: $(wc -l </tmp/copy/build/packages.log)" &&
    install_packages broken)sh";
  const CommandResult result = run({"bash", "-c", kScript}, "", {.directory = sourcePath("")});
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_EQ(result.output, "log: 1400\n") << result;
  EXPECT_THAT(result.errors, testing::StartsWith("Installing 2 Debian packages (the details go to "
                                                 "build/packages.log)...\nInstalling 1 "))
      << result;
  EXPECT_THAT(result.errors, HasSubstr("cannot install these packages: broken; see "));
}

TEST(Try, SaysThatItNeedsRootBeforeItBuilds) {
  constexpr char kScript[] = R"sh(
    mkdir -p /tmp/copy && cp -a scripts /tmp/copy && chmod -R a+rX /tmp/copy &&
    su nobody -s /bin/bash -c 'VYR_BUILD=/tmp/copy/build /tmp/copy/scripts/try')sh";
  const CommandResult result = run({"bash", "-c", kScript}, "", {.directory = sourcePath("")});
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.errors, HasSubstr("try: needs root")) << result;
  EXPECT_NE(run({"ls", "/tmp/copy/build"}).status, 0) << "it built nothing";
}

}  // namespace
}  // namespace vyr::test
