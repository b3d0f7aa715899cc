// Single colours: the colouring walk, the two types, and the booking of the two ids that share
// one search. Every fixture holds digit 1 only in the cells listed ("19" marks such a cell).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

std::vector<std::string> Rows(std::vector<std::pair<int, std::string>> rows) {
  std::vector<std::string> grid(9, ". . . . . . . . .");
  for (auto& [r, text] : rows) grid[r] = text;
  return grid;
}

// Links: row 0, column 1, row 4, column 4 and box 1 close a cycle of five, so colour 1 meets
// itself in box 1.
const std::vector<std::string> kOddCycle = Rows({
    {0, ". 19 . . . 19 . . ."},
    {1, ". . . . 19 . . . ."},
    {4, ". 19 . . 19 . . . ."},
});

// Row 0 starts at (5, 0); the colouring reaches (2, 2) through box 0 and (5, 5) through column 5.
// (2, 5) sees colour 2 in its row and colour 1 in its column.
const std::vector<std::string> kTypeI = Rows({
    {0, ". 19 . . . 19 . . ."},
    {2, ". . 19 . . . . . ."},
    {5, ". . 19 . . 19 . 19 ."},
    {8, ". . 19 . . . . . ."},
});

std::vector<std::vector<int>> Colours(const StepColours& g) {
  std::vector<std::vector<int>> grid(9, std::vector<int>(9));
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) grid[r][c] = g.grid[c][r];
  return grid;
}

TEST(SingleColours, TypeIRemovesTheDigitFromCellsThatSeeBothColours) {
  SolverFixture f;
  SetCandidateGrid(f, kTypeI);
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindSingleColours(step));
  const StepColours& g = step.colours;
  EXPECT_EQ(step.kind, kTechSingleColours1);
  EXPECT_EQ(g.type, kTechSingleColours1);
  EXPECT_EQ(g.digit, 1);
  const auto colours = Colours(g);
  EXPECT_EQ(colours[0][5], 1);  // the start
  EXPECT_EQ(colours[0][1], 2);
  EXPECT_EQ(colours[2][2], 1);
  EXPECT_EQ(colours[5][5], 2);
  EXPECT_EQ(colours[5][2], 0);
  EXPECT_EQ(colours[5][7], 0);
  ASSERT_EQ(g.remCount, 1);
  EXPECT_EQ(g.remColumns[0], 2);
  EXPECT_EQ(g.remRows[0], 5);
  EXPECT_EQ(g.remBits[0], DigitBit(1));
  EXPECT_EQ(CandidatesAt(f, 2, 5), MaskOf("9"));
  EXPECT_EQ(CandidatesAt(f, 7, 5), MaskOf("19"));
}

TEST(SingleColours, TypeIIRemovesTheDigitFromEveryCellOfTheColourThatSeesItself) {
  SolverFixture f;
  SetCandidateGrid(f, kOddCycle);
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindSingleColours(step));
  const StepColours& g = step.colours;
  EXPECT_EQ(step.kind, kTechSingleColours2);
  EXPECT_EQ(g.type, kTechSingleColours2);
  EXPECT_EQ(g.conflictingColour, 1);
  ASSERT_EQ(g.remCount, 3);
  // Rows top to bottom, each left to right.
  EXPECT_EQ(
      (std::vector<int>{g.remColumns[0], g.remRows[0], g.remColumns[1], g.remRows[1], g.remColumns[2], g.remRows[2]}),
      (std::vector<int>{5, 0, 4, 1, 1, 4}));
  for (auto [c, r] : {std::pair{5, 0}, {4, 1}, {1, 4}}) EXPECT_EQ(CandidatesAt(f, c, r), MaskOf("9"));
  for (auto [c, r] : {std::pair{1, 0}, {4, 4}}) EXPECT_EQ(CandidatesAt(f, c, r), MaskOf("19"));
}

