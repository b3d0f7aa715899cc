// The board pane: its texts for level, solved state and rating bar, and its life inside the main
// window (generate, solve, typing a name, switching to French).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "app/logic/StatusText.h"
#include "engine/Board.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "panels/BoardInfoPane.h"
#include "support/MainWindowTest.h"

namespace {

// Tries the pane's text helpers on bare boards and the rating bar on its own, without a window.
TEST(BoardInfoTextTest, SolvedLineLevelNamesAndBarPosition) {
  struct Case {
    int clues, solved, empty;
    // The underscore keeps this expected result apart from the count named solved.
    bool solved_;
  };
  // The three counts add up to 81 in each case. A board filled by its clues alone counts as
  // solved, and a single empty cell is enough to make it unsolved.
  for (const Case& c : {Case{30, 51, 0, true}, Case{30, 50, 1, false}, Case{81, 0, 0, true}, Case{30, 0, 51, false}}) {
    CBoard board;
    board.m_nSize = 9;
    board.m_nClues = c.clues;
    board.m_nSolved = c.solved;
    board.m_nEmpty = c.empty;
    EXPECT_EQ(CBoardInfoText::IsSolved(board), c.solved_) << c.clues << " " << c.solved;
    // An unsolved board gives one blank, not an empty string.
    EXPECT_EQ(CBoardInfoText::SolvedText(board), c.solved_ ? "Solved Board" : " ");
  }
  EXPECT_EQ(CBoardInfoText::LevelText(0), "Unspecified");
  EXPECT_EQ(CBoardInfoText::LevelText(6), "Fiendish");
  // Levels outside the known range, above or below, fall back to the text of level 0.
  EXPECT_EQ(CBoardInfoText::LevelText(7), "Unspecified");
  EXPECT_EQ(CBoardInfoText::LevelText(-1), "Unspecified");

  CGradientProgressCtrl bar;
  bar.SetRange(0, CBoardInfoText::kRatingScale);
  // With a width of 100 the filled part reads as a percentage: a rating of 200 fills half and 400
  // fills the bar. Higher ratings stay at full width, and negative ones at zero.
  for (auto [rating, filled] :
       {std::pair{0, 0}, std::pair{200, 50}, std::pair{400, 100}, std::pair{900, 100}, std::pair{-5, 0}}) {
    bar.SetPos(CBoardInfoText::BarPosition(rating));
    EXPECT_EQ(bar.FilledWidth(100), filled) << rating;
  }
}

// Runs each test in a fresh main window and looks at the board pane inside it.
class BoardInfoPaneTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function, so the macro is needed to
    // stop here before the dialog is used.
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_pane = m_dialog.GetBoardInfoPane();
    ASSERT_NE(m_pane, nullptr);
  }

  // Compares the pane with the board field by field. The bar is checked through BarPosition
  // because its position is a converted rating, and count fields 0, 1 and 2 are clues, solved and
  // empty cells.
  void ExpectShows(const CBoard& board) {
    EXPECT_EQ(m_pane->NameEdit()->text().toStdString(), board.m_strName);
    EXPECT_EQ(m_pane->DescriptionEdit()->text().toStdString(), board.m_strDescription);
    EXPECT_EQ(m_pane->LevelEdit()->text().toStdString(), CBoardInfoText::LevelText(board.m_nLevel));
    EXPECT_EQ(m_pane->RatingLabel()->text().toInt(), board.m_nRating);
    EXPECT_EQ(m_pane->RatingBar()->GetPos(), CBoardInfoText::BarPosition(board.m_nRating));
    EXPECT_EQ(m_pane->CountEdit(0)->text().toInt(), board.m_nClues);
    EXPECT_EQ(m_pane->CountEdit(1)->text().toInt(), board.m_nSolved);
    EXPECT_EQ(m_pane->CountEdit(2)->text().toInt(), board.m_nEmpty);
  }

  // What a repaint of the offscreen board does: the painter counts the cells, then the main window
  // refreshes its panes.
  void Repaint() {
    // Counting comes first because the pane shows the stored counts; the other way round it would
    // show those from before the change.
    m_dialog.GetBoard()->CountCells();
    m_dialog.UpdateTabPages();
  }

  CBoardInfoPane* m_pane = nullptr;
};

