#include "app/SplashDlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "app/UpdateCheck.h"
#include "app/logic/Product.h"
#include "controls/Icons.h"
#include "engine/Language.h"

namespace {

constexpr int kPictureSize = 256;

}  // namespace

CSplashDlg::CSplashDlg(CUpdateCheck* check, QWidget* parent) : CBannerDialog(kTemplateId, parent), m_pCheck(check) {
  static QElapsedTimer monotonic;
  if (!monotonic.isValid()) monotonic.start();
  m_clock = [] { return monotonic.elapsed(); };
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  QWidget* body = GetBody();
  m_pPicture = new QLabel(body);
  m_pPicture->setProperty("controlId", 1006);
  m_pPicture->setAlignment(Qt::AlignCenter);
  m_pAuthor = new QLabel(body);
  m_pAuthor->setProperty("controlId", 2261);
  m_pAuthor->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(m_pPicture);
  layout->addWidget(m_pAuthor);
  // Clicks on the picture or the text count as clicks on the window.
  m_pPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pAuthor->setAttribute(Qt::WA_TransparentForMouseEvents);
}

CSplashDlg::~CSplashDlg() {
  if (m_nTimerId != 0) killTimer(m_nTimerId);
}

bool CSplashDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pPicture->setPixmap(TavruneIconPixmap(kIconProduct, kPictureSize));
  SetBannerTitle(QString::fromStdString(LoadText(str::kWelcomeTo) + " " + kProductText + "...."));
  m_pAuthor->setText(QString::fromStdString(LoadText(str::kDevelopedByHarlox)));
  m_nStartMs = m_clock();
  m_nTimerId = StartTickTimer();
  if (m_nTimerId == 0) {
    // Without a timer nothing would ever tick: the check runs now and the splash goes as soon as
    // it ends, so that start-up never waits for a tick that cannot come.
    m_bThreeSeconds = m_bSixSeconds = true;
    StartCheck();
    CloseIfDue();
  }
  return true;
}

int CSplashDlg::StartTickTimer() { return startTimer(kTickMs); }

void CSplashDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_nTimerId) {
    OnTimer();
    return;
  }
  CBannerDialog::timerEvent(event);
}

void CSplashDlg::StartCheck() {
  if (!m_bCheckPending) return;
  m_bCheckPending = false;
  if (!m_pCheck) return;
  connect(
      m_pCheck, &CUpdateCheck::finished, this,
      [this] {
        m_bCheckRunning = false;
        CloseIfDue();
      },
      Qt::SingleShotConnection);
  m_bCheckRunning = m_pCheck->Start(false);
}

void CSplashDlg::OnTimer() {
  if (m_nCountdown == 0) return;
  StartCheck();
  CloseIfDue();
}

void CSplashDlg::CloseIfDue() {
  if (m_nCountdown == 0) return;
  const qint64 seconds = (m_clock() - m_nStartMs) / 1000;
  if (seconds >= 3) m_bThreeSeconds = true;
  if (seconds >= 6) m_bSixSeconds = true;
  if (m_bThreeSeconds && m_bSixSeconds && !m_bCheckRunning) CloseSplash();
}

void CSplashDlg::OnLButtonDown() {
  // Only once the check has run: before that the click would cut the check short.
  if (m_bCheckPending || m_bCheckRunning) return;
  CloseSplash();
}

void CSplashDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDown();
  event->accept();
}

void CSplashDlg::CloseSplash() {
  if (m_nCountdown == 0) return;
  if (m_nTimerId != 0) killTimer(m_nTimerId);
  m_nTimerId = 0;
  m_nCountdown = 0;
  hide();
  emit closed();
}

void CSplashDlg::closeEvent(QCloseEvent* event) {
  // The window manager's close is a click.
  event->ignore();
  OnLButtonDown();
}

void CSplashDlg::reject() { OnLButtonDown(); }
