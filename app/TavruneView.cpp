#include "app/TavruneView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <chrono>

#include "app/logic/BoardLayout.h"
#include "app/logic/ViewInput.h"
#include "controls/PrintHeaderFooter.h"
#include "controls/ScrollBarStyle.h"
#include "engine/BoardSolver.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

constexpr int kStatusLifeSeconds = 10;
constexpr const char* kNoSolutionFound = "No Solution Found !!!";
constexpr const char* kBruteForceAborted = "Board Solving Aborted by User ... No Solution Found !!!";
constexpr const char* kHintCleared = " ...";
// The cursor frame reaches a little beyond the cell's rectangle.
constexpr int kCursorMargin = 3;

// Timing starts when the object is made, so the place of its declaration decides what is measured.
// The steady clock keeps a change of the system time out of the result.
class CStopwatch {
 public:
  int ElapsedMs() const {
    // An int holds about 24 days of milliseconds, far beyond a solve that a user waits for.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count());
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// The board size and view mode outlive the window; the key is made on first use.
void WriteSetting(const char* name, int value) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  RegSetDword(HKEY_CURRENT_USER, kSettingsKey, name, REG_DWORD, static_cast<DWORD>(value));
}

// A board without a cursor has -1 in both coordinates, so this test also answers whether there is
// a cursor. On a board of size 9 the indexes 0 to 8 pass.
bool IsOnBoard(const CBoard& board, int col, int row) {
  return col >= 0 && row >= 0 && col < board.m_nSize && row < board.m_nSize;
}

// Keys held with these are commands or menu keys, never board input.
constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// F10 opens a menu bar without any modifier, so it is listed beside the bare Alt and Meta keys.
bool IsMenuKey(const QKeyEvent& e) {
  const int key = e.key();
  return (e.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_F10;
}

// The characters that a key press types into the board; control characters (Delete, Backspace,
// Ctrl combinations) type nothing.
bool TypesCharacter(const QKeyEvent& e) {
  // Shift is not among the command modifiers, so capital letters still count as typed. The text is
  // read as whole code points, because a character outside the basic plane takes two QChars. Tab
  // is let through although it lies below 0x20.
  const QString text = e.text();
  if (text.isEmpty() || (e.modifiers() & kCommandModifiers)) return false;
  const char32_t ch = text.toUcs4().value(0);
  return ch == U'\t' || (ch >= 0x20 && ch != 0x7F);
}

// Qt gives a letter key the same code with and without Shift, so the range A to Z covers both
// cases. Digits and letters are here because they are typed into cells.
bool IsViewKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
  }
}

}  // namespace

CTavruneView::CTavruneView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  auto* barStyle = new CScrollBarStyle(this);
  barStyle->Apply(horizontalScrollBar());
  barStyle->Apply(verticalScrollBar());
}

CTavruneView::~CTavruneView() = default;

// A painter set before InitView is kept, since InitView makes one only when there is none. With a
// null painter the window shows its plain background and OnPrint draws nothing.
void CTavruneView::SetPainter(std::unique_ptr<CBoardPainter> painter) {
  m_pPainter = std::move(painter);
  RepaintView();
}

// ---- Set-up ----

void CTavruneView::InitView(CTavruneViewOwner* pMainDlg) {
  // A null owner is allowed and leaves the three pointers null, which switches the view off. The
  // pointers are borrowed, so the owner's objects must outlive their use here.
  m_pMainDlg = pMainDlg;
  m_pBoard = pMainDlg ? pMainDlg->GetViewBoard() : nullptr;
  m_pBoardSolver = pMainDlg ? pMainDlg->GetViewSolver() : nullptr;
  m_pSolveStep = pMainDlg ? pMainDlg->GetViewSolveStep() : nullptr;
  if (!HasBoard()) return;
  // A solve step that the board already has is not replaced.
  if (!m_pBoard->m_pSolveStep) m_pBoard->m_pSolveStep = m_pSolveStep;
  if (!m_pPainter) m_pPainter = std::make_unique<CBoardPainter>(*m_pBoard);
  // The start is an empty board in set-up mode, with the default size and the stored view mode.
  PrepareBoard(m_pBoard->m_nDefaultBoardSize, 0, LoadText(str::kDefault), LoadText(str::kNone_20443), nullptr, true,
               kEntrySetup, m_pBoard->m_nViewMode != 0);
  LayoutForClient();
}

// Common path for new, opened, imported and specially generated boards. The return value is 0 only
// without a board; a position that cannot be solved still gives 1, because the result of the solve
// is not looked at.
int CTavruneView::PrepareBoard(int N, int level, const std::string& name, const std::string& description,
                               CBoard* source, bool cluesOnly, int entryMode, bool wordoku) {
  if (!HasBoard()) return 0;
  const int oldSize = m_pBoard->m_nSize;
  // The source may be the view's own board, whose name the set-up writes over.
  const std::string nameCopy = name, descriptionCopy = description;
  m_pBoardSolver->SetupBoard(N, level, nameCopy, descriptionCopy, source, cluesOnly, wordoku);
  m_pBoard->m_bHint = 0;
  // A board without clues has nothing to solve, so both the solve and the candidate pass are left
  // out.
  if (m_pBoard->m_nClues > 0) {
    m_pBoardSolver->SolveBoard();
    m_pBoardSolver->RecomputeCandidates();
  }
  ForgetCursor();
  m_pBoard->m_nEntryMode = entryMode;
  // The cell rectangles belong to the old size. When 9 becomes 16, rows 9 to 15 have no valid
  // place until the layout has run again.
  LayoutIfResized(oldSize);
  return 1;
}

// Takes size, level, names and letter mode from the source, which may be the view's own board. A
// null source gives 0 and changes nothing.
int CTavruneView::PrepareBoardFrom(CBoard* source, bool cluesOnly, int entryMode) {
  if (!source) return 0;
  return PrepareBoard(source->m_nSize, source->m_nLevel, source->m_strName, source->m_strDescription, source, cluesOnly,
                      entryMode, source->m_bWordoku != 0);
}

