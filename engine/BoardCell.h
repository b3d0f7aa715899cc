#pragma once
#include <cstdint>

// One cell: four signed 32-bit integers, in this order.
struct CBoardCell {
  std::int32_t value = 0;       // 1..N placed digit, -1 empty, 0 only in a reset, never set-up grid
  std::int32_t state = 2;       // CellState
  std::int32_t candidates = 0;  // bit d-1 for digit d
  std::int32_t count = 0;       // bits set in candidates
};

enum CellState : std::int32_t {
  kStateOpenSetup = 0,  // open cell of a board set up empty or from its clues only
  kStateClue = 1,
  kStatePlaced = 2,   // open cell of a generated or loaded board, or a placed value
  kStateMistake = 3,  // placed value that differs from the known solution
};

inline constexpr int kMaxGrid = 16;
// A grid is indexed column first: grid[x][y].
using CellGrid = CBoardCell[kMaxGrid][kMaxGrid];
