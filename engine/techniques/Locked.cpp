// Locked candidates: type 1, a box whose candidates for a digit lie on one line clears the digit
// from the rest of that line; type 2, a line whose candidates for a digit lie in one box clears the
// digit from the rest of that box.

#include "engine/techniques/UnitWalk.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;
using techniques::RemovalList;
using techniques::Unit;

namespace {

struct Line {
  Unit unit;  // kRow or kColumn
  int index;
  int candidates;  // the candidates of the line's open cells together

  bool Contains(CellRef cell) const { return (unit == Unit::kRow ? cell.row : cell.column) == index; }
};

// Box j (0 to B-1) of the band of a row, left to right, or of the stack of a column, top to bottom.
int BoxAlongLine(const CBoardSolver& solver, Line line, int j) {
  const int b = techniques::BoxSize(solver);
  return line.unit == Unit::kRow ? (line.index / b) * b + j : line.index / b + j * b;
}

bool HoldsDigit(const CBoardCell& cell, int digit) { return IsOpen(cell) && (cell.candidates & DigitBit(digit)); }

// Removes the digit from the open cells that a walk yields and the test accepts, recording each.
template <class Walk, class Test>
void RemoveDigitFrom(CBoardSolver& solver, const Walk& walk, int digit, RemovalList removals, Test&& test) {
  removals.Clear();
  for (const CellRef& cell : walk) {
    CBoardCell& target = CellAt(solver, cell);
    if (!test(cell) || !HoldsDigit(target, digit)) continue;
    removals.Add(cell, techniques::RemoveBits(target, DigitBit(digit)));
  }
}

// Type 1 for one line and digit: the boxes along the line in order; a box whose candidate cells for
// the digit (two at least) all lie on the line clears the digit from the line outside the box.
// Once a box qualifies, the line holds the digit nowhere else, so no later box can qualify.
bool PointingFromLine(CBoardSolver& solver, StepPointing& group, Line line, int digit) {
  // Without a candidate cell on the line no box writes a pattern cell or qualifies.
  if (!(line.candidates & DigitBit(digit))) return false;
  for (int j = 0; j < techniques::BoxSize(solver); ++j) {
    const int box = BoxAlongLine(solver, line, j);
    int onLine = 0;
    int inBox = 0;
    for (const CellRef& cell : techniques::WalkBox(solver, box, false)) {
      if (!HoldsDigit(CellAt(solver, cell), digit)) continue;
      ++inBox;
      if (!line.Contains(cell)) continue;
      group.columns[onLine] = cell.column;
      group.rows[onLine] = cell.row;
      ++onLine;
    }
    if (onLine < 2 || onLine != inBox) continue;
    RemoveDigitFrom(solver, techniques::WalkUnit(solver, line.unit, line.index), digit, techniques::RemovalsOf(group),
                    [&](CellRef cell) { return techniques::BoxOf(solver, cell) != box; });
    return group.remCount > 0;
  }
  return false;
}

// Type 2 for one line and digit. Every candidate cell of the line is counted into its box, not only
// the ones listed in the step: a cell left out of the count would let the digit be cleared from a
// box that need not hold it on this line.
bool ClaimingFromLine(CBoardSolver& solver, StepClaiming& group, Line line, int digit) {
  const int b = techniques::BoxSize(solver);
  std::array<int, kMaxGrid> perBox{};
  int total = 0;
  group.lineCount = 0;
  for (const CellRef& cell : techniques::WalkUnit(solver, line.unit, line.index)) {
    if (!HoldsDigit(CellAt(solver, cell), digit)) continue;
    if (group.lineCount < b) {
      group.lineColumns[group.lineCount] = cell.column;
      group.lineRows[group.lineCount] = cell.row;
      ++group.lineCount;
    }
    ++perBox[techniques::BoxOf(solver, cell)];
    ++total;
  }
  if (total < 2) return false;
  for (int j = 0; j < b; ++j) {
    const int box = BoxAlongLine(solver, line, j);
    if (perBox[box] != total) continue;
    RemoveDigitFrom(solver, techniques::WalkBox(solver, box, false), digit, techniques::RemovalsOf(group),
                    [&](CellRef cell) { return !line.Contains(cell); });
    return group.remCount > 0;
  }
  return false;
}

// Walks the lines of one kind and, per line, the digits it does not hold yet.
template <class Group, class Test>
bool FindLocked(CBoardSolver& solver, CSolveStep& step, Group& group, int techniqueId, Unit unit, Test&& test) {
  const int n = techniques::GridSize(solver);
  for (int index = 0; index < n; ++index) {
    int values = 0;
    int candidates = 0;
    for (const CellRef& cell : techniques::WalkUnit(solver, unit, index)) {
      const CBoardCell& c = CellAt(solver, cell);
      if (IsOpen(c))
        candidates |= c.candidates;
      else
        values |= DigitBit(c.value);
    }
    for (int d = 1; d <= n; ++d) {
      if ((values & DigitBit(d)) || !test(solver, group, Line{unit, index, candidates}, d)) continue;
      group.digit = d;
      step.kind = techniqueId;
      return true;
    }
  }
  return false;
}

template <class Group>
bool BookRemovals(CBoardSolver& solver, CSolveStats& stats, const Group& group, int techniqueId) {
  return solver.BookCells(stats, techniqueId, {group.digit}, group.remColumns, group.remRows, group.remCount);
}

}  // namespace

bool CBoardSolver::FindLockedType1InRow(CSolveStep& step) {
  return FindLocked(*this, step, step.pointing, kTechLockedType1InRow, Unit::kRow, PointingFromLine);
}
bool CBoardSolver::FindLockedType1InColumn(CSolveStep& step) {
  return FindLocked(*this, step, step.pointing, kTechLockedType1InColumn, Unit::kColumn, PointingFromLine);
}
bool CBoardSolver::FindLockedType2InRow(CSolveStep& step) {
  return FindLocked(*this, step, step.claiming, kTechLockedType2InRow, Unit::kRow, ClaimingFromLine);
}
bool CBoardSolver::FindLockedType2InColumn(CSolveStep& step) {
  return FindLocked(*this, step, step.claiming, kTechLockedType2InColumn, Unit::kColumn, ClaimingFromLine);
}

bool CBoardSolver::TechLockedType1InRow(CSolveStep& step, CSolveStats& stats) {
  return FindLockedType1InRow(step) && BookRemovals(*this, stats, step.pointing, kTechLockedType1InRow);
}
bool CBoardSolver::TechLockedType1InColumn(CSolveStep& step, CSolveStats& stats) {
  return FindLockedType1InColumn(step) && BookRemovals(*this, stats, step.pointing, kTechLockedType1InColumn);
}
bool CBoardSolver::TechLockedType2InRow(CSolveStep& step, CSolveStats& stats) {
  return FindLockedType2InRow(step) && BookRemovals(*this, stats, step.claiming, kTechLockedType2InRow);
}
bool CBoardSolver::TechLockedType2InColumn(CSolveStep& step, CSolveStats& stats) {
  return FindLockedType2InColumn(step) && BookRemovals(*this, stats, step.claiming, kTechLockedType2InColumn);
}
