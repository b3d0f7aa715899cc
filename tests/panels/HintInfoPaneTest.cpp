// The hint pane: which page a step kind opens, the texts of every page for a step, and the pane in
// the main window (a hint fills it at once, a language switch relabels every page).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <map>
#include <set>

#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/SolveStep.h"
#include "engine/SolverFixture.h"
#include "engine/Technique.h"
#include "panels/HintInfoPane.h"
#include "panels/TechDetailPage.h"
#include "panels/logic/HintPageData.h"
#include "support/MainWindowTest.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds a candidate mask in which digit d is bit d - 1, so digits 3 and 7 give 4 + 64 = 68.
int Bits(std::initializer_list<int> digits) {
  int mask = 0;
  for (int d : digits) mask |= 1 << (d - 1);
  return mask;
}

// Hands out one shared 9x9 board and sets its fields again on each call. In letter mode digit 1
// shows as F, 2 as L, 3 as A and 9 as S.
CBoard& Board9() {
  static CBoard board;
  board.m_nSize = 9;
  board.m_nBoxSize = 3;
  board.m_strWordokuLetters = "FLAMINGOS";
  return board;
}

TEST(HintPageDataTest, KindsOpenTheirPageAndColoursAndUnknownKindsNone) {
  const std::map<int, HintPage> expected = {
      {1, kPageSingles},      {7, kPageSingles},       {8, kPageLockedCand1}, {9, kPageLockedCand1},
      {10, kPageLockedCand2}, {11, kPageLockedCand2},  {12, kPageNakedPair},  {17, kPageHiddenPair},
      {18, kPageNakedTriple}, {23, kPageHiddenTriple}, {26, kPageNakedQuad},  {27, kPageUniqueRect1},
      {28, kPageUniqueRect2}, {29, kPageNone},         {30, kPageNone},       {31, kPageNone},
      {32, kPageNone},        {33, kPageXWing},        {34, kPageYWing},      {35, kPageForcedChains},
      {36, kPageBruteForce},  {37, kPageRemotePairs},  {38, kPageXYChains},   {0, kPageNone},
      {39, kPageNone},        {-1, kPageNone},         {1000, kPageNone}};
  // Covers the known kinds, the four from 29 to 32 that have no page, and values outside the
  // range, including a negative one.
  for (const auto& [kind, page] : expected) EXPECT_EQ(HintPageForKind(kind), page) << kind;
  // The column count decides how many texts each row needs. Three columns leave no room for
  // removed candidates, and an empty list means the page has no table of cells.
  EXPECT_EQ(GetHintPageLayout(kPageLockedCand1).columns.size(), 3u);
  EXPECT_EQ(GetHintPageLayout(kPageForcedChains).columns.size(), 5u);
  EXPECT_TRUE(GetHintPageLayout(kPageSingles).columns.empty());
}

TEST(HintPageDataTest, RemovedCandidateTexts) {
  CBoard& board = Board9();
  // The second argument picks digits (0) or letters (1), and the fourth is the box size. The text
  // follows digit order, whatever order the mask was built in.
  EXPECT_EQ(RemovedCandidateText(board, 0, Bits({3, 7}), 3), "3,7");
  EXPECT_EQ(RemovedCandidateText(board, 0, Bits({7, 3}), 3, "None"), "3,7");
  EXPECT_EQ(RemovedCandidateText(board, 0, 0, 3), "");
  EXPECT_EQ(RemovedCandidateText(board, 0, 0, 3, "None"), "None");
  // Bits beyond the board's digits are not digits of it.
  EXPECT_EQ(RemovedCandidateText(board, 0, Bits({10}), 3, "None"), "None");
  // In letter mode the digits 1, 3 and 9 index into FLAMINGOS and give F, A and S.
  EXPECT_EQ(RemovedCandidateText(board, 1, Bits({1, 3, 9}), 3), "F,A,S");
  // The digit range comes from the box size passed in, not from the 9x9 board: 4 allows 16 digits,
  // where 10 shows as A and 16 as G.
  EXPECT_EQ(RemovedCandidateText(board, 0, Bits({2, 10, 16}), 4), "2,A,G");
}

