#pragma once

// The brute-force search of a 16x16 board. The grid is held as sixteen bit boards, one per digit,
// of the 256 cells: four bands of four rows, 64 bits each, so that a row is 16 bits of a band, a
// box 4 bits of each of its rows and a column one bit of every row. Naked and hidden singles and
// locked candidates (a digit of a box held to one row or column, or of a row or column held to one
// box) are found with a few bit operations per digit and band; the search branches on the cell or
// the digit of a unit with the fewest choices.
//
// The count meets solutions in no particular order; FindFirstSixteenSolutions puts the ones it
// hands back into reading order. Everything a search needs lives in the call: searches on several
// threads do not meet.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// The values of a 16x16 grid in reading order (row * 16 + column): 1 to 16 a placed value, 0 open.
using SixteenValues = std::array<std::uint8_t, 256>;

struct SixteenSolutions {
  // The solutions found, at most the limit; when stopped, those found so far.
  int count = 0;
  bool stopped = false;
};

// Finds up to `limit` solutions of the grid (limit at least 1) and leaves the first `limit` of them
// in reading order in out[0] to out[count - 1]: the lowest grids when each is read row by row, as a
// search finds them that fills the first open cell in reading order with its digits ascending. out
// must hold at least `limit` grids. keepGoing is called once every nodesPerCheck search nodes (1: at
// every node) with the number of solutions found so far; when it returns false the search stops
// there and says so, and out holds the solutions found so far, lowest first, which need not be the
// first ones. Values that clash (two equal values in a unit) count as no solution.
[[nodiscard]] SixteenSolutions FindFirstSixteenSolutions(const SixteenValues& values, int limit,
                                                         std::span<SixteenValues> out,
                                                         const std::function<bool(int)>& keepGoing,
                                                         unsigned nodesPerCheck);
