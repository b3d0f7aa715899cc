#pragma once
// Reads boards written as text, from a file that the user picks or from the clipboard, lists
// them, and either copies one into the main window's board (Import Selected Board) or solves
// several of them in a batch whose report can be viewed at once. The reading and the batch run
// are plain code (ImportScanner, BatchRun); this window only shows and collects.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "controls/BannerDialog.h"
#include "exchange/logic/ImportScanner.h"

class CBoard;
class CBoardSolver;
class CFontListBox;
class CShadeButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimerEvent;

class CImportBoardDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 229;
  static constexpr int kStartDelayMs = 100;
  static constexpr const char* kClipboardFile = "Clipboard.txt";
  enum Source : int { kSourceFile = 0, kSourceClipboard = 1 };

  explicit CImportBoardDlg(QWidget* parent = nullptr);
  ~CImportBoardDlg() override;

  void OnBrowse();
  // Writes the clipboard's text to the staging file, saying so when it cannot; the boards are read
  // from the text itself.
  bool CreateBoardFileFromClipboard(const std::string& path, const std::string& text);
  // Reads the file once and lists its boards.
  bool LoadBoardFile(const std::string& path);
  // Lists the boards of a text; false (and the list unchanged) when it holds none.
  bool LoadBoardText(const std::string& text);
  void FillList();
  void OnSelChange();
  void OnSelectAll();
  void OnUnselectAll();
  void OnImportSelectedBoard();
  void OnBatchProcessing();
  void OnViewResults();

  // Runs the dialog modally over the main window's board and solver; true when a board was
  // imported into board.
  static bool Run(QWidget* parent, CBoard& board, CBoardSolver& solver, const std::string& drive,
                  const std::string& dir, int source, int assignmentType);

  int BoardCount() const { return static_cast<int>(m_boards.size()); }
  const std::vector<CImportedBoard>& Boards() const { return m_boards; }
  bool IsBatchRunning() const { return m_bBatchRunning; }
  std::string BatchFilePath() const;

  CFontListBox* BoardList() const { return m_pList; }
  QLineEdit* CountEdit() const { return m_pCount; }
  QLineEdit* IndexEdit() const { return m_pIndex; }
  QLineEdit* SelectedEdit() const { return m_pSelected; }
  QLabel* RefusedLabel() const { return m_pRefused; }
  QProgressBar* ProgressBar() const { return m_pProgress; }
  CShadeButton* BrowseButton() const { return m_pBrowse; }
  CShadeButton* ImportButton() const { return m_pImport; }
  CShadeButton* BatchButton() const { return m_pBatch; }
  CShadeButton* ViewResultsButton() const { return m_pViewResults; }
  CShadeButton* SelectAllButton() const { return m_pSelectAll; }
  CShadeButton* UnselectAllButton() const { return m_pUnselectAll; }
  CShadeButton* CancelButton() const { return m_pCancel; }

  // Set by the caller before the dialog runs; not owned.
  CBoardSolver* m_pBoardSolver = nullptr;
  CBoard* m_pBoard = nullptr;
  int m_nSource = kSourceFile;
  std::string m_strDrive;
  std::string m_strDirectory;
  int m_nWordokuAssignmentType = 0;

  // What stands in for the file dialog (returns the chosen path, empty for Cancel), the
  // clipboard (false when it cannot be read) and the results window; tests replace them.
  std::function<QString(QWidget* parent)> m_chooseFile;
  std::function<bool(std::string& text)> m_readClipboard;
  std::function<void(const std::string& path)> m_showResults;
  // The batch run's clock; empty for the steady clock.
  std::function<unsigned()> m_batchTicks;
  // Tests: called on the window's thread as each board of a batch is written (k from 1).
  std::function<void(int k)> m_onBatchBoard;

 protected:
  bool OnInitDialog() override;
  void timerEvent(QTimerEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LocalizeControls();
  void SetBatchRunning(bool running);
  std::vector<int> SelectedRows() const;
  std::string ProgramFile(const char* name) const;

  CFontListBox* m_pList = nullptr;
  QProgressBar* m_pProgress = nullptr;
  CShadeButton* m_pBrowse = nullptr;
  CShadeButton* m_pImport = nullptr;
  CShadeButton* m_pBatch = nullptr;
  CShadeButton* m_pViewResults = nullptr;
  CShadeButton* m_pUnselectAll = nullptr;
  CShadeButton* m_pSelectAll = nullptr;
  CShadeButton* m_pCancel = nullptr;
  QGroupBox* m_pSelectionGroup = nullptr;
  QGroupBox* m_pSingleGroup = nullptr;
  QGroupBox* m_pBatchGroup = nullptr;
  QLabel* m_pCountLabel = nullptr;
  QLabel* m_pIndexLabel = nullptr;
  QLabel* m_pSelectedLabel = nullptr;
  QLineEdit* m_pCount = nullptr;
  QLineEdit* m_pIndex = nullptr;
  QLineEdit* m_pSelected = nullptr;
  QLabel* m_pRefused = nullptr;
  int m_nTimerId = 0;
  bool m_bBatchRunning = false;
  std::vector<CImportedBoard> m_boards;
};