TEST(HintPageDataTest, NoneShowsOnlyOnTheTwoPagesThatHaveIt) {
  CSolveStep step;
  step.kind = kTechHiddenPairInRow;
  // The groups are the pair's digits, columns, rows and removed masks. Positions are stored from 0
  // and shown from 1 with the row first, so columns 0 and 5 in row 2 become 3,1 and 3,6.
  step.hiddenPair = {{4, 8}, {0, 5}, {2, 2}, {Bits({1, 3}), 0}};
  HintPageContent page = BuildHintPage(step, Board9(), 0);
  EXPECT_EQ(page.count, 2);
  EXPECT_EQ(page.rows, (Rows{{"1", "3", "1", "1,3"}, {"2", "3", "6", "None"}}));
  EXPECT_EQ(page.candidates, (Rows{{"4", "8"}}));

  step.kind = kTechLockedType2InRow;
  step.claiming.digit = 6;
  step.claiming.lineColumns[0] = 1;
  step.claiming.lineColumns[1] = 2;
  step.claiming.remColumns[0] = 4;
  step.claiming.remRows[0] = 7;
  // An empty mask means that this cell lost nothing, which this page spells out as None.
  step.claiming.remBits[0] = 0;
  step.claiming.remCount = 1;
  page = BuildHintPage(step, Board9(), 0);
  EXPECT_EQ(page.rows, (Rows{{"1", "8", "5", "None"}}));

  step.kind = kTechNakedPairInBox;
  step.nakedPair.remCount = 2;
  step.nakedPair.remBits[0] = Bits({3, 7});
  // The same empty mask on a naked pair page gives an empty text instead of None.
  step.nakedPair.remBits[1] = 0;
  page = BuildHintPage(step, Board9(), 0);
  EXPECT_EQ(page.rows[0][3], "3,7");
  EXPECT_EQ(page.rows[1][3], "");
}

// Uses step counts above, below and within the array limits to show how many rows a page gets.
TEST(HintPageDataTest, ListsShowAllTheStepHoldsAndNoMore) {
  CSolveStep step;
  step.kind = kTechXWing;
  step.xWing.digit = 12;
  // Fills the arrays to their end, with 16 cells to a row. Entry 19 is then column 19 % 16 = 3 and
  // row 19 / 16 = 1, which the page shows as row 2, column 4.
  for (int i = 0; i < kStepWide; ++i) {
    step.xWing.remColumns[i] = i % 16;
    step.xWing.remRows[i] = i / 16;
    step.xWing.remBits[i] = Bits({12});
  }
  CBoard board16;
  board16.m_nSize = 16;
  board16.m_nBoxSize = 4;
  step.xWing.remCount = 20;
  HintPageContent page = BuildHintPage(step, board16, 0);
  ASSERT_EQ(page.rows.size(), 20u) << "a 16x16 X-Wing may update more than 16 cells";
  EXPECT_EQ(page.rows[19], (std::vector<std::string>{"20", "2", "4", "C"}));
  EXPECT_EQ(page.candidates, (Rows{{"C"}}));
  // A count beyond the arrays is held to them.
  step.xWing.remCount = 500;
  EXPECT_EQ(BuildHintPage(step, board16, 0).rows.size(), static_cast<std::size_t>(kStepWide));
  // A negative count gives no rows at all.
  step.xWing.remCount = -3;
  EXPECT_TRUE(BuildHintPage(step, board16, 0).rows.empty());

  step.kind = kTechRemotePairs;
  // The chain and the list of updated cells have limits of their own, so both counts are pushed
  // past them at once.
  step.remotePairs.chainLength = 1000;
  step.remotePairs.remCount = 1000;
  page = BuildHintPage(step, board16, 0);
  EXPECT_EQ(page.chainRows.size(), static_cast<std::size_t>(kChainMax));
  EXPECT_EQ(page.rows.size(), static_cast<std::size_t>(kStepWide));
}

