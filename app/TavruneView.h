#pragma once
// The scrolling window in which the board is drawn and edited: cursor, selection, typed values,
// and the board operations behind the main dialog's commands. The board, the solver and the step
// block belong to the main dialog; the view owns the document that holds the undo history.
//
// The dialogs that some operations open are reached through the hooks of ViewDialogHooks; an
// operation whose hook is not set behaves as if its dialog was cancelled.

#include <QAbstractScrollArea>
#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "app/logic/TavruneDoc.h"
#include "controls/BoardPainter.h"
#include "controls/ViewDialogHooks.h"
#include "engine/Board.h"
#include "engine/Host.h"

class CBoardSolver;
class CSolveStep;
class CSolveStats;
class CTechHierarchy;
class QPainter;
class QScrollBar;

// What the view asks of the main dialog. Every member has a harmless default, so a window that
// hosts the view overrides only what it has.
class CTavruneViewOwner {
 public:
  virtual ~CTavruneViewOwner() = default;

  virtual CBoard* GetViewBoard() = 0;
  virtual CBoardSolver* GetViewSolver() = 0;
  virtual CSolveStep* GetViewSolveStep() = 0;

  // Refreshes the three panes.
  virtual void UpdateTabPages() {}
  virtual void CopyBoardToClipboard() {}
  // The first pane of the status bar; a life of 0 leaves the status life counter as it is.
  virtual void SetStatusText(const std::string& /*text*/, int /*lifeSeconds*/) {}
  // The File New command (a failed generation falls back to it).
  virtual void NewBoard() {}
  // The undo history gained or lost a snapshot; the owner's Undo and Redo controls follow it.
  virtual void OnHistoryChanged() {}
  // While a search or a generation pumps messages, nothing may change the board under it.
  virtual bool IsLongOperationRunning() const { return false; }

  // Multi-board printing context.
  virtual bool IsMultiBoardPrint() const { return false; }
  virtual int GetBoardsPerPage() const { return 1; }
  virtual int GetBoardsPerSolPage() const { return 1; }
  virtual int GetBoardPages() const { return 0; }
  // Board nIndex of the boards to print; null when there is none.
  virtual const CBoard* GetPrintBoard(int /*nIndex*/) const { return nullptr; }
};

// The print information of one page, as the main dialog's print loop passes it.
struct ViewPrintInfo {
  QRect rectDraw;     // the drawing rectangle, in device pixels
  int nCurPage = 1;   // from 1
  int nPageKind = 1;  // 1 board page, 0 solution page
  int nMinPage = 1;
  int nMaxPage = 1;
};

class CTavruneView : public QAbstractScrollArea, public IHostWindow {
  Q_OBJECT

 public:
  explicit CTavruneView(QWidget* parent = nullptr);
  ~CTavruneView() override;

  CTavruneDoc* GetDocument() { return &m_doc; }
  CBoard* GetBoard() const { return m_pBoard; }
  void SetDialogHooks(ViewDialogHooks hooks) { m_hooks = std::move(hooks); }
  ViewDialogHooks& GetDialogHooks() { return m_hooks; }
  // The hint drawing subclasses the painter; the view paints with whatever it is given.
  void SetPainter(std::unique_ptr<CBoardPainter> painter);

  // ---- Set-up ----
  void InitView(CTavruneViewOwner* pMainDlg);
  int PrepareBoard(int N, int level, const std::string& name, const std::string& description, CBoard* source,
                   bool cluesOnly, int entryMode, bool wordoku);
  int PrepareBoardFrom(CBoard* source, bool cluesOnly, int entryMode);
  void ResetHistory(bool baseSnapshot);

  // ---- Value entry ----
  void EnterValue(int keyCode);
  int OnValueCommand(int keyCode);
  void RemoveFromSelection(int index);
  bool HitTestCell(QPoint point, int* col, int* row);