// The owner is told even when there is no board, so that its Undo and Redo state can follow.
void CTavruneView::ResetHistory(bool baseSnapshot) {
  if (HasBoard()) m_doc.ResetHistory(*m_pBoard, *m_pBoardSolver, baseSnapshot);
  HistoryChanged();
}

// Call this after the board has changed, because the history takes the board as it now stands. The
// caller must have checked that there is a board.
void CTavruneView::RecordChange() {
  m_doc.RecordChange(*m_pBoard);
  HistoryChanged();
}

void CTavruneView::HistoryChanged() {
  if (m_pMainDlg) m_pMainDlg->OnHistoryChanged();
}

// Two separate signs of work count: the solver's own running flag and a long operation of the
// owner. Typing, deleting, the value command and the right button are refused while either is set.
bool CTavruneView::IsBusy() const {
  return (m_pBoardSolver && m_pBoardSolver->m_bRunning) || (m_pMainDlg && m_pMainDlg->IsLongOperationRunning());
}

// A new board has no cursor, also not the one kept while the view had no focus.
void CTavruneView::ForgetCursor() {
  m_pBoard->m_cursor.nX = m_pBoard->m_cursor.nY = -1;
  m_nCursorX = m_nCursorY = -1;
}

// The caller must read the size before anything touches the board; read afterwards, it would equal
// the new size and the layout would be skipped.
void CTavruneView::LayoutIfResized(int oldSize) {
  if (m_pBoard->m_nSize != oldSize) LayoutForClient();
}

// Works out the geometry for the window again and repaints everything. It is also the way back
// after a print, whose layout writes into the same rectangles.
void CTavruneView::LayoutForClient() {
  OnSize(viewport()->width(), viewport()->height());
  RepaintView();
}

void CTavruneView::RepaintView() { viewport()->update(); }

void CTavruneView::SetStatus(const std::string& text, int lifeSeconds) {
  if (m_pMainDlg) m_pMainDlg->SetStatusText(text, lifeSeconds);
}

void CTavruneView::Beep(bool /*exclamation*/) { QApplication::beep(); }

// ---- Display ----

void CTavruneView::OnSize(int cx, int cy) {
  // A window without width or height keeps its last layout, as there is no area to divide into
  // cells.
  if (!HasBoard() || cx == 0 || cy == 0) return;
  CBoardLayout::Layout(*m_pBoard, cx, cy, CBoardLayout::kSingleBoard);
  OnPrepareDC();
}

void CTavruneView::OnPrepareDC() {
  // Above 100 % the board outgrows the view at least one way. Bars that come and go with the
  // ranges would change the client size and with it the layout and the ranges again, so both
  // stay for as long as the zoom does. The policy goes first: a change lays the board out anew
  // for the client it leaves.
  const Qt::ScrollBarPolicy bars = m_pBoard->m_nZoomRatio > 100 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(bars);
  setVerticalScrollBarPolicy(bars);
  BoardGeometry& g = m_pBoard->m_geometry;
  const int cw = viewport()->width(), ch = viewport()->height();
  g.nZoomedWidth = m_pBoard->m_nZoomRatio * cw / 100;
  g.nZoomedHeight = m_pBoard->m_nZoomRatio * ch / 100;
  // The board keeps the blank of its tighter side on all four: the zoomed area beyond it is
  // nothing to scroll to.
  const int margin = std::max(0, std::min(g.nBoardLeft, g.nBoardTop));
  const ViewInput::ScrollSpan across = ViewInput::ScrollRange(g.nBoardLeft, g.nBoardRight, margin, cw);
  const ViewInput::ScrollSpan down = ViewInput::ScrollRange(g.nBoardTop, g.nBoardBottom, margin, ch);
  SetScrollSpan(*horizontalScrollBar(), across.nFirst, across.nLast, cw);
  SetScrollSpan(*verticalScrollBar(), down.nFirst, down.nLast, ch);
  StoreScrollPosition();
}

void CTavruneView::SetScrollSpan(QScrollBar& bar, int first, int last, int page) {
  bar.setRange(first, last);
  bar.setPageStep(page);
  // A notch of the wheel (three lines) moves the board by about one cell, as the cursor does.
  bar.setSingleStep(std::max(1, m_pBoard->m_geometry.nCellSize / 3));
  bar.setEnabled(last > first);
}

// The bars own the scroll position and the board holds a copy of it. Whatever uses the copy should
// call this first, or clicks and drawing may work with an old offset.
void CTavruneView::StoreScrollPosition() {
  if (!m_pBoard) return;
  m_pBoard->m_nScrollX = horizontalScrollBar()->value();
  m_pBoard->m_nScrollY = verticalScrollBar()->value();
}

// The background covers the viewport without any shift, so it stays still while the board scrolls
// over it. Storing the offsets here also prepares them for OnDraw, which follows.
void CTavruneView::OnEraseBkgnd(QPainter& dc) {
  StoreScrollPosition();
  m_pPainter->PaintBackground(dc, viewport()->rect());
}

void CTavruneView::OnDraw(QPainter& dc) {
  dc.save();
  // Cell rectangles are in board coordinates. With an offset of 120 a cell at x 500 is drawn at
  // 380.
  dc.translate(-m_pBoard->m_nScrollX, -m_pBoard->m_nScrollY);
  m_pPainter->Paint(dc);
  dc.restore();
  // During a multi-board print the board object holds one print board after another, and the tab
  // pages must not take their contents from those.
  if (m_pMainDlg && !m_pMainDlg->IsMultiBoardPrint()) m_pMainDlg->UpdateTabPages();
}

void CTavruneView::paintEvent(QPaintEvent* /*event*/) {
  QPainter dc(viewport());
  if (!HasBoard() || !m_pPainter) {
    dc.fillRect(viewport()->rect(), palette().window());
    return;
  }
  OnEraseBkgnd(dc);
  OnDraw(dc);
}

