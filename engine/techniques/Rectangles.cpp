// Unique rectangles, types I and II: four corners on two rows, two columns and two boxes that
// hold the same pair would let the pair swap between them, so on a board with one solution the
// pair cannot stay alone in all four. Both types share one search, which reports the type it
// applied in the step's kind.

#include <algorithm>
#include <array>

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::Holds;
using techniques::IsBivalue;
using techniques::IsOpen;

namespace {

// Corner order of the search: A the start cell, B in A's row, C in A's column, D opposite A.
enum Corner : int { kA, kB, kC, kD, kCorners };

// A corner may belong to a rectangle when it is open and holds both digits of the pair.
bool CanBeCorner(const CBoardCell& cell, int pair) { return IsOpen(cell) && cell.count >= 2 && Holds(cell, pair); }

class CRectangleSearch {
 public:
  CRectangleSearch(CBoardSolver& solver, CSolveStep& step) : m_solver(solver), m_step(step) {}

  bool Run() {
    const int n = techniques::GridSize(m_solver);
    for (int r1 = 0; r1 < n; ++r1)
      for (int c1 = 0; c1 < n; ++c1) {
        const CBoardCell& a = m_solver.m_pBoard->m_grid[c1][r1];
        if (!IsBivalue(a)) continue;
        for (int c2 = 0; c2 < n; ++c2) {
          if (c2 == c1 || !CanBeCorner(m_solver.m_pBoard->m_grid[c2][r1], a.candidates)) continue;
          if (TryRows(c1, c2, r1, a.candidates)) return true;
        }
      }
    return false;
  }

 private:
  // Walks the second rows for the corners A and B.
  bool TryRows(int c1, int c2, int r1, int pair) {
    const CellGrid& grid = m_solver.m_pBoard->m_grid;
    for (int r2 = 0; r2 < techniques::GridSize(m_solver); ++r2) {
      if (r2 == r1 || !CanBeCorner(grid[c1][r2], pair)) continue;
      const CBoardCell& d = grid[c2][r2];
      if (!IsOpen(d) || d.count < 2) continue;
      // A fourth corner that lacks a digit of the pair gives this B up altogether.
      if (!Holds(d, pair)) return false;
      m_corners = {CellRef{c1, r1}, CellRef{c2, r1}, CellRef{c1, r2}, CellRef{c2, r2}};
      if (TryRectangle(pair)) return true;
    }
    return false;
  }

  int CountOf(Corner corner) const { return CellAt(m_solver, m_corners[corner]).count; }

  bool LiesInTwoBoxes() const {
    std::array<int, kCorners> boxes{};
    for (int i = 0; i < kCorners; ++i) boxes[i] = m_solver.GetBoxIndex(m_corners[i].column, m_corners[i].row);
    std::sort(boxes.begin(), boxes.end());
    return std::unique(boxes.begin(), boxes.end()) - boxes.begin() == 2;
  }

  bool TryRectangle(int pair) {
    if (!LiesInTwoBoxes()) return false;
    int extraCorners = 0;
    for (int i = kA; i < kCorners; ++i) extraCorners += CountOf(static_cast<Corner>(i)) > 2 ? 1 : 0;
    if (extraCorners == 1) return ApplyTypeI(pair);
    if (extraCorners == 2) return ApplyTypeII(pair);
    return false;
  }

  // The step lists the corners column by column: A, C, then B, D.
  template <class Columns, class Rows>
  void StoreCorners(Columns& columns, Rows& rows) const {
    int i = 0;
    for (Corner corner : {kA, kC, kB, kD}) {
      columns[i] = m_corners[corner].column;
      rows[i++] = m_corners[corner].row;
    }
  }

  // The one corner with more than the pair loses the pair.
  bool ApplyTypeI(int pair) {
    StepRectangle& g = m_step.rectangle;
    m_step.kind = kTechUniqueRectangle1;
    StoreCorners(g.type1Columns, g.type1Rows);
    Corner target = kA;
    for (Corner corner : {kA, kC, kB, kD})
      if (CountOf(corner) > 2) {
        target = corner;
        break;
      }
    g.targetColumn = m_corners[target].column;
    g.targetRow = m_corners[target].row;
    m_solver.GetMaskDigits(pair, g.pairDigits, 2);
    g.pairMask = pair;
    techniques::RemoveBits(CellAt(m_solver, m_corners[target]), pair);
    return true;
  }

  // Two corners on one line with the same extra digit: one of them holds it, so the rest of that
  // line does not.
  bool ApplyTypeII(int pair) {
    StepRectangle& g = m_step.rectangle;
    m_step.kind = kTechUniqueRectangle2;
    StoreCorners(g.type2Columns, g.type2Rows);
    g.remCount = 0;
    const bool inColumn = CountOf(kB) > 2 && CountOf(kD) > 2;
    const bool inRow = CountOf(kC) > 2 && CountOf(kD) > 2;
    if (!inColumn && !inRow) return false;
    const CBoardCell& first = CellAt(m_solver, m_corners[inColumn ? kB : kC]);
    const CBoardCell& second = CellAt(m_solver, m_corners[kD]);
    if (first.count != 3 || second.count != 3 || first.candidates != second.candidates) return false;
    const int extraBit = first.candidates & ~pair;
    g.extraDigit = m_solver.m_pBoard->MaskToDigit(extraBit);

    auto removals = techniques::RemovalsOf(g);
    const CellRef line = m_corners[kD];
    for (int i = 0; i < techniques::GridSize(m_solver); ++i) {
      const CellRef cell = inColumn ? CellRef{line.column, i} : CellRef{i, line.row};
      const bool corner =
          inColumn ? (i == m_corners[kB].row || i == line.row) : (i == m_corners[kC].column || i == line.column);
      if (!corner) techniques::RemoveAndList(m_solver, removals, cell, extraBit);
    }
    return g.remCount > 0;
  }

  CBoardSolver& m_solver;
  CSolveStep& m_step;
  std::array<CellRef, kCorners> m_corners{};
};

bool BookRectangle(CBoardSolver& solver, CSolveStep& step, CSolveStats& stats, int techniqueId) {
  if (!solver.FindUniqueRectangle(step)) return false;
  // The other type's deduction changed the grid; it is that type's to score, not this one's.
  if (step.kind != techniqueId) return true;
  const StepRectangle& g = step.rectangle;
  return techniques::BookFound(solver, stats, techniqueId, [&](CStepRecord& record) {
    if (techniqueId == kTechUniqueRectangle1) {
      record.digits[0] = g.pairDigits[0];
      record.digits[1] = g.pairDigits[1];
      record.AddCell(g.targetColumn, g.targetRow);
    } else {
      record.digits[0] = g.extraDigit;
      techniques::RecordRemovals(record, g, false);
    }
  });
}

}  // namespace

bool CBoardSolver::FindUniqueRectangle(CSolveStep& step) { return CRectangleSearch(*this, step).Run(); }

bool CBoardSolver::TechUniqueRectangle1(CSolveStep& step, CSolveStats& stats) {
  return BookRectangle(*this, step, stats, kTechUniqueRectangle1);
}

bool CBoardSolver::TechUniqueRectangle2(CSolveStep& step, CSolveStats& stats) {
  return BookRectangle(*this, step, stats, kTechUniqueRectangle2);
}
