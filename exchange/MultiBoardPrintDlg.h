#pragma once
// The Multiple-Boards Page Print dialog: the page format of a run (pages, boards per page, level
// schema, board names, solution pages), kept in the settings as the user changes it, and the
// generation of the run's boards with a busy picture, a progress text and a Stop button. On OK the boards and the
// page counts wait in the dialog for the main window to take them and print.

#include <memory>
#include <string>
#include <vector>

#include "controls/BannerResizingDialog.h"
#include "exchange/logic/MultiBoardGenerator.h"
#include "exchange/logic/MultiBoardPlan.h"

class CBoard;
class CBusyAnimation;
class CShadeButton;
class CTechHierarchy;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

class CMultiBoardPrintDlg : public CBannerResizingDialog, private IMultiBoardProgress {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 262;

  // mainBoard and hierarchy belong to the main window and must outlive the dialog.
  CMultiBoardPrintDlg(const CBoard& mainBoard, const CTechHierarchy& hierarchy, QWidget* parent = nullptr);
  ~CMultiBoardPrintDlg() override;

  // ---- What the main window takes after OK ----
  const MultiBoardSettings& GetSettings() const { return m_settings; }
  int GetSolPages() const { return m_nSolPages; }
  std::vector<std::unique_ptr<CBoard>> TakeBoards() { return std::move(m_boards); }
  const MultiBoardResult& GetLastRun() const { return m_lastRun; }

  // ---- Handlers (also for the tests) ----
  void OnBoardsPerPage(int boards);
  void OnBoardsPerSolPage(int boards);
  void OnPagesChange(int index);
  void OnAddSolutions(bool checked);
  void OnChangeName(const QString& text);
  void OnLevelSchemaChange(int index);
  void OnPrint();
  void OnStop();
  bool IsGenerating() const { return m_bGenerating; }
  // Tries per board (the tests make it small).
  void SetMaxTriesPerBoard(int tries) { m_nMaxTries = tries; }

  QComboBox* PagesCombo() const { return m_pPages; }
  QComboBox* SchemaCombo() const { return m_pSchema; }
  QCheckBox* AddSolutionsBox() const { return m_pAddSolutions; }
  CShadeButton* PageSizeButton(int boards) const;
  CShadeButton* SolutionButton(int boards) const;
  CShadeButton* PrintButton() const { return m_pPrint; }
  CShadeButton* StopButton() const { return m_pStop; }
  CShadeButton* ExitButton() const { return m_pExit; }
  QLineEdit* NameEdit() const { return m_pName; }
  QLabel* StatusLabel() const { return m_pStatus; }
  CBusyAnimation* BusyPicture() const { return m_pBusy; }

 protected:
  bool OnInitDialog() override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool OnAttempt(int place, int page, int pages) override;
  void LocalizeControls();
  void UpdatePageSizeIcons();
  void UpdateSolutionIcons();
  void SetGenerating(bool on);
  void ReportNotFound(const MultiBoardResult& run);

  const CBoard& m_mainBoard;
  const CTechHierarchy& m_hierarchy;
  MultiBoardSettings m_settings;
  std::string m_strNamePattern = MultiBoardPlan::kDefaultNamePattern;
  std::vector<std::unique_ptr<CBoard>> m_boards;
  MultiBoardResult m_lastRun;
  int m_nSolPages = 0;
  int m_nMaxTries = CMultiBoardGenerator::kMaxTriesPerBoard;
  bool m_bGenerating = false;
  bool m_bStop = false;
  bool m_bCloseAfterStop = false;
  qint64 m_nLastPumpMs = -1;

  QGroupBox* m_pSetupFrame = nullptr;
  QGroupBox* m_pPrintFrame = nullptr;
  QLabel* m_pPagesLabel = nullptr;
  QComboBox* m_pPages = nullptr;
  CShadeButton* m_pTwo = nullptr;
  CShadeButton* m_pFour = nullptr;
  CShadeButton* m_pSix = nullptr;
  CShadeButton* m_pTwelve = nullptr;
  QLabel* m_pSchemaLabel = nullptr;
  QComboBox* m_pSchema = nullptr;
  QLabel* m_pNameLabel = nullptr;
  QLineEdit* m_pName = nullptr;
  QCheckBox* m_pAddSolutions = nullptr;
  CShadeButton* m_pSolSix = nullptr;
  CShadeButton* m_pSolTwelve = nullptr;
  CShadeButton* m_pPrint = nullptr;
  CShadeButton* m_pStop = nullptr;
  QProgressBar* m_pProgress = nullptr;
  CBusyAnimation* m_pBusy = nullptr;
  QLabel* m_pStatus = nullptr;
  CShadeButton* m_pExit = nullptr;
};
