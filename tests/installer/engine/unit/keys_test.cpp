// The key codes that the tables bind are the terminal library's own.
#define NCURSES_NOMACROS
#include "installer/engine/tables/keys.h"

#include <curses.h>
#include <gmock/gmock.h>

namespace vyr {
namespace {

TEST(Keys, AreTheTerminalLibrarysCodes) {
  // The library computes KEY_F(n) from n, so function() is compared at two places to check both
  // its start and its step.
  const std::pair<int, int> codes[] = {
      {Key::Down, KEY_DOWN},
      {Key::Up, KEY_UP},
      {Key::Left, KEY_LEFT},
      {Key::Right, KEY_RIGHT},
      {Key::Home, KEY_HOME},
      {Key::End, KEY_END},
      {Key::KeyBackspace, KEY_BACKSPACE},
      {Key::DeleteChar, KEY_DC},
      {Key::PageDown, KEY_NPAGE},
      {Key::PageUp, KEY_PPAGE},
      {Key::Enter, KEY_ENTER},
      {Key::A1, KEY_A1},
      {Key::A3, KEY_A3},
      {Key::C1, KEY_C1},
      {Key::C3, KEY_C3},
      {Key::Exit, KEY_EXIT},
      {Key::Help, KEY_HELP},
      {Key::Next, KEY_NEXT},
      {Key::function(1), KEY_F(1)},
      {Key::function(10), KEY_F(10)},
  };
  for (const auto& [ours, library] : codes) EXPECT_EQ(ours, library);
  // The pairs above only show that both sides agree; these lines also pin the numbers. The
  // library's header writes them in octal, where 361 is 0551 and 343 is 0527.
  EXPECT_EQ(Key::Exit, 361);
  EXPECT_EQ(Key::Help, 363);
  EXPECT_EQ(Key::Next, 367);
  EXPECT_EQ(Key::Enter, 343);
}

}  // namespace
}  // namespace vyr
