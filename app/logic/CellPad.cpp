/*
 * Answers the cell pad's questions from the board's candidate masks and selection, and changes the
 * board only in ApplyRemoval. Each cell holds its candidates as bits and their number in count,
 * and the two must change together. With a selection, the removal functions work on the selected
 * cells and the clicked cell serves only when there is none. The last functions work out where the
 * pad goes: FitPlacement tries the corners given by PlacementRect, and KeepOnScreen can move a
 * rectangle that fits nowhere.
 */
#include "app/logic/CellPad.h"

#include <algorithm>

namespace CellPad {

namespace {

// Value 1 is bit 0 and value 9 is 256. A value below 1 would make the shift negative, so callers
// test InRange first.
int Bit(int v) { return 1 << (v - 1); }

bool InRange(const CBoard& board, int v) { return v >= 1 && v <= board.m_nSize; }

// The grid is indexed by column first, unlike the geometry's cellRect, which takes the row first.
const CBoardCell& Cell(const CBoard& board, int col, int row) { return board.m_grid[col][row]; }

// The cells a removal works on: the selection, or the clicked cell when there is none.
template <typename Visit>
void ForTargets(const CBoard& board, int col, int row, Visit visit) {
  if (!HasSelection(board)) {
    visit(col, row);
    return;
  }
  for (int i = 0; i < board.m_nSelCount; ++i) visit(board.m_nSelX[i], board.m_nSelY[i]);
}

bool Inside(const CRect& rect, const CRect& screen) {
  return rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
         rect.bottom <= screen.bottom;
}

}  // namespace

bool HasSelection(const CBoard& board) { return board.m_nSelCount > 0; }

bool IsSelectionAvailable(const CBoard& board, int col, int row, int v) {
  const CBoardCell& cell = Cell(board, col, row);
  if (!InRange(board, v) || cell.value > 0) return false;
  return (cell.candidates & Bit(v)) != 0;
}

int RemovalMask(const CBoard& board, int col, int row, int mode) {
  if (!HasSelection(board)) return Cell(board, col, row).value > 0 ? 0 : Cell(board, col, row).candidates;
  // The intersection starts with all 16 bits set and the union with none. Cells with {1,2} and
  // {2,3} have masks 3 and 6, giving 2 (just value 2) or 7 (values 1 to 3).
  int all = 0xFFFF;
  int any = 0;
  ForTargets(board, col, row, [&](int c, int r) {
    all &= Cell(board, c, r).candidates;
    any |= Cell(board, c, r).candidates;
  });
  return mode == kUnion ? any : all;
}

bool IsRemovalAvailable(const CBoard& board, int col, int row, int v, int mode) {
  return InRange(board, v) && (RemovalMask(board, col, row, mode) & Bit(v)) != 0;
}

bool IsRemovalAllowed(const CBoard& board, int col, int row, int v) {
  if (!InRange(board, v)) return false;
  bool allowed = false;
  ForTargets(board, col, row, [&](int c, int r) {
    const CBoardCell& cell = Cell(board, c, r);
    // One cell that can spare v is enough; ApplyRemoval skips the others.
    if ((cell.candidates & Bit(v)) && cell.count > 1) allowed = true;
  });
  return allowed;
}

int InitialTab(const CBoard& board) { return HasSelection(board) ? kTabRemoval : kTabSelection; }

bool IsSelectionTabEnabled(const CBoard& board) { return !HasSelection(board); }

// Looks at the clicked cell alone, even when other cells are selected.
bool IsRemovalTabEnabled(const CBoard& board, int col, int row) { return Cell(board, col, row).count > 1; }

int SelectedKeyCode(const CBoard& board, int v) { return board.KeyOfValue(v); }

int ButtonSymbolCode(const CBoard& board, int v) { return board.GetSymbolCode(board.m_nViewMode == 1, v); }

RemovalResult ApplyRemoval(CBoard& board, int col, int row, int v) {
  RemovalResult result;
  if (!InRange(board, v)) return result;
  const int bit = Bit(v);
  if (!HasSelection(board)) {
    CBoardCell& cell = board.m_grid[col][row];
    if (cell.candidates & bit) {
      if (cell.count <= 1) {
        ++result.skipped;
        return result;
      }
      cell.candidates &= ~bit;
      --cell.count;
    } else {
      cell.candidates |= bit;
      ++cell.count;
    }
    ++result.changed;
    return result;
  }
  // Unlike the single cell above, selected cells never gain v. Those without it count as neither
  // changed nor skipped.
  for (int i = 0; i < board.m_nSelCount; ++i) {
    CBoardCell& cell = board.m_grid[board.m_nSelX[i]][board.m_nSelY[i]];
    if (!(cell.candidates & bit)) continue;
    if (cell.count <= 1) {
      ++result.skipped;
      continue;
    }
    cell.candidates &= ~bit;
    --cell.count;
    ++result.changed;
  }
  return result;
}

// A cell ending at x 332, with the view at 100 and scrolled by 20, puts a pad on its right at 412.
CRect PlacementRect(const CBoard& board, const CRect& view, int col, int row, int width, int height, int placement) {
  const CRect& cell = board.m_geometry.cellRect[row][col];
  const int left = view.left + cell.left - board.m_nScrollX;
  const int right = view.left + cell.right - board.m_nScrollX;
  const int top = view.top + cell.top - board.m_nScrollY;
  const int bottom = view.top + cell.bottom - board.m_nScrollY;
  const bool below = placement == 0 || placement == 2;
  const bool toRight = placement == 0 || placement == 1;
  const int x = toRight ? right : left - width;
  const int y = below ? bottom : top - height;
  return {x, y, x + width, y + height};
}

int FitPlacement(const CBoard& board, const CRect& view, const CRect& screen, int col, int row, int width, int height,
                 int last) {
  for (int placement = 0; placement <= last; ++placement)
    if (Inside(PlacementRect(board, view, col, row, width, height, placement), screen)) return placement;
  return -1;
}

// The upper limit is applied first and the screen's left or top edge last, so a pad larger than
// the screen keeps its top left corner visible. On a screen 0 to 1000, a pad at 900 to 1100 moves
// to 800.
CRect KeepOnScreen(const CRect& rect, const CRect& screen) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  const int x = std::max(screen.left, std::min(rect.left, screen.right - width));
  const int y = std::max(screen.top, std::min(rect.top, screen.bottom - height));
  return {x, y, x + width, y + height};
}

}  // namespace CellPad
