#pragma once
// The window of the off-line run: the run's parameters, how many boards are written, a bar, and a
// click anywhere in it (or closing it) stops the run after the board in hand.

#include <string>

#include "controls/BannerDialog.h"
#include "exchange/logic/OffLineGeneratorProgress.h"

class QLineEdit;
class QProgressBar;

class COffLineGenDlg : public CBannerDialog, public IOffLineProgress {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 259;

  explicit COffLineGenDlg(QWidget* parent = nullptr);
  ~COffLineGenDlg() override;

  void SetParameters(int count, int type, int size, int level, int style, int format,
                     const std::string& outputPath) override;
  void SetProgress(int done) override;
  bool IsAborted() const override { return m_bAbort; }

  // The name a format is shown with; empty for a format without one.
  static QString FormatName(int format);

  // Read by tests.
  QLineEdit* BoardTypeEdit() const { return m_pType; }
  QLineEdit* SizeEdit() const { return m_pSize; }
  QLineEdit* LevelEdit() const { return m_pLevel; }
  QLineEdit* StyleEdit() const { return m_pStyle; }
  QLineEdit* FormatEdit() const { return m_pFormat; }
  QLineEdit* PathEdit() const { return m_pPath; }
  QLineEdit* ProgressEdit() const { return m_pProgressText; }
  QProgressBar* ProgressBar() const { return m_pProgress; }

 protected:
  bool OnInitDialog() override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnClick();

  QLineEdit* m_pType = nullptr;
  QLineEdit* m_pSize = nullptr;
  QLineEdit* m_pLevel = nullptr;
  QLineEdit* m_pStyle = nullptr;
  QLineEdit* m_pFormat = nullptr;
  QLineEdit* m_pPath = nullptr;
  QLineEdit* m_pProgressText = nullptr;
  QProgressBar* m_pProgress = nullptr;
  int m_nCount = 0;
  bool m_bAbort = false;
};
