// Naked and hidden subsets inside one unit: naked pairs, hidden pairs, naked triples, hidden
// triples and naked quads, each family run on boxes, rows and columns. A family is one search; the
// members differ only in their unit and in the order in which they take their start cells.

#include <algorithm>

#include "engine/techniques/UnitWalk.h"

using techniques::BitCount;
using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;
using techniques::RemovalList;
using techniques::StartOrder;
using techniques::Unit;
using techniques::UnitWalk;

namespace {

struct SubsetMember {
  int id;
  Unit unit;
  StartOrder starts;
};

constexpr std::array<SubsetMember, 15> kSubsetMembers{{
    {kTechNakedPairInBox, Unit::kBox, StartOrder::kBoxColumns},
    {kTechNakedPairInRow, Unit::kRow, StartOrder::kRows},
    {kTechNakedPairInColumn, Unit::kColumn, StartOrder::kColumns},
    {kTechHiddenPairInBox, Unit::kBox, StartOrder::kBoxRows},
    {kTechHiddenPairInRow, Unit::kRow, StartOrder::kRows},
    {kTechHiddenPairInColumn, Unit::kColumn, StartOrder::kColumns},
    {kTechNakedTripleInBox, Unit::kBox, StartOrder::kBoxColumns},
    {kTechNakedTripleInRow, Unit::kRow, StartOrder::kRows},
    {kTechNakedTripleInColumn, Unit::kColumn, StartOrder::kColumns},
    {kTechHiddenTripleInBox, Unit::kBox, StartOrder::kBoxColumns},
    {kTechHiddenTripleInRow, Unit::kRow, StartOrder::kRows},
    // Takes its start cells row by row although its unit is the start cell's column.
    {kTechHiddenTripleInColumn, Unit::kColumn, StartOrder::kRows},
    {kTechNakedQuadInBox, Unit::kBox, StartOrder::kBoxColumns},
    {kTechNakedQuadInRow, Unit::kRow, StartOrder::kRows},
    {kTechNakedQuadInColumn, Unit::kColumn, StartOrder::kColumns},
}};

constexpr const SubsetMember& Member(int id) { return kSubsetMembers[id - kTechNakedPairInBox]; }

// The triples of a start cell's digits that a hidden triple tries, as positions among its four or
// five digits, in the order in which they are tried.
constexpr std::array<std::array<int, 3>, 4> kTriplesOfFour{{{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}}};
constexpr std::array<std::array<int, 3>, 10> kTriplesOfFive{
    {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {0, 2, 3}, {0, 3, 4}, {0, 2, 4}, {1, 3, 4}}};

bool IsSubsetOf(int mask, int of) { return (mask & ~of) == 0; }

// Runs test(start, unitWalk) on every start cell of the member in its order; the first that
// returns true ends the search with the member's id as the step's kind.
template <class Test>
bool SearchMember(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member, Test&& test) {
  std::array<UnitWalk, kMaxGrid> walks;
  for (int index = 0; index < techniques::GridSize(solver); ++index)
    walks[index] = techniques::WalkUnit(solver, member.unit, index);
  const bool found = techniques::ForEachStart(solver, member.starts, [&](CellRef start) {
    if (!IsOpen(CellAt(solver, start))) return false;
    return test(CellAt(solver, start), walks[techniques::UnitIndexOf(solver, member.unit, start)]);
  });
  if (found) step.kind = member.id;
  return found;
}

bool InPattern(CellRef cell, const i32* columns, const i32* rows, int count) {
  for (int i = 0; i < count; ++i)
    if (columns[i] == cell.column && rows[i] == cell.row) return true;
  return false;
}

// Clears the pattern's digits from every open cell of the unit outside the pattern, recording each
// cell that lost something; returns whether one did.
bool ClearOutsidePattern(CBoardSolver& solver, const UnitWalk& walk, int mask, const i32* columns, const i32* rows,
                         int patternCells, RemovalList removals) {
  removals.Clear();
  for (const CellRef& cell : walk) {
    CBoardCell& target = CellAt(solver, cell);
    if (!IsOpen(target) || InPattern(cell, columns, rows, patternCells)) continue;
    if (const int removed = techniques::RemoveBits(target, mask)) removals.Add(cell, removed);
  }
  return removals.count > 0;
}

// Cells of a unit sorted by the shape of their mask, the first few of each kind kept.
template <int Keep>
struct CellsOfKind {
  std::array<CellRef, Keep> cells{};
  int count = 0;

