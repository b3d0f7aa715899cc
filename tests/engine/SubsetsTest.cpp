// Naked and hidden subsets: the pattern of each family in boxes, rows and columns, which start cell
// a member takes first, and the shapes that are not subsets.

#include <gtest/gtest.h>

#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

const TechniqueCase kNakedPairCases[] = {
    {"InBox", kTechNakedPairInBox, "r1c1=12 r2c2=12",
     "12 at r1c1 r2c2 | r2c1-12 r3c1-12 r1c2-12 r3c2-12 r1c3-12 r2c3-12 r3c3-12"},
    // The box is walked column by column: r3c1 starts before r1c2.
    {"InBoxFirstStartCellByColumns", kTechNakedPairInBox, "r3c1=56 r1c3=56 r1c2=12 r2c2=12",
     "56 at r3c1 r1c3 | r1c1-56 r2c1-56 r3c2-56 r2c3-56 r3c3-56"},
    {"InBoxWithNothingToRemoveGoesOn", kTechNakedPairInBox, "b1-12 r1c1=12 r2c2=12 r4c4=34 r6c6=34",
     "34 at r4c4 r6c6 | r5c4-34 r6c4-34 r4c5-34 r5c5-34 r6c5-34 r4c6-34 r5c6-34"},
    {"ThreeEqualCellsAreNoPair", kTechNakedPairInBox, "r1c1=12 r2c2=12 r3c3=12", ""},
    {"InRowTopRowFirst", kTechNakedPairInRow, "r2c3=89 r2c7=89 r1c5=12 r1c9=12",
     "12 at r1c5 r1c9 | r1c1-12 r1c2-12 r1c3-12 r1c4-12 r1c6-12 r1c7-12 r1c8-12"},
    {"InColumn", kTechNakedPairInColumn, "r4c2=45 r8c2=45",
     "45 at r4c2 r8c2 | r1c2-45 r2c2-45 r3c2-45 r5c2-45 r6c2-45 r7c2-45 r9c2-45"},
    // Fourteen cells lose candidates: more than nine.
    {"InBoxOnSixteen", kTechNakedPairInBox, "r1c1=FG r4c4=FG",
     "FG at r1c1 r4c4 | r2c1-FG r3c1-FG r4c1-FG r1c2-FG r2c2-FG r3c2-FG r4c2-FG r1c3-FG r2c3-FG r3c3-FG r4c3-FG "
     "r1c4-FG r2c4-FG r3c4-FG",
     16},
};

const TechniqueCase kHiddenPairCases[] = {
    {"InBox", kTechHiddenPairInBox, "b1-12 r1c2+12 r3c3+12", "12 at r1c2 r3c3 | r1c2-3456789 r3c3-3456789"},
    {"CellsWithNothingElseAreNoStep", kTechHiddenPairInBox, "b1-12 r1c2=12 r3c3=12", ""},
    // Box start cells go row by row: r1c3 (with 3 and 4) comes before r2c1 (with 1 and 2).
    {"InBoxFirstStartCellByRows", kTechHiddenPairInBox, "b1-1234 r2c1+12 r3c1+12 r1c3+34 r3c3+34",
     "34 at r1c3 r3c3 | r1c3-56789 r3c3-56789"},
    {"DigitInAThirdCellIsNoPair", kTechHiddenPairInBox, "b1-12 r1c2+12 r3c3+12 r2c2+1", ""},
    {"InRow", kTechHiddenPairInRow, "r5-67 r5c2+67 r5c8+67", "67 at r5c2 r5c8 | r5c2-1234589 r5c8-1234589"},
    {"InColumn", kTechHiddenPairInColumn, "c9-89 r2c9+89 r7c9+89", "89 at r2c9 r7c9 | r2c9-1234567 r7c9-1234567"},
    {"InColumnOnSixteen", kTechHiddenPairInColumn, "c16-AG r3c16+AG r14c16+AG",
     "AG at r3c16 r14c16 | r3c16-123456789BCDEF r14c16-123456789BCDEF", 16},
};