void CTavruneView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  OnSize(viewport()->width(), viewport()->height());
}

bool CTavruneView::viewportEvent(QEvent* event) {
  // The client changes size without the view doing so when its bars come or go.
  if (event->type() == QEvent::Resize) OnSize(viewport()->width(), viewport()->height());
  return QAbstractScrollArea::viewportEvent(event);
}

// The distances are not needed: the new position is read from the bars and the whole viewport is
// drawn again.
void CTavruneView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  StoreScrollPosition();
  RepaintView();
}

void CTavruneView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // Later shows, such as after the window was hidden, must not lay out again or take the focus.
  // The first one is used because the viewport has its real size by then.
  if (m_bInitialUpdated) return;
  m_bInitialUpdated = true;
  LayoutForClient();
  setFocus();
}

// Coordinates off the board, such as the -1 of a missing cursor, are ignored, so callers pass an
// old cursor without checking it.
void CTavruneView::RepaintCell(int col, int row) {
  if (!m_pBoard || !IsOnBoard(*m_pBoard, col, row)) return;
  // The layout function takes the row first, while this method and the cursor take the column
  // first.
  const CRect r = CBoardLayout::GetCellClientRect(*m_pBoard, row, col);
  viewport()->update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom))
                         .adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin));
}

// ---- Keyboard ----

bool CTavruneView::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Plain keys that the board handles are never taken by a menu accelerator.
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of firing
    // a shortcut. Shift is not excluded, so Shift with a letter stays with the board too.
    if (!(key->modifiers() & kCommandModifiers) && IsViewKey(key->key())) {
      event->accept();
      return true;
    }
  }
  // Ctrl combinations, Enter and Escape are dealt with before the normal key handling of the
  // widget.
  if (event->type() == QEvent::KeyPress && PreTranslateMessage(static_cast<QKeyEvent*>(event))) return true;
  return QAbstractScrollArea::event(event);
}

// Tab moves the cursor cell, not the focus.
bool CTavruneView::focusNextPrevChild(bool /*next*/) { return false; }

// Returns true when the press is used up and must not reach keyPressEvent. Other keys held with
// Ctrl still go to OnKeyDown, so Ctrl with an arrow moves the cursor, but no character is typed
// from them.
bool CTavruneView::PreTranslateMessage(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() & Qt::ControlModifier) {
    if (key == Qt::Key_C) {
      if (m_pMainDlg) m_pMainDlg->CopyBoardToClipboard();
    } else {
      // The main dialog's accelerators have had their turn before the key reached the view.
      OnKeyDown(key);
    }
    event->accept();
    return true;
  }
  // Enter and Escape do nothing on the board but are accepted, because an ignored key would travel
  // on to the parent window.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    event->accept();
    return true;
  }
  return false;
}

void CTavruneView::keyPressEvent(QKeyEvent* event) {
  // Alt and its combinations belong to the menu bar, as system keys never reach the board.
  if (IsMenuKey(*event)) {
    event->ignore();
    return;
  }
  // The key action comes before the character. Tab takes both ways, so its character is looked at
  // when the cursor has already moved on.
  OnKeyDown(event->key());
  if (TypesCharacter(*event)) OnChar(event->text().toUcs4().value(0));
  event->accept();
}

void CTavruneView::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press pairs; only the real release counts.
  if (!event->isAutoRepeat()) OnKeyUp();
  event->accept();
}

// Any real key release drops both flags, whichever key it was.
void CTavruneView::OnKeyUp() { m_bCtrl = m_bShift = false; }

void CTavruneView::OnKeyDown(int key) {
  if (key == Qt::Key_Control) {
    m_bCtrl = true;
    return;
  }
  if (key == Qt::Key_Shift) {
    m_bShift = true;
    return;
  }
  if (!HasBoard()) return;
  CBoard& board = *m_pBoard;
  // Without a cursor a key has no cell to act on and beeps, digits and letters included. OnChar
  // then makes the same test and leaves quietly.
  if (!IsOnBoard(board, board.m_cursor.nX, board.m_cursor.nY)) {
    Beep(false);
    return;
  }
  // The old cell is repainted here to take the cursor frame away; ScrollToCursor does the same for
  // the new cell after the move.
  RepaintCell(board.m_cursor.nX, board.m_cursor.nY);
  ViewInput::CursorMove move;
  switch (key) {
    case Qt::Key_Tab:
      move = ViewInput::kMoveTab;
      break;
    case Qt::Key_Left:
      move = ViewInput::kMoveLeft;
      break;
    case Qt::Key_Right:
      move = ViewInput::kMoveRight;
      break;
    case Qt::Key_Up:
      move = ViewInput::kMoveUp;
      break;
    case Qt::Key_Down:
      move = ViewInput::kMoveDown;
      break;
    case Qt::Key_Delete:
      DeleteCursorValue();
      return;
    default:
      return;
  }
  ViewInput::MoveCursor(board.m_nSize, move, board.m_cursor.nX, board.m_cursor.nY);
  ScrollToCursor();
}

void CTavruneView::ScrollToCursor() {
  CBoard& board = *m_pBoard;
  StoreScrollPosition();
  const CRect& r = board.m_geometry.cellRect[board.m_cursor.nY][board.m_cursor.nX];
  const int cw = viewport()->width(), ch = viewport()->height();
  // The bars end where the board's margin does; setValue keeps the positions inside them.
  const int x = ViewInput::ScrollToShow(board.m_nScrollX, cw, horizontalScrollBar()->maximum() + cw,
                                        board.m_geometry.nCellSize, r.left, r.right);
  const int y = ViewInput::ScrollToShow(board.m_nScrollY, ch, verticalScrollBar()->maximum() + ch,
                                        board.m_geometry.nCellSize, r.top, r.bottom);
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  StoreScrollPosition();
  RepaintCell(board.m_cursor.nX, board.m_cursor.nY);
}

