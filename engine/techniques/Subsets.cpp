// Naked and hidden subsets inside one unit: naked pairs, hidden pairs, naked triples, hidden
// triples and naked quads, each family run on boxes, rows and columns. A family is one search; the
// members differ only in their unit and in the order in which they take their start cells.

#include <algorithm>

#include "engine/techniques/PlaceMasks.h"
#include "engine/techniques/UnitWalk.h"

using techniques::BitCount;
using techniques::CellAt;
using techniques::CellRef;
using techniques::IsOpen;
using techniques::PlaceMasks;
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

// One unit of a search with the place masks of the grid: its walk order is the order of the places.
struct UnitPlaces {
  const PlaceMasks& masks;
  Unit unit;
  int index;
  int key;  // the unit's index in the masks

  int Places(int digit) const { return masks.Places(key, digit); }
  int HoldingAny(int mask) const { return masks.HoldingAny(key, mask); }
  int WithinMask(int mask) const { return masks.WithinMask(key, mask); }
  int WithCount(int count) const { return masks.WithCount(key, count); }
  CellRef CellOf(int place) const { return masks.CellOf(unit, index, place); }
};

// Runs test(start, unitWalk, unitPlaces) on every start cell of the member in its order; the first
// that returns true ends the search with the member's id as the step's kind. The masks are read
// once: a test changes the grid only when it returns true.
template <class Test>
bool SearchMember(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member, Test&& test) {
  const PlaceMasks& masks = techniques::MasksOf(solver);
  std::array<UnitWalk, kMaxGrid> walks;
  for (int index = 0; index < techniques::GridSize(solver); ++index)
    walks[index] = techniques::WalkUnit(solver, member.unit, index);
  const bool found = techniques::ForEachStart(solver, member.starts, [&](CellRef start) {
    if (!IsOpen(CellAt(solver, start))) return false;
    const int index = techniques::UnitIndexOf(solver, member.unit, start);
    const UnitPlaces unit{masks, member.unit, index, masks.UnitIndex(member.unit, index)};
    return test(CellAt(solver, start), walks[index], unit);
  });
  if (found) step.kind = member.id;
  return found;
}

// The cells at the given places, in the order of the unit's walk.
template <class Visit>
void ForEachPlace(const UnitPlaces& unit, int places, Visit&& visit) {
  for (unsigned rest = static_cast<unsigned>(places); rest != 0; rest &= rest - 1)
    visit(unit.CellOf(std::countr_zero(rest)));
}

// Clears the pattern's digits from every open cell of the unit outside the pattern, recording each
// cell that lost something; returns whether one did.
bool ClearOutsidePlaces(CBoardSolver& solver, const UnitPlaces& unit, int mask, int pattern, RemovalList removals) {
  removals.Clear();
  ForEachPlace(unit, unit.HoldingAny(mask) & ~pattern,
               [&](CellRef cell) { removals.Add(cell, techniques::RemoveBits(CellAt(solver, cell), mask)); });
  return removals.count > 0;
}

// The first cells at the places, as pattern cells from slot `first` on; returns the slot after.
int TakePlaces(const UnitPlaces& unit, int places, int count, int first, i32* columns, i32* rows) {
  int k = first;
  for (unsigned rest = static_cast<unsigned>(places); rest != 0 && k < first + count; rest &= rest - 1, ++k) {
    const CellRef cell = unit.CellOf(std::countr_zero(rest));
    columns[k] = cell.column;
    rows[k] = cell.row;
  }
  return k;
}

bool FindNakedPair(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepNakedPair& group = step.nakedPair;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk&, const UnitPlaces& unit) {
    if (start.count != 2) return false;
    const int mask = start.candidates;
    // The cells whose candidates are the start cell's: both digits and no other.
    const int pair = unit.WithinMask(mask) & unit.WithCount(2);
    TakePlaces(unit, pair, 2, 0, group.columns, group.rows);
    if (BitCount(pair) != 2) return false;
    if (!ClearOutsidePlaces(solver, unit, mask, pair, techniques::RemovalsOf(group))) return false;
    solver.GetMaskDigits(mask, group.digits, 2);
    return true;
  });
}

