// The splash rules with a clock turned by hand: six seconds at least, a click only once the check
// has run, a slow check closing the splash as soon as it ends, and a timer that cannot start.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>

#include "app/SplashDlg.h"
#include "app/UpdateCheck.h"
#include "engine/Registry.h"
#include "support/TestHost.h"
#include "support/WaitUntil.h"
#include "tests/app/LocalHttpServer.h"

namespace {

// Stands for a system that refuses a timer: with 0 returned from the start, no tick ever arrives
// and the splash has to finish by other means.
class CNoTimerSplash : public CSplashDlg {
 public:
  using CSplashDlg::CSplashDlg;

 protected:
  int StartTickTimer() override { return 0; }
};

class SplashDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    Settings::SetString(CUpdateCheck::kSettingUrl, m_server.Url().toStdString());
    // A real wait, not one on the hand-turned clock: it bounds how long a silent server can hold
    // up a test.
    m_check.SetTimeoutMs(300);
  }
  // The clock must be in place before InitDialog, so that the opening moment is taken from m_ms as
  // well.
  void Open(CSplashDlg& splash) {
    splash.SetClock([this] { return m_ms; });
    splash.InitDialog();
  }

  CLocalHttpServer m_server;
  CUpdateCheck m_check;
  // Starts away from zero, so the splash has to measure elapsed time and not the bare clock value.
  qint64 m_ms = 1000;
};

TEST_F(SplashDlgTest, AClickCountsOnlyOnceTheCheckHasRun) {
  CSplashDlg splash(nullptr);
  Open(splash);
  QSignalSpy closed(&splash, &CSplashDlg::closed);
  splash.OnLButtonDown();
  EXPECT_EQ(splash.GetCountdown(), CSplashDlg::kCountdownOpen) << "before the first tick a click does nothing";
  // 200 ms is far below six seconds, so the close that follows can only come from the click.
  m_ms += 200;
  splash.OnTimer();
  EXPECT_FALSE(splash.IsCheckPending());
  splash.OnLButtonDown();
  EXPECT_EQ(splash.GetCountdown(), 0);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(splash.IsTimerRunning());
}

TEST_F(SplashDlgTest, ItNeverClosesByItselfBeforeSixWholeSeconds) {
  CSplashDlg splash(nullptr);
  Open(splash);
  EXPECT_TRUE(splash.IsTimerRunning());
  // Offsets from the opening at 1000: the last one is a single millisecond short of the limit, and
  // the tick at 7000 closes the splash.
  for (const qint64 at : {0, 200, 3000, 5999}) {
    m_ms = 1000 + at;
    splash.OnTimer();
    EXPECT_GT(splash.GetCountdown(), 0) << at;
  }
  m_ms = 1000 + 6000;
  splash.OnTimer();
  EXPECT_EQ(splash.GetCountdown(), 0);
}

TEST_F(SplashDlgTest, ASlowCheckClosesTheSplashTheMomentItEnds) {
  Settings::SetDword("CurrentVersion", 26);
  m_server.mode = CLocalHttpServer::Mode::kSilent;
  CSplashDlg splash(&m_check);
  Open(splash);
  splash.OnTimer();
  ASSERT_TRUE(splash.IsCheckRunning());
  // Eight seconds pass while the server says nothing: the splash waits for the check, and a click
  // cannot cut it short.
  m_ms += 8000;
  splash.OnTimer();
  splash.OnLButtonDown();
  EXPECT_GT(splash.GetCountdown(), 0);
  // The hand clock stands still here; the check ends through its real timeout of 300 ms.
  ASSERT_TRUE(WaitUntil([&] { return !m_check.IsRunning(); }));
  EXPECT_EQ(splash.GetCountdown(), 0) << "closed as the check returned, with no further tick";
  EXPECT_EQ(m_check.GetStatus(), kUpdateNoAnswer);
}

TEST_F(SplashDlgTest, ATimerThatCannotStartNeverLeavesStartUpWaiting) {
  {
    CNoTimerSplash splash(nullptr);
    Open(splash);
    // Without a check there is nothing to wait for, so the splash is finished by the time
    // InitDialog returns.
    EXPECT_EQ(splash.GetCountdown(), 0);
  }
  Settings::SetDword("CurrentVersion", 26);
  m_server.Answer(200, "2|7|0|https://www.harlox.com/");
  CNoTimerSplash splash(&m_check);
  Open(splash);
  EXPECT_TRUE(splash.IsCheckRunning()) << "the check the first tick would have run";
  // With a check the splash stays until the answer has arrived, although no tick will ever count
  // it down.
  ASSERT_TRUE(WaitUntil([&] { return splash.GetCountdown() == 0; }));
  EXPECT_EQ(m_check.GetStatus(), kUpdateNewer);
}

TEST_F(SplashDlgTest, TheRealTimerTicksAndTheSplashShowsItsTexts) {
  CSplashDlg splash(nullptr);
  // Uses the real clock and timer and does not go through Open, so the first tick has to come from
  // the event loop within three seconds.
  splash.show();
  EXPECT_EQ(splash.GetBody()->findChildren<QLabel*>().size(), 2);
  ASSERT_TRUE(WaitUntil([&] { return !splash.IsCheckPending(); }, 3000));
}

}  // namespace
