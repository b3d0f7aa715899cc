#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdlib>
#include <string>

#include "app/QtEngineHost.h"
#include "app/TavruneApp.h"
#include "app/logic/InterruptGuard.h"
#include "app/logic/TavruneCommandLineInfo.h"
#include "controls/Clipboard.h"
#include "controls/DateTime.h"
#include "controls/MessagePump.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

// The gui tests run on the offscreen platform, so the program's boxes come out as terminal text.
int RunApp(const std::vector<std::string>& args) {
  // The application lives only for this call, so whatever it took over must be given back by the
  // time the function returns.
  CTavruneApp app;
  return app.InitInstance(args);
}

TEST(TavruneAppStartUp, TakesTheCommandLineRoadOnTheOffscreenPlatform) {
  EXPECT_TRUE(CTavruneApp::IsScreenlessPlatform());
}

// Sets the display variables for one case and puts the old values back afterwards.
class DisplayEnvironment {
 public:
  DisplayEnvironment() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // The text is copied because the pointer from getenv need not stay valid once setenv or
      // unsetenv has run.
      const char* value = std::getenv(kNames[i]);
      // A separate flag is needed because an empty string in m_old cannot tell an unset variable
      // from one set to nothing.
      m_had[i] = value != nullptr;
      if (value) m_old[i] = value;
    }
  }
  ~DisplayEnvironment() {
    // A null value makes Set remove the variable, so one that was absent before the test is absent
    // again.
    for (std::size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], m_had[i] ? m_old[i].c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  static constexpr std::array<const char*, 3> kNames = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

 private:
  std::array<std::string, 3> m_old;
  std::array<bool, 3> m_had{};
};

struct PlatformCase {
  const char* display;
  const char* wayland;
  const char* qpa;
  const char* wanted;
};

// Sets each case's display variables and checks the platform list that the start-up asks Qt for.
template <std::size_t N>
void ExpectPlatforms(const PlatformCase (&cases)[N], std::string (*platform)()) {
  DisplayEnvironment keep;
  for (const PlatformCase& c : cases) {
    SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                 (c.qpa ? c.qpa : "-"));
    DisplayEnvironment::Set("DISPLAY", c.display);
    DisplayEnvironment::Set("WAYLAND_DISPLAY", c.wayland);
    DisplayEnvironment::Set("QT_QPA_PLATFORM", c.qpa);
    EXPECT_EQ(platform(), c.wanted);
  }
}

TEST(TavruneAppStartUp, AsksForAPlatformThatCannotAbortTheCommandLine) {
  const PlatformCase cases[] = {
      {nullptr, nullptr, nullptr, "offscreen"},
      {"", "", "", "offscreen"},
      // An X display that may be gone falls back to no screen instead of aborting.
      {":99", nullptr, nullptr, "xcb;offscreen"},
      {nullptr, "wayland-0", nullptr, ""},
      {":0", "wayland-0", nullptr, ""},
      {":99", nullptr, "minimal", ""},
  };
  ExpectPlatforms(cases, &CTavruneApp::CommandLinePlatform);
}

TEST(TavruneAppStartUp, AsksForAPlatformThatCannotAbortTheWindow) {
  const PlatformCase cases[] = {
      {":99", nullptr, nullptr, "xcb;offscreen"},
      {":99", nullptr, "xcb", "xcb;offscreen"},
      {":99", nullptr, "xcb:nograb;vnc", "xcb:nograb;vnc;offscreen"},
      // A list that can end without a screen already is the user's choice, as is Qt's own for Wayland.
      {":99", nullptr, "offscreen", ""},
      {":99", nullptr, "xcb;minimal", ""},
      {nullptr, "wayland-0", nullptr, ""},
      {":0", "wayland-0", nullptr, ""},
  };
  ExpectPlatforms(cases, &CTavruneApp::WindowPlatform);
}

TEST(TavruneAppStartUp, PutsTheParseLogOnTheClipboardAndShowsIt) {
  ::testing::internal::CaptureStderr();
  const int status = RunApp({"/size", "12"});
  const std::string shown = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kExitFailed);
  // The clipboard and the terminal get the same log with different line ends: the clipboard text
  // keeps \r\n, while the terminal shows plain \n. That is why the same message is searched for in
  // two spellings.
  std::string clipboard;
  ASSERT_TRUE(GetTextFromClipboard(clipboard));
  // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
  // other checks of this form work the same way.
  EXPECT_EQ(clipboard.rfind("Flag /SIZE Found \r\nSIZE Parameter Found: 12 \r\n", 0), 0u) << clipboard;
  EXPECT_NE(clipboard.find("Missing OUTPUT_FILE Parameter ... \r\n"), std::string::npos);
  EXPECT_NE(shown.find("Missing OUTPUT_FILE Parameter ... \n"), std::string::npos) << shown;
  // The engine's host is the test's again once the road has ended.
  EXPECT_EQ(&EngineHost(), &TestHost());
}

