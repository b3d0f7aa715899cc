#pragma once
// The program's main window: it owns the window's board, solver and hint work block, hosts the
// board view beside a tab widget of the three solving panes, and turns every menu item, Ctrl key
// and button into an operation of the view followed by a short-lived status text.

#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/TavruneView.h"
#include "app/logic/MainMenu.h"
#include "app/logic/StatusText.h"
#include "app/logic/WindowPlacement.h"
#include "panels/BoardInfoPane.h"
#include "panels/HintInfoPane.h"

class CBoard;
class CBoardPrinter;
class CBoardSolver;
class CMultiBoardPrintDlg;
class CUpdateCheck;
class CSolveStep;
class QAction;
class QDialog;
class QLabel;
class CSudokuAnimation;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class CSolveLogPane;
class CBoardInfoPane;
class CHintInfoPane;
class QToolButton;
class CValueButtonBar;

class CTavruneDlg : public QMainWindow, public CTavruneViewOwner, public CHintPaneOwner, public CBoardInfoPaneOwner {
  Q_OBJECT

 public:
  static constexpr int kTimerPeriodMs = 1000;
  // Width of the pane column where the layout puts the splitter before the user moves it.
  static constexpr int kTemplatePaneWidth = 320;
  static constexpr int kSplitterRange = 2000;
  static constexpr int kStatusPane1Width = 250;
  static constexpr int kTabBoard = 0;
  static constexpr int kTabHint = 1;
  static constexpr int kTabSolveLog = 2;
  // The cell size at which the pencil marks of a 16x16 board can be read; the window grows
  // towards it when the screen has room.
  static constexpr int kReadableCellSize16 = 44;

  explicit CTavruneDlg(QWidget* parent = nullptr);
  ~CTavruneDlg() override;

  // Builds the window; false when the board or the solver could not be made.
  bool OnInitDialog();

  // ---- Commands ----
  // Runs a menu or accelerator command unless its update rule disables it now.
  void OnCommand(unsigned id);
  void OnValueButton(unsigned id, bool altHeld);
  void GenerateBoard(int level, int style);
  void UpdateTitleAndMode();
  CommandUi GetCommandUi(unsigned id) const;

  // ---- Language ----
  void ApplyLanguage(unsigned menuId, const std::string& languageName);
  void ReloadControlTexts();

  // ---- Status ----
  void SetStatusText(const std::string& text, int life, bool refresh);
  void SetStatusText2(const std::string& text1, const std::string& text2, int life, bool refresh);
  // One tick of the one-second timer.
  void OnTimer();

  // ---- Layout ----
  void OnSplitterMoved(int offset);
  int GetSplitterOffset() const;
  bool SaveWindowPlacement();
  bool RestoreWindowPlacement();
  // What closing the window saves: the splitter and the placement; the timer stops.
  void SaveLayoutOnClose();

  // Brings the three panes in line with the board and the solver.
  virtual void RefreshPanes();

  // ---- The view's owner ----
  CBoard* GetViewBoard() override { return m_pBoard.get(); }
  CBoardSolver* GetViewSolver() override { return m_pBoardSolver.get(); }
  CSolveStep* GetViewSolveStep() override { return m_pSolveStep.get(); }
  void UpdateTabPages() override;
  // Refreshes the panes and brings forward the tab of what the board shows; commands that
  // complete a solve, a hint or a new board end with it.
  void ChooseTab();
  void CopyBoardToClipboard() override;
  void SetStatusText(const std::string& text, int life) override { SetStatusText(text, life, false); }
  void NewBoard() override;
  bool IsMultiBoardPrint() const override { return m_bMultiBoardPrint != 0; }
  int GetBoardsPerPage() const override { return m_nBoardsPerPage; }
  int GetBoardsPerSolPage() const override { return m_nBoardsPerSolPage; }
  int GetBoardPages() const override { return m_nBoardPages; }
  const CBoard* GetPrintBoard(int nIndex) const override;

