#pragma once
// The update check: asks the address in the "UpdateCheckUrl" setting for the version file
// ("major|minor|build|text"), at most once every 28 days at start unless turned off, or at once
// when forced. The request runs on Qt Network while the event loop goes on, and the whole of it
// (connection, headers and body) is bounded by ten seconds. The answer stays in this object, where
// the main window and the update information dialog read it.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "app/logic/UpdateRules.h"

class QNetworkAccessManager;
class QNetworkReply;

class CUpdateCheck : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeoutMs = 10000;
  static constexpr const char* kSettingUrl = "UpdateCheckUrl";

  explicit CUpdateCheck(QObject* parent = nullptr);
  ~CUpdateCheck() override;

  // Starts a check when one is due; false when none is made (not due, turned off, no usable
  // address), and finished() then never comes. The status becomes kUpdateNoAnswer at once.
  bool Start(bool force);
  // Start, then waits for the end while the event loop runs; the status.
  int Check(bool force);
  bool IsRunning() const { return m_bRunning; }
  // Whether the system reports a network connection: the rule of the Check for Update command.
  // When no backend can tell, the answer is yes; a check that nothing answers ends by itself.
  static bool SystemReportsConnection();

  int GetStatus() const { return m_nStatus; }
  ProgramVersion GetOwnVersion() const { return m_ownVersion; }
  ProgramVersion GetWebVersion() const { return m_webVersion; }
  const std::string& GetReplyText() const { return m_strReplyText; }
  // The last Start found no address (or one that is not http or https) to ask.
  bool HadNoAddress() const { return m_bNoAddress; }

  // For the tests: the time-out, and the calendar clock in seconds.
  void SetTimeoutMs(int ms) { m_nTimeoutMs = ms; }
  void SetClock(std::function<std::int64_t()> clock) { m_clock = std::move(clock); }

 signals:
  void finished(int status);

 private:
  void OnReadyRead();
  void OnReplyFinished();
  void OnTimeout();
  void End(int status);

  QNetworkAccessManager* m_pManager = nullptr;
  QPointer<QNetworkReply> m_pReply;
  QTimer m_timeout;
  QByteArray m_body;
  std::function<std::int64_t()> m_clock;
  std::int64_t m_nCheckTime = 0;
  int m_nTimeoutMs = kTimeoutMs;
  bool m_bRunning = false;
  bool m_bTimedOut = false;
  bool m_bNoAddress = false;
  int m_nStatus = kUpdateNoAnswer;
  ProgramVersion m_ownVersion = UpdateRules::kOwnVersion;
  ProgramVersion m_webVersion;
  std::string m_strReplyText;
};