// One step object serves all the kinds here: the kind selects which block of the step is read, so
// values left in the other blocks do not disturb the page.
TEST(HintPageDataTest, SpecialRowsOfRectangleWingChainsAndGuess) {
  CSolveStep step;
  step.kind = kTechUniqueRectangle1;
  step.rectangle.pairDigits[0] = 2;
  step.rectangle.pairDigits[1] = 9;
  step.rectangle.targetColumn = 6;
  step.rectangle.targetRow = 3;
  HintPageContent page = BuildHintPage(step, Board9(), 1);
  EXPECT_EQ(page.count, 1);
  // The rectangle page has a single row for the target cell. Column 6 and row 3 show as 7 and 4,
  // and the two letters are joined with a comma and a blank, unlike the plain comma of removed
  // candidates.
  EXPECT_EQ(page.rows, (Rows{{"1", "4", "7", "L, S"}}));

  step.kind = kTechYWing;
  step.yWing.pivotDigits[0] = 1;
  step.yWing.pivotDigits[1] = 5;
  step.yWing.removedDigit = 8;
  step.yWing.remCount = 2;
  page = BuildHintPage(step, Board9(), 0);
  // The wing has two candidate lines, the pivot's pair and the removed digit. That digit is also
  // repeated in the row of each updated cell.
  EXPECT_EQ(page.candidates, (Rows{{"1", "5"}, {"8"}}));
  EXPECT_EQ(page.rows[1][3], "8");

  step.kind = kTechForcedChains;
  step.forced.pivotColumn = 2;
  step.forced.pivotRow = 5;
  step.forced.resCount = 1;
  step.forced.resDigit[0] = 4;
  step.forced.resOtherBit[0] = Bits({7});
  page = BuildHintPage(step, Board9(), 0);
  // The pivot is given as row then column, each counted from 1, so column 2 and row 5 become 6 and
  // 3.
  EXPECT_EQ(page.cells, (std::vector<std::array<int, 2>>{{6, 3}}));
  // The result's cell was left at its initial position, hence row 1 and column 1. The last two
  // texts are the digit that results and the other candidate, read from a mask.
  EXPECT_EQ(page.rows[0], (std::vector<std::string>{"1", "1", "1", "4", "7"}));

  step.kind = kTechRemotePairs;
  step.remotePairs.digits[0] = 2;
  step.remotePairs.digits[1] = 7;
  step.remotePairs.chainLength = 4;
  step.remotePairs.remCount = 2;
  // The first cell loses only the second digit of the pair and the next one loses both, which
  // covers the comma between them.
  step.remotePairs.remBits[0] = Bits({7});
  step.remotePairs.remBits[1] = Bits({2, 7});
  page = BuildHintPage(step, Board9(), 0);
  EXPECT_EQ(page.rows[0][3], "7") << "no leading comma";
  EXPECT_EQ(page.rows[1][3], "2,7");
  EXPECT_EQ(page.chainLength, 4);
  EXPECT_EQ(page.chainRows.size(), 4u);

  step.kind = kTechXYChains;
  step.xyChain.endDigit = 3;
  step.xyChain.remCount = 1;
  page = BuildHintPage(step, Board9(), 1);
  EXPECT_EQ(page.candidates, (Rows{{"A"}}));
  // An XY chain removes its end digit, here 3, shown as the third letter A.
  EXPECT_EQ(page.rows[0][3], "A");

  step.kind = kTechBruteForceGuess;
  step.guess.digit = 5;
  step.guess.remCount = 3;
  page = BuildHintPage(step, Board9(), 0);
  EXPECT_EQ(page.rows.size(), 3u);
  // The guess has no removal masks to read: its digit stands in each row.
  EXPECT_EQ(page.rows[2][3], "5");
}

// Every step the solver takes on real boards opens the page of its kind with rows for exactly the
// cells it updated, inside the board.
void ExpectRecordedStepsFillTheirPages(const std::string& file, int boards, std::set<int>& seen) {
  const std::vector<std::string> lines = ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file);
  // A missing or empty data file ends the helper here instead of letting the loops below pass with
  // nothing to do.
  ASSERT_FALSE(lines.empty());
  for (int b = 0; b < boards && b < static_cast<int>(lines.size()); ++b) {
    SolverFixture fixture;
    fixture.Load(lines[static_cast<std::size_t>(b)]);
    CBoard& board = *fixture.board;
    CSolveStep step;
    // The bound ends the loop even if the solver kept returning steps; normally it stops when
    // FindNextStep finds no further one.
    for (int guard = 0; guard < 400; ++guard) {
      int technique = 0;
      if (!fixture.solver->FindNextStep(&step, &technique)) break;
      seen.insert(step.kind);
      const HintPageContent page = BuildHintPage(step, board, 0);
      const HintPage expected = HintPageForKind(step.kind);
      // Fatal, because the layout below is chosen from the expected page and would not fit the
      // content of another. It leaves only this helper, and the calling test goes on.
      ASSERT_EQ(page.page, expected);
      if (expected == kPageNone) continue;
      const HintPageLayout& layout = GetHintPageLayout(expected);
      EXPECT_EQ(static_cast<int>(page.cells.size()), layout.locationCells) << step.kind;
      // A page without columns has no table, so it must have no rows even when the step has a
      // count.
      EXPECT_EQ(static_cast<int>(page.rows.size()), layout.columns.empty() ? 0 : page.count) << step.kind;
      for (const auto& row : page.rows) {
        ASSERT_EQ(row.size(), layout.columns.size()) << step.kind;
        // Columns 1 and 2 hold the row and the column counted from 1, so they must lie between 1
        // and the board size.
        EXPECT_GE(std::stoi(row[1]), 1);
        EXPECT_LE(std::stoi(row[1]), board.m_nSize);
        EXPECT_GE(std::stoi(row[2]), 1);
        EXPECT_LE(std::stoi(row[2]), board.m_nSize);
        // Two pages write None for a cell that lost nothing, so a non-empty text would prove
        // nothing there. Rows of three texts have no removed candidates to check.
        if (row.size() > 3 && expected != kPageHiddenPair && expected != kPageLockedCand2) {
          EXPECT_FALSE(row[3].empty()) << "kind " << step.kind << " removed nothing from a listed cell";
        }
      }
    }
  }
}

