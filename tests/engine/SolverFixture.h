#pragma once
// A board and its solver, set up from a line of symbols ("." or "0" for an empty cell, "1" to "9"
// and "A" to "G" for the digits), as the solver tests and benchmarks need them.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoardSolver.h"

inline int SymbolValue(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'G') return c - 'A' + 10;
  return -1;
}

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
    const int n = text.size() == 256 ? 16 : 9;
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
        const int v = grid[x][y].value;
        out += v < 1 ? '.' : v < 10 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10);
      }
    return out;
  }
};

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
