// X-Wing (two lines that hold a digit in the same two places) and Y-Wing (a bivalue pivot with two
// bivalue wings whose shared digit z is forced into one of the wings).

#include <array>

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::BitCount;
using techniques::CellAt;
using techniques::CellRef;
using techniques::IsBivalue;
using techniques::IsOpen;

namespace {

// The rows searches and the columns searches are one search read through a transposition: a
// line is a row or a column, a place the position of a cell along the line.
struct Lines {
  bool columns;

  CellRef At(int line, int place) const { return columns ? CellRef{line, place} : CellRef{place, line}; }
};

class CXWingSearch {
 public:
  CXWingSearch(CBoardSolver& solver, CSolveStep& step)
      : m_solver(solver), m_g(step.xWing), m_n(techniques::GridSize(solver)), m_b(techniques::BoxSize(solver)) {}

  bool Run() {
    return SameLines(Lines{false}) || SameBand(Lines{false}) || SameLines(Lines{true}) || SameBand(Lines{true});
  }

 private:
  // A line holds d twice when it lacks the value d and exactly two of its open cells hold it.
  bool HoldsTwice(Lines lines, int line, int d, int* first, int* second) const {
    int third = 0;
    return lines.columns ? m_solver.FindColumnCellsForDigit(line, d, 2, first, second, &third)
                         : m_solver.FindRowCellsForDigit(line, d, 2, first, second, &third);
  }

  void StoreCorners(const std::array<CellRef, 4>& corners, int d) {
    m_g.digit = d;
    for (int i = 0; i < 4; ++i) {
      m_g.columns[i] = corners[i].column;
      m_g.rows[i] = corners[i].row;
    }
  }

  // Two lines with the digit in the same two places: the two cross lines lose it elsewhere.
  bool SameLines(Lines lines) {
    m_g.remCount = 0;
    for (int d = 1; d <= m_n; ++d)
      for (int l1 = 0; l1 < m_n - 1; ++l1) {
        int a = 0, b = 0;
        if (!HoldsTwice(lines, l1, d, &a, &b)) continue;
        for (int l2 = l1 + 1; l2 < m_n; ++l2) {
          int a2 = 0, b2 = 0;
          if (!HoldsTwice(lines, l2, d, &a2, &b2) || a2 != a || b2 != b) continue;
          StoreCorners({lines.At(l1, a), lines.At(l1, b), lines.At(l2, a), lines.At(l2, b)}, d);
          auto removals = techniques::RemovalsOf(m_g);
          for (int l = 0; l < m_n; ++l) {
            if (l == l1 || l == l2) continue;
            techniques::RemoveAndList(m_solver, removals, lines.At(l, a), DigitBit(d));
            techniques::RemoveAndList(m_solver, removals, lines.At(l, b), DigitBit(d));
          }
          if (m_g.remCount > 0) return true;
        }
      }
    return false;
  }

  // Two lines of one band (or stack) whose two places fall in the same two boxes: each of those
  // boxes has the digit on one of the two lines.
  bool SameBand(Lines lines) {
    m_g.remCount = 0;
    for (int d = 1; d <= m_n; ++d)
      for (int band = 0; band < m_n; band += m_b)
        for (int l1 = band; l1 < band + m_b - 1; ++l1) {
          int a = 0, b = 0;
          if (!HoldsTwice(lines, l1, d, &a, &b)) continue;
          for (int l2 = l1 + 1; l2 < band + m_b; ++l2) {
            int a2 = 0, b2 = 0;
            if (!HoldsTwice(lines, l2, d, &a2, &b2) || a2 / m_b != a / m_b || b2 / m_b != b / m_b) continue;
            StoreCorners({lines.At(l1, a), lines.At(l1, b), lines.At(l2, a2), lines.At(l2, b2)}, d);
            if (ClearBoxes(lines, {lines.At(l1, a), lines.At(l1, b)}, l1, l2, d)) return true;
          }
        }
    return false;
  }

  bool ClearBoxes(Lines lines, std::array<CellRef, 2> boxCells, int l1, int l2, int d) {
    auto removals = techniques::RemovalsOf(m_g);
    for (const CellRef& inBox : boxCells) {
      const int box = m_solver.GetBoxIndex(inBox.column, inBox.row);
      for (const CellRef& cell : techniques::WalkBox(m_solver, box, false)) {
        const int line = lines.columns ? cell.column : cell.row;
        if (line != l1 && line != l2) techniques::RemoveAndList(m_solver, removals, cell, DigitBit(d));
      }
    }
    return m_g.remCount > 0;
  }

  CBoardSolver& m_solver;
  StepXWing& m_g;
  const int m_n;
  const int m_b;
};

class CYWingSearch {
 public:
  CYWingSearch(CBoardSolver& solver, CSolveStep& step)
      : m_solver(solver), m_g(step.yWing), m_n(techniques::GridSize(solver)) {}