TEST_F(BoardInfoPaneTest, IsTheBoardTabAndFollowsGenerateAndSolve) {
  EXPECT_EQ(m_dialog.GetTabs()->widget(CTavruneDlg::kTabBoard), m_pane);

  m_dialog.GenerateBoard(2, 0);
  Repaint();
  // The reference is used again after the solve, so it relies on the dialog changing its board in
  // place.
  const CBoard& board = *m_dialog.GetBoard();
  // Without clues the comparisons that follow would say nothing, so the test stops here if
  // generation gave an empty board.
  ASSERT_GT(board.m_nClues, 0);
  EXPECT_EQ(m_pane->LevelEdit()->text().toStdString(), "Easy");
  ExpectShows(board);
  EXPECT_EQ(m_pane->SolvedLabel()->text().toStdString(), " ");

  // Solving rates the board; the rating reaches the pane with the refresh that follows.
  m_dialog.OnCommand(kIdSolveBoard);
  Repaint();
  EXPECT_GT(board.m_nRating, 0);
  ExpectShows(board);

  // Once every empty cell is solved the pane says so.
  CBoard& filled = *m_dialog.GetBoard();
  // Moving the empty cells into the solved count keeps the sum of the three counts. The refresh is
  // then called directly, since Repaint would recount the real cells and overwrite these values.
  filled.m_nSolved += filled.m_nEmpty;
  filled.m_nEmpty = 0;
  m_dialog.UpdateTabPages();
  ExpectShows(filled);
  EXPECT_EQ(m_pane->SolvedLabel()->text().toStdString(), "Solved Board");
}

TEST_F(BoardInfoPaneTest, TypingWritesIntoTheBoardAndTheStatusBarAtOnce) {
  m_dialog.GenerateBoard(1, 0);
  CBoard& board = *m_dialog.GetBoard();
  // Set before the refresh so that the pane and the status line start out with a known
  // description.
  board.m_strDescription = "old";
  Repaint();

  m_pane->NameEdit()->setFocus();
  m_pane->NameEdit()->selectAll();
  m_pane->NameEdit()->del();
  // Characters go in one at a time so that the board and the status line are checked after each of
  // them: first A - old, then Ab - old.
  for (char c : std::string("Ab")) {
    m_pane->NameEdit()->insert(QString(QChar(c)));
    EXPECT_EQ(board.m_strName, m_pane->NameEdit()->text().toStdString());
    EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), board.m_strName + " - old");
  }
  EXPECT_EQ(board.m_strName, "Ab");

  // With the old text selected, the insert replaces it instead of adding to it.
  m_pane->DescriptionEdit()->selectAll();
  m_pane->DescriptionEdit()->insert(QStringLiteral("new"));
  EXPECT_EQ(board.m_strDescription, "new");
  EXPECT_EQ(m_dialog.GetStatus().GetSecondText(), "Ab - new");

  // A refresh hands the board nothing back and leaves the typed texts alone.
  Repaint();
  EXPECT_EQ(m_pane->NameEdit()->text().toStdString(), "Ab");
  EXPECT_EQ(board.m_strName, "Ab");
}

TEST_F(BoardInfoPaneTest, FrenchRelabelsEveryLabelAndTheLevel) {
  m_dialog.GenerateBoard(1, 0);
  m_dialog.OnCommand(kIdLanguageFrench);
  // Confirms that the switch took effect, since LoadText below answers in the active language.
  ASSERT_EQ(CLanguage::GetLanguage()->GetOffset(), 1000);
  EXPECT_EQ(m_pane->Label(0)->text().toStdString(), LoadText(str::kName, kModeColon));
  EXPECT_EQ(m_pane->Label(5)->text().toStdString(), LoadText(str::kNumberOfEmptyCells, kModeColon));
  EXPECT_EQ(m_pane->AttributesGroup()->title().toStdString(), LoadText(str::kBoardAttributes, kModePadded));
  EXPECT_EQ(m_pane->StatisticsGroup()->title().toStdString(), LoadText(str::kBoardStatistics, kModePadded));
  EXPECT_EQ(m_pane->LevelEdit()->text().toStdString(), LoadText(str::kVeryEasy));
  // The checks above compare with LoadText and would also hold if everything had stayed English;
  // this one shows that the label really changed.
  EXPECT_NE(m_pane->Label(0)->text().toStdString(), "Name: ");
  m_dialog.OnCommand(kIdLanguageEnglish);
  EXPECT_EQ(m_pane->Label(0)->text().toStdString(), "Name: ");
}

}  // namespace

namespace {

// The pane has no parent here, so an unhandled key has nowhere to go and the accepted flag tells
// what the pane itself did.
TEST(BoardInfoPaneKeysTest, EnterAndEscapeStopAtThePane) {
  CBoardInfoPane pane;
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // Qt creates events as accepted, so the flag is cleared first; only the pane's own handling
    // can then set it.
    event.ignore();
    QCoreApplication::sendEvent(&pane, &event);
    EXPECT_TRUE(event.isAccepted()) << key;
  }
  // This event keeps its initial accepted flag, so the check passes only if the key is actively
  // ignored on its way through the pane.
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(&pane, &other);
  EXPECT_FALSE(other.isAccepted());
}

}  // namespace
