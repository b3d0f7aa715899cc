#pragma once
// The window of special generation: the criteria, Start and Stop of the run, the sorted results,
// Import Board into the main window and Export of results to text files. The run itself is
// CSpecialGeneration; this window only shows and collects, and pumps events between attempts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/BannerResizingDialog.h"
#include "exchange/logic/TechniqueBoardSearch.h"

class CBoard;
class CShadeButton;
class CTechHierarchy;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTreeWidget;

class CSpecialBoardGenDlg : public CBannerResizingDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 214;

  explicit CSpecialBoardGenDlg(QWidget* parent = nullptr);
  ~CSpecialBoardGenDlg() override;

  // Runs the dialog modally over the main board; true when a result was imported into it.
  static bool Run(QWidget* parent, CBoard& board, const std::string& drive, const std::string& dir,
                  CTechHierarchy& hierarchy);

  void OnStart();
  void OnStop();
  void OnTechniqueChange();
  void OnSortChange();
  void OnSelectionChange();
  void OnSelectAll();
  void OnUnselectAll();
  void OnImportBoard();
  void OnExport();

  // The criteria as the controls give them; false (after a message) when one is not valid.
  bool ReadCriteria(SpecialCriteria& criteria);
  bool IsRunning() const { return m_bRunning; }
  // The results in the order the list shows them.
  const std::vector<SpecialResult>& Rows() const { return m_rows; }
  // The result number of the row last chosen by click or keyboard; -1 for none.
  int ChosenResult() const { return m_nChosenResult; }
  const CSpecialGeneration& Generation() const { return m_run; }

  QComboBox* TechniqueCombo() const { return m_pTechnique; }
  QComboBox* BoardsCombo() const { return m_pBoards; }
  QComboBox* AttemptsCombo() const { return m_pAttempts; }
  QComboBox* MinLevelCombo() const { return m_pMinLevel; }
  QComboBox* MaxLevelCombo() const { return m_pMaxLevel; }
  QComboBox* MinOccurrenceCombo() const { return m_pMinOccurrence; }
  QComboBox* ChainCombo() const { return m_pChain; }
  QLabel* ChainLabel() const { return m_pChainLabel; }
  QComboBox* SortTypeCombo() const { return m_pSortType; }
  QComboBox* SortKeyCombo() const { return m_pSortKey; }
  QTreeWidget* ResultsList() const { return m_pResults; }
  QProgressBar* ProgressBar() const { return m_pProgress; }
  QLabel* CounterLabel() const { return m_pCounter; }
  CShadeButton* StartButton() const { return m_pStart; }
  CShadeButton* StopButton() const { return m_pStop; }
  CShadeButton* SelectAllButton() const { return m_pSelectAll; }
  CShadeButton* UnselectAllButton() const { return m_pUnselectAll; }
  CShadeButton* ImportButton() const { return m_pImport; }
  CShadeButton* ExportButton() const { return m_pExport; }
  CShadeButton* CancelButton() const { return m_pCancel; }

  // Set by the opener before the dialog runs; not owned.
  CBoard* m_pBoard = nullptr;
  CTechHierarchy* m_pHierarchy = nullptr;
  int m_nWordoku = 0;
  std::string m_strDrive;
  std::string m_strDirectory;

  // The export dialogs, when the program has them: one board (the main board holding the
  // result), or the list of boards with the last run's criteria. Unset, Export stays disabled.
  std::function<void(CBoard& board, int viewMode, const std::string& drive, const std::string& dir)> m_exportSingle;
  std::function<void(std::vector<std::unique_ptr<CBoard>>& boards, int viewMode, const std::string& drive,
                     const std::string& dir, const SpecialCriteria& criteria)>
      m_exportList;
  // Called after every attempt of a run (tests stop or close the dialog from here).
  std::function<void(int attempt)> m_onAttempt;

 protected:
  bool OnInitDialog() override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LocalizeControls();
  void FillCombos();
  void SetRunning(bool running);
  void ShowRows();
  void UpdateRowButtons();
  std::vector<int> SelectedRows() const;
  const SpecialResult* ResultOf(int resultNumber) const;
  bool LoadResultBoard(const SpecialResult& row);
  void ExportSingleBoard();
  void ExportMultiplesBoard(const std::vector<int>& rows);

  QGroupBox* m_pCriteriaGroup = nullptr;
  QGroupBox* m_pResultsGroup = nullptr;
  QLabel* m_pTechniqueLabel = nullptr;
  QLabel* m_pBoardsLabel = nullptr;
  QLabel* m_pAttemptsLabel = nullptr;
  QLabel* m_pMinLevelLabel = nullptr;
  QLabel* m_pMaxLevelLabel = nullptr;
  QLabel* m_pMinOccurrenceLabel = nullptr;
  QLabel* m_pChainLabel = nullptr;
  QLabel* m_pNote = nullptr;
  QLabel* m_pSortTypeLabel = nullptr;
  QLabel* m_pSortKeyLabel = nullptr;
  QLabel* m_pCounter = nullptr;
  QComboBox* m_pTechnique = nullptr;
  QComboBox* m_pBoards = nullptr;
  QComboBox* m_pAttempts = nullptr;
  QComboBox* m_pMinLevel = nullptr;
  QComboBox* m_pMaxLevel = nullptr;
  QComboBox* m_pMinOccurrence = nullptr;
  QComboBox* m_pChain = nullptr;
  QComboBox* m_pSortType = nullptr;
  QComboBox* m_pSortKey = nullptr;
  QProgressBar* m_pProgress = nullptr;
  QTreeWidget* m_pResults = nullptr;
  CShadeButton* m_pStart = nullptr;
  CShadeButton* m_pStop = nullptr;
  CShadeButton* m_pUnselectAll = nullptr;
  CShadeButton* m_pSelectAll = nullptr;
  CShadeButton* m_pCancel = nullptr;
  CShadeButton* m_pExport = nullptr;
  CShadeButton* m_pImport = nullptr;

  CSpecialGeneration m_run;
  std::vector<SpecialResult> m_rows;
  int m_nChosenResult = -1;
  int m_nBoardSize = 9;
  int m_nViewMode = 0;
  bool m_bRunning = false;
  // A close asked for during a run: the result to end with once the run has stopped.
  int m_nPendingResult = -1;
};