  // ---- Operations of the main dialog's commands ----
  void NewBoard();
  int OpenBoard(const std::string& drive, const std::string& dir);
  int SaveBoard(const std::string& drive, const std::string& dir, bool saveAs);
  int DeleteBoard(const std::string& drive, const std::string& dir);
  int ImportBoards(const std::string& drive, const std::string& dir, int source);
  int ExportToFile(const std::string& drive, const std::string& dir);
  int ExportToClipboard();
  void EnterNewBoard();
  void SolveBoard();
  void ResetBoard();
  int GenerateBoard(int level, int style);
  int SpecialGeneration(const std::string& drive, const std::string& dir);
  void ToggleShowMistakes();
  void HighlightCandidate(int digit);
  int Undo();
  int Redo();
  int SolveBruteForce(const std::string& drive, const std::string& dir);
  int SolveLogically();
  int Hint();
  int JumpToTechnique();
  void SetBoardSize9();
  void SetBoardSize16();
  void SetViewMode(int mode);
  void AssignWordokuLetters();
  void ShowWordokuAssignment();
  void SetZoom(int percentage);

  // ---- Printing hooks ----
  void OnPreparePrinting(ViewPrintInfo& info);
  void CallOnBeginPrinting(QPainter& dc, ViewPrintInfo& info);
  void CallOnPrint(QPainter& dc, ViewPrintInfo& info);
  void CallOnEndPrinting(QPainter& dc, ViewPrintInfo& info);

  // ---- State the cell pad and the main dialog read ----
  void SetPadOpen(bool open) { m_bPadOpen = open; }
  bool IsPadOpen() const { return m_bPadOpen; }
  bool IsCtrlHeld() const { return m_bCtrl; }
  bool IsShiftHeld() const { return m_bShift; }
  int GetRememberedColumn() const { return m_nCursorX; }
  int GetRememberedRow() const { return m_nCursorY; }
  // Lays the board out for the client size (after a size, zoom or board size change).
  void LayoutForClient();
  void RepaintView();

 protected:
  // Hooks that tests or the program may replace: the plain beep and the exclamation beep.
  virtual void Beep(bool exclamation);

  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The handlers, named as the window messages they stand for.
  bool PreTranslateMessage(QKeyEvent* event);
  void OnSize(int cx, int cy);
  void OnPrepareDC();
  void OnEraseBkgnd(QPainter& dc);
  void OnDraw(QPainter& dc);
  void OnKeyDown(int key);
  void OnKeyUp();
  void OnChar(char32_t ch);
  void OnLButtonUp(QPoint point);
  void OnRButtonDown(QPoint point);
  void OnKillFocus();
  void OnSetFocus();
  void OnBeginPrinting(QPainter& dc, ViewPrintInfo& info);
  void OnPrint(QPainter& dc, ViewPrintInfo& info);
  void OnEndPrinting(QPainter& dc, ViewPrintInfo& info);

 private:
  void RepaintCell(int col, int row);
  void ScrollToCursor();
  void StoreScrollPosition();
  void SetScrollSpan(QScrollBar& bar, int first, int last, int page);
  void DeleteCursorValue();
  void ClearHintFromClick();
  void PrintOneBoard(QPainter& dc, const QRect& rect, int layoutCode);
  void LayoutIfResized(int oldSize);
  void ForgetCursor();
  void SetStatus(const std::string& text, int lifeSeconds);
  bool HasBoard() const { return m_pBoard && m_pBoardSolver; }
  void RecordChange();
  void HistoryChanged();
  bool IsBusy() const;

  CTavruneViewOwner* m_pMainDlg = nullptr;
  CBoard* m_pBoard = nullptr;
  CBoardSolver* m_pBoardSolver = nullptr;
  CSolveStep* m_pSolveStep = nullptr;
  int m_nCursorX = -1;  // the cursor kept while the view has no focus
  int m_nCursorY = -1;
  bool m_bCtrl = false;
  bool m_bShift = false;
  bool m_bPadOpen = false;
  bool m_bInitialUpdated = false;

  CTavruneDoc m_doc;
  ViewDialogHooks m_hooks;
  std::unique_ptr<CBoardPainter> m_pPainter;
};
