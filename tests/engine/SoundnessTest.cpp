// Every technique, tried at every state of a solve of boards whose solution is known, must keep the
// solution reachable and describe what it did. TAVRUNE_SOUNDNESS_BOARDS names a file of other
// boards to run instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>

#include "SoundnessSupport.h"
#include "engine/BoardSolver.h"
#include "engine/Technique.h"
#include "support/TestHost.h"

namespace {

std::string DataFile(const char* name) { return std::string(TAVRUNE_TEST_DATA_DIR) + "/" + name; }

std::vector<int> BasicTechniques() {
  std::vector<int> ids(26);
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

void ExpectSound(const std::vector<std::string>& files) {
  std::vector<std::string> problems;
  const auto boards = SoundnessBoards(files, &problems);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  ASSERT_FALSE(boards.empty());
  const SoundnessReport report = RunSoundness(boards, BasicTechniques());
  EXPECT_TRUE(report.failures.empty()) << Summary(report);
  std::cout << Summary(report) << "\n";
}

TEST(Soundness, NineByNineBoards) { ExpectSound({DataFile("top95.txt"), DataFile("top95-easier.txt")}); }

TEST(Soundness, SixteenBySixteenBoards) {
  // With a file of its own chosen, the 9x9 run above already covers it.
  if (std::getenv("TAVRUNE_SOUNDNESS_BOARDS") != nullptr) GTEST_SKIP() << "boards come from TAVRUNE_SOUNDNESS_BOARDS";
  ExpectSound({DataFile("16x16-boards.txt")});
}

// Every technique of ids 1 to 26 gets its chance on the standard boards: a harness that never saw a
// technique apply would prove nothing about it.
TEST(Soundness, EveryTechniqueApplies) {
  if (std::getenv("TAVRUNE_SOUNDNESS_BOARDS") != nullptr) GTEST_SKIP() << "boards come from TAVRUNE_SOUNDNESS_BOARDS";
  std::vector<std::string> problems;
  const auto boards = SoundnessBoards({DataFile("top95.txt")}, &problems);
  SoundnessOptions options = DefaultSoundnessOptions();
  options.maxStatesPerBoard = 60;
  const SoundnessReport report = RunSoundness(boards, BasicTechniques(), options);
  for (const int id : BasicTechniques())
    EXPECT_GT(report.applied[id], 0) << "technique " << id << "\n" << Summary(report);
}

TEST(Soundness, BoardsFromTheEnvironment) {
  const std::string dir = MakeTempDir("soundness");
  const std::string path = dir + "/boards.txt";
  {
    std::ofstream out(path, std::ios::binary);
    // The first board of top95 written with "0" for empty cells and a CRLF line end, a blank line,
    // and a line that is no board.
    out << "400000805030000000000700000020000060000080400000010000000603070500200000104000000\r\n\r\n";
    out << "12345\n";
  }
  setenv("TAVRUNE_SOUNDNESS_BOARDS", path.c_str(), 1);
  std::vector<std::string> problems;
  const auto boards = SoundnessBoards({DataFile("top95.txt")}, &problems);
  unsetenv("TAVRUNE_SOUNDNESS_BOARDS");
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0].size, 9);
  EXPECT_EQ(boards[0].solution.substr(0, 9), "417369825");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(":3:"), std::string::npos) << problems[0];
}

TEST(Soundness, IndependentSolverTellsUniqueBoards) {
  const std::string top95first = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
  EXPECT_EQ(SolveIndependently(top95first),
            "417369825632158947958724316825437169791586432346912758289643571573291684164875293");
  EXPECT_EQ(SolveIndependently(std::string(81, '.')), "") << "many solutions";
  EXPECT_EQ(SolveIndependently("11" + std::string(79, '.')), "") << "no solution";
}

// The checks themselves: each kind of unsound step is caught.
TEST(Soundness, CheckCatchesUnsoundSteps) {
  static CellGrid before{};
  static CellGrid after{};
  static CellGrid solution{};
  // A 9x9 grid whose solution is a shifted pattern; all cells open with every candidate.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const int digit = (x + (y % 3) * 3 + y / 3) % 9 + 1;
      solution[x][y] = CBoardCell{digit, kStatePlaced, DigitBit(digit), 1};
      before[x][y] = CBoardCell{-1, kStatePlaced, 0x1FF, 9};
    }
  const int digit00 = solution[0][0].value;
  const int other = digit00 % 9 + 1;
  CSolveStep step;
  CSolveStats stats;
  const auto check = [&](bool applied) {
    const TrialView trial{kTechNakedPairInBox, 9, &before, &after, &solution, applied, &step, &stats};
    return CheckTrial(trial, DefaultSoundnessOptions());
  };
  const auto expectCaught = [&](const char* what, bool applied, const std::string& fragment) {
    const std::string problem = check(applied);
    EXPECT_NE(problem.find(fragment), std::string::npos) << what << ": " << problem;
  };

  std::memcpy(&after, &before, sizeof after);
  EXPECT_EQ(check(false), "");
  expectCaught("a step that changes nothing", true, "changed nothing");

  after[0][0].candidates &= ~DigitBit(other);
  expectCaught("a count out of step", true, "count");
  after[0][0].count = 8;
  expectCaught("a change without a step", false, "reported no step");
  expectCaught("a step without booking", true, "without booking");

  after[0][0].candidates &= ~DigitBit(digit00);
  after[0][0].count = 7;
  expectCaught("the solution digit removed", true, "lost its solution digit");
  after[0][0].candidates |= DigitBit(digit00);
  after[0][0].count = 8;

  CStepRecord* record = stats.BookStep(kTechNakedPairInBox);
  step.kind = kTechNakedPairInBox;
  record->digits[0] = other == 1 ? 2 : 1;
  record->digits[1] = other == 9 ? 8 : 9;
  record->AddCell(0, 0);
  expectCaught("a loss the record does not name", true, "does not name");
  record->digits[1] = other;
  record->cellCount = 0;
  expectCaught("a record without the changed cell", true, "differ from the cells that changed");
  record->AddCell(0, 0);
  EXPECT_EQ(check(true), "");

  before[1][0].candidates = 0x1FF;
  after[1][0] = CBoardCell{solution[1][0].value % 9 + 1, kStatePlaced, 0, 0};
  after[1][0].candidates = DigitBit(after[1][0].value);
  after[1][0].count = 1;
  expectCaught("a wrong placement", true, "the solution is");
}

}  // namespace
