// The update check against a server on 127.0.0.1: the answers that count and those that do not,
// a silent server, a refused connection, the ten-second bound (made short), and the stored values
// that decide whether a check is due (with a clock set by hand).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "app/UpdateCheck.h"
#include "engine/Registry.h"
#include "support/TestHost.h"
#include "tests/app/LocalHttpServer.h"

namespace {

// The present of the hand-set clock. It and kNow + 400 days, 1,834,560,000, both fit the 32-bit
// DWORD in which "LastCheckTime" is stored.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 24 * 3600;

// Gives each test a listening server, a check pointed at it and a clock that reads m_now at every
// call, so a test moves time by assigning m_now. m_server is declared before m_check and therefore
// outlives it.
class UpdateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    ASSERT_TRUE(m_server.isListening());
    Settings::SetString(CUpdateCheck::kSettingUrl, m_server.Url().toStdString());
    m_check.SetClock([this] { return m_now; });
    m_check.SetTimeoutMs(2000);
  }

  // An absent value and a stored 0 both read as "no answered check yet".
  static bool HasLastCheck() { return Settings::GetDword("LastCheckTime", 0) != 0; }

  CLocalHttpServer m_server;
  CUpdateCheck m_check;
  std::int64_t m_now = kNow;
};

// web is compared only in rows where counts is true; the others leave it empty.
struct AnswerCase {
  int http;
  QByteArray body;
  int status;
  const char* web;
  bool counts;  // writes "LastCheckTime"
};

// The third number becomes a letter: 2 gives "2.6b", 3 gives "2.6c" and 0 gives none. Newer is
// judged against 2.6b, so 1.9i is an answer but no update. A 404 with a well-formed body, a login
// page and a first number of 70000 are no answers.
TEST_F(UpdateCheckTest, OnlyA2xxReplyWithThreeNumbersIsAnAnswer) {
  const AnswerCase cases[] = {
      {200, "2|6|2|https://www.harlox.com/download", kUpdateCurrent, "2.6b", true},
      {200, "2|7|0|https://www.harlox.com/download\r\n", kUpdateNewer, "2.7", true},
      {200, "2|6|3|x", kUpdateNewer, "2.6c", true},
      {200, "1|9|9|x", kUpdateCurrent, "1.9i", true},
      {404, "2|7|0|https://www.harlox.com/", kUpdateNoAnswer, "", false},
      {200, "<html><head><title>Hotel Wi-Fi</title></head><body>Log in</body></html>", kUpdateNoAnswer, "", false},
      {200, "70000|1|1|x", kUpdateNoAnswer, "", false},
      {200, "", kUpdateNoAnswer, "", false},
  };
  for (const AnswerCase& c : cases) {
    // Cleared for each row, or the time stored by an earlier answer would make a later failure
    // look counted.
    Settings::SetDword("LastCheckTime", 0);
    m_server.Answer(c.http, c.body);
    EXPECT_EQ(m_check.Check(true), c.status) << c.body.constData();
    EXPECT_EQ(HasLastCheck(), c.counts) << c.body.constData();
    if (c.counts) {
      EXPECT_EQ(UpdateRules::VersionText(m_check.GetWebVersion()), c.web);
      EXPECT_EQ(Settings::GetDword("LastCheckTime", 0), static_cast<DWORD>(kNow));
    }
  }
  EXPECT_TRUE(m_server.request.contains("User-Agent: TavruneSudoku"));
  EXPECT_TRUE(m_server.request.contains("Cache-Control: no-cache"));
  EXPECT_TRUE(TestHost().messages.empty());
}

// The body has 5006 bytes and 512 of them are read. "2|7|0|" takes 6, which leaves a text of 506,
// and the version still comes out of the cut reply.
TEST_F(UpdateCheckTest, AReplyIsReadOnceUpTo512Bytes) {
  m_server.Answer(200, "2|7|0|" + QByteArray(5000, 'a'));
  EXPECT_EQ(m_check.Check(true), kUpdateNewer);
  EXPECT_EQ(m_check.GetReplyText().size(), 512u - 6u);
}

// A timer on this thread ticks only while Check runs an event loop. In 300 ms a 20 ms timer can
// tick about 15 times; asking for more than 3 leaves room on a slow machine. The second mode
// reuses m_check, so the first request must have ended completely.
TEST_F(UpdateCheckTest, ASilentServerOrAStalledBodyEndsAtTheTimeOutAndTheWindowKeepsRunning) {
  m_check.SetTimeoutMs(300);
  for (const auto mode : {CLocalHttpServer::Mode::kSilent, CLocalHttpServer::Mode::kHeadersOnly}) {
    m_server.mode = mode;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(m_check.Check(true), kUpdateNoAnswer);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GT(ticks, 3) << "the event loop went on while the request ran";
    EXPECT_FALSE(HasLastCheck());
    EXPECT_FALSE(m_check.IsRunning());
  }
}

