/*
 * Fetches a short version text from the web address in the settings and compares it with the
 * program's own version, one request at a time. Start decides whether a check is due and sends the
 * request, and OnReadyRead collects the body. A full body, a timeout and a normal end all lead to
 * OnReplyFinished, which judges the reply and lets End publish the status. Check wraps this in a
 * local event loop for callers that want to wait.
 */
#include "app/UpdateCheck.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "engine/Registry.h"

namespace {

constexpr const char* kSettingNoUpdateCheck = "NoUpdateCheck";
constexpr const char* kSettingCurrentVersion = "CurrentVersion";
constexpr const char* kSettingLastCheckTime = "LastCheckTime";
constexpr const char* kClientName = "TavruneSudoku";

}  // namespace

CUpdateCheck::CUpdateCheck(QObject* parent) : QObject(parent), m_pManager(new QNetworkAccessManager(this)) {
  m_clock = [] { return static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch()); };
  m_timeout.setSingleShot(true);
  connect(&m_timeout, &QTimer::timeout, this, &CUpdateCheck::OnTimeout);
}

CUpdateCheck::~CUpdateCheck() {
  if (m_pReply) {
    // Disconnected first because abort emits finished at once, which would call back into an
    // object being destroyed.
    m_pReply->disconnect(this);
    m_pReply->abort();
  }
}

bool CUpdateCheck::Start(bool force) {
  if (m_bRunning) return false;
  // Stays the result when nothing is sent, so Check returns it for a check that is not due or has
  // no usable address.
  m_nStatus = kUpdateNoAnswer;
  m_bNoAddress = false;

  DWORD noUpdateCheck = Settings::GetDword(kSettingNoUpdateCheck, 0);
  const DWORD currentVersion = Settings::GetDword(kSettingCurrentVersion, 0);
  if (currentVersion < static_cast<DWORD>(UpdateRules::kCurrentVersionMark)) {
    // A new version of the program turns the automatic check on again, once.
    Settings::SetDword(kSettingNoUpdateCheck, 0);
    noUpdateCheck = 0;
    Settings::SetDword(kSettingCurrentVersion, UpdateRules::kCurrentVersionMark);
  }
  const std::int64_t now = m_clock();
  const std::int64_t last = Settings::GetDword(kSettingLastCheckTime, 0);
  if (!UpdateRules::IsCheckDue(force, noUpdateCheck != 0, last, now)) return false;

  const std::string address = Settings::GetString(kSettingUrl, "");
  if (!UpdateRules::IsWebLink(address)) {
    m_bNoAddress = true;
    return false;
  }
  m_ownVersion = UpdateRules::kOwnVersion;
  m_webVersion = ProgramVersion{};
  m_strReplyText.clear();
  m_nCheckTime = now;

  QNetworkRequest request{QUrl(QString::fromStdString(address))};
  request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kClientName));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setRawHeader("Pragma", "no-cache");
  request.setRawHeader("Cache-Control", "no-cache");
  m_body.clear();
  m_bTimedOut = false;
  m_bRunning = true;
  m_pReply = m_pManager->get(request);
  connect(m_pReply, &QNetworkReply::readyRead, this, &CUpdateCheck::OnReadyRead);
  connect(m_pReply, &QNetworkReply::finished, this, &CUpdateCheck::OnReplyFinished);
  // One bound for the whole request, not a pause between two packets.
  m_timeout.start(m_nTimeoutMs);
  return true;
}

// Only a definite Disconnected gives false; an unknown state or a system without a backend counts
// as connected. The backend is loaded once, on the first call.
bool CUpdateCheck::SystemReportsConnection() {
  static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  const QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

int CUpdateCheck::Check(bool force) {
  if (!Start(force)) return m_nStatus;
  QEventLoop loop;
  connect(this, &CUpdateCheck::finished, &loop, &QEventLoop::quit);
  // If the request has already ended inside Start, finished will not come again and the loop would
  // never quit.
  if (m_bRunning) loop.exec();
  return m_nStatus;
}

void CUpdateCheck::OnReadyRead() {
  if (!m_pReply) return;
  // Only what still fits is read: with a limit of 512 and 500 bytes held, 12 more are taken.
  const qint64 room = static_cast<qint64>(UpdateRules::kMaxReplyBytes) - m_body.size();
  if (room > 0) m_body += m_pReply->read(room);
  // The reply is read once, 512 bytes at most; what follows is not waited for.
  if (m_body.size() >= static_cast<qsizetype>(UpdateRules::kMaxReplyBytes)) m_pReply->abort();
}

void CUpdateCheck::OnTimeout() {
  if (!m_pReply) return;
  // Set before abort, which runs OnReplyFinished before it returns.
  m_bTimedOut = true;
  m_pReply->abort();
}

void CUpdateCheck::OnReplyFinished() {
  QNetworkReply* reply = m_pReply;
  if (!reply) return;
  m_timeout.stop();
  // Fetches bytes that arrived without a readyRead of their own; after a timeout the body is not
  // used.
  if (!m_bTimedOut) OnReadyRead();
  const bool full = m_body.size() >= static_cast<qsizetype>(UpdateRules::kMaxReplyBytes);
  const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A body cut off at the limit ends with a cancel error caused by our own abort, so full counts
  // as success; the HTTP status must still be 2xx.
  const bool ok = !m_bTimedOut && (reply->error() == QNetworkReply::NoError || full) && http >= 200 && http < 300;
  reply->deleteLater();
  m_pReply = nullptr;

  UpdateReply parsed;
  if (!ok || !UpdateRules::ParseReply(m_body.toStdString(), &parsed)) {
    // No answer: the next start asks again.
    End(kUpdateNoAnswer);
    return;
  }
  m_webVersion = parsed.Version();
  m_strReplyText = parsed.strText;
  // Stores when the check began, and only after a readable reply, so a failed one does not put off
  // the next.
  Settings::SetDword(kSettingLastCheckTime, static_cast<DWORD>(m_nCheckTime));
  End(UpdateRules::Compare(m_webVersion, m_ownVersion));
}

void CUpdateCheck::End(int status) {
  m_nStatus = status;
  // Cleared before the signal, so a receiver of finished can call Start again.
  m_bRunning = false;
  emit finished(status);
}