void CTavruneView::DeleteCursorValue() {
  CBoard& board = *m_pBoard;
  // A running search or generation works on this grid.
  if (IsBusy()) return;
  // When the solver erased nothing the method leaves here, so no empty step gets into the undo
  // history.
  if (!m_pBoardSolver->EraseValue(board.m_nEntryMode, board.m_cursor.nX, board.m_cursor.nY)) return;
  RecordChange();
  RepaintView();
}

void CTavruneView::OnChar(char32_t ch) {
  if (!HasBoard() || IsBusy()) return;
  if (!IsOnBoard(*m_pBoard, m_pBoard->m_cursor.nX, m_pBoard->m_cursor.nY)) return;
  const int code = ViewInput::KeyCodeForChar(ch);
  // Two kinds of unusable characters are told apart: ignored ones pass without a word, invalid
  // ones bring up the box and an error in the status bar.
  if (code == ViewInput::kCharIgnored) return;
  if (code == ViewInput::kCharInvalid) {
    EngineHost().MessageBox(LoadText(str::kInvalidEntryValidKeys1To9And), MB_OK);
    SetStatus(LoadText(str::kErrorInvalidKeyEntered), 0);
    return;
  }
  EnterValue(code);
}

// ---- Value entry ----

void CTavruneView::EnterValue(int keyCode) {
  if (!HasBoard()) return;
  CBoard& board = *m_pBoard;
  if (!IsOnBoard(board, board.m_cursor.nX, board.m_cursor.nY)) return;
  // The busy test is the caller's job, and OnChar makes it. A refused value changes the status
  // text but leaves no undo step.
  const bool placed =
      m_pBoardSolver->EnterValue(board.m_nEntryMode, board.m_cursor.nX, board.m_cursor.nY, keyCode) != 0;
  std::string text;
  if (placed) {
    text = ViewInput::ValueEnteredText(board.m_bWordoku != 0, keyCode);
    RecordChange();
  } else {
    text = LoadText(str::kErrorInvalidKeyEntered);
  }
  SetStatus(text, kStatusLifeSeconds);
  // The statistics are cleared after a refused value too, not just after a placed one.
  m_pBoardSolver->m_stats.Reset();
  RepaintView();
}

// Enters a value from a window that has taken the focus, so it works on the cursor saved by
// OnKillFocus; the board's own cursor may be -1 by then. The saved cell is up to date only after
// the view has lost the focus.
int CTavruneView::OnValueCommand(int keyCode) {
  if (!HasBoard() || IsBusy()) return 0;
  CBoard& board = *m_pBoard;
  if (!IsOnBoard(board, m_nCursorX, m_nCursorY)) return 0;
  // The solver and the repaint need the cursor back on the board. The setFocus below restores the
  // same saved cell through OnSetFocus, so the two agree.
  board.m_cursor.nX = m_nCursorX;
  board.m_cursor.nY = m_nCursorY;
  const bool placed = m_pBoardSolver->EnterValue(board.m_nEntryMode, m_nCursorX, m_nCursorY, keyCode) != 0;
  if (placed) RecordChange();
  m_pBoardSolver->m_stats.Reset();
  RepaintView();
  setFocus();
  return placed ? 1 : 0;
}

// ---- Mouse ----

void CTavruneView::RemoveFromSelection(int index) {
  if (!m_pBoard) return;
  ViewInput::RemoveFromSelection(*m_pBoard, index);
  RepaintView();
}

// The outputs are written only on a hit, so callers set them beforehand and test the return value.
// A miss beeps here, and callers need no beep of their own.
bool CTavruneView::HitTestCell(QPoint point, int* col, int* row) {
  if (!m_pBoard) return false;
  CBoard& board = *m_pBoard;
  StoreScrollPosition();
  // From viewport to board coordinates: a click at x 100 with an offset of 300 is looked up at
  // 400.
  const int x = point.x() + board.m_nScrollX, y = point.y() + board.m_nScrollY;
  int foundRow = -1, foundCol = -1;
  // Rows are searched along the first column and columns along the first row, which is enough
  // because the cells form a grid. Both edges count as inside, so on a shared edge the lower index
  // wins; a point in a gap between cells is a miss.
  for (int r = 0; r < board.m_nSize && foundRow < 0; ++r)
    if (y >= board.m_geometry.cellRect[r][0].top && y <= board.m_geometry.cellRect[r][0].bottom) foundRow = r;
  for (int c = 0; c < board.m_nSize && foundCol < 0; ++c)
    if (x >= board.m_geometry.cellRect[0][c].left && x <= board.m_geometry.cellRect[0][c].right) foundCol = c;
  if (foundRow < 0 || foundCol < 0) {
    Beep(false);
    return false;
  }
  *col = foundCol;
  *row = foundRow;
  return true;
}

void CTavruneView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonUp(event->position().toPoint());
  event->accept();
}

// The right button acts on the press and the left one on the release. Both events are accepted
// here so that they do not go on to the parent.
void CTavruneView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) OnRButtonDown(event->position().toPoint());
  event->accept();
}

void CTavruneView::ClearHintFromClick() {
  m_pBoard->m_bHint = 0;
  SetStatus(kHintCleared, 0);
  RepaintView();
}

