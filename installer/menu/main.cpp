// menuset, the interactive installer: the main window is the outermost window object; the
// program ends when its loop does.
#include <clocale>
#include <csignal>

#include "installer/engine/run_files.h"
#include "installer/engine/trace.h"
#include "installer/menu/flow/installer.h"

namespace {

// A hangup must not kill the installer in the middle of a run: the key loop notices that the
// terminal has gone and shuts the run down in order.
void noteHangup(int) {}

// An internal error ends the process from wherever it happens: the terminal is given back, and
// the protocol layer ended, before the error's text is printed.
void endInOrder() {
  vyr::VYRIScreen::RestoreTerminal();
  vyr::VYRIProtocol::Shutdown();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  struct sigaction hangup {};
  hangup.sa_handler = noteHangup;
  sigaction(SIGHUP, &hangup, nullptr);
  vyr::VYRIMessage::SetExitHook(endInOrder);

  vyr::VYRITrace trace;
  trace.Start(vyr::runFiles().trace.c_str());
  // The run's state outlives main, so that its shell removes its own file also when an internal
  // error ends the process.
  static vyr::MenuState state;
  { const vyr::VYRInstaller mainWindow(state, vyr::TypePanelID::MainWindow); }
  trace.Stop();
  vyr::VYRIScreen::RestoreTerminal();
  return 0;
}
