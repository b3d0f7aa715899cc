/*
 * Checks how a CBoard turns a word, a word list or random letters into the symbols of a Wordoku.
 * Most tests first build a known solution, then set the assignment type, word and location, have
 * the board assign its letters, and read the solution back through those letters to see that the
 * word stands where it should. Unusable words, unreadable lists and unknown solutions are covered
 * by checking which letters the board falls back to and whether the test host received a message.
 * The board belongs to the fixture, but the Wordoku defaults are static and have to be put back
 * after use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "support/TestHost.h"

namespace {

// Values of m_nWordokuLocAssignmentType; 0 in that field means a location drawn at random.
constexpr int kRow = 1, kColumn = 2, kBlock = 3;

// Accepts exactly n capital letters from A to Z without a repeat; insert() reports a letter
// already seen through the false in second.
bool AreDifferentLetters(const std::string& s, int n) {
  if (static_cast<int>(s.size()) != n) return false;
  std::set<char> seen;
  for (char c : s)
    if (c < 'A' || c > 'Z' || !seen.insert(c).second) return false;
  return true;
}

// Solve has to run before ReadAlong, which takes the size and the digits from the board that Solve
// filled. A test that skips Solve works on the reference grid of a new board.
class Wordoku : public ::testing::Test {
 protected:
  // A solution whose first row reads 3 1 4 5 9 2 6 8 7 (for 9x9), built from the shifted pattern.
  void Solve(int size) {
    board.m_nSize = size;
    board.m_nBoxSize = size == 16 ? 4 : 3;
    const int box = board.m_nBoxSize;
    const int first9[9] = {3, 1, 4, 5, 9, 2, 6, 8, 7};
    for (int x = 0; x < size; ++x) {
      for (int y = 0; y < size; ++y) {
        // Rows of one band shift by a box width and bands shift by one more, so no digit repeats
        // in a row, column or block. For 9x9, row index 1 starts at k = 3 and reads 5 9 2 ..., and
        // row index 3 starts at k = 1 and reads 1 4 5 ...
        const int k = (box * (y % box) + y / box + x) % size;
        board.m_reference[x][y].value = size == 9 ? first9[k] : k + 1;
      }
    }
  }
  // The letters shown along a location of the solution.
  std::string ReadAlong(int type, int number) const {
    const int size = board.m_nSize, box = board.m_nBoxSize;
    std::string text;
    for (int k = 0; k < size; ++k) {
      int x = k, y = number - 1;
      if (type == kColumn) x = number - 1, y = k;
      // Blocks count from 1, left to right and then down. For 9x9, number 6 starts at x = 6, y =
      // 3, and its k = 4 is the cell (7, 4).
      if (type == kBlock) x = ((number - 1) % box) * box + k % box, y = ((number - 1) / box) * box + k / box;
      text += board.GetSymbolText(true, board.m_reference[x][y].value);
    }
    return text;
  }
  // Binary mode keeps line ends such as \r\n as the test wrote them. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk before the path is returned.
  // Each call replaces the same words.txt.
  std::string WriteList(const std::string& text) {
    const std::string path = FileSystem::ProgramFile("words.txt");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Assignment 1 takes a word from the list file and 2 takes the given word; locNumber counts from
  // 1. The word is stored unchecked, so tests can pass ones that cannot serve.
  void UseWord(int assignment, const std::string& word, int locType, int locNumber) {
    board.m_nWordokuAssignmentType = assignment;
    board.m_strWordokuWord = word;
    board.m_nWordokuLocAssignmentType = locType;
    board.m_nWordokuLocationNbr = locNumber;
  }

  CBoard board;
};

}  // namespace

TEST_F(Wordoku, TheWordReadsAlongItsLocation) {
  Solve(9);
  UseWord(2, "FLAMINGOS", kRow, 1);
  board.AssignWordokuLetters();
  // Digit 1 stands where the row holds 1 (the word's L), digit 2 where it holds 2 (N) ...
  EXPECT_EQ(board.m_strWordokuLetters, "LNFAMGSOI");
  // The row's digits are 3 1 4 5 9 2 6 8 7, so F goes to 3, L to 1, A to 4 and so on; reading the
  // row back must return the word itself.
  EXPECT_EQ(ReadAlong(kRow, 1), "FLAMINGOS");
  for (int type : {kRow, kColumn, kBlock}) {
    for (int number : {1, 5, 9}) {
      UseWord(2, "WORDPLAYS", type, number);
      board.AssignWordokuLetters();
      EXPECT_EQ(ReadAlong(type, number), "WORDPLAYS") << "type " << type << " number " << number;
    }
  }
}

TEST_F(Wordoku, LocationNumberZeroMeansTheFirstRow) {
  Solve(9);
  UseWord(2, "FLAMINGOS", kRow, 0);
  board.AssignWordokuLetters();
  EXPECT_EQ(ReadAlong(kRow, 1), "FLAMINGOS");
  // Zero is only read as the first row; the field itself is not rewritten to 1.
  EXPECT_EQ(board.m_nWordokuLocationNbr, 0);
  EXPECT_EQ(board.m_nWordokuLocAssignmentType, kRow);
}

TEST_F(Wordoku, ARandomLocationIsDrawnAndTheTypeStaysRandom) {
  Solve(9);
  std::set<std::pair<int, int>> drawn;
  for (int i = 0; i < 8; ++i) {
    UseWord(2, "FLAMINGOS", 0, 0);
    board.AssignWordokuLetters();
    EXPECT_EQ(board.m_nWordokuLocAssignmentType, 0);
    EXPECT_EQ(board.m_nWordokuLocationNbr, 0);
    bool found = false;
    // The board does not tell which location it drew, as both fields stay 0, so all 27 rows,
    // columns and blocks are searched for the word.
    for (int type : {kRow, kColumn, kBlock}) {
      for (int n = 1; n <= 9; ++n) {
        if (ReadAlong(type, n) == "FLAMINGOS") {
          found = true;
          drawn.insert({type, n});
        }
      }
    }
    EXPECT_TRUE(found) << board.m_strWordokuLetters;
  }
  EXPECT_GT(drawn.size(), 1u);
}

TEST_F(Wordoku, A16x16BoardAlwaysGetsRandomLetters) {
  Solve(16);
  for (int assignment : {0, 1, 2}) {
    // The word is a valid one for this size, sixteen different letters, and the list holds it too,
    // so neither a word nor a list can count as unusable here: the size alone leads to random
    // letters.
    UseWord(assignment, "LAZYCOMPUTERKIDS", kRow, 1);
    board.m_strWordokuWordListPath = WriteList("LAZYCOMPUTERKIDS\n");
    board.AssignWordokuLetters();
    EXPECT_TRUE(AreDifferentLetters(board.m_strWordokuLetters, 16)) << board.m_strWordokuLetters;
    EXPECT_NE(board.m_strWordokuWord, "LAZYCOMPUTERKIDS");
    // The stored word is replaced by what the random letters spell along the chosen location, so
    // word and letters stay in step.
    EXPECT_EQ(ReadAlong(kRow, 1), board.m_strWordokuWord);
  }
}

TEST_F(Wordoku, AWordComesFromTheListInUpperCase) {
  Solve(9);
  // Lower and mixed case and Windows line ends: the word taken must come out in capitals and
  // without the \r, or it would not match the set below.
  board.m_strWordokuWordListPath = WriteList("flamingos\r\nwordplays\r\nBlueprint\r\n");
  const std::set<std::string> words = {"FLAMINGOS", "WORDPLAYS", "BLUEPRINT"};
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    UseWord(1, "", kColumn, 4);
    board.AssignWordokuLetters();
    EXPECT_TRUE(words.count(board.m_strWordokuWord)) << board.m_strWordokuWord;
    EXPECT_EQ(ReadAlong(kColumn, 4), board.m_strWordokuWord);
    seen.insert(board.m_strWordokuWord);
  }
  // With three equally likely words, twelve draws of one and the same word would come up about
  // once in 177147 runs.
  EXPECT_GT(seen.size(), 1u);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(Wordoku, UnusableWordsStillGiveNineDifferentLetters) {
  Solve(9);
  // One way for a word to be unusable, with the message expected for it. A file that is read but
  // holds a bad word stays silent; a list that yields no line at all is reported.
  struct Case {
    const char* what;
    int assignment;
    const char* list;  // the file's text; null for no path, "-" for a path without a file, "|" for a FIFO
    const char* word;
    bool message;     // in the letters view
    const char* why;  // the reason the message gives, when it gives one
  };
  const Case cases[] = {
      {"no path", 1, nullptr, "", false, nullptr},
      {"missing file", 1, "-", "", true, "Missing File"},
      {"empty file", 1, "", "", true, nullptr},
      // Neither ever ends: both are refused instead of read.
      {"endless device", 1, "/dev/zero", "", true, "Not a Regular File"},
      {"FIFO", 1, "|", "", true, "Not a Regular File"},
      {"folder", 1, "/", "", true, "Folder, not a File"},
      {"empty line", 1, "\n", "", false, nullptr},
      {"repeated letters", 1, "ZADIVIDUR\n", "", false, nullptr},
      {"too short", 1, "ABC\n", "", false, nullptr},
      {"not letters", 1, "FLAMINGO1\n", "", false, nullptr},
      {"user word with repeats", 2, nullptr, "ZADIVIDUR", false, nullptr},
      {"user word too long", 2, nullptr, "LAZYCOMPUTERKIDS", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The messages are counted for each case, so those of the case before have to go first.
    TestHost().messages.clear();
    board.m_nViewMode = 1;
    UseWord(c.assignment, c.word, kRow, 1);
    board.m_strWordokuWordListPath.clear();
    // A null list and an empty file both become an empty string here; the last branch below
    // therefore asks the pointer c.list, which still tells them apart.
    const std::string list = c.list ? c.list : "";
    if (list == "-") {
      board.m_strWordokuWordListPath = FileSystem::ProgramFile("absent.txt");
    } else if (list == "|") {
      // mkfifo fails on a path that exists, so a pipe left by an earlier run is unlinked before it
      // is made.
      board.m_strWordokuWordListPath = FileSystem::ProgramFile("words.fifo");
      ::unlink(board.m_strWordokuWordListPath.c_str());
      ASSERT_EQ(::mkfifo(board.m_strWordokuWordListPath.c_str(), 0644), 0);
    } else if (list.rfind("/", 0) == 0) {
      // A text starting with a slash is itself the path, which covers the device and the folder.
      board.m_strWordokuWordListPath = list;
    } else if (c.list) {
      board.m_strWordokuWordListPath = WriteList(c.list);
    }
    board.AssignWordokuLetters();
    EXPECT_TRUE(AreDifferentLetters(board.m_strWordokuLetters, 9)) << board.m_strWordokuLetters;
    EXPECT_EQ(ReadAlong(kRow, 1), board.m_strWordokuWord);
    ASSERT_EQ(TestHost().messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(TestHost().messages[0].find("Unable to Read Words File"), std::string::npos);
      // The user has to see which file failed, so the message must carry the full path.
      EXPECT_NE(TestHost().messages[0].find(board.m_strWordokuWordListPath), std::string::npos);
      if (c.why) {
        EXPECT_NE(TestHost().messages[0].find(c.why), std::string::npos) << TestHost().messages[0];
      }
    }
  }
}

TEST_F(Wordoku, AnUnreadableListIsReportedOnlyInTheLettersView) {
  Solve(9);
  // Same missing file as in the table above, but with view mode 0 instead of 1: the fallback
  // letters are assigned and no message is shown.
  board.m_nViewMode = 0;
  UseWord(1, "", kRow, 1);
  board.m_strWordokuWordListPath = FileSystem::ProgramFile("absent.txt");
  board.AssignWordokuLetters();
  EXPECT_TRUE(TestHost().messages.empty());
  EXPECT_TRUE(AreDifferentLetters(board.m_strWordokuLetters, 9));
}

TEST_F(Wordoku, AnUnknownSolutionLeavesTheLettersAsTheWord) {
  // The reference grid of a new board holds zeros; a half-known one has gaps and repeats.
  UseWord(2, "FLAMINGOS", kRow, 1);
  board.AssignWordokuLetters();
  EXPECT_EQ(board.m_strWordokuLetters, "FLAMINGOS");

  Solve(9);
  board.m_reference[4][0].value = 1;  // the row now holds 1 twice and no 9
  UseWord(2, "WORDPLAYS", kRow, 1);
  board.AssignWordokuLetters();
  EXPECT_EQ(board.m_strWordokuLetters, "WORDPLAYS");
}

TEST_F(Wordoku, RandomLettersAreDifferent) {
  for (int size : {9, 16}) {
    board.m_nSize = size;
    for (int i = 0; i < 20; ++i) {
      board.AssignRandomLetters();
      EXPECT_TRUE(AreDifferentLetters(board.m_strWordokuLetters, size)) << board.m_strWordokuLetters;
      EXPECT_EQ(board.m_strWordokuWord, board.m_strWordokuLetters);
    }
  }
}

TEST_F(Wordoku, DefaultWordReplacesWordsThatCannotServe) {
  CBoard::s_wordokuDefaults = WordokuDefaults{1, "/not/taken.txt", 2, 7};
  struct Case {
    int size;
    const char* word;
    const char* expected;
  };
  for (const Case& c : {Case{9, "WORDPLAYS", "WORDPLAYS"}, Case{9, "ZADIVIDUR", "FLAMINGOS"}, Case{9, "", "FLAMINGOS"},
                        Case{9, "LAZYCOMPUTERKIDS", "FLAMINGOS"}, Case{16, "FLAMINGOS", "LAZYCOMPUTERKIDS"}}) {
    SCOPED_TRACE(c.word);
    board.m_nSize = c.size;
    board.m_strWordokuWord = c.word;
    // A marker no assignment would give, so the check below shows that the letters are rewritten
    // even when the word is kept.
    board.m_strWordokuLetters = "X";
    board.SetDefaultWordokuWord();
    EXPECT_EQ(board.m_strWordokuWord, c.expected);
    EXPECT_EQ(board.m_strWordokuLetters, c.expected);
    // Type, location type and number come from the defaults set above (1, 2 and 7) in every case,
    // also when the word is good; the list path is the one default that is not taken over.
    EXPECT_EQ(board.m_nWordokuAssignmentType, 1);
    EXPECT_EQ(board.m_nWordokuLocAssignmentType, 2);
    EXPECT_EQ(board.m_nWordokuLocationNbr, 7);
  }
  EXPECT_NE(board.m_strWordokuWordListPath, "/not/taken.txt");
  // The defaults are static and outlive this fixture; left as they are, they would reach boards of
  // later tests.
  CBoard::s_wordokuDefaults = WordokuDefaults{};
}

TEST_F(Wordoku, LocationDigits) {
  Solve(9);
  board.m_nWordokuLocAssignmentType = 0;
  board.ComputeLocationDigits();
  for (int k = 0; k < 16; ++k) EXPECT_EQ(board.m_nLocationDigits[k], k + 1);

  // Block 6 covers columns 7 to 9 of rows 4 to 6, whose ends are 873, 145 and 926; read row by row
  // they give 8 7 3 1 4 5 9 2 6.
  struct Case {
    int type, number;
    std::vector<int> digits;
  };
  // The solution's rows: 314592687 / 592687314 / 687314592 / 145926873 ...
  for (const Case& c : {Case{kRow, 1, {3, 1, 4, 5, 9, 2, 6, 8, 7}}, Case{kColumn, 1, {3, 5, 6, 1, 9, 8, 4, 2, 7}},
                        Case{kBlock, 1, {3, 1, 4, 5, 9, 2, 6, 8, 7}}, Case{kBlock, 6, {8, 7, 3, 1, 4, 5, 9, 2, 6}}}) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.number));
    board.m_nWordokuLocAssignmentType = c.type;
    board.m_nWordokuLocationNbr = c.number;
    board.ComputeLocationDigits();
    for (int k = 0; k < 9; ++k) EXPECT_EQ(board.m_nLocationDigits[k], c.digits[k]) << k;
    // Entries past the board's size keep their own number, so the tenth stays 10 on a 9x9 board.
    EXPECT_EQ(board.m_nLocationDigits[9], 10);
  }
  // No row of this board: the digits keep their order and nothing outside the grid is read.
  for (int number : {0, 10, -3}) {
    // Zero is not taken as row 1 here, unlike in AssignWordokuLetters: row 1 would give 3 as its
    // first digit, not 1.
    board.m_nWordokuLocAssignmentType = kRow;
    board.m_nWordokuLocationNbr = number;
    board.ComputeLocationDigits();
    EXPECT_EQ(board.m_nLocationDigits[0], 1);
    EXPECT_EQ(board.m_nLocationDigits[8], 9);
  }
}
