// The logical solve, which rates a board the way a person would solve it, and the hint, which
// applies one step of it.

#include <memory>

#include "engine/BoardSolver.h"

namespace {

// Tries the hierarchy's entries in order; returns the position of the first that applied a step,
// or -1 when none did.
int ApplyFirstStep(CBoardSolver& solver, CSolveStep& step, CSolveStats& stats) {
  for (int i = 0; i < CTechHierarchy::kEntries; ++i) {
    const TechOperation operation = solver.m_activeHierarchy.m_techniques[i].m_pOperation;
    if (operation != nullptr && (solver.*operation)(step, stats)) return i;
  }
  return -1;
}

}  // namespace

int CBoardSolver::SolveByTechniques(CSolveStats* stats) {
  CSolveStats& run = stats != nullptr ? *stats : m_stats;
  ResetSolvedCells();
  run.Reset();
  run.m_bValid = 1;
  m_nSolutions = 0;

  // The scratch block keeps the window's hint untouched. Every success starts again from the first
  // entry, so the easiest technique that applies always takes the next step.
  auto step = std::make_unique<CSolveStep>();
  while (ApplyFirstStep(*this, *step, run) >= 0) {
  }

  m_pBoard->CountCells();
  m_pBoard->m_nRating = m_pBoard->m_nSolved > 0 ? run.m_nScore * 100 / m_pBoard->m_nSolved : 0;
  return m_pBoard->m_nEmpty == 0 ? kSolveFound : kSolveNoSolution;
}

int CBoardSolver::FindNextStep(CSolveStep* step, int* techniqueId) {
  auto scratch = std::make_unique<CSolveStats>();
  const int entry = ApplyFirstStep(*this, *step, *scratch);
  if (entry < 0) return 0;
  *techniqueId = m_activeHierarchy.m_techniques[entry].m_nId;
  m_pBoard->CountCells();
  return 1;
}
