// The rules of multi-board printing: level schemas, stored settings held to their ranges, solution
// pages and board names, and the generation of a run's boards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/TechHierarchy.h"
#include "exchange/logic/MultiBoardGenerator.h"
#include "exchange/logic/MultiBoardPlan.h"
#include "support/TestHost.h"

namespace {

using MultiBoardPlan::LevelOf;

// Collects LevelOf for places 0 to perPage - 1, so one comparison checks a whole page and a wrong
// level shows with its position. A page size that LevelOf does not know still gives perPage
// entries here.
std::vector<int> Levels(int schema, int perPage) {
  std::vector<int> levels;
  for (int place = 0; place < perPage; ++place) levels.push_back(LevelOf(schema, place, perPage));
  return levels;
}

// The cases cover three kinds of schema. A single level fills the page (5 gives level 6
// throughout), a pair splits it in halves (7 on six places gives 2, 2, 2, 3, 3, 3), and a span of
// three splits it in thirds (14 gives 4, 4, 5, 5, 6, 6). Four places do not divide by three, so
// schema 11 gives its first level the extra one: 1, 1, 2, 3. On two places it keeps just its ends,
// 1 and 3.
TEST(MultiBoardPlan, LevelSchemasGiveEachPlaceItsLevel) {
  EXPECT_EQ(Levels(11, 4), (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(Levels(11, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(Levels(7, 6), (std::vector<int>{2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(Levels(14, 6), (std::vector<int>{4, 4, 5, 5, 6, 6}));
  EXPECT_EQ(Levels(12, 12), (std::vector<int>{2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}));
  EXPECT_EQ(Levels(5, 12), std::vector<int>(12, 6));
  EXPECT_EQ(Levels(10, 2), (std::vector<int>{5, 6}));
  // Unknown schemas and page sizes stay at Very Easy.
  EXPECT_EQ(Levels(15, 4), std::vector<int>(4, 1));
  EXPECT_EQ(Levels(-1, 2), std::vector<int>(2, 1));
  // Schema 13 lies in the accepted range, so here it is the page size of 3 that sends the places
  // to level 1.
  EXPECT_EQ(Levels(13, 3), std::vector<int>(3, 1));

  // The arguments are schema, place and page size. Schema 3 puts level 4 on place 0, and the
  // rating window of that level runs from 125 to 150.
  const LevelWindow hard = MultiBoardPlan::LevelRange(3, 0, 2);
  EXPECT_EQ(hard.lo, 125);
  EXPECT_EQ(hard.hi, 150);
}

// A span names its first and last level, so schema 11 does not mention the Easy level between
// them. The dash has two spaces on each side.
TEST(MultiBoardPlan, SchemaEntriesJoinTwoLevelNames) {
  EXPECT_EQ(MultiBoardPlan::SchemaText(0), "Very Easy");
  EXPECT_EQ(MultiBoardPlan::SchemaText(5), "Fiendish");
  EXPECT_EQ(MultiBoardPlan::SchemaText(6), "Very Easy  -  Easy");
  EXPECT_EQ(MultiBoardPlan::SchemaText(11), "Very Easy  -  Medium");
  EXPECT_EQ(MultiBoardPlan::SchemaText(14), "Hard  -  Fiendish");
}

struct ClampCase {
  int perPage, perSolPage, pages, schema, addSolutions;
  MultiBoardSettings expected;
};

// Values out of range are handled in two ways. The page count moves to the nearest bound, so 0
// becomes 1 and 100000 becomes 100. The layouts and the schema come from a fixed set, so an
// unknown value falls back to a default: 3 boards per page gives 2, 5 per solution page gives 12,
// schema 15 gives 0. A non-zero solutions flag becomes 1, so 7 and -1 both mean on.
TEST(MultiBoardPlan, StoredSettingsAreHeldToTheirRanges) {
  const ClampCase cases[] = {
      {4, 6, 3, 11, 0, {4, 6, 3, 11, 0}},
      {12, 12, 100, 14, 1, {12, 12, 100, 14, 1}},
      // No stored value may divide by zero, pick a layout that does not exist or ask for an
      // unbounded array.
      {0, 0, 0, -1, 7, {2, 12, 1, 0, 1}},
      {3, 5, 100000, 15, -1, {2, 12, 100, 0, 1}},
      {-2147483647, 2147483647, -5, 99, 0, {2, 12, 1, 0, 0}},
  };
  for (const ClampCase& c : cases) {
    const MultiBoardSettings s =
        MultiBoardSettings::Clamped(c.perPage, c.perSolPage, c.pages, c.schema, c.addSolutions);
    EXPECT_EQ(s.nBoardsPerPage, c.expected.nBoardsPerPage) << c.perPage;
    EXPECT_EQ(s.nBoardsPerSolPage, c.expected.nBoardsPerSolPage) << c.perSolPage;
    EXPECT_EQ(s.nBoardPages, c.expected.nBoardPages) << c.pages;
    EXPECT_EQ(s.nLevelSchema, c.expected.nLevelSchema) << c.schema;
    EXPECT_EQ(s.bAddSolutions, c.expected.bAddSolutions) << c.addSolutions;
  }
}

TEST(MultiBoardPlan, SettingsAreReadFromTheStoreAndWrittenBack) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  // This test has stored nothing yet, so these are the values for absent settings. The page count
  // of 10 differs from the 1 that a stored value below the range gives further down.
  const MultiBoardSettings defaults = MultiBoardSettings::Read();
  EXPECT_EQ(defaults.nBoardsPerPage, 2);
  EXPECT_EQ(defaults.nBoardsPerSolPage, 12);
  EXPECT_EQ(defaults.nBoardPages, 10);
  EXPECT_EQ(defaults.nLevelSchema, 0);
  EXPECT_EQ(defaults.bAddSolutions, 1);

  Settings::SetDword("MBPrintBoardsPageNbr", 0);
  Settings::SetDword("MBPrintPageNbr", 0xFFFFFFFFu);  // -1 as a signed value
  Settings::SetDword("MBPrintLevelSchema", 40);
  const MultiBoardSettings held = MultiBoardSettings::Read();
  EXPECT_EQ(held.nBoardsPerPage, 2);
  // The stored bits count as -1, below the range, which gives 1 page. Taken as an unsigned number
  // they would lie above the range and give 100.
  EXPECT_EQ(held.nBoardPages, 1);
  EXPECT_EQ(held.nLevelSchema, 0);

  // Each value differs from its default and from what the previous step left, so a writer that
  // stored nothing, or stored under another setting's name, would show when the settings are read
  // back.
  MultiBoardSettings chosen = MultiBoardSettings::Clamped(6, 6, 42, 9, 0);
  chosen.WriteBoardsPerPage();
  chosen.WriteBoardsPerSolPage();
  chosen.WriteBoardPages();
  chosen.WriteLevelSchema();
  chosen.WriteAddSolutions();
  const MultiBoardSettings back = MultiBoardSettings::Read();
  EXPECT_EQ(back.nBoardsPerPage, 6);
  EXPECT_EQ(back.nBoardsPerSolPage, 6);
  EXPECT_EQ(back.nBoardPages, 42);
  EXPECT_EQ(back.nLevelSchema, 9);
  EXPECT_EQ(back.bAddSolutions, 0);
}

// The page count is rounded up: 13 boards at 12 a page need 2 pages. With solutions switched off,
// or with 0 boards per page, the result is 0, so the latter does not end in a division by zero.
TEST(MultiBoardPlan, SolutionPagesAndBoardNames) {
  EXPECT_EQ(MultiBoardPlan::SolutionPages(12, 6, true), 2);
  EXPECT_EQ(MultiBoardPlan::SolutionPages(12, 12, true), 1);
  EXPECT_EQ(MultiBoardPlan::SolutionPages(13, 12, true), 2);
  EXPECT_EQ(MultiBoardPlan::SolutionPages(20, 12, false), 0);
  EXPECT_EQ(MultiBoardPlan::SolutionPages(20, 0, true), 0);

  EXPECT_EQ(MultiBoardPlan::BoardName("Tavrune Board #%d", 17), "Tavrune Board #17");
  EXPECT_EQ(MultiBoardPlan::BoardName("Weekend", 3), "Weekend");
  // Only the first "%d" is a place for the number; nothing else is read as a format.
  EXPECT_EQ(MultiBoardPlan::BoardName("%s %n 100% #%d of %d", 2), "%s %n 100% #2 of %d");

  // The entry is a space and then the number padded to two places, so 7 gets two spaces in front
  // of it and 100 gets one.
  EXPECT_EQ(MultiBoardPlan::PagesEntry(7), "  7");
  EXPECT_EQ(MultiBoardPlan::PagesEntry(100), " 100");
}

// ---- Generation of a run ----

class CStopAfter : public IMultiBoardProgress {
 public:
  explicit CStopAfter(int attempts) : m_nLeft(attempts) {}
  bool OnAttempt(int place, int page, int pages) override {
    calls.push_back({place, page, pages});
    // A negative budget never stops the run, because the first test short-circuits and leaves the
    // counter alone. Otherwise the counter is compared before it is lowered: with 3, the first
    // three calls return true and the fourth returns false.
    return m_nLeft < 0 || m_nLeft-- > 0;
  }
  struct Call {
    int place, page, pages;
  };
  std::vector<Call> calls;

 private:
  int m_nLeft;
};

class MultiBoardGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    m_solver.m_pBoard = &m_main;
  }
  // The solver holds a plain pointer to m_main. Members are destroyed in reverse order, so
  // declaring the board first keeps it alive for as long as the solver.
  CBoard m_main;
  CBoardSolver m_solver;
  std::vector<std::unique_ptr<CBoard>> m_boards;
};

TEST_F(MultiBoardGeneratorTest, MakesEveryBoardOfItsLevelWithNamesAndSolutions) {
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(2, 12, 2, 0, 1);
  CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "Run #%d");
  CStopAfter progress(-1);
  const MultiBoardResult result = generator.Run(m_boards, progress);

  EXPECT_EQ(result.outcome, MultiBoardOutcome::kCompleted);
  // Two boards on each of two pages make four, and the names number them through the whole run
  // from 1, not afresh on each page.
  ASSERT_EQ(m_boards.size(), 4u);
  for (std::size_t i = 0; i < m_boards.size(); ++i) {
    const CBoard& b = *m_boards[i];
    EXPECT_EQ(b.m_strName, "Run #" + std::to_string(i + 1));
    EXPECT_TRUE(RatingFitsLevel(b.m_nRating, 1)) << b.m_nRating;
    EXPECT_EQ(b.m_nLevel, 1);
    EXPECT_GT(b.m_nClues, 0);
    // The solution grid is whole, so the solution pages have something to print.
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_GE(b.m_reference[x][y].value, 1);
  }
  ASSERT_FALSE(progress.calls.empty());
  EXPECT_EQ(progress.calls.front().page, 1);
  EXPECT_EQ(progress.calls.back().page, 2);
  EXPECT_EQ(progress.calls.back().pages, 2);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(MultiBoardGeneratorTest, AWordokuRunMakesBoardsShownWithTheirLetters) {
  // The run takes its kind from the main board: with view mode 1 there, the boards come out as
  // Wordoku. It must be set before the generator runs.
  m_main.m_nViewMode = 1;
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(2, 12, 1, 0, 1);
  CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "Run #%d");
  CStopAfter progress(-1);
  ASSERT_EQ(generator.Run(m_boards, progress).outcome, MultiBoardOutcome::kCompleted);
  ASSERT_EQ(m_boards.size(), 2u);
  for (const auto& b : m_boards) {
    EXPECT_EQ(b->m_bWordoku, 1);
    EXPECT_EQ(b->m_nViewMode, 1) << "printed with digits";
    ASSERT_EQ(b->m_strWordokuLetters.size(), 9u);
    // Values count from 1 and the letters from 0, so value 4 is shown as letter 3 of the string.
    // The reference grid is used because its cells are solved and the index cannot be negative.
    const int value = b->m_reference[0][0].value;
    EXPECT_EQ(b->GetSymbolText(b->m_nViewMode != 0, value), std::string(1, b->m_strWordokuLetters[value - 1]));
  }
}

TEST_F(MultiBoardGeneratorTest, StopsWhenTheCallerSaysSo) {
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(12, 12, 100, 5, 1);
  CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "x");
  CStopAfter progress(3);
  const MultiBoardResult result = generator.Run(m_boards, progress);
  EXPECT_EQ(result.outcome, MultiBoardOutcome::kStopped);
  // The three allowed attempts are followed by the call that returns false, which makes four. An
  // attempt yields at most one board, so no more than three can exist by then.
  EXPECT_EQ(progress.calls.size(), 4u);
  EXPECT_LE(m_boards.size(), 3u);
}

TEST_F(MultiBoardGeneratorTest, GivesUpAPlaceAfterItsTriesAndSaysWhich) {
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(4, 12, 3, 0, 1);
  CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "x");
  // With no tries allowed, the very first place fails at once. The progress object never stops the
  // run, so kNotFound can come only from the limit. The page in the result counts from 1 and the
  // place from 0.
  generator.SetMaxTriesPerBoard(0);
  CStopAfter progress(-1);
  const MultiBoardResult result = generator.Run(m_boards, progress);
  EXPECT_EQ(result.outcome, MultiBoardOutcome::kNotFound);
  EXPECT_EQ(result.nPage, 1);
  EXPECT_EQ(result.nPlace, 0);
  EXPECT_TRUE(m_boards.empty());
}

// A board as its name, clues, solution, rating and level.
std::string Portrait(const CBoard& b) {
  std::string text = b.m_strName + "|";
  // Cells are indexed column first, so y is the outer loop to give the text row by row. The commas
  // keep neighbouring values apart: without them 1 and 16 would read like 11 and 6.
  for (int y = 0; y < b.m_nSize; ++y)
    for (int x = 0; x < b.m_nSize; ++x) text += std::to_string(b.m_grid[x][y].value) + ",";
  text += "|";
  for (int y = 0; y < b.m_nSize; ++y)
    for (int x = 0; x < b.m_nSize; ++x) text += std::to_string(b.m_reference[x][y].value) + ",";
  return text + "|" + std::to_string(b.m_nRating) + "|" + std::to_string(b.m_nLevel);
}

TEST_F(MultiBoardGeneratorTest, ManyThreadsFillThePlacesAsOneThreadDoesAndEachBoardAsIfAlone) {
  // Very Easy then Medium on pages of four: places that reject many boards, in turn.
  const MultiBoardSettings settings = MultiBoardSettings::Clamped(4, 12, 2, 11, 1);
  std::vector<std::vector<std::string>> runs;
  for (const char* threads : {"1", "6"}) {
    setenv("TAVRUNE_THREADS", threads, 1);
    // The seed is injected again for each run, since both must draw from the same start for their
    // boards to be comparable.
    Random::InjectSeed(31);
    std::vector<std::unique_ptr<CBoard>> boards;
    CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "Run #%d");
    CStopAfter progress(-1);
    ASSERT_EQ(generator.Run(boards, progress).outcome, MultiBoardOutcome::kCompleted) << threads;
    std::vector<std::string> portraits;
    for (const auto& b : boards) portraits.push_back(Portrait(*b));
    runs.push_back(portraits);
  }
  unsetenv("TAVRUNE_THREADS");
  // Two pages of four places. The comparison is by position, so it also fails if the same boards
  // come back in another order.
  ASSERT_EQ(runs[0].size(), 8u);
  EXPECT_EQ(runs[1], runs[0]);

  // Rated again alone, each board gives the rating and the solution it was printed with.
  Random::InjectSeed(31);
  std::vector<std::unique_ptr<CBoard>> boards;
  CMultiBoardGenerator generator(m_main, m_solver.m_activeHierarchy, settings, "Run #%d");
  CStopAfter progress(-1);
  generator.Run(boards, progress);
  for (const auto& made : boards) {
    auto board = std::make_unique<CBoard>();
    CBoardSolver solver;
    solver.m_pBoard = board.get();
    // The finished board serves as the source for a separate board and solver, so nothing left
    // over from the run's own solver can influence the result.
    solver.SetupBoard(9, 0, "Alone", "None", made.get(), true, false);
    ASSERT_EQ(solver.SolveByBruteForce(kBruteForceUnique), kSolveFound);
    // The brute-force solve comes first and its cells are reset before the techniques start. The
    // rating is compared only after the technique solve.
    solver.ResetSolvedCells();
    auto stats = std::make_unique<CSolveStats>();
    ASSERT_EQ(solver.SolveByTechniques(stats.get()), kSolveFound);
    EXPECT_EQ(board->m_nRating, made->m_nRating) << made->m_strName;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_EQ(board->m_reference[x][y].value, made->m_reference[x][y].value);
  }
}

}  // namespace
