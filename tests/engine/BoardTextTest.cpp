/*
 * Checks the text that CBoard::FormatAsText writes for a board in each layout, with its options
 * for clues, reference grid and letters. SetRows puts cells, board size and box size straight into
 * the board's members, so the tests need no solver. Text then makes the call, checks its return
 * value and hands back the string, which a test compares whole or cuts up with Lines. The board
 * belongs to the fixture, which GoogleTest builds anew for each test, so no cells carry over.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Board.h"

namespace {

// A board from its rows: a digit or letter A-G is a clue, '.' an empty cell, and a lower-case
// letter a-g or a digit after '+' a value placed while solving.
void SetRows(CBoard& board, const std::vector<std::string>& rows) {
  const int size = static_cast<int>(rows.size());
  board.m_nSize = size;
  // Only 16 rows give boxes of 4 by 4; any other number of rows gets boxes of 3.
  board.m_nBoxSize = size == 16 ? 4 : 3;
  for (int y = 0; y < size; ++y) {
    int x = 0;
    bool placed = false;
    for (char c : rows[y]) {
      // The '+' takes up no cell: x stays put and the flag holds for the next character alone, so
      // a row string may be longer than the board is wide.
      if (c == '+') {
        placed = true;
        continue;
      }
      CBoardCell& cell = board.m_grid[x][y];
      if (c == '.') {
        cell.value = -1;
        cell.state = kStatePlaced;
      } else {
        const bool lower = c >= 'a' && c <= 'g';
        // Both 'A' and 'a' give 10, and 'G' gives 16. The test c <= '9' is enough for digits
        // because '+' and '.', which sort below '0', were handled above.
        cell.value = c <= '9' ? c - '0' : (lower ? c - 'a' + 10 : c - 'A' + 10);
        cell.state = (placed || lower) ? kStatePlaced : kStateClue;
      }
      placed = false;
      ++x;
    }
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A line end that closes the text adds no empty last entry, so the count is that of the written
  // lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::vector<std::string> kPuzzle = {
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.", "...419..5", "....8..79",
};

class BoardText : public ::testing::Test {
 protected:
  std::string Text(int layout, int cells = 1, bool bWordoku = false, bool reference = false) {
    // The string starts non-empty, so a call that appended to it or left it alone would fail the
    // comparison.
    std::string out = "left over";
    EXPECT_EQ(board.FormatAsText(bWordoku, &out, layout, cells, reference), 1);
    return out;
  }
  CBoard board;
};

}  // namespace

TEST_F(BoardText, EmptyBoardInTheLineLayouts) {
  SetRows(board, std::vector<std::string>(9, "........."));
  const std::string rows = [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += ".........\n";
    return s;
  }();
  EXPECT_EQ(Text(kLayoutWebFriendly), std::string(81, '.'));
  EXPECT_EQ(Text(kLayoutVBForums), rows);
  EXPECT_EQ(Text(kLayoutSadMan), "[Puzzle]\n" + rows);
}

TEST_F(BoardText, SimpleSudokuFrameOf9x9) {
  SetRows(board, kPuzzle);
  // Down the frame come 9 rows, 2 separators and 2 borders; across it, 9 cells and 4 bars: 13 by
  // 13 characters.
  EXPECT_EQ(Text(kLayoutSimpleSudoku),
            "*-----------*\n"
            "|53.|.7.|...|\n"
            "|6..|195|...|\n"
            "|.98|...|.6.|\n"
            "|---+---+---|\n"
            "|8..|.6.|..3|\n"
            "|4..|8.3|..1|\n"
            "|7..|.2.|..6|\n"
            "|---+---+---|\n"
            "|.6.|...|28.|\n"
            "|...|419|..5|\n"
            "|...|.8.|.79|\n"
            "*-----------*\n");
  EXPECT_EQ(Text(kLayoutWebFriendly),
            "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
}

TEST_F(BoardText, SimpleSudokuFrameOf16x16) {
  std::vector<std::string> rows(16, "................");
  rows[0] = "123456789ABCDEFG";
  // These 18 characters fill 16 cells: the placed 9 lands in column 8 and the placed a in column
  // 14, counted from 0. The a comes out as a capital, like the clue beside it.
  rows[15] = "G.......+9.....+aA";
  SetRows(board, rows);
  const std::vector<std::string> lines = Lines(Text(kLayoutSimpleSudoku));
  ASSERT_EQ(lines.size(), 21u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 21u) << line;
  const std::string border = "*" + std::string(19, '-') + "*";
  const std::string separator = "|----+----+----+----|";
  EXPECT_EQ(lines[0], border);
  EXPECT_EQ(lines[20], border);
  for (int i : {5, 10, 15}) EXPECT_EQ(lines[i], separator);
  EXPECT_EQ(lines[1], "|1234|5678|9ABC|DEFG|");
  EXPECT_EQ(lines[19], "|G...|....|9...|..AA|");
  EXPECT_EQ(Text(kLayoutWebFriendly).size(), 256u);
}

TEST_F(BoardText, CellsChooseCluesAllValuesOrDots) {
  SetRows(board, {"53+4.7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.",
                  "...419..5", "....8..79"});
  const std::string clues = Text(kLayoutVBForums, 0);
  EXPECT_EQ(Lines(clues)[0], "53..7....");
  EXPECT_EQ(Lines(Text(kLayoutVBForums, 1))[0], "534.7....");
  // Solving further leaves the clues-only text as it was.
  board.m_grid[3][0] = CBoardCell{6, kStatePlaced, 0, 0};
  // A cell marked as a mistake is still a value: the text of all values shows its 1, the
  // clues-only text does not.
  board.m_grid[0][2] = CBoardCell{1, kStateMistake, 0, 0};
  EXPECT_EQ(Text(kLayoutVBForums, 0), clues);
  EXPECT_EQ(Lines(Text(kLayoutVBForums, 1))[2], "198....6.");
  for (int cells : {2, -1}) EXPECT_EQ(Text(kLayoutWebFriendly, cells), std::string(81, '.')) << "cells " << cells;
}

TEST_F(BoardText, ReferenceGridAndNeverSetUpCells) {
  // A reset grid holds 0 everywhere: written as dots, never as "0".
  EXPECT_EQ(Text(kLayoutWebFriendly), std::string(81, '.'));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) board.m_reference[x][y] = CBoardCell{(x + 3 * y + y / 3) % 9 + 1, kStatePlaced, 0, 0};
  EXPECT_EQ(Lines(Text(kLayoutVBForums, 1, false, true))[0], "123456789");
  EXPECT_EQ(Lines(Text(kLayoutVBForums, 1, false, true))[1], "456789123");
  // The reference cells are not clues, so clues only shows nothing of them.
  EXPECT_EQ(Text(kLayoutWebFriendly, 0, false, true), std::string(81, '.'));
}

TEST_F(BoardText, WordokuUsesTheBoardsLetters) {
  SetRows(board, {"1.......9", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."});
  // Digit d is written as letter d of this word, counted from 1, so 1 gives F and 9 gives S.
  // Setting the letters is not enough: without the flag the digits stay.
  board.m_strWordokuLetters = "FLAMINGOS";
  EXPECT_EQ(Text(kLayoutWebFriendly, 1, true).substr(0, 9), "F.......S");
  EXPECT_EQ(Text(kLayoutWebFriendly, 1, false).substr(0, 9), "1.......9");
}

TEST_F(BoardText, UnknownLayoutGivesAnEmptyText) {
  SetRows(board, kPuzzle);
  for (int layout : {4, -1}) EXPECT_EQ(Text(layout), "") << "layout " << layout;
  // A null output pointer is accepted and gives the same return value.
  EXPECT_EQ(board.FormatAsText(false, nullptr, kLayoutWebFriendly, 1, false), 1);
}
