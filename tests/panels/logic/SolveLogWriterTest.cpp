/*
 * Checks the solve log, both as the text that CSolveLogWriter builds and as the SolveLog.txt it
 * writes. The expected lines are rebuilt here from the board, the solver's statistics and its
 * technique names. LogFixture ties a board to a solver: Load comes first, and Solve then provides
 * the solution and the steps that the log reports. The text is split at its line ends and checked
 * from top to bottom with one running index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "engine/Technique.h"
#include "panels/logic/SolveLogWriter.h"
#include "panels/logic/StatsReport.h"
#include "support/BoardSymbols.h"
#include "support/TestHost.h"

namespace {

// Keeps lines of 81 or 256 characters and drops the rest. A file that cannot be opened gives an
// empty list.
std::vector<std::string> BoardLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() == 81 || line.size() == 256) lines.push_back(line);
  }
  return lines;
}

// Each CRLF closes a line, so "a\r\n\r\n" gives "a" and one empty line, with nothing after them.
std::vector<std::string> SplitCrlf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

struct LogFixture {
  // Declared before the solver, which points to it, so that it is destroyed after it.
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  std::string clues;

  LogFixture() { solver->m_pBoard = board.get(); }

  // The text must hold at least n * n characters. It runs row by row while the grid is indexed
  // column first: on a 9x9 board, character 11 goes to m_grid[2][1].
  void Load(const std::string& text) {
    clues = text;
    const int n = text.size() == 256 ? 16 : 9;
    solver->SetupBoard(n, 0, "", "None", nullptr, false, false);
    for (int i = 0; i < n * n; ++i) {
      const char c = text[i];
      const int v = SymbolValue(c);
      if (v > 0) board->m_grid[i % n][i / n] = CBoardCell{v, kStateClue, 0, 0};
    }
    solver->RecomputeCandidates();
    board->CountCells();
  }

  // A solve with the whole standard hierarchy, the guess included (it needs the known solution).
  int Solve() {
    solver->m_bAllowBruteForceTech = 1;
    if (solver->SolveByBruteForce(kBruteForceUnique) != kSolveFound) return -1;
    const int result = solver->SolveByTechniques(&solver->m_stats);
    solver->SetLevelFromRating();
    return result;
  }

  std::string Row(const CellGrid& grid, int y, bool givensOnly) const {
    std::string row;
    for (int x = 0; x < board->m_nSize; ++x) {
      const CBoardCell& cell = grid[x][y];
      const bool shown = cell.value > 0 && (!givensOnly || cell.state == kStateClue);
      row += shown ? SymbolOf(cell.value) : '.';
    }
    return row;
  }
};

TEST(SolveLogWriter, AHardBoardSolvedWithTheGuessIsLoggedInFullWithCrlfLines) {
  LogFixture f;
  bool guessed = false;
  for (const std::string& line : BoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt")) {
    f.Load(line);
    ASSERT_EQ(f.Solve(), kSolveFound);
    if (f.solver->m_stats.CountOf(kTechBruteForceGuess) > 0) {
      guessed = true;
      break;
    }
  }
  ASSERT_TRUE(guessed) << "no board of the file needed the guess";
  const CSolveStats& stats = f.solver->m_stats;
  // The step loop below reads one record for each step, so the steps must fit the record array.
  ASSERT_LE(stats.m_nSteps, CSolveStats::kMaxRecords);

  ASSERT_TRUE(CSolveLogWriter::WriteSolveLog(*f.board, *f.solver));
  std::string text;
  ASSERT_TRUE(FileSystem::ReadWholeFile(FileSystem::ProgramFile("SolveLog.txt"), text));
  EXPECT_EQ(text, CSolveLogWriter::BuildText(*f.board, *f.solver));
  // A bare line feed would stay hidden inside a line after the split; here it makes the counts
  // differ.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
  const std::vector<std::string> lines = SplitCrlf(text);

  std::size_t i = 0;
  EXPECT_EQ(lines[i++], "Board Processing Log Data ");
  EXPECT_NE(lines[i++].find("Tavrune Sudoku"), std::string::npos);
  EXPECT_EQ(lines[i++], "");
  EXPECT_EQ(lines[i++], "Original Board          Solved Board");
  for (int y = 0; y < 9; ++y, ++i) {
    SCOPED_TRACE(testing::Message() << "grid row " << y);
    // Nine clues and 15 spaces put the solved board at column 24, where the search for empty cells
    // starts.
    EXPECT_EQ(lines[i], f.clues.substr(y * 9, 9) + std::string(15, ' ') + f.Row(f.board->m_reference, y, false));
    EXPECT_EQ(lines[i].find('.', 24), std::string::npos) << "the solved board is complete";
  }
  EXPECT_EQ(lines[i++], "");
  EXPECT_EQ(lines[i++], "Difficulty Level: " + LoadText(kStrLevelNameBase + f.board->m_nLevel) +
                            "   Board Score: " + std::to_string(f.board->m_nRating));
  EXPECT_GT(f.board->m_nRating, 0);
  for (const char* title : {"", "Techniques Summary", ""}) EXPECT_EQ(lines[i++], title);

  int number = 1;
  int counted = 0;
  for (const CStatsReport::StatisticsRow& row : CStatsReport::StatisticsRows(stats)) {
    const std::string& name = f.solver->m_strTechNames[row.techniqueId];
    char head[16];
    std::snprintf(head, sizeof head, "%.2d ", number++);
    const std::string padded = name.size() < 42 ? name + std::string(42 - name.size(), ' ') : name;
    EXPECT_EQ(lines[i++], head + padded + " " + std::to_string(row.count) + " ");
    counted += row.count;
  }
  // A step whose technique had no summary row would leave this sum short.
  EXPECT_EQ(counted, stats.m_nSteps);
  for (const char* title : {"", "Board Solving Log", ""}) EXPECT_EQ(lines[i++], title);

  // The middle group is greedy and runs on into the sentence, so only its beginning is compared
  // with the name; the sentence is taken by position instead.
  const std::regex step(R"(^(\d{3}) (.{42,}) (.*) $)");
  bool sawGuess = false;
  for (int s = 0; s < stats.m_nSteps; ++s, ++i) {
    SCOPED_TRACE(testing::Message() << "step " << s + 1);
    ASSERT_LT(i, lines.size());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, step)) << lines[i];
    EXPECT_EQ(std::stoi(m[1]), s + 1);
    const int id = stats.m_records[s].techniqueId;
    EXPECT_EQ(m[2].str().substr(0, f.solver->m_strTechNames[id].size()), f.solver->m_strTechNames[id]);
    const std::string sentence = id == kTechXYChains ? "" : CStatsReport::DescribeStep(stats, s, "", *f.board);
    // Three digits and a space, 42 characters of name and one more space: the sentence starts at
    // 47, provided that the name is not longer than 42.
    EXPECT_EQ(lines[i].substr(4 + 42 + 1), sentence + " ");
    if (id == kTechBruteForceGuess) {
      sawGuess = true;
      EXPECT_EQ(sentence.rfind("Candidate ", 0), 0u) << sentence;
    } else if (id <= kTechNakedSingle) {
      EXPECT_EQ(sentence.rfind("Quest ", 0), 0u) << sentence;
    }
  }
  EXPECT_TRUE(sawGuess);
  EXPECT_EQ(i, lines.size());
}

TEST(SolveLogWriter, BeforeAnySolveTheSectionsAreEmptyAndSixteenBySixteenColumnsStillLineUp) {
  LogFixture f;
  f.Load(BoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-unique-boards.txt").at(0));
  const std::vector<std::string> lines = SplitCrlf(CSolveLogWriter::BuildText(*f.board, *f.solver));
  // Four heading lines, 16 rows, a blank and the difficulty line, then three lines for each of the
  // two empty sections: 28.
  ASSERT_EQ(lines.size(), 4u + 16u + 2u + 3u + 3u);
  for (int y = 0; y < 16; ++y) {
    // 16 + 8 is 24 again, the column where the second board of a 9x9 log starts. Without a solve
    // both boards show the clues.
    EXPECT_EQ(lines[4 + y], f.clues.substr(y * 16, 16) + std::string(8, ' ') + f.clues.substr(y * 16, 16));
  }
  EXPECT_EQ(lines[23], "Techniques Summary");
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2], "Board Solving Log");
}

TEST(SolveLogWriter, SummaryLinesPadNamesTo42AndSkipUnusedTechniques) {
  int index = 1;
  // A count of 0 gives no line and leaves the number for the next technique that was used.
  EXPECT_EQ(CSolveLogWriter::FormatSummaryLine(&index, "Naked Single", 0), "");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(CSolveLogWriter::FormatSummaryLine(&index, "Naked Single", 12),
            "01 Naked Single" + std::string(30, ' ') + " 12 \r\n");
  const std::string exact(42, 'x');
  const std::string longer(50, 'y');
  EXPECT_EQ(CSolveLogWriter::FormatSummaryLine(&index, exact, 3), "02 " + exact + " 3 \r\n");
  EXPECT_EQ(CSolveLogWriter::FormatSummaryLine(&index, longer, 4), "03 " + longer + " 4 \r\n");
  EXPECT_EQ(index, 4);
}

TEST(SolveLogWriter, AFileThatCannotBeReplacedIsLeftAsItWas) {
  LogFixture f;
  f.Load(BoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt").at(0));
  const std::filesystem::path path = FileSystem::ProgramFile("SolveLog.txt");
  // A folder with content stands where the log belongs, so the path can be neither opened for
  // writing nor replaced by renaming a file onto it.
  std::filesystem::create_directories(path / "inside");
  TestHost().messages.clear();
  EXPECT_FALSE(CSolveLogWriter::WriteSolveLog(*f.board, *f.solver));
  EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
  // The user is told which file and why.
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find("The file " + path.string() + " could not be written ("), std::string::npos)
      << TestHost().messages[0];
  std::filesystem::remove_all(path);
  // A log that exists is replaced whole.
  { std::ofstream(path) << std::string(100000, 'z'); }
  ASSERT_TRUE(CSolveLogWriter::WriteSolveLog(*f.board, *f.solver));
  std::string text;
  ASSERT_TRUE(FileSystem::ReadWholeFile(path.string(), text));
  // The old file was 100000 characters long; any left behind the new text would show here.
  EXPECT_EQ(text, CSolveLogWriter::BuildText(*f.board, *f.solver));
}

}  // namespace
