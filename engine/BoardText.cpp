/*
 * Turns a board into text by walking its cells row by row, each shown as its symbol or a dot,
 * while the chosen layout decides the header, line breaks and box frames.
 */
#include <string>

#include "engine/Board.h"

namespace {

enum CellsWritten : int { kCluesOnly = 0, kAllValues = 1 };

// The frame line of the Simple Sudoku layout: the border when `junction` is '-', the separator
// between boxes when it is '+'.
std::string FrameLine(int size, int box, char edge, char junction) {
  // For size 9 and box 3, '*' with '-' gives *-----------* and '|' with '+' gives |---+---+---|,
  // as wide as a row with its bars.
  std::string line(1, edge);
  for (int b = 0; b < size / box; ++b) {
    if (b > 0) line += junction;
    line.append(static_cast<std::size_t>(box), '-');
  }
  line += edge;
  line += '\n';
  return line;
}

}  // namespace

int CBoard::FormatAsText(bool bWordoku, std::string* out, int layout, int cells, bool referenceGrid) const {
  if (!out) return 1;
  // Cleared before the layout check, so an unknown layout yields empty text, not the caller's old
  // content.
  out->clear();
  if (layout < kLayoutWebFriendly || layout > kLayoutSimpleSudoku) return 1;

  const CellGrid& grid = referenceGrid ? m_reference : m_grid;
  const int size = m_nSize;
  const int box = m_nBoxSize;
  auto symbol = [&](int x, int y) {
    const CBoardCell& cell = grid[x][y];
    // With kCluesOnly, a value whose state is not kStateClue prints as a dot, like an empty cell.
    const bool shown = cell.value > 0 && (cells == kAllValues || (cells == kCluesOnly && cell.state == kStateClue));
    return shown ? GetSymbolText(bWordoku, cell.value) : std::string(".");
  };

  if (layout == kLayoutSadMan) *out += "[Puzzle]\n";
  if (layout == kLayoutSimpleSudoku) *out += FrameLine(size, box, '*', '-');
  for (int y = 0; y < size; ++y) {
    if (layout == kLayoutSimpleSudoku && y > 0 && y % box == 0) *out += FrameLine(size, box, '|', '+');
    if (layout == kLayoutSimpleSudoku) *out += '|';
    for (int x = 0; x < size; ++x) {
      if (layout == kLayoutSimpleSudoku && x > 0 && x % box == 0) *out += '|';
      *out += symbol(x, y);
    }
    if (layout == kLayoutSimpleSudoku) *out += '|';
    // The web-friendly layout runs all rows together on one line.
    if (layout != kLayoutWebFriendly) *out += '\n';
  }
  if (layout == kLayoutSimpleSudoku) *out += FrameLine(size, box, '*', '-');
  return 1;
}
