#pragma once
// A board and its solver, set up from a line of symbols ("." or "0" for an empty cell, "1" to "9"
// and "A" to "G" for the digits), as the solver tests and benchmarks need them.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoardSolver.h"
#include "tests/support/BoardSymbols.h"

// The boards of a fixture file, one per line (blank lines skipped, CR removed).
inline std::vector<std::string> ReadBoardLines(const std::string& path) {
  std::vector<std::string> boards;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() == 81 || line.size() == 256) boards.push_back(line);
  }
  return boards;
}

struct SolverFixture {
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();

  SolverFixture() { solver->m_pBoard = board.get(); }

  // An empty board of size n.
  void SetUpEmpty(int n) { solver->SetupBoard(n, 0, "", "None", nullptr, false, false); }

  // Sets up the board whose cells the text lists row by row; its digits become clues.
  void Load(const std::string& text) {
    const int n = BoardSizeOf(text);
    SetUpEmpty(n);
    for (int i = 0; i < n * n; ++i) {
      const int v = SymbolValue(text[i]);
      if (v > 0) board->m_grid[i % n][i / n] = CBoardCell{v, kStateClue, 0, 0};
    }
    solver->RecomputeCandidates();
    board->CountCells();
  }

  // The values of a grid, row by row, as symbols.
  std::string Text(const CellGrid& grid) const {
    const int n = board->m_nSize;
    std::string out;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        out += SymbolOf(grid[x][y].value);
      }
    return out;
  }
};

// The search exactly as the board's own steps give it: naked singles and the first open cell in
// reading order, on the board itself. Slow on hard boards, but the yardstick for what the solver
// must find.
inline int SolveLiterally(CBoardSolver& solver, int mode) {
  CBoard& board = *solver.m_pBoard;
  solver.m_bSolutionCopied = 0;
  solver.RecomputeCandidates();
  solver.m_nSolutionLimit = mode == kBruteForceFirst ? 1 : mode == kBruteForceUnique ? 2 : kMaxSolutions;
  solver.m_bRunning = 1;
  solver.m_nSolutions = 0;
  int r = solver.PropagateNakedSingles();
  if (r == kSolveNoSolution) r = solver.Backtrack(-1, -1);
  int result = r;
  if (r == kSolveFound && solver.m_nSolutions == 1) solver.CopyGrid(board.m_grid, solver.m_firstSolution);
  if (r == kSolveFound && solver.m_nSolutions >= solver.m_nSolutionLimit) {
    result = kSolveFound;
  } else if (solver.m_nSolutions >= 1) {
    solver.CopyGrid(solver.m_firstSolution, board.m_grid);
    solver.CopyGrid(solver.m_firstSolution, board.m_reference);
    solver.m_bSolutionCopied = 1;
    result = kSolveFound;
  }
  solver.m_bRunning = 0;
  board.CountCells();
  return result;
}

// True when the text is a full grid that keeps every rule and agrees with the clues of board.
inline bool IsSolutionOf(const std::string& solution, const std::string& board) {
  const int n = solution.size() == 256 ? 16 : 9;
  const int b = n == 16 ? 4 : 3;
  if (solution.size() != board.size()) return false;
  for (int i = 0; i < n * n; ++i) {
    if (SymbolValue(solution[i]) < 1) return false;
    if (SymbolValue(board[i]) > 0 && board[i] != solution[i]) return false;
  }
  for (int i = 0; i < n * n; ++i)
    for (int j = i + 1; j < n * n; ++j) {
      const int xi = i % n, yi = i / n, xj = j % n, yj = j / n;
      const bool peers = xi == xj || yi == yj || (xi / b == xj / b && yi / b == yj / b);
      if (peers && solution[i] == solution[j]) return false;
    }
  return true;
}
