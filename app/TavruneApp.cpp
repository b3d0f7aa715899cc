/*
 * Starts the program on one of two roads and turns the outcome into an exit status. InitInstance
 * installs the engine host, sets the language and parses the arguments; with arguments it goes to
 * RunCommandLine, without them to RunMainWindow. The static platform functions read the
 * environment and the running Qt platform, and that platform decides whether the host, and with it
 * the off-line run's progress, uses windows or the terminal. The update check is owned here and
 * lent by pointer to the splash and then to the main window.
 */
#include "app/TavruneApp.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/QtEngineHost.h"
#include "app/QtTranslations.h"
#include "app/SplashDlg.h"
#include "app/TavruneDlg.h"
#include "app/TerminalOffLineProgress.h"
#include "app/UpdateCheck.h"
#include "app/UpdateInfoDlg.h"
#include "app/logic/InterruptGuard.h"
#include "app/logic/Product.h"
#include "app/logic/TavruneCommandLineInfo.h"
#include "controls/Clipboard.h"
#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "exchange/OffLineGenDlg.h"
#include "exchange/logic/OffLineGenerator.h"

namespace {

// A variable that is set but empty counts as not set.
bool EnvironmentNames(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Puts a host in place for the time of one road and the previous one back afterwards.
class CHostScope {
 public:
  // Keeps the host that SetEngineHost hands back, so the destructor can reinstate it on whichever
  // return leaves the scope. Copying is deleted because a second destructor would reinstate it
  // twice.
  explicit CHostScope(IEngineHost* host) : m_pPrevious(SetEngineHost(host)) {}
  ~CHostScope() { SetEngineHost(m_pPrevious); }
  CHostScope(const CHostScope&) = delete;
  CHostScope& operator=(const CHostScope&) = delete;

 private:
  IEngineHost* m_pPrevious;
};

}  // namespace

CTavruneApp::CTavruneApp() {
  CLanguage::GetLanguage();
  CBoard::s_wordokuDefaults = WordokuDefaults{};
}

CTavruneApp::~CTavruneApp() = default;

bool CTavruneApp::HasDisplayEnvironment() {
  return EnvironmentNames("DISPLAY") || EnvironmentNames("WAYLAND_DISPLAY") || EnvironmentNames("QT_QPA_PLATFORM");
}

std::string CTavruneApp::CommandLinePlatform() {
  if (EnvironmentNames("QT_QPA_PLATFORM")) return {};
  if (!EnvironmentNames("DISPLAY") && !EnvironmentNames("WAYLAND_DISPLAY")) return "offscreen";
  // A DISPLAY that names no reachable server (a closed ssh forwarding, a cron job) must not abort
  // the run before it starts.
  if (!EnvironmentNames("WAYLAND_DISPLAY")) return "xcb;offscreen";
  return {};
}

namespace {

constexpr const char* kNoScreenFallback = "offscreen";

bool NamesScreenlessPlatform(const std::string& list) {
  std::size_t start = 0;
  // The <= lets the loop also look at an empty name after a final semicolon. For
  // "xcb:foo;offscreen" the first pass cuts "xcb" at the colon, and the second starts after the
  // semicolon and finds "offscreen".
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    // A platform may carry its options after a colon ("xcb:foo").
    const std::string name = list.substr(start, std::min(list.find(':', start), end) - start);
    if (name == "offscreen" || name == "minimal") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string CTavruneApp::WindowPlatform() {
  if (EnvironmentNames("QT_QPA_PLATFORM")) {
    const std::string asked = std::getenv("QT_QPA_PLATFORM");
    // A user's "wayland" becomes "wayland;offscreen"; a list that already names a screenless
    // platform is left alone.
    return NamesScreenlessPlatform(asked) ? std::string() : asked + ";" + kNoScreenFallback;
  }
  if (EnvironmentNames("WAYLAND_DISPLAY") || !EnvironmentNames("DISPLAY")) return {};
  return std::string("xcb;") + kNoScreenFallback;
}

std::string CTavruneApp::NoWindowText() {
  std::string where;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (EnvironmentNames(name)) where += std::string(where.empty() ? "" : ", ") + name + "=" + std::getenv(name);
  // Reached when neither display variable is set. QT_QPA_PLATFORM must then be set, because a null
  // from getenv cannot become a string.
  if (where.empty()) where = std::string("QT_QPA_PLATFORM=") + std::getenv("QT_QPA_PLATFORM");
  return "Tavrune Sudoku could not open its window: the display (" + where +
         ") does not answer. Start it where a display runs, or with /HELP to see what it does without one.\n";
}

bool CTavruneApp::IsScreenlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int CTavruneApp::InitInstance(const std::vector<std::string>& args) {
  // The platform name is known only once the QApplication exists, and the host keeps the terminal
  // choice made here for its whole life.
  m_pHost = std::make_unique<CQtEngineHost>(IsScreenlessPlatform());
  CHostScope hostScope(m_pHost.get());

  std::string language = "English";
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  RegGetString(HKEY_CURRENT_USER, kSettingsKey, "LanguageName", &language);
  CLanguage::GetLanguage()->SetLanguage(language);
  InstallQtTranslations(language);

  CTavruneCommandLineInfo info;
  info.ParseCommandLine(args);
  // The count of arguments decides, not their validity: a single wrong argument still takes the
  // command-line road and ends in kCmdInvalid.
  if (info.m_nArgCount > 0) {
    const int status = RunCommandLine(info);
    CLanguage::DeleteLanguage();
    return status;
  }
  return RunMainWindow();
}

int CTavruneApp::RunCommandLine(CTavruneCommandLineInfo& info) {
  // Whether the clipboard took the log changes nothing on this road.
  CopyTextToClipboard(info.m_strLog);
  switch (info.m_nResult) {
    case kCmdGenerate:
      return RunOffLineGeneration(info);
    case kCmdInvalid:
      m_pHost->MessageBoxWithCaption(info.m_strLog, CTavruneCommandLineInfo::GetLogCaption(), MB_OK | MB_ICONERROR);
      return kExitFailed;
    case kCmdHelp:
      m_pHost->MessageBoxWithCaption(CTavruneCommandLineInfo::GetHelpText(), CTavruneCommandLineInfo::GetHelpCaption(),
                                     MB_OK | MB_ICONINFORMATION);
      return kExitDone;
    default:
      return kExitDone;
  }
}

int CTavruneApp::RunOffLineGeneration(CTavruneCommandLineInfo& info) {
  COffLineGenerator generator;
  const bool initialised =
      generator.Init(info.m_nBoardType, info.m_nSize, info.m_nLevel, info.m_nStyle, info.m_nNumber, info.m_nFormat,
                     info.m_strOutputPath, info.m_bEraseFile, info.m_nLetterSource, info.m_nWordokuLocType,
                     info.m_nWordokuLocNumber, info.m_strUserWord, info.m_strWordListPath);
  if (!initialised) return kExitFailed;

  // Lives until the function returns, so that Signal() can still be read after the run has ended.
  CInterruptGuard interrupts;
  generator.SetStopCheck([] { return CInterruptGuard::Requested(); });
  bool ran = false;
  if (m_pHost->IsTerminal()) {
    CTerminalOffLineProgress progress;
    ran = generator.Run(&progress);
  } else {
    COffLineGenDlg dialog;
    dialog.InitDialog();
    dialog.show();
    ran = generator.Run(&dialog);
    dialog.hide();
  }
  if (!ran) {
    std::string text = "System Error: Unable to Write Output File " + info.m_strOutputPath + " !!! ";
    if (!generator.GetWriteError().empty()) text += "\n" + generator.GetWriteError();
    m_pHost->MessageBoxWithCaption(text, kProductText, MB_OK | MB_ICONERROR);
    return kExitFailed;
  }
  if (generator.GetOutcome() == OffLineOutcome::kGeneratorFailed) return kExitFailed;
  if (generator.GetOutcome() != OffLineOutcome::kStopped) return kExitDone;
  // A script must tell a stopped run from a complete one.
  std::fprintf(stderr, "Generation stopped: %d of %d boards written to %s\n", generator.GetWrittenCount(),
               info.m_nNumber, info.m_strOutputPath.c_str());
  std::fflush(stderr);
  // An interrupt by signal 2 gives 128 + 2 = 130; a run stopped without a signal gives
  // kExitStopped.
  const int signal = CInterruptGuard::Signal();
  return signal != 0 ? kExitSignalBase + signal : kExitStopped;
}

bool CTavruneApp::ShowSplashScreen() {
  CSplashDlg splash(m_pUpdateCheck.get());
  QEventLoop wait;
  QObject::connect(&splash, &CSplashDlg::closed, &wait, &QEventLoop::quit);
  splash.show();
  // The event loop waits for the splash to close; nothing spins meanwhile.
  if (splash.GetCountdown() > 0) wait.exec();
  return true;
}

int CTavruneApp::RunMainWindow() {
  // Stays 1, and so gives kExitFailed, when the main window cannot be set up.
  int result = 1;
  if (!m_pUpdateCheck) m_pUpdateCheck = std::make_unique<CUpdateCheck>();
  ShowSplashScreen();
  {
    // The inner block destroys the window before DeleteLanguage below; the window's destructor
    // still saves settings and takes its widgets down.
    CTavruneDlg dialog;
    dialog.SetUpdateCheck(m_pUpdateCheck.get());
    if (dialog.OnInitDialog()) {
      dialog.show();
      if (m_pUpdateCheck->GetStatus() == kUpdateNewer) {
        CUpdateInfoDlg info(*m_pUpdateCheck, false, &dialog);
        info.exec();
        // Stored in both directions, so clearing the box turns the check on again.
        Settings::SetDword("NoUpdateCheck", info.GetDoNotCheck() ? 1 : 0);
      }
      result = QGuiApplication::exec();
    }
  }
  CLanguage::DeleteLanguage();
  return result == 0 ? kExitDone : kExitFailed;
}
