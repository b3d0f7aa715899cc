/*
 * Checks the parts of CBoard that work without a solver: copying and resetting by section, turning
 * masks and values into digits and symbols, counting cells and copying the reference grid. The
 * tests change fields of a board directly, call one method and compare, often against a new board.
 * Grids have room for 16x16, so several tests place a cell outside the 9x9 area to see whether a
 * method keeps to the board size or handles the whole array.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Board.h"

namespace {

// Gives every field that some section copies a value that no new board has.
void MakeDistinct(CBoard& b) {
  b.m_nViewMode = 1;
  b.m_nZoomRatio = 150;
  b.m_nScrollX = 7;
  b.m_nEntryMode = 0;
  b.m_nDefaultBoardSize = 16;
  b.m_bAllowBruteForceTech = 0;
  b.m_crDefaultScreenBkg = 0x123456;
  b.m_nSpecialAttempt = 12;
  b.m_strSpecialLevelName = "Hard";
  b.m_strName = "Easy one";
  b.m_strDescription = "from the paper";
  b.m_nLevel = 2;
  b.m_nSize = 16;
  b.m_nBoxSize = 4;
  b.m_nRating = 140;
  // Lies outside a 9x9 board, so it shows that copying and resetting cover the full array.
  b.m_grid[15][15] = CBoardCell{7, kStateClue, 0x40, 1};
  b.m_reference[3][4] = CBoardCell{9, kStatePlaced, 0, 0};
  b.m_bWordoku = 1;
  b.m_nWordokuLocationNbr = 5;
  b.m_strWordokuWord = "LAZYCOMPUTERKIDS";
  b.m_strWordokuLetters = "KIDSLAZYCOMPUTER";
  b.m_strWordokuWordListPath = "/words.txt";
  b.m_cursor.nX = 5;
  b.m_bHint = 1;
  b.m_screen.crBoxColour = 0x010203;
  b.m_screen.crChainColour1 = 0x0A0B0C;
  b.m_screen.bPlayAnimation = 0;
  b.m_print.crBoxColour = 0x040506;
  b.m_print.strAttr[kAttrFooterLevel] = "1,2,3,4,5,6,7,8";
}

}  // namespace

// Copies the same source four times, each time with another section. A copied part must equal the
// source and a part left out must equal a new board, so a section that copies too much fails as
// well as one that copies too little. A field added to CopyFrom needs a distinct value in
// MakeDistinct, or its check would pass without a copy.
TEST(Board, CopyFromTakesOnlyItsSection) {
  CBoard src;
  MakeDistinct(src);
  const CBoard fresh;
  struct Expect {
    int section;
    bool board, screen, print;
  };
  for (const Expect& e : {Expect{kSectionAll, true, true, true}, Expect{kSectionBoard, true, false, false},
                          Expect{kSectionPrint, false, false, true}, Expect{kSectionScreen, false, true, false}}) {
    SCOPED_TRACE("section " + std::to_string(e.section));
    CBoard dst;
    dst.CopyFrom(src, e.section);
    // Always copied.
    EXPECT_EQ(dst.m_nViewMode, 1);
    EXPECT_EQ(dst.m_nZoomRatio, 150);
    EXPECT_EQ(dst.m_nScrollX, 7);
    EXPECT_EQ(dst.m_nEntryMode, 0);
    EXPECT_EQ(dst.m_nDefaultBoardSize, 16);
    EXPECT_EQ(dst.m_bAllowBruteForceTech, 0);
    EXPECT_EQ(dst.m_crDefaultScreenBkg, 0x123456u);
    EXPECT_EQ(dst.m_nSpecialAttempt, 12);
    EXPECT_EQ(dst.m_strSpecialLevelName, "Hard");

    // Picks the board that the destination should now match for this section.
    const CBoard& b = e.board ? src : fresh;
    EXPECT_EQ(dst.m_strName, b.m_strName);
    EXPECT_EQ(dst.m_nSize, b.m_nSize);
    EXPECT_EQ(dst.m_nRating, b.m_nRating);
    EXPECT_EQ(dst.m_grid[15][15].value, b.m_grid[15][15].value);
    EXPECT_EQ(dst.m_grid[15][15].candidates, b.m_grid[15][15].candidates);
    EXPECT_EQ(dst.m_reference[3][4].value, b.m_reference[3][4].value);
    EXPECT_EQ(dst.m_bWordoku, b.m_bWordoku);
    EXPECT_EQ(dst.m_nWordokuLocationNbr, b.m_nWordokuLocationNbr);
    EXPECT_EQ(dst.m_strWordokuLetters, b.m_strWordokuLetters);

    // The word list path travels with the screen settings, not with the board.
    const CBoard& s = e.screen ? src : fresh;
    EXPECT_EQ(dst.m_strWordokuWordListPath, s.m_strWordokuWordListPath);
    EXPECT_EQ(dst.m_cursor.nX, s.m_cursor.nX);
    EXPECT_EQ(dst.m_bHint, s.m_bHint);
    EXPECT_EQ(dst.m_screen.crBoxColour, s.m_screen.crBoxColour);
    EXPECT_EQ(dst.m_screen.crChainColour1, s.m_screen.crChainColour1);
    EXPECT_EQ(dst.m_screen.bPlayAnimation, s.m_screen.bPlayAnimation);

    const CBoard& p = e.print ? src : fresh;
    EXPECT_EQ(dst.m_print.crBoxColour, p.m_print.crBoxColour);
    EXPECT_EQ(dst.m_print.strAttr[kAttrFooterLevel], p.m_print.strAttr[kAttrFooterLevel]);
  }
}

// With several bits set the lowest digit wins: 0x18 holds 4 and 5 and gives 4. The solver's table
// g_nMaskToDigit answers differently, with 0 for several bits and -1 for none. The board size
// limits the result, so 0x200 is 0 on a 9x9 board and 10 on a 16x16 one.
TEST(Board, MaskToDigitTakesTheSmallestDigitOfTheBoard) {
  CBoard b;
  EXPECT_EQ(b.MaskToDigit(0), 0);
  EXPECT_EQ(b.MaskToDigit(0x18), 4);
  EXPECT_EQ(b.MaskToDigit(0x1FF), 1);
  EXPECT_EQ(b.MaskToDigit(0x100), 9);
  EXPECT_EQ(b.MaskToDigit(0x200), 0);  // digit 10 is not a digit of a 9x9 board
  b.m_nSize = 16;
  EXPECT_EQ(b.MaskToDigit(0x200), 10);
  EXPECT_EQ(b.MaskToDigit(0x8000), 16);
}

// Digits above 9 are shown as letters, so 10 is A and 16 is G. The code of a letter is its ASCII
// value less 55, which puts A at 10 in both modes: L, the first letter of the word, is 76 - 55 =
// 21. An empty cell, with value -1, has the text "." and the code 0.
TEST(Board, SymbolsOfDigitsAndLetters) {
  CBoard b;
  b.m_nSize = 16;
  b.m_strWordokuLetters = "LAZYCOMPUTERKIDS";
  struct Case {
    bool wordoku;
    int value;
    const char* text;
    int code;
  };
  for (const Case& c : {Case{false, -1, ".", 0}, Case{false, 0, "0", 0}, Case{false, 9, "9", 9},
                        Case{false, 10, "A", 10}, Case{false, 16, "G", 16}, Case{true, -1, ".", 0},
                        Case{true, 1, "L", 'L' - 55}, Case{true, 10, "T", 'T' - 55}, Case{true, 16, "S", 'S' - 55}}) {
    SCOPED_TRACE(std::to_string(c.wordoku) + " " + std::to_string(c.value));
    EXPECT_EQ(b.GetSymbolText(c.wordoku, c.value), c.text);
    EXPECT_EQ(b.GetSymbolCode(c.wordoku, c.value), c.code);
  }
  std::string out;
  CBoard::GetSymbolTextFor(out, true, 2, "FLAMINGOS");
  EXPECT_EQ(out, "L");
  // Values without a letter never read outside the letters.
  CBoard::GetSymbolTextFor(out, true, 10, "FLAMINGOS");
  EXPECT_EQ(out, ".");
  // Letters are counted from 1, so 0 has no letter, just as 10 has none in a word of nine.
  CBoard::GetSymbolTextFor(out, true, 0, "FLAMINGOS");
  EXPECT_EQ(out, ".");
}

// A cell is sorted by its state first: a clue counts as a clue even with value -1. Of the rest, -1
// is empty and any other value is solved, mistakes included. In the last part this gives 2 clues,
// 1 solved and 78 empty cells, 81 in all; the clue at (9,9) is not seen.
TEST(Board, CountCellsOfAResetAndOfAnEmptyBoard) {
  CBoard b;
  b.CountCells();
  // A reset grid holds 0 in every cell: not empty, so counted as solved.
  EXPECT_EQ(b.m_nClues, 0);
  EXPECT_EQ(b.m_nSolved, 81);
  EXPECT_EQ(b.m_nEmpty, 0);
  EXPECT_EQ(b.GetSymbolText(false, b.m_grid[0][0].value), "0");

  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) b.m_grid[x][y] = CBoardCell{-1, kStateOpenSetup, 0x1FF, 9};
  b.CountCells();
  EXPECT_EQ(b.m_nClues + b.m_nSolved, 0);
  EXPECT_EQ(b.m_nEmpty, 81);

  b.m_grid[0][0] = CBoardCell{5, kStateClue, 0, 0};
  b.m_grid[8][8] = CBoardCell{-1, kStateClue, 0, 0};  // the state decides before the value
  b.m_grid[4][4] = CBoardCell{3, kStateMistake, 0, 0};
  b.m_grid[9][9] = CBoardCell{3, kStateClue, 0, 0};  // outside a 9x9 board
  b.CountCells();
  EXPECT_EQ(b.m_nClues, 2);
  EXPECT_EQ(b.m_nSolved, 1);
  EXPECT_EQ(b.m_nEmpty, 78);
}

// The defaults are set before the board is built, and they last through its construction as long
// as no Wordoku values are stored. The reset then replaces what MakeDistinct wrote, including the
// 16-letter word, and clears the whole array and not just the 9x9 part.
TEST(Board, ResetTakesTheWordokuDefaultsAndADistinctWord) {
  CBoard::s_wordokuDefaults = WordokuDefaults{2, "/lists/words.txt", 3, 4};
  CBoard b;
  MakeDistinct(b);
  b.ResetToDefaults(kSectionBoard);
  EXPECT_EQ(b.m_nWordokuAssignmentType, 2);
  EXPECT_EQ(b.m_strWordokuWordListPath, "/lists/words.txt");
  EXPECT_EQ(b.m_nWordokuLocAssignmentType, 3);
  EXPECT_EQ(b.m_nWordokuLocationNbr, 4);
  EXPECT_EQ(b.m_strWordokuWord, "FLAMINGOS");
  EXPECT_EQ(b.m_strWordokuLetters, "FLAMINGOS");
  EXPECT_EQ(b.m_nSize, 9);
  EXPECT_EQ(b.m_grid[15][15].value, 0);
  // The board section leaves the other sections alone; the general fields are always reset.
  EXPECT_EQ(b.m_screen.crBoxColour, 0x010203u);
  EXPECT_EQ(b.m_print.crBoxColour, 0x040506u);
  EXPECT_EQ(b.m_nZoomRatio, 100);
  // There is no fixture here to restore the shared defaults, so the test does it. The checks above
  // are all EXPECT, which go on after a failure, so this line is still reached.
  CBoard::s_wordokuDefaults = WordokuDefaults{};
}

// Whole cells are copied, candidates included, but only within the board size: the 6 in column 9
// of the reference grid stays behind.
TEST(Board, CopyReferenceGridToBoardCoversTheBoardOnly) {
  CBoard b;
  b.m_reference[8][8] = CBoardCell{4, kStatePlaced, 0x8, 1};
  b.m_reference[9][0] = CBoardCell{6, kStatePlaced, 0, 0};
  EXPECT_EQ(b.CopyReferenceGridToBoard(), 1);
  EXPECT_EQ(b.m_grid[8][8].value, 4);
  EXPECT_EQ(b.m_grid[8][8].candidates, 0x8);
  EXPECT_EQ(b.m_grid[9][0].value, 0);
}
