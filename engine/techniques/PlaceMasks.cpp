#include "engine/techniques/PlaceMasks.h"

#include <cstring>

namespace techniques {

namespace {

// The grid the masks were read from: its size and its first N columns as they were (the whole
// cells, so that a change of state alone reads them again too, which is rare and harmless).
struct MaskCache {
  int n = 0;
  int b = 0;
  CellGrid cells{};
  PlaceMasks masks;

  bool Holds(const CBoard& board) const {
    return board.m_nSize == n && board.m_nBoxSize == b && std::memcmp(cells, board.m_grid, n * sizeof cells[0]) == 0;
  }

  void Take(const CBoardSolver& solver) {
    const CBoard& board = *solver.m_pBoard;
    n = board.m_nSize;
    b = board.m_nBoxSize;
    std::memcpy(cells, board.m_grid, n * sizeof cells[0]);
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
