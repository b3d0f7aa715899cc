#pragma once
// The splash window of start-up: the product picture and the author line for six seconds, or until
// a click once the update check has run. Its first timer tick starts the automatic update check,
// which runs while the event loop goes on; the seconds count on a monotonic clock from the moment
// the window is set up, so a slow check only delays the closing.

#include <QElapsedTimer>
#include <functional>

#include "controls/BannerDialog.h"

class CUpdateCheck;
class QLabel;

class CSplashDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 237;
  static constexpr int kTickMs = 200;
  static constexpr int kCountdownOpen = 99;

  // check may be null (no update check at start).
  explicit CSplashDlg(CUpdateCheck* check, QWidget* parent = nullptr);
  ~CSplashDlg() override;

  // Above 0 while the splash is up; 0 once it has closed.
  int GetCountdown() const { return m_nCountdown; }
  bool IsCheckPending() const { return m_bCheckPending; }
  bool IsCheckRunning() const { return m_bCheckRunning; }
  bool IsTimerRunning() const { return m_nTimerId != 0; }
  // The milliseconds of a monotonic clock (the tests turn it by hand).
  void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
  // One timer tick.
  void OnTimer();
  // A click into the window.
  void OnLButtonDown();

 signals:
  void closed();

 protected:
  bool OnInitDialog() override;
  // Starts the tick timer; 0 when it cannot be had (the tests make it fail).
  virtual int StartTickTimer();
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void StartCheck();
  void CloseIfDue();
  void CloseSplash();

  CUpdateCheck* m_pCheck;
  std::function<qint64()> m_clock;
  qint64 m_nStartMs = 0;
  int m_nCountdown = kCountdownOpen;
  int m_nTimerId = 0;
  bool m_bThreeSeconds = false;
  bool m_bSixSeconds = false;
  bool m_bCheckPending = true;
  bool m_bCheckRunning = false;
  QLabel* m_pPicture = nullptr;
  QLabel* m_pAuthor = nullptr;
};
