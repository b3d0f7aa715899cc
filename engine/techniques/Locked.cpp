// Locked candidates: type 1, a box whose candidates for a digit lie on one line clears the digit
// from the rest of that line; type 2, a line whose candidates for a digit lie in one box clears the
// digit from the rest of that box.

#include "engine/techniques/PlaceMasks.h"
#include "engine/techniques/UnitWalk.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::PlaceMasks;
using techniques::RemovalList;
using techniques::Unit;

namespace {

struct Line {
  Unit unit;  // kRow or kColumn
  int index;
  int unitIndex;  // in the place masks

  bool Contains(CellRef cell) const { return (unit == Unit::kRow ? cell.row : cell.column) == index; }
};

// Box j (0 to B-1) of the band of a row, left to right, or of the stack of a column, top to bottom.
int BoxAlongLine(const CBoardSolver& solver, Line line, int j) {
  const int b = techniques::BoxSize(solver);
  return line.unit == Unit::kRow ? (line.index / b) * b + j : line.index / b + j * b;
}

// Removes the digit from the cells at the given places of a unit, in the order of its walk,
// recording each.
void RemoveDigitAt(CBoardSolver& solver, const PlaceMasks& masks, Unit unit, int index, int places, int digit,
                   RemovalList removals) {
  removals.Clear();
  for (unsigned rest = static_cast<unsigned>(places); rest != 0; rest &= rest - 1) {
    const CellRef cell = masks.CellOf(unit, index, std::countr_zero(rest));
    removals.Add(cell, techniques::RemoveBits(CellAt(solver, cell), DigitBit(digit)));
  }
}

// Type 1 for one line and digit: the boxes along the line in order; a box whose candidate cells for
// the digit (two at least) all lie on the line clears the digit from the line outside the box.
// Once a box qualifies, the line holds the digit nowhere else, so no later box can qualify.
bool PointingFromLine(CBoardSolver& solver, const PlaceMasks& masks, StepPointing& group, Line line, int digit) {
  // Without a candidate cell on the line no box writes a pattern cell or qualifies.
  const int onTheLine = masks.Places(line.unitIndex, digit);
  if (onTheLine == 0) return false;
  for (int j = 0; j < techniques::BoxSize(solver); ++j) {
    const int box = BoxAlongLine(solver, line, j);
    const int inBox = masks.Places(masks.UnitIndex(Unit::kBox, box), digit);
    const int onLine = inBox & masks.BoxPlacesOnLine(box, line.unit, line.index);
    if (onLine == 0) continue;
    int k = 0;
    for (unsigned rest = static_cast<unsigned>(onLine); rest != 0; rest &= rest - 1, ++k) {
      const CellRef cell = masks.CellOf(Unit::kBox, box, std::countr_zero(rest));
      group.columns[k] = cell.column;
      group.rows[k] = cell.row;
    }
    if (k < 2 || onLine != inBox) continue;
    RemoveDigitAt(solver, masks, line.unit, line.index, onTheLine & ~masks.LinePlacesInBox(j), digit,
                  techniques::RemovalsOf(group));
    return group.remCount > 0;
  }
  return false;
}

// Type 2 for one line and digit. Every candidate cell of the line is counted into its box, not only
// the ones listed in the step: a cell left out of the count would let the digit be cleared from a
// box that need not hold it on this line.
bool ClaimingFromLine(CBoardSolver& solver, const PlaceMasks& masks, StepClaiming& group, Line line, int digit) {
  const int b = techniques::BoxSize(solver);
  const int places = masks.Places(line.unitIndex, digit);
  group.lineCount = 0;
  for (unsigned rest = static_cast<unsigned>(places); rest != 0 && group.lineCount < b; rest &= rest - 1) {
    const CellRef cell = masks.CellOf(line.unit, line.index, std::countr_zero(rest));
    group.lineColumns[group.lineCount] = cell.column;
    group.lineRows[group.lineCount] = cell.row;
    ++group.lineCount;
  }
  if (techniques::BitCount(places) < 2) return false;
  for (int j = 0; j < b; ++j) {
    if ((places & ~masks.LinePlacesInBox(j)) != 0) continue;
    const int box = BoxAlongLine(solver, line, j);
    const int inBox = masks.Places(masks.UnitIndex(Unit::kBox, box), digit);
    RemoveDigitAt(solver, masks, Unit::kBox, box, inBox & ~masks.BoxPlacesOnLine(box, line.unit, line.index), digit,
                  techniques::RemovalsOf(group));
    return group.remCount > 0;
  }
  return false;
}

// Walks the lines of one kind and, per line, the digits it does not hold yet.
template <class Group, class Test>
bool FindLocked(CBoardSolver& solver, CSolveStep& step, Group& group, int techniqueId, Unit unit, Test&& test) {
  const int n = techniques::GridSize(solver);
  const PlaceMasks& masks = techniques::MasksOf(solver);
  for (int index = 0; index < n; ++index) {
    const Line line{unit, index, masks.UnitIndex(unit, index)};
    const int values = masks.Values(line.unitIndex);
    for (int d = 1; d <= n; ++d) {
      if ((values & DigitBit(d)) || !test(solver, masks, group, line, d)) continue;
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