  bool Run() {
    for (int r = 0; r < m_n; ++r)
      for (int c = 0; c < m_n; ++c) {
        if (!IsBivalue(Cell({c, r}))) continue;
        m_pivot = {c, r};
        m_solver.GetCellDigits(c, r, m_g.pivotDigits, 2);
        if (TryPivot()) return true;
      }
    return false;
  }

 private:
  const CBoardCell& Cell(CellRef cell) const { return CellAt(m_solver, cell); }

  // A wing shares exactly one digit with the pivot.
  bool IsWing(CellRef cell) const {
    const CBoardCell& c = Cell(cell);
    return IsBivalue(c) && BitCount(c.candidates & Cell(m_pivot).candidates) == 1;
  }
  bool HasMask(CellRef cell, int mask) const {
    const CBoardCell& c = Cell(cell);
    return IsOpen(c) && c.candidates == mask;
  }

  // The first wing on the pivot's row (or column) left to right (top to bottom).
  bool FirstWing(bool inColumn, CellRef* wing) const {
    for (int i = 0; i < m_n; ++i) {
      const CellRef cell = inColumn ? CellRef{m_pivot.column, i} : CellRef{i, m_pivot.row};
      if ((inColumn ? i == m_pivot.row : i == m_pivot.column) || !IsWing(cell)) continue;
      *wing = cell;
      return true;
    }
    return false;
  }

  // The second wing lies on the pivot's other line: first looked for through the bivalue cells
  // of the pivot's box, then along that line.
  bool SecondWing(bool firstInColumn, int mask, CellRef* wing) const {
    const int box = m_solver.GetBoxIndex(m_pivot.column, m_pivot.row);
    for (const CellRef& cell : techniques::WalkBox(m_solver, box, false)) {
      if (cell.column == m_pivot.column || cell.row == m_pivot.row || !IsBivalue(Cell(cell))) continue;
      const CellRef onLine = firstInColumn ? CellRef{cell.column, m_pivot.row} : CellRef{m_pivot.column, cell.row};
      if (HasMask(onLine, mask)) {
        *wing = onLine;
        return true;
      }
    }
    for (int i = 0; i < m_n; ++i) {
      const CellRef cell = firstInColumn ? CellRef{i, m_pivot.row} : CellRef{m_pivot.column, i};
      if ((firstInColumn ? i == m_pivot.column : i == m_pivot.row) || !IsBivalue(Cell(cell))) continue;
      if (HasMask(cell, mask)) {
        *wing = cell;
        return true;
      }
    }
    return false;
  }

  bool TryPivot() {
    CellRef first{};
    // A pivot whose row holds a first wing is not tried with a wing in its column.
    const bool firstInColumn = !FirstWing(false, &first);
    if (firstInColumn && !FirstWing(true, &first)) return false;
    const int pivotMask = Cell(m_pivot).candidates;
    const int firstMask = Cell(first).candidates;
    const int zBit = firstMask & ~pivotMask;
    CellRef second{};
    if (!SecondWing(firstInColumn, pivotMask ^ firstMask, &second)) return false;
    const CellRef target = firstInColumn ? CellRef{second.column, first.row} : CellRef{first.column, second.row};

    const std::array<CellRef, 3> cells = {m_pivot, first, second};
    for (int i = 0; i < 3; ++i) {
      m_g.columns[i] = cells[i].column;
      m_g.rows[i] = cells[i].row;
    }
    m_g.removedDigit = m_solver.m_pBoard->MaskToDigit(zBit);
    auto removals = techniques::RemovalsOf(m_g);
    removals.Clear();
    return techniques::RemoveAndList(m_solver, removals, target, zBit) != 0;
  }

  CBoardSolver& m_solver;
  StepYWing& m_g;
  const int m_n;
  CellRef m_pivot{};
};

}  // namespace

bool CBoardSolver::FindXWing(CSolveStep& step) {
  if (!CXWingSearch(*this, step).Run()) return false;
  step.kind = kTechXWing;
  return true;
}

bool CBoardSolver::FindYWing(CSolveStep& step) {
  if (!CYWingSearch(*this, step).Run()) return false;
  step.kind = kTechYWing;
  return true;
}

bool CBoardSolver::TechXWing(CSolveStep& step, CSolveStats& stats) {
  if (!FindXWing(step)) return false;
  return techniques::BookFound(*this, stats, kTechXWing, [&](CStepRecord& record) {
    record.digits[0] = step.xWing.digit;
    techniques::RecordRemovals(record, step.xWing, false);
  });
}

bool CBoardSolver::TechYWing(CSolveStep& step, CSolveStats& stats) {
  if (!FindYWing(step)) return false;
  return techniques::BookFound(*this, stats, kTechYWing, [&](CStepRecord& record) {
    record.digits[0] = step.yWing.removedDigit;
    techniques::RecordRemovals(record, step.yWing, false);
  });
}
