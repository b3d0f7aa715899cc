// The whole standard hierarchy: every technique joins the soundness run at every state of a solve,
// and with the brute-force guess allowed the logical solve finishes every board that has one
// solution, with the solution that brute force finds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SolverFixture.h"
#include "SoundnessSupport.h"
#include "engine/BoardSolver.h"
#include "engine/Technique.h"

namespace {

std::string DataFile(const char* name) { return std::string(TAVRUNE_TEST_DATA_DIR) + "/" + name; }

// The standard hierarchy's order, so that the states of the run are those of a real solve.
const std::vector<int> kStandardOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                         19, 20, 21, 22, 23, 24, 25, 26, 37, 38, 27, 28, 31, 32, 33, 34, 35, 36};
const std::vector<int> kAdvancedIds = {27, 28, 31, 32, 33, 34, 35, 36, 37, 38};

// The chain records give each cell the bits it lost as its value, and a chain length.
RecordCheck ChainRecordCheck(RecordRule rule, int minLength, bool evenOnly) {
  const RecordCheck byRule = CheckByRule(rule);
  return [=](const TrialView& t, const CStepRecord& record) -> std::string {
    if (std::string problem = byRule(t, record); !problem.empty()) return problem;
    if (record.chainLength < minLength || record.chainLength > kChainMax || (evenOnly && record.chainLength % 2 != 0))
      return "chain length " + std::to_string(record.chainLength);
    for (int i = 0; i < record.cellCount; ++i) {
      const int x = record.columns[i] - 1;
      const int y = record.rows[i] - 1;
      if (record.values[i] != ((*t.before)[x][y].candidates & ~(*t.after)[x][y].candidates))
        return "record value of a cell is not the bits it lost";
    }
    return {};
  };
}

// The guess places one cell and lists the open peers that lost its digit, not the cell itself (a
// placement also clears the digit from the stale masks of placed peers, which no list names).
std::string CheckGuessRecord(const TrialView& t, const CStepRecord& record) {
  std::vector<std::pair<int, int>> placed;
  std::set<std::pair<int, int>> lost;
  for (int x = 0; x < t.size; ++x)
    for (int y = 0; y < t.size; ++y) {
      const CBoardCell& p = (*t.before)[x][y];
      const CBoardCell& q = (*t.after)[x][y];
      if (p.value != q.value) {
        placed.emplace_back(x, y);
      } else if (p.value == -1 && p.candidates != q.candidates) {
        if ((p.candidates & ~q.candidates) != DigitBit(record.digits[0])) return "a peer lost another digit";
        lost.emplace(x, y);
      }
    }
  if (placed.size() != 1) return std::to_string(placed.size()) + " cells placed, one expected";
  if ((*t.after)[placed[0].first][placed[0].second].value != record.digits[0]) return "record digit is not the guess";
  std::set<std::pair<int, int>> listed;
  for (int i = 0; i < record.cellCount; ++i) listed.emplace(record.columns[i] - 1, record.rows[i] - 1);
  if (listed.count(placed[0])) return "record lists the guessed cell";
  if (lost.size() <= static_cast<std::size_t>(CStepRecord::kMaxCells) ? listed != lost
                                                                      : listed.size() != CStepRecord::kMaxCells)
    return "record cells differ from the peers that lost the digit";
  return {};
}

SoundnessOptions AllTechniqueOptions() {
  SoundnessOptions options = DefaultSoundnessOptions();
  const RecordRule oneDigit{1, RecordCells::kChangedCells, RecordLoss::kDigitsOnly};
  options.recordChecks[kTechUniqueRectangle1] = CheckByRule({2, RecordCells::kChangedCells, RecordLoss::kDigitsOnly});
  for (int id : {kTechUniqueRectangle2, kTechSingleColours1, kTechSingleColours2, kTechXWing, kTechYWing})
    options.recordChecks[id] = CheckByRule(oneDigit);
  // The forced cells lose the digits that the chains removed, and the record names no digit.
  options.recordChecks[kTechForcedChains] = CheckByRule({0, RecordCells::kChangedCells, RecordLoss::kOtherThanDigits});
  options.recordChecks[kTechBruteForceGuess] = CheckGuessRecord;
  options.recordChecks[kTechRemotePairs] =
      ChainRecordCheck({2, RecordCells::kChangedCells, RecordLoss::kDigitsOnly}, 4, true);
  options.recordChecks[kTechXYChains] = ChainRecordCheck(oneDigit, 3, false);
  return options;
}

