/*
 * Drives the board import dialog through its buttons, list and keyboard, then checks the board,
 * the report file and the messages that result. A fixture connects the dialog to a board and a
 * solver and puts lambdas in place of the file chooser and the results viewer, so one string
 * decides which path is "chosen". The file tests write their text, show the dialog, wait for the
 * first file choice and then act on the list. The clipboard tests must set the source and the
 * clipboard reader before show(). What the user would be told is read from TestHost().messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "controls/FontListBox.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "exchange/ImportBoardDlg.h"
#include "exchange/logic/ImportScanner.h"
#include "support/TestHost.h"
#include "support/WaitUntil.h"

namespace {

// Nine rows end to end, so a cell's index is row * 9 + column: index 0 is the 5 at the top left,
// index 80 the 9 at the bottom right.
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// A '.' is an empty cell. The 30 clues agree with kSolution at their places, and the third row
// starts with an empty cell; the import test relies on the count and on that cell.
const std::string kEasy9 = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Works on its own copy of the symbols, so the constants stay whole. The cells must lie inside the
// string, since operator[] does not check them: {0, 80} empties the first and the last cell of a
// 9x9 board.
std::string WithHoles(std::string symbols, std::initializer_list<int> cells) {
  for (int cell : cells) symbols[static_cast<std::size_t>(cell)] = '.';
  return symbols;
}

// The dialog holds raw pointers to the board and the solver. Members are destroyed in reverse
// order, so both must stay declared before the dialog to outlive it.
struct ImportBoardDlgTest : ::testing::Test {
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  CImportBoardDlg dialog;
  std::string file = FileSystem::ProgramFile("boards.txt");
  // Counts the calls of the chooser. OpenWith() waits for the first one, and the keyboard test
  // uses the count to prove that no second choice was asked for.
  int fileChoices = 0;
  std::string shownResults;

  ImportBoardDlgTest() {
    // Solver and dialog must share one board, as the tests look at the fixture's board for the
    // outcome of an import.
    solver->m_pBoard = board.get();
    dialog.m_pBoard = board.get();
    dialog.m_pBoardSolver = solver.get();
    dialog.m_strDirectory = FileSystem::ProgramDirectory();
    // Reads the file member at the time of the call, so a test can change the path between two
    // clicks on Browse. An empty path stands for a cancelled choice.
    dialog.m_chooseFile = [this](QWidget*) {
      ++fileChoices;
      return QString::fromStdString(file);
    };
    dialog.m_showResults = [this](const std::string& path) { shownResults = path; };
  }

  // The file is written before show(), because the dialog asks for a path on its own once it is
  // shown. A failed ASSERT here leaves only this helper; the test body goes on.
  void OpenWith(const std::string& text) {
    ASSERT_TRUE(FileSystem::WriteFileAtomically(file, text));
    dialog.show();
    ASSERT_TRUE(WaitUntil([this] { return fileChoices > 0; }, 3000));
  }
  // Adds to the selection and clears nothing, so rows selected earlier stay selected. Rows count
  // from 0 and must exist, as item() gives null for a row outside the list.
  void Select(std::initializer_list<int> rows) {
    for (int row : rows) dialog.BoardList()->item(row)->setSelected(true);
  }
};

TEST_F(ImportBoardDlgTest, ImportsTheSelectedBoardOfAFile) {
  // The user's own view choices, which a new board would not have.
  board->m_nZoomRatio = 150;
  board->m_nScrollX = 30;
  board->m_nScrollY = 40;
  board->m_bShowMistakesToggle = 1;
  board->m_nHighlightDigit = 4;
  OpenWith(kSolution + "\n" + kEasy9 + "\n");
  EXPECT_EQ(dialog.BoardCount(), 2);
  EXPECT_EQ(dialog.CountEdit()->text(), "2");
  EXPECT_EQ(dialog.BoardList()->item(1)->text().toStdString(), kEasy9);
  // With nothing selected there is no board to import or to solve, and no report has been written
  // yet that could be viewed.
  EXPECT_FALSE(dialog.ImportButton()->isEnabled());
  EXPECT_FALSE(dialog.BatchButton()->isEnabled());
  EXPECT_FALSE(dialog.ViewResultsButton()->isEnabled());

  Select({1});
  // The two figures are equal here but mean different things: the first is the selected row,
  // counted from 0, the second the number of selected boards.
  EXPECT_EQ(dialog.IndexEdit()->text(), "1");
  EXPECT_EQ(dialog.SelectedEdit()->text(), "1");
  EXPECT_TRUE(dialog.ImportButton()->isEnabled());
  dialog.ImportButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The first symbol of kEasy9 is a 5 and becomes a clue. The first cell of its third row is a
  // '.', which the grid holds as -1.
  EXPECT_EQ(board->m_grid[0][0].value, 5);
  EXPECT_EQ(board->m_grid[0][0].state, kStateClue);
  EXPECT_EQ(board->m_grid[2][0].value, -1);
  EXPECT_EQ(board->m_nClues, 30);
  // The import replaces the cells but must carry over the five view settings given at the top of
  // this test.
  EXPECT_EQ(board->m_nZoomRatio, 150);
  EXPECT_EQ(board->m_nScrollX, 30);
  EXPECT_EQ(board->m_nScrollY, 40);
  EXPECT_EQ(board->m_bShowMistakesToggle, 1);
  EXPECT_EQ(board->m_nHighlightDigit, 4);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(ImportBoardDlgTest, EnterInTheListImportsTheSelectedBoardAndNeverBrowses) {
  OpenWith(kSolution + "\n" + kEasy9 + "\n");
  // The read-only figures are no stops for the keyboard.
  EXPECT_EQ(dialog.CountEdit()->focusPolicy(), Qt::NoFocus);
  dialog.BoardList()->setFocus();
  // Nothing is selected yet. In a QDialog an unused Return can press the default button, so a
  // Browse button reached that way would raise fileChoices to 2.
  QTest::keyClick(dialog.BoardList(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(fileChoices, 1);
  EXPECT_TRUE(dialog.isVisible());

  Select({1});
  // With one board selected the same key does the work of the Import button: the dialog is
  // accepted and the 30 clues are on the board.
  QTest::keyClick(dialog.BoardList(), Qt::Key_Return);
  EXPECT_EQ(fileChoices, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(board->m_nClues, 30);
}

TEST_F(ImportBoardDlgTest, ReadsTheClipboardTextItselfNotAnOldStagingFile) {
  // A leftover staging file with a good board in it. If the dialog read this file after the
  // clipboard failed, BoardCount() would be 1 instead of 0.
  ASSERT_TRUE(FileSystem::WriteFileAtomically(FileSystem::ProgramFile("Clipboard.txt"), kEasy9 + "\n"));
  dialog.m_nSource = CImportBoardDlg::kSourceClipboard;
  dialog.m_readClipboard = [](std::string&) { return false; };
  dialog.show();
  ASSERT_TRUE(WaitUntil([] { return !TestHost().messages.empty(); }, 3000));
  EXPECT_EQ(dialog.BoardCount(), 0);
  // rfind() with position 0 can only match at the start, so a result of 0 means "starts with".
  EXPECT_EQ(TestHost().messages[0].rfind("Internal Error in CImportBoardDlg", 0), 0u);

  dialog.m_readClipboard = [](std::string& text) {
    // The board is broken into 40 and 41 symbols on two lines under a header. The scan has to join
    // them to one board of 81.
    text = "[Puzzle]\n" + kSolution.substr(0, 40) + "\n" + kSolution.substr(40) + "\n";
    return true;
  };
  // For the clipboard source, Browse reads the clipboard again. The new text must fill the list
  // and also replace the old contents of the staging file.
  dialog.BrowseButton()->click();
  ASSERT_EQ(dialog.BoardCount(), 1);
  EXPECT_EQ(dialog.BoardList()->item(0)->text().toStdString(), kSolution);
  std::string staged;
  ASSERT_TRUE(FileSystem::ReadWholeFile(FileSystem::ProgramFile("Clipboard.txt"), staged));
  EXPECT_EQ(staged.rfind("[Puzzle]", 0), 0u);
}

TEST_F(ImportBoardDlgTest, AStagingFileThatCannotBeWrittenIsNamedAndTheClipboardStillImported) {
  const std::string staging = FileSystem::ProgramFile("Clipboard.txt");
  // Making the staging path a folder with something in it means that no file can be written or
  // moved there.
  ASSERT_TRUE(FileSystem::MakeDirectories(staging + "/inside"));
  dialog.m_nSource = CImportBoardDlg::kSourceClipboard;
  dialog.m_readClipboard = [](std::string& text) {
    text = kEasy9 + "\n";
    return true;
  };
  dialog.show();
  // The list has to be filled from the text in memory, since the staging file cannot exist. The
  // failure costs one message that names the path, and the folder stays as it was.
  ASSERT_TRUE(WaitUntil([this] { return dialog.BoardCount() > 0; }, 3000));
  EXPECT_EQ(dialog.BoardList()->item(0)->text().toStdString(), kEasy9);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(staging), std::string::npos) << TestHost().messages[0];
  EXPECT_TRUE(FileSystem::IsDirectory(staging + "/inside"));
}

TEST_F(ImportBoardDlgTest, BatchOfSelectedBoardsWritesTheReport) {
  OpenWith(kEasy9 + "\n" + WithHoles(kSolution, {0}) + "\n" + WithHoles(kSolution, {0, 80}) + "\n");
  // The counter sits behind a shared pointer because a lambda's captured values are const, and
  // because copies of the lambda must go on with the same count: 0, 10, 20 and so on.
  auto now = std::make_shared<unsigned>(0);
  bool buttonsLiveDuringRun = false;
  // Called while the batch is running, the one moment at which the state of the controls during a
  // run can be seen. The flag collects over the calls, so one live control at one board is enough
  // to fail the test.
  dialog.m_onBatchBoard = [&](int) {
    buttonsLiveDuringRun = buttonsLiveDuringRun || dialog.BrowseButton()->isEnabled() ||
                           dialog.CancelButton()->isEnabled() || dialog.BoardList()->isEnabled();
    // A close asked for during the run waits for its end.
    dialog.reject();
  };
  // The workers read the clock: one thread keeps its readings where the expected file has them.
  setenv("TAVRUNE_THREADS", "1", 1);
  dialog.m_batchTicks = [now] {
    const unsigned value = *now;
    *now += 10;
    return value;
  };
  // Rows 1 and 2 are the second and third board of the file. With two selected, a batch is
  // possible but an import is not, as it needs a single board.
  Select({1, 2});
  EXPECT_TRUE(dialog.BatchButton()->isEnabled());
  EXPECT_FALSE(dialog.ImportButton()->isEnabled());
  dialog.BatchButton()->click();
  // Removed again at once, so that later tests in this process do not inherit the single thread.
  unsetenv("TAVRUNE_THREADS");

  EXPECT_FALSE(buttonsLiveDuringRun);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.ProgressBar()->isVisible());
  std::string written, expected;
  ASSERT_TRUE(FileSystem::ReadWholeFile(dialog.BatchFilePath(), written));
  ASSERT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/batch-two-solved.txt", expected));
  // The selected rows are 1 and 2, yet the expected file is the one BatchRunTest gets from the
  // same two boards run as first and second.
  EXPECT_EQ(written, expected) << "blocks are numbered by their place in the run";
  // The run solves the boards, but the list must still show the unsolved symbols.
  EXPECT_EQ(dialog.BoardList()->item(2)->text().toStdString(), WithHoles(kSolution, {0, 80}));
  ASSERT_TRUE(dialog.ViewResultsButton()->isEnabled());
  dialog.ViewResultsButton()->click();
  EXPECT_EQ(shownResults, FileSystem::ProgramFile("BatchProcData.txt"));
}

TEST_F(ImportBoardDlgTest, AReportThatCannotBeWrittenIsNamedAndThePreviousOneIsNotOffered) {
  OpenWith(WithHoles(kSolution, {0}) + "\n" + WithHoles(kSolution, {0, 80}) + "\n");
  dialog.SelectAllButton()->click();
  dialog.BatchButton()->click();
  // The first run has to succeed, so that there is a previous report which the failing run could
  // damage or wrongly offer.
  ASSERT_TRUE(dialog.ViewResultsButton()->isEnabled());
  std::string first;
  ASSERT_TRUE(FileSystem::ReadWholeFile(dialog.BatchFilePath(), first));
  {
    // A full disk: the report cannot grow past a few bytes.
    CFileSizeLimit full(200);
    dialog.BatchButton()->click();
  }
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(dialog.BatchFilePath()), std::string::npos) << TestHost().messages[0];
  // The old report is still on disk unchanged, but it does not belong to the last run, so viewing
  // it is switched off. The other controls must come back, or the user could not try again.
  EXPECT_FALSE(dialog.ViewResultsButton()->isEnabled());
  EXPECT_FALSE(dialog.ProgressBar()->isVisible());
  EXPECT_TRUE(dialog.BatchButton()->isEnabled());
  EXPECT_TRUE(dialog.BrowseButton()->isEnabled());
  std::string after;
  ASSERT_TRUE(FileSystem::ReadWholeFile(dialog.BatchFilePath(), after));
  EXPECT_EQ(after, first);
}

TEST_F(ImportBoardDlgTest, ANewBrowseFollowsTheEmptySelectionAndACancelKeepsTheList) {
  OpenWith(kSolution + "\n" + kEasy9 + "\n");
  Select({0});
  ASSERT_TRUE(dialog.ImportButton()->isEnabled());
  // The same file is read again. The list is replaced, not extended, so the count stays 2 instead
  // of growing to 4, and the figures and buttons must follow the lost selection.
  dialog.BrowseButton()->click();
  EXPECT_EQ(dialog.BoardCount(), 2);
  EXPECT_FALSE(dialog.ImportButton()->isEnabled());
  EXPECT_FALSE(dialog.BatchButton()->isEnabled());
  EXPECT_EQ(dialog.SelectedEdit()->text(), "0");
  EXPECT_TRUE(dialog.IndexEdit()->text().isEmpty());

  file.clear();  // the file dialog is cancelled
  dialog.BrowseButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.BoardList()->count(), 2);

  dialog.SelectAllButton()->click();
  EXPECT_EQ(dialog.SelectedEdit()->text(), "2");
  EXPECT_TRUE(dialog.BatchButton()->isEnabled());
  dialog.UnselectAllButton()->click();
  EXPECT_EQ(dialog.SelectedEdit()->text(), "0");
  EXPECT_FALSE(dialog.BatchButton()->isEnabled());
}

TEST_F(ImportBoardDlgTest, SixteenBoardRowsCanBeScrolledToTheirEnd) {
  std::string text;
  ASSERT_TRUE(FileSystem::ReadWholeFile(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt", text));
  // The file gives three 16x16 boards and the two 9x9 boards follow, which also shows that one
  // text may mix sizes. A 16x16 row has 16 * 16 = 256 symbols.
  OpenWith(text + kEasy9 + "\n" + kSolution + "\n");
  ASSERT_EQ(dialog.BoardCount(), 5);
  EXPECT_EQ(dialog.BoardList()->item(0)->text().size(), 256);
  QCoreApplication::processEvents();
  // A maximum above 0 means that the row is wider than the view and can be scrolled. The events
  // are processed first so that the layout is done.
  EXPECT_GT(dialog.BoardList()->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ImportBoardDlgTest, CancellingTheFirstFileChoiceClosesTheDialog) {
  // Must come before show(), because the first choice is made without a click. With no list to go
  // back to, the dialog closes; a later cancel leaves it open.
  file.clear();
  dialog.show();
  ASSERT_TRUE(WaitUntil([this] { return fileChoices > 0; }, 3000));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ImportBoardDlgTest, RefusedBoardsAreNamedAndTheOthersListed) {
  OpenWith(kEasy9 + "\nK" + kEasy9.substr(1) + "\n" + kSolution + "\n");
  EXPECT_EQ(dialog.BoardCount(), 2);
  EXPECT_TRUE(dialog.RefusedLabel()->isVisibleTo(&dialog));
  // The number counts the boards of the file, refused ones included, so it is 2 although only two
  // other boards are listed.
  EXPECT_EQ(dialog.RefusedLabel()->text().toStdString(), "Board 2 Refused: \"K\" is not a Value of a 9x9 Board");
}

TEST_F(ImportBoardDlgTest, HundredsOfRefusedBoardsKeepTheNoteAndTheMessageShort) {
  // Unchecked, every refusal took a line: the note pushed the list and the buttons off the screen,
  // and a file of refused boards only gave a message box taller than the screen.
  std::string refused;
  for (int i = 0; i < 300; ++i) refused += "K" + kEasy9.substr(1) + "\n";
  const auto lines = [](const QString& text) { return text.split('\n').size(); };
  OpenWith(refused + kEasy9 + "\n");
  EXPECT_EQ(dialog.BoardCount(), 1);
  // Of 300 refusals the first 5 are shown and one line sums up the other 295, which makes 6 lines.
  EXPECT_EQ(lines(dialog.RefusedLabel()->text()), CImportScan::kShownRefusals + 1);
  EXPECT_TRUE(dialog.RefusedLabel()->text().endsWith("... and 295 more refused boards"));

  ASSERT_TRUE(FileSystem::WriteFileAtomically(file, refused));
  dialog.BrowseButton()->click();
  ASSERT_EQ(TestHost().messages.size(), 1u);
  // No board is left to list, so the refusals go to a message: one line for the failure, 5
  // refusals and the summing line, 7 in all.
  EXPECT_EQ(lines(QString::fromStdString(TestHost().messages[0])), 1 + CImportScan::kShownRefusals + 1);
}

TEST_F(ImportBoardDlgTest, AFileWithoutBoardsSaysSoAndKeepsTheList) {
  OpenWith(kEasy9 + "\n");
  ASSERT_EQ(dialog.BoardCount(), 1);
  ASSERT_TRUE(FileSystem::WriteFileAtomically(file, "no boards here\n"));
  dialog.BrowseButton()->click();
  EXPECT_EQ(dialog.BoardCount(), 1);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Unable to Get Board Data !!!");
}

TEST_F(ImportBoardDlgTest, DroppedSymbolsAreNamedInTheNoteAndTheLaterBoardsListed) {
  // A file of "puzzle solution" lines followed by a board: before, nothing but "Unable to Get Board Data".
  const std::string pair = kEasy9 + " " + kSolution + "\n";
  OpenWith(pair + pair + kEasy9 + "\n");
  EXPECT_EQ(dialog.BoardCount(), 1);
  EXPECT_TRUE(dialog.RefusedLabel()->isVisibleTo(&dialog));
  // Two lines of two boards at 81 symbols each make 4 * 81 = 324. The board on the third line
  // stands alone and is listed.
  EXPECT_EQ(dialog.RefusedLabel()->text().toStdString(), "Line 2: 324 Symbols Dropped, no Board Found");

  ASSERT_TRUE(FileSystem::WriteFileAtomically(file, pair + pair));
  dialog.BrowseButton()->click();
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Unable to Get Board Data !!!\nLine 2: 324 Symbols Dropped, no Board Found");
}

TEST_F(ImportBoardDlgTest, WhatIsNoRegularFileIsNamedWithItsReasonAndTheDialogLives) {
  OpenWith(kEasy9 + "\n");
  ASSERT_EQ(dialog.BoardCount(), 1);
  const std::string dir = FileSystem::ProgramDirectory();
  ASSERT_TRUE(FileSystem::MakeDirectories(dir + "/folder"));
  ::unlink((dir + "/pipe").c_str());
  // mkfifo() fails when the name is taken, hence the unlink before it. Opening a FIFO for reading
  // normally blocks until a writer comes, so the dialog has to look at the kind of file first.
  ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
  // Sparse: past the bound without taking the disk space.
  PutFileBytes(dir + "/huge.txt", kEasy9 + "\n");
  // One byte over the limit, the smallest size that must be refused. The file starts with a good
  // board, so only its size can be the reason.
  std::filesystem::resize_file(dir + "/huge.txt", CImportScanner::kMaxTextBytes + 1);
  struct Case {
    std::string path;
    const char* why;
  };
  // Before, /dev/zero ended the program (no memory) and the FIFO held the window for good.
  const Case cases[] = {
      {"/dev/zero", "Not a Regular File"},      {dir + "/pipe", "Not a Regular File"},
      {dir + "/folder", "Folder, not a File"},  {dir + "/absent.txt", "Missing File"},
      {dir + "/huge.txt", "Larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this the messages of the earlier cases would add up and the count of 2 would hold
    // for the first case only.
    TestHost().Clear();
    file = c.path;
    dialog.BrowseButton()->click();
    ASSERT_EQ(TestHost().messages.size(), 2u);
    EXPECT_EQ(TestHost().messages[0],
              "Unable to Read Sudoku File\nThe file " + c.path + " could not be read (" + c.why + ").");
    EXPECT_EQ(TestHost().messages[1], "Unable to Get Board Data !!!");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.BoardCount(), 1) << "the list stays";
  }
}

TEST_F(ImportBoardDlgTest, ClipboardTextBeyondTheBoundIsRefusedAndNotStaged) {
  const std::string staging = FileSystem::ProgramFile("Clipboard.txt");
  dialog.m_nSource = CImportBoardDlg::kSourceClipboard;
  dialog.m_readClipboard = [](std::string& text) {
    // One symbol over the limit. The refusal has to come before the staging, or the oversized text
    // would end up in the file.
    text.assign(CImportScanner::kMaxTextBytes + 1, '.');
    return true;
  };
  dialog.show();
  ASSERT_TRUE(WaitUntil([] { return !TestHost().messages.empty(); }, 3000));
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "The clipboard text could not be read (Larger than 16 MB).");
  EXPECT_EQ(dialog.BoardCount(), 0);
  EXPECT_FALSE(FileSystem::FileExists(staging));
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
