// Single colours: the colouring walk, the two types, and the booking of the two ids that share
// one search. Every fixture holds digit 1 only in the cells listed ("19" marks such a cell).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "TechniqueFixture.h"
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

// A pattern and, for one without a step, the colouring the search was left with ("" when that
// is not looked at).
struct ColourCase {
  TechniqueCase pattern;
  const char* colouring;
};
struct ColourCaseName {
  std::string operator()(const ::testing::TestParamInfo<ColourCase>& info) const { return info.param.pattern.name; }
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.pattern.name; }

// "=" first: every cell open and without candidates, then the pattern's cells.
const ColourCase kColourCases[] = {
    // kTypeI: r6c3 sees colour 2 in its row and colour 1 in its column; r6c8 keeps the digit.
    {{"TypeIRemovesTheDigitFromCellsThatSeeBothColours", kTechSingleColours1,
      "= r1c2=19 r1c6=19 r3c3=19 r6c3=19 r6c6=19 r6c8=19 r9c3=19", "1 at r1c6 r3c3 / r1c2 r6c6 type I | r6c3-1", 9, "",
      "r6c3=9 r6c8=19"},
     ""},
    // kOddCycle: colour 1 loses the digit, rows top to bottom, each left to right.
    {{"TypeIIRemovesTheDigitFromEveryCellOfTheColourThatSeesItself", kTechSingleColours2,
      "= r1c2=19 r1c6=19 r2c5=19 r5c2=19 r5c5=19",
      "1 at r1c6 r2c5 r5c2 / r1c2 r5c5 type II colour 1 sees itself | r1c6-1 r2c5-1 r5c2-1", 9, "",
      "r1c6=9 r2c5=9 r5c2=9 r1c2=19 r5c5=19"},
     ""},
    // The odd cycle again, with r4c1 coloured through box 4 and r2c1 seeing colour 1 in its row and
    // colour 2 in its column; r2c3 and r7c1 keep rows and columns from linking.
    {{"TypeIIsAppliedWithoutLookingForTypeII", kTechSingleColours1,
      "= r1c2=19 r1c6=19 r2c1=19 r2c3=19 r2c5=19 r4c1=19 r5c2=19 r5c5=19 r7c1=19",
      "1 at r1c6 r2c5 r5c2 / r1c2 r4c1 r5c5 type I | r2c1-1", 9, "", "r1c6=19"},
     ""},
    // The last colouring started in row 3, from its right cell, and reached row 0 through column 0.
    {{"ARowWithThreeCellsStartsNothingButItsCellsCanBeColouredFromElsewhere", kTechSingleColours1,
      "= r1c1=1 r1c5=1 r1c9=1 r4c1=1 r4c6=1", ""},
     "r1c1 r4c6 / r4c1"},
    {{"AChainOfTwoCellsYieldsNothing", kTechSingleColours1, "= r1c2=1 r1c3=1", "", 9, "", "r1c2=1 r1c3=1"}, ""},
};

// The step as the table gives it; a pattern without a step leaves the grid as it was.
class SingleColoursCase : public ::testing::TestWithParam<ColourCase> {};
TEST_P(SingleColoursCase, FindsItsStep) {
  const ColourCase& c = GetParam();
  ExpectCase(c.pattern);
  if (*c.pattern.expected != '\0') return;
  CTechniqueFixture fixture(c.pattern.size);
  fixture.Edit(c.pattern.edits);
  EXPECT_FALSE(fixture.Apply(c.pattern.techniqueId));
  EXPECT_TRUE(ChangedCells(fixture.m_before, fixture.board().m_grid, fixture.size()).empty());
  if (*c.colouring != '\0') {
    EXPECT_EQ(ColouringText(fixture.m_step->colours, 9), c.colouring);
  }
}
INSTANTIATE_TEST_SUITE_P(SingleColours, SingleColoursCase, ::testing::ValuesIn(kColourCases), ColourCaseName());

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
