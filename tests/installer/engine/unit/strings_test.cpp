/*
 * Checks how the engine cuts, compares, fills and stores its texts, and how it turns command
 * templates into command lines. A template and its values go through fillText for messages and
 * through buildCommand for commands, which also decides on quoting and keeps a secret off the
 * line. The string table and the locale type belong to the process and not to an object, so a test
 * that changes them affects what runs later. The tests of the message queue therefore empty it
 * first, and the locale test ends by setting type 0 again.
 */
#include <gmock/gmock.h>

#include "installer/engine/command_line.h"
#include "installer/engine/locale_width.h"
#include "installer/engine/message.h"
#include "installer/engine/text_format.h"
#include "installer/engine/vstring.h"

namespace vyr {
namespace {

// Token cuts its result and the delimiter off the front of the string itself. From "a:b:" it takes
// "a" and leaves "b:", then takes "b" and leaves nothing, so a closing delimiter yields no extra
// empty token.
TEST(TypeVString, TokensWalkAListThatEndsWithItsDelimiter) {
  TypeVString list("a:b:");
  EXPECT_STREQ(list.Token(':'), "a");
  EXPECT_EQ(list, "b:");
  EXPECT_STREQ(list.Token(':'), "b");
  EXPECT_TRUE(list.IsNull());
  TypeVString whole("abc");
  EXPECT_STREQ(whole.Token(':'), "abc");
  EXPECT_TRUE(whole.IsNull());
  TypeVString leading(":x");
  // An empty token can come from the middle of a walk, so a loop has to test IsNull on the rest
  // and not the token for emptiness.
  EXPECT_STREQ(leading.Token(':'), "");
  EXPECT_EQ(leading, "x");
}

TEST(TypeVString, CutsAndSearches) {
  TypeVString text("abcd");
  // Positions count from 1. A length that reaches past the end is cut to what is there, and a
  // start past the end gives an empty string.
  EXPECT_STREQ(text.Substr(3, 10), "cd");
  EXPECT_STREQ(text.Substr(5, 1), "");
  EXPECT_STREQ(TypeVString("V7").Substr(2, 2), "7");
  EXPECT_EQ(TypeVString("").Index('a'), -1);
  EXPECT_EQ(TypeVString("banana").RIndex('a'), 6);
  EXPECT_EQ(TypeVString("banana").Index('a'), 2);
  // Digits and underscores pass as upper case, which lets message keys through, but a blank does
  // not.
  EXPECT_TRUE(TypeVString("L_OK").IsUpper());
  EXPECT_TRUE(TypeVString("VYI1052E").IsUpper());
  EXPECT_FALSE(TypeVString("L_Ok").IsUpper());
  EXPECT_FALSE(TypeVString("L OK").IsUpper());
  TypeVString found("one two three");
  // Find changes the string: on a hit everything before the match is dropped, and on a miss the
  // string stays as it was.
  EXPECT_TRUE(found.Find("two"));
  EXPECT_EQ(found, "two three");
  EXPECT_FALSE(found.Find("four"));
  EXPECT_EQ(found, "two three");
  // Strip also takes blanks out of the middle, not just off the ends.
  found.Strip(' ');
  EXPECT_EQ(found, "twothree");
  EXPECT_STREQ(found.Scratch(), "twothree");
  TypeVString line;
  line.Repeat('=', 79);
  EXPECT_EQ(line.Strlen(), 79);
}

TEST(TypeVString, CountsColumnsByTheLocaleType) {
  // Under type 2 the first two bytes are one character two columns wide, which with the letter
  // makes 3. Under type 0 three single bytes also make 3, so only the 0x8F character, three bytes
  // in two columns, tells columns from bytes.
  const TypeVString mixed("\xA4\xA2\x41");
  setLocaleType(2);
  EXPECT_EQ(mixed.NLStrlen(), 3);
  EXPECT_EQ(TypeVString("\x8F\xA1\xA1").NLStrlen(), 2);
  setLocaleType(0);
  EXPECT_EQ(mixed.NLStrlen(), 3);
}

TEST(VYRIVersion, ComparesPartByPart) {
  VYRIVersion version;
  version = "7.1.0.2";
  EXPECT_EQ(version, VYRIVersion(7, 1, 0, 2));
  // Parts that are not given rank below 0.2, so 7.1 comes before 7.1.0.2. In the next check the
  // second part decides, 0 against 1, and the two nines no longer count.
  EXPECT_LT(VYRIVersion(7, 1), version);
  EXPECT_GE(version, VYRIVersion(7, 0, 9, 9));
  version.Invalidate();
  EXPECT_FALSE(version.Valid());
}

TEST(FillText, FillsOnlyKnownConversionsAndNeverReadsBeyondItsArguments) {
  EXPECT_EQ(fillText("%s took %d:%s", {"ls", 1, "5"}), "ls took 1:5");
  // The second %s has no value left and becomes empty. %n and %x are not conversions that fillText
  // knows, so they stay as plain text and consume nothing.
  EXPECT_EQ(fillText("%s%s%n%x", {"a"}), "a%n%x");
  EXPECT_EQ(fillText("100%% %-4s|%3d", {"ab", 7}), "100% ab  |  7");
  // Only the letters of conversions that take a value are listed: %% takes none, and flags and
  // widths are left out.
  EXPECT_EQ(conversionsOf("L %s %d %% %-5s"), "sds");
}

TEST(Messages, TheQueueIsFirstInFirstOutWithAPushBack) {
  VYRIMessage messages;
  messages.ClearMessage();
  // An empty queue answers 0, so 0 cannot serve as a message of its own.
  EXPECT_EQ(messages.GetMessage(), 0);
  EXPECT_FALSE(messages.PeekMessage());
  messages.SetMessage(5);
  // UngetMessage puts its message at the front, so 9 overtakes the 5 that was queued before it.
  messages.UngetMessage(9);
  EXPECT_EQ(messages.GetMessage(), 9);
  EXPECT_EQ(messages.GetMessage(), 5);
  EXPECT_EQ(messages.GetMessage(), 0);
}

TEST(Messages, AnOrderlyErrorQueuesShutdownAndKeepsItsText) {
  VYRIMessage messages;
  messages.ClearMessage();
  // The test supplies the text for CannotOpen itself, so the result does not hang on the shipped
  // wording.
  messages.SetStringCode("VYI1502E", "VYI1502E The file %s cannot be opened.");
  messages.SetMessage(ErrorCode::CannotOpen, {"/tmp/x"});
  // One error queues two messages, and Shutdown has to come out before CloseAll.
  EXPECT_EQ(messages.GetMessage(), Message::Shutdown);
  EXPECT_EQ(messages.GetMessage(), Message::CloseAll);
  EXPECT_STREQ(VYRIMessage::GetErrorString(), "VYI1502E The file /tmp/x cannot be opened.");
  messages.SetStringCode("VYI1502E", "second");
  EXPECT_EQ(VYRIMessage::TextOf("VYI1502E"), "second");
}

TEST(Messages, ExpandingAnUnknownKeyGivesTheKeyAndALongTextStaysUnfilled) {
  VYRIMessage messages;
  // An unknown key serves as its own text and is filled like one, so the missing key can be read
  // in the output.
  EXPECT_STREQ(messages.ExpandString("NO_SUCH_KEY_%d", {4}), "NO_SUCH_KEY_4");
  // At 821 characters the text is longer than ExpandString fills, so it comes back whole with its
  // %s instead of being cut.
  const std::string longText = std::string(819, 'x') + "%s";
  messages.SetStringCode("L_LONG", longText);
  EXPECT_EQ(messages.ExpandString("L_LONG", {"y"}), longText);
}

TEST(MessagesDeathTest, AnInternalErrorEndsTheProcessWithANonZeroStatus) {
  VYRIMessage messages;
  EXPECT_EXIT(messages.SetMessage(ErrorCode::CommandMissing, {77}), testing::ExitedWithCode(255),
              "");
  // A process hands on only the low eight bits of its exit status: -1010 becomes 14. A code that
  // is a multiple of 256 would arrive as 0 and look like success.
  EXPECT_EXIT(messages.SetMessage(-555), testing::ExitedWithCode(-1010 & 0xFF), "");
}

TEST(CommandLine, SplitsAtBlanksWithDoubleQuotedWords) {
  using testing::ElementsAre;
  EXPECT_THAT(splitWords("ls -d \"/opt/a b\" /tmp"), ElementsAre("ls", "-d", "/opt/a b", "/tmp"));
  // A quote starts or ends a word even without a blank beside it, so this makes three words where
  // a shell would join them into one.
  EXPECT_THAT(splitWords("a\"b c\"d"), ElementsAre("a", "b c", "d"));
  // A run of blanks separates only once, but a pair of quotes with nothing inside still makes an
  // empty word.
  EXPECT_THAT(splitWords("x  y \"\""), ElementsAre("x", "y", ""));
  EXPECT_THAT(splitWords(R"("say \"hi\"")"), ElementsAre("say \"hi\""));
}

// The same value in its two spellings: bare where a program receives the word directly, and in
// single quotes where a shell will read it again.
struct Quoting {
  const char* value;
  const char* asWord;   // in a template word that goes straight to the program
  const char* inShell;  // in a shell line
};

TEST(CommandLine, AValueIsOneLiteralWordWhereverItLands) {
  const Quoting cases[] = {
      {"plain", "plain", "plain"},
      {"a b", "a b", "'a b'"},
      {"", "", "''"},
      {"it's; rm -rf /", "it's; rm -rf /", "'it'\\''s; rm -rf /'"},
      {"$(id)\"`x`", "$(id)\"`x`", "'$(id)\"`x`'"},
  };
  for (const Quoting& c : cases) {
    const CommandLine plain = buildCommand("/usr/sbin/groupadd %s", {c.value});
    ASSERT_EQ(plain.words.size(), 2u) << c.value;
    EXPECT_EQ(plain.words[1], c.asWord);
    // The text has to split back into exactly the words that are run, so that what is displayed is
    // what is executed.
    EXPECT_THAT(splitWords(plain.text), testing::ElementsAreArray(plain.words));

    // The first value is an argument of vyriexec and stays bare, while the second stands in the
    // shell line behind it. For a b the words hold a b and x='a b'. The template's words are fixed
    // before the values go in, so a blank in a value opens no new word.
    const CommandLine vyriexec =
        buildCommand("./vyriexec %s . sqllib/vyrprofile; vyrset x=%s", {c.value, c.value});
    EXPECT_EQ(vyriexec.words[1], c.asWord);
    EXPECT_EQ(vyriexec.words.back(), std::string("x=") + c.inShell);

    // The quoted template word is a script for ksh, so its value needs shell quotes inside that
    // one word.
    const CommandLine ksh = buildCommand("ksh -c \"mkdir -p %s\"", {c.value});
    EXPECT_EQ(ksh.words[2], std::string("mkdir -p ") + c.inShell);
    EXPECT_THAT(splitWords(ksh.text), testing::ElementsAreArray(ksh.words));
  }
}

TEST(CommandLine, ASecretGoesToStandardInputAndIsShownAsAFixedMask) {
  // Each secret must be a string that occurs nowhere else in the line, or the search through the
  // words below would hit ordinary text.
  for (const std::string secret : {"sesame", "Zq", "it's a much longer pass phrase; $(id)"}) {
    // The closing 2 is the index of the secret among the values, counted from 0. In its place the
    // command gets a dash, and the secret follows on standard input with a newline. The mask has
    // eight stars for any secret, so it does not give away the length.
    const CommandLine line = buildCommand(
        "./vyriexec %s . sqllib/vyrprofile; vyr register nwbindery user '%s' password %s; vyr x",
        {"inst1", "bob's", secret}, 2);
    EXPECT_EQ(line.text,
              "./vyriexec inst1 . sqllib/vyrprofile; vyr register nwbindery user 'bob'\\''s' "
              "password -; vyr x");
    EXPECT_EQ(line.input, secret + "\n");
    EXPECT_EQ(line.shown,
              "./vyriexec inst1 . sqllib/vyrprofile; vyr register nwbindery user 'bob'\\''s' "
              "password ********; vyr x");
    for (const std::string& word : line.words) EXPECT_EQ(word.find(secret), word.npos) << word;
  }
  EXPECT_EQ(buildCommand("/bin/echo %s", {"plain"}).input, "");
}

// Where the values are ordinary the line is the template's own text, its quotes included; a
// value that the template's spelling cannot carry makes the words' own spelling.
TEST(CommandLine, OrdinaryValuesKeepTheTemplatesOwnText) {
  constexpr char kUpdate[] = "%s/bin/vyrfupdt -f %s -p %s -v \"%s\"";
  const std::pair<CommandLine, const char*> cases[] = {
      {buildCommand(kUpdate, {"/opt", "/f", "LANG", "C"}),
       "/opt/bin/vyrfupdt -f /f -p LANG -v \"C\""},
      {buildCommand(kUpdate, {"/opt", "/f", "LANG", "say \"hi\""}),
       R"(/opt/bin/vyrfupdt -f /f -p LANG -v "say \"hi\"")"},
      {buildCommand("ksh -c \"mkdir -p %s; chown -R %s:%s %s\"", {"/home/u", "u", "g", "/home/u"}),
       "ksh -c \"mkdir -p /home/u; chown -R u:g /home/u\""},
      {buildCommand("/usr/sbin/groupadd %s", {"a b"}), "/usr/sbin/groupadd \"a b\""},
  };
  for (const auto& [built, line] : cases) {
    EXPECT_EQ(built.text, line);
    EXPECT_EQ(built.shown, line);
    EXPECT_THAT(splitWords(built.text), testing::ElementsAreArray(built.words)) << line;
  }
}

TEST(CommandLine, AConfigurationValueStandsBetweenSingleQuotes) {
  constexpr char kTemplate[] =
      "./vyriexec %s . sqllib/vyrprofile; vyr update dbm cfg using %s %s; vyr terminate";
  const std::pair<const char*, const char*> cases[] = {
      {"4", "'4'"}, {"", "''"}, {"it's", "'it'\\''s'"}};
  for (const auto& [value, quoted] : cases) {
    // Quoted forces the quotes even where the value would not need them: DIAGLEVEL stays bare
    // while 4 becomes '4'.
    const CommandLine line =
        buildCommand(kTemplate, {"inst1", "DIAGLEVEL", FormatArg::Quoted(value)});
    EXPECT_EQ(line.text, std::string("./vyriexec inst1 . sqllib/vyrprofile; vyr update dbm cfg "
                                     "using DIAGLEVEL ") +
                             quoted + "; vyr terminate");
  }
}

}  // namespace
}  // namespace vyr