  void Add(CellRef cell) {
    if (count < Keep) cells[count] = cell;
    ++count;
  }
};

// Writes the chosen cells of each kind, in the order of the kinds, as the pattern cells.
template <int Keep, std::size_t Kinds>
void TakePattern(const std::array<const CellsOfKind<Keep>*, Kinds>& kinds, const std::array<int, Kinds>& taken,
                 i32* columns, i32* rows) {
  int k = 0;
  for (std::size_t kind = 0; kind < Kinds; ++kind)
    for (int i = 0; i < taken[kind]; ++i, ++k) {
      columns[k] = kinds[kind]->cells[i].column;
      rows[k] = kinds[kind]->cells[i].row;
    }
}

bool FindNakedPair(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepNakedPair& group = step.nakedPair;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk) {
    if (start.count != 2) return false;
    const int mask = start.candidates;
    int pairCells = 0;
    for (const CellRef& cell : walk) {
      const CBoardCell& c = CellAt(solver, cell);
      if (!IsOpen(c) || c.candidates != mask) continue;
      if (pairCells < 2) {
        group.columns[pairCells] = cell.column;
        group.rows[pairCells] = cell.row;
      }
      ++pairCells;
    }
    if (pairCells != 2) return false;
    if (!ClearOutsidePattern(solver, walk, mask, group.columns, group.rows, 2, techniques::RemovalsOf(group)))
      return false;
    solver.GetMaskDigits(mask, group.digits, 2);
    return true;
  });
}

bool FindHiddenPair(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepHiddenPair& group = step.hiddenPair;
  // The two digits lie in exactly two cells of the unit, and nowhere else in it.
  const auto isHiddenPair = [&](const UnitWalk& walk, int both) {
    int cells = 0;
    for (const CellRef& cell : walk) {
      const CBoardCell& c = CellAt(solver, cell);
      if (!IsOpen(c)) continue;
      const int held = c.candidates & both;
      if (held == both)
        ++cells;
      else if (held != 0)
        return false;
    }
    return cells == 2;
  };
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk) {
    if (start.count < 3) return false;
    std::array<int, kMaxGrid> digits{};
    const int count = solver.GetMaskDigits(start.candidates, digits.data(), kMaxGrid);
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        group.digits[0] = digits[i];
        group.digits[1] = digits[j];
        const int both = DigitBit(digits[i]) | DigitBit(digits[j]);
        if (!isHiddenPair(walk, both)) continue;
        int k = 0;
        for (const CellRef& cell : walk) {
          CBoardCell& c = CellAt(solver, cell);
          if (!IsOpen(c) || (c.candidates & both) != both) continue;
          group.columns[k] = cell.column;
          group.rows[k] = cell.row;
          group.removedMasks[k] = c.candidates & ~both;
          c.candidates = both;
          c.count = 2;
          ++k;
        }
        return true;
      }
    return false;
  });
}

// The triple that a start cell of two or three candidates proposes: its own mask, or for two
// candidates the union with the first cell of the unit that completes it to three digits.
int ProposedTriple(const CBoardSolver& solver, const CBoardCell& start, const UnitWalk& walk) {
  if (start.count == 3) return start.candidates;
  for (const CellRef& cell : walk) {
    const CBoardCell& c = CellAt(solver, cell);
    if (!IsOpen(c) || c.count >= 4) continue;
    const int both = c.candidates | start.candidates;
    if ((c.count == 2 && BitCount(both) == 3) ||
        (c.count == 3 && (c.candidates & start.candidates) == start.candidates))
      return both;
  }
  return 0;
}