void CTavruneView::OnLButtonUp(QPoint point) {
  if (!HasBoard()) return;
  CBoard& board = *m_pBoard;
  // The cell that had the cursor before the click is the other end for Ctrl and Shift clicks, so
  // it is read before the cursor moves.
  const int c0 = board.m_cursor.nX, r0 = board.m_cursor.nY;
  int col = -1, row = -1;
  // A click beside the board beeps in the hit test and changes nothing.
  if (!HitTestCell(point, &col, &row)) return;
  board.m_cursor.nX = col;
  board.m_cursor.nY = row;

  // The cells are kept as well as their count, because a click can exchange cells and leave the
  // count as it was.
  const int selBefore = board.m_nSelCount;
  const auto selXBefore = board.m_nSelX, selYBefore = board.m_nSelY;
  ViewInput::ClickResult result = ViewInput::kClickUnchanged;
  // The flags come from OnKeyDown, and Ctrl wins when both are set. A click without either drops
  // the selection.
  if (m_bCtrl)
    result = ViewInput::CtrlClick(board, c0, r0, col, row);
  else if (m_bShift)
    result = ViewInput::ShiftClick(board, c0, r0, col, row);
  else
    ViewInput::ClearSelection(board);
  if (result == ViewInput::kClickRefused || result == ViewInput::kClickCutShort) Beep(false);

  const bool selectionChanged =
      board.m_nSelCount != selBefore || board.m_nSelX != selXBefore || board.m_nSelY != selYBefore;
  // Clearing the hint repaints the whole view, which already covers the moved cursor and a changed
  // selection.
  if (board.m_bHint) {
    ClearHintFromClick();
    return;
  }
  if (c0 != col || r0 != row) {
    RepaintCell(c0, r0);
    RepaintCell(col, row);
  }
  if (selectionChanged) RepaintView();
}

void CTavruneView::OnRButtonDown(QPoint point) {
  // Without a cell pad to open, or while the board is being worked on, the right button is
  // switched off altogether.
  if (!HasBoard() || !m_hooks.openCellPad || IsBusy()) return;
  CBoard& board = *m_pBoard;
  // This comes before the hit test, so a right click beside the board still clears a hint, unlike
  // a left click.
  if (board.m_bHint) ClearHintFromClick();
  const QRect viewScreenRect(mapToGlobal(QPoint(0, 0)), size());
  const int c0 = board.m_cursor.nX, r0 = board.m_cursor.nY;
  int col = -1, row = -1;
  if (!HitTestCell(point, &col, &row)) return;
  board.m_cursor.nX = col;
  board.m_cursor.nY = row;
  RepaintCell(c0, r0);
  RepaintCell(col, row);

  // The grid is indexed by column and then row.
  const CBoardCell& cell = board.m_grid[col][row];
  // Clues and filled cells get no pad, but the cursor has moved to them all the same.
  if (cell.state == kStateClue || cell.value > 0) {
    Beep(true);
    return;
  }
  // A click on a selected cell keeps the selection; a click outside it leaves only the clicked
  // cell.
  if (board.m_nSelCount > 0 && ViewInput::FindInSelection(board, col, row) < 0) {
    ViewInput::ClearSelection(board);
    m_bCtrl = false;
    RepaintView();
  }
  if (board.m_nSize == 9 || board.m_nSize == 16) {
    m_hooks.openCellPad(board.m_nSize, col, row, viewScreenRect);
  } else {
    EngineHost().MessageBox("System Error: Unknown Board Size !!!", MB_OK);
  }
  // Brings the keyboard back from the pad, and with it the cursor that OnSetFocus restores.
  setFocus();
}

// ---- Focus ----

void CTavruneView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  OnKillFocus();
}

void CTavruneView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  OnSetFocus();
}

void CTavruneView::OnKillFocus() {
  // The key releases go to whichever window has the focus now.
  m_bCtrl = m_bShift = false;
  if (!m_pBoard) return;
  // The cursor is saved before it is taken off the board. While the pad is open it stays visible,
  // to show which cell the pad belongs to.
  m_nCursorX = m_pBoard->m_cursor.nX;
  m_nCursorY = m_pBoard->m_cursor.nY;
  if (!m_bPadOpen) m_pBoard->m_cursor.nX = m_pBoard->m_cursor.nY = -1;
  RepaintCell(m_nCursorX, m_nCursorY);
}

// Undoes OnKillFocus. After ForgetCursor the saved cell is -1 as well, so a new board does not get
// the old cursor back.
void CTavruneView::OnSetFocus() {
  if (!m_pBoard) return;
  m_pBoard->m_cursor.nX = m_nCursorX;
  m_pBoard->m_cursor.nY = m_nCursorY;
  RepaintCell(m_nCursorX, m_nCursorY);
}

// ---- Operations of the main dialog's commands ----

void CTavruneView::NewBoard() {
  if (!HasBoard()) return;
  PrepareBoard(m_pBoard->m_nDefaultBoardSize, 0, LoadText(str::kDefault), LoadText(str::kNone_20443), nullptr, true,
               kEntrySetup, m_pBoard->m_nViewMode != 0);
  // The history is emptied without a base snapshot, unlike for opened or generated boards, so
  // nothing can be undone back into the earlier board.
  m_doc.ClearAll();
  HistoryChanged();
  RepaintView();
}

int CTavruneView::OpenBoard(const std::string& drive, const std::string& dir) {
  if (!HasBoard()) return 1;
  CBoard& board = *m_pBoard;
  std::string chosenName;
  bool cluesOnly = board.m_screen.bRetrieveOnlyClues != 0;
  // Must be read before the hook runs, because the hook fills this same board. If it turns 9 into
  // 16, PrepareBoard finds 16 before and after and does no layout; only this value shows the
  // change.
  const int oldSize = board.m_nSize;
  // The status bar says a board was loaded only when one was.
  const bool loaded = m_hooks.loadBoard && m_hooks.loadBoard(board, drive, dir, chosenName, cluesOnly);
  if (loaded) {
    // The name has to be in the board before PrepareBoardFrom, which reads it from there.
    board.m_strName = chosenName;
    PrepareBoardFrom(&board, cluesOnly, kEntrySolving);
    board.m_nViewMode = board.m_bWordoku;
    board.AssignWordokuLetters();
    ResetHistory(true);
    // A record of the other size is laid out for the window, as an imported board is.
    LayoutIfResized(oldSize);
  }
  RepaintView();
  return loaded ? 1 : 0;
}