bool FindHiddenPair(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepHiddenPair& group = step.hiddenPair;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk&, const UnitPlaces& unit) {
    if (start.count < 3) return false;
    std::array<int, kMaxGrid> digits{};
    const int count = solver.GetMaskDigits(start.candidates, digits.data(), kMaxGrid);
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        group.digits[0] = digits[i];
        group.digits[1] = digits[j];
        const int both = DigitBit(digits[i]) | DigitBit(digits[j]);
        // The two digits lie in exactly two cells of the unit, and nowhere else in it.
        const int places = unit.Places(digits[i]);
        if (places != unit.Places(digits[j]) || BitCount(places) != 2) continue;
        int k = 0;
        ForEachPlace(unit, places, [&](CellRef cell) {
          CBoardCell& c = CellAt(solver, cell);
          group.columns[k] = cell.column;
          group.rows[k] = cell.row;
          group.removedMasks[k] = c.candidates & ~both;
          c.candidates = both;
          c.count = 2;
          ++k;
        });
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
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk& walk, const UnitPlaces& unit) {
    if (start.count != 2 && start.count != 3) return false;
    const int triple = ProposedTriple(solver, start, walk);
    if (triple == 0) return false;
    solver.GetMaskDigits(triple, group.digits, 3);
    // Cells with all three digits and no other, and cells with two of them and no other.
    const int within = unit.WithinMask(triple);
    const int full = within & unit.WithCount(3);
    const int part = within & unit.WithCount(2);
    // Three full cells make the pattern alone; fewer are completed by the cells of two digits.
    const int fullCount = BitCount(full);
    int pattern = full;
    if (fullCount != 3) {
      if (fullCount + BitCount(part) != 3) return false;
      pattern |= part;
    }
    const int next = TakePlaces(unit, full, 3, 0, group.columns, group.rows);
    if (pattern != full) TakePlaces(unit, part, 3, next, group.columns, group.rows);
    return ClearOutsidePlaces(solver, unit, triple, pattern, techniques::RemovalsOf(group));
  });
}

// Tests one triple of digits in a unit: every cell that holds any of them holds at least two, they
// are three cells, one holds all three, and one holds more; those extras are then removed.
bool ApplyHiddenTriple(CBoardSolver& solver, StepHiddenTriple& group, const UnitPlaces& unit) {
  const int triple = DigitBit(group.digits[0]) | DigitBit(group.digits[1]) | DigitBit(group.digits[2]);
  const int a = unit.Places(group.digits[0]);
  const int b = unit.Places(group.digits[1]);
  const int c = unit.Places(group.digits[2]);
  const int any = a | b | c;
  const int two = (a & b) | (a & c) | (b & c);
  if (any != two || (a & b & c) == 0 || BitCount(any) != 3) return false;
  RemovalList removals{group.remColumns, group.remRows, group.removedMasks, group.remCount};
  removals.Clear();
  int slot = 0;
  ForEachPlace(unit, any, [&](CellRef cell) {
    group.columns[slot] = cell.column;
    group.rows[slot] = cell.row;
    ++slot;
    if (const int extra = CellAt(solver, cell).candidates & ~triple) removals.Add(cell, extra);
  });
  if (removals.count == 0) return false;
  for (int i = 0; i < removals.count; ++i)
    techniques::RemoveBits(solver.m_pBoard->m_grid[removals.columns[i]][removals.rows[i]], removals.bits[i]);
  return true;
}

template <std::size_t Tries>
bool TryHiddenTriples(CBoardSolver& solver, StepHiddenTriple& group, const UnitPlaces& unit,
                      const std::array<int, kMaxGrid>& digits, const std::array<std::array<int, 3>, Tries>& tries) {
  for (const auto& positions : tries) {
    for (int i = 0; i < 3; ++i) group.digits[i] = digits[positions[i]];
    if (ApplyHiddenTriple(solver, group, unit)) return true;
  }
  return false;
}

bool FindHiddenTriple(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepHiddenTriple& group = step.hiddenTriple;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk&, const UnitPlaces& unit) {
    if (start.count != 4 && start.count != 5) return false;
    std::array<int, kMaxGrid> digits{};
    solver.GetMaskDigits(start.candidates, digits.data(), 5);
    return start.count == 4 ? TryHiddenTriples(solver, group, unit, digits, kTriplesOfFour)
                            : TryHiddenTriples(solver, group, unit, digits, kTriplesOfFive);
  });
}

bool FindNakedQuad(CBoardSolver& solver, CSolveStep& step, const SubsetMember& member) {
  StepNakedQuad& group = step.nakedQuad;
  return SearchMember(solver, step, member, [&](const CBoardCell& start, const UnitWalk&, const UnitPlaces& unit) {
    if (start.count != 4) return false;
    const int quad = start.candidates;
    solver.GetMaskDigits(quad, group.digits, 4);
    // Four full cells, or up to three of them (the start cell is one) completed by pair and triple
    // cells to exactly four.
    const int within = unit.WithinMask(quad);
    const int full = within & unit.WithCount(4);
    const int pairs = within & unit.WithCount(2);
    const int triples = within & unit.WithCount(3);
    const int fullCount = BitCount(full);
    int pattern = full;
    if (fullCount != 4) {
      if (fullCount > 4 || fullCount + BitCount(pairs) + BitCount(triples) != 4) return false;
      pattern |= pairs | triples;
    }
    int next = TakePlaces(unit, full, 4, 0, group.columns, group.rows);
    if (pattern != full) {
      next = TakePlaces(unit, pairs, 4, next, group.columns, group.rows);
      TakePlaces(unit, triples, 4, next, group.columns, group.rows);
    }
    return ClearOutsidePlaces(solver, unit, quad, pattern, techniques::RemovalsOf(group));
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