const TechniqueCase kNakedTripleCases[] = {
    {"ThreePartCells", kTechNakedTripleInBox, "r1c1=12 r2c2=23 r3c3=13",
     "123 at r1c1 r2c2 r3c3 | r2c1-123 r3c1-123 r1c2-123 r3c2-123 r1c3-123 r2c3-123"},
    {"TwoFullCellsAndAPart", kTechNakedTripleInBox, "r1c1=123 r1c2=123 r1c3=12",
     "123 at r1c1 r1c2 r1c3 | r2c1-123 r3c1-123 r2c2-123 r3c2-123 r2c3-123 r3c3-123"},
    {"FullPairAndStrangerAreNoTriple", kTechNakedTripleInBox, "r1c1=123 r2c2=12 r3c3=45", ""},
    // r1c1 completes to 123 with r2c1 only, which fails; its completion to 124 is never tried, and
    // r3c1 later finds 567.
    {"TwoCandidateStartTakesItsFirstCompletionOnly", kTechNakedTripleInBox,
     "r1c1=12 r2c1=13 r3c1=56 r2c2=67 r3c2=57 r1c3=24 r2c3=14", "567 at r3c1 r2c2 r3c2 | r1c2-567 r3c3-567"},
    {"InRowFullCellFirst", kTechNakedTripleInRow, "r9c1=48 r9c5=48 r9c9=148",
     "148 at r9c9 r9c1 r9c5 | r9c2-148 r9c3-148 r9c4-148 r9c6-148 r9c7-148 r9c8-148"},
    {"InColumn", kTechNakedTripleInColumn, "r1c5=79 r5c5=39 r9c5=37",
     "379 at r1c5 r5c5 r9c5 | r2c5-379 r3c5-379 r4c5-379 r6c5-379 r7c5-379 r8c5-379"},
    {"InBoxOnSixteen", kTechNakedTripleInBox, "r1c1=AB r2c2=BC r3c3=AC",
     "ABC at r1c1 r2c2 r3c3 | r2c1-ABC r3c1-ABC r4c1-ABC r1c2-ABC r3c2-ABC r4c2-ABC r1c3-ABC r2c3-ABC r4c3-ABC "
     "r1c4-ABC r2c4-ABC r3c4-ABC r4c4-ABC",
     16},
};

const TechniqueCase kHiddenTripleCases[] = {
    {"InBox", kTechHiddenTripleInBox, "b1-123 r1c1=1234 r2c2=1256 r3c3=2389",
     "123 at r1c1 r2c2 r3c3 | r1c1-4 r2c2-56 r3c3-89"},
    {"CellsOfTwoOrThreeCandidatesStartNothing", kTechHiddenTripleInBox, "b1-123 r1c1=123 r2c2=125 r3c3=236", ""},
    // With four digits a<b<c<e the triples go (a,b,c), (a,c,e), (a,b,e): 134 comes before 124.
    {"TriplesOfFourInTheirOrder", kTechHiddenTripleInBox, "b1-1234 r1c1=1234 r2c2=145 r3c3=2346",
     "134 at r1c1 r2c2 r3c3 | r1c1-2 r2c2-5 r3c3-26"},
    {"CellWithOneOfTheDigitsSpoilsIt", kTechHiddenTripleInBox, "b1-123 r1c1=1234 r2c2=1256 r3c3=2389 r2c1+3", ""},
    {"InRow", kTechHiddenTripleInRow, "r6-789 r6c2=1789 r6c5=378 r6c8=89", "789 at r6c2 r6c5 r6c8 | r6c2-1 r6c5-3"},
    // The column member takes its start cells row by row: r1c2 comes before r3c1.
    {"InColumnStartCellsByRows", kTechHiddenTripleInColumn,
     "c1-123 r3c1=1234 r5c1=125 r7c1=236 c2-456 r1c2=4567 r4c2=458 r8c2=569",
     "456 at r1c2 r4c2 r8c2 | r1c2-7 r4c2-8 r8c2-9"},
    {"InBoxOnSixteen", kTechHiddenTripleInBox, "b1-123 r1c1=12345 r2c2=12G r4c4=23F",
     "123 at r1c1 r2c2 r4c4 | r1c1-45 r2c2-G r4c4-F", 16},
    {"FiveCandidateStart", kTechHiddenTripleInRow, "r1-345 r1c1=12345 r1c4=345 r1c9=45",
     "345 at r1c1 r1c4 r1c9 | r1c1-12"},
};

