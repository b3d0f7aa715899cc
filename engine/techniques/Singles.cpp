// The seven techniques that place a digit: cross-hatching singles in a box, a row or a column,
// which read placed values only, hidden singles, and the naked single, which read candidates only.

#include "engine/techniques/PlaceMasks.h"
#include "engine/techniques/UnitWalk.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;
using techniques::PlaceMasks;
using techniques::Unit;

namespace {

// Places the digit and describes the step; for the box techniques also the box.
bool PlaceSingle(CBoardSolver& solver, CSolveStep& step, int techniqueId, int digit, CellRef cell, int box = -1) {
  // The reference points into the grid, so the writes below change the board itself. PlaceDigit
  // receives only coordinates, which is why the cell gets its value and state first.
  CBoardCell& target = CellAt(solver, cell);
  target.value = digit;
  target.state = kStatePlaced;
  solver.PlaceDigit(cell.column, cell.row);
  step.single = {digit, cell.column, cell.row};
  // The row, column and naked techniques leave box at -1, and singleBox then keeps whatever it
  // held.
  if (box >= 0) {
    step.singleBox.box = box;
    const CellRef origin = techniques::BoxOrigin(solver, box);
    step.singleBox.boxColumn = origin.column;
    step.singleBox.boxRow = origin.row;
  }
  step.kind = techniqueId;
  return true;
}

// The hidden singles of one kind of unit: the first unit, and in it the lowest digit, that exactly
// one open cell holds as a candidate.
bool FindHiddenSingle(CBoardSolver& solver, CSolveStep& step, int techniqueId, Unit unit) {
  // This refers to the thread's shared cache, which no longer matches the grid once a digit is
  // placed; the search therefore returns right after its first placement.
  const PlaceMasks& masks = techniques::MasksOf(solver);
  const int n = solver.m_pBoard->m_nSize;
  for (int index = 0; index < n; ++index) {
    const int u = masks.UnitIndex(unit, index);
    for (int d = 1; d <= n; ++d) {
      const int places = masks.Places(u, d);
      // Clearing the lowest set bit leaves zero only for a single place: 0b010000 & 0b001111 is 0
      // and is accepted, while 0b010100 & 0b010011 leaves 0b010000 and is skipped. Zero needs its
      // own test, as it would pass too.
      if (places == 0 || (places & (places - 1)) != 0) continue;
      return PlaceSingle(solver, step, techniqueId, d, masks.CellOf(unit, index, std::countr_zero(unsigned(places))),
                         unit == Unit::kBox ? index : -1);
    }
  }
  return false;
}

// The only place of a mask, or -1 when it has none or several.
int OnlyPlace(int places) {
  // Place 0 is a valid answer, so callers must test for >= 0 and not for non-zero.
  return places != 0 && (places & (places - 1)) == 0 ? std::countr_zero(unsigned(places)) : -1;
}

// Reads step.single, so the search must have succeeded first. The two addresses serve as column
// and row lists of length 1.
bool BookSingle(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step, int techniqueId) {
  return solver.BookCells(stats, techniqueId, {step.single.digit}, &step.single.column, &step.single.row, 1);
}

}  // namespace

// Works by exclusion: for each digit the box lacks, it strikes out the places on rows and columns
// that already hold the digit, and places it if one open cell is left. The lowest box wins, then
// the lowest digit.
bool CBoardSolver::FindSingleInBox(CSolveStep& step) {
  const PlaceMasks& masks = techniques::MasksOf(*this);
  const int n = m_pBoard->m_nSize;
  const int b = m_pBoard->m_nBoxSize;
  for (int box = 0; box < n; ++box) {
    const int open = masks.Open(masks.UnitIndex(Unit::kBox, box));
    const CellRef origin = techniques::BoxOrigin(*this, box);
    for (int d = 1; d <= n; ++d) {
      // Without this skip a digit already in the box could be placed there twice, since its own
      // row and column cover only part of the box.
      if (masks.Values(masks.UnitIndex(Unit::kBox, box)) & DigitBit(d)) continue;
      // The box's places in the rows and the columns that hold the digit.
      int seen = 0;
      // Shifting makes bit 0 the box's first row. With origin row 3 and the digit in rows 1 and 4,
      // 0b10010 >> 3 is 0b10, so only i = 1 is struck out; bits from b upwards belong to later
      // boxes and are not read.
      const int rows = masks.RowsWith(d) >> origin.row;
      const int columns = masks.ColumnsWith(d) >> origin.column;
      for (int i = 0; i < b; ++i) {
        // Places run down the columns, so a row is every b-th place and a column is b adjacent
        // ones: for b = 3 and i = 1, row places 1, 4, 7 and column places 3, 4, 5.
        if (rows & (1 << i))
          for (int j = 0; j < b; ++j) seen |= 1 << (j * b + i);
        if (columns & (1 << i)) seen |= ((1 << b) - 1) << (i * b);
      }
      const int place = OnlyPlace(open & ~seen);
      if (place >= 0) return PlaceSingle(*this, step, kTechSingleInBox, d, masks.CellOf(Unit::kBox, box, place), box);
    }
  }
  return false;
}

