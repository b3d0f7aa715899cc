// The singles: which cell each search fills first. Cross-hatching (ids 1 to 3) reads placed values
// only, so its fixtures are clues; the hidden and naked singles read candidates, so theirs are
// candidate edits on an otherwise empty board.

#include <gtest/gtest.h>

#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

// Row 1 lacks 1 and 2 in two cells whose columns both lack them; the box of r1c5 holds a 1 (r2c4)
// and row 3 holds one too, so r1c1 is the only place for 1 in box 0.
constexpr const char* kRowOfTwo =
    ".345.6789"
    "...1....."
    "......1.."
    "........."
    "........."
    "........."
    "........."
    "........."
    ".........";

// Box 0 lacks 5 and 7. The 5 in column 1 leaves r2c2 for 5, the 7 in row 2 leaves r1c1 for 7; box 1
// has a single too (1 at r2c4). The lowest box and, within it, the lowest digit come first.
constexpr const char* kTwoSinglesInBox =
    ".12......"
    "3.4..7..."
    "689....1."
    "........."
    "........."
    "5...1...."
    "........."
    "........."
    ".........";

// Column 1 lacks 8 and 9 in r1c1 and r2c1; row 1 holds 8.
constexpr const char* kColumnOfTwo =
    ".....8..."
    "........."
    "1........"
    "2........"
    "3........"
    "4........"
    "5........"
    "6........"
    "7........";

const TechniqueCase kSinglesCases[] = {
    {"SingleInRowCountsCellsWhoseBoxHoldsTheDigit", kTechSingleInRow, "", "", 9, kRowOfTwo},
    {"SingleInBoxPlacesWhereTheRowSearchCannot", kTechSingleInBox, "", "r1c1=1 box 0 at r1c1", 9, kRowOfTwo},
    {"SingleInBoxLowestBoxThenLowestDigit", kTechSingleInBox, "", "r2c2=5 box 0 at r1c1", 9, kTwoSinglesInBox},
    {"SingleInColumn", kTechSingleInColumn, "", "r2c1=8", 9, kColumnOfTwo},
    {"SingleInBoxOnSixteen", kTechSingleInBox, "r2c5:1 r3c9:1 r4c13:1 r5c2:1 r9c3:1 r13c4:1", "r1c1=1 box 0 at r1c1",
     16},
    {"SingleInRowNeedsValues", kTechSingleInRow, "b1-5 r2c3+5", ""},

    {"HiddenSingleInBoxLowestDigitFirst", kTechHiddenSingleInBox, "b1-57 r2c3+5 r3c1+7", "r2c3=5 box 0 at r1c1"},
    {"HiddenSingleInBoxOnSixteen", kTechHiddenSingleInBox, "b6-G r7c6+G", "r7c6=G box 5 at r5c5", 16},
    {"HiddenSingleInRow", kTechHiddenSingleInRow, "r4-9 r4c8+9", "r4c8=9"},
    {"HiddenSingleInRowTopRowFirst", kTechHiddenSingleInRow, "r6-1 r6c2+1 r3-8 r3c9+8", "r3c9=8"},
    {"HiddenSingleInColumn", kTechHiddenSingleInColumn, "c2-4 r9c2+4", "r9c2=4"},
    {"HiddenSingleNeedsOneCell", kTechHiddenSingleInBox, "b1-5 r2c3+5 r1c1+5", ""},

    {"NakedSingleLeftmostColumnFirst", kTechNakedSingle, "r1c2=3 r9c1=7", "r9c1=7"},
    {"NakedSingleTopmostInItsColumn", kTechNakedSingle, "r7c4=2 r3c4=6 b5-1 r5c5+1", "r3c4=6"},
    {"NakedSingleOnSixteen", kTechNakedSingle, "r16c16=G r1c16=A", "r1c16=A", 16},
    {"NakedSingleNone", kTechNakedSingle, "r1c1=12", ""},
};

class SinglesCase : public ::testing::TestWithParam<TechniqueCase> {};

TEST_P(SinglesCase, FindsItsStep) { ExpectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Singles, SinglesCase, ::testing::ValuesIn(kSinglesCases), TechniqueCaseName());

// A placement takes the digit out of every peer and leaves the cell with it as its only candidate.
TEST(Singles, PlacementClearsThePeers) {
  CTechniqueFixture fixture(9);
  fixture.Edit("b1-5 r2c3+5");
  ASSERT_TRUE(fixture.Apply(kTechHiddenSingleInBox));
  const CBoardCell& placed = fixture.cell(2, 1);
  EXPECT_EQ(placed.value, 5);
  EXPECT_EQ(placed.state, kStatePlaced);
  EXPECT_EQ(placed.candidates, DigitBit(5));
  EXPECT_EQ(placed.count, 1);
  for (int i = 0; i < 9; ++i) {
    if (i != 1) {
      EXPECT_FALSE(fixture.cell(2, i).candidates & DigitBit(5)) << "column, row " << i;
    }
    if (i != 2) {
      EXPECT_FALSE(fixture.cell(i, 1).candidates & DigitBit(5)) << "row, column " << i;
    }
  }
  const CStepRecord& record = fixture.m_stats->m_records[0];
  EXPECT_EQ(record.digits[0], 5);
  EXPECT_EQ(record.cellCount, 1);
  EXPECT_EQ(record.columns[0], 3);
  EXPECT_EQ(record.rows[0], 2);
  EXPECT_EQ(fixture.m_stats->m_nScore, 3);
}

// Each single books its own score: 1 for cross-hatching, 3 for hidden singles, 5 for the naked one.
TEST(Singles, Scores) {
  const struct {
    int id;
    const char* clues;
    const char* edits;
    int score;
  } cases[] = {
      {kTechSingleInColumn, kColumnOfTwo, "", 1},
      {kTechHiddenSingleInColumn, "", "c2-4 r9c2+4", 3},
      {kTechNakedSingle, "", "r1c1=1", 5},
  };
  for (const auto& c : cases) {
    CTechniqueFixture fixture(9);
    if (*c.clues != '\0') fixture.SetClues(c.clues);
    fixture.Edit(c.edits);
    ASSERT_TRUE(fixture.Apply(c.id)) << c.id;
    EXPECT_EQ(fixture.m_stats->m_nScore, c.score) << c.id;
    EXPECT_EQ(fixture.m_stats->CountOf(c.id), 1) << c.id;
  }
}

}  // namespace
