// Read-only queries on the working grid that the technique searches share, and the booking of a
// step in the statistics.

#include "engine/techniques/UnitWalk.h"

using techniques::CellRef;
using techniques::IsOpen;

namespace {

// Writes the digits of a mask in ascending order, at most n of them; returns how many.
int MaskDigits(int mask, int gridSize, int* out, int n) {
  int written = 0;
  // With the bits of 2, 5 and 7 set and n = 2, this writes 2 and 5 and returns 2. Slots past the
  // returned count keep what the caller had in them.
  for (int d = 1; d <= gridSize && written < n; ++d)
    if (mask & DigitBit(d)) out[written++] = d;
  return written;
}

// The counting shared by the row and column queries: the open cells of a line, one cell left out,
// that pass a test; the out pair takes the last one met.
template <class Test>
bool CountLineCells(const CBoardSolver& solver, bool row, int line, int excluded, int n, int* outColumn, int* outRow,
                    Test&& test) {
  // The out pair is written for each match, even when the result is false, and stays untouched
  // when nothing matches. It identifies a cell uniquely just when n is 1 and the result is true.
  int found = 0;
  for (int i = 0; i < solver.m_pBoard->m_nSize; ++i) {
    if (i == excluded) continue;
    const CellRef cell = row ? CellRef{i, line} : CellRef{line, i};
    const CBoardCell& c = techniques::CellAt(solver, cell);
    if (!IsOpen(c) || !test(c)) continue;
    ++found;
    *outColumn = cell.column;
    *outRow = cell.row;
  }
  return found == n;
}

// The same count for a box. The given cell both selects the box and is the one left out, so the
// result speaks of its peers there.
template <class Test>
bool CountBoxCells(const CBoardSolver& solver, int column, int row, int n, int* outColumn, int* outRow, Test&& test) {
  int found = 0;
  for (const CellRef& cell : techniques::WalkBox(solver, solver.GetBoxIndex(column, row), false)) {
    if (cell.column == column && cell.row == row) continue;
    const CBoardCell& c = techniques::CellAt(solver, cell);
    if (!IsOpen(c) || !test(c)) continue;
    ++found;
    *outColumn = cell.column;
    *outRow = cell.row;
  }
  return found == n;
}

// Walks a line for the open cells that hold digit d, noting the position of the first three;
// false at once when the line already holds d as a value.
bool FindLineCellsForDigit(const CBoardSolver& solver, bool row, int line, int digit, int n, int* p1, int* p2,
                           int* p3) {
  int* const positions[3] = {p1, p2, p3};
  // Counting goes on past the three slots, so that a fourth cell still spoils a match: places 1,
  // 4, 7 and 8 with n = 3 store 1, 4 and 7 but return false. With fewer than three matches the
  // remaining slots are left as they were.
  int found = 0;
  for (int i = 0; i < solver.m_pBoard->m_nSize; ++i) {
    const CBoardCell& c = techniques::CellAt(solver, row ? CellRef{i, line} : CellRef{line, i});
    // Tested before IsOpen, which would otherwise skip a filled cell and hide the value. Positions
    // noted before this return stay written.
    if (c.value == digit) return false;
    if (!IsOpen(c) || !(c.candidates & DigitBit(digit))) continue;
    if (found < 3) *positions[found] = i;
    ++found;
  }
  return found == n;
}

}  // namespace

// Reads the candidates without asking whether the cell is open; that is left to the caller.
int CBoardSolver::GetCellDigits(int column, int row, int* out, int n) const {
  return MaskDigits(m_pBoard->m_grid[column][row].candidates, m_pBoard->m_nSize, out, n);
}

int CBoardSolver::GetMaskDigits(int mask, int* out, int n) const { return MaskDigits(mask, m_pBoard->m_nSize, out, n); }

// Boxes are numbered from 0, left to right and then downwards. With box size 3, box 5 starts at
// column (5 % 3) * 3 = 6 and row (5 / 3) * 3 = 3.
bool CBoardSolver::GetBoxOrigin(int box, int* column, int* row) const {
  const int b = m_pBoard->m_nBoxSize;
  *column = (box % b) * b;
  *row = (box / b) * b;
  return true;
}

int CBoardSolver::GetBoxIndex(int column, int row) const {
  const int b = m_pBoard->m_nBoxSize;
  // The integer division has to come before the multiplication. Column 7, row 4 with box size 3
  // gives 7 / 3 + (4 / 3) * 3 = 2 + 3 = 5, the numbering GetBoxOrigin undoes.
  return column / b + (row / b) * b;
}

