/*
 * Tests the dialog that lists the solutions of an ambiguous board, and the helper that forms its
 * texts and boards. The fixture fills a CBoard, has the solver collect the solutions by brute
 * force and attaches both to a dialog, so solving must come before show(). Row texts, separators,
 * selection and captions are then read from the widgets. Exports are caught by a subclass that
 * overrides the hooks. Counts around 50, where the list is capped, get tests of their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/ScreenFit.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "exchange/MultiSolutionsDlg.h"
#include "exchange/logic/MultiSolutionsList.h"

namespace {

// A full grid whose four cells of one rectangle across two boxes can swap their two digits, so
// that the grid without them has exactly two solutions.
constexpr const char* kGrid = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// Owns the board and the solver, while an attached dialog only borrows them. The fixture is
// therefore declared before the dialog in each test, so that it outlives it.
struct SolutionsFixture {
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  std::vector<int> blanks;  // cells (y * 9 + x) left open

  SolutionsFixture() { solver->m_pBoard = board.get(); }

  // The dialog over this board and solver, as the main window opens it.
  void Attach(CMultiSolutionsDlg& dialog) const {
    dialog.m_pSolver = solver.get();
    dialog.m_pBoard = board.get();
  }

  // Sets up an n by n board, writes the clues straight into the grid and solves it. An empty clue
  // string leaves the whole board open. Clues are single digits, so they can express 1 to 9 but
  // not the larger values of a 16x16 board.
  void SetUp(int n, const std::string& clues) {
    solver->SetupBoard(n, 0, "", "None", nullptr, false, false);
    // Position i in the string is column i % n and row i / n: with n = 9, position 28 is column 1,
    // row 3.
    for (int i = 0; i < static_cast<int>(clues.size()); ++i)
      if (clues[i] != '.') board->m_grid[i % n][i / n] = CBoardCell{clues[i] - '0', kStateClue, 0, 0};
    // The clues were written past the solver, so its candidates have to be rebuilt before it
    // searches.
    solver->RecomputeCandidates();
    board->CountCells();
    // The list mode collects the solutions in the solver, from which the dialog and the helper
    // later read them.
    ASSERT_EQ(solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  }

  // Finds four cells whose digits can be swapped and opens them, so that the clues left allow two
  // solutions.
  void SetUpTwoSolutions() {
    const auto at = [](int x, int y) { return kGrid[y * 9 + x]; };
    // Each loop also tests blanks.empty(), so the first rectangle found ends all four.
    for (int y1 = 0; y1 < 9 && blanks.empty(); ++y1)
      for (int y2 = y1 + 1; y2 < 9 && blanks.empty(); ++y2)
        for (int x1 = 0; x1 < 9 && blanks.empty(); ++x1)
          for (int x2 = x1 + 1; x2 < 9 && blanks.empty(); ++x2) {
            // True when the corners share a box in exactly one direction. With four different
            // boxes, a swap would put a digit twice into a box.
            const bool twoBoxes = (x1 / 3 == x2 / 3) != (y1 / 3 == y2 / 3);
            // Opposite corners must hold equal digits. The first match is columns 0 and 1 in rows
            // 0 and 3, which read 1 2 and 2 1, so cells 0, 1, 27 and 28 are opened.
            if (twoBoxes && at(x1, y1) == at(x2, y2) && at(x1, y2) == at(x2, y1))
              blanks = {y1 * 9 + x1, y1 * 9 + x2, y2 * 9 + x1, y2 * 9 + x2};
          }
    ASSERT_EQ(blanks.size(), 4u);
    std::string clues = kGrid;
    for (int i : blanks) clues[i] = '.';
    SetUp(9, clues);
    ASSERT_EQ(solver->m_nSolutions, 2);
  }
};

// Records what the export hooks were given instead of opening the export dialogs.
class CRecordingDlg : public CMultiSolutionsDlg {
 public:
  // Keeps the board's contents as plain values, so a record stays readable after the exported
  // board is gone. The pointer serves only to compare which board was passed.
  struct Exported {
    int size;
    std::string values;
    bool allPlaced;
    CBoard* ambiguous;
  };
  // One entry for each export, holding one record for each board handed over. A single board
  // export is stored as a list of one.
  std::vector<std::vector<Exported>> exports;

 protected:
  void RunSingleBoardExport(CBoard& solution, CBoard& ambiguous) override {
    exports.push_back({Describe(solution, ambiguous)});
  }
  void RunBoardListExport(std::vector<std::unique_ptr<CBoard>>& solutions, CBoard& ambiguous) override {
    std::vector<Exported> list;
    for (const auto& board : solutions) list.push_back(Describe(*board, ambiguous));
    exports.push_back(list);
  }
  bool HasExportDialogs() const override { return true; }

 private:
  static Exported Describe(const CBoard& board, CBoard& ambiguous) {
    // With an empty separator the values form one unbroken string, which can be compared directly
    // with a row of the list.
    Exported e{board.m_nSize, CMultiSolutionsList::BoardData(board.m_grid, board.m_nSize, ""), true, &ambiguous};
    // allPlaced starts as true, and a single cell in another state, such as a clue, turns it false
    // for good.
    for (int x = 0; x < board.m_nSize; ++x)
      for (int y = 0; y < board.m_nSize; ++y) e.allPlaced = e.allPlaced && board.m_grid[x][y].state == kStatePlaced;
    return e;
  }
};

// Reads one column from top to bottom, in the order the rows are shown.
std::vector<std::string> ListColumn(QTreeWidget* list, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    texts.push_back(list->topLevelItem(i)->text(column).toStdString());
  return texts;
}

TEST(MultiSolutionsList, HeadlineCountAndNoteByNumberOfSolutions) {
  struct Case {
    int solutions;
    const char* headline;
    const char* count;
    const char* note;
  };
  const std::string questionable = " solutions for this Board !!! Board Data is Questionnable ...";
  const std::string more =
      "Tavrune finds more than 50 solutions for this Board !!! Board Data is Highly Questionnable ...";
  // The cases sit on both sides of each limit. At 50 the exact count gives way to "> 50", and only
  // from 51 on does the note say that solutions are left out. A null headline stands for the "more
  // than 50" text.
  for (const Case& c : std::vector<Case>{
           {2, "Tavrune finds 2", "2", ""},
           {49, "Tavrune finds 49", "49", ""},
           {50, nullptr, "> 50", ""},
           {51, nullptr, "> 51", "Only the First 50 Solutions are shown ..."},
       }) {
    SCOPED_TRACE(c.solutions);
    EXPECT_EQ(CMultiSolutionsList::Headline(c.solutions), c.headline ? c.headline + questionable : more);
    EXPECT_EQ(CMultiSolutionsList::CountText(c.solutions), c.count);
    EXPECT_EQ(CMultiSolutionsList::OnlyFirstNote(c.solutions), c.note);
  }
  // The number of rows is capped: 51 solutions still give 50.
  EXPECT_EQ(CMultiSolutionsList::ShownSolutions(51), 50);
}

TEST(MultiSolutionsDlg, TwoSolutionsAreListedAndTheSeparatorFollowsEveryRow) {
  SolutionsFixture f;
  f.SetUpTwoSolutions();
  CMultiSolutionsDlg dialog;
  f.Attach(dialog);
  dialog.show();
  EXPECT_EQ(dialog.Headline()->text().toStdString(),
            "Tavrune finds 2 solutions for this Board !!! Board Data is Questionnable ...");
  EXPECT_EQ(dialog.CountEdit()->text().toStdString(), "2");
  EXPECT_TRUE(dialog.OnlyFirstNote()->text().isEmpty());
  EXPECT_EQ(ListColumn(dialog.SolutionList(), 0), (std::vector<std::string>{"1", "2"}));

  const std::vector<std::string> rows = ListColumn(dialog.SolutionList(), 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0], rows[1]);
  for (const std::string& row : rows) {
    ASSERT_EQ(row.size(), 81u);
    for (int i = 0; i < 81; ++i) {
      // Only the four opened cells may differ between the rows. The other 77 must match the grid
      // the clues came from.
      const bool open = std::find(f.blanks.begin(), f.blanks.end(), i) != f.blanks.end();
      if (!open) {
        EXPECT_EQ(row[i], kGrid[i]) << "cell " << i;
      }
    }
  }
  // The list order is left open, so the original grid may be in either row.
  EXPECT_TRUE(rows[0] == kGrid || rows[1] == kGrid);

  dialog.SeparatorCombo()->setCurrentIndex(1);
  std::string expected;
  // The separator follows each of the nine board rows, the last one included: 81 symbols plus 9
  // times 3 make 108.
  for (int y = 0; y < 9; ++y) expected += rows[0].substr(y * 9, 9) + " | ";
  EXPECT_EQ(dialog.SolutionList()->topLevelItem(0)->text(1).toStdString(), expected);
  dialog.SeparatorCombo()->setCurrentIndex(0);
  // Going back to no separator must give the original rows again, with nothing left over from the
  // longer text.
  EXPECT_EQ(ListColumn(dialog.SolutionList(), 1), rows);
  dialog.close();
}

TEST(MultiSolutionsDlg, TheBoardDataColumnHoldsItsWholeRowsAndTheListScrollsSideways) {
  SolutionsFixture f;
  f.SetUpTwoSolutions();
  CMultiSolutionsDlg dialog;
  f.Attach(dialog);
  dialog.show();
  QApplication::processEvents();
  QTreeWidget* list = dialog.SolutionList();
  // Without separators and with the longest one: a row cut short hides the last rows of the board.
  for (int separator : {0, 1}) {
    dialog.SeparatorCombo()->setCurrentIndex(separator);
    QApplication::processEvents();
    const QString row = list->topLevelItem(0)->text(1);
    // The column has to be at least as wide as its text in the list's own font, and it is measured
    // again after each change because the separators lengthen the row.
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(row)) << separator;
    // Columns wider than the viewport are what makes the list scroll sideways. Squeezed to fit,
    // they would cut the row off.
    EXPECT_GT(list->header()->length(), list->viewport()->width()) << separator;
  }
  dialog.close();
}

TEST(MultiSolutionsDlg, SelectionEnablesTheExportWhichHandsOverPlacedSolutionBoards) {
  SolutionsFixture f;
  f.SetUpTwoSolutions();
  CRecordingDlg dialog;
  f.Attach(dialog);
  dialog.show();
  const std::vector<std::string> rows = ListColumn(dialog.SolutionList(), 1);
  EXPECT_FALSE(dialog.ExportButton()->isEnabled());
  EXPECT_FALSE(dialog.UnselectAllButton()->isEnabled());

  // Selecting the second row shows that the export follows the selection and does not simply take
  // the first solution.
  dialog.SolutionList()->topLevelItem(1)->setSelected(true);
  EXPECT_TRUE(dialog.ExportButton()->isEnabled());
  EXPECT_TRUE(dialog.UnselectAllButton()->isEnabled());
  EXPECT_EQ(dialog.ExportButton()->text().toStdString(), "&Export Selected Board to Text File");
  dialog.ExportButton()->click();
  ASSERT_EQ(dialog.exports.size(), 1u);
  ASSERT_EQ(dialog.exports[0].size(), 1u);
  EXPECT_EQ(dialog.exports[0][0].size, 9);
  EXPECT_EQ(dialog.exports[0][0].values, rows[1]);
  EXPECT_TRUE(dialog.exports[0][0].allPlaced);
  // Compares addresses: the hook is given the fixture's own board, not a copy of it.
  EXPECT_EQ(dialog.exports[0][0].ambiguous, f.board.get());

  // With two rows selected the caption turns plural and the export passes both boards in list
  // order. The first export stays recorded at index 0.
  dialog.SelectAllButton()->click();
  EXPECT_EQ(dialog.ExportButton()->text().toStdString(), "&Export Selected Boards to Text File");
  dialog.ExportButton()->click();
  ASSERT_EQ(dialog.exports.size(), 2u);
  ASSERT_EQ(dialog.exports[1].size(), 2u);
  EXPECT_EQ(dialog.exports[1][0].values, rows[0]);
  EXPECT_EQ(dialog.exports[1][1].values, rows[1]);

  dialog.UnselectAllButton()->click();
  EXPECT_FALSE(dialog.ExportButton()->isEnabled());
  EXPECT_FALSE(dialog.UnselectAllButton()->isEnabled());
  // The export folder "None" stands for the program's own folder.
  EXPECT_EQ(dialog.m_strExportDirectory, FileSystem::ProgramDirectory() + "/");
  dialog.close();
}

TEST(MultiSolutionsDlg, EnterClosesTheDialogAndSelectsNothing) {
  SolutionsFixture f;
  f.SetUpTwoSolutions();
  CMultiSolutionsDlg dialog;
  f.Attach(dialog);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.CountEdit()->focusPolicy(), Qt::NoFocus);
  // The key goes to the dialog itself. It must close it as accepted and not press Select All on
  // the way, which the empty selection below confirms.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.SolutionList()->selectedItems().isEmpty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(MultiSolutionsDlg, AnEmptyBoardStopsAtFiftyAndShowsTheMoreThanHeadline) {
  SolutionsFixture f;
  // No clues at all, so the search stops at its limit of 50 and the true number stays unknown.
  // Hence the "more than" wording.
  f.SetUp(9, "");
  ASSERT_EQ(f.solver->m_nSolutions, 50);
  CMultiSolutionsDlg dialog;
  f.Attach(dialog);
  dialog.show();
  EXPECT_EQ(dialog.Headline()->text().toStdString(),
            "Tavrune finds more than 50 solutions for this Board !!! Board Data is Highly Questionnable ...");
  EXPECT_EQ(dialog.CountEdit()->text().toStdString(), "> 50");
  EXPECT_TRUE(dialog.OnlyFirstNote()->text().isEmpty());
  const std::vector<std::string> rows = ListColumn(dialog.SolutionList(), 1);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(ListColumn(dialog.SolutionList(), 0).back(), "50");
  for (const std::string& row : rows) EXPECT_EQ(row.find('.'), std::string::npos);
  // A set drops duplicates, so a size of 50 proves that no solution is listed twice.
  EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), 50u);
  dialog.close();
}

TEST(MultiSolutionsDlg, ASixteenBySixteenSolutionExportsAsAFullSixteenBySixteenBoard) {
  SolutionsFixture f;
  f.SetUp(16, "");
  ASSERT_GT(f.solver->m_nSolutions, 1);
  // Solutions are numbered from 0, so 3 asks for the fourth. Its values are compared with the
  // solver's own grid below.
  const std::unique_ptr<CBoard> board = CMultiSolutionsList::BoardFromSolution(*f.solver, *f.board, 3);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->m_nSize, 16);
  EXPECT_EQ(board->m_nBoxSize, 4);
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      EXPECT_EQ(board->m_grid[x][y].value, f.solver->m_solutions[3][x][y].value);
      // An open cell would hold a value below 1, so this shows that the board is full.
      EXPECT_GE(board->m_grid[x][y].value, 1);
    }
  // The number of solutions is one past the last valid index, and asking for it gives a null
  // pointer instead of a board.
  EXPECT_FALSE(CMultiSolutionsList::BoardFromSolution(*f.solver, *f.board, f.solver->m_nSolutions));
}

TEST(MultiSolutionsDlg, TheCountLabelKeepsOneColonAndTheDialogOpensOnTheScreen) {
  SolutionsFixture f;
  f.SetUpTwoSolutions();
  for (const char* language : {"English", "French", "Spanish", "Dutch"}) {
    CLanguage::GetLanguage()->SetLanguage(language);
    // A new dialog for each language, built after the switch, so that its texts and layout belong
    // to that language.
    CMultiSolutionsDlg dialog;
    f.Attach(dialog);
    dialog.show();
    QApplication::processEvents();
    const std::string label = dialog.CountLabel()->text().toStdString();
    EXPECT_EQ(label, LoadText(str::kNumberOfSolutions)) << language;
    // A second colon or extra blanks would mean that something was added to a text which already
    // ends in its own colon.
    EXPECT_EQ(label.find(": :"), std::string::npos) << language;
    EXPECT_EQ(label.find(":  "), std::string::npos) << language;

    // Opened on the screen, its buttons shaded over their whole faces.
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.geometry())) << language;
    // geometry() leaves out the window frame, so the top edge needs room above it for the title
    // bar to stay on the screen.
    EXPECT_GE(dialog.geometry().top(), screen.top() + ScreenFit::kFrameAllowance.top()) << language;
    for (CShadeButton* button :
         {dialog.SelectAllButton(), dialog.UnselectAllButton(), dialog.ExportButton(), dialog.ExitButton()}) {
      // The shaded image must be as wide as the laid out button. An image made for an earlier,
      // narrower size would leave part of the face bare.
      EXPECT_EQ(button->GetNormalImage().GetWidth(), button->width()) << language << button->text().toStdString();
    }
    dialog.close();
  }
  // The language object is shared by the whole program, so English is put back for the tests that
  // run later.
  CLanguage::GetLanguage()->SetLanguage("English");
}

}  // namespace
