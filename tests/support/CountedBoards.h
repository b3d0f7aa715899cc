#pragma once
// One table of boards with their numbers of solutions, for every search of the program: the brute
// force, the literal search of the board's own steps and the generator's counter all run over it
// (tests/engine/SolutionCountTest.cpp).

#include <array>

struct CountedBoard {
  const char* name;
  const char* text;  // see BoardSymbols.h
  int solutions;     // the exact number, or kManySolutions for "at least that many"
  bool clash;        // two clues share a row, a column or a box
  // Quick enough for the literal search of the board's steps, which looks for no clash first and
  // so walks the whole tree of a board whose clues clash.
  bool literalSearch;
};

inline constexpr int kManySolutions = 50;

inline constexpr std::array<CountedBoard, 9> kCountedBoards = {{
    {"the first of the top 95", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......", 1,
     false, false},
    {"a full valid grid", "534678912672195348198342567859761423426853791713924856961537284287419635345286179", 1, false,
     true},
    {"a deadly rectangle left open",
     "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179", 2, false, true},
    {"three solutions", "..467.9126.21.5....9.....6.8..7....342..53....1...4.56.61.372.4.8.419.3.3..2.....", 3, false,
     true},
    {"no solution without a clash", "..367.9126.21.5..819...2.678..7...2342..53...71...48569615372.4287419.3.3.5286.7.",
     0, false, true},
    {"equal clues in a row", "5.......5........................................................................", 0,
     true, false},
    {"the empty board", ".................................................................................",
     kManySolutions, false, true},
    {"a 16x16 board with one solution",
     "E64CF..1A..D..B...A..352...1.....1.......3.2DG8....38....CE6..F9.3E.D.........1.....1...F.DG.52E..B.64.C.52..A."
     ".D..A.5..B.17C4.85EC6A1...D4.B2.3.8.D923B.1.FE6.C.....6..329.8......24.G...5EF1A.35..GF1A.8..9.........652.7..."
     "C..4...B29..GA..367...C8.46E..AFG1",
     1, false, false},
    {"the empty 16x16 board",
     "................................................................................................................"
     "................................................................................................................"
     "................................",
     kManySolutions, false, false},
}};
