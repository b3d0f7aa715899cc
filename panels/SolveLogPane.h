#pragma once
// The third pane beside the board: how often each technique was applied in the last logical solve
// of the main window's solver, and every step of it with a sentence; Store Log writes the solve
// log and shows it.

#include <QWidget>
#include <string>

class CBoard;
class CBoardSolver;
class CSolveStats;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QTreeWidget;

class CSolveLogPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 207;
  static constexpr int kInitialColumnWidth = 50;

  explicit CSolveLogPane(QWidget* parent = nullptr);
  ~CSolveLogPane() override;

  // The label of the pane's tab beside the board.
  static QString TabText();
  // Sets every text of the pane in the current language; the list columns are made once and only
  // recaptioned afterwards.
  void Localize();
  // Brings both lists in line with the solver's statistics; shown statistics lose their valid flag.
  void Update();
  void FillStatistics();
  int AddStatisticsRow(int row, int techniqueId, int count);
  void FillStepLog();
  // The sentence of one logged step in the board's view mode (fallback for steps without one).
  std::string DescribeStep(const CSolveStats& stats, int step, const std::string& fallback) const;
  static int MaskToDigitList(unsigned mask, int* digits, int N);
  // Writes the solve log of the board and the solver's last solve; false when it could not.
  bool WriteSolveLog() const;
  // Writes the solve log and shows it in the log viewer, whether or not it could be written.
  void OnStoreLog();
  // The path that Store Log writes and shows.
  static std::string SolveLogPath();

  QTreeWidget* StatisticsList() const { return m_pStatistics; }
  QTreeWidget* StepLogList() const { return m_pStepLog; }
  QPushButton* StoreLogButton() const { return m_pStoreLog; }

  // Set by the main dialog, not owned. The step log is filled only while the main window has its
  // board view.
  CBoardSolver* m_pSolver = nullptr;
  CBoard* m_pBoard = nullptr;
  bool m_bHasBoardView = true;

 protected:
  // Enter and Escape must not reach the main dialog through a pane.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static void SizeColumns(QTreeWidget* list);
  void ShowNoData(QTreeWidget* list);

  QTreeWidget* m_pStepLog = nullptr;
  QTreeWidget* m_pStatistics = nullptr;
  QGroupBox* m_pStatisticsGroup = nullptr;
  QGroupBox* m_pStepLogGroup = nullptr;
  QPushButton* m_pStoreLog = nullptr;
};