// The line singles do not consult the boxes.
bool CBoardSolver::FindSingleInRow(CSolveStep& step) {
  const PlaceMasks& masks = techniques::MasksOf(*this);
  const int n = m_pBoard->m_nSize;
  for (int row = 0; row < n; ++row) {
    const int open = masks.Open(masks.UnitIndex(Unit::kRow, row));
    for (int d = 1; d <= n; ++d) {
      if (masks.RowsWith(d) & (1 << row)) continue;
      // A place in a row is its column index, so the column mask applies unshifted. A place that
      // only its box rules out still counts, and the row is then passed over.
      const int place = OnlyPlace(open & ~masks.ColumnsWith(d));
      if (place >= 0) return PlaceSingle(*this, step, kTechSingleInRow, d, {place, row});
    }
  }
  return false;
}

bool CBoardSolver::FindSingleInColumn(CSolveStep& step) {
  const PlaceMasks& masks = techniques::MasksOf(*this);
  const int n = m_pBoard->m_nSize;
  for (int column = 0; column < n; ++column) {
    const int open = masks.Open(masks.UnitIndex(Unit::kColumn, column));
    for (int d = 1; d <= n; ++d) {
      if (masks.ColumnsWith(d) & (1 << column)) continue;
      // The mirror of the row case: a place in a column is its row index, so RowsWith lines up
      // with the open mask.
      const int place = OnlyPlace(open & ~masks.RowsWith(d));
      if (place >= 0) return PlaceSingle(*this, step, kTechSingleInColumn, d, {column, place});
    }
  }
  return false;
}

bool CBoardSolver::FindHiddenSingleInBox(CSolveStep& step) {
  return FindHiddenSingle(*this, step, kTechHiddenSingleInBox, Unit::kBox);
}

bool CBoardSolver::FindHiddenSingleInRow(CSolveStep& step) {
  return FindHiddenSingle(*this, step, kTechHiddenSingleInRow, Unit::kRow);
}

bool CBoardSolver::FindHiddenSingleInColumn(CSolveStep& step) {
  return FindHiddenSingle(*this, step, kTechHiddenSingleInColumn, Unit::kColumn);
}

bool CBoardSolver::FindNakedSingle(CSolveStep& step) {
  const int n = m_pBoard->m_nSize;
  for (int column = 0; column < n; ++column)
    for (int row = 0; row < n; ++row) {
      // Needs no masks, only the cell's own count, which must agree with its candidates. The digit
      // is worked out before PlaceSingle changes this same cell.
      const CBoardCell& cell = m_pBoard->m_grid[column][row];
      if (IsOpen(cell) && cell.count == 1)
        return PlaceSingle(*this, step, kTechNakedSingle, m_pBoard->MaskToDigit(cell.candidates), {column, row});
    }
  return false;
}

// The order matters here and in the methods below: the search fills step.single and changes the
// grid, and only then can the step be booked. When nothing is found, nothing is booked.
bool CBoardSolver::TechSingleInBox(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInBox(step) && BookSingle(*this, stats, step, kTechSingleInBox);
}
bool CBoardSolver::TechSingleInRow(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInRow(step) && BookSingle(*this, stats, step, kTechSingleInRow);
}
bool CBoardSolver::TechSingleInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInColumn(step) && BookSingle(*this, stats, step, kTechSingleInColumn);
}
// The id passed here must match the one its search stores in step.kind, or the step and the
// statistics would name different techniques.
bool CBoardSolver::TechHiddenSingleInBox(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenSingleInBox(step) && BookSingle(*this, stats, step, kTechHiddenSingleInBox);
}
bool CBoardSolver::TechHiddenSingleInRow(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenSingleInRow(step) && BookSingle(*this, stats, step, kTechHiddenSingleInRow);
}
bool CBoardSolver::TechHiddenSingleInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenSingleInColumn(step) && BookSingle(*this, stats, step, kTechHiddenSingleInColumn);
}
bool CBoardSolver::TechNakedSingle(CSolveStep& step, CSolveStats& stats) {
  return FindNakedSingle(step) && BookSingle(*this, stats, step, kTechNakedSingle);
}