bool FindNakedTriple(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepNakedTriple& group = step.nakedTriple;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk) {
    if (start.count != 2 && start.count != 3) return false;
    const int triple = ProposedTriple(solver, start, walk);
    if (triple == 0) return false;
    solver.GetMaskDigits(triple, group.digits, 3);
    CellsOfKind<3> full;
    CellsOfKind<3> part;
    for (const CellRef& cell : walk) {
      const CBoardCell& c = CellAt(solver, cell);
      if (!IsOpen(c) || c.count >= 4) continue;
      if (c.candidates == triple)
        full.Add(cell);
      else if (BitCount(c.candidates) == 2 && IsSubsetOf(c.candidates, triple))
        part.Add(cell);
    }
    std::array<int, 2> taken{};
    if (full.count == 3)
      taken = {3, 0};
    else if (full.count == 2 && part.count == 1)
      taken = {2, 1};
    else if (full.count == 1 && part.count == 2)
      taken = {1, 2};
    else if (part.count == 3)
      taken = {0, 3};
    else
      return false;
    TakePattern<3, 2>({&full, &part}, taken, group.columns, group.rows);
    return ClearOutsidePattern(solver, walk, triple, group.columns, group.rows, 3, techniques::RemovalsOf(group));
  });
}

// Tests one triple of digits in a unit: every cell that holds any of them holds at least two, they
// are three cells, one holds all three, and one holds more; those extras are then removed.
bool ApplyHiddenTriple(CBoardSolver& solver, StepHiddenTriple& group, const UnitWalk& walk) {
  const int triple = DigitBit(group.digits[0]) | DigitBit(group.digits[1]) | DigitBit(group.digits[2]);
  RemovalList removals{group.remColumns, group.remRows, group.removedMasks, group.remCount};
  removals.Clear();
  int full = 0;
  int cells = 0;
  for (const CellRef& cell : walk) {
    const CBoardCell& c = CellAt(solver, cell);
    if (!IsOpen(c)) continue;
    const int held = BitCount(c.candidates & triple);
    if (held == 0) continue;
    if (held == 1) return false;
    if (held == 3) ++full;
    const int slot = std::min(cells, 2);
    group.columns[slot] = cell.column;
    group.rows[slot] = cell.row;
    ++cells;
    if (const int extra = c.candidates & ~triple) removals.Add(cell, extra);
  }
  if (full == 0 || cells != 3 || removals.count == 0) return false;
  for (int i = 0; i < removals.count; ++i)
    techniques::RemoveBits(solver.m_pBoard->m_grid[removals.columns[i]][removals.rows[i]], removals.bits[i]);
  return true;
}

template <std::size_t Tries>
bool TryHiddenTriples(CBoardSolver& solver, StepHiddenTriple& group, const UnitWalk& walk,
                      const std::array<int, kMaxGrid>& digits, const std::array<std::array<int, 3>, Tries>& tries) {
  for (const auto& positions : tries) {
    for (int i = 0; i < 3; ++i) group.digits[i] = digits[positions[i]];
    if (ApplyHiddenTriple(solver, group, walk)) return true;
  }
  return false;
}

bool FindHiddenTriple(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepHiddenTriple& group = step.hiddenTriple;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk) {
    if (start.count != 4 && start.count != 5) return false;
    std::array<int, kMaxGrid> digits{};
    solver.GetMaskDigits(start.candidates, digits.data(), 5);
    return start.count == 4 ? TryHiddenTriples(solver, group, walk, digits, kTriplesOfFour)
                            : TryHiddenTriples(solver, group, walk, digits, kTriplesOfFive);
  });
}