TEST(TavruneAppStartUp, ShowsHelpOnStandardOutput) {
  ::testing::internal::CaptureStdout();
  const int status = RunApp({"-H"});
  const std::string shown = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, kExitDone);
  EXPECT_EQ(shown.rfind("Tavrune Sudoku 2.6b Command-Line Parameters \n\n", 0), 0u);
  // Filled beforehand, so that the check for an empty text fails if the call leaves the string
  // untouched.
  std::string clipboard = "not emptied";
  ASSERT_TRUE(GetTextFromClipboard(clipboard));
  EXPECT_EQ(clipboard, "");
}

TEST(TavruneAppStartUp, ReadsTheLanguageBeforeTheRun) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  // The language has to be stored before RunApp, because the application reads it during its own
  // start.
  ASSERT_EQ(Settings::SetString("LanguageName", "French"), kRegOk);
  const std::string out = FileSystem::ProgramFile("french.txt");
  ::testing::internal::CaptureStderr();
  const int status = RunApp({"/OUTPUT_FILE", out});
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kExitDone);
  std::string written;
  ASSERT_TRUE(FileSystem::ReadWholeFile(out, written));
  // The French level name in the first line shows that the language was active before the puzzle
  // was written.
  EXPECT_EQ(written.rfind("Sudoku;9;Très facile;", 0), 0u) << written;
}

TEST(TavruneAppStartUp, EndsAtOnceAfterNoCmdLineWithAnotherArgument) {
  // The run must end with success and leave no file, whether or not another argument follows
  // /NO_CMD_LINE.
  const std::string out = FileSystem::ProgramFile("nothing.txt");
  EXPECT_EQ(RunApp({"/OUTPUT_FILE", out, "/NO_CMD_LINE", "/NUMBER"}), kExitDone);
  EXPECT_FALSE(FileSystem::FileExists(out));
  // A check that made its placeholder, followed by nothing to generate, takes it away again.
  EXPECT_EQ(RunApp({"/OUTPUT_FILE", out, "/NO_CMD_LINE"}), kExitDone);
  EXPECT_FALSE(FileSystem::FileExists(out));
}

TEST(Clipboard, CarriesPlainTextBothWays) {
  EXPECT_TRUE(CopyTextToClipboard("Board: 1..2\r\nnext line"));
  std::string text;
  EXPECT_TRUE(GetTextFromClipboard(text));
  EXPECT_EQ(text, "Board: 1..2\r\nnext line");
  EXPECT_TRUE(CopyTextToClipboard(""));
  // The string still holds the earlier text, so this also shows that an empty clipboard overwrites
  // it.
  EXPECT_TRUE(GetTextFromClipboard(text));
  EXPECT_EQ(text, "");
}

TEST(Clipboard, ReadsAPictureAsAnEmptyText) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The clipboard now has content but no text. Reading it still counts as success and must clear
  // the old contents of the string.
  QGuiApplication::clipboard()->setImage(picture);
  std::string text = "left over";
  EXPECT_TRUE(GetTextFromClipboard(text));
  EXPECT_EQ(text, "");
}

TEST(DateTime, GivesTodaysDateAndTheClockTime) {
  std::string date;
  // The date is delivered twice, as the return value and through the parameter, and both must
  // agree.
  const std::string returned = GetCurrentDateString(date);
  EXPECT_EQ(returned, date);
  EXPECT_FALSE(date.empty());
  EXPECT_LE(date.size(), 99u);
  std::string time;
  GetCurrentTimeString(time);
  // Two colons mean that seconds are shown as well as hours and minutes.
  EXPECT_GE(std::count(time.begin(), time.end(), ':'), 2) << time;
  EXPECT_EQ(time.find("UTC"), std::string::npos) << time;
}

// A real Quit leaves the application quitting: every event loop that a later test starts would
// end at once, and only the application's own exec() clears that. The guard runs it for a moment
// and forgets the pump's note, however the test ends.
struct CQuitCleanUp {
  ~CQuitCleanUp() {
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    ClearQuitRequest();
  }
};

