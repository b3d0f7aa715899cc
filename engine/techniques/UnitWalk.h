#pragma once
// The walks over units and cells that the techniques of ids 1 to 26 share. Which step a hint shows
// depends on the order in which a search meets the cells, so every walk is spelled out here once:
// a box column by column (each column top to bottom), a row left to right, a column top to bottom.

#include <array>
#include <bit>
#include <type_traits>

#include "engine/BoardSolver.h"

namespace techniques {

struct CellRef {
  int column = 0;
  int row = 0;
};

enum class Unit { kBox, kRow, kColumn };

// The order in which a search takes its start cells.
enum class StartOrder {
  kBoxColumns,  // boxes 0 to N-1, each box column by column
  kBoxRows,     // boxes 0 to N-1, each box row by row
  kRows,        // rows top to bottom, each row left to right
  kColumns,     // columns left to right, each column top to bottom
};

// The cells of one unit in the unit's own order.
struct UnitWalk {
  std::array<CellRef, kMaxGrid> cells{};
  int count = 0;

  const CellRef* begin() const { return cells.data(); }
  const CellRef* end() const { return cells.data() + count; }
};

inline int GridSize(const CBoardSolver& solver) { return solver.m_pBoard->m_nSize; }
inline int BoxSize(const CBoardSolver& solver) { return solver.m_pBoard->m_nBoxSize; }

inline CBoardCell& CellAt(CBoardSolver& solver, CellRef cell) { return solver.m_pBoard->m_grid[cell.column][cell.row]; }
inline const CBoardCell& CellAt(const CBoardSolver& solver, CellRef cell) {
  return solver.m_pBoard->m_grid[cell.column][cell.row];
}
inline bool IsOpen(const CBoardCell& cell) { return cell.value == -1; }
inline bool Holds(const CBoardCell& cell, int mask) { return (cell.candidates & mask) == mask; }
inline int BitCount(int mask) { return std::popcount(static_cast<unsigned>(mask)); }

// The box of a cell and the first cell of a box, as GetBoxIndex and GetBoxOrigin give them; here
// so that the walks inline them.
inline int BoxOf(const CBoardSolver& solver, CellRef cell) {
  const int b = BoxSize(solver);
  return cell.column / b + (cell.row / b) * b;
}
inline CellRef BoxOrigin(const CBoardSolver& solver, int box) {
  const int b = BoxSize(solver);
  return {(box % b) * b, (box / b) * b};
}

// The unit index that a cell belongs to.
inline int UnitIndexOf(const CBoardSolver& solver, Unit unit, CellRef cell) {
  switch (unit) {
    case Unit::kBox:
      return BoxOf(solver, cell);
    case Unit::kRow:
      return cell.row;
    case Unit::kColumn:
      break;
  }
  return cell.column;
}

// Box k with its cells taken column by column (byRows false) or row by row (byRows true).
inline UnitWalk WalkBox(const CBoardSolver& solver, int box, bool byRows) {
  const int b = BoxSize(solver);
  const auto [column0, row0] = BoxOrigin(solver, box);
  UnitWalk walk;
  for (int outer = 0; outer < b; ++outer)
    for (int inner = 0; inner < b; ++inner)
      walk.cells[walk.count++] =
          byRows ? CellRef{column0 + inner, row0 + outer} : CellRef{column0 + outer, row0 + inner};
  return walk;
}

inline UnitWalk WalkUnit(const CBoardSolver& solver, Unit unit, int index) {
  if (unit == Unit::kBox) return WalkBox(solver, index, false);
  UnitWalk walk;
  for (int i = 0; i < GridSize(solver); ++i)
    walk.cells[walk.count++] = unit == Unit::kRow ? CellRef{i, index} : CellRef{index, i};
  return walk;
}

// Calls visit(cell) for every cell of the grid in the given order until it returns true; returns
// whether it did.
template <class Visit>
bool ForEachStart(const CBoardSolver& solver, StartOrder order, Visit&& visit) {
  for (int unit = 0; unit < GridSize(solver); ++unit) {
    UnitWalk walk;
    switch (order) {
      case StartOrder::kBoxColumns:
        walk = WalkBox(solver, unit, false);
        break;
      case StartOrder::kBoxRows:
        walk = WalkBox(solver, unit, true);
        break;
      case StartOrder::kRows:
        walk = WalkUnit(solver, Unit::kRow, unit);
        break;
      case StartOrder::kColumns:
        walk = WalkUnit(solver, Unit::kColumn, unit);
        break;
    }
    for (const CellRef& cell : walk)
      if (visit(cell)) return true;
  }
  return false;
}

// Clears bits from an open cell's candidates; returns the bits that it really held.
inline int RemoveBits(CBoardCell& cell, int bits) {
  const int removed = cell.candidates & bits;
  cell.candidates &= ~removed;
  cell.count -= BitCount(removed);
  return removed;
}

// A removal list of a step group: parallel column, row and bits arrays of Capacity entries with
// their count. Entries past the capacity are dropped (the grid still changes), so no list is ever
// written past its end.
template <int Capacity>
struct CappedRemovals {
  i32* columns;
  i32* rows;
  i32* bits;
  i32& count;

  void Clear() { count = 0; }
  void Add(CellRef cell, int removed) {
    if (count < 0 || count >= Capacity) return;
    columns[count] = cell.column;
    rows[count] = cell.row;
    bits[count] = removed;
    ++count;
  }
};

// The singles-to-quads groups hold kStepList entries, enough for every cell of a 16x16 unit but
// the pattern's own.
using RemovalList = CappedRemovals<kStepList>;

template <class Group>
auto RemovalsOf(Group& group) {
  constexpr int capacity = static_cast<int>(std::extent_v<decltype(Group::remColumns)>);
  return CappedRemovals<capacity>{group.remColumns, group.remRows, group.remBits, group.remCount};
}

}  // namespace techniques
