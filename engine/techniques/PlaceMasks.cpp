#include "engine/techniques/PlaceMasks.h"

namespace techniques {

namespace {

// The grid the masks were read from: its size and, per cell, the value and the candidates.
struct MaskCache {
  int n = 0;
  int b = 0;
  std::array<std::array<int, 2>, kMaxGrid * kMaxGrid> cells{};
  PlaceMasks masks;

  bool Holds(const CBoard& board) const {
    if (board.m_nSize != n || board.m_nBoxSize != b) return false;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        const CBoardCell& cell = board.m_grid[x][y];
        const auto& kept = cells[x * kMaxGrid + y];
        if (kept[0] != cell.value || kept[1] != cell.candidates) return false;
      }
    return true;
  }

  void Take(const CBoardSolver& solver) {
    const CBoard& board = *solver.m_pBoard;
    n = board.m_nSize;
    b = board.m_nBoxSize;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) cells[x * kMaxGrid + y] = {board.m_grid[x][y].value, board.m_grid[x][y].candidates};
    masks.Build(solver);
  }
};

}  // namespace

const PlaceMasks& MasksOf(const CBoardSolver& solver) {
  // One per thread: solvers on other threads (the off-line run, batch solving) read their own.
  thread_local MaskCache cache;
  if (!cache.Holds(*solver.m_pBoard)) cache.Take(solver);
  return cache.masks;
}

}  // namespace techniques
