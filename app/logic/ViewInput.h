#pragma once
// The rules of the board view's input that need no window: which key enters which value, how the
// cursor moves and the view scrolls, how clicks build the selection of up to 15 cells, the
// status and message texts of the view, and where the boards of a multi-board page go.

#include <string>
#include <vector>

#include "engine/Board.h"

namespace ViewInput {

// At most this many cells are ever selected (the board keeps 16 places).
inline constexpr int kMaxSelection = 15;

// What a typed character does.
enum CharAction : int {
  kCharIgnored = -1,  // Tab and "."
  kCharInvalid = -2,  // anything but a digit or a letter
};
// The key code of a typed character: 0..9 for digits, 1..26 for letters of either case, else one
// of CharAction.
int KeyCodeForChar(char32_t ch);

enum CursorMove : int { kMoveTab, kMoveLeft, kMoveRight, kMoveUp, kMoveDown };
// Moves the cursor on an N x N board: Tab in reading order with a wrap to the first cell, the
// arrows wrapping within their row or column.
void MoveCursor(int N, CursorMove move, int& col, int& row);

// The new scroll position on one axis that brings the span [lo, hi] of a cell into view; pos stays
// when the cell is already visible.
int ScrollToShow(int pos, int clientSize, int zoomedSize, int cellSize, int lo, int hi);

// The scroll positions on one axis, first to last. A board longer than the client scrolls from the
// margin before it to the margin after it, never over the blank rest of the zoomed area; a board
// that fits has the one position that centres it (0 when the zoomed area is the smaller).
struct ScrollSpan {
  int nFirst = 0;
  int nLast = 0;
};
ScrollSpan ScrollRange(int boardStart, int boardEnd, int margin, int clientSize);

// The place of a cell in the board's selection, -1 when not selected.
int FindInSelection(const CBoard& board, int col, int row);
// Removes the entry at index; the entries after it move up one place.
void RemoveFromSelection(CBoard& board, int index);
void ClearSelection(CBoard& board);

enum ClickResult : int {
  kClickUnchanged,  // the selection stays as it was
  kClickChanged,
  kClickRefused,   // the selection stays and the click beeps
  kClickCutShort,  // the selection changed, but the 16th cell was refused (beep)
};
// A Ctrl click on (col, row) with (c0, r0) the cursor before the click: removes a selected cell,
// else adds it, taking (c0, r0) first into an empty selection. A cell outside the board never
// enters the selection.
ClickResult CtrlClick(CBoard& board, int c0, int r0, int col, int row);
// A Shift click: the selection becomes the rectangle from (c0, r0) to (col, row), column by
// column and within a column row by row, both counted upwards; givens are skipped.
ClickResult ShiftClick(CBoard& board, int c0, int r0, int col, int row);

// The status text after a value was typed and placed.
std::string ValueEnteredText(bool wordoku, int keyCode);
// The status text after a value button: the symbol it placed (the letter of a Wordoku board, the
// digit up to 9, A to G above) and "Added in Active Cell", or the refusal when nothing was placed.
std::string ValueButtonText(bool wordoku, int keyCode, bool placed);
// The text of the Wordoku assignment message.
std::string WordokuAssignmentText(const CBoard& board);

// One board on a multi-board print page.
struct PrintPlacement {
  int nBoardIndex;
  int nLayoutCode;
};
// The boards that page nPage (from 1) draws: a board page holds perPage boards, a solution page
// perSolPage; there are boardPages board pages and perPage x boardPages boards.
std::vector<PrintPlacement> PlanMultiBoardPage(int nPage, bool solutionPage, int perPage, int perSolPage,
                                               int boardPages);

}  // namespace ViewInput