// Save and Delete report 1 only when the file was written, so that a cancelled or failed write
// is never announced as done.
int CTavruneView::SaveBoard(const std::string& drive, const std::string& dir, bool saveAs) {
  // An empty hook ends the chain as false, so a view without file support reports 0 rather than a
  // save.
  const bool saved = HasBoard() && m_hooks.saveBoard && m_hooks.saveBoard(*m_pBoard, drive, dir, saveAs);
  RepaintView();
  return saved ? 1 : 0;
}

int CTavruneView::DeleteBoard(const std::string& drive, const std::string& dir) {
  const bool deleted = HasBoard() && m_hooks.deleteBoard && m_hooks.deleteBoard(*m_pBoard, drive, dir);
  RepaintView();
  return deleted ? 1 : 0;
}

int CTavruneView::ImportBoards(const std::string& drive, const std::string& dir, int source) {
  if (!HasBoard()) return 1;
  CBoard& board = *m_pBoard;
  const int oldSize = board.m_nSize;
  const bool imported = m_hooks.importBoards && m_hooks.importBoards(board, *m_pBoardSolver, drive, dir, source,
                                                                     board.m_nWordokuAssignmentType);
  if (imported) {
    board.m_nViewMode = board.m_bWordoku;
    PrepareBoardFrom(&board, true, kEntrySolving);
    // The next new board takes the size of the import. This holds for the running program only;
    // the stored setting is written by the size commands.
    board.m_nDefaultBoardSize = board.m_nSize;
    const auto N = static_cast<std::size_t>(board.m_nSize);
    // A word and letters that came with the import are kept when their length fits. A board of 16
    // with a word of 9 letters gets new ones.
    if (board.m_strWordokuWord.size() != N || board.m_strWordokuLetters.size() != N) board.AssignWordokuLetters();
    ResetHistory(true);
  }
  LayoutIfResized(oldSize);
  RepaintView();
  // The status text tells a cancelled import from a done one.
  return imported ? 1 : 0;
}

// The exports report 1 only when the text went out, so that Cancel is not announced as an export.
int CTavruneView::ExportToFile(const std::string& drive, const std::string& dir) {
  const bool exported =
      HasBoard() && m_hooks.exportToFile &&
      m_hooks.exportToFile(*m_pBoard, drive, dir, m_pBoard->m_nViewMode, m_pBoardSolver->m_bSolutionKnown != 0);
  return exported ? 1 : 0;
}

int CTavruneView::ExportToClipboard() {
  const bool exported =
      HasBoard() && m_hooks.exportToClipboard &&
      m_hooks.exportToClipboard(*m_pBoard, m_pBoard->m_nViewMode, m_pBoardSolver->m_bSolutionKnown != 0);
  return exported ? 1 : 0;
}

// Changes the mode only; the cells keep their values.
void CTavruneView::EnterNewBoard() {
  if (!HasBoard()) return;
  m_pBoard->m_nEntryMode = kEntrySetup;
  RepaintView();
}

void CTavruneView::SolveBoard() {
  if (!HasBoard()) return;
  // A running flag left set after a failed solve would make IsBusy refuse typing and deleting from
  // then on.
  if (m_pBoardSolver->SolveBoard() == 0) m_pBoardSolver->m_bRunning = 0;
  m_pBoard->m_nEntryMode = kEntrySolving;
  RepaintView();
}

void CTavruneView::ResetBoard() {
  if (!HasBoard()) return;
  m_pBoard->m_bHint = 0;
  // The reset is recorded after it is done, so Undo can bring the solved cells back.
  m_pBoardSolver->ResetSolvedCells();
  RecordChange();
  RepaintView();
}

int CTavruneView::GenerateBoard(int level, int style) {
  if (!HasBoard()) return 0;
  CBoard& board = *m_pBoard;
  const CStopwatch watch;
  // Copied first because they are put back after the generation, which works on the same board.
  const std::string word = board.m_strWordokuWord, letters = board.m_strWordokuLetters;
  const int oldSize = board.m_nSize;
  const bool wordoku = board.m_nViewMode != 0;
  if (!m_pBoardSolver->GenerateBoardForLevel(board.m_nSize, level, style, wordoku, this)) {
    // A failed generation ends in a new board. The owner's command is preferred, and the view's
    // own is the fallback without an owner.
    if (m_pMainDlg)
      m_pMainDlg->NewBoard();
    else
      NewBoard();
    return 0;
  }
  board.m_nLevel = level;
  board.m_bWordoku = board.m_nViewMode;
  board.m_strWordokuWord = word;
  board.m_strWordokuLetters = letters;
  board.AssignWordokuLetters();
  ForgetCursor();
  ResetHistory(true);
  LayoutIfResized(oldSize);
  RepaintView();
  // The caller takes 0 for a failure, so a very quick success still counts one millisecond.
  return std::max(1, watch.ElapsedMs());
}

int CTavruneView::SpecialGeneration(const std::string& drive, const std::string& dir) {
  if (!HasBoard()) return 0;
  CBoard& board = *m_pBoard;
  // The hook writes straight into the live board, so a full copy is kept for the case that it
  // fails or is cancelled.
  auto kept = std::make_unique<CBoard>();
  kept->CopyFrom(board, kSectionAll);
  const int oldSize = board.m_nSize;
  int result = 0;
  if (m_hooks.specialGeneration && m_hooks.specialGeneration(board, drive, dir, m_pBoardSolver->m_activeHierarchy)) {
    PrepareBoardFrom(&board, true, kEntrySolving);
    board.AssignWordokuLetters();
    ResetHistory(true);
    result = 1;
  } else {
    board.CopyFrom(*kept, kSectionAll);
  }
  LayoutIfResized(oldSize);
  RepaintView();
  return result;
}

void CTavruneView::ToggleShowMistakes() {
  if (!m_pBoard) return;
  m_pBoard->m_bShowMistakesToggle = m_pBoard->m_bShowMistakesToggle ? 0 : 1;
  RepaintView();
}

void CTavruneView::HighlightCandidate(int digit) {
  if (!m_pBoard) return;
  // Choosing the same digit again switches the highlight off: 5 gives 5, a second 5 gives 0, and 7
  // after 5 gives 7.
  m_pBoard->m_nHighlightDigit = m_pBoard->m_nHighlightDigit == digit ? 0 : digit;
  RepaintView();
}