const TechniqueCase kNakedQuadCases[] = {
    {"FullCellAndThreePairs", kTechNakedQuadInBox, "r1c1=1234 r2c2=12 r3c3=34 r1c3=23",
     "1234 at r1c1 r2c2 r1c3 r3c3 | r2c1-1234 r3c1-1234 r1c2-1234 r3c2-1234 r2c3-1234"},
    {"ChainOfPairsIsNoQuad", kTechNakedQuadInBox, "r1c1=12 r2c2=23 r3c3=34 r1c3=14", ""},
    {"InRowFullPairTriples", kTechNakedQuadInRow, "r4c1=5678 r4c3=567 r4c6=78 r4c9=568",
     "5678 at r4c1 r4c6 r4c3 r4c9 | r4c2-5678 r4c4-5678 r4c5-5678 r4c7-5678 r4c8-5678"},
    {"InColumnTwoFullTwoPairs", kTechNakedQuadInColumn, "r1c9=1289 r3c9=1289 r6c9=12 r9c9=89",
     "1289 at r1c9 r3c9 r6c9 r9c9 | r2c9-1289 r4c9-1289 r5c9-1289 r7c9-1289 r8c9-1289"},
    {"FiveCellsAreNoQuad", kTechNakedQuadInBox, "r1c1=1234 r2c2=12 r3c3=34 r1c3=23 r2c1=14", ""},
    {"InBoxOnSixteen", kTechNakedQuadInBox, "r1c1=1234 r2c2=1234 r3c3=12 r4c4=234",
     "1234 at r1c1 r2c2 r3c3 r4c4 | r2c1-1234 r3c1-1234 r4c1-1234 r1c2-1234 r3c2-1234 r4c2-1234 r1c3-1234 "
     "r2c3-1234 r4c3-1234 r1c4-1234 r2c4-1234 r3c4-1234",
     16},
};

class NakedPairCase : public ::testing::TestWithParam<TechniqueCase> {};
class HiddenPairCase : public ::testing::TestWithParam<TechniqueCase> {};
class NakedTripleCase : public ::testing::TestWithParam<TechniqueCase> {};
class HiddenTripleCase : public ::testing::TestWithParam<TechniqueCase> {};
class NakedQuadCase : public ::testing::TestWithParam<TechniqueCase> {};

TEST_P(NakedPairCase, FindsItsStep) { ExpectCase(GetParam()); }
TEST_P(HiddenPairCase, FindsItsStep) { ExpectCase(GetParam()); }
TEST_P(NakedTripleCase, FindsItsStep) { ExpectCase(GetParam()); }
TEST_P(HiddenTripleCase, FindsItsStep) { ExpectCase(GetParam()); }
TEST_P(NakedQuadCase, FindsItsStep) { ExpectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Subsets, NakedPairCase, ::testing::ValuesIn(kNakedPairCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(Subsets, HiddenPairCase, ::testing::ValuesIn(kHiddenPairCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(Subsets, NakedTripleCase, ::testing::ValuesIn(kNakedTripleCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(Subsets, HiddenTripleCase, ::testing::ValuesIn(kHiddenTripleCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(Subsets, NakedQuadCase, ::testing::ValuesIn(kNakedQuadCases), TechniqueCaseName());

// One pattern seen by the three members of a family: each finds it in its own unit, or not at all.
TEST(Subsets, MembersLookOnlyAtTheirUnit) {
  const struct {
    int id;
    bool finds;
  } members[] = {
      {kTechNakedPairInBox, false},  {kTechNakedPairInRow, true},  {kTechNakedPairInColumn, false},
      {kTechHiddenPairInBox, false}, {kTechHiddenPairInRow, true}, {kTechHiddenPairInColumn, false},
  };
  for (const auto& m : members) {
    CTechniqueFixture fixture(9);
    // Two cells of row 5 in different boxes and columns.
    fixture.Edit(m.id <= kTechNakedPairInColumn ? "r5c2=67 r5c8=67" : "r5-67 r5c2+67 r5c8+67");
    EXPECT_EQ(fixture.Apply(m.id), m.finds) << m.id << ": " << fixture.Describe();
    EXPECT_EQ(fixture.Check(), "") << m.id;
  }
}

// The record of a hidden pair lists its two cells, also the one that lost nothing; the others list
// the cells that lost candidates.
TEST(Subsets, RecordsTheirDigitsAndCells) {
  CTechniqueFixture fixture(9);
  fixture.Edit("b1-12 r1c2=12 r3c3+12");
  ASSERT_TRUE(fixture.Apply(kTechHiddenPairInBox));
  const CStepRecord& record = fixture.m_stats->m_records[0];
  EXPECT_EQ(record.techniqueId, kTechHiddenPairInBox);
  EXPECT_EQ(record.digits[0], 1);
  EXPECT_EQ(record.digits[1], 2);
  EXPECT_EQ(record.digits[2], 0);
  ASSERT_EQ(record.cellCount, 2);
  EXPECT_EQ(record.columns[0], 2);
  EXPECT_EQ(record.rows[0], 1);
  EXPECT_EQ(record.columns[1], 3);
  EXPECT_EQ(record.rows[1], 3);
  EXPECT_EQ(fixture.m_step->hiddenPair.removedMasks[0], 0);
  EXPECT_EQ(fixture.m_stats->m_nScore, 5);
}

}  // namespace
