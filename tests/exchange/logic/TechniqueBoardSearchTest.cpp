/*
 * Checks the search for boards that need a given technique, from its small rules up to whole runs.
 * The rule tests call static functions of CSpecialGeneration on hand-made statistics, ratings,
 * rows and texts. The run tests go through Init, Begin, the attempts and, where the results are
 * examined, End, with a fixed seed where boards must be found. Attempts are made either one by one
 * with HasNextAttempt and RunAttempt, or by Run with a callback, and both ways must keep the same
 * boards. Kept boards are then solved again on a separate solver to confirm that they are unique
 * and use the technique as often as their row says.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/SolveStats.h"
#include "engine/TechHierarchy.h"
#include "exchange/logic/TechniqueBoardSearch.h"

namespace {

CSolveStats StatsWith(int technique, int times, int chainLength = 0) {
  CSolveStats stats;
  for (int i = 0; i < times; ++i) {
    // BookStep can return null, so the chain length is set only when there is a record to hold it.
    // Each booking gets the same length.
    if (CStepRecord* record = stats.BookStep(technique)) record->chainLength = chainLength;
  }
  return stats;
}

TEST(SpecialGeneration, KeepRule) {
  struct Case {
    const char* name;
    int technique, chainIndex, minLevel, maxLevel, minOccurrence;
    int used, times, chainLength, rating;
    bool kept;
  };
  // The columns after the name are the five criteria, then the technique actually used, how often,
  // its chain length and the board's rating, then the verdict. Level 3 spans ratings 112 up to but
  // not including 125. The chain index selects a minimum length from the technique's list: for XY
  // chains index 0 means 3 and index 2 means 5, and for Remote Pairs index 7 means 18.
  const std::vector<Case> cases = {
      {"technique not used", 33, 0, 0, 0, 1, 34, 1, 0, 300, false},
      {"used once, one wanted", 33, 0, 0, 0, 1, 33, 1, 0, 300, true},
      {"used twice, three wanted", 33, 0, 0, 0, 3, 33, 2, 0, 300, false},
      {"used three times, three wanted", 33, 0, 0, 0, 3, 33, 3, 0, 300, true},
      {"rating at the window's lower edge", 33, 0, 3, 3, 1, 33, 1, 0, 112, true},
      {"rating below the window", 33, 0, 3, 3, 1, 33, 1, 0, 111, false},
      {"rating at the window's upper edge is out", 33, 0, 3, 3, 1, 33, 1, 0, 125, false},
      {"rating just below the upper edge", 33, 0, 3, 3, 1, 33, 1, 0, 124, true},
      {"unspecified levels open the window", 33, 0, 0, 0, 1, 33, 1, 0, 4999, true},
      {"XY chain of the shortest length asked", kTechXYChains, 0, 0, 0, 1, kTechXYChains, 1, 3, 300, true},
      {"XY chain shorter than asked", kTechXYChains, 2, 0, 0, 1, kTechXYChains, 1, 4, 300, false},
      {"XY chain as long as asked", kTechXYChains, 2, 0, 0, 1, kTechXYChains, 1, 5, 300, true},
      {"Remote Pairs of 18 at the last entry", kTechRemotePairs, 7, 0, 0, 1, kTechRemotePairs, 1, 18, 300, true},
      {"Remote Pairs of 16 at the last entry", kTechRemotePairs, 7, 0, 0, 1, kTechRemotePairs, 1, 16, 300, false},
  };
  for (const Case& c : cases) {
    SpecialCriteria criteria;
    criteria.nTechnique = c.technique;
    criteria.nChainIndex = c.chainIndex;
    criteria.nMinLevel = c.minLevel;
    criteria.nMaxLevel = c.maxLevel;
    criteria.nMinOccurrence = c.minOccurrence;
    // The statistics are built from what was used, the criteria from what was asked, so the two
    // can disagree as in the first case, where 34 was used and 33 wanted.
    const CSolveStats stats = StatsWith(c.used, c.times, c.chainLength);
    EXPECT_EQ(CSpecialGeneration::Keep(stats, c.rating, CSpecialGeneration::BoundsOf(criteria)), c.kept) << c.name;
  }
}

TEST(SpecialGeneration, BoundsLevelsAndCounter) {
  SpecialCriteria criteria;
  // Fresh criteria leave both levels at 0, which opens the window to 0 up to 5000. Naming level 1
  // as the minimum raises the lower bound to 100.
  SpecialBounds bounds = CSpecialGeneration::BoundsOf(criteria);
  EXPECT_EQ(bounds.nMinRating, 0);
  EXPECT_EQ(bounds.nMaxRating, 5000);
  criteria.nMinLevel = 1;
  criteria.nMaxLevel = 6;
  bounds = CSpecialGeneration::BoundsOf(criteria);
  EXPECT_EQ(bounds.nMinRating, 100);
  EXPECT_EQ(bounds.nMaxRating, 5000);

  // The pairs sit on both sides of the level borders: 101 is still level 1 and 102 is level 2, 111
  // is level 2 and 112 is level 3. A rating of 0 still counts as level 1.
  const std::vector<std::pair<int, int>> levels = {{0, 1},   {101, 1}, {102, 2}, {111, 2}, {112, 3},
                                                   {149, 4}, {199, 5}, {200, 6}, {4999, 6}};
  for (const auto& [rating, level] : levels) EXPECT_EQ(CSpecialGeneration::LevelFromRating(rating), level) << rating;

  for (int attempt : {100, 200, 1000}) EXPECT_TRUE(CSpecialGeneration::ShowsCounter(attempt)) << attempt;
  // 250 is there to show that the counter does not appear at every fifty attempts.
  for (int attempt : {1, 99, 101, 250}) EXPECT_FALSE(CSpecialGeneration::ShowsCounter(attempt)) << attempt;

  EXPECT_EQ(CSpecialGeneration::ChainLengths(kTechRemotePairs), (std::vector<int>{4, 6, 8, 10, 12, 14, 16, 18}));
  EXPECT_EQ(CSpecialGeneration::ChainLengths(kTechXYChains).size(), 22u);
  EXPECT_TRUE(CSpecialGeneration::ChainLengths(1).empty());
  EXPECT_EQ(CSpecialGeneration::AttemptChoices().size(), 29u);
}

TEST(SpecialGeneration, EndMessageCountsBoards) {
  // Zero takes the singular form, like one; the plural starts at 2.
  EXPECT_EQ(CSpecialGeneration::EndMessage(0), "0 Board Generated ...");
  EXPECT_EQ(CSpecialGeneration::EndMessage(1), "1 Board Generated ...");
  EXPECT_EQ(CSpecialGeneration::EndMessage(2), "2 Boards Generated ...");
  // The other languages agree the participle too: the suffix comes after it as well.
  ASSERT_TRUE(CLanguage::GetLanguage()->SetLanguage("French"));
  // The language object is shared by the whole process. Both texts are fetched first and English
  // is put back before they are checked, so later tests get their English messages.
  const std::string one = CSpecialGeneration::EndMessage(1), two = CSpecialGeneration::EndMessage(2);
  CLanguage::GetLanguage()->SetLanguage("English");
  EXPECT_EQ(one, "1 Grille G\u00e9n\u00e9r\u00e9e  ...");
  EXPECT_EQ(two, "2 Grilles G\u00e9n\u00e9r\u00e9es  ...");
}

TEST(SpecialGeneration, SortsEachColumnBothWays) {
  auto row = [](int index, int clues, int occurrences, int rating) {
    SpecialResult r;
    r.nIndex = index;
    r.nClues = clues;
    r.nOccurrences = occurrences;
    r.nRating = rating;
    return r;
  };
  // No column repeats a value, so each sort has exactly one right order. By occurrences, for
  // example, the counts 2, 5 and 1 give rows 3, 1, 2 when ascending. How ties are ordered is not
  // covered.
  const std::vector<SpecialResult> rows = {row(1, 30, 2, 150), row(2, 25, 5, 130), row(3, 28, 1, 210)};
  struct Case {
    int key;
    bool ascending;
    std::vector<int> order;  // result indexes
  };
  const std::vector<Case> cases = {
      {CSpecialGeneration::kSortIndex, true, {1, 2, 3}},       {CSpecialGeneration::kSortIndex, false, {3, 2, 1}},
      {CSpecialGeneration::kSortOccurrences, true, {3, 1, 2}}, {CSpecialGeneration::kSortOccurrences, false, {2, 1, 3}},
      {CSpecialGeneration::kSortRating, true, {2, 1, 3}},      {CSpecialGeneration::kSortRating, false, {3, 1, 2}},
      {CSpecialGeneration::kSortClues, true, {2, 3, 1}},       {CSpecialGeneration::kSortClues, false, {1, 3, 2}},
  };
  for (const Case& c : cases) {
    // Sorting works in place, so each case starts from a fresh copy and cannot profit from the
    // order the previous case left.
    std::vector<SpecialResult> sorted = rows;
    CSpecialGeneration::SortResults(sorted, c.key, c.ascending);
    std::vector<int> order;
    for (const SpecialResult& r : sorted) order.push_back(r.nIndex);
    EXPECT_EQ(order, c.order) << c.key << " " << c.ascending;
  }
}

TEST(SpecialGeneration, FillBoardFromTextRefusesAnotherSize) {
  auto board = std::make_unique<CBoard>();
  board->m_nSize = 9;
  board->m_nBoxSize = 3;
  board->m_grid[0][0].value = 4;
  // The length decides the size: 256 characters belong to a 16x16 board and are refused by a 9x9
  // one. A text of the right length is also refused if it holds a value above the board's size.
  EXPECT_FALSE(CSpecialGeneration::FillBoardFromText(*board, std::string(256, '1')));
  EXPECT_FALSE(CSpecialGeneration::FillBoardFromText(*board, "A" + std::string(80, '.'))) << "10 on a 9x9 board";
  EXPECT_EQ(board->m_grid[0][0].value, 4) << "a refused text changes nothing";

  // A character that is no value, such as "x" or ".", makes an open cell with value -1. The text
  // runs along the rows, so its 81st character lands in cell [8][8].
  ASSERT_TRUE(CSpecialGeneration::FillBoardFromText(*board, "7x" + std::string(78, '.') + "9"));
  EXPECT_EQ(board->m_grid[0][0].value, 7);
  EXPECT_EQ(board->m_grid[0][0].state, kStateClue);
  EXPECT_EQ(board->m_grid[1][0].value, -1);
  // All nine candidate bits are set although the 7 stands in the same row. Filling does not remove
  // candidates, so they need working out before a solve relies on them.
  EXPECT_EQ(board->m_grid[1][0].candidates, 0x1FF);
  EXPECT_EQ(board->m_grid[8][8].value, 9);

  SpecialResult big;
  big.nIndex = 3;
  big.nRating = 130;
  // "G" is 16, as letters go on from "A" for 10, and with 255 dots the text has 256 characters.
  // Unlike FillBoardFromText, LoadResult changes the board's size to suit the text. The rating of
  // 130 lies in level 4, hence the name Hard.
  big.strBoard = "G" + std::string(255, '.');
  ASSERT_TRUE(CSpecialGeneration::LoadResult(*board, big));
  EXPECT_EQ(board->m_nSize, 16);
  EXPECT_EQ(board->m_grid[0][0].value, 16);
  EXPECT_EQ(board->m_nSpecialResultIndex, 3);
  EXPECT_EQ(board->m_strSpecialLevelName, "Hard");
}

// A generated board kept by the run: unique by brute force, and its logical solve uses the technique.
void ExpectKeptBoard(const SpecialResult& row, int technique, int minOccurrence) {
  auto board = std::make_unique<CBoard>();
  // The size has to be set before the text is filled in, because a text that does not match the
  // board's size is refused. An ASSERT in this helper returns from the helper alone, so the
  // calling test goes on to its next row.
  board->m_nSize = row.strBoard.size() == 81 ? 9 : 16;
  board->m_nBoxSize = board->m_nSize == 9 ? 3 : 4;
  ASSERT_TRUE(CSpecialGeneration::FillBoardFromText(*board, row.strBoard));
  CBoardSolver solver;
  solver.m_pBoard = board.get();
  solver.SetupBoard(board->m_nSize, 0, "Check", "None", board.get(), false, false);
  EXPECT_EQ(solver.SolveByBruteForce(kBruteForceUnique), kSolveFound);
  EXPECT_EQ(solver.m_nSolutions, 1);
  solver.ResetSolvedCells();
  auto stats = std::make_unique<CSolveStats>();
  // The board's cells are clues and open cells of a set-up board; the solve places with state 2.
  EXPECT_EQ(solver.SolveByTechniques(stats.get()), kSolveFound);
  EXPECT_GE(stats->CountOf(technique), minOccurrence);
  // The count from a solver of its own must equal the one stored in the row, so the row cannot
  // carry counts over from an earlier attempt.
  EXPECT_EQ(stats->CountOf(technique), row.nOccurrences);
}

TEST(SpecialGeneration, RunWithAFixedSeedKeepsUniqueBoardsThatNeedTheTechnique) {
  Random::InjectSeed(2020);
  CSpecialGeneration run;
  ASSERT_TRUE(run.Init(9));
  SpecialCriteria criteria;
  criteria.nTechnique = 33;  // X-Wing
  criteria.nAttempts = 5000;
  criteria.nBoardsWanted = 2;
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  // Begin takes the criteria and hierarchy for the run. The loop then ends by itself, either at
  // the 5000th attempt or once two boards are kept; the ASSERT on Found tells the two apart.
  run.Begin(criteria, hierarchy, false);
  while (run.HasNextAttempt()) run.RunAttempt();
  run.End();
  ASSERT_EQ(run.Found(), 2) << "after " << run.Attempt() << " attempts";
  for (const SpecialResult& row : run.Results()) {
    ExpectKeptBoard(row, 33, 1);
    EXPECT_LE(row.nAttempt, run.Attempt());
  }
  EXPECT_EQ(run.Results()[0].nIndex, 1);
  EXPECT_EQ(run.Results()[1].nIndex, 2);
  EXPECT_EQ(run.Results()[1].nAttempt, run.Attempt()) << "the run ends at the last board wanted";
}

TEST(SpecialGeneration, StopEndsTheRunBeforeTheNextAttempt) {
  Random::InjectSeed(7);
  CSpecialGeneration run;
  ASSERT_TRUE(run.Init(9));
  SpecialCriteria criteria;
  criteria.nTechnique = 29;  // never applied by the solver: nothing is ever kept
  criteria.nAttempts = 1000;
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  run.Begin(criteria, hierarchy, false);
  // With 1000 attempts allowed and none kept, three attempts leave the run far from its own end,
  // so it is Stop that makes HasNextAttempt return false.
  for (int i = 0; i < 3 && run.HasNextAttempt(); ++i) run.RunAttempt();
  run.Stop();
  EXPECT_FALSE(run.HasNextAttempt());
  EXPECT_EQ(run.Attempt(), 3);
  EXPECT_EQ(run.Found(), 0);
}

// The rows of a run as one text per row.
std::vector<std::string> RowTexts(const CSpecialGeneration& run) {
  std::vector<std::string> rows;
  for (const SpecialResult& row : run.Results()) {
    std::string text;
    // Joins the columns of each row, so runs are compared by what their result lists show as well
    // as by the number of boards.
    for (const std::string& column : row.Columns()) text += column + "|";
    rows.push_back(text);
  }
  return rows;
}

TEST(SpecialGeneration, ManyThreadsKeepTheBoardsOfAttemptAfterAttempt) {
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  SpecialCriteria criteria;
  criteria.nTechnique = 33;  // X-Wing
  criteria.nAttempts = 5000;
  criteria.nBoardsWanted = 3;

  Random::InjectSeed(2020);
  CSpecialGeneration alone;
  ASSERT_TRUE(alone.Init(9));
  // This run, stepped by hand, sets the standard that the threaded runs below must match in rows
  // and in attempt count.
  alone.Begin(criteria, hierarchy, false);
  while (alone.HasNextAttempt()) alone.RunAttempt();
  ASSERT_EQ(alone.Found(), 3);

  for (const char* threads : {"1", "6"}) {
    SCOPED_TRACE(threads);
    setenv("TAVRUNE_THREADS", threads, 1);
    Random::InjectSeed(2020);
    CSpecialGeneration run;
    ASSERT_TRUE(run.Init(9));
    run.Begin(criteria, hierarchy, false);
    std::vector<int> seen;
    int kept = 0;
    EXPECT_EQ(run.Run(
                  [&](int attempt, const SpecialResult* row) {
                    seen.push_back(attempt);
                    if (row) {
                      EXPECT_EQ(row->nIndex, ++kept);
                    }
                  },
                  nullptr),
              3);
    run.End();
    // Other threads may already be working on later attempts when the last wanted board turns up.
    // Those must not be counted, or the total would change with the number of threads.
    EXPECT_EQ(run.Attempt(), alone.Attempt());
    EXPECT_EQ(RowTexts(run), RowTexts(alone));
    ASSERT_EQ(static_cast<int>(seen.size()), run.Attempt()) << "every attempt shown once, in turn";
    // Attempts are reported from 1 without gaps, so entry i holds i + 1 even if a later attempt
    // was ready sooner.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i) + 1);
  }
  unsetenv("TAVRUNE_THREADS");
  for (const SpecialResult& row : alone.Results()) ExpectKeptBoard(row, 33, 1);
}

TEST(SpecialGeneration, AStopDuringARunOnManyThreadsEndsItAtThatAttempt) {
  CSpecialGeneration run;
  ASSERT_TRUE(run.Init(9));
  SpecialCriteria criteria;
  criteria.nTechnique = 29;  // never applied: nothing is kept
  criteria.nAttempts = 1000000;
  CTechHierarchy hierarchy;
  hierarchy.SetStandardHierarchy(1);
  run.Begin(criteria, hierarchy, false);
  // The thread count is set on the run itself here, without the environment variable, so there is
  // nothing to restore afterwards.
  run.SetThreads(6);
  run.Run(
      [&](int attempt, const SpecialResult*) {
        // Stop is called from inside the callback while other threads may be ahead of attempt 7.
        // The run must still close at 7, because the attempt number follows the reports and not
        // the work already begun.
        if (attempt == 7) run.Stop();
      },
      nullptr);
  EXPECT_EQ(run.Attempt(), 7);
  EXPECT_FALSE(run.HasNextAttempt());
  EXPECT_EQ(run.Found(), 0);
}

}  // namespace