TEST(HintPageDataTest, RecordedStepsOf9x9And16x16BoardsFillTheirPages) {
  // Both calls add to the same set, so a kind may turn up on either board size.
  std::set<int> seen;
  ExpectRecordedStepsFillTheirPages("top95.txt", 12, seen);
  ExpectRecordedStepsFillTheirPages("16x16-boards.txt", 2, seen);
  // Proves that the solver really took steps of these kinds; if it stopped at once, the loops in
  // the helper would pass without checking a page.
  for (int kind : {1, 4, 7, 8, 10, 12, 15}) EXPECT_TRUE(seen.count(kind)) << kind;
}

// Runs each test in a fresh main window and looks at the hint pane inside it.
class HintInfoPaneTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_pane = m_dialog.GetHintPane();
    ASSERT_NE(m_pane, nullptr);
  }
  // Runs after a failed test as well, so a language switched midway does not carry over to the
  // next one.
  void TearDown() override { m_dialog.ApplyLanguage(143, "English"); }

  CHintInfoPane* m_pane = nullptr;
};

TEST_F(HintInfoPaneTest, AHintFillsThePaneAtOnceAndAgainWithoutDuplicates) {
  // Before the first hint the name field holds two blanks and no page is open.
  EXPECT_EQ(m_pane->NameEdit()->toPlainText().toStdString(), "  ");
  EXPECT_EQ(m_pane->GetShownPage(), nullptr);
  m_dialog.GenerateBoard(1, 0);
  m_dialog.OnCommand(kIdHint);
  const CSolveStep& step = *m_dialog.GetHintStep();
  ASSERT_EQ(m_dialog.GetBoard()->m_bHint, 1);
  // Technique names are stored in the order of the kinds, so the text id is the base plus the
  // step's kind.
  EXPECT_EQ(m_pane->NameEdit()->toPlainText().toStdString(), LoadText(kStrTechniqueNameBase + step.kind));
  CTechDetailPage* page = m_pane->GetShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPage(), HintPageForKind(step.kind));
  EXPECT_EQ(m_dialog.GetTabs()->currentIndex(), CTavruneDlg::kTabHint);

  // A hand-made step of another family: the pane follows at the next refresh, rebuilt.
  CSolveStep& block = *const_cast<CSolveStep*>(m_dialog.GetHintStep());
  block.kind = kTechNakedPairInRow;
  // The groups are digits 3 and 7, columns 0 and 4, and row 1 twice. Counted from 1, the first
  // cell shows row 2 and the second shows column 5.
  block.nakedPair = {{3, 7}, {0, 4}, {1, 1}, {}, {}, {}, 0};
  block.nakedPair.remCount = 2;
  block.nakedPair.remBits[0] = Bits({3, 7});
  block.nakedPair.remBits[1] = Bits({3});
  // The second refresh repeats the same step, so rows added to the old ones instead of replacing
  // them would give a count of 4 below instead of 2.
  for (int repaint = 0; repaint < 2; ++repaint) m_dialog.RefreshPanes();
  page = m_pane->GetShownPage();
  ASSERT_EQ(page, m_pane->GetPage(kPageNakedPair));
  EXPECT_EQ(page->RowEdit(0)->text(), "2");
  EXPECT_EQ(page->ColumnEdit(1)->text(), "5");
  EXPECT_EQ(page->CandidateEdit(0, 1)->text(), "7");
  EXPECT_EQ(page->CountEdit()->text(), "2");
  ASSERT_EQ(page->CellsList()->rowCount(), 2);
  EXPECT_EQ(page->CellsList()->item(0, 3)->text(), "3,7");

  // Single colours name their technique and show no page.
  block.kind = kTechSingleColours2;
  m_dialog.RefreshPanes();
  EXPECT_EQ(m_pane->NameEdit()->toPlainText().toStdString(), "Single Colours Type II");
  EXPECT_EQ(m_pane->GetShownPage(), nullptr);
  // A kind outside the known range gets the text for unknown and opens no page.
  block.kind = 77;
  m_dialog.RefreshPanes();
  EXPECT_EQ(m_pane->NameEdit()->toPlainText().toStdString(), LoadText(str::kUnknown));
  EXPECT_EQ(m_pane->GetShownPage(), nullptr);

  // Clearing the flag is enough to empty the pane, even though the step still holds its last kind.
  m_dialog.GetBoard()->m_bHint = 0;
  m_dialog.RefreshPanes();
  EXPECT_EQ(m_pane->NameEdit()->toPlainText().toStdString(), "  ");
  EXPECT_EQ(m_pane->GetShownPage(), nullptr);
}