// Expects the top left cell of the box, as GetBoxOrigin gives it. From another cell the loops
// would run into neighbouring boxes or off the grid.
bool CBoardSolver::IsDigitInBox(int boxColumn, int boxRow, int digit) const {
  const int b = m_pBoard->m_nBoxSize;
  for (int c = boxColumn; c < boxColumn + b; ++c)
    for (int r = boxRow; r < boxRow + b; ++r)
      if (m_pBoard->m_grid[c][r].value == digit) return true;
  return false;
}

bool CBoardSolver::IsDigitInColumn(int column, int digit) const {
  for (int r = 0; r < m_pBoard->m_nSize; ++r)
    if (m_pBoard->m_grid[column][r].value == digit) return true;
  return false;
}

bool CBoardSolver::IsDigitInRow(int row, int digit) const {
  for (int c = 0; c < m_pBoard->m_nSize; ++c)
    if (m_pBoard->m_grid[c][row].value == digit) return true;
  return false;
}

// The Count queries take a cell's column and row in that order, so a caller passes the cell's own
// position and gets an answer about the other cells of its unit.
bool CBoardSolver::CountRowCellsWith(int excludedColumn, int row, int mask, int n, int* outColumn, int* outRow) const {
  return CountLineCells(*this, true, row, excludedColumn, n, outColumn, outRow,
                        [mask](const CBoardCell& c) { return techniques::Holds(c, mask); });
}

bool CBoardSolver::CountRowPairCellsWith(int excludedColumn, int row, int mask, int n, int* outColumn,
                                         int* outRow) const {
  return CountLineCells(*this, true, row, excludedColumn, n, outColumn, outRow,
                        [mask](const CBoardCell& c) { return c.count == 2 && techniques::Holds(c, mask); });
}

bool CBoardSolver::CountColumnCellsWith(int column, int excludedRow, int mask, int n, int* outColumn,
                                        int* outRow) const {
  return CountLineCells(*this, false, column, excludedRow, n, outColumn, outRow,
                        [mask](const CBoardCell& c) { return techniques::Holds(c, mask); });
}

bool CBoardSolver::CountColumnPairCellsWith(int column, int excludedRow, int mask, int n, int* outColumn,
                                            int* outRow) const {
  return CountLineCells(*this, false, column, excludedRow, n, outColumn, outRow,
                        [mask](const CBoardCell& c) { return c.count == 2 && techniques::Holds(c, mask); });
}

// One shared bit is enough here: for a mask of 3 and 8, a cell with 8 but not 3 counts. With a
// one-digit mask it simply means that the cell has the digit.
bool CBoardSolver::CountBoxCellsWithAny(int column, int row, int mask, int n, int* outColumn, int* outRow) const {
  return CountBoxCells(*this, column, row, n, outColumn, outRow,
                       [mask](const CBoardCell& c) { return (c.candidates & mask) != 0; });
}

bool CBoardSolver::CountBoxPairCellsWith(int column, int row, int mask, int n, int* outColumn, int* outRow) const {
  return CountBoxCells(*this, column, row, n, outColumn, outRow,
                       [mask](const CBoardCell& c) { return c.count == 2 && techniques::Holds(c, mask); });
}

// The row is fixed, so the three outputs are column indices; in the column version below they are
// row indices.
bool CBoardSolver::FindRowCellsForDigit(int row, int digit, int n, int* c1, int* c2, int* c3) const {
  return FindLineCellsForDigit(*this, true, row, digit, n, c1, c2, c3);
}

bool CBoardSolver::FindColumnCellsForDigit(int column, int digit, int n, int* r1, int* r2, int* r3) const {
  return FindLineCellsForDigit(*this, false, column, digit, n, r1, r2, r3);
}

CStepRecord* CBoardSolver::BookStep(CSolveStats& stats, int techniqueId) {
  CStepRecord* record = stats.BookStep(techniqueId);
  // A record is reused from an earlier run (a reset keeps the log's contents), so it starts clean.
  if (record != nullptr) {
    *record = CStepRecord{};
    // Has to follow the clearing above, which would wipe the id.
    record->techniqueId = techniqueId;
  }
  return record;
}

bool CBoardSolver::BookCells(CSolveStats& stats, int techniqueId, std::initializer_list<int> digits, const i32* columns,
                             const i32* rows, int cells) {
  CStepRecord* record = BookStep(stats, techniqueId);
  // Having no record to fill is not a failure: the callers in Locked.cpp have already changed the
  // grid, and false would tell their caller that no step was found.
  if (record == nullptr) return true;
  int k = 0;
  // Digits beyond the record's room are dropped, while the cells below are still added.
  for (const int digit : digits)
    if (k < static_cast<int>(record->digits.size())) record->digits[k++] = digit;
  for (int i = 0; i < cells; ++i) record->AddCell(columns[i], rows[i]);
  return true;
}

// Takes the same arguments as the real techniques and gives their answer for no step found,
// leaving both arguments untouched.
bool CBoardSolver::TechNone(CSolveStep&, CSolveStats&) { return false; }
