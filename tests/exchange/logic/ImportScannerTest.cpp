/*
 * Feeds text to the import scanner and checks which boards it finds, which it refuses and which
 * symbols it drops. Symbols pile up from line to line, and the total is judged at line ends: 81 or
 * 256 make a board candidate, and more than 256 are dropped. Most inputs are built from one known
 * 9x9 puzzle, so the expected counts can be worked out by hand. Other inputs come from the board's
 * own text output and from data files, and the wording of the notes is checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "exchange/logic/ImportScanner.h"

namespace {

// Both rows have 81 symbols. The puzzle uses "." for an empty cell, the form that ListRow gives
// back, so rows can be compared as plain strings.
const std::string kEasy9 = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A file that cannot be read is reported here, but the caller carries on with whatever text there
// is.
std::string ReadData(const std::string& name) {
  std::string text;
  EXPECT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + name, text)) << name;
  return text;
}

std::vector<std::string> DataLines(const std::string& name) {
  std::vector<std::string> lines;
  // The text needs a name of its own: the split lines are views into it, and they are copied into
  // strings only inside the loop.
  const std::string text = ReadData(name);
  for (std::string_view line : CImportScanner::SplitLines(text))
    if (!line.empty()) lines.emplace_back(line);
  return lines;
}

// Reports any count other than one. With no board it returns an empty one, so that the caller
// fails its comparisons and does not take the front of an empty vector.
CImportedBoard ParseOne(const std::string& text) {
  const CImportScan scan = CImportScanner::ScanText(text);
  EXPECT_EQ(scan.boards.size(), 1u) << text;
  return scan.boards.empty() ? CImportedBoard{} : scan.boards.front();
}

// Every layout that the board writes, for a board read from symbols.
std::vector<std::string> AllLayouts(const std::string& symbols) {
  const CImportedBoard imported = ParseOne(symbols);
  auto board = std::make_unique<CBoard>();
  imported.FillBoard(*board, 0);
  std::vector<std::string> texts;
  // The order here fixes the indexes that the mixed-layout test uses: 0 is web friendly, 1
  // VBForums, 2 SadMan and 3 Simple Sudoku.
  for (int layout : {kLayoutWebFriendly, kLayoutVBForums, kLayoutSadMan, kLayoutSimpleSudoku}) {
    std::string text;
    board->FormatAsText(imported.bLetters, &text, layout, 0, false);
    texts.push_back(text);
  }
  return texts;
}

TEST(ImportScanner, ReadsBackEveryLayoutTheBoardWrites) {
  const std::vector<std::string> boards = {
      kEasy9, DataLines("16x16-boards.txt").front(),
      // A Wordoku: nine letters, "." for the empty cells.
      "WO..R....D..WSO....SK....D.K...D...RW..K.R..OR...O...D.D....OK....WSR..S....K..RS"};
  for (const std::string& symbols : boards) {
    const CImportedBoard original = ParseOne(symbols);
    for (const std::string& text : AllLayouts(symbols)) {
      const CImportedBoard back = ParseOne(text);
      EXPECT_EQ(back.nSize, original.nSize) << text;
      EXPECT_EQ(back.bLetters, original.bLetters) << text;
      EXPECT_EQ(back.strLetters, original.strLetters) << text;
      // The strongest of the four checks: the row must equal the symbols that the layout was made
      // from, so no cell may move or change on the way out and back in.
      EXPECT_EQ(back.ListRow(), symbols) << text;
    }
  }
}

TEST(ImportScanner, AFileMixingTheLayoutsGivesItsBoardsInOrder) {
  const std::string sixteen = DataLines("16x16-boards.txt")[1];
  const std::vector<std::string> nine = AllLayouts(kEasy9);
  const std::vector<std::string> big = AllLayouts(sixteen);
  // The sizes alternate on purpose. A 16x16 board written in rows of 16 reaches 80 and then 96
  // symbols at its line ends, never 81, so its first rows are not taken for a 9x9 board.
  const std::string text = "# boards of the week\r\n" + nine[3] + big[0] + "\r\n" + nine[2] + "\n" + big[3] + nine[1];
  const CImportScan scan = CImportScanner::ScanText(text);
  ASSERT_EQ(scan.boards.size(), 5u);
  const std::vector<int> sizes = {9, 16, 9, 16, 9};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(scan.boards[i].nSize, sizes[i]) << i;
    EXPECT_EQ(scan.boards[i].ListRow(), sizes[i] == 9 ? kEasy9 : sixteen) << i;
  }
}

struct EdgeCase {
  const char* name;
  std::string text;
  int boards;
  int refused;
};

TEST(ImportScanner, EdgeCasesOfTheReader) {
  const std::string line = kEasy9 + "\n";
  // The first two empty cells, at positions 2 and 3, become "0" while the others stay ".", so both
  // signs occur in one board.
  const std::string zeros = std::string(kEasy9).replace(2, 2, "00") + "\n";
  const std::string wordoku = "wo..r....d..wso....sk....d.k...d...rw..k.r..or...o...d.d....ok....wsr..s....k..rs\n";
  std::string withDigit = wordoku;
  // Position 2 is an empty cell. One digit there makes the whole board a digits board, in which
  // "w" and the other letters are no values, so it is refused.
  withDigit[2] = '5';
  // A count of boards and a count of refusals can both be 0: symbols that never add up to a board
  // size, such as 80 of them, or 81 spoiled by a title, are left over and not reported as a
  // refused board. In the letter cases, H comes right after G, the highest value of 16, and ten
  // different letters are one more than a row of 9 holds.
  const std::vector<EdgeCase> cases = {
      {"one line", line, 1, 0},
      {"zeros and full stops are both empty", zeros + line, 2, 0},
      {"nine lines with blanks and frames",
       "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
       "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
       "7 . . | . 2 . | . . 6\n. 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n"
       ". . . | . 8 . | . 7 9\n",
       1, 0},
      {"header and comment lines are skipped", "[Puzzle]\n#" + line + "; note 123\n" + line, 1, 0},
      // Editors that save UTF-8 put a byte order mark before the header, which is still the header.
      {"a byte order mark before a header", "\xEF\xBB\xBF[Puzzle]\n" + line, 1, 0},
      {"a line beginning with a non-ASCII mark, in UTF-8 or Windows-1252", "\xC2\xA3 1\n\xE9t\xE9 9\n" + line, 1, 0},
      {"a title of a word and a number spoils the board after it", "Puzzle 12\n" + line, 0, 0},
      {"symbols past 256 are dropped and the later boards found", std::string(300, '1') + "\n" + line + line, 2, 0},
      {"a board split over lines is cut at a line end only", kEasy9.substr(0, 40) + "\n" + kEasy9.substr(40) + "\n", 1,
       0},
      {"lower-case letters make a letters board", wordoku, 1, 0},
      {"a letters board with one digit is a digits board, refused on 9x9", withDigit, 0, 1},
      {"a letter after G on a 16x16 board is refused, the next board kept",
       "H" + std::string(255, '.') + "\n" + "G" + std::string(255, '.') + "\n", 1, 1},
      {"more different letters than a row holds", "ABCDEFGHIJ" + std::string(71, '.') + "\n" + line, 1, 1},
      {"80 symbols give nothing", kEasy9.substr(1) + "\n", 0, 0},
  };
  for (const EdgeCase& edge : cases) {
    const CImportScan scan = CImportScanner::ScanText(edge.text);
    EXPECT_EQ(static_cast<int>(scan.boards.size()), edge.boards) << edge.name;
    EXPECT_EQ(static_cast<int>(scan.refused.size()), edge.refused) << edge.name;
  }
}

TEST(ImportScanner, ValuesOfDigitsAndLettersBoards) {
  // On a 16x16 board the letters go on from 9, with A as 10 and G as 16. One letter, 254 full
  // stops and a zero make 256 symbols, and the zero at the end must read as -1, like a full stop.
  const CImportedBoard digits = ParseOne("G" + std::string(254, '.') + "0\n");
  EXPECT_FALSE(digits.bLetters);
  EXPECT_EQ(digits.values[0], 16);
  EXPECT_EQ(digits.values[255], -1);

  // Letters number in alphabetical order; fewer than N of them leave a shorter letters string.
  const CImportedBoard letters = ParseOne("ZYXWVUTSZYX" + std::string(70, '.') + "\n");
  EXPECT_TRUE(letters.bLetters);
  EXPECT_EQ(letters.strLetters, "STUVWXYZ");
  EXPECT_EQ(letters.values[0], 8);
  EXPECT_EQ(letters.values[7], 1);
  auto board = std::make_unique<CBoard>();
  letters.FillBoard(*board, 2);
  EXPECT_EQ(board->m_bWordoku, 1);
  EXPECT_EQ(board->m_strWordokuLetters, "STUVWXYZ");
  EXPECT_EQ(board->m_nWordokuAssignmentType, 2);
  EXPECT_EQ(board->m_nWordokuLocAssignmentType, 1);
  EXPECT_EQ(board->m_nWordokuLocationNbr, 2);
  EXPECT_EQ(board->m_nClues, 11);
  EXPECT_EQ(board->m_nEmpty, 70);
  EXPECT_EQ(board->m_grid[0][0].state, kStateClue);
  EXPECT_EQ(board->m_grid[4][4].value, -1);
  // An empty cell starts with nine candidate bits set, which matches the count of 9. The
  // candidates follow the board size, not the eight letters in use.
  EXPECT_EQ(board->m_grid[4][4].candidates, 0x1FF);
  EXPECT_EQ(board->m_grid[4][4].count, 9);
  EXPECT_EQ(board->m_strName, "Default");
}

TEST(ImportScanner, RefusalsSayWhichBoardAndWhy) {
  const CImportScan scan = CImportScanner::ScanText(kEasy9 + "\nK" + kEasy9.substr(1) + "\n");
  ASSERT_EQ(scan.refused.size(), 1u);
  // Boards are numbered by their place in the text, refused ones included, so this is 2 although
  // the list holds a single accepted board.
  EXPECT_EQ(scan.refused[0].nBoard, 2);
  EXPECT_EQ(scan.refused[0].Text(), "Board 2 Refused: \"K\" is not a Value of a 9x9 Board");
  EXPECT_EQ(scan.boards.size(), 1u);
}

TEST(ImportScanner, ALongRunOfRefusalsIsSummedUpAfterTheFirstFew) {
  const std::string refused = "K" + kEasy9.substr(1) + "\n";
  struct Case {
    int refusals;
    // Left empty where only the number of lines is checked, not their wording.
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {2,
       {"Board 1 Refused: \"K\" is not a Value of a 9x9 Board",
        "Board 2 Refused: \"K\" is not a Value of a 9x9 Board"}},
      {CImportScan::kShownRefusals, {}},
      {300, {}},
  };
  for (const Case& c : cases) {
    std::string text;
    for (int i = 0; i < c.refusals; ++i) text += refused;
    const CImportScan scan = CImportScanner::ScanText(text + kEasy9 + "\n");
    ASSERT_EQ(static_cast<int>(scan.refused.size()), c.refusals);
    const std::string shown = scan.RefusalsText();
    std::vector<std::string> lines;
    for (std::string_view line : CImportScanner::SplitLines(shown)) lines.emplace_back(line);
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines) << c.refusals;
    }
    // The comparison adds 1 when it is true, for the closing summary line. With exactly
    // kShownRefusals refusals there is no such line; with 300 there is one more line than the
    // limit.
    const int expected = std::min(c.refusals, CImportScan::kShownRefusals) + (c.refusals > CImportScan::kShownRefusals);
    ASSERT_EQ(static_cast<int>(lines.size()), expected) << c.refusals;
    if (c.refusals > CImportScan::kShownRefusals) {
      EXPECT_EQ(lines.back(),
                "... and " + std::to_string(c.refusals - CImportScan::kShownRefusals) + " more refused boards");
    }
  }
}

TEST(ImportScanner, SymbolsPastTheLargestBoardAreDroppedAtTheLineEndAndNamed) {
  const std::string line = kEasy9 + "\n";
  const std::string pair = kEasy9 + " " + kEasy9 + "\n";
  struct Case {
    const char* what;
    std::string text;
    int boards;
    std::vector<std::pair<int, int>> dropped;  // line, symbols
  };
  const std::vector<Case> cases = {
      // Before, the 80 symbols of line 3 hid every board after them.
      {"one bad line among seven boards",
       line + line + kEasy9.substr(1) + "\n" + line + line + line + line,
       3,
       {{6, 323}}},
      // "puzzle solution" lines: 162 symbols a line never make a board of their own.
      {"puzzle and solution on each line", pair + pair + pair + pair, 0, {{2, 324}, {4, 324}}},
      {"skipped lines count in the line numbers", "# header\n[Puzzle]\n" + pair + pair + line, 1, {{4, 324}}},
      // A line longer than the reader takes comes in pieces; it is still one line of the text.
      {"one very long line", std::string(5000, '1') + "\n" + line, 1, {{1, 5000}}},
      {"a 16x16 board is not dropped", std::string(256, '.') + "\n" + line, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CImportScan scan = CImportScanner::ScanText(c.text);
    EXPECT_EQ(static_cast<int>(scan.boards.size()), c.boards);
    std::vector<std::pair<int, int>> dropped;
    for (const CImportDrop& drop : scan.dropped) dropped.emplace_back(drop.nLine, drop.nSymbols);
    EXPECT_EQ(dropped, c.dropped);
  }
  // Every board that was found before the symbols piled up is still found, first and in order.
  const CImportScan scan = CImportScanner::ScanText(line + kSolution + "\n" + pair + pair + line);
  ASSERT_EQ(scan.boards.size(), 3u);
  EXPECT_EQ(scan.boards[0].ListRow(), kEasy9);
  EXPECT_EQ(scan.boards[1].ListRow(), kSolution);
  EXPECT_EQ(scan.NoteText(), "Line 4: 324 Symbols Dropped, no Board Found");
}

TEST(ImportScanner, TheNoteListsTheFirstRefusalsAndDropsAndCountsTheRest) {
  const std::string refused = "K" + kEasy9.substr(1) + "\n";
  const std::string overflow = std::string(300, '1') + "\n";
  std::string text = refused;
  for (int i = 0; i < 8; ++i) text += overflow;
  const CImportScan scan = CImportScanner::ScanText(text + kEasy9 + "\n");
  ASSERT_EQ(scan.dropped.size(), 8u);
  const std::string note = scan.NoteText();
  std::vector<std::string> lines;
  for (std::string_view line : CImportScanner::SplitLines(note)) lines.emplace_back(line);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Board 1 Refused: \"K\" is not a Value of a 9x9 Board", "Line 2: 300 Symbols Dropped, no Board Found",
                "Line 3: 300 Symbols Dropped, no Board Found", "Line 4: 300 Symbols Dropped, no Board Found",
                "Line 5: 300 Symbols Dropped, no Board Found", "Line 6: 300 Symbols Dropped, no Board Found",
                "... and 3 more lines whose symbols were dropped"}));
  // The scan was made in English, yet its text comes out in French, so the words are chosen when
  // Text is called and not stored with the drop. English is restored afterwards because the
  // language is shared by all tests.
  CLanguage::GetLanguage()->SetLanguage("French");
  EXPECT_EQ(scan.dropped[0].Text(), "Ligne 2 : 300 symboles écartés, aucune grille trouvée");
  CLanguage::GetLanguage()->SetLanguage("English");
}

TEST(ImportScanner, ReadsThePublishedFiles) {
  const CImportScan top95 = CImportScanner::ScanText(ReadData("top95.txt"));
  ASSERT_EQ(top95.boards.size(), 95u);
  EXPECT_EQ(top95.boards[0].ListRow(), DataLines("top95.txt")[0]);
  const CImportScan big = CImportScanner::ScanText(ReadData("16x16-boards.txt"));
  ASSERT_EQ(big.boards.size(), 3u);
  EXPECT_EQ(big.boards[2].ListRow(), DataLines("16x16-boards.txt")[2]);
  EXPECT_TRUE(top95.refused.empty());
}

TEST(ImportScanner, LongLinesAreReadInPiecesAsTheTextFileReadsThem) {
  // The lines are views into the text, which must outlive them.
  const std::string text = std::string(2047, 'x') + "\r\nend  \r\n";
  const std::vector<std::string_view> lines = CImportScanner::SplitLines(text);
  // Two lines of text give three pieces: the 2047 characters, the empty rest of that same line,
  // and "end" without its trailing blanks. The last line break adds no fourth piece. Line numbers
  // therefore cannot be had by counting pieces.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 2047u);
  EXPECT_TRUE(lines[1].empty());
  EXPECT_EQ(lines[2], "end");
}

}  // namespace
