#pragma once
// Holds a fast search to the general one: the solver runs every mode once as it is and once with the
// fast search switched off, and both must leave the same result, counts and grids.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SolverFixture.h"

inline bool SameGrid(const CellGrid& a, const CellGrid& b) { return std::memcmp(a, b, sizeof(CellGrid)) == 0; }

// Runs every mode with the fast search and with the general search (the fast one off through
// `fastSearch`) and compares all they leave. Mode 2 lists the first solutions in reading order either
// way; modes 1 and 3 keep the first ones of that order too, where the general search keeps the first
// of its own, so where there are more solutions than the mode looks for, the fast search is held to
// the general list.
inline void ExpectSameAsGeneralSearch(const std::string& text, bool CBoardSolver::*fastSearch) {
  SolverFixture list;
  list.Load(text);
  list.solver.get()->*fastSearch = false;
  const int listed = list.solver->SolveByBruteForce(kBruteForceList);
  for (BruteForceMode mode : {kBruteForceList, kBruteForceUnique, kBruteForceFirst}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    SolverFixture fast, general;
    fast.Load(text);
    general.Load(text);
    general.solver.get()->*fastSearch = false;
    const int a = fast.solver->SolveByBruteForce(mode);
    ASSERT_EQ(a, general.solver->SolveByBruteForce(mode)) << text;
    const CBoardSolver &f = *fast.solver, &g = *general.solver;
    ASSERT_EQ(f.m_nSolutions, g.m_nSolutions) << text;
    ASSERT_EQ(f.m_bSolutionCopied, g.m_bSolutionCopied) << text;
    ASSERT_FALSE(f.m_bSearchStopped);
    ASSERT_TRUE(SameGrid(fast.board->m_reference, general.board->m_reference)) << text;
    if (f.m_nSolutions < f.m_nSolutionLimit || mode == kBruteForceList) {
      ASSERT_TRUE(SameGrid(fast.board->m_grid, general.board->m_grid)) << text;
      ASSERT_TRUE(SameGrid(f.m_firstSolution, g.m_firstSolution)) << text;
      for (int k = 0; k < f.m_nSolutions; ++k) ASSERT_TRUE(SameGrid(f.m_solutions[k], g.m_solutions[k])) << text;
    } else {
      ASSERT_EQ(listed, kSolveFound);
      for (int k = 0; k < f.m_nSolutions; ++k)
        ASSERT_TRUE(SameGrid(f.m_solutions[k], list.solver->m_solutions[k])) << text << ", solution " << k;
      ASSERT_TRUE(SameGrid(f.m_firstSolution, list.solver->m_solutions[0])) << text;
      ASSERT_TRUE(SameGrid(fast.board->m_grid, f.m_solutions[f.m_nSolutions - 1])) << text;
    }
  }
}