// The return value is 1 whether or not there was a step to take back. A step may lead to a board
// of another size, which is why the layout is checked.
int CTavruneView::Undo() {
  if (!HasBoard()) return 1;
  const int oldSize = m_pBoard->m_nSize;
  m_doc.Undo(*m_pBoard);
  HistoryChanged();
  LayoutIfResized(oldSize);
  RepaintView();
  return 1;
}

int CTavruneView::Redo() {
  if (!HasBoard()) return 1;
  const int oldSize = m_pBoard->m_nSize;
  m_doc.Redo(*m_pBoard);
  HistoryChanged();
  LayoutIfResized(oldSize);
  RepaintView();
  return 1;
}

int CTavruneView::SolveBruteForce(const std::string& drive, const std::string& dir) {
  if (!HasBoard()) return 0;
  CBoard& board = *m_pBoard;
  const CStopwatch watch;
  board.m_nEntryMode = kEntryBruteForce;
  const int result = m_pBoardSolver->SolveByBruteForce(kBruteForceList);
  // The time of the search alone: the boxes and the solutions dialog wait for the user.
  const int elapsed = watch.ElapsedMs();
  if (result == kSolveAborted)
    EngineHost().MessageBox(kBruteForceAborted, MB_OK);
  else if (result != kSolveFound)
    EngineHost().MessageBox(kNoSolutionFound, MB_OK);
  if (m_pBoardSolver->m_nSolutions > 1 && m_pBoardSolver->m_pBoard)
    EngineHost().ShowMultiSolutions(*m_pBoardSolver, *m_pBoardSolver->m_pBoard, drive + dir);
  board.m_nEntryMode = kEntrySolving;
  RecordChange();
  board.m_bHint = 0;
  RepaintView();
  return elapsed;
}

int CTavruneView::SolveLogically() {
  if (!HasBoard()) return 0;
  const CStopwatch watch;
  const int result = m_pBoardSolver->SolveByTechniques(&m_pBoardSolver->m_stats);
  // The time of the solve alone, as for brute force: the box waits for the user.
  const int elapsed = watch.ElapsedMs();
  if (result != kSolveFound) EngineHost().MessageBox(kNoSolutionFound, MB_OK);
  m_pBoard->m_bHint = 0;
  // Recorded even when no solution was found, so anything the solve did place can be undone.
  RecordChange();
  RepaintView();
  return elapsed;
}

// Finds one step per call and returns its technique, or 0 when there is none. Only a found step
// goes into the history.
int CTavruneView::Hint() {
  if (!HasBoard() || !m_pSolveStep) return 0;
  int technique = 0;
  const int found = m_pBoardSolver->FindNextStep(m_pSolveStep, &technique);
  m_pBoard->m_bHint = found;
  if (found) RecordChange();
  RepaintView();
  return found ? technique : 0;
}

int CTavruneView::JumpToTechnique() {
  if (!HasBoard() || !m_pSolveStep) return -1;
  CBoard& board = *m_pBoard;
  // The trial solve only tells which techniques are needed; the board goes back to how the user
  // left it, values placed while solving included.
  struct KeptGrid {
    CellGrid grid;
  };
  auto kept = std::make_unique<KeptGrid>();
  // CopyGrid takes the source first and the target second; restore uses it the other way round.
  m_pBoardSolver->CopyGrid(board.m_grid, kept->grid);
  const auto restore = [&] {
    m_pBoardSolver->CopyGrid(kept->grid, board.m_grid);
    // Only the cells were copied back, so the counters that the trial changed must be worked out
    // again.
    board.CountCells();
  };
  if (m_pBoardSolver->SolveByTechniques(&m_pBoardSolver->m_stats) != kSolveFound) {
    restore();
    EngineHost().MessageBox(LoadText(str::kUnableToSolveBoardJumpingToASolving), MB_OK);
    RepaintView();
    return -1;
  }
  // Back before the choice opens: the board repaints behind the dialog and must not show the
  // trial's values. The choice needs only the statistics.
  restore();
  int target = 0;
  const bool chosen = m_hooks.getTechnique && m_hooks.getTechnique(m_pBoardSolver->m_stats, target);
  // A cancelled choice and a missing hook both give -1, with the board already restored.
  if (!chosen) {
    RepaintView();
    return -1;
  }
  // The choice offered what the solve from the givens used: the steps start from there too, or a
  // technique that earlier hints had passed would never come and the steps would run to the end.
  m_pBoardSolver->ResetSolvedCells();
  for (;;) {
    int technique = 0;
    // The loop ends at the chosen technique or when no step is left. Each found step is recorded
    // separately, so Undo can walk back through them one by one.
    board.m_bHint = m_pBoardSolver->FindNextStep(m_pSolveStep, &technique);
    if (!board.m_bHint) break;
    RecordChange();
    if (technique == target) break;
  }
  RepaintView();
  return target;
}

void CTavruneView::SetBoardSize9() {
  if (!HasBoard()) return;
  // Set before NewBoard, which takes its size from this field.
  m_pBoard->m_nDefaultBoardSize = 9;
  WriteSetting("DefaultBoardSize", 9);
  NewBoard();
  // NewBoard lays out only when the size has changed; this call makes sure of it in either case.
  LayoutForClient();
}

void CTavruneView::SetBoardSize16() {
  if (!HasBoard()) return;
  m_pBoard->m_nDefaultBoardSize = 16;
  WriteSetting("DefaultBoardSize", 16);
  NewBoard();
  LayoutForClient();
}

void CTavruneView::SetViewMode(int mode) {
  if (!m_pBoard) return;
  m_pBoard->m_nViewMode = m_pBoard->m_bWordoku = mode;
  // Letters are dealt out only while there are no clues, so a puzzle in progress keeps the ones it
  // shows.
  if (m_pBoard->m_nClues == 0) m_pBoard->AssignWordokuLetters();
  WriteSetting("ViewMode", mode);
  if (m_pMainDlg) m_pMainDlg->UpdateTabPages();
  RepaintView();
}

