// Single colours, types I and II: the cells of one digit linked by units that hold the digit
// exactly twice take two alternating colours, and exactly one colour holds the digit. Type I
// removes it where both colours meet a cell; type II finds a colour that sees itself and removes
// the digit from all of that colour. Both types share one search, which reports its type.

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::CellRef;
using techniques::IsOpen;

namespace {

enum Colour : int { kNoColour = 0, kColour1 = 1, kColour2 = 2 };

// A colouring can take the digit from every cell of the grid, so the list holds them all; the
// record still lists the first 32.
static_assert(kColourRemovals >= kMaxGrid * kMaxGrid);

constexpr int OtherColour(int colour) { return colour == kColour1 ? kColour2 : kColour1; }

class CColourSearch {
 public:
  CColourSearch(CBoardSolver& solver, CSolveStep& step)
      : m_solver(solver), m_step(step), m_g(step.colours), m_n(techniques::GridSize(solver)) {}

  bool Run() {
    for (int d = 1; d <= m_n; ++d) {
      m_g.digit = d;
      m_bit = DigitBit(d);
      for (int r = 0; r < m_n; ++r) {
        CellRef start{};
        if (StartOfRow(r, &start) && TryColouring(start)) return true;
      }
    }
    return false;
  }

 private:
  const CBoardCell& Cell(int column, int row) const { return m_solver.m_pBoard->m_grid[column][row]; }
  bool HoldsDigit(int column, int row) const {
    const CBoardCell& cell = Cell(column, row);
    return IsOpen(cell) && (cell.candidates & m_bit);
  }

  // Only the first cell of a row with the digit is looked at; when the row holds the digit
  // exactly twice, the colouring starts from the other, right one.
  bool StartOfRow(int r, CellRef* start) const {
    for (int c = 0; c < m_n; ++c)
      if (HoldsDigit(c, r)) return m_solver.CountRowCellsWith(c, r, m_bit, 1, &start->column, &start->row);
    return false;
  }

  bool TryColouring(CellRef start) {
    for (int c = 0; c < m_n; ++c)
      for (int r = 0; r < m_n; ++r) m_g.grid[c][r] = kNoColour;
    m_g.remCount = 0;
    m_coloured = 0;
    ColourFrom(start, kColour1);
    if (m_coloured < 3) return false;
    if (ApplyTypeI()) return true;
    return ApplyTypeII();
  }

  // Depth first: each newly coloured cell is followed before the next unit of its parent.
  void ColourFrom(CellRef cell, int colour) {
    m_g.grid[cell.column][cell.row] = colour;
    ++m_coloured;
    const int other = OtherColour(colour);
    CellRef next{};
    if (m_solver.CountRowCellsWith(cell.column, cell.row, m_bit, 1, &next.column, &next.row)) Follow(next, other);
    if (m_solver.CountColumnCellsWith(cell.column, cell.row, m_bit, 1, &next.column, &next.row)) Follow(next, other);
    if (m_solver.CountBoxCellsWithAny(cell.column, cell.row, m_bit, 1, &next.column, &next.row)) Follow(next, other);
  }

  void Follow(CellRef cell, int colour) {
    if (m_g.grid[cell.column][cell.row] == kNoColour) ColourFrom(cell, colour);
  }

  int FirstColourOfRow(int r) const {
    for (int c = 0; c < m_n; ++c)
      if (m_g.grid[c][r] != kNoColour) return m_g.grid[c][r];
    return kNoColour;
  }
  int FirstColourOfColumn(int c) const {
    for (int r = 0; r < m_n; ++r)
      if (m_g.grid[c][r] != kNoColour) return m_g.grid[c][r];
    return kNoColour;
  }

  // An uncoloured cell whose row starts with one colour and whose column with the other sees both.
  bool ApplyTypeI() {
    auto removals = techniques::RemovalsOf(m_g);
    for (int r = 0; r < m_n; ++r)
      for (int c = 0; c < m_n; ++c) {
        if (m_g.grid[c][r] != kNoColour || !HoldsDigit(c, r)) continue;
        const int rowColour = FirstColourOfRow(r);
        const int columnColour = FirstColourOfColumn(c);
        if (rowColour != kNoColour && columnColour == OtherColour(rowColour))
          techniques::RemoveAndList(m_solver, removals, CellRef{c, r}, m_bit);
      }
    if (m_g.remCount == 0) return false;
    m_g.type = kTechSingleColours1;
    m_step.kind = kTechSingleColours1;
    return true;
  }

  // The first unit (rows, then columns, then boxes) holding one colour twice condemns it.
  int ConflictingColour() const {
    for (techniques::Unit unit : {techniques::Unit::kRow, techniques::Unit::kColumn, techniques::Unit::kBox})
      for (int index = 0; index < m_n; ++index) {
        const techniques::UnitWalk walk = techniques::WalkUnit(m_solver, unit, index);
        for (int colour : {kColour1, kColour2}) {
          int seen = 0;
          for (const CellRef& cell : walk) seen += m_g.grid[cell.column][cell.row] == colour ? 1 : 0;
          if (seen >= 2) return colour;
        }
      }
    return kNoColour;
  }

  bool ApplyTypeII() {
    const int conflicting = ConflictingColour();
    if (conflicting == kNoColour) return false;
    m_g.conflictingColour = conflicting;
    auto removals = techniques::RemovalsOf(m_g);
    for (int r = 0; r < m_n; ++r)
      for (int c = 0; c < m_n; ++c)
        if (m_g.grid[c][r] == conflicting) techniques::RemoveAndList(m_solver, removals, CellRef{c, r}, m_bit);
    m_g.type = kTechSingleColours2;
    m_step.kind = kTechSingleColours2;
    return true;
  }

  CBoardSolver& m_solver;
  CSolveStep& m_step;
  StepColours& m_g;
  const int m_n;
  int m_bit = 0;
  int m_coloured = 0;
};

bool BookColours(CBoardSolver& solver, CSolveStep& step, CSolveStats& stats, int techniqueId) {
  if (!solver.FindSingleColours(step)) return false;
  // The other type's deduction changed the grid; it is that type's to score, not this one's.
  if (step.colours.type != techniqueId) return true;
  return techniques::BookFound(solver, stats, techniqueId, [&](CStepRecord& record) {
    record.digits[0] = step.colours.digit;
    techniques::RecordRemovals(record, step.colours, false);
  });
}

}  // namespace

bool CBoardSolver::FindSingleColours(CSolveStep& step) { return CColourSearch(*this, step).Run(); }

bool CBoardSolver::TechSingleColours1(CSolveStep& step, CSolveStats& stats) {
  return BookColours(*this, step, stats, kTechSingleColours1);
}

bool CBoardSolver::TechSingleColours2(CSolveStep& step, CSolveStats& stats) {
  return BookColours(*this, step, stats, kTechSingleColours2);
}
