#include <QApplication>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/TavruneApp.h"

int main(int argc, char** argv) {
  // Under a file-size limit a write past it must fail with an error that its writer reports and
  // cleans up after, instead of killing the program mid-write without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Every argument is ours: they are copied before Qt sees them, and Qt gets only the program name,
  // so that a flag such as -style is never taken for one of its own.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!CTavruneApp::HasDisplayEnvironment()) {
    if (args.empty()) {
      std::fputs(
          "Tavrune Sudoku needs a display for its window (set DISPLAY or WAYLAND_DISPLAY); "
          "start it with /HELP to see what it does without one.\n",
          stderr);
      return kExitFailed;
    }
  }
  // The command-line road needs no screen: without one its boxes become terminal text.
  if (!args.empty()) {
    const std::string platform = CTavruneApp::CommandLinePlatform();
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());
  }
  // The window road falls back to no screen rather than let Qt abort on a display that does not
  // answer, and then says so itself.
  const std::string windowPlatform = args.empty() ? CTavruneApp::WindowPlatform() : std::string();
  if (!windowPlatform.empty()) qputenv("QT_QPA_PLATFORM", windowPlatform.c_str());
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  if (!windowPlatform.empty() && CTavruneApp::IsScreenlessPlatform()) {
    std::fputs(CTavruneApp::NoWindowText().c_str(), stderr);
    return kExitFailed;
  }
  CTavruneApp tavrune;
  return tavrune.InitInstance(args);
}