void CTavruneView::AssignWordokuLetters() {
  if (!m_pBoard) return;
  CBoard& board = *m_pBoard;
  if (board.m_nWordokuLocAssignmentType == -1) board.m_nWordokuLocAssignmentType = 0;
  if (board.m_nWordokuLocationNbr == -1) board.m_nWordokuLocationNbr = 0;
  // The dialog works on this copy. The word, letters and view mode reach the board only when the
  // hook reports success.
  WordokuAssignment a{board.m_strWordokuWord, board.m_strWordokuLetters, board.m_strWordokuWordListPath,
                      board.m_nWordokuLocAssignmentType, board.m_nWordokuLocationNbr};
  if (!m_hooks.assignWordoku || !m_hooks.assignWordoku(board, a)) return;
  board.m_nWordokuAssignmentType = 2;
  board.m_strWordokuWord = a.strWord;
  board.m_strWordokuLetters = a.strLetters;
  board.m_nWordokuLocAssignmentType = a.nLocationType;
  board.m_nWordokuLocationNbr = a.nLocationNbr;
  // The location choice is kept for the class as well as for this board.
  CBoard::s_wordokuDefaults.nLocAssignmentType = a.nLocationType;
  CBoard::s_wordokuDefaults.nLocationNbr = a.nLocationNbr;
  board.m_bWordoku = board.m_nViewMode = 1;
  if (m_pMainDlg) m_pMainDlg->UpdateTabPages();
  RepaintView();
}

void CTavruneView::ShowWordokuAssignment() {
  if (!m_pBoard || m_pBoard->m_nViewMode != 1) return;
  EngineHost().MessageBox(ViewInput::WordokuAssignmentText(*m_pBoard), MB_OK);
}

void CTavruneView::SetZoom(int percentage) {
  if (!m_pBoard) return;
  // At 100 the board area equals the viewport; at 200 it is twice as wide and twice as high, and
  // the bars get a range.
  m_pBoard->m_nZoomRatio = percentage;
  LayoutForClient();
}

// ---- Printing ----

void CTavruneView::OnPreparePrinting(ViewPrintInfo& info) {
  // A single board fits on one page.
  info.nMinPage = 1;
  info.nMaxPage = 1;
}

void CTavruneView::CallOnBeginPrinting(QPainter& dc, ViewPrintInfo& info) { OnBeginPrinting(dc, info); }
void CTavruneView::CallOnPrint(QPainter& dc, ViewPrintInfo& info) { OnPrint(dc, info); }
void CTavruneView::CallOnEndPrinting(QPainter& dc, ViewPrintInfo& info) { OnEndPrinting(dc, info); }
void CTavruneView::OnBeginPrinting(QPainter& /*dc*/, ViewPrintInfo& /*info*/) {}
void CTavruneView::OnEndPrinting(QPainter& /*dc*/, ViewPrintInfo& /*info*/) {}

// Lays the board out for the paper and leaves that geometry in it, so the caller must see that the
// window layout is restored.
void CTavruneView::PrintOneBoard(QPainter& dc, const QRect& rect, int layoutCode) {
  CBoard& board = *m_pBoard;
  // The flag is set for the layout alone and is off again before painting.
  board.m_printContext.bPrintRendering = 1;
  // A page is laid out at zoom 100 and kept, with its header and footer, inside the printable
  // area: the screen zoom would otherwise push a board off the paper or shrink it to a stamp.
  const CPrintHeaderFooter texts(board);
  const QPaintDevice* device = dc.device();
  // The layout asks back for the height of the header and footer at a given cell size, measured on
  // the printer, because text and cells share the same area.
  const PageOffset offset = CBoardLayout::LayoutOnPage(board, rect.width(), rect.height(), layoutCode,
                                                       [&](int cell) { return texts.Bands(device, cell); });
  board.m_printContext.bPrintRendering = 0;
  dc.save();
  // The offset places the board inside the drawing area, whose corner need not be at 0,0.
  dc.translate(rect.topLeft() + QPoint(offset.dx, offset.dy));
  m_pPainter->Paint(dc);
  dc.restore();
}

void CTavruneView::OnPrint(QPainter& dc, ViewPrintInfo& info) {
  if (!HasBoard() || !m_pPainter) return;
  if (!m_pMainDlg || !m_pMainDlg->IsMultiBoardPrint()) {
    PrintOneBoard(dc, info.rectDraw, CBoardLayout::kSingleBoard);
    // The page layout must not stay behind on the screen.
    LayoutForClient();
    return;
  }
  // Page kind 0 is a page of boards, the other kind a page of solutions; the two have their own
  // number of boards per page.
  const auto plan = ViewInput::PlanMultiBoardPage(info.nCurPage, info.nPageKind == 0, m_pMainDlg->GetBoardsPerPage(),
                                                  m_pMainDlg->GetBoardsPerSolPage(), m_pMainDlg->GetBoardPages());
  for (const ViewInput::PrintPlacement& place : plan) {
    const CBoard* source = m_pMainDlg->GetPrintBoard(place.nBoardIndex);
    // The last page may have more places than boards. GetPrintBoard gives null past the end, and
    // the place stays empty.
    if (!source) continue;
    // Each print board overwrites the user's board in turn. This relies on OnMultiBoardPrint,
    // which holds a full backup, copies it back and lays out for the window afterwards.
    m_pBoard->CopyFrom(*source, kSectionAll);
    if (info.nPageKind == 0) m_pBoard->CopyReferenceGridToBoard();
    m_pBoard->m_printContext.bMultiBoardPage = 1;
    PrintOneBoard(dc, info.rectDraw, place.nLayoutCode);
    m_pBoard->m_printContext.bMultiBoardPage = 0;
  }
}
