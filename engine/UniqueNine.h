#pragma once

// A search for one job only: whether a 9x9 board has no, one or several solutions, as fast as a
// board check or the generator needs it. The grid is held as nine bit boards, one per digit, of the
// 81 cells (three bands of three rows, 27 bits each), and naked and hidden singles are found for
// all cells and units at once with a few bit operations per band.
//
// Which of several solutions it meets first is not defined, so a caller that needs a particular
// first solution of an ambiguous board searches again its own way.

#include <array>
#include <cstdint>
#include <functional>

// The values of a 9x9 grid in reading order (row * 9 + column): 1 to 9 a placed value, 0 an open cell.
using NineValues = std::array<std::uint8_t, 81>;

struct UniqueNineResult {
  // The solutions found: 0, 1 or 2 (two stands for "two or more"), or fewer when stopped.
  int count = 0;
  // Whether keepGoing asked to stop before the search was done.
  bool stopped = false;
  // The first solution found when count is at least 1; unspecified otherwise.
  NineValues solution{};
};

// Counts the solutions of the grid up to two. The values must not clash (two equal values in a
// unit): such a grid counts as having none. keepGoing is called once every nodesPerCheck search
// nodes (1: at every node) with the number of solutions found so far; when it returns false the
// search stops there and says so, with what it had found.
[[nodiscard]] UniqueNineResult CountNineSolutions(const NineValues& values, const std::function<bool(int)>& keepGoing,
                                                  unsigned nodesPerCheck);
