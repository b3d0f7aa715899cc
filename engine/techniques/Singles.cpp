// The seven techniques that place a digit: cross-hatching singles in a box, a row or a column,
// which read placed values only, hidden singles, and the naked single, which read candidates only.

#include "engine/techniques/UnitWalk.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;
using techniques::Unit;
using techniques::UnitWalk;

namespace {

// Places the digit and describes the step; for the box techniques also the box.
bool PlaceSingle(CBoardSolver& solver, CSolveStep& step, int techniqueId, int digit, CellRef cell, int box = -1) {
  CBoardCell& target = CellAt(solver, cell);
  target.value = digit;
  target.state = kStatePlaced;
  solver.PlaceDigit(cell.column, cell.row);
  step.single = {digit, cell.column, cell.row};
  if (box >= 0) {
    step.singleBox.box = box;
    const CellRef origin = techniques::BoxOrigin(solver, box);
    step.singleBox.boxColumn = origin.column;
    step.singleBox.boxRow = origin.row;
  }
  step.kind = techniqueId;
  return true;
}

// The only cell of a walk that passes the test, or none (column -1) when there are none or several.
template <class Test>
CellRef OnlyCell(const CBoardSolver& solver, const UnitWalk& walk, Test&& test) {
  CellRef only{-1, -1};
  int found = 0;
  for (const CellRef& cell : walk) {
    if (!IsOpen(CellAt(solver, cell)) || !test(cell)) continue;
    if (++found == 2) return CellRef{-1, -1};
    only = cell;
  }
  return only;
}

// The hidden singles of one kind of unit: the first unit, and in it the lowest digit, that exactly
// one open cell holds as a candidate.
bool FindHiddenSingle(CBoardSolver& solver, CSolveStep& step, int techniqueId, Unit unit) {
  for (int index = 0; index < solver.m_pBoard->m_nSize; ++index) {
    const UnitWalk walk = techniques::WalkUnit(solver, unit, index);
    int once = 0;
    int twice = 0;
    for (const CellRef& cell : walk) {
      const CBoardCell& c = CellAt(solver, cell);
      if (!IsOpen(c)) continue;
      twice |= once & c.candidates;
      once |= c.candidates;
    }
    const int hidden = once & ~twice;
    if (hidden == 0) continue;
    const int bit = hidden & -hidden;
    for (const CellRef& cell : walk)
      if (IsOpen(CellAt(solver, cell)) && (CellAt(solver, cell).candidates & bit))
        return PlaceSingle(solver, step, techniqueId, solver.m_pBoard->MaskToDigit(bit), cell,
                           unit == Unit::kBox ? index : -1);
  }
  return false;
}

// The digits that each row, column and box holds as values, read once per search: the
// cross-hatching singles ask these questions for every cell and digit.
struct PlacedValues {
  std::array<int, kMaxGrid> rows{};
  std::array<int, kMaxGrid> columns{};
  std::array<int, kMaxGrid> boxes{};

  explicit PlacedValues(const CBoardSolver& solver) {
    const int n = solver.m_pBoard->m_nSize;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        const int value = solver.m_pBoard->m_grid[x][y].value;
        if (value < 1 || value > n) continue;
        rows[y] |= DigitBit(value);
        columns[x] |= DigitBit(value);
        boxes[techniques::BoxOf(solver, {x, y})] |= DigitBit(value);
      }
  }
};

bool BookSingle(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step, int techniqueId) {
  return solver.BookCells(stats, techniqueId, {step.single.digit}, &step.single.column, &step.single.row, 1);
}

}  // namespace

bool CBoardSolver::FindSingleInBox(CSolveStep& step) {
  const PlacedValues placed(*this);
  for (int box = 0; box < m_pBoard->m_nSize; ++box) {
    const UnitWalk walk = techniques::WalkBox(*this, box, false);
    for (int d = 1; d <= m_pBoard->m_nSize; ++d) {
      const int bit = DigitBit(d);
      if (placed.boxes[box] & bit) continue;
      const CellRef cell =
          OnlyCell(*this, walk, [&](CellRef c) { return !((placed.columns[c.column] | placed.rows[c.row]) & bit); });
      if (cell.column >= 0) return PlaceSingle(*this, step, kTechSingleInBox, d, cell, box);
    }
  }
  return false;
}

// The line singles do not consult the boxes.
bool CBoardSolver::FindSingleInRow(CSolveStep& step) {
  const PlacedValues placed(*this);
  for (int row = 0; row < m_pBoard->m_nSize; ++row) {
    const UnitWalk walk = techniques::WalkUnit(*this, Unit::kRow, row);
    for (int d = 1; d <= m_pBoard->m_nSize; ++d) {
      const int bit = DigitBit(d);
      if (placed.rows[row] & bit) continue;
      const CellRef cell = OnlyCell(*this, walk, [&](CellRef c) { return !(placed.columns[c.column] & bit); });
      if (cell.column >= 0) return PlaceSingle(*this, step, kTechSingleInRow, d, cell);
    }
  }
  return false;
}

bool CBoardSolver::FindSingleInColumn(CSolveStep& step) {
  const PlacedValues placed(*this);
  for (int column = 0; column < m_pBoard->m_nSize; ++column) {
    const UnitWalk walk = techniques::WalkUnit(*this, Unit::kColumn, column);
    for (int d = 1; d <= m_pBoard->m_nSize; ++d) {
      const int bit = DigitBit(d);
      if (placed.columns[column] & bit) continue;
      const CellRef cell = OnlyCell(*this, walk, [&](CellRef c) { return !(placed.rows[c.row] & bit); });
      if (cell.column >= 0) return PlaceSingle(*this, step, kTechSingleInColumn, d, cell);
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
      const CBoardCell& cell = m_pBoard->m_grid[column][row];
      if (IsOpen(cell) && cell.count == 1)
        return PlaceSingle(*this, step, kTechNakedSingle, m_pBoard->MaskToDigit(cell.candidates), {column, row});
    }
  return false;
}

bool CBoardSolver::TechSingleInBox(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInBox(step) && BookSingle(*this, stats, step, kTechSingleInBox);
}
bool CBoardSolver::TechSingleInRow(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInRow(step) && BookSingle(*this, stats, step, kTechSingleInRow);
}
bool CBoardSolver::TechSingleInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindSingleInColumn(step) && BookSingle(*this, stats, step, kTechSingleInColumn);
}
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
