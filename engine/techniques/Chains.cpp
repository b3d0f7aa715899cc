// Remote pairs and XY chains: chains of bivalue cells grown depth first from a start cell, each
// unit link going to the only other bivalue cell of the unit that holds the link digits. When
// the two ends of a chain force a digit into one of them, the cells that see both ends lose it.
//
// Chain cell i (counted from 1) lives at index i-1 of the chain lists, in both groups and for
// every reader. The lists are set to -1 once per search only: a slot past the current depth may
// still hold the cell last tried there, and the link test looks at that slot too.

#include <cmath>
#include <cstdlib>

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsBivalue;
using techniques::IsOpen;

namespace {

enum EliminationCase : int { kCaseCrossing = 1, kCaseBand = 2, kCaseStack = 3 };

// What both chain groups have in common, over either group.
template <class Group>
class CChainSearch {
 public:
  CChainSearch(CBoardSolver& solver, Group& g) : m_solver(solver), m_g(g) {}

 protected:
  CellRef ChainCell(int i) const { return CellRef{m_g.chainColumns[i - 1], m_g.chainRows[i - 1]}; }
  void SetChainCell(int i, CellRef cell) {
    m_g.chainColumns[i - 1] = cell.column;
    m_g.chainRows[i - 1] = cell.row;
  }
  void ClearChain() {
    for (int i = 0; i < kChainMax; ++i) m_g.chainColumns[i] = m_g.chainRows[i] = -1;
  }

  bool IsAmongCells(CellRef cell, int last) const {
    for (int i = 1; i <= last; ++i)
      if (m_g.chainColumns[i - 1] == cell.column && m_g.chainRows[i - 1] == cell.row) return true;
    return false;
  }
  // A link from chain cell `depth` may not lead to cells 1 to depth+1: the slot about to be
  // written still holds the cell last tried at this depth, which is not tried again.
  bool IsRefused(CellRef cell, int depth) const { return IsAmongCells(cell, depth + 1); }

  CellRef BoxOrigin(CellRef cell) const {
    CellRef origin{};
    m_solver.GetBoxOrigin(m_solver.GetBoxIndex(cell.column, cell.row), &origin.column, &origin.row);
    return origin;
  }

  // Removes bits from the cells that see both ends of a chain of `length` cells; the case and the
  // ends' boxes are noted for the hint whatever the outcome.
  bool EliminateFromEnds(int length, int bits) {
    const CellRef s = ChainCell(1);
    const CellRef e = ChainCell(length);
    m_g.chainLength = length;
    const CellRef startBox = BoxOrigin(s);
    const CellRef endBox = BoxOrigin(e);
    m_g.startBoxColumn = startBox.column;
    m_g.startBoxRow = startBox.row;
    m_g.endBoxColumn = endBox.column;
    m_g.endBoxRow = endBox.row;
    m_g.remCount = 0;

    const int b = techniques::BoxSize(m_solver);
    const int startIndex = m_solver.GetBoxIndex(s.column, s.row);
    const int endIndex = m_solver.GetBoxIndex(e.column, e.row);
    const bool sameStack = startIndex % b == endIndex % b;
    const bool sameBand = startIndex / b == endIndex / b;
    if (sameStack) {
      if (startIndex == endIndex) return false;
      m_g.eliminationCase = kCaseStack;
      ClearLineInBox(s, e, endBox, true, bits);
      ClearLineInBox(e, s, startBox, true, bits);
    } else if (!sameBand) {
      m_g.eliminationCase = kCaseCrossing;
      return ClearCrossing(s, e, length, bits);
    } else {
      m_g.eliminationCase = kCaseBand;
      ClearLineInBox(s, e, endBox, false, bits);
      ClearLineInBox(e, s, startBox, false, bits);
    }
    return m_g.remCount > 0;
  }

  // The cells of from's column (or row) inside the box at boxOrigin, the other end excepted.
  void ClearLineInBox(CellRef from, CellRef except, CellRef boxOrigin, bool column, int bits) {
    auto removals = techniques::RemovalsOf(m_g);
    for (int i = 0; i < techniques::BoxSize(m_solver); ++i) {
      const CellRef cell = column ? CellRef{from.column, boxOrigin.row + i} : CellRef{boxOrigin.column + i, from.row};
      if (cell.column == except.column && cell.row == except.row) continue;
      techniques::RemoveAndList(m_solver, removals, cell, bits);
    }
  }

  bool CanCross(CellRef s, CellRef cell, int length, int endAngle) const {
    return IsOpen(CellAt(m_solver, cell)) && !IsAmongCells(cell, length) &&
           CBoardSolver::DirectionAngle(s.column, s.row, cell.column, cell.row) < endAngle;
  }

  // Ends in different bands and stacks: one of the two crossing cells, chosen by its direction
  // from the start, is the only one tried.
  bool ClearCrossing(CellRef s, CellRef e, int length, int bits) {
    const int endAngle = CBoardSolver::DirectionAngle(s.column, s.row, e.column, e.row);
    CellRef crossing{s.column, e.row};
    if (!CanCross(s, crossing, length, endAngle)) {
      crossing = CellRef{e.column, s.row};
      if (!CanCross(s, crossing, length, endAngle)) return false;
    }
    auto removals = techniques::RemovalsOf(m_g);
    return techniques::RemoveAndList(m_solver, removals, crossing, bits) != 0;
  }