TEST(SingleColours, TypeIIsAppliedWithoutLookingForTypeII) {
  // The odd cycle again, with (0, 3) coloured through box 3 and (0, 1) seeing colour 1 in its row
  // and colour 2 in its column; (2, 1) and (0, 6) keep rows and columns from linking.
  std::vector<std::string> rows = Rows({
      {0, ". 19 . . . 19 . . ."},
      {1, "19 . 19 . 19 . . . ."},
      {3, "19 . . . . . . . ."},
      {4, ". 19 . . 19 . . . ."},
      {6, "19 . . . . . . . ."},
  });
  SolverFixture f;
  SetCandidateGrid(f, rows);
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindSingleColours(step));
  EXPECT_EQ(step.colours.type, kTechSingleColours1);
  EXPECT_EQ(step.colours.conflictingColour, 0);
  ASSERT_EQ(step.colours.remCount, 1);
  EXPECT_EQ(step.colours.remColumns[0], 0);
  EXPECT_EQ(step.colours.remRows[0], 1);
  EXPECT_EQ(CandidatesAt(f, 5, 0), MaskOf("19"));
}

TEST(SingleColours, ARowWithThreeCellsStartsNothingButItsCellsCanBeColouredFromElsewhere) {
  SolverFixture f;
  SetCandidateGrid(f, Rows({{0, "1 . . . 1 . . . 1"}, {3, "1 . . . . 1 . . ."}}));
  CellGrid before;
  CopyCells(f.board->m_grid, before);
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindSingleColours(step));
  EXPECT_TRUE(ChangedCells(before, f.board->m_grid, 9).empty());
  // The last colouring started in row 3, from its right cell, and reached row 0 through column 0.
  const auto colours = Colours(step.colours);
  EXPECT_EQ(colours[3][5], 1);
  EXPECT_EQ(colours[3][0], 2);
  EXPECT_EQ(colours[0][0], 1);
  EXPECT_EQ(colours[0][4], 0);
  EXPECT_EQ(colours[0][8], 0);
}

TEST(SingleColours, AChainOfTwoCellsYieldsNothing) {
  SolverFixture f;
  SetCandidateGrid(f, Rows({{0, ". 1 1 . . . . . ."}}));
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindSingleColours(step));
  EXPECT_EQ(CandidatesAt(f, 1, 0), MaskOf("1"));
  EXPECT_EQ(CandidatesAt(f, 2, 0), MaskOf("1"));
}

TEST(SingleColours, EachIdBooksOnlyItsOwnType) {
  struct Case {
    const std::vector<std::string>* rows;
    TechOperation operation;
    int type;
    bool books;
    std::vector<int> cells;  // columns and rows counted from 1
  };
  const std::vector<Case> cases = {
      {&kTypeI, &CBoardSolver::TechSingleColours1, kTechSingleColours1, true, {3, 6}},
      {&kTypeI, &CBoardSolver::TechSingleColours2, kTechSingleColours1, false, {}},
      {&kOddCycle, &CBoardSolver::TechSingleColours1, kTechSingleColours2, false, {}},
      {&kOddCycle, &CBoardSolver::TechSingleColours2, kTechSingleColours2, true, {6, 1, 5, 2, 2, 5}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "step of type " << test.type << ", booked: " << test.books);
    SolverFixture f;
    SetCandidateGrid(f, *test.rows);
    CellGrid before;
    CopyCells(f.board->m_grid, before);
    CSolveStep step;
    CSolveStats stats;
    ASSERT_TRUE((f.solver.get()->*test.operation)(step, stats));
    EXPECT_FALSE(ChangedCells(before, f.board->m_grid, 9).empty());
    EXPECT_EQ(stats.m_nScore, test.books ? 24 : 0);
    EXPECT_EQ(stats.CountOf(kTechSingleColours1) + stats.CountOf(kTechSingleColours2), test.books ? 1 : 0);
    EXPECT_EQ(stats.CountOf(test.type), test.books ? 1 : 0);
    ASSERT_EQ(stats.m_nSteps, test.books ? 1 : 0);
    if (!test.books) continue;
    const CStepRecord& record = stats.m_records[0];
    EXPECT_EQ(record.techniqueId, test.type);
    EXPECT_EQ(record.digits[0], 1);
    std::vector<int> cells;
    for (int i = 0; i < record.cellCount; ++i) {
      cells.push_back(record.columns[i]);
      cells.push_back(record.rows[i]);
    }
    EXPECT_EQ(cells, test.cells);
  }
}

}  // namespace