  // ---- Printing ----
  // Print Board: the print dialog, then the pages of a single board or of the multi-board run in
  // hand; multi-board mode always ends with it.
  void PrintBoard();
  void OnPrintPreview();
  void OnMultiBoardPrint();
  CBoardPrinter* GetPrinter() const { return m_pPrinter; }

  // ---- Help ----
  // The update check of the application; without one the window makes its own.
  void SetUpdateCheck(CUpdateCheck* check) { m_pUpdateCheck = check; }
  CUpdateCheck* GetUpdateCheck();
  // Check for Update: the update information dialog, which checks at once.
  void OnCheckForUpdate();
  void OnAbout();
  // Seam for the tests: how a Help dialog runs instead of modally.
  void SetHelpDialogRunner(std::function<int(QDialog&)> run) { m_runHelpDlg = std::move(run); }
  // Seam for the tests: what the window asks whether the system reports a connection.
  void SetConnectionProbe(std::function<bool()> probe) { m_connected = std::move(probe); }
  // Seams for the tests: where Print Board sends the pages instead of the print dialog, and how the
  // multi-board dialog runs instead of modally.
  void SetPrintOverride(std::function<void(CBoardPrinter&)> print) { m_printOverride = std::move(print); }
  void SetMultiBoardDialogRunner(std::function<int(CMultiBoardPrintDlg&)> run) { m_runMultiBoardDlg = std::move(run); }
  void OnHistoryChanged() override;

  // ---- Long operations ----
  // True while a command that changes the board is under way (searches and generation pump
  // messages, dialogs over the board run their own loop) or while brute force runs. Every command
  // that changes the board is disabled then; windows that add such commands ask here as well.
  bool IsLongOperationRunning() const override;
  static bool ChangesBoard(unsigned id);
  // Marks a long operation for as long as it lives.
  class CLongOperation {
   public:
    explicit CLongOperation(CTavruneDlg& dialog);
    ~CLongOperation();
    CLongOperation(const CLongOperation&) = delete;
    CLongOperation& operator=(const CLongOperation&) = delete;

   private:
    CTavruneDlg& m_dialog;
  };

  // ---- The hint pane's owner ----
  const CBoard* GetHintBoard() const override { return m_pView ? m_pBoard.get() : nullptr; }
  const CSolveStep* GetHintStep() const override { return m_pSolveStep.get(); }
  CBoard* GetInfoBoard() const override { return m_pView ? m_pBoard.get() : nullptr; }

