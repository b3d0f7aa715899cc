#pragma once

// The brute-force search of a 9x9 board, as fast as a board check or the generator needs it. The
// grid is held as nine bit boards, one per digit, of the 81 cells (three bands of three rows, 27
// bits each, worked on together as one vector), and naked and hidden singles and locked candidates
// are found for all cells and units at once with a few bit operations per digit.
//
// The search that counts branches wherever the choice is smallest, so it meets solutions in no
// particular order; FindFirstNineSolutions puts the ones it hands back into reading order.
// Everything a search needs lives on the caller's stack: searches on several threads do not meet.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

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

struct NineSolutions {
  // The solutions found, at most the limit; when stopped, those found so far.
  int count = 0;
  bool stopped = false;
};

// Finds up to `limit` solutions of the grid (limit at least 1) and leaves the first `limit` of them
// in reading order in out[0] to out[count - 1]: the lowest grids when each is read row by row, as a
// search finds them that fills the first open cell in reading order with its digits ascending. out
// must hold at least `limit` grids. When keepGoing stops the search (called as for
// CountNineSolutions), out holds the solutions found so far, lowest first, which need not be the
// first ones. Clashing values count as no solution.
[[nodiscard]] NineSolutions FindFirstNineSolutions(const NineValues& values, int limit, std::span<NineValues> out,
                                                   const std::function<bool(int)>& keepGoing, unsigned nodesPerCheck);
