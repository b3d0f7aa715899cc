#pragma once
// What the techniques of ids 27 to 38 share beyond the unit walks: bivalue tests, the three links
// of a cell through its units and the booking of a found step.

#include "engine/techniques/UnitWalk.h"

namespace techniques {

inline bool IsBivalue(const CBoardCell& cell) { return IsOpen(cell) && cell.count == 2; }

// Removes bits from cell and notes the cell in the list when it lost any; returns the bits lost.
template <class List>
int RemoveAndList(CBoardSolver& solver, List& list, CellRef cell, int bits) {
  CBoardCell& c = CellAt(solver, cell);
  if (!IsOpen(c)) return 0;
  const int removed = RemoveBits(c, bits);
  if (removed) list.Add(cell, removed);
  return removed;
}

// The units through which one cell links to another, in the order every chain tries them.
enum class LinkUnit { kRow, kColumn, kBox };
inline constexpr LinkUnit kLinkUnits[] = {LinkUnit::kRow, LinkUnit::kColumn, LinkUnit::kBox};

// The one other bivalue open cell of a unit of `from` that holds every bit of mask, when the unit
// holds exactly one such cell besides `from`.
inline bool LinkedCell(const CBoardSolver& solver, LinkUnit unit, CellRef from, int mask, CellRef* to) {
  switch (unit) {
    case LinkUnit::kRow:
      return solver.CountRowPairCellsWith(from.column, from.row, mask, 1, &to->column, &to->row);
    case LinkUnit::kColumn:
      return solver.CountColumnPairCellsWith(from.column, from.row, mask, 1, &to->column, &to->row);
    case LinkUnit::kBox:
      break;
  }
  return solver.CountBoxPairCellsWith(from.column, from.row, mask, 1, &to->column, &to->row);
}

// Books a step found by the search: score and counter always; the record, filled by fill, only
// while the log has room. Returns true so that a technique can end with it.
template <class Fill>
bool BookFound(CBoardSolver& solver, CSolveStats& stats, int techniqueId, Fill&& fill) {
  if (CStepRecord* record = solver.BookStep(stats, techniqueId)) fill(*record);
  return true;
}

// Lists the cells of a removal list in a record (the record keeps the first 32), each with its
// removed bits as the value when withBits is set.
template <class Group>
void RecordRemovals(CStepRecord& record, const Group& group, bool withBits) {
  for (int i = 0; i < group.remCount; ++i)
    record.AddCell(group.remColumns[i], group.remRows[i], withBits ? group.remBits[i] : 0);
}

}  // namespace techniques
