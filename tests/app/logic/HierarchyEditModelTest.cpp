/*
 * Exercises the model that edits a table of technique rankings, starting from a solver that holds
 * one standard ranking. The fixture loads that solver and adds a second ranking, so each test
 * begins with the new one shown in slot 1 and the read-only one in slot 0. Tests then select rows,
 * call an edit and compare the technique order, the selection and the returned result, which is
 * false for a refused move. Store is the step that carries the edited table back to the solver.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/logic/HierarchyEditModel.h"
#include "engine/BoardSolver.h"

namespace {

// Reduces a ranking to its technique ids in row order, so one comparison covers the whole order.
std::vector<int> Ids(const CTechHierarchy& h) {
  std::vector<int> ids;
  for (const CTechnique& t : h.m_techniques) ids.push_back(t.m_nId);
  return ids;
}

// The empty braces clear the selection first, so just the listed rows are on. Rows count from zero
// and the last is 35.
CHierarchyEditModel::Selection Rows(std::initializer_list<int> rows) {
  CHierarchyEditModel::Selection selection{};
  for (int r : rows) selection[r] = true;
  return selection;
}

class HierarchyEditModelTest : public ::testing::Test {
 protected:
  // The solver has to be filled before Load reads it. If the ASSERT fails, the framework skips the
  // test body, so no test edits the read-only slot by mistake.
  void SetUp() override {
    solver.m_hierarchies[0].SetStandardHierarchy(1);
    solver.m_activeHierarchy = solver.m_hierarchies[0];
    solver.m_nHierarchies = 1;
    model.Load(solver);
    ASSERT_TRUE(model.AddHierarchy());  // a user hierarchy, shown
  }
  CBoardSolver solver;
  CHierarchyEditModel model;
};

TEST_F(HierarchyEditModelTest, TheStandardHierarchyIsReadOnlyByItsFlag) {
  model.First();
  EXPECT_TRUE(model.IsShownStandard());
  // Row 3 has room above it, so the refusals below come from the read-only state and not from the
  // end of the table.
  model.SetSelection(Rows({3}));
  EXPECT_FALSE(model.CanMoveUp());
  EXPECT_FALSE(model.MoveUp());
  EXPECT_FALSE(model.Reverse());
  EXPECT_EQ(model.Rename("Mine"), CHierarchyEditModel::kNameReadOnly);
  EXPECT_EQ(Ids(model.Shown()),
            std::vector<int>(CTechHierarchy::StandardOrder().begin(), CTechHierarchy::StandardOrder().end()));
}

TEST_F(HierarchyEditModelTest, NewHierarchyIsNamedByItsPlaceAndTakesTheDefaultOnlyWhenNoneHasIt) {
  EXPECT_EQ(model.Count(), 2);
  EXPECT_EQ(model.Shown().m_strName, "Tech Hierarchy 2");
  EXPECT_EQ(model.Shown().m_bDefault, 0);
  EXPECT_FALSE(model.IsShownStandard());
  // Adds until the model refuses. Names follow the slot's place, so the last success is number 20,
  // and the refused call leaves that one shown.
  while (model.AddHierarchy()) {
  }
  EXPECT_EQ(model.Count(), kMaxHierarchies);
  EXPECT_EQ(model.Shown().m_strName, "Tech Hierarchy 20");
  EXPECT_FALSE(model.CanAddHierarchy());
}

TEST_F(HierarchyEditModelTest, SelectedRowsMoveUpOnePlaceAndTheSelectionFollows) {
  const std::vector<int> before = Ids(model.Shown());
  // The rows are not neighbours, so each swaps with the one above it: 3 with 2, and 5 with 4.
  model.SetSelection(Rows({3, 5}));
  ASSERT_TRUE(model.MoveUp());
  const std::vector<int> after = Ids(model.Shown());
  EXPECT_EQ(after[2], before[3]);
  EXPECT_EQ(after[3], before[2]);
  EXPECT_EQ(after[4], before[5]);
  EXPECT_EQ(after[5], before[4]);
  EXPECT_EQ(model.GetSelection(), Rows({2, 4}));
}

TEST_F(HierarchyEditModelTest, RowsNeverMovePastEitherEnd) {
  model.SetSelection(Rows({0}));
  EXPECT_FALSE(model.CanMoveUp());
  EXPECT_FALSE(model.MoveUp());
  // The rule is switched off so that the end of the table is the one reason left for row 35 to
  // stay.
  model.SetBruteForceLast(false);
  model.SetSelection(Rows({35}));
  EXPECT_FALSE(model.CanMoveDown());
  EXPECT_FALSE(model.MoveDown());
  // A block that touches an end moves no row past it.
  model.SetSelection(Rows({33, 34, 35}));
  // Row 35 has nowhere to go and 33 and 34 are stacked against it, so the call as a whole reports
  // no move.
  EXPECT_FALSE(model.MoveDown());
  model.SetSelection({});
  EXPECT_FALSE(model.MoveUp());
  EXPECT_FALSE(model.MoveDown());
}

TEST_F(HierarchyEditModelTest, BruteForceStaysLastAfterMoveUpWhenTheRuleIsOn) {
  // Row 35 holds brute force from the start. MoveUp returns true although brute force ends on row
  // 35 again, and the selection stays there with it, so the second call repeats the same request.
  model.SetSelection(Rows({35}));
  ASSERT_TRUE(model.MoveUp());
  EXPECT_EQ(model.Shown().m_techniques[35].m_nId, kTechBruteForceGuess);
  EXPECT_EQ(model.GetSelection(), Rows({35}));
  ASSERT_TRUE(model.MoveUp());
  EXPECT_EQ(model.Shown().m_techniques[35].m_nId, kTechBruteForceGuess);
}

TEST_F(HierarchyEditModelTest, ReverseKeepsBruteForceLastOnlyWithTheRule) {
  const std::vector<int> standard = Ids(model.Shown());
  ASSERT_TRUE(model.Reverse());
  // Skips brute force, the first id seen from the back, and appends it again below: A B C X
  // becomes C B A X.
  std::vector<int> expected(standard.rbegin() + 1, standard.rend());
  expected.push_back(kTechBruteForceGuess);
  EXPECT_EQ(Ids(model.Shown()), expected);

  // Restores the starting order, so the second Reverse can be checked against the same list.
  // Without the rule, A B C X becomes X C B A.
  model.ResetRanking();
  model.SetBruteForceLast(false);
  ASSERT_TRUE(model.Reverse());
  EXPECT_EQ(Ids(model.Shown()), std::vector<int>(standard.rbegin(), standard.rend()));
  EXPECT_EQ(model.Shown().m_techniques[0].m_nId, kTechBruteForceGuess);
}

TEST_F(HierarchyEditModelTest, ResetRankingMakesItTheDefaultButNotReadOnly) {
  model.SetSelection(Rows({4}));
  model.MoveUp();
  model.ResetRanking();
  EXPECT_EQ(Ids(model.Shown()),
            std::vector<int>(CTechHierarchy::StandardOrder().begin(), CTechHierarchy::StandardOrder().end()));
  EXPECT_EQ(model.Shown().m_bDefault, 1);
  // The default flag moves from slot 0 to the shown ranking, so one slot at most carries it. Being
  // the default does not bring read-only status with it.
  EXPECT_EQ(model.At(0).m_bDefault, 0);
  EXPECT_FALSE(model.IsShownStandard());
  EXPECT_TRUE(model.CanReorder());
  EXPECT_EQ(model.Shown().m_strName, "Tech Hierarchy 2");
}

TEST_F(HierarchyEditModelTest, RenameRefusesEmptyDuplicateAndBuiltInNames) {
  EXPECT_EQ(model.Rename(""), CHierarchyEditModel::kNameEmpty);
  EXPECT_EQ(model.Rename("   "), CHierarchyEditModel::kNameEmpty);
  EXPECT_EQ(model.Rename("Standard Hierarchy"), CHierarchyEditModel::kNameTaken);
  // Shows a third ranking, so "Tech Hierarchy 2" now belongs to another slot and counts as a
  // duplicate.
  model.AddHierarchy();
  EXPECT_EQ(model.Rename("Tech Hierarchy 2"), CHierarchyEditModel::kNameTaken);
  EXPECT_EQ(model.Rename("Fast first"), CHierarchyEditModel::kRenamed);
  EXPECT_EQ(model.Shown().m_strName, "Fast first");
  EXPECT_FALSE(model.IsShownStandard());
}

TEST_F(HierarchyEditModelTest, StoreCopiesEverySlotAndTheDefaultBecomesActive) {
  // Moving row 1 up puts the second standard technique first. That id later shows that the
  // solver's active ranking was taken from the edited slot.
  model.SetSelection(Rows({1}));
  model.MoveUp();
  model.SetShownAsDefault();
  model.Store(solver);
  EXPECT_EQ(solver.m_nHierarchies, 2);
  EXPECT_EQ(solver.m_hierarchies[0].m_bDefault, 0);
  EXPECT_EQ(solver.m_hierarchies[1].m_bDefault, 1);
  EXPECT_EQ(Ids(solver.m_activeHierarchy), Ids(solver.m_hierarchies[1]));
  EXPECT_EQ(solver.m_activeHierarchy.m_techniques[0].m_nId, CTechHierarchy::StandardOrder()[1]);
}

TEST_F(HierarchyEditModelTest, NavigationStaysInsideTheTable) {
  model.Last();
  EXPECT_EQ(model.Index(), 1);
  EXPECT_FALSE(model.CanGoForward());
  model.Next();
  EXPECT_EQ(model.Index(), 1);
  model.First();
  model.Previous();
  EXPECT_EQ(model.Index(), 0);
  EXPECT_FALSE(model.CanGoBack());
  // No row was selected in this test, so the first row is what navigation leaves selected.
  EXPECT_EQ(model.GetSelection(), Rows({0}));
}

}  // namespace