  // ---- For tests and the panes ----
  CTavruneView* GetView() const { return m_pView; }
  CBoard* GetBoard() const { return m_pBoard.get(); }
  CBoardSolver* GetBoardSolver() const { return m_pBoardSolver.get(); }
  const CStatusText& GetStatus() const { return m_status; }
  CBoardInfoPane* GetBoardInfoPane() const { return m_pBoardInfoPane; }
  CHintInfoPane* GetHintPane() const { return m_pHintPane; }
  CSolveLogPane* GetSolveLogPane() const { return m_pSolveLogPane; }
  // Puts the board's name and description into the second pane of the status bar; at once while
  // the user types, with the next paint when the panes are refreshed.
  void ShowNameDescription(bool repaintNow = true) override;
  QAction* GetAction(unsigned id) const;
  QMenu* GetPopup(int index) const;
  QTabWidget* GetTabs() const { return m_pTabs; }
  QSplitter* GetSplitter() const { return m_pSplitter; }
  QPushButton* GetValueButton(int k) const;
  QPushButton* GetModeButton() const { return m_pModeButton; }
  QPushButton* GetButton(unsigned id) const;
  int GetTimerId() const { return m_nTimerId; }
  bool IsAnimationRunning() const;
  CSudokuAnimation* GetAnimation() const { return m_pAnimation; }
  const std::string& GetProgramDirectory() const { return m_strDirectory; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void InitializeLayout();
  // Gives the view the dialogs that its operations open.
  void InstallDialogHooks();
  QWidget* BuildPaneColumn();
  QPushButton* MakeShadeButton(unsigned id, QWidget* parent);
  QWidget* BuildBoardColumn();
  void BuildMenu(int languageIndex);
  void RunUpdateRules(QMenu* menu);
  void EnableAllActions();
  CommandContext MakeContext() const;
  bool RunViewCommand(unsigned id);
  bool RunBoardCommand(unsigned id);
  bool RunOtherCommand(unsigned id);
  void ShowHintStatus(int techniqueId);
  void ShowElapsed(int milliseconds, unsigned textId);
  // The status of File/Open, Save and Delete: doneText when the view reports success.
  void ShowBoardFileResult(int result, unsigned doneText, unsigned notDoneText, bool refresh);
  std::string NameDescription() const;
  void RefreshStatusBar();
  void SetMenuStyle(int style);
  // Frees the boards of a multi-board run; safe to call on every road that ends one.
  void ClearPrintBoards();
  void UpdateHistoryButtons();
  void GrowForBoard();
  // The tab that shows what the last solve, hint or new board left: the step log, the hint or
  // the board information.
  int TabToShow() const;
  static bool ChoosesTab(unsigned id);
  void StopLongOperation();

  std::unique_ptr<CSolveStep> m_pSolveStep;
  std::unique_ptr<CBoardSolver> m_pBoardSolver;
  std::unique_ptr<CBoard> m_pBoard;

  CTavruneView* m_pView = nullptr;
  CBoardPrinter* m_pPrinter = nullptr;
  std::function<void(CBoardPrinter&)> m_printOverride;
  std::function<int(CMultiBoardPrintDlg&)> m_runMultiBoardDlg;
  CUpdateCheck* m_pUpdateCheck = nullptr;
  std::unique_ptr<CUpdateCheck> m_pOwnUpdateCheck;
  std::function<int(QDialog&)> m_runHelpDlg;
  std::function<bool()> m_connected;
  QSplitter* m_pSplitter = nullptr;
  QTabWidget* m_pTabs = nullptr;
  std::array<QWidget*, 3> m_panes{};
  std::array<QLabel*, 3> m_paneLabels{};
  CSolveLogPane* m_pSolveLogPane = nullptr;
  CBoardInfoPane* m_pBoardInfoPane = nullptr;
  CHintInfoPane* m_pHintPane = nullptr;
  QPushButton* m_pModeButton = nullptr;
  std::map<unsigned, QPushButton*> m_buttons;
  std::array<QPushButton*, 16> m_valueButtons{};
  CValueButtonBar* m_pValueBar = nullptr;
  QWidget* m_pPaneColumn = nullptr;
  QLabel* m_pStatusPane0 = nullptr;
  QLabel* m_pStatusPane1 = nullptr;
  CSudokuAnimation* m_pAnimation = nullptr;
  QAction* m_pCopyAction = nullptr;

  std::map<unsigned, QAction*> m_actions;
  std::vector<QMenu*> m_popups;

  CStatusText m_status;
  int m_nTimerId = 0;
  bool m_bLayoutSaved = false;
  bool m_bPlacementStored = false;
  bool m_bShownOnce = false;
  // The board size for which the window last considered growing.
  int m_nGrownForSize = 0;
  // The window before and after it last grew for a 16x16 board; null when it did not.
  QRect m_geometryBeforeGrowth;
  QRect m_geometryGrown;
  // Set when a command has completed; the next refresh of the panes brings the tab forward.
  bool m_bChooseTab = false;
  int m_nLongOperations = 0;
  bool m_bCloseWhenIdle = false;
  int m_nSplitterOffset = 0;
  int m_nMenuStyle = 1;
  std::string m_strDrive;
  std::string m_strDirectory;

 public:
  // The multi-board print context that the multi-board dialog fills and the page printing reads.
  int m_bMultiBoardPrint = 0;
  int m_nBoardsPerPage = 1;
  int m_nBoardsPerSolPage = 1;
  int m_nBoardPages = 0;
  int m_nSolPages = 0;
  std::vector<std::unique_ptr<CBoard>> m_pPrintBoards;
};