bool FindNakedQuad(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepNakedQuad& group = step.nakedQuad;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk) {
    if (start.count != 4) return false;
    const int quad = start.candidates;
    solver.GetMaskDigits(quad, group.digits, 4);
    CellsOfKind<4> full;
    CellsOfKind<4> pairs;
    CellsOfKind<4> triples;
    for (const CellRef& cell : walk) {
      const CBoardCell& c = CellAt(solver, cell);
      if (!IsOpen(c) || !IsSubsetOf(c.candidates, quad)) continue;
      if (c.candidates == quad)
        full.Add(cell);
      else if (BitCount(c.candidates) == 2)
        pairs.Add(cell);
      else if (BitCount(c.candidates) == 3)
        triples.Add(cell);
    }
    // Four full cells, or up to three of them (the start cell is one) completed by pair and triple
    // cells to exactly four.
    std::array<int, 3> taken{};
    if (full.count == 4)
      taken = {4, 0, 0};
    else if (full.count < 4 && full.count + pairs.count + triples.count == 4)
      taken = {full.count, pairs.count, triples.count};
    else
      return false;
    TakePattern<4, 3>({&full, &pairs, &triples}, taken, group.columns, group.rows);
    return ClearOutsidePattern(solver, walk, quad, group.columns, group.rows, 4, techniques::RemovalsOf(group));
  });
}

// Every member but the hidden pairs records the cells that lost candidates.
template <class Group>
bool BookSubset(CBoardSolver& solver, CSolveStats& stats, int techniqueId, const Group& group,
                std::initializer_list<int> digits) {
  return solver.BookCells(stats, techniqueId, digits, group.remColumns, group.remRows, group.remCount);
}

bool BookNakedPair(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step) {
  const StepNakedPair& g = step.nakedPair;
  return BookSubset(solver, stats, step.kind, g, {g.digits[0], g.digits[1]});
}
bool BookHiddenPair(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step) {
  const StepHiddenPair& g = step.hiddenPair;
  return solver.BookCells(stats, step.kind, {g.digits[0], g.digits[1]}, g.columns, g.rows, 2);
}
bool BookNakedTriple(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step) {
  const StepNakedTriple& g = step.nakedTriple;
  return BookSubset(solver, stats, step.kind, g, {g.digits[0], g.digits[1], g.digits[2]});
}
bool BookHiddenTriple(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step) {
  const StepHiddenTriple& g = step.hiddenTriple;
  return BookSubset(solver, stats, step.kind, g, {g.digits[0], g.digits[1], g.digits[2]});
}
bool BookNakedQuad(CBoardSolver& solver, CSolveStats& stats, const CSolveStep& step) {
  const StepNakedQuad& g = step.nakedQuad;
  return BookSubset(solver, stats, step.kind, g, {g.digits[0], g.digits[1], g.digits[2], g.digits[3]});
}

}  // namespace

