/*
 * Checks the text made from a solve's logged steps, first in the report functions alone and then
 * in the pane that lists them. The report tests book steps by hand into a CSolveStats, without
 * running a solve, and compare the sentence, digit list or summary rows that come back. The pane
 * tests book into the statistics of a solver, call Update and read the two tree lists back as
 * plain strings. Steps have to be booked before Update for the lists to show them.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <string>
#include <utility>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Technique.h"
#include "panels/SolveLogPane.h"
#include "panels/logic/StatsReport.h"

namespace {

// The third member goes to AddCell unchanged. The remote pair cases use it as a mask of the digits
// taken from that cell, bit d - 1 for digit d.
struct Cell {
  int row;     // counted from 1
  int column;  // counted from 1
  int value = 0;
};

// Logs one step the way the techniques do: the counter and score through BookStep, then the record.
void Log(CSolveStats& stats, int id, const std::vector<int>& digits, const std::vector<Cell>& cells) {
  CStepRecord* record = stats.BookStep(id);
  ASSERT_NE(record, nullptr);
  int k = 0;
  for (int d : digits) record->digits[k++] = d;
  // AddCell takes the column first and counts both from 0: {3, 7} goes in as column 6, row 2 and
  // reads r3c7 in the sentence.
  for (const Cell& c : cells) record->AddCell(c.column - 1, c.row - 1, c.value);
}

// The statistics are new on each call, so the step just logged has index 0. The fallback comes
// back when the technique has no sentence of its own.
std::string Describe(int id, const std::vector<int>& digits, const std::vector<Cell>& cells, const CBoard& board,
                     const std::string& fallback = "fallback") {
  CSolveStats stats;
  Log(stats, id, digits, cells);
  return CStatsReport::DescribeStep(stats, 0, fallback, board);
}

struct SentenceCase {
  int id;
  std::vector<int> digits;
  std::vector<Cell> cells;
  const char* sentence;
};

TEST(StatsReport, EveryFamilyGetsItsSentence) {
  CBoard board;
  // The number of cells picks the wording: one gives "Cell", two are joined by "&", and none still
  // gives "Cells" with nothing after it. Remote pairs are worded cell by cell from the masks:
  // 0b10000100 has bits 2 and 7, so 3 and 8 go from r1c1, while 0b100 takes only 3 from r2c5. Each
  // such part ends in "; ", the last one too.
  const std::vector<SentenceCase> cases = {
      {kTechNakedSingle, {5}, {{3, 7}}, "Quest 5 solved at r3c7"},
      {kTechSingleInBox, {9}, {{1, 1}}, "Quest 9 solved at r1c1"},
      {kTechLockedType1InRow, {4}, {{1, 2}}, "Candidate 4 removed in Cell r1c2"},
      {kTechLockedType2InColumn, {4}, {{1, 2}, {1, 3}, {1, 4}}, "Candidate 4 removed in Cells r1c2, r1c3 & r1c4"},
      {kTechXWing, {2}, {{5, 1}, {6, 9}}, "Candidate 2 removed in Cells r5c1 & r6c9"},
      {kTechBruteForceGuess, {7}, {}, "Candidate 7 removed in Cells "},
      {kTechNakedPairInRow, {1, 8}, {{2, 2}}, "Candidates 1 and/or 8 removed in Cell r2c2"},
      {kTechHiddenPairInBox, {3, 6}, {{4, 4}, {5, 5}}, "Candidates other than 3 and 6 removed in Cells r4c4 & r5c5"},
      {kTechNakedTripleInBox, {1, 2, 3}, {{1, 1}, {2, 2}}, "Candidates 1, 2 and/or 3 removed in Cells r1c1 & r2c2"},
      {kTechHiddenTripleInColumn, {4, 5, 6}, {{7, 1}}, "Candidates other than 4, 5 and 6 removed in Cell r7c1"},
      {kTechNakedQuadInRow, {1, 2, 3, 4}, {{9, 9}}, "Candidates 1, 2, 3 and 4 removed in Cell r9c9"},
      {kTechUniqueRectangle1, {2, 7}, {{8, 3}}, "Candidates 2 and 7 removed in Cell r8c3"},
      {kTechUniqueRectangle2, {5}, {{1, 9}, {2, 9}}, "Candidate 5 removed in Cells r1c9 & r2c9"},
      {kTechSingleColours2, {6}, {{1, 1}, {4, 5}, {9, 2}}, "Candidate 6 removed in 3 Cells r1c1, r4c5 & r9c2"},
      {kTechForcedChains, {}, {{2, 3}}, "Common Candidate(s) removed in Cell r2c3"},
      {kTechRemotePairs,
       {3, 8},
       {{1, 1, 0b10000100}, {2, 5, 0b100}},
       "Candidates 3 & 8 removed in Cell r1c1; Candidate 3 removed in Cell r2c5; "},
      // Digits past the second are not named.
      {kTechRemotePairs, {1, 2}, {{4, 4, 0b111}}, "Candidates 1 & 2 removed in Cell r4c4; "},
      // A cell that lost nothing ends the sentence.
      {kTechRemotePairs, {1, 2}, {{1, 1, 0b1}, {2, 2, 0}, {3, 3, 0b10}}, "Candidate 1 removed in Cell r1c1; "},
      {kTechXYChains, {4}, {{1, 1, 0b1000}}, "fallback"},
      {kTechUniqueRectangle3, {1}, {{1, 1}}, "fallback"},
  };
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "technique " << c.id);
    EXPECT_EQ(Describe(c.id, c.digits, c.cells, board), c.sentence);
  }
}

TEST(StatsReport, TheWordokuViewNamesLettersAndSixteenBySixteenNamesDigitsAboveNine) {
  CBoard board;
  // Digit d shows as the letter at index d - 1: 3 is R, and the mask with bits 0 and 8 means 1 and
  // 9, so W and S.
  board.m_strWordokuLetters = "WORDPLAYS";
  board.m_nViewMode = 1;
  EXPECT_EQ(Describe(kTechNakedSingle, {3}, {{1, 1}}, board), "Quest R solved at r1c1");
  EXPECT_EQ(Describe(kTechRemotePairs, {1, 9}, {{2, 2, 0b100000001}}, board),
            "Candidates W & S removed in Cell r2c2; ");
  board.m_nViewMode = 0;
  // Values above 9 continue with letters, 10 as A and 16 as G. The mask below has bits 9 and 15
  // set, which are those two digits.
  board.m_nSize = 16;
  EXPECT_EQ(Describe(kTechNakedPairInBox, {10, 16}, {{16, 12}}, board), "Candidates A and/or G removed in Cell r16c12");
  EXPECT_EQ(Describe(kTechRemotePairs, {10, 16}, {{1, 1, 0b1000001000000000}}, board),
            "Candidates A & G removed in Cell r1c1; ");
}

TEST(StatsReport, StepsOutsideTheLogAndUnknownIdsGiveTheFallback) {
  CBoard board;
  CSolveStats stats;
  Log(stats, kTechNakedSingle, {5}, {{1, 1}});
  EXPECT_EQ(CStatsReport::DescribeStep(stats, 1, "none", board), "none");
  EXPECT_EQ(CStatsReport::DescribeStep(stats, -1, "none", board), "none");
  // The record keeps its place in the log but its id is now unknown, which reads as technique 0
  // and has no sentence.
  stats.m_records[0].techniqueId = 77;
  EXPECT_EQ(CStatsReport::StepTechniqueId(stats, 0), 0);
  EXPECT_EQ(CStatsReport::DescribeStep(stats, 0, "none", board), "none");
  // A step count beyond the log never reads past it.
  stats.m_nSteps = CSolveStats::kMaxRecords + 40;
  EXPECT_EQ(CStatsReport::LoggedSteps(stats), CSolveStats::kMaxRecords);
  EXPECT_EQ(CStatsReport::DescribeStep(stats, CSolveStats::kMaxRecords, "none", board), "none");
}

TEST(StatsReport, MaskToDigitListListsTheSetBitsUpToN) {
  int digits[16] = {};
  // Bits 1, 6 and 8 are set, which gives 2, 7 and 9. With n = 8 the 9 drops out and two remain;
  // with n = 0 no bit counts.
  EXPECT_EQ(CStatsReport::MaskToDigitList(0b101000010, digits, 9), 3);
  EXPECT_EQ(std::vector<int>(digits, digits + 3), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(CStatsReport::MaskToDigitList(0b101000010, digits, 8), 2);
  EXPECT_EQ(CStatsReport::MaskToDigitList(0xFFFF, digits, 0), 0);
  EXPECT_EQ(CStatsReport::MaskToDigitList(0, digits, 16), 0);
  EXPECT_EQ(CStatsReport::MaskToDigitList(0x8000, digits, 16), 1);
  EXPECT_EQ(digits[0], 16);
}

TEST(StatsReport, StatisticsRowsFollowTheListOrderAndSkipUnusedTechniques) {
  CSolveStats stats;
  // Technique 10 and 11 swap counters, and 31..38 sit in an order of their own.
  for (int id : {kTechXYChains, kTechLockedType2InRow, kTechLockedType2InRow, kTechNakedSingle, kTechSingleInBox,
                 kTechBruteForceGuess, kTechRemotePairs, kTechUniqueRectangle1})
    stats.BookStep(id);
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : CStatsReport::StatisticsRows(stats)) rows.emplace_back(row.techniqueId, row.count);
  // Pairs of technique id and count. The id booked twice is the one row with 2, and 37 and 38 come
  // before 27 and 36, so rows sorted by id would fail here.
  EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {7, 1}, {10, 2}, {37, 1}, {38, 1}, {27, 1}, {36, 1}}));
  EXPECT_EQ(CStatsReport::StatisticsOrder().size(), 36u);
}

// ---- the pane ----

struct PaneFixture {
  // Members are destroyed in reverse order, so the pane goes first and its pointers to the solver
  // and the board stay valid for its whole life.
  CBoard board;
  CBoardSolver solver;
  CSolveLogPane pane;
  PaneFixture() {
    solver.m_pBoard = &board;
    solver.SetupBoard(9, 0, "", "None", nullptr, false, false);
    solver.m_activeHierarchy.SetStandardHierarchy(1);
    pane.m_pSolver = &solver;
    pane.m_pBoard = &board;
  }
  static std::vector<std::vector<std::string>> Rows(QTreeWidget* list) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      std::vector<std::string> row;
      for (int c = 0; c < list->columnCount(); ++c) row.push_back(list->topLevelItem(i)->text(c).toStdString());
      rows.push_back(row);
    }
    return rows;
  }
};

TEST(SolveLogPane, WithoutStepsEachListSaysThereIsNoData) {
  PaneFixture f;
  f.pane.Update();
  for (QTreeWidget* list : {f.pane.StatisticsList(), f.pane.StepLogList()}) {
    // topLevelItem returns null for a row that does not exist, so the count has to hold before the
    // text is read.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), "There is no data to show . ");
  }
}

TEST(SolveLogPane, ShowsCountsAndStepsNumberedWithoutGapsAndClearsTheValidFlag) {
  PaneFixture f;
  CSolveStats& stats = f.solver.m_stats;
  // Set by hand; otherwise a flag that was 0 all along would pass the check below.
  stats.m_bValid = 1;
  Log(stats, kTechNakedSingle, {5}, {{3, 7}});
  Log(stats, kTechLockedType1InRow, {4}, {{1, 2}, {1, 3}, {1, 4}});
  Log(stats, kTechNakedSingle, {2}, {{9, 9}});
  Log(stats, kTechXYChains, {4}, {{1, 1, 0b1000}});
  f.pane.Update();
  EXPECT_EQ(stats.m_bValid, 0);

  const std::string single = f.solver.m_strTechNames[kTechNakedSingle];
  const std::string locked = f.solver.m_strTechNames[kTechLockedType1InRow];
  const std::string chains = f.solver.m_strTechNames[kTechXYChains];
  ASSERT_FALSE(single.empty());
  // The two naked singles fall into one row with count 2, while the step log keeps them apart as
  // steps 1 and 3.
  EXPECT_EQ(PaneFixture::Rows(f.pane.StatisticsList()),
            (std::vector<std::vector<std::string>>{{"1", single, "2"}, {"2", locked, "1"}, {"3", chains, "1"}}));
  // A step without a sentence of its own shows its technique's name in both columns.
  EXPECT_EQ(PaneFixture::Rows(f.pane.StepLogList()),
            (std::vector<std::vector<std::string>>{{"1", single, "Quest 5 solved at r3c7"},
                                                   {"2", locked, "Candidate 4 removed in Cells r1c2, r1c3 & r1c4"},
                                                   {"3", single, "Quest 2 solved at r9c9"},
                                                   {"4", chains, chains}}));
}

TEST(SolveLogPane, StoreLogWritesTheProgramDirectorysSolveLog) {
  PaneFixture f;
  Log(f.solver.m_stats, kTechNakedSingle, {5}, {{3, 7}});
  ASSERT_TRUE(f.pane.WriteSolveLog());
  EXPECT_EQ(CSolveLogPane::SolveLogPath(), FileSystem::ProgramFile("SolveLog.txt"));
  std::string text;
  ASSERT_TRUE(FileSystem::ReadWholeFile(CSolveLogPane::SolveLogPath(), text));
  // The spaces belong to the line format: one parts the sentence from the name column, one stands
  // before the line end.
  EXPECT_NE(text.find(" Quest 5 solved at r3c7 \r\n"), std::string::npos);
}

TEST(SolveLogPane, AStepWhoseTechniqueIsNotInTheHierarchyRepeatsItsNumber) {
  PaneFixture f;
  // With no name to show, the step's number stands in the name column, and it serves as the
  // fallback sentence as well.
  Log(f.solver.m_stats, kTechUniqueRectangle3, {1}, {{1, 1}});
  f.pane.Update();
  EXPECT_EQ(PaneFixture::Rows(f.pane.StepLogList()), (std::vector<std::vector<std::string>>{{"1", "1", "1"}}));
}

TEST(SolveLogPane, LocalizingAgainRecaptionsTheColumnsWithoutAddingAny) {
  PaneFixture f;
  f.pane.Localize();
  f.pane.Localize();
  for (QTreeWidget* list : {f.pane.StatisticsList(), f.pane.StepLogList()}) EXPECT_EQ(list->columnCount(), 3);
  EXPECT_EQ(f.pane.StatisticsList()->headerItem()->text(2).toStdString(), "Number of Calls");
  EXPECT_EQ(f.pane.StepLogList()->headerItem()->text(2).toStdString(), "Description");
}

}  // namespace
