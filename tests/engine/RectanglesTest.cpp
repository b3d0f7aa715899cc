// Unique rectangles: the corners, the two types, the walk that finds them, and the booking of the
// two ids that share one search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

std::vector<std::string> Rows(std::vector<std::string> top, int n = 9) {
  const std::string inert = n == 9 ? ". . . . . . . . ." : ". . . . . . . . . . . . . . . .";
  while (static_cast<int>(top.size()) < n) top.push_back(inert);
  return top;
}

// Type I: the one corner with more than the pair loses the pair. "=" first: every cell open and
// without candidates, then the rectangle's corners.
const TechniqueCase kTypeICases[] = {
    {"DInTwoBoxesOfOneBand", kTechUniqueRectangle1, "= r1c1=12 r1c4=12 r2c1=12 r2c4=123",
     "12 at r1c1 r2c1 r1c4 r2c4 | r2c4-12"},
    {"B", kTechUniqueRectangle1, "= r1c1=12 r1c4=124 r2c1=12 r2c4=12", "12 at r1c1 r2c1 r1c4 r2c4 | r1c4-12"},
    {"C", kTechUniqueRectangle1, "= r1c1=12 r1c4=12 r2c1=125 r2c4=12", "12 at r1c1 r2c1 r1c4 r2c4 | r2c1-12"},
    {"TwoBoxesOfOneStack", kTechUniqueRectangle1, "= r1c1=12 r1c2=12 r4c1=12 r4c2=1259",
     "12 at r1c1 r4c1 r1c2 r4c2 | r4c2-12"},
};

// The step as the table gives it, and the target keeps exactly what it held beside the pair.
void ExpectTypeICase(const TechniqueCase& c) {
  ExpectCase(c);
  CTechniqueFixture fixture(c.size);
  fixture.Edit(c.edits);
  ASSERT_TRUE(fixture.Apply(c.techniqueId));
  const StepRectangle& g = fixture.m_step->rectangle;
  const int before = fixture.m_before[g.targetColumn][g.targetRow].candidates;
  const CBoardCell& target = fixture.cell(g.targetColumn, g.targetRow);
  EXPECT_EQ(target.candidates, before & ~g.pairMask);
  EXPECT_EQ(target.count, std::popcount(static_cast<unsigned>(before & ~g.pairMask)));
}

class TypeICase : public ::testing::TestWithParam<TechniqueCase> {};
TEST_P(TypeICase, FindsItsStep) { ExpectTypeICase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(UniqueRectangle, TypeICase, ::testing::ValuesIn(kTypeICases), TechniqueCaseName());

TEST(UniqueRectangle, CornersAreStoredInTheOrderACBDOfTheirColumnsAndRows) {
  SolverFixture f;
  SetCandidateGrid(f, Rows({". 12 . . 12 . . . .", ". . . . . . . . .", ". 12 . . 123 . . . ."}));
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindUniqueRectangle(step));
  const StepRectangle& g = step.rectangle;
  EXPECT_EQ(std::vector<int>(g.type1Columns, g.type1Columns + 4), (std::vector<int>{1, 1, 4, 4}));
  EXPECT_EQ(std::vector<int>(g.type1Rows, g.type1Rows + 4), (std::vector<int>{0, 2, 0, 2}));
}

TEST(UniqueRectangle, CornersInFourBoxesAreNoStep) {
  SolverFixture f;
  SetCandidateGrid(f, Rows({"12 . . 12 . . . . .", ". . . . . . . . .", ". . . . . . . . .", "12 . . 123 . . . . ."}));
  CellGrid before;
  CopyCells(f.board->m_grid, before);
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindUniqueRectangle(step));
  EXPECT_TRUE(ChangedCells(before, f.board->m_grid, 9).empty());
}

