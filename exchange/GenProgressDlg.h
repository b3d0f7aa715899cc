#pragma once
// The small window that the generation for a level shows while it searches: the try number, the
// level of the last board rated, a bar over the tries, and a button that stops the search after
// the try in hand. The generator owns it while it runs.

#include "controls/BannerDialog.h"
#include "engine/Host.h"

class CShadeButton;
class QLabel;
class QLineEdit;
class QProgressBar;

class CGenProgressDlg : public CBannerDialog, public IGenerationProgress {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 257;

  explicit CGenProgressDlg(QWidget* parent = nullptr);
  ~CGenProgressDlg() override;

  // Makes the window ready (the caller shows it).
  bool Create();
  void SetRange(int low, int high) override;
  // The try number and the level found; a level below 1 means the try gave no solved board.
  void SetProgress(int attempt, int level);
  void Update(int attempt, int level) override { SetProgress(attempt, level); }
  bool IsAborted() const override { return m_bAbort; }
  void Destroy();

  CShadeButton* StopButton() const { return m_pStop; }
  QLineEdit* AttemptEdit() const { return m_pAttempt; }
  QLineEdit* LevelEdit() const { return m_pLevel; }
  QProgressBar* ProgressBar() const { return m_pProgress; }

 public slots:
  void OnAbort();

 protected:
  bool OnInitDialog() override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void SetTexts();

  CShadeButton* m_pStop = nullptr;
  QProgressBar* m_pProgress = nullptr;
  QLabel* m_pAttemptLabel = nullptr;
  QLineEdit* m_pAttempt = nullptr;
  QLabel* m_pLevelLabel = nullptr;
  QLineEdit* m_pLevel = nullptr;
  bool m_bAbort = false;
};