TEST(MessagePump, ReportsTheEndOfTheProgram) {
  EXPECT_TRUE(PumpPendingMessages());
  const CQuitCleanUp cleanUp;
  QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
  EXPECT_FALSE(PumpPendingMessages());
  EXPECT_FALSE(PumpPendingMessages());
  ClearQuitRequest();
  EXPECT_TRUE(PumpPendingMessages());
}

// What the clean-up above must give back: an event loop after the quit runs until it is told to end.
TEST(MessagePump, AnEventLoopAfterAQuitRunsAgain) {
  {
    const CQuitCleanUp cleanUp;
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    PumpPendingMessages();
  }
  QEventLoop loop;
  bool timerRan = false;
  QTimer::singleShot(20, &loop, [&] {
    timerRan = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(timerRan);
  EXPECT_TRUE(PumpPendingMessages());
}

TEST(QtEngineHost, PrintsBoxesOnTheTerminalAndNeverWaits) {
  CQtEngineHost host(true);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Information goes to standard output, errors and questions to standard error. Each text ends in
  // exactly one \n, whether it came with \r\n or with no line end at all.
  EXPECT_EQ(host.MessageBox("For your information\r\n", MB_OK | MB_ICONINFORMATION), IDOK);
  EXPECT_EQ(host.MessageBox("Something failed", MB_OK | MB_ICONERROR), IDOK);
  // Nobody is there to answer, so a question gets the answer that changes nothing: No.
  EXPECT_EQ(host.MessageBox("Overwrite?", MB_YESNO | MB_ICONQUESTION), IDNO);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "For your information\n");
  EXPECT_EQ(err, "Something failed\nOverwrite?\n");
  EXPECT_EQ(host.CreateGenerationProgress(nullptr), nullptr);
}

TEST(InterruptGuard, TurnsAnInterruptIntoARequest) {
  CInterruptGuard::Clear();
  {
    CInterruptGuard guard;
    EXPECT_FALSE(CInterruptGuard::Requested());
    // Only while a guard is alive is this harmless to the test program; the default action of
    // SIGINT would end it.
    std::raise(SIGINT);
    EXPECT_TRUE(CInterruptGuard::Requested());
    std::raise(SIGTERM);
    EXPECT_TRUE(CInterruptGuard::Requested());
  }
  // A new guard starts without the old request.
  CInterruptGuard again;
  EXPECT_FALSE(CInterruptGuard::Requested());
}

// Each signal that ends a run from outside (Ctrl+C, kill, a closed terminal) must become a request,
// so that the run closes its file whole instead of dying with a temporary file left behind.
TEST(InterruptGuard, TakesEverySignalThatEndsARun) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    CInterruptGuard::Clear();
    CInterruptGuard guard;
    std::raise(signal);
    EXPECT_TRUE(CInterruptGuard::Requested());
    // The request also remembers which signal caused it, not just that there was one.
    EXPECT_EQ(CInterruptGuard::Signal(), signal);
  }
  // Leaves no request behind for whatever runs next in this process.
  CInterruptGuard::Clear();
}

}  // namespace

namespace {

// A box that opens modally is looked at and closed from the event loop that it runs.
struct ShownBox {
  QRect geometry;
  bool found = false;
};

ShownBox ShowAndClose(CQtEngineHost& host, const std::string& text) {
  ShownBox shown;
  // The timer must be started before the box is opened, because the call below does not return
  // until the box is closed. The timer then fires inside the box's own event loop.
  QTimer::singleShot(50, [&shown] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shown.found = true;
      // The frame is measured with its title bar and borders, since these must fit on the screen
      // too.
      shown.geometry = box->frameGeometry();
      // Ends the dialog's event loop, which lets the blocked call below return.
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->done(0);
    }
  });
  host.MessageBoxWithCaption(text, "Caption", MB_OK);
  return shown;
}

TEST(QtEngineHostTest, AMessageTallerThanTheScreenKeepsItsButtonsOnTheScreen) {
  // With false the host opens real boxes in place of terminal text.
  CQtEngineHost host(false);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const ShownBox help = ShowAndClose(host, CTavruneCommandLineInfo::GetHelpText());
  ASSERT_TRUE(help.found);
  EXPECT_LE(help.geometry.height(), screen.height());
  // A box can be low enough and still lie partly outside, so its position is checked as well as
  // its height.
  EXPECT_TRUE(screen.contains(help.geometry)) << "the help box lies off the screen";

  // A short message goes through the same check, so the handling of tall texts must not push
  // ordinary boxes off the screen.
  const ShownBox small = ShowAndClose(host, "One line.");
  ASSERT_TRUE(small.found);
  EXPECT_TRUE(screen.contains(small.geometry));
}

}  // namespace