// Type II: the two corners with the pair and one extra digit take that digit from the rest of
// their line; cells of their box keep it.
const TechniqueCase kTypeIICases[] = {
    {"InAColumnRemovesTheExtraDigitFromThatColumnOnly", kTechUniqueRectangle2,
     "= r1c1=12 r1c4=123 r2c1=12 r2c4=123 r2c5=36 r5c4=34 r8c4=357 r9c4=12",
     "+3 at r1c1 r2c1 r1c4 r2c4 | r5c4-3 r8c4-3", 9, "", "r5c4=4 r8c4=57 r2c5=36"},
    {"InARowWalksTheRowLeftToRight", kTechUniqueRectangle2,
     "= r1c1=12 r1c4=12 r2c1=124 r2c2=46 r2c4=124 r2c6=45 r2c9=14", "+4 at r1c1 r2c1 r1c4 r2c4 | r2c2-4 r2c6-4 r2c9-4",
     9, "", "r2c9=1"},
    {"OnSixteenBySixteenListsAllFourteenCells", kTechUniqueRectangle2, "= c5=35 r1c1=12 r1c5=123 r2c1=12 r2c5=123",
     "+3 at r1c1 r2c1 r1c5 r2c5 | r3c5-3 r4c5-3 r5c5-3 r6c5-3 r7c5-3 r8c5-3 r9c5-3 r10c5-3 r11c5-3 r12c5-3 r13c5-3 "
     "r14c5-3 r15c5-3 r16c5-3",
     16, "",
     "r3c5=5 r4c5=5 r5c5=5 r6c5=5 r7c5=5 r8c5=5 r9c5=5 r10c5=5 r11c5=5 r12c5=5 r13c5=5 r14c5=5 r15c5=5 r16c5=5"},
    // A type II that removes nothing is no step; the search settled on type II before it found
    // nothing to remove.
    {"ExtraCornersOnADiagonal", kTechUniqueRectangle2, "= r1c1=12 r1c4=123 r2c1=123 r2c4=12 r2c9=3", ""},
    {"ExtraCornersWithDifferentMasks", kTechUniqueRectangle2, "= r1c1=12 r1c4=123 r2c1=12 r2c4=124 r3c4=34", ""},
    {"ExtraCornersWithFourCandidates", kTechUniqueRectangle2, "= r1c1=12 r1c4=1234 r2c1=12 r2c4=1234 r3c4=3", ""},
    {"NothingElseInTheLine", kTechUniqueRectangle2, "= r1c1=12 r1c4=123 r2c1=12 r2c4=123", ""},
    // The walk goes on past such a type II and still finds a later rectangle.
    {"AfterATypeIIThatRemovesNothingTheWalkGoesOn", kTechUniqueRectangle1,
     "= r1c1=12 r1c4=123 r2c1=12 r2c4=123 r4c6=56 r4c7=56 r5c6=56 r5c7=567", "56 at r4c6 r5c6 r4c7 r5c7 | r5c7-56"},
};

// The step as the table gives it; a type II that removes nothing leaves the grid as it was.
void ExpectTypeIICase(const TechniqueCase& c) {
  ExpectCase(c);
  CTechniqueFixture fixture(c.size);
  fixture.Edit(c.edits);
  if (*c.expected != '\0') {
    // The record of a type II lists every cell that lost the extra digit.
    if (c.techniqueId != kTechUniqueRectangle2) return;
    ASSERT_TRUE(fixture.Apply(c.techniqueId));
    const StepRectangle& g = fixture.m_step->rectangle;
    const CStepRecord& record = fixture.m_stats->m_records[0];
    ASSERT_EQ(record.cellCount, g.remCount);
    for (int i = 0; i < g.remCount; ++i) {
      EXPECT_EQ(record.columns[i], g.remColumns[i] + 1);
      EXPECT_EQ(record.rows[i], g.remRows[i] + 1);
    }
    return;
  }
  EXPECT_FALSE(fixture.Apply(c.techniqueId));
  EXPECT_TRUE(ChangedCells(fixture.m_before, fixture.board().m_grid, fixture.size()).empty());
  EXPECT_EQ(fixture.m_step->kind, kTechUniqueRectangle2);
}