bool CBoardSolver::FindNakedPairInBox(CSolveStep& step) {
  return FindNakedPair(*this, step, Member(kTechNakedPairInBox));
}
bool CBoardSolver::FindNakedPairInRow(CSolveStep& step) {
  return FindNakedPair(*this, step, Member(kTechNakedPairInRow));
}
bool CBoardSolver::FindNakedPairInColumn(CSolveStep& step) {
  return FindNakedPair(*this, step, Member(kTechNakedPairInColumn));
}
bool CBoardSolver::FindHiddenPairInBox(CSolveStep& step) {
  return FindHiddenPair(*this, step, Member(kTechHiddenPairInBox));
}
bool CBoardSolver::FindHiddenPairInRow(CSolveStep& step) {
  return FindHiddenPair(*this, step, Member(kTechHiddenPairInRow));
}
bool CBoardSolver::FindHiddenPairInColumn(CSolveStep& step) {
  return FindHiddenPair(*this, step, Member(kTechHiddenPairInColumn));
}
bool CBoardSolver::FindNakedTripleInBox(CSolveStep& step) {
  return FindNakedTriple(*this, step, Member(kTechNakedTripleInBox));
}
bool CBoardSolver::FindNakedTripleInRow(CSolveStep& step) {
  return FindNakedTriple(*this, step, Member(kTechNakedTripleInRow));
}
bool CBoardSolver::FindNakedTripleInColumn(CSolveStep& step) {
  return FindNakedTriple(*this, step, Member(kTechNakedTripleInColumn));
}
bool CBoardSolver::FindHiddenTripleInBox(CSolveStep& step) {
  return FindHiddenTriple(*this, step, Member(kTechHiddenTripleInBox));
}
bool CBoardSolver::FindHiddenTripleInRow(CSolveStep& step) {
  return FindHiddenTriple(*this, step, Member(kTechHiddenTripleInRow));
}
bool CBoardSolver::FindHiddenTripleInColumn(CSolveStep& step) {
  return FindHiddenTriple(*this, step, Member(kTechHiddenTripleInColumn));
}
bool CBoardSolver::FindNakedQuadInBox(CSolveStep& step) {
  return FindNakedQuad(*this, step, Member(kTechNakedQuadInBox));
}
bool CBoardSolver::FindNakedQuadInRow(CSolveStep& step) {
  return FindNakedQuad(*this, step, Member(kTechNakedQuadInRow));
}
bool CBoardSolver::FindNakedQuadInColumn(CSolveStep& step) {
  return FindNakedQuad(*this, step, Member(kTechNakedQuadInColumn));
}

bool CBoardSolver::TechNakedPairInBox(CSolveStep& step, CSolveStats& stats) {
  return FindNakedPairInBox(step) && BookNakedPair(*this, stats, step);
}
bool CBoardSolver::TechNakedPairInRow(CSolveStep& step, CSolveStats& stats) {
  return FindNakedPairInRow(step) && BookNakedPair(*this, stats, step);
}
bool CBoardSolver::TechNakedPairInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindNakedPairInColumn(step) && BookNakedPair(*this, stats, step);
}
bool CBoardSolver::TechHiddenPairInBox(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenPairInBox(step) && BookHiddenPair(*this, stats, step);
}
bool CBoardSolver::TechHiddenPairInRow(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenPairInRow(step) && BookHiddenPair(*this, stats, step);
}
bool CBoardSolver::TechHiddenPairInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenPairInColumn(step) && BookHiddenPair(*this, stats, step);
}
bool CBoardSolver::TechNakedTripleInBox(CSolveStep& step, CSolveStats& stats) {
  return FindNakedTripleInBox(step) && BookNakedTriple(*this, stats, step);
}
bool CBoardSolver::TechNakedTripleInRow(CSolveStep& step, CSolveStats& stats) {
  return FindNakedTripleInRow(step) && BookNakedTriple(*this, stats, step);
}
bool CBoardSolver::TechNakedTripleInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindNakedTripleInColumn(step) && BookNakedTriple(*this, stats, step);
}
bool CBoardSolver::TechHiddenTripleInBox(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenTripleInBox(step) && BookHiddenTriple(*this, stats, step);
}
bool CBoardSolver::TechHiddenTripleInRow(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenTripleInRow(step) && BookHiddenTriple(*this, stats, step);
}
bool CBoardSolver::TechHiddenTripleInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindHiddenTripleInColumn(step) && BookHiddenTriple(*this, stats, step);
}
bool CBoardSolver::TechNakedQuadInBox(CSolveStep& step, CSolveStats& stats) {
  return FindNakedQuadInBox(step) && BookNakedQuad(*this, stats, step);
}
bool CBoardSolver::TechNakedQuadInRow(CSolveStep& step, CSolveStats& stats) {
  return FindNakedQuadInRow(step) && BookNakedQuad(*this, stats, step);
}
bool CBoardSolver::TechNakedQuadInColumn(CSolveStep& step, CSolveStats& stats) {
  return FindNakedQuadInColumn(step) && BookNakedQuad(*this, stats, step);
}
