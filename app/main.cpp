#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/TavruneApp.h"

int main(int argc, char** argv) {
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
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  CTavruneApp tavrune;
  return tavrune.InitInstance(args);
}