class TypeIICase : public ::testing::TestWithParam<TechniqueCase> {};
TEST_P(TypeIICase, FindsItsStep) { ExpectTypeIICase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(UniqueRectangleII, TypeIICase, ::testing::ValuesIn(kTypeIICases), TechniqueCaseName());

TEST(UniqueRectangle, AFourthCornerWithoutThePairGivesTheSecondCornerUp) {
  // Rows 0 and 2 form a rectangle; row 1's fourth corner lacks digit 2. When that corner is open
  // the walk gives B up and meets the rectangle only later, from the start cell (3, 0); when it
  // holds a value, row 2 is tried from the start cell (0, 0).
  const std::vector<std::string> open = Rows({"12 . . 12 . . . . .", "12 . . 13 . . . . .", "12 . . 123 . . . . ."});
  const std::vector<std::string> placed = Rows({"12 . . 12 . . . . .", "12 . . =3 . . . . .", "12 . . 123 . . . . ."});
  const std::vector<std::pair<const std::vector<std::string>*, std::vector<int>>> cases = {
      {&open, {3, 3, 0, 0}},
      {&placed, {0, 0, 3, 3}},
  };
  for (const auto& [rows, cornerColumns] : cases) {
    SolverFixture f;
    SetCandidateGrid(f, *rows);
    CSolveStep step;
    ASSERT_TRUE(f.solver->FindUniqueRectangle(step));
    EXPECT_EQ(step.kind, kTechUniqueRectangle1);
    EXPECT_EQ(std::vector<int>(step.rectangle.type1Columns, step.rectangle.type1Columns + 4), cornerColumns);
    EXPECT_EQ(CandidatesAt(f, 3, 2), MaskOf("3"));
  }
}

TEST(UniqueRectangle, EachIdBooksOnlyItsOwnType) {
  const std::vector<std::string> typeI = Rows({"12 . . 12 . . . . .", "12 . . 123 . . . . ."});
  const std::vector<std::string> typeII = Rows({"12 . . 123 . . . . .", "12 . . 123 . . . . .", ". . . 35 . . . . ."});
  struct Case {
    const std::vector<std::string>* rows;
    TechOperation operation;
    bool books;
    int id;
  };
  const std::vector<Case> cases = {
      {&typeI, &CBoardSolver::TechUniqueRectangle1, true, kTechUniqueRectangle1},
      {&typeI, &CBoardSolver::TechUniqueRectangle2, false, kTechUniqueRectangle1},
      {&typeII, &CBoardSolver::TechUniqueRectangle1, false, kTechUniqueRectangle2},
      {&typeII, &CBoardSolver::TechUniqueRectangle2, true, kTechUniqueRectangle2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "step of type " << test.id << ", booked: " << test.books);
    SolverFixture f;
    SetCandidateGrid(f, *test.rows);
    CellGrid before;
    CopyCells(f.board->m_grid, before);
    CSolveStep step;
    CSolveStats stats;
    ASSERT_TRUE((f.solver.get()->*test.operation)(step, stats));
    EXPECT_FALSE(ChangedCells(before, f.board->m_grid, 9).empty());
    EXPECT_EQ(stats.m_nScore, test.books ? 16 : 0);
    EXPECT_EQ(stats.CountOf(kTechUniqueRectangle1) + stats.CountOf(kTechUniqueRectangle2), test.books ? 1 : 0);
    EXPECT_EQ(stats.CountOf(test.id), test.books ? 1 : 0);
    ASSERT_EQ(stats.m_nSteps, test.books ? 1 : 0);
    if (!test.books) continue;
    const CStepRecord& record = stats.m_records[0];
    EXPECT_EQ(record.techniqueId, test.id);
    if (test.id == kTechUniqueRectangle1) {
      EXPECT_EQ(record.digits[0], 1);
      EXPECT_EQ(record.digits[1], 2);
      ASSERT_EQ(record.cellCount, 1);
      EXPECT_EQ(record.columns[0], 4);
      EXPECT_EQ(record.rows[0], 2);
    } else {
      EXPECT_EQ(record.digits[0], 3);
      EXPECT_EQ(record.digits[1], 0);
      ASSERT_EQ(record.cellCount, 1);
      EXPECT_EQ(record.columns[0], 4);
      EXPECT_EQ(record.rows[0], 3);
    }
  }
}

TEST(UniqueRectangle, OnABoardWithTwoSolutionsTheRectangleRemovesBothOfThem) {
  // The two solutions differ only in the rectangle (0, 0) (2, 0) (0, 3) (2, 3) of 3 and 4; the
  // corner (2, 3) also lists 1. Type I assumes one solution and takes 3 and 4 from that corner,
  // though each solution has one of them there: what is left solves neither.
  const std::string board = ".5.617892987523146162894753.9..652787254386196.827943554978236123.946587876351924";
  SolverFixture f;
  f.Load(board);
  ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  ASSERT_EQ(f.solver->m_nSolutions, 2);
  const int first = f.solver->m_solutions[0][2][3].value;
  const int second = f.solver->m_solutions[1][2][3].value;
  EXPECT_EQ(DigitBit(first) | DigitBit(second), MaskOf("34"));

  f.Load(board);
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindUniqueRectangle(step));
  EXPECT_EQ(step.kind, kTechUniqueRectangle1);
  EXPECT_EQ((std::pair{step.rectangle.targetColumn, step.rectangle.targetRow}), (std::pair{2, 3}));
  EXPECT_EQ(step.rectangle.pairMask, MaskOf("34"));
  EXPECT_EQ(CandidatesAt(f, 2, 3) & MaskOf("34"), 0);
  EXPECT_NE(CandidatesAt(f, 2, 3), 0);
}

}  // namespace
