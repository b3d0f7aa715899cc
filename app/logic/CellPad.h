#pragma once
// The rules of the cell pads, apart from any window: which value and candidate buttons a cell and
// the board's selection offer, which tab opens first, what a chosen value or candidate does to
// the board, and where beside the cell the pad goes so that it stays on the screen.

#include "engine/Board.h"

namespace CellPad {

enum PadTab : int { kTabSelection = 0, kTabRemoval = 1 };
// How the Removal page combines the candidates of the selected cells.
enum CombineMode : int { kIntersection = 0, kUnion = 1 };

// The Selection page offers v when the clicked cell is open and holds v as a candidate.
bool IsSelectionAvailable(const CBoard& board, int col, int row, int v);
// The candidates that the Removal page shows: the clicked cell's without a selection, else those
// of every selected cell (intersection) or of any of them (union).
int RemovalMask(const CBoard& board, int col, int row, int mode);
bool IsRemovalAvailable(const CBoard& board, int col, int row, int v, int mode);
// A removal may not empty a cell: v can be chosen only while some cell it would go from keeps
// another candidate.
bool IsRemovalAllowed(const CBoard& board, int col, int row, int v);

bool HasSelection(const CBoard& board);
int InitialTab(const CBoard& board);
bool IsSelectionTabEnabled(const CBoard& board);
bool IsRemovalTabEnabled(const CBoard& board, int col, int row);

// What a value button stands for: the key code that enters it (the digit, or in Wordoku the
// alphabet place of its letter, A = 1), and the symbol code of its face (digits 1 to 9, letters
// A = 10 to Z = 35).
int SelectedKeyCode(const CBoard& board, int v);
int ButtonSymbolCode(const CBoard& board, int v);

struct RemovalResult {
  int changed = 0;  // cells whose candidates changed
  int skipped = 0;  // cells that would have lost their last candidate
};
// Removes candidate v from every selected cell that holds it; without a selection it flips the
// clicked cell's candidate v. No cell is left without a candidate.
RemovalResult ApplyRemoval(CBoard& board, int col, int row, int v);

// The pad's rectangle in screen coordinates at one of the four corners of the cell (0 lower
// right, 1 upper right, 2 lower left, 3 upper left); view is the view window on the screen.
CRect PlacementRect(const CBoard& board, const CRect& view, int col, int row, int width, int height, int placement);
// The first of placements 0 to last whose rectangle lies wholly on the screen; -1 when none does.
int FitPlacement(const CBoard& board, const CRect& view, const CRect& screen, int col, int row, int width, int height,
                 int last);
// The rectangle moved the least to lie on the screen (as far as it fits).
CRect KeepOnScreen(const CRect& rect, const CRect& screen);

}  // namespace CellPad
