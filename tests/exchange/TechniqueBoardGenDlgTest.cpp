/*
 * Drives the generator dialog through its own widgets and checks what a user would see: locked
 * controls, result rows, messages and the board that comes back. The fixture ties the dialog to a
 * board and a hierarchy, Choose() sets the criteria, and a click on Start returns only when the
 * run is over, so results can be checked on the next line. While a run goes, the tests use
 * m_onAttempt to watch the controls, press Stop or close the window. ChooseRow() then makes a
 * result current, which Import and the single-board export depend on.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/TechHierarchy.h"
#include "exchange/TechniqueBoardGenDlg.h"
#include "support/TestHost.h"

namespace {

// The combo counts from 0 and technique numbers from 1, so this entry is stored as 33. For the
// same reason a kTech constant needs 1 taken off before it can serve as a combo index.
constexpr int kXWingEntry = 32;  // technique 33

struct SpecialBoardGenDlgTest : ::testing::Test {
  // The board and the hierarchy are declared ahead of the dialog because it is given plain
  // pointers to both. Members are destroyed in reverse order, so the dialog goes before the
  // objects it points to.
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  CTechHierarchy hierarchy;
  CSpecialBoardGenDlg dialog;

  SpecialBoardGenDlgTest() {
    // The dialog member is already constructed when this body runs, so the set-up here takes
    // effect before show() but not before the dialog's constructor. The fixed seed makes runs
    // repeatable; a result such as two X-Wing boards within 5000 attempts rests on it.
    Random::InjectSeed(2020);
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    hierarchy.SetStandardHierarchy(1);
    board->m_nDefaultBoardSize = 9;
    dialog.m_pBoard = board.get();
    dialog.m_pHierarchy = &hierarchy;
    dialog.show();
  }
  void Choose(int techniqueEntry, const QString& boards) {
    dialog.TechniqueCombo()->setCurrentIndex(techniqueEntry);
    dialog.BoardsCombo()->setEditText(boards);
  }
  // ASSERT_NE leaves only this helper, not the test that called it. A missing row is recorded as a
  // failure and the current row stays as it was.
  void ChooseRow(int row) {
    QTreeWidgetItem* item = dialog.ResultsList()->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    dialog.ResultsList()->setCurrentItem(item);
  }
};

TEST_F(SpecialBoardGenDlgTest, StartsIdleWithTheCriteriaOnTheirFirstEntries) {
  EXPECT_EQ(dialog.TechniqueCombo()->count(), 38);
  EXPECT_EQ(dialog.TechniqueCombo()->itemText(0), "Single in a Box");
  EXPECT_EQ(dialog.AttemptsCombo()->count(), 29);
  EXPECT_EQ(dialog.AttemptsCombo()->itemText(0), "   1000");
  EXPECT_EQ(dialog.AttemptsCombo()->itemText(28), "10000000");
  EXPECT_EQ(dialog.BoardsCombo()->count(), 999);
  EXPECT_EQ(dialog.MinLevelCombo()->itemText(6), "Fiendish");
  EXPECT_EQ(dialog.MinOccurrenceCombo()->count(), 20);
  EXPECT_TRUE(dialog.StartButton()->isEnabled());
  for (QWidget* off : std::initializer_list<QWidget*>{dialog.StopButton(), dialog.ImportButton(), dialog.ExportButton(),
                                                      dialog.SelectAllButton(), dialog.UnselectAllButton()})
    EXPECT_FALSE(off->isEnabled());
  EXPECT_FALSE(dialog.ProgressBar()->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.ChainCombo()->isVisibleTo(&dialog));
}

TEST_F(SpecialBoardGenDlgTest, TheChainComboShowsForChainsOnly) {
  dialog.TechniqueCombo()->setCurrentIndex(kTechRemotePairs - 1);
  EXPECT_TRUE(dialog.ChainCombo()->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.ChainLabel()->isVisibleTo(&dialog));
  // Eight entries from 4 to 18 fit steps of two, while the list for XY-Chains below has 24 - 3 + 1
  // = 22 entries, one for each length. A change of technique must therefore refill the combo, not
  // just show it.
  ASSERT_EQ(dialog.ChainCombo()->count(), 8);
  EXPECT_EQ(dialog.ChainCombo()->itemText(0), " 4");
  EXPECT_EQ(dialog.ChainCombo()->itemText(7), "18");
  dialog.TechniqueCombo()->setCurrentIndex(kTechXYChains - 1);
  EXPECT_EQ(dialog.ChainCombo()->count(), 22);
  EXPECT_EQ(dialog.ChainCombo()->itemText(0), " 3");
  EXPECT_EQ(dialog.ChainCombo()->itemText(21), " 24");
  dialog.TechniqueCombo()->setCurrentIndex(0);
  EXPECT_FALSE(dialog.ChainCombo()->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.ChainLabel()->isVisibleTo(&dialog));
}

TEST_F(SpecialBoardGenDlgTest, TheBoardsWantedTakeATypedNumberAndRefuseAnythingElse) {
  SpecialCriteria criteria;
  // 0 and 1000 lie one step outside the range, and "12x" must be refused whole rather than read as
  // 12.
  for (const char* bad : {"abc", "0", "1000", "", "12x"}) {
    TestHost().Clear();
    dialog.BoardsCombo()->setEditText(QString::fromLatin1(bad));
    EXPECT_FALSE(dialog.ReadCriteria(criteria)) << bad;
    ASSERT_EQ(TestHost().messages.size(), 1u) << bad;
    EXPECT_EQ(TestHost().messages[0], "The Number of Boards must be a Number from 1 to 999");
  }
  dialog.BoardsCombo()->setEditText(QStringLiteral("737"));
  ASSERT_TRUE(dialog.ReadCriteria(criteria));
  EXPECT_EQ(criteria.nBoardsWanted, 737);
  // The attempts combo still shows its first entry, "   1000", so the leading blanks must not
  // spoil the number.
  EXPECT_EQ(criteria.nAttempts, 1000);
  EXPECT_EQ(Settings::GetDword("LastSolveTech", 0), 1u);
}

TEST_F(SpecialBoardGenDlgTest, XWingRunFindsTwoBoardsAndImportsTheChosenOne) {
  Choose(kXWingEntry, QStringLiteral("2"));
  dialog.AttemptsCombo()->setCurrentIndex(4);  // 5000
  std::vector<QString> counter;
  bool criteriaLocked = true;
  // The hook keeps references to locals of the test, so no run may start once the test body has
  // ended. One attempt with a wrong control state turns criteriaLocked false for good.
  dialog.m_onAttempt = [&](int) {
    counter.push_back(dialog.CounterLabel()->text());
    criteriaLocked = criteriaLocked && !dialog.StartButton()->isEnabled() && !dialog.CancelButton()->isEnabled() &&
                     !dialog.TechniqueCombo()->isEnabled() && dialog.StopButton()->isEnabled();
  };
  dialog.StartButton()->click();

  EXPECT_TRUE(criteriaLocked);
  ASSERT_EQ(dialog.ResultsList()->topLevelItemCount(), 2);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "2 Boards Generated ...");
  EXPECT_EQ(Settings::GetDword("LastSolveTech", 0), 33u);
  // The counter moves only at every hundredth attempt.
  for (std::size_t i = 0; i < counter.size(); ++i) {
    const int attempt = static_cast<int>(i) + 1;
    // Whole-number division drops the last two digits: attempt 99 expects "0", 100 expects "100"
    // and 257 expects "200". The label must therefore change before the hook is called for that
    // attempt.
    EXPECT_EQ(counter[i], QString::number(attempt / 100 * 100)) << attempt;
  }
  EXPECT_FALSE(dialog.ProgressBar()->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.SelectAllButton()->isEnabled());
  EXPECT_FALSE(dialog.ImportButton()->isEnabled()) << "no row chosen yet";

  ChooseRow(1);
  ASSERT_TRUE(dialog.ImportButton()->isEnabled());
  // Taken as a copy, so the comparisons after the import do not depend on what the dialog does
  // with its rows when it closes.
  const SpecialResult chosen = dialog.Rows()[1];
  dialog.ImportButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(CSpecialGeneration::BoardText(*board), chosen.strBoard);
  EXPECT_EQ(board->m_nSpecialResultIndex, chosen.nIndex);
  EXPECT_EQ(board->m_nRating, chosen.nRating);
}

TEST_F(SpecialBoardGenDlgTest, StopEndsTheRunAndANewStartForgetsTheChosenRow) {
  Choose(kXWingEntry, QStringLiteral("1"));
  dialog.StartButton()->click();
  ASSERT_EQ(dialog.ResultsList()->topLevelItemCount(), 1);
  ChooseRow(0);
  EXPECT_TRUE(dialog.ImportButton()->isEnabled());

  TestHost().Clear();
  Choose(28, QStringLiteral("5"));  // Unique Rectangle Type III: never applied, nothing kept
  int attempts = 0;
  dialog.m_onAttempt = [&](int attempt) {
    attempts = attempt;
    EXPECT_FALSE(dialog.ImportButton()->isEnabled());
    // With nothing kept, the five wanted boards are never reached, so without Stop the run would
    // go on to its attempt limit. A sixth call of the hook would leave 6 in attempts.
    if (attempt == 5) dialog.StopButton()->click();
  };
  dialog.StartButton()->click();
  EXPECT_EQ(attempts, 5);
  EXPECT_EQ(dialog.ResultsList()->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.ChosenResult(), -1);
  EXPECT_FALSE(dialog.ImportButton()->isEnabled());
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "0 Board Generated ...");
  EXPECT_TRUE(dialog.StartButton()->isEnabled());
  EXPECT_FALSE(dialog.StopButton()->isEnabled());
}

TEST_F(SpecialBoardGenDlgTest, ACloseDuringARunStopsItFirst) {
  Choose(28, QStringLiteral("5"));
  int attempts = 0;
  dialog.m_onAttempt = [&](int attempt) {
    attempts = attempt;
    // The check on the next line runs right after reject() in the same call, so reject() may only
    // ask the run to stop. The window closes as Rejected once the run has ended, and the usual
    // summary message is left out.
    if (attempt == 2) dialog.reject();
    EXPECT_TRUE(dialog.isVisible()) << "the window stays while the run goes";
  };
  dialog.StartButton()->click();
  EXPECT_EQ(attempts, 2);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(SpecialBoardGenDlgTest, EnterOnAChosenRowImportsItAndNeverStartsANewRun) {
  Choose(0, QStringLiteral("2"));
  dialog.StartButton()->click();
  ASSERT_EQ(dialog.ResultsList()->topLevelItemCount(), 2);
  ChooseRow(1);
  // Column 6 holds the board's text. The digits 1 to 9 in it are the clues, so their number must
  // equal m_nClues of the board that Enter brought in.
  const QString chosenBoard = dialog.ResultsList()->topLevelItem(1)->text(6);
  QTest::keyClick(dialog.ResultsList(), Qt::Key_Return);
  EXPECT_EQ(dialog.ResultsList()->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(board->m_nClues, chosenBoard.count(QRegularExpression(QStringLiteral("[1-9]"))));
}

TEST_F(SpecialBoardGenDlgTest, SortChangesReorderTheRowsAndKeepTheChosenOne) {
  Choose(kXWingEntry, QStringLiteral("3"));
  dialog.AttemptsCombo()->setCurrentIndex(4);
  dialog.StartButton()->click();
  ASSERT_EQ(dialog.ResultsList()->topLevelItemCount(), 3);
  ChooseRow(0);
  // The choice is kept by result number, not by row. Reversing three rows moves the top one to the
  // bottom, and both ChosenResult() and the current item must follow it there.
  const int chosen = dialog.ChosenResult();
  dialog.SortTypeCombo()->setCurrentIndex(1);  // descending
  EXPECT_EQ(dialog.ResultsList()->topLevelItem(0)->text(0), "3");
  EXPECT_EQ(dialog.ChosenResult(), chosen);
  EXPECT_EQ(dialog.ResultsList()->currentItem()->text(0), QString::number(chosen));
  dialog.SortKeyCombo()->setCurrentIndex(CSpecialGeneration::kSortRating);
  for (int row = 1; row < 3; ++row)
    EXPECT_GE(dialog.ResultsList()->topLevelItem(row - 1)->text(5).toInt(),
              dialog.ResultsList()->topLevelItem(row)->text(5).toInt());

  dialog.SelectAllButton()->click();
  EXPECT_FALSE(dialog.SelectAllButton()->isEnabled());
  EXPECT_TRUE(dialog.UnselectAllButton()->isEnabled());
  // Import takes a single board, so selecting all rows turns it off even though a row was chosen
  // before.
  EXPECT_FALSE(dialog.ImportButton()->isEnabled());
  EXPECT_EQ(dialog.ExportButton()->text(), "&Export Selected Boards to Text File");
  dialog.UnselectAllButton()->click();
  EXPECT_TRUE(dialog.SelectAllButton()->isEnabled());
  EXPECT_FALSE(dialog.UnselectAllButton()->isEnabled());
}

TEST_F(SpecialBoardGenDlgTest, SelectAllThenExportSendsEveryRowInListOrderWithTheRunsCriteria) {
  std::vector<int> exported;
  SpecialCriteria sent;
  int singles = 0;
  // Both export hooks replace the real exports, so the test sees which one the dialog picks and
  // what it hands over.
  dialog.m_exportSingle = [&](CBoard&, int, const std::string&, const std::string&) { ++singles; };
  dialog.m_exportList = [&](std::vector<std::unique_ptr<CBoard>>& boards, int, const std::string&, const std::string&,
                            const SpecialCriteria& criteria) {
    for (const auto& b : boards) exported.push_back(b->m_nSpecialResultIndex);
    sent = criteria;
  };
  Choose(0, QStringLiteral("3"));
  dialog.StartButton()->click();
  ASSERT_EQ(dialog.ResultsList()->topLevelItemCount(), 3);
  dialog.SortTypeCombo()->setCurrentIndex(1);  // descending: 3, 2, 1
  EXPECT_FALSE(dialog.ExportButton()->isEnabled()) << "nothing selected yet";

  dialog.SelectAllButton()->click();
  ASSERT_TRUE(dialog.ExportButton()->isEnabled()) << "several rows need no chosen row";
  dialog.ExportButton()->click();
  EXPECT_EQ(exported, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(sent.nBoardsWanted, 3);
  EXPECT_EQ(sent.nTechnique, 1);
  EXPECT_EQ(singles, 0);

  // One selected row goes to the single-board export only once it is the chosen row.
  dialog.UnselectAllButton()->click();
  // Selecting a row does not make it the current one, so Export has several rows' worth of leeway
  // no longer and stays off until ChooseRow() follows.
  dialog.ResultsList()->topLevelItem(1)->setSelected(true);
  EXPECT_FALSE(dialog.ExportButton()->isEnabled());
  ChooseRow(1);
  ASSERT_TRUE(dialog.ExportButton()->isEnabled());
  dialog.ExportButton()->click();
  EXPECT_EQ(singles, 1);
  // The single export also loads the result into the dialog's board. In the order 3, 2, 1, row 1
  // is result 2.
  EXPECT_EQ(board->m_nSpecialResultIndex, 2);
}

}  // namespace
