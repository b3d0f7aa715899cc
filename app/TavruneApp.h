#pragma once
// The program's entry into its own code: selects the language, parses the command line and takes
// one of two roads. With any argument at all it never opens the main window: the parse log goes to
// the clipboard and then the help, the log of invalid parameters or the off-line run follows. With
// none it opens the main window.

#include <memory>
#include <string>
#include <vector>

class CQtEngineHost;
class CUpdateCheck;
class CTavruneCommandLineInfo;

// The process's exit status.
enum ExitStatus : int {
  kExitDone = 0,
  kExitFailed = 1,
  // A run stopped by a click before it wrote every board; an interrupt gives 128 + its signal.
  kExitStopped = 2,
  kExitSignalBase = 128,
};

class CTavruneApp {
 public:
  CTavruneApp();
  virtual ~CTavruneApp();
  CTavruneApp(const CTavruneApp&) = delete;
  CTavruneApp& operator=(const CTavruneApp&) = delete;

  // Runs the road the arguments (without the program name) ask for; needs the QApplication.
  // Returns the exit status.
  int InitInstance(const std::vector<std::string>& args);

  // True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a Qt platform.
  static bool HasDisplayEnvironment();
  // The Qt platform list the command-line road asks for, empty to leave Qt's own choice: without
  // a display it is "offscreen"; with an X display it falls back to "offscreen" when that display
  // cannot be reached, so that boards are still generated and the boxes become terminal text.
  static std::string CommandLinePlatform();
  // The Qt platform list the window road asks for, empty to leave Qt's own choice: the platform
  // the user named, or "xcb" for an X display, then "offscreen", so that a display that does not
  // answer ends in a message of ours instead of an abort inside Qt. Empty when the user's list
  // names a platform without a screen already, and for a Wayland display.
  static std::string WindowPlatform();
  // What the window road prints when WindowPlatform's list fell back to no screen: the display
  // that could not be reached.
  static std::string NoWindowText();
  // True on a Qt platform with no screen for a person to look at (offscreen, minimal).
  static bool IsScreenlessPlatform();

 private:
  int RunCommandLine(CTavruneCommandLineInfo& info);
  int RunOffLineGeneration(CTavruneCommandLineInfo& info);
  int RunMainWindow();
  // Shows the splash and returns once it has closed; its first tick runs the automatic update
  // check.
  bool ShowSplashScreen();

  std::unique_ptr<CQtEngineHost> m_pHost;
  std::unique_ptr<CUpdateCheck> m_pUpdateCheck;
};
