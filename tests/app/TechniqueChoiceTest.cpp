// The technique choice dialog: the list order, which techniques may be chosen after a solve, the
// item chosen first, and Jump to Solving Technique from the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTimer>

#include "app/GetTechniqueDlg.h"
#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "app/logic/TechniqueChoice.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/SolveStats.h"
#include "engine/SolveStep.h"
#include "engine/SolverFixture.h"
#include "engine/Technique.h"

namespace {

using namespace TechniqueChoice;

// A board that the singles solve alone.
constexpr const char* kSinglesBoard =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Runs the techniques on a board of its own and hands back the counts by value, so they stay
// usable after the fixture is gone.
CSolveStats SolveStatsOf(const std::string& text) {
  SolverFixture fixture;
  fixture.Load(text);
  CSolveStats stats;
  fixture.solver->SolveByTechniques(&stats);
  return stats;
}

// Finds the place of a technique in the list, or -1 when it is not listed. Callers that use the
// result as an index must pass a listed id.
int IndexOf(int id) {
  for (int i = 0; i < kItems; ++i)
    if (ListOrder()[static_cast<std::size_t>(i)] == id) return i;
  return -1;
}

TEST(TechniqueChoiceTest, ListOrderPutsTheNakedSingleFourthAndTheChainsAfterTheQuads) {
  // Positions count from 0, so index 3 is the fourth place. The ids do not follow the list: 37 and
  // 38 stand before 27.
  EXPECT_EQ(IndexOf(7), 3);
  EXPECT_EQ(IndexOf(4), 4);
  EXPECT_EQ(IndexOf(37), 26);
  EXPECT_EQ(IndexOf(38), 27);
  EXPECT_EQ(IndexOf(27), 28);
  EXPECT_EQ(IndexOf(36), 35);
  EXPECT_EQ(IndexOf(29), -1) << "the techniques never applied are not listed";
}

TEST(TechniqueChoiceTest, OnlyTheTechniquesOfTheSolveAreEnabled) {
  const CSolveStats stats = SolveStatsOf(kSinglesBoard);
  const auto items = BuildItems(stats);
  int enabled = 0;
  for (const Item& item : items) {
    EXPECT_EQ(item.enabled, stats.CountOf(item.id) > 0) << item.id;
    if (item.enabled) {
      ++enabled;
      EXPECT_LE(item.id, 7) << "a singles board uses singles only";
    }
    // The item data packs the id into the low 16 bits and the enabled flag above them: an enabled
    // item 7 is 65536 + 7 = 65543, where masking gives 7 and shifting gives 1.
    EXPECT_EQ(item.Data() & 0xFFFF, item.id);
    EXPECT_EQ((item.Data() >> 16) != 0, item.enabled);
  }
  // Without this check, empty counts would pass the loop with the whole list disabled.
  EXPECT_GT(enabled, 0);
  EXPECT_FALSE(items[static_cast<std::size_t>(IndexOf(kTechXWing))].enabled);
}

TEST(TechniqueChoiceTest, PreselectionWalksUpAndNeverLandsOnADisabledItem) {
  std::array<Item, kItems> items = BuildItems(CSolveStats());
  EXPECT_EQ(PreselectIndex(items, 1), -1) << "nothing used, nothing to choose";
  // Switches items on directly, without a solve, so the search can be tested on a chosen pattern.
  auto enable = [&](int id) { items[static_cast<std::size_t>(IndexOf(id))].enabled = true; };
  enable(5);   // index 5
  enable(12);  // index 11
  EXPECT_EQ(PreselectIndex(items, 12), IndexOf(12));
  EXPECT_EQ(PreselectIndex(items, 33), IndexOf(12)) << "the nearest enabled item above";
  // Technique 12 is enabled too but stands below the stored one, and the walk goes up, so 5 is
  // found.
  EXPECT_EQ(PreselectIndex(items, 9), IndexOf(5));
  // Item 0 is disabled and nothing above the stored technique may be chosen.
  EXPECT_EQ(PreselectIndex(items, 2), IndexOf(5));
  EXPECT_EQ(PreselectIndex(items, 1), IndexOf(5));
  // An id that is not in the list has no place to walk up from and ends at the first enabled item
  // as well.
  EXPECT_EQ(PreselectIndex(items, 99), IndexOf(5));
}

// The dialog keeps the last chosen technique in the settings, so their branch is set up before
// each test.
class GetTechniqueDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey); }
};

