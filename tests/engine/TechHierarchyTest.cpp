/*
 * Checks the ordered table of solving techniques: how ids are bound to names and solver
 * operations, and how the table behaves when it is filled, swapped, extended, copied, renamed or
 * archived. Tests compare the ids in sequence with one expected list, then look at single names
 * and operations, because an entry keeps these three apart. The archive tests write through one
 * CArchive and read its bytes back through a second one into a new table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Archive.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/TechHierarchy.h"
#include "support/TestHost.h"

namespace {

// Position is part of the result, so comparing two such vectors checks the order too; names and
// operations need checks of their own.
std::vector<int> Ids(const CTechHierarchy& h) {
  std::vector<int> ids;
  for (const CTechnique& t : h.m_techniques) ids.push_back(t.m_nId);
  return ids;
}

// Positions count from 0 and ids from 1, so id 37 sits at position 26. Ids 29 and 30 are absent,
// which leaves 36 entries.
const std::vector<int> kStandard = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                    19, 20, 21, 22, 23, 24, 25, 26, 37, 38, 27, 28, 31, 32, 33, 34, 35, 36};

TEST(TechHierarchyTest, NewHierarchyAppliesNothing) {
  CTechHierarchy h;
  EXPECT_EQ(h.m_strName, "");
  EXPECT_EQ(h.m_bDefault, 0);
  for (const CTechnique& t : h.m_techniques) {
    EXPECT_EQ(t.m_nId, 0);
    EXPECT_EQ(t.m_strName, "None");
    EXPECT_TRUE(t.m_pOperation == &CBoardSolver::TechNone);
  }
  // A technique constructed on its own carries -1, so the 0 in the entries above is given by the
  // hierarchy.
  EXPECT_EQ(CTechnique().m_nId, -1);
}

TEST(TechHierarchyTest, StandardOrderPutsChainsBeforeRectanglesAndTheGuessLast) {
  CTechHierarchy h;
  EXPECT_TRUE(h.SetStandardHierarchy(1));
  EXPECT_EQ(h.m_strName, "Standard Hierarchy");
  EXPECT_EQ(h.m_bDefault, 1);
  EXPECT_EQ(Ids(h), kStandard);
  EXPECT_EQ(h.m_techniques[26].m_strName, "Remote Pairs");
  EXPECT_EQ(h.m_techniques[35].m_strName, "Brute Force Guess");
  EXPECT_TRUE(h.m_techniques[35].m_pOperation == &CBoardSolver::TechBruteForceGuess);
}

TEST(TechHierarchyTest, SetTechniqueBindsTheOperationOfItsId) {
  const std::vector<std::pair<int, TechOperation>> bound = {
      {1, &CBoardSolver::TechSingleInBox},
      {7, &CBoardSolver::TechNakedSingle},
      {10, &CBoardSolver::TechLockedType2InRow},
      {11, &CBoardSolver::TechLockedType2InColumn},
      {26, &CBoardSolver::TechNakedQuadInColumn},
      {27, &CBoardSolver::TechUniqueRectangle1},
      {28, &CBoardSolver::TechUniqueRectangle2},
      {31, &CBoardSolver::TechSingleColours1},
      {32, &CBoardSolver::TechSingleColours2},
      {33, &CBoardSolver::TechXWing},
      {34, &CBoardSolver::TechYWing},
      {35, &CBoardSolver::TechForcedChains},
      {36, &CBoardSolver::TechBruteForceGuess},
      {37, &CBoardSolver::TechRemotePairs},
      {38, &CBoardSolver::TechXYChains},
      {0, &CBoardSolver::TechNone},
      {29, &CBoardSolver::TechNone},
      {30, &CBoardSolver::TechNone},
  };
  for (const auto& [id, op] : bound) {
    CTechnique t;
    EXPECT_TRUE(t.SetTechnique(id));
    EXPECT_EQ(t.m_nId, id);
    EXPECT_TRUE(t.m_pOperation == op) << id;
    // The static lookup must agree with the bound member, because the technique tests call
    // OperationFor without building a CTechnique.
    EXPECT_TRUE(CTechnique::OperationFor(id) == op) << id;
    EXPECT_EQ(t.m_strName, LoadText(kStrTechniqueNameBase + id));
  }
}

TEST(TechHierarchyTest, UnnamedRectangleTypesKeepTheirNamesAndNeverApply) {
  CTechnique t;
  t.SetTechnique(29);
  EXPECT_EQ(t.m_strName, "Unique Rectangle Type III");
  t.SetTechnique(30);
  EXPECT_EQ(t.m_strName, "Unique Rectangle Type IV");
  EXPECT_TRUE(t.m_pOperation == &CBoardSolver::TechNone);
}

TEST(TechHierarchyTest, IdAbove38KeepsThePreviousOperation) {
  CTechnique t;
  t.SetTechnique(kTechXWing);
  t.SetTechnique(45);
  // The id is stored although the operation stays as it was, so the two fields do not change
  // together for such ids.
  EXPECT_EQ(t.m_nId, 45);
  EXPECT_TRUE(t.m_pOperation == &CBoardSolver::TechXWing);
}

TEST(TechHierarchyTest, SwapExchangesTwoEntries) {
  CTechHierarchy h;
  h.SetStandardHierarchy(0);
  EXPECT_TRUE(h.SwapTechniques(0, 35));
  EXPECT_EQ(h.m_techniques[0].m_nId, 36);
  EXPECT_EQ(h.m_techniques[0].m_strName, "Brute Force Guess");
  EXPECT_TRUE(h.m_techniques[0].m_pOperation == &CBoardSolver::TechBruteForceGuess);
  EXPECT_EQ(h.m_techniques[35].m_nId, 1);
  // Valid positions run from 0 to 35.
  EXPECT_FALSE(h.SwapTechniques(0, 36));
}

TEST(TechHierarchyTest, VersionTenUpgradeGivesTheStandardOrder) {
  // A version-10 hierarchy: the standard order without Remote Pairs and XY Chains, 34 entries.
  CTechHierarchy h;
  int pos = 0;
  for (int id : kStandard)
    if (id != 37 && id != 38) h.m_techniques[pos++].SetTechnique(id);
  ASSERT_EQ(pos, 34);

  // The arguments are the new id, the id it goes in front of and the last position to fill. Id 27
  // stands at position 26 here, so the entries at 26 to 33 move up by one, the guess lands at 34,
  // and 37 takes position 26. The second call then needs 35 as its last position.
  h.InsertTechnique(37, 27, 34);
  EXPECT_EQ(h.m_techniques[26].m_nId, 37);
  EXPECT_EQ(h.m_techniques[27].m_nId, 27);
  EXPECT_EQ(h.m_techniques[34].m_nId, 36);
  h.InsertTechnique(38, 27, 35);
  EXPECT_EQ(Ids(h), kStandard);
  EXPECT_TRUE(h.m_techniques[27].m_pOperation == &CBoardSolver::TechXYChains);
}

TEST(TechHierarchyTest, InsertReplacesOnlyWhenLastIsNotBeyondTheTarget) {
  CTechHierarchy h;
  h.SetStandardHierarchy(0);
  std::vector<int> expected = kStandard;
  // The last position, 1, lies before the target at 2, so nothing moves and the new id overwrites
  // id 3.
  h.InsertTechnique(29, 3, 1);  // id 3 sits at position 2
  expected[2] = 29;
  EXPECT_EQ(Ids(h), expected);
  h.InsertTechnique(30, 99, 35);  // no entry holds 99
  EXPECT_EQ(Ids(h), expected);
}

TEST(TechHierarchyTest, AssignmentCopiesNameFlagAndEntries) {
  CTechHierarchy a;
  a.SetStandardHierarchy(1);
  a.m_strName = "Mine";
  CTechHierarchy b;
  b = a;
  EXPECT_EQ(b.m_strName, "Mine");
  EXPECT_EQ(b.m_bDefault, 1);
  EXPECT_EQ(Ids(b), kStandard);
  EXPECT_TRUE(b.m_techniques[5].m_pOperation == &CBoardSolver::TechHiddenSingleInColumn);
}

TEST(TechHierarchyTest, NamesFollowTheLanguage) {
  CTechHierarchy h;
  h.SetStandardHierarchy(1);
  // The language object is shared by the whole program, so the test switches back to English
  // before it ends. Entries store their names as strings, hence the reload after both switches.
  CLanguage::GetLanguage()->SetLanguage("French");
  h.ReloadTechniqueNames();
  EXPECT_EQ(h.m_techniques[0].m_strName, LoadText(kStrTechniqueNameBase + 1));
  EXPECT_NE(h.m_techniques[0].m_strName, "Single in a Box");
  CLanguage::GetLanguage()->SetLanguage("English");
  h.ReloadTechniqueNames();
  EXPECT_EQ(h.m_techniques[0].m_strName, "Single in a Box");
}

TEST(TechHierarchyTest, SerializeWritesNameFlagAndIds) {
  CTechHierarchy h;
  h.SetStandardHierarchy(1);
  CArchive out;
  h.Serialize(out, CTechHierarchy::kEntries);
  // The record of the standard hierarchy: its name in 19 bytes, the flag and 36 ids.
  ASSERT_EQ(out.Bytes().size(), 167u);
  // One length byte comes before the 18 characters. With 4 bytes for the flag and 4 for an id, the
  // total is 19 + 4 + 144 = 167.
  EXPECT_EQ(out.Bytes()[0], 18);
  EXPECT_EQ(out.Bytes().substr(1, 18), "Standard Hierarchy");

  CArchive in(out.Bytes());
  CTechHierarchy loaded;
  loaded.Serialize(in, CTechHierarchy::kEntries);
  EXPECT_FALSE(in.IsFailed());
  // Being at the end without a failure shows that reading consumes exactly what writing produced.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.m_strName, "Standard Hierarchy");
  EXPECT_EQ(loaded.m_bDefault, 1);
  EXPECT_EQ(Ids(loaded), kStandard);
  // The record has no room for names or operations, so loading must derive both from the ids.
  EXPECT_EQ(loaded.m_techniques[35].m_strName, "Brute Force Guess");
  EXPECT_TRUE(loaded.m_techniques[35].m_pOperation == &CBoardSolver::TechBruteForceGuess);
}

TEST(TechHierarchyTest, SerializeOfAShortRecordLeavesTheRestAlone) {
  CTechHierarchy h;
  h.SetStandardHierarchy(0);
  CArchive out;
  // The record does not hold its number of entries, so reader and writer must pass the same count.
  h.Serialize(out, 34);
  EXPECT_EQ(out.Bytes().size(), 19u + 4 + 34 * 4);
  CArchive in(out.Bytes());
  CTechHierarchy loaded;
  loaded.Serialize(in, 34);
  EXPECT_EQ(loaded.m_techniques[33].m_nId, kStandard[33]);
  EXPECT_EQ(loaded.m_techniques[34].m_nId, 0);
  EXPECT_EQ(loaded.m_techniques[34].m_strName, "None");
}

TEST(TechHierarchyTest, DebugDumpWritesOneLinePerEntry) {
  CTechHierarchy h;
  h.SetStandardHierarchy(1);
  h.DebugDump();
  const auto& lines = TestHost().debugLines;
  // An exact count requires that no debug line was recorded before this dump.
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[0], "Tech Ndx 0 Tech Id 1  Tech Name Single in a Box \n");
  EXPECT_EQ(lines[27], "Tech Ndx 27 Tech Id 38  Tech Name XY Chains \n");
}

}  // namespace
