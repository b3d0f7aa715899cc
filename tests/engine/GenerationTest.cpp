/*
 * Generates 9x9 and 16x16 boards through the solver and checks what it leaves behind: clues,
 * rating, level, reference grid and progress reports. GenerationTest inherits a SolverFixture
 * holding a solver and its board, and a second SolverFixture recounts the solutions, so a board is
 * not judged by the state that produced it. CProgressHost takes the engine host's place while it
 * lives and keeps the reports after a dialog has closed. Tests that need a generation to fail
 * first replace the techniques with entries that solve nothing. The ProvenSolution tests at the
 * end compare the generator's own proof of uniqueness with the brute force search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SolverFixture.h"
#include "engine/BoardGenerator.h"
#include "engine/Random.h"
#include "support/TestHost.h"

namespace {

// The test host, with progress dialogs that record what the generation shows them and can stop
// it after a given try.
class CProgressHost : public CTestHost {
 public:
  // Kept by the host, not the dialog, because the solver destroys the dialog before a test reads
  // the reports.
  struct Record {
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::pair<int, int>> updates;  // try, level
    bool closed = false;
  };

  class CProgress : public IGenerationProgress {
   public:
    CProgress(Record& record, int abortAt) : m_record(record), m_abortAt(abortAt) {}
    // Writes through the reference, so the Record has to outlive the dialog. This is how a test
    // learns that the solver released it.
    ~CProgress() override { m_record.closed = true; }
    void SetRange(int low, int high) override { m_record.ranges.emplace_back(low, high); }
    void Update(int attempt, int level) override {
      m_record.updates.emplace_back(attempt, level);
      // The report is stored before the stop is raised, so the try that stops is still the last
      // entry: with m_abortAt 28, (28, 0) is recorded and then IsAborted turns true. The flag is
      // not lowered again.
      if (m_abortAt > 0 && attempt >= m_abortAt) m_aborted = true;
    }
    bool IsAborted() const override { return m_aborted; }

   private:
    Record& m_record;
    int m_abortAt;
    bool m_aborted = false;
  };

  // Declaring one inside a test redirects the engine to it until the end of the scope. The
  // replaced host is remembered so that the destructor can put it back.
  CProgressHost() { m_previous = SetEngineHost(this); }
  ~CProgressHost() override { SetEngineHost(m_previous); }

  // Counts the request before refusing it, so progressDialogs includes refused dialogs while
  // records holds just the opened ones. abortAt is copied into the dialog here, so a test must set
  // it before the dialog opens.
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow*) override {
    ++progressDialogs;
    if (refuseDialogs) return nullptr;
    records.push_back(std::make_unique<Record>());
    return std::make_unique<CProgress>(*records.back(), abortAt);
  }

  int abortAt = 0;  // the try after whose report the user stops; 0 never
  bool refuseDialogs = false;
  // Held by pointer so that a growing vector does not move a Record to which a dialog still holds
  // a reference.
  std::vector<std::unique_ptr<Record>> records;

 private:
  IEngineHost* m_previous = nullptr;
};

// A hierarchy that applies nothing: no board is ever solved with it.
void DisableEveryTechnique(CBoardSolver& solver) {
  // Overwrites the entries of this solver's active hierarchy in place; the number of entries stays
  // the same.
  for (CTechnique& technique : solver.m_activeHierarchy.m_techniques) technique.SetTechnique(kTechUnknown);
}

// With the cells listed row by row, a half turn takes index i to size - 1 - i: on 9x9, row 1
// column 3 (index 2) meets row 9 column 7 (index 78). Only open against clue is compared, since
// the digits need not match. The middle cell, index 40, meets itself.
bool IsHalfTurnSymmetric(const std::string& clues) {
  for (std::size_t i = 0; i < clues.size(); ++i)
    if ((clues[i] == '.') != (clues[clues.size() - 1 - i] == '.')) return false;
  return true;
}

class GenerationTest : public ::testing::Test, protected SolverFixture {
 protected:
  // The clues of the working grid as symbols ("." for the open cells), checking on the way that
  // the generated cells are what a loaded board needs.
  std::string CheckedClues() const {
    const int n = board->m_nSize;
    std::string clues;
    // Rows form the outer loop because the result reads row by row, while m_grid is indexed column
    // first. For n = 9, x = 2 and y = 1 the cell is m_grid[2][1] and its symbol is at index 11.
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const CBoardCell& cell = board->m_grid[x][y];
        if (cell.state == kStateClue) {
          EXPECT_GE(cell.value, 1);
          EXPECT_LE(cell.value, n);
          clues += Text(board->m_grid)[y * n + x];
        } else {
          // An open cell has the state kStatePlaced as well; the value -1 is what marks it as
          // empty.
          EXPECT_EQ(cell.state, kStatePlaced);
          EXPECT_EQ(cell.value, -1);
          clues += '.';
        }
      }
    return clues;
  }

  // A generated board: its clues have exactly one solution, held by the reference grid, and its
  // rating lies in the level's window.
  void ExpectGoodBoard(int n, int level, int style) {
    // A failed ASSERT leaves this helper but not the test that called it, so a loop over levels
    // goes on with its next board.
    ASSERT_EQ(solver->GenerateBoardForLevel(n, level, style, false, nullptr), 1) << "level " << level;
    EXPECT_EQ(board->m_nSize, n);
    EXPECT_TRUE(RatingFitsLevel(board->m_nRating, level)) << "rating " << board->m_nRating << ", level " << level;
    // Level 0 asks for no particular level, so the board may carry whichever level its rating
    // gives.
    if (level > 0) {
      EXPECT_EQ(board->m_nLevel, level);
    }
    EXPECT_EQ(solver->m_bSolutionKnown, 1);
    EXPECT_EQ(board->m_strName, "Untitled");
    EXPECT_EQ(board->m_strDescription, "Tavrune Generated Sudoku Board");
    const std::string clues = CheckedClues();
    const std::string solution = Text(board->m_reference);
    SCOPED_TRACE(clues);
    EXPECT_TRUE(IsSolutionOf(solution, clues));
    if (style == kStyleSymmetric) {
      EXPECT_TRUE(IsHalfTurnSymmetric(clues));
    }

    // A second solver, on a board of its own, counts the solutions with its brute force.
    SolverFixture check;
    // Works on its own board because the search writes a reference grid: run on the fixture's
    // board, it would overwrite the solution it is meant to confirm.
    check.Load(clues);
    ASSERT_EQ(check.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
    EXPECT_EQ(check.solver->m_nSolutions, 1);
    EXPECT_EQ(check.Text(check.board->m_reference), solution);
  }
};

TEST(GenerationLevels, LevelFromRatingAndTheLevelWindows) {
  // Ratings on both sides of each step: level 2 starts at 102, 3 at 112, 4 at 125, 5 at 150 and 6
  // at 200. Below 102 the level stays 1, even for 0.
  const std::pair<int, int> levels[] = {{0, 1},   {99, 1},   {100, 1},  {101, 1},  {102, 2}, {111, 2},
                                        {112, 3}, {124, 3},  {125, 4},  {149, 4},  {150, 5}, {199, 5},
                                        {200, 6}, {4999, 6}, {5000, 6}, {12000, 6}};
  SolverFixture f;
  for (auto [rating, level] : levels) {
    // SetLevelFromRating reads the rating from the board and writes the level back there, so no
    // generated board is needed.
    f.board->m_nRating = rating;
    f.solver->SetLevelFromRating();
    EXPECT_EQ(f.board->m_nLevel, level) << "rating " << rating;
    // A board lies in the window of the level its rating gives, and in level 0's, from 100 up
    // to 5000.
    EXPECT_EQ(RatingFitsLevel(rating, level), rating >= 100 && rating < 5000) << "rating " << rating;
    EXPECT_EQ(RatingFitsLevel(rating, 0), rating < 5000) << "rating " << rating;
  }
  // The windows do not overlap: 102 already belongs to level 2 and 200 to level 6. Levels 7 and -1
  // have no window, so a rating that suits level 5 is refused there.
  EXPECT_FALSE(RatingFitsLevel(102, 1));
  EXPECT_FALSE(RatingFitsLevel(200, 5));
  EXPECT_FALSE(RatingFitsLevel(150, 7));
  EXPECT_FALSE(RatingFitsLevel(150, -1));
}

TEST_F(GenerationTest, LoadGeneratedCellsMapsTheClueArrayOntoTheGrid) {
  // The generator counts cells from 1, row by row, so row r, column c is (r - 1) * 16 + c. Cell 17
  // is row 2, column 1 and must land in m_grid[0][1]; swapped indices would put the 3 where the 10
  // belongs.
  CBoardGenerator generator;
  ASSERT_EQ(generator.Init(16), 1);
  generator.SetClue(1, 16);      // row 1, column 1
  generator.SetClue(2, 10);      // row 1, column 2
  generator.SetClue(16 + 1, 3);  // row 2, column 1
  generator.SetClue(256, 9);     // row 16, column 16
  SetUpEmpty(16);
  ASSERT_EQ(solver->LoadGeneratedCells(&generator, board.get()), 1);
  EXPECT_EQ(board->m_grid[0][0].value, 16);
  EXPECT_EQ(board->m_grid[1][0].value, 10);
  EXPECT_EQ(board->m_grid[0][1].value, 3);
  EXPECT_EQ(board->m_grid[15][15].value, 9);
  EXPECT_EQ(board->m_grid[15][15].state, kStateClue);
  EXPECT_EQ(board->m_grid[2][0].value, -1);
  EXPECT_EQ(board->m_grid[2][0].state, kStatePlaced);
  // The candidates wait for the next recomputation.
  EXPECT_EQ(board->m_grid[2][0].count, 16);

  // The generator still holds 16x16 clues. The load must refuse before it writes, so the first
  // cell stays empty instead of receiving the 16.
  SetUpEmpty(9);
  EXPECT_EQ(solver->LoadGeneratedCells(&generator, board.get()), 0) << "a generator of another size";
  EXPECT_EQ(board->m_grid[0][0].value, -1);
}

TEST_F(GenerationTest, RateBoardKeepsTheSolutionOnlyWhenTheTechniquesSolve) {
  // Singles solve it.
  Load("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  ASSERT_EQ(solver->RateBoard(), 1);
  EXPECT_EQ(Text(board->m_reference),
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
  EXPECT_EQ(solver->m_bSolutionKnown, 1);
  EXPECT_TRUE(RatingFitsLevel(board->m_nRating, board->m_nLevel));
  // The board has 30 clues, so 51 cells are open again after the rating: the solution survives in
  // the reference grid alone.
  EXPECT_EQ(board->m_nEmpty, 81 - 30) << "the solved cells are emptied again";

  Load("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  // The same clues with nothing to solve them. RateBoard then reports 0 and leaves the reference
  // grid empty, although the board does have a solution.
  DisableEveryTechnique(*solver);
  EXPECT_EQ(solver->RateBoard(), 0);
  EXPECT_EQ(solver->m_bSolutionKnown, 0);
  EXPECT_EQ(board->m_reference[0][0].value, -1);
  EXPECT_EQ(board->m_nEmpty, 81 - 30);
}

TEST_F(GenerationTest, NineByNineBoardsOfEveryLevelAreUniqueAndInTheirWindow) {
  // Four boards for each level, three plain and one symmetric. Level 0 is included, which accepts
  // ratings from the windows of all the others.
  for (int level = 0; level <= kMaxLevel; ++level) {
    for (int i = 0; i < 3; ++i) ExpectGoodBoard(9, level, kStylePlain);
    ExpectGoodBoard(9, level, kStyleSymmetric);
  }
  EXPECT_EQ(TestHost().messages.size(), 0u);
}

TEST_F(GenerationTest, SixteenBySixteenBoardsAreUniqueAndInTheirWindow) {
  CProgressHost host;
  const std::pair<int, int> boards[] = {
      {1, kStylePlain}, {1, kStylePlain}, {2, kStylePlain}, {0, kStyleSymmetric}, {1, kStyleSymmetric}};
  for (auto [level, style] : boards) ExpectGoodBoard(16, level, style);
  // A 16x16 generation shows its progress from the first try.
  ASSERT_EQ(host.records.size(), std::size(boards));
  // One record per board shows that a dialog is opened and closed for each generation, not shared.
  // The range 0 to 250 matches the limit on tries, and the report (0, 0) comes from the opening,
  // before a try has ended.
  for (const auto& record : host.records) {
    EXPECT_EQ(record->ranges, (std::vector<std::pair<int, int>>{{0, 250}}));
    ASSERT_FALSE(record->updates.empty());
    EXPECT_EQ(record->updates.front(), std::make_pair(0, 0));
    EXPECT_TRUE(record->closed);
  }
}

TEST_F(GenerationTest, AFixedSeedGivesTheLevelBoardsItAlwaysGave) {
  // The rating of every try decides which board is kept and how many tries the random stream
  // feeds: a faster technique that found another step would change these boards, and so would a
  // uniqueness test in the removal that drew numbers of the generator's own.
  const std::vector<std::string> boards = {
      ".....3.1...3....5..4685.27.46..3.5....25.436.8.....42..27.1.8.5...27..9.61..4...2",
      "......328.......7.8..2.4.16.8.6..7..7.3.8.6.1..6..5.8.51.3.2..9.3.......267......",
      "...9.67.22.1...4.6...8....3..5.........3278.5.73...9.1.....3......2.9.7.51...823.",
      "......4...7.41.2..2...87.1.95..7.8.....2.4.....2.3..76.3.62...1..6.45.3...5......",
      ".52...67..832....4.....9...3.....147..8..1..........5..96.7...5.253.4...7..5..8..",
      "8.4..7......45..7.9........41.79.5.2...2.6...2.7.41.98........3.5..74......8..9.5",
      "4..3........7..4.6.7.1.....8.4.5.6.7....4.1...3..2..4..2......936.......5....67..",
      "..1..8....3...1.5...85....6..283...4..7...2..1...945..2....39...7.1...4....9..6..",
      "4..1.......3..64...52.94.7...532....1...5...2...7....897......5....6..8...62.....",
      "...89...2..4....1.....629...936..42..4.....5..85..136...974.....5....7..8...36...",
      "..........9.4.3.86..2.86.7.8.5...74117.......9......6...63....5......69.....75..4",
      "..3..8......37..2.28..4..5...9..2...14.9.5.72...7..9...6..9..15.2..67......4..3..",
  };
  // Seeded once for the whole list, so the twelve boards draw on one stream. Each depends on the
  // numbers used by those before it, and adding, dropping or reordering a generation changes the
  // boards that follow.
  Random::InjectSeed(99);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // Two boards per level: i = 0 and 1 give level 1, i = 10 and 11 give level 6. Even entries are
    // plain, odd ones symmetric.
    const int level = static_cast<int>(i) / 2 + 1;
    const int style = i % 2 == 0 ? kStylePlain : kStyleSymmetric;
    SCOPED_TRACE(i);
    ASSERT_EQ(solver->GenerateBoardForLevel(9, level, style, false, nullptr), 1);
    EXPECT_EQ(CheckedClues(), boards[i]);
  }
}

TEST_F(GenerationTest, ProgressOpensAfterTwentyFiveTriesAndReportsEveryTry) {
  CProgressHost host;
  // Without techniques no try can be solved, so the generation runs through its 250 tries and
  // returns 0.
  DisableEveryTechnique(*solver);
  EXPECT_EQ(solver->GenerateBoardForLevel(9, 0, kStylePlain, false, nullptr), 0);
  ASSERT_EQ(host.records.size(), 1u);
  const auto& record = *host.records[0];
  EXPECT_EQ(record.ranges, (std::vector<std::pair<int, int>>{{0, 250}}));
  // Opened before try 26; tries 26 to 250 each report an unsolved board.
  ASSERT_EQ(record.updates.size(), 1u + 225u);
  EXPECT_EQ(record.updates.front(), std::make_pair(0, 0));
  // Entry 0 is the opening report, so entry i belongs to try 25 + i: entry 1 to try 26, entry 225
  // to try 250.
  for (std::size_t i = 1; i < record.updates.size(); ++i)
    EXPECT_EQ(record.updates[i], std::make_pair(static_cast<int>(25 + i), 0));
  EXPECT_TRUE(record.closed);
  EXPECT_EQ(solver->m_pProgress, nullptr);
}

TEST_F(GenerationTest, AQuickLevelOpensNoProgress) {
  // A 9x9 generation opens its dialog before try 26, so this holds as long as a level 1 board
  // turns up within the first 25 tries.
  ASSERT_EQ(solver->GenerateBoardForLevel(9, 1, kStylePlain, false, nullptr), 1);
  EXPECT_EQ(TestHost().progressDialogs, 0);
}

TEST_F(GenerationTest, StoppingEndsAfterTheTryWithNoBoard) {
  CProgressHost host;
  DisableEveryTechnique(*solver);
  // Has to exceed 25, because the dialog that carries the stop is not open earlier. Tries 26, 27
  // and 28 are reported, and the generation ends there instead of at 250.
  host.abortAt = 28;
  EXPECT_EQ(solver->GenerateBoardForLevel(9, 3, kStylePlain, false, nullptr), 0);
  ASSERT_EQ(host.records.size(), 1u);
  EXPECT_EQ(host.records[0]->updates.back(), std::make_pair(28, 0));
  EXPECT_TRUE(host.records[0]->closed);

  // The recording host's own stop: pressed at once, seen after the first try of a 16x16 board.
  TestHost().progressAbortAfterFirstUpdate = true;
  // Changes hosts while the CProgressHost is still alive; its destructor later puts back the host
  // it replaced. The count of 1 below is this host's own, since the first dialog was counted by
  // the other.
  SetEngineHost(&TestHost());
  EXPECT_EQ(solver->GenerateBoardForLevel(16, 2, kStylePlain, false, nullptr), 0);
  EXPECT_EQ(TestHost().progressDialogs, 1);
  EXPECT_EQ(solver->m_pProgress, nullptr);
}

TEST_F(GenerationTest, MissedTriesReportTheLevelTheyFound) {
  CProgressHost host;
  // Open before the generation starts, so that every try that misses reports itself.
  ASSERT_EQ(solver->OpenProgressDialog(nullptr), 1);
  EXPECT_EQ(solver->OpenProgressDialog(nullptr), 0) << "already open";
  ASSERT_EQ(solver->GenerateBoardForLevel(9, 6, kStylePlain, false, nullptr), 1);
  ASSERT_EQ(host.records.size(), 1u);
  const auto& updates = host.records[0]->updates;
  ASSERT_GE(updates.size(), 2u) << "opening shows try 0 twice";
  // A solved try shows its level, one the techniques could not finish shows none (the Brute
  // Force Guess has no known solution to take its digits from during generation).
  int solved = 0;
  // Skips the two opening reports, so entry 2 is try 1. The upper bound is 5 because a try rated
  // within level 6 is the board sought and ends the search.
  for (std::size_t i = 2; i < updates.size(); ++i) {
    EXPECT_EQ(updates[i].first, static_cast<int>(i - 1));
    EXPECT_GE(updates[i].second, 0) << "try " << updates[i].first;
    EXPECT_LE(updates[i].second, 5) << "try " << updates[i].first;
    solved += updates[i].second > 0;
  }
  // Without this, a run in which no missed try was solved would pass the loop with level 0
  // throughout.
  EXPECT_GT(solved, 0);
  EXPECT_TRUE(host.records[0]->closed);
}

TEST_F(GenerationTest, WorksWithoutAProgressDialogAndRefusesWhatItCannotMake) {
  CProgressHost host;
  host.refuseDialogs = true;
  EXPECT_EQ(solver->OpenProgressDialog(nullptr), 0);
  EXPECT_EQ(solver->m_pProgress, nullptr);
  // A refused dialog must not stop the generation, which goes on with m_pProgress null. Closing
  // afterwards returns 1 even though none is open.
  ASSERT_EQ(solver->GenerateBoardForLevel(16, 1, kStylePlain, false, nullptr), 1);
  EXPECT_EQ(host.progressDialogs, 2) << "asked for at once, and by the 16x16 generation";
  EXPECT_EQ(solver->CloseProgressDialog(), 1);

  EXPECT_EQ(solver->GenerateBoardForLevel(9, 7, kStylePlain, false, nullptr), 0);
  EXPECT_EQ(solver->GenerateBoardForLevel(12, 1, kStylePlain, false, nullptr), 0);
  // Comparing the whole list also shows that level 7 and the refused dialogs produced no message;
  // just the size 12 did.
  EXPECT_EQ(host.messages, std::vector<std::string>{"System Error: Unknown Board Size !!!"});
}

}  // namespace

namespace {

// Compares the first n columns and rows, so what a 9x9 board leaves in the rest of the grid does
// not count.
bool SameCells(const CellGrid& a, const CellGrid& b, int n) {
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const CBoardCell &p = a[x][y], &q = b[x][y];
      if (p.value != q.value || p.state != q.state || p.candidates != q.candidates || p.count != q.count) return false;
    }
  return true;
}

// LoadProvenSolution is a shortcut past the search, so whatever the solver does next must not be
// able to tell which of the two ran. Two solvers start from the same generated cells, one takes
// each way, and counters, stored solutions and both grids must agree.
TEST(ProvenSolution, LeavesWhatTheUniquenessSearchLeaves) {
  struct Case {
    int n;
    int style;
  };
  for (const Case c : {Case{9, kStylePlain}, Case{9, kStyleSymmetric}, Case{16, kStyleSymmetric}}) {
    SCOPED_TRACE(testing::Message() << c.n << "x" << c.n << ", style " << c.style);
    CBoardGenerator generator;
    ASSERT_EQ(generator.Init(c.n), 1);
    generator.Generate(c.n, c.style, 3);
    ASSERT_TRUE(generator.HasProvenSolution());
    SolverFixture proven, searched;
    // Both are prepared by the same steps in the same order, so a difference found below comes
    // from the way the solution was obtained.
    for (SolverFixture* f : {&proven, &searched}) {
      f->SetUpEmpty(c.n);
      f->solver->LoadGeneratedCells(&generator, f->board.get());
      f->solver->ResetSolvedCells();
    }
    EXPECT_EQ(proven.solver->LoadProvenSolution(generator), kSolveFound);
    EXPECT_EQ(searched.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
    const CBoardSolver &p = *proven.solver, &s = *searched.solver;
    EXPECT_EQ(p.m_nSolutions, s.m_nSolutions);
    EXPECT_EQ(p.m_nSolutionLimit, s.m_nSolutionLimit);
    EXPECT_EQ(p.m_bSolutionCopied, s.m_bSolutionCopied);
    EXPECT_TRUE(SameCells(p.m_solutions[0], s.m_solutions[0], c.n));
    EXPECT_TRUE(SameCells(p.m_firstSolution, s.m_firstSolution, c.n));
    EXPECT_TRUE(SameCells(proven.board->m_grid, searched.board->m_grid, c.n));
    EXPECT_TRUE(SameCells(proven.board->m_reference, searched.board->m_reference, c.n));
    EXPECT_EQ(proven.board->m_nSolved, searched.board->m_nSolved);
  }
}

TEST(ProvenSolution, AChangedClueIsSearchedAgain) {
  CBoardGenerator generator;
  ASSERT_EQ(generator.Init(9), 1);
  generator.Generate(9, kStylePlain, 3);
  int empty = 1;
  while (generator.GetClue(empty) != 0) ++empty;
  // solution % 9 + 1 stays within 1 to 9 and differs from the right digit: 4 becomes 5, 9 becomes
  // 1. The clues allowed one solution, and this extra clue contradicts it, so none is left.
  generator.SetClue(empty, generator.GetSolution(empty) % 9 + 1);  // a wrong digit: no solution
  EXPECT_FALSE(generator.HasProvenSolution());
  SolverFixture f;
  f.SetUpEmpty(9);
  f.solver->LoadGeneratedCells(&generator, f.board.get());
  f.solver->ResetSolvedCells();
  // With the proof withdrawn the call may not hand out the generator's old solution; it has to
  // find that the changed clues have none.
  EXPECT_NE(f.solver->LoadProvenSolution(generator), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 0);
}

}  // namespace