SoundnessReport ExpectSound(const std::vector<std::string>& files) {
  std::vector<std::string> problems;
  const auto boards = SoundnessBoards(files, &problems);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  EXPECT_FALSE(boards.empty());
  const SoundnessReport report = RunSoundness(boards, kStandardOrder, AllTechniqueOptions());
  EXPECT_TRUE(report.failures.empty()) << Summary(report);
  std::cout << Summary(report) << "\n";
  return report;
}

TEST(FullHierarchySoundness, NineByNineBoards) {
  const SoundnessReport report = ExpectSound({DataFile("top95.txt"), DataFile("top95-easier.txt")});
  // A run that never saw a technique apply would prove nothing about it.
  if (std::getenv("TAVRUNE_SOUNDNESS_BOARDS") != nullptr) return;
  for (const int id : kAdvancedIds) EXPECT_GT(report.applied[id], 0) << "technique " << id;
}

TEST(FullHierarchySoundness, SixteenBySixteenBoards) {
  if (std::getenv("TAVRUNE_SOUNDNESS_BOARDS") != nullptr) GTEST_SKIP() << "boards come from TAVRUNE_SOUNDNESS_BOARDS";
  ExpectSound({DataFile("16x16-unique-boards.txt"), DataFile("16x16-boards.txt")});
}

struct SolvedBoard {
  std::string clues;
  std::string solution;
};

// Every board of the files, each checked to have one solution by the independent solver.
std::vector<SolvedBoard> BoardsWithOneSolution(const std::vector<std::string>& files) {
  std::vector<SolvedBoard> boards;
  for (const std::string& file : files) {
    std::vector<std::string> problems;
    for (const std::string& clues : ReadBoardLines(file, &problems)) {
      const std::string solution = SolveIndependently(clues);
      EXPECT_FALSE(solution.empty()) << file << ": a board without exactly one solution";
      if (!solution.empty()) boards.push_back({clues, solution});
    }
    EXPECT_TRUE(problems.empty()) << file;
  }
  return boards;
}

void ExpectGuessFinishes(const std::vector<SolvedBoard>& boards) {
  ASSERT_FALSE(boards.empty());
  int guessed = 0;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "board " << i + 1);
    SolverFixture f;
    f.Load(boards[i].clues);
    f.solver->m_bAllowBruteForceTech = 1;
    ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
    ASSERT_EQ(f.solver->m_nSolutions, 1);
    ASSERT_EQ(f.Text(f.board->m_reference), boards[i].solution);
    CSolveStats stats;
    EXPECT_EQ(f.solver->SolveByTechniques(&stats), kSolveFound);
    EXPECT_EQ(f.Text(f.board->m_grid), boards[i].solution);
    EXPECT_EQ(f.board->m_nEmpty, 0);
    guessed += stats.CountOf(kTechBruteForceGuess) > 0 ? 1 : 0;
  }
  std::cout << guessed << " of " << boards.size() << " boards needed the guess\n";
}

TEST(FullHierarchy, WithTheGuessEveryNineByNineBoardIsFinished) {
  ExpectGuessFinishes(BoardsWithOneSolution({DataFile("top95.txt")}));
}

TEST(FullHierarchy, WithTheGuessEverySixteenBySixteenBoardIsFinished) {
  ExpectGuessFinishes(BoardsWithOneSolution({DataFile("16x16-unique-boards.txt"), DataFile("16x16-boards.txt")}));
}

TEST(FullHierarchy, WithoutTheGuessHardBoardsStayOpenButNothingWrongIsPlaced) {
  int open = 0;
  for (const SolvedBoard& board : BoardsWithOneSolution({DataFile("top95.txt")})) {
    SolverFixture f;
    f.Load(board.clues);
    ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
    f.solver->m_bAllowBruteForceTech = 0;
    CSolveStats stats;
    const int result = f.solver->SolveByTechniques(&stats);
    EXPECT_EQ(stats.CountOf(kTechBruteForceGuess), 0);
    const std::string reached = f.Text(f.board->m_grid);
    for (std::size_t k = 0; k < reached.size(); ++k) {
      if (reached[k] != '.') {
        ASSERT_EQ(reached[k], board.solution[k]) << "cell " << k;
      }
    }
    open += result == kSolveNoSolution ? 1 : 0;
  }
  EXPECT_GT(open, 0);
}

}  // namespace
