// Forced chains: each digit of a bivalue pivot forces, through bivalue cells, a chain of other
// cells' digits. A cell that both choices force to the same digit keeps only that digit; a later
// single places it.

#include "engine/Technique.h"
#include "engine/techniques/AdvancedSupport.h"

using techniques::CellAt;
using techniques::CellRef;
using techniques::IsBivalue;

namespace {

constexpr ForcedLink kNoLink = {-1, -1, 0, 0, -1};

class CForcedChainSearch {
 public:
  CForcedChainSearch(CBoardSolver& solver, CSolveStep& step) : m_solver(solver), m_step(step), m_g(step.forced) {}

  bool Run() {
    const int n = techniques::GridSize(m_solver);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (!IsBivalue(m_solver.m_pBoard->m_grid[c][r])) continue;
        int digits[2] = {0, 0};
        m_solver.GetCellDigits(c, r, digits, 2);
        Reset();
        // A choice that forces nothing gives the pivot up before the other choice is tried.
        if (!RunBranch(0, CellRef{c, r}, digits[0], digits[1]) || !RunBranch(1, CellRef{c, r}, digits[1], digits[0]))
          continue;
        if (!ApplyCommonLinks()) continue;
        m_g.pivotColumn = c;
        m_g.pivotRow = r;
        m_step.kind = kTechForcedChains;
        return true;
      }
    return false;
  }

 private:
  void Reset() {
    for (auto& branch : m_g.links)
      for (ForcedLink& link : branch) link = kNoLink;
    for (int i = 0; i < kStepWide; ++i)
      m_g.resColumns[i] = m_g.resRows[i] = m_g.resLink1[i] = m_g.resLink2[i] = m_g.resDigit[i] = m_g.resOtherBit[i] = 0;
    m_g.resCount = 0;
  }

  bool RunBranch(int branch, CellRef pivot, int digit, int otherDigit) {
    m_g.currentLink = -1;
    AddLink(branch, ForcedLink{pivot.column, pivot.row, digit, otherDigit, -1});
    Propagate(branch, pivot, digit);
    return m_g.currentLink >= 1;
  }

  void AddLink(int branch, const ForcedLink& link) { m_g.links[branch][++m_g.currentLink] = link; }

  // Whether the branch has the cell among its links, the one added last left out.
  bool HasLink(int branch, CellRef cell) const {
    for (int i = 0; i < m_g.currentLink && i < kForcedLinks; ++i) {
      const ForcedLink& link = m_g.links[branch][i];
      if (link.column == -1) break;
      if (link.column == cell.column && link.row == cell.row) return true;
    }
    return false;
  }

  // Depth first: a newly forced cell is followed before the next unit of the cell that forced it.
  // A full table ends the branch's growth.
  void Propagate(int branch, CellRef from, int digit) {
    const int fromLink = m_g.currentLink;
    for (techniques::LinkUnit unit : techniques::kLinkUnits) {
      CellRef next{};
      if (!techniques::LinkedCell(m_solver, unit, from, DigitBit(digit), &next) || HasLink(branch, next)) continue;
      if (m_g.currentLink + 1 >= kForcedLinks) return;
      const int forced = m_solver.m_pBoard->MaskToDigit(CellAt(m_solver, next).candidates & ~DigitBit(digit));
      AddLink(branch, ForcedLink{next.column, next.row, forced, digit, fromLink});
      Propagate(branch, next, forced);
    }
  }

  bool IsResult(int column, int row) const {
    for (int i = 0; i < m_g.resCount; ++i)
      if (m_g.resColumns[i] == column && m_g.resRows[i] == row) return true;
    return false;
  }

  // The cells that both branches force alike keep the forced digit alone; results past the
  // lists' room are neither listed nor applied.
  bool ApplyCommonLinks() {
    for (int i = 0; i < kForcedLinks && m_g.links[0][i].column != -1; ++i) {
      const ForcedLink& one = m_g.links[0][i];
      for (int j = 0; j < kForcedLinks && m_g.links[1][j].column != -1; ++j) {
        const ForcedLink& two = m_g.links[1][j];
        if (one.column != two.column || one.row != two.row || one.digit != two.digit ||
            one.otherDigit != two.otherDigit || IsResult(one.column, one.row))
          continue;
        if (m_g.resCount >= kStepWide) return true;
        const int k = m_g.resCount++;
        m_g.resColumns[k] = one.column;
        m_g.resRows[k] = one.row;
        m_g.resDigit[k] = one.digit;
        m_g.resLink1[k] = one.forcedBy;
        m_g.resLink2[k] = two.forcedBy;
        m_g.resOtherBit[k] = DigitBit(one.otherDigit);
        CBoardCell& cell = CellAt(m_solver, CellRef{one.column, one.row});
        cell.candidates = DigitBit(one.digit);
        cell.count = 1;
      }
    }
    return m_g.resCount > 0;
  }

  CBoardSolver& m_solver;
  CSolveStep& m_step;
  StepForcedChains& m_g;
};

}  // namespace

bool CBoardSolver::FindForcedChain(CSolveStep& step) { return CForcedChainSearch(*this, step).Run(); }

bool CBoardSolver::TechForcedChains(CSolveStep& step, CSolveStats& stats) {
  if (!FindForcedChain(step)) return false;
  return techniques::BookFound(*this, stats, kTechForcedChains, [&](CStepRecord& record) {
    const StepForcedChains& g = step.forced;
    for (int i = 0; i < g.resCount; ++i) record.AddCell(g.resColumns[i], g.resRows[i]);
  });
}