  CBoardSolver& m_solver;
  Group& m_g;
};

class CRemotePairsSearch : public CChainSearch<StepRemotePairs> {
 public:
  using CChainSearch::CChainSearch;

  bool Run() {
    ClearChain();
    const int n = techniques::GridSize(m_solver);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const CBoardCell& start = m_solver.m_pBoard->m_grid[c][r];
        if (!IsBivalue(start)) continue;
        m_g.pairMask = start.candidates;
        m_solver.GetMaskDigits(start.candidates, m_g.digits, 2);
        SetChainCell(1, CellRef{c, r});
        if (Extend(1)) return true;
      }
    return false;
  }

 private:
  bool Extend(int depth) {
    if (depth >= kChainMax) return false;
    const CellRef from = ChainCell(depth);
    for (techniques::LinkUnit unit : techniques::kLinkUnits) {
      CellRef next{};
      if (!techniques::LinkedCell(m_solver, unit, from, m_g.pairMask, &next) || IsRefused(next, depth)) continue;
      SetChainCell(depth + 1, next);
      if (Check(depth + 1) || Extend(depth + 1)) return true;
    }
    return false;
  }

  // An even chain has one digit of the pair at one end and the other at the other.
  bool Check(int length) { return length >= 4 && length % 2 == 0 && EliminateFromEnds(length, m_g.pairMask); }
};

class CXYChainSearch : public CChainSearch<StepXYChain> {
 public:
  using CChainSearch::CChainSearch;

  bool Run() {
    ClearChain();
    const int n = techniques::GridSize(m_solver);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (!IsBivalue(m_solver.m_pBoard->m_grid[c][r])) continue;
        int digits[2] = {0, 0};
        m_solver.GetCellDigits(c, r, digits, 2);
        if (TryStart(CellRef{c, r}, digits[0], digits[1]) || TryStart(CellRef{c, r}, digits[1], digits[0])) return true;
      }
    return false;
  }

 private:
  bool TryStart(CellRef start, int endDigit, int linkDigit) {
    m_g.endDigit = endDigit;
    m_g.endDigitBit = DigitBit(endDigit);
    m_g.linkBits[0] = DigitBit(linkDigit);
    SetChainCell(1, start);
    return Extend(1);
  }

  bool HoldsEnd(CellRef cell) const { return (CellAt(m_solver, cell).candidates & m_g.endDigitBit) != 0; }

  bool Extend(int depth) {
    if (depth >= kChainMax) return false;
    const CellRef from = ChainCell(depth);
    const int linkBit = m_g.linkBits[depth - 1];
    for (techniques::LinkUnit unit : techniques::kLinkUnits) {
      CellRef next{};
      if (!techniques::LinkedCell(m_solver, unit, from, linkBit, &next)) continue;
      // A second cell with the end digit would only repeat the start: this start try is over.
      if (depth == 1 && HoldsEnd(next)) return false;
      if (IsRefused(next, depth)) continue;
      SetChainCell(depth + 1, next);
      m_g.linkBits[depth] = CellAt(m_solver, next).candidates & ~linkBit;
      if (Check(depth + 1)) return true;
      // The chain ends at the first cell that gives the end digit back.
      if (HoldsEnd(next)) return false;
      if (Extend(depth + 1)) return true;
    }
    return false;
  }

  bool Check(int length) {
    return length >= 3 && HoldsEnd(ChainCell(length)) && EliminateFromEnds(length, m_g.endDigitBit);
  }
};

template <class Group>
void RecordChain(CStepRecord& record, const Group& g) {
  record.chainLength = g.chainLength;
  techniques::RecordRemovals(record, g, true);
}

}  // namespace

int CBoardSolver::DirectionAngle(int c0, int r0, int c1, int r1) {
  if (c0 == c1 && r0 == r1) return 0;
  const int dr = r1 - r0;
  const int dc = c1 - c0;
  const int d = std::abs(dr) + std::abs(dc);
  const double f = static_cast<double>(dr) / d;
  const int v = std::abs(static_cast<int>(std::trunc(f * 90)));
  if (dc <= 0) return dr > 0 ? v + 180 : v + 90;
  return dr < 1 ? v : v + 270;
}

bool CBoardSolver::FindRemotePairs(CSolveStep& step) { return CRemotePairsSearch(*this, step.remotePairs).Run(); }

bool CBoardSolver::FindXYChain(CSolveStep& step) { return CXYChainSearch(*this, step.xyChain).Run(); }

bool CBoardSolver::TechRemotePairs(CSolveStep& step, CSolveStats& stats) {
  if (!FindRemotePairs(step)) return false;
  step.kind = kTechRemotePairs;
  return techniques::BookFound(*this, stats, kTechRemotePairs, [&](CStepRecord& record) {
    record.digits[0] = step.remotePairs.digits[0];
    record.digits[1] = step.remotePairs.digits[1];
    RecordChain(record, step.remotePairs);
  });
}

bool CBoardSolver::TechXYChains(CSolveStep& step, CSolveStats& stats) {
  if (!FindXYChain(step)) return false;
  step.kind = kTechXYChains;
  return techniques::BookFound(*this, stats, kTechXYChains, [&](CStepRecord& record) {
    record.digits[0] = step.xyChain.endDigit;
    RecordChain(record, step.xyChain);
  });
}