TEST_F(HintInfoPaneTest, LanguageSwitchesRelabelHiddenPagesAndKeepTheirColumns) {
  // Several switches in a row would show up as extra columns if relabelling added headers instead
  // of replacing them.
  m_dialog.ApplyLanguage(144, "French");
  m_dialog.ApplyLanguage(145, "Spanish");
  m_dialog.ApplyLanguage(144, "French");
  EXPECT_EQ(m_pane->GetGroup()->title().toStdString(), LoadText(str::kHintInformation, kModePadded));
  EXPECT_EQ(m_pane->GetLabel()->text().toStdString(), LoadText(str::kSolvingTechnique, kModeColon));
  // Goes through the pages by index, whether or not they are shown, because a hidden page may be
  // opened later without another language switch.
  for (int i = 0; i < kHintPageCount; ++i) {
    const CTechDetailPage* page = m_pane->GetPage(static_cast<HintPage>(i));
    const HintPageLayout& layout = GetHintPageLayout(page->GetPage());
    EXPECT_EQ(page->LocationLabel()->text().toStdString(), LoadText(layout.locationLabelId, kModeColon));
    // Pages without a table of cells return null here and are skipped.
    if (QTableWidget* list = page->CellsList()) {
      ASSERT_EQ(list->columnCount(), static_cast<int>(layout.columns.size())) << i;
      EXPECT_EQ(list->horizontalHeaderItem(0)->text().toStdString(), LoadText(str::kIndex)) << i;
    }
    if (QTableWidget* chain = page->ChainList()) {
      EXPECT_EQ(chain->columnCount(), 3);
    }
  }
  // Shows that the texts really are translated; otherwise the comparisons above could pass in
  // English.
  EXPECT_NE(LoadText(str::kIndex), "Index");
}

// A page narrower than its list: no column is squeezed below its caption, the list scrolls.
TEST(TechDetailPageTest, ColumnsKeepTheirCaptionsWhenThePageIsNarrow) {
  for (const HintPage kind : {kPageXYChains, kPageXWing, kPageForcedChains}) {
    SCOPED_TRACE(static_cast<int>(kind));
    CTechDetailPage page(kind);
    // The captions must be in place first, because the width a column needs is taken from its
    // caption.
    page.LocalizeControls();
    page.resize(160, 400);
    HintPageContent content;
    content.page = kind;
    // Five texts are enough for the forced chains page, the one with five columns.
    content.rows = {{"1", "9", "1", "9", "9"}};
    // Filled while hidden, as the pane fills a page before it shows it.
    page.FillControls(content);
    page.show();
    // Lets Qt deliver the pending show and layout events, so that the column widths are read after
    // the layout has settled.
    QApplication::processEvents();
    QTableWidget* list = page.CellsList();
    ASSERT_NE(list, nullptr);
    for (int c = 0; c < list->columnCount(); ++c)
      EXPECT_GE(list->horizontalHeader()->sectionSize(c), list->horizontalHeader()->sectionSizeHint(c)) << c;
  }
}

// A long caption wraps inside the page instead of widening it, so the pane and the board beside
// it keep their width from one hint to the next in every language.
TEST(TechDetailPageTest, LongCaptionsWrapInsteadOfWideningThePage) {
  // Twelve repeats of a 13-character phrase make 156 characters, far wider than the page should
  // become.
  const QString longText = QString("Long caption ").repeated(12);
  for (int i = 0; i < kHintPageCount; ++i) {
    SCOPED_TRACE(i);
    CTechDetailPage page(static_cast<HintPage>(i));
    // The search covers nested children too, so labels inside groups get the long text as well.
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    for (QLabel* label : labels) label->setText(longText);
    // Drops the cached size hints, so that the minimum width is worked out from the new texts.
    page.layout()->invalidate();
    const int unwrapped = QFontMetrics(page.font()).horizontalAdvance(longText);
    // A label that did not wrap would need the full text width, so staying under half of it shows
    // that the labels wrap.
    EXPECT_LT(page.minimumSizeHint().width(), unwrapped / 2);
  }
}

}  // namespace
