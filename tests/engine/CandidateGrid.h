#pragma once
// Pencil-mark fixtures for the technique tests: a grid written row by row, one token per cell,
// so that a test shows exactly the candidates that a pattern needs and nothing else.
//   "."    an open cell without candidates (takes part in nothing)
//   "=5"   a clue with that value
//   "125"  an open cell with those candidates ("1".."9", "A".."G")

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SolverFixture.h"
#include "engine/BoardSolver.h"

inline int MaskOf(std::string_view digits) {
  int mask = 0;
  for (char c : digits) mask |= DigitBit(SymbolValue(c));
  return mask;
}

inline CBoardCell OpenCellWith(int mask) {
  return CBoardCell{-1, kStatePlaced, mask, std::popcount(static_cast<unsigned>(mask))};
}

// A board of size n whose every cell is open and without candidates.
inline void SetInertGrid(SolverFixture& f, int n) {
  f.SetUpEmpty(n);
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) f.board->m_grid[c][r] = OpenCellWith(0);
}

inline void SetToken(SolverFixture& f, int column, int row, const std::string& token) {
  CBoardCell& cell = f.board->m_grid[column][row];
  if (token == ".") {
    cell = OpenCellWith(0);
  } else if (token[0] == '=') {
    const int v = SymbolValue(token[1]);
    cell = CBoardCell{v, kStateClue, DigitBit(v), 1};
  } else {
    cell = OpenCellWith(MaskOf(token));
  }
}

using Cells = std::vector<std::pair<int, int>>;

// One cell of a pattern fixture: its column, row and token.
struct Cell {
  int column, row;
  const char* token;
};

// A 9x9 or 16x16 grid of inert cells with the listed cells set.
inline void SetCells(SolverFixture& f, int n, const std::vector<Cell>& cells) {
  SetInertGrid(f, n);
  for (const Cell& cell : cells) SetToken(f, cell.column, cell.row, cell.token);
}

// The cells of a step group's removal list, in list order.
template <class Group>
Cells Removals(const Group& g) {
  Cells cells;
  for (int i = 0; i < g.remCount; ++i) cells.emplace_back(g.remColumns[i], g.remRows[i]);
  return cells;
}

// Sets the grid from n rows of n tokens each.
inline void SetCandidateGrid(SolverFixture& f, const std::vector<std::string>& rows) {
  const int n = static_cast<int>(rows.size());
  ASSERT_TRUE(n == 9 || n == 16);
  SetInertGrid(f, n);
  for (int r = 0; r < n; ++r) {
    std::istringstream in(rows[r]);
    std::string token;
    int c = 0;
    while (in >> token) {
      ASSERT_LT(c, n) << "row " << r;
      SetToken(f, c++, r, token);
    }
    ASSERT_EQ(c, n) << "row " << r;
  }
}

inline int CandidatesAt(const SolverFixture& f, int column, int row) { return f.board->m_grid[column][row].candidates; }
inline int CountAt(const SolverFixture& f, int column, int row) { return f.board->m_grid[column][row].count; }

// The grids of two states differ only where expected: every other cell is unchanged.
inline std::vector<std::pair<int, int>> ChangedCells(const CellGrid& before, const CellGrid& after, int n) {
  std::vector<std::pair<int, int>> changed;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const CBoardCell& a = before[c][r];
      const CBoardCell& b = after[c][r];
      if (a.value != b.value || a.candidates != b.candidates || a.count != b.count) changed.emplace_back(c, r);
    }
  return changed;
}

inline void CopyCells(const CellGrid& from, CellGrid& to) {
  for (int c = 0; c < kMaxGrid; ++c)
    for (int r = 0; r < kMaxGrid; ++r) to[c][r] = from[c][r];
}