TEST_F(GetTechniqueDlgTest, DisabledItemsCannotBeChosenAndOkStoresTheChoice) {
  const CSolveStats stats = SolveStatsOf(kSinglesBoard);
  // A singles board does not use this technique, so the dialog cannot simply select the stored one
  // and has to look further up.
  Settings::SetDword(CGetTechniqueDlg::kSettingLastSolveTech, kTechXWing);
  CGetTechniqueDlg dialog;
  // The dialog holds a pointer to the counts and needs it before InitDialog fills the list. The
  // counts are declared first and so outlive the dialog.
  dialog.m_pStats = &stats;
  ASSERT_TRUE(dialog.InitDialog());
  QComboBox* combo = dialog.GetCombo();
  ASSERT_EQ(combo->count(), kItems);
  EXPECT_EQ(combo->itemText(3).toStdString(), LoadText(kStrTechniqueNameBase + 7));
  // A combo box has no enabled state for single items; it is kept in the item model behind it.
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->item(IndexOf(kTechXWing))->isEnabled());
  const int chosen = combo->currentData().toInt();
  EXPECT_TRUE((chosen >> 16) & 1) << "X-Wing was not used: an enabled item above it is chosen";
  EXPECT_TRUE(dialog.GetOkButton()->isEnabled());

  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The result and the setting hold the bare id, with the flag masked off.
  EXPECT_EQ(dialog.m_nTechnique, chosen & 0xFFFF);
  EXPECT_EQ(static_cast<int>(Settings::GetDword(CGetTechniqueDlg::kSettingLastSolveTech, 0)), chosen & 0xFFFF);
}

TEST_F(GetTechniqueDlgTest, WithoutAnyUsedTechniqueOkStaysOff) {
  const CSolveStats none;
  CGetTechniqueDlg dialog;
  dialog.m_pStats = &none;
  ASSERT_TRUE(dialog.InitDialog());
  EXPECT_EQ(dialog.GetCombo()->currentIndex(), -1);
  EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
  // Even a disabled item put in place by hand is not returned.
  dialog.GetCombo()->setCurrentIndex(0);
  dialog.OnOK();
  EXPECT_EQ(dialog.m_nTechnique, 0);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(GetTechniqueDlgTest, JumpToTechniqueStopsAtTheFirstStepOfTheChosenOne) {
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  window.GenerateBoard(2, 0);
  ASSERT_TRUE(window.GetCommandUi(kIdJumpToTechnique).enabled);
  int chosen = 0;
  // The command below blocks in the dialog's own event loop. The timer is set first and fires
  // inside that loop, where the dialog can be found and answered.
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      // The list of top level widgets also contains hidden ones, hence the check for visible.
      if (auto* dialog = qobject_cast<CGetTechniqueDlg*>(widget); dialog && dialog->isVisible()) {
        // The last enabled item: the hardest technique the board needs.
        QComboBox* combo = dialog->GetCombo();
        for (int i = combo->count() - 1; i >= 0; --i) {
          if ((combo->itemData(i).toInt() >> 16) & 1) {
            combo->setCurrentIndex(i);
            break;
          }
        }
        chosen = combo->currentData().toInt() & 0xFFFF;
        // Closing the dialog lets the blocked command go on with the jump.
        dialog->OnOK();
        return;
      }
    }
  });
  window.OnCommand(kIdJumpToTechnique);
  // Still 0 would mean that the dialog was not found, and the comparisons below would say nothing.
  ASSERT_NE(chosen, 0);
  EXPECT_EQ(window.GetBoard()->m_bHint, 1);
  EXPECT_EQ(window.GetHintStep()->kind, chosen);
  EXPECT_EQ(window.GetStatus().GetText(),
            LoadText(str::kSolvingTechnique) + ": " + LoadText(kStrTechniqueNameBase + chosen));
}

// The trial solve that enables the techniques never shows: while the choice is open (and the
// board repaints behind it) the board is as the user left it.
TEST_F(GetTechniqueDlgTest, TheBoardShowsNoSolvedCellWhileTheChoiceIsOpen) {
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  window.GenerateBoard(2, 0);
  const CBoard& board = *window.GetBoard();
  const int solvedBefore = board.m_nSolved;
  const int emptyBefore = board.m_nEmpty;
  // No count can be -1, so the test fails if the dialog did not open and the values were not read.
  int solvedWhileOpen = -1;
  int emptyWhileOpen = -1;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<CGetTechniqueDlg*>(widget); dialog && dialog->isVisible()) {
        // Read while the choice is open, when the trial solve has already run to fill the list.
        solvedWhileOpen = board.m_nSolved;
        emptyWhileOpen = board.m_nEmpty;
        dialog->reject();
        return;
      }
    }
  });
  window.OnCommand(kIdJumpToTechnique);
  EXPECT_EQ(solvedWhileOpen, solvedBefore);
  EXPECT_EQ(emptyWhileOpen, emptyBefore);
  // Cancelling must leave the board unchanged too, not just the time while the dialog was open.
  EXPECT_EQ(board.m_nEmpty, emptyBefore);
}

}  // namespace
