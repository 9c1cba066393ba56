// The integer message codes that move through the installer's queue. Positive codes are events,
// negative codes errors: -1 to -999 end the run in order, below -999 end the process at once.
#pragma once

#include <cstdint>

namespace vyr {

using TypeMessageCode = int32_t;

namespace Message {
enum : TypeMessageCode {
  None = 0,
  Boot = 1,
  Draw = 2,  // batchsetup: verify the response values
  Cleanup = 3,
  Prepare = 4,
  CloseAll = 6,
  Shutdown = 7,
  FlushAndSummary = 8,
  CloseWindow = 10,
  Flush = 11,
  FlushCommitClose = 12,
  AskReject = 13,
  FlushClose = 14,
  Repaint = 15,
  MetaFailed = 16,
  ShowWarnings = 17,
  NotSuperuser = 1001,
  Locked = 1002,
  TaskSuccess = 2001,
  TaskFailure = 2002,
  TaskStoppedByUser = 2003,
  TaskEndedWithErrors = 2004,
  HiddenTaskDone = 2005,
  PanelBase = 5000,      // 5000 + panel: the control or window was activated
  WindowOpened = 20000,  // the key that a window hands to the key mapping when it opens
  AffirmativeReply = 16765001,
  RunTick = 16845003,
  RunNextTask = 16845004,
  CommandEnded = 16845005,
};
}  // namespace Message

// From NoCurses down an error ends the process.
namespace ErrorCode {
enum : TypeMessageCode {
  Ended = -1,
  SmallScreen = -2,
  CannotOpen = -3,
  NoCurses = -1000,
  EndWindowsFailed = -1001,
  NoMemoryToSaveScreen = -1002,
  NoTextFiles = -1003,
  CorruptedToken = -1004,
  NoSavedScreen = -1005,
  NoScrollEntry = -1006,
  NoRadioEntry = -1007,
  NoInputEntry = -1008,
  NoCheckEntry = -1009,
  MessageNotHandled = -1010,
  NotAWindow = -1011,
  CannotAdjustPanel = -1012,
  BadPanelRow = -1013,
  BadStyleRow = -1014,
  NoPanelValue = -1015,
  BadTaskRow = -1016,
  BadPackageRow = -1017,
  BadPackageMapping = -1018,
  BadResponseRow = -1019,
  ForkFailed = -1020,
  KillFailed = -1021,
  ExecFailed = -1022,
  WaitFailed = -1023,
  CommandMissing = -1024,
  UnknownMeta = -1025,
  UnknownExecution = -1026,
};
}  // namespace ErrorCode

// The codes that the key mapping yields for the screen, which acts on them itself.
namespace Screen {
enum : TypeMessageCode {
  LineUp = 23,
  LineDown = 24,
  Top = 25,
  Bottom = 26,
  PageUp = 27,
  PageDown = 28,
  ToggleCheck = 31,
  ChooseRadio = 32,
  FocusPrevious = 41,
  FocusNext = 42,
  DeleteForward = 52,
  DeleteBack = 53,
  TypeCharacter = 54,
};
}  // namespace Screen

// The first code of events private to window p: p * 10000 + 5000 + k.
constexpr TypeMessageCode privateCode(int panel, int k) { return panel * 10000 + 5000 + k; }

}  // namespace vyr