TEST_F(UpdateCheckTest, ARefusedConnectionIsNoAnswer) {
  // Taken while the server still listens, so that the address names a real port that then refuses.
  const QString url = m_server.Url();
  m_server.close();
  Settings::SetString(CUpdateCheck::kSettingUrl, url.toStdString());
  EXPECT_EQ(m_check.Check(true), kUpdateNoAnswer);
  EXPECT_FALSE(HasLastCheck());
  EXPECT_TRUE(m_check.GetWebVersion().IsZero());
}

// An ftp or file address is turned down like a missing one: Start returns false before anything
// connects, and HadNoAddress tells this case from a server that did not answer.
TEST_F(UpdateCheckTest, WithoutAnAddressNoCheckIsMade) {
  for (const char* url : {"", "ftp://127.0.0.1/version.txt", "file:///etc/hostname"}) {
    Settings::SetString(CUpdateCheck::kSettingUrl, url);
    EXPECT_FALSE(m_check.Start(true)) << url;
    EXPECT_TRUE(m_check.HadNoAddress()) << url;
    EXPECT_EQ(m_check.GetStatus(), kUpdateNoAnswer);
  }
  EXPECT_EQ(m_server.connections, 0);
}

TEST_F(UpdateCheckTest, TheAutomaticCheckAsksOnceIn28Days) {
  m_server.Answer(200, "2|6|2|x");
  Settings::SetDword("CurrentVersion", 26);
  EXPECT_EQ(m_check.Check(false), kUpdateCurrent);
  EXPECT_EQ(m_server.connections, 1);

  m_now = kNow + 3 * kDay;
  EXPECT_FALSE(m_check.Start(false));
  EXPECT_EQ(m_server.connections, 1) << "a second start within 28 days asks nothing";
  EXPECT_EQ(m_check.Check(true), kUpdateCurrent) << "forced, it always asks";
  EXPECT_EQ(m_server.connections, 2);

  // 28 days after the last check that was answered, the forced one.
  m_now = kNow + 31 * kDay - 1;
  // The forced check on day 3 stored its time, so the period ends on day 31. One second earlier
  // nothing is due; at exactly 28 days it is.
  EXPECT_FALSE(m_check.Start(false));
  m_now = kNow + 31 * kDay;
  EXPECT_EQ(m_check.Check(false), kUpdateCurrent);
  EXPECT_EQ(m_server.connections, 3);

  // A last check in the future (a clock set back) is "check now", not "never again".
  Settings::SetDword("LastCheckTime", static_cast<DWORD>(kNow + 400 * kDay));
  EXPECT_EQ(m_check.Check(false), kUpdateCurrent);
  EXPECT_EQ(m_server.connections, 4);
}

TEST_F(UpdateCheckTest, TurnedOffItStaysOffUntilANewVersionTurnsItOn) {
  m_server.Answer(200, "2|6|2|x");
  Settings::SetDword("NoUpdateCheck", 1);
  Settings::SetDword("CurrentVersion", 26);
  // No last check is stored, so the check would be due; "NoUpdateCheck" alone holds it back.
  EXPECT_FALSE(m_check.Start(false));
  EXPECT_EQ(m_check.Check(true), kUpdateCurrent) << "forced, also when turned off";

  // A program whose version mark is not stored yet turns it on again, once.
  Settings::SetDword("CurrentVersion", 25);
  // The forced check above stored the present time, which by itself would keep the automatic one
  // from being due.
  Settings::SetDword("LastCheckTime", 0);
  EXPECT_EQ(m_check.Check(false), kUpdateCurrent);
  // The default of 9 tells a stored 0 from an absent value.
  EXPECT_EQ(Settings::GetDword("NoUpdateCheck", 9), 0u);
  EXPECT_EQ(Settings::GetDword("CurrentVersion", 0), 26u);
}

// 30 days are past the 28, so the check is due. The 404 keeps the old time, and a second check at
// the same clock time connects again, which makes two connections.
TEST_F(UpdateCheckTest, AFailedCheckLeavesTheLastCheckTimeSoTheNextStartAsksAgain) {
  Settings::SetDword("CurrentVersion", 26);
  Settings::SetDword("LastCheckTime", static_cast<DWORD>(kNow - 30 * kDay));
  m_server.Answer(404, "gone");
  EXPECT_EQ(m_check.Check(false), kUpdateNoAnswer);
  EXPECT_EQ(Settings::GetDword("LastCheckTime", 0), static_cast<DWORD>(kNow - 30 * kDay));
  m_server.Answer(200, "2|6|2|x");
  EXPECT_EQ(m_check.Check(false), kUpdateCurrent);
  EXPECT_EQ(m_server.connections, 2);
}

}  // namespace
