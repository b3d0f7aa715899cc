// The exports: the text builders, the extension, name and folder rules and the file bytes as
// tables, round trips through the import scanner, and the three dialogs driven as a user does.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TavruneDlg.h"
#include "app/logic/MainMenu.h"
#include "controls/FontListBox.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "exchange/ExportBoardsDlg.h"
#include "exchange/ExportClipBoardDlg.h"
#include "exchange/ExportFileDlg.h"
#include "exchange/ExportHooks.h"
#include "exchange/MultiSolutionsDlg.h"
#include "exchange/TechniqueBoardGenDlg.h"
#include "exchange/logic/ExportText.h"
#include "exchange/logic/ImportScanner.h"
#include "exchange/logic/TechniqueBoardSearch.h"
#include "support/DriveDialogs.h"
#include "support/TestHost.h"

using namespace ExportText;

namespace {

// A full grid of size n (a shifted pattern that is a valid solution) with every third cell a clue
// and every fifth of the others placed; the rest empty. The reference grid holds the full grid.
void MakeBoard(CBoard& board, int n, bool letters) {
  // Boxes are square, so only 9 and 16 fit here: any other size would get a box of 3, and the
  // pattern below would not in general be a valid solution.
  const int box = n == 16 ? 4 : 3;
  board.m_nSize = n;
  board.m_nBoxSize = box;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Each row in a band is shifted by one box width and each band by one more, so no digit
      // repeats in a row, column or box. For size 9, row 0 starts at 1, row 1 at 4 and row 3 at 2.
      const int value = ((y % box) * box + y / box + x) % n + 1;
      // The cell number runs row by row while both grids are indexed column first. On a 9 board
      // the clues therefore fall in columns 0, 3 and 6 of each row, and row 0 reads "1..4..7.."
      // when only clues are listed.
      const int k = y * n + x;
      board.m_reference[x][y] = CBoardCell{value, kStateClue, 0, 0};
      // The clue test comes first, so a cell such as 15, which divides by both 3 and 5, is a clue
      // and not a placed value. Empty cells hold -1.
      board.m_grid[x][y] = k % 3 == 0   ? CBoardCell{value, kStateClue, 0, 0}
                           : k % 5 == 0 ? CBoardCell{value, kStatePlaced, 0, 0}
                                        : CBoardCell{-1, kStatePlaced, 0, 0};
    }
  }
  board.m_bWordoku = letters ? 1 : 0;
  // Nine different letters, one for each value, so a letter board can be read back without
  // ambiguity.
  board.m_strWordokuLetters = letters ? "FLAMINGOS" : kDefaultWordokuWord9;
  // The cells were written directly into the grid, so the counts have to be brought up to date;
  // the special report prints one of them.
  board.CountCells();
}

// The symbols of the board's clues row by row, "." for the others, as the scanner lists a board.
std::string ClueSymbols(const CBoard& board, bool letters, bool all = false) {
  std::string row;
  for (int y = 0; y < board.m_nSize; ++y)
    for (int x = 0; x < board.m_nSize; ++x) {
      const CBoardCell& c = board.m_grid[x][y];
      // With all set, placed values are listed too; empty cells still give a dot because their
      // value is -1. It makes one symbol for each cell, with no line breaks, so the tests can cut
      // rows out by position.
      row += (c.value > 0 && (all || c.state == kStateClue)) ? board.GetSymbolText(letters, c.value) : ".";
    }
  return row;
}

// A radio button takes clicks on its mark and its text only.
void ClickRadio(QRadioButton* button) {
  // Without a position the click would go to the middle of the widget, which in a stretched button
  // can lie to the right of its text and do nothing.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Gives each test its own temporary folder, already stored as the export folder, and three ready
// boards. Dialogs keep plain pointers to these boards, so the boards must outlive them; as members
// of the fixture they do.
class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    folder = MakeTempDir("export");
    // Stored without a closing separator. The file dialog reports the folder in this same form,
    // whereas a folder chosen with Browse is stored with the separator added.
    Settings::SetString(CExportDlg::kSettingExportPath, folder);
    MakeBoard(nine, 9, false);
    MakeBoard(sixteen, 16, false);
    MakeBoard(wordoku, 9, true);
  }

  // A single-board file dialog on the board, shown.
  std::unique_ptr<CExportFileDlg> FileDialog(const CBoard& board, int format = 0) {
    auto dialog = std::make_unique<CExportFileDlg>();
    // The board and the format are set before show(), so the first preview is already built from
    // them.
    dialog->m_pBoard = &board;
    dialog->m_nFormat = format;
    dialog->show();
    return dialog;
  }

  std::string folder;
  CBoard nine, sixteen, wordoku;
};

}  // namespace

// ---- Rules and texts ----

TEST_F(Export, TheExtensionRuleOfEachFormat) {
  // One row of the table: the name as typed, and the verdict, resulting path and question expected
  // for it. The question is empty unless the verdict is kAsk.
  struct Case {
    int format;
    const char* name;
    ExtensionCheck::Verdict verdict;
    const char* path;
    const char* question;
  };
  // Extensions compare without regard to case, yet the path keeps the typed case and only the
  // question shows capitals. The last row has a dot in its folder name, which must not count as an
  // extension: ".txt" is still appended.
  const Case cases[] = {
      {1, "board", ExtensionCheck::kAppended, "board.msk", ""},
      {1, "board.sol", ExtensionCheck::kStandard, "board.sol", ""},
      {1, "BOARD.MSK", ExtensionCheck::kStandard, "BOARD.MSK", ""},
      {1, "board.txt", ExtensionCheck::kAsk, "board.txt",
       "Extention .TXT is not the standard Extention (.msk or .sol) for this export .  Use Anyway ?"},
      {3, "x.SS", ExtensionCheck::kStandard, "x.SS", ""},
      {3, "x.sdk", ExtensionCheck::kAsk, "x.sdk",
       "Extention .SDK is not the standard Extention (.ss) for this export .  Use Anyway ?"},
      {0, "a", ExtensionCheck::kAppended, "a.txt", ""},
      {2, "b", ExtensionCheck::kAppended, "b.sdk", ""},
      {kFormatSpecialReport, "report", ExtensionCheck::kAppended, "report.txt", ""},
      {0, "/tmp/my.folder/plain", ExtensionCheck::kAppended, "/tmp/my.folder/plain.txt", ""},
  };
  for (const Case& c : cases) {
    const ExtensionCheck check = CheckExtension(c.name, c.format);
    EXPECT_EQ(check.verdict, c.verdict) << c.name;
    EXPECT_EQ(check.path, c.path) << c.name;
    EXPECT_EQ(check.question, c.question) << c.name;
  }
}

TEST_F(Export, FolderAndNameRules) {
  EXPECT_EQ(StartFolder("", "/home/me/Documents"), "/home/me/Documents");
  // Of two closing separators one is dropped, but a path that consists of separators only stays as
  // it is, and no separator is added where there was none. Adding one is the task of
  // WithSeparator.
  EXPECT_EQ(StartFolder("/data/exports//", "/x"), "/data/exports/");
  EXPECT_EQ(StartFolder("//", "/x"), "//");
  EXPECT_EQ(StartFolder("/data", "/x"), "/data");
  EXPECT_EQ(WithSeparator("/data"), "/data/");
  EXPECT_EQ(WithSeparator("/data/"), "/data/");

  // An empty result means the name is acceptable. Both kinds of slash are refused, as are the two
  // names that stand for folders, so the file cannot land outside the chosen folder.
  for (const char* bad : {"sub/board.txt", "..", ".", "sub\\board", "../up.txt"})
    EXPECT_NE(TargetProblem(folder, bad), "") << bad;
  // Two dots inside a longer name are harmless; a rule that merely searched for ".." would refuse
  // this one.
  EXPECT_EQ(TargetProblem(folder, "board..old.txt"), "");
  EXPECT_EQ(TargetProblem(folder, "board.txt"), "");
  const std::string missing = TargetProblem(folder + "/gone", "board.txt");
  EXPECT_NE(missing.find(folder + "/gone"), std::string::npos);
}

TEST_F(Export, ListFormatsAndTheirSeparators) {
  // The first option adds the placed values and the second switches to letters, so this one asks
  // for clues as digits.
  const Options clues{false, false, false};
  const std::vector<const CBoard*> three = {&nine, &nine, &nine};

  const std::vector<std::string> sadman = BoardListLines(three, nullptr, kLayoutSadMan, clues);
  // Each board takes 11 lines: a header, nine rows and a line holding one space. The headers are
  // thus at 0, 11 and 22 and the closing lines at 10, 21 and 32.
  ASSERT_EQ(sadman.size(), 3u * (1 + 9 + 1));
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(sadman[static_cast<std::size_t>(b * 11)], "[Puzzle]");
    EXPECT_EQ(sadman[static_cast<std::size_t>(b * 11 + 10)], " ");
  }
  // The rows carry no separators, so the first two joined are the first 18 symbols of the board,
  // "1..4..7..4..7..1..".
  EXPECT_EQ(sadman[1] + sadman[2], ClueSymbols(nine, false).substr(0, 18));

  // Web Friendly: one line a board with every value, whatever the option says.
  const std::vector<std::string> web = BoardListLines(three, nullptr, kLayoutWebFriendly, clues);
  ASSERT_EQ(web.size(), 3u);
  EXPECT_EQ(web[0], ClueSymbols(nine, false, true));

  const std::vector<std::string> vb = BoardListLines({&sixteen}, nullptr, kLayoutVBForums, clues);
  // Sixteen rows and the closing line of one space; this layout has no header.
  ASSERT_EQ(vb.size(), 17u);
  EXPECT_EQ(vb[0].size(), 16u);
  EXPECT_EQ(vb[16], " ");
  const std::vector<std::string> simple = BoardListLines({&nine}, nullptr, kLayoutSimpleSudoku, clues);
  // A top border, nine rows, two lines between the bands, a bottom border and a closing line make
  // 14. Rows 1 to 3 follow the border at 0, which puts the first band line at 4.
  ASSERT_EQ(simple.size(), 1u + 9 + 2 + 1 + 1);
  EXPECT_EQ(simple[0], "*-----------*");
  EXPECT_EQ(simple[4], "|---+---+---|");

  // Solutions mode: the ambiguous board's clues, then each solution, in Web Friendly.
  const std::vector<std::string> solutions = BoardListLines({&sixteen, &sixteen}, &nine, kLayoutSadMan, clues);
  // The two sizes tell the parts apart: the ambiguous board gives 81 symbols and each solution
  // 256. The layout passed in is not used in this mode.
  ASSERT_EQ(solutions.size(), 3u);
  EXPECT_EQ(solutions[0], ClueSymbols(nine, false));
  EXPECT_EQ(solutions[1].size(), 256u);

  // An empty list gives no lines at all in the ordinary formats, unlike the special report, which
  // still has its header.
  for (int format = 0; format < kSingleBoardFormats; ++format)
    EXPECT_TRUE(BoardListLines({}, nullptr, format, clues).empty()) << format;
}

TEST_F(Export, TheSpecialGenerationReportOfAnEmptyAndAFullRun) {
  // In order: technique, minimum level, maximum level, attempts, boards wanted and minimum
  // occurrence. A minimum level of 0 is printed as "Unspecified".
  SpecialReportCriteria criteria{33, 0, 6, 250, 2, 3};
  const Options clues{false, false, false};
  const std::vector<std::string> empty = BoardListLines({}, nullptr, kFormatSpecialReport, clues, criteria);
  // The number of boards is the number asked for, 2, although the list is empty. A run that found
  // nothing still reports its criteria in these eight lines.
  EXPECT_EQ(empty,
            (std::vector<std::string>{
                "Tavrune Sudoku 2.6b Special Board Generation", "", "Number of Boards: 2",
                "Number of Generation Attempts: 250", "Technique to Include: " + LoadText(kStrTechniqueNameBase + 33),
                "Minimum Level: Unspecified", "Maximum Level: Fiendish", "Minimum Occurence: 3"}));

  nine.m_nSpecialResultIndex = 1;
  nine.m_nSpecialAttempt = 17;
  nine.m_nSpecialOccurrences = 4;
  nine.m_strSpecialLevelName = "Hard";
  nine.m_nRating = 131;
  const std::vector<std::string> full = SpecialGenerationReport({&nine, &nine}, criteria, clues);
  ASSERT_EQ(full.size(), 8u + 2 * 9);
  EXPECT_EQ(
      std::vector<std::string>(full.begin() + 8, full.begin() + 17),
      (std::vector<std::string>{" ", "Index: 1", "Attempt Index: 17",
                                "Number of Clues: " + std::to_string(nine.m_nClues), "Number of Occurrence: 4",
                                "Difficulty Level: Hard", "Board Score: 131", "Board: ", ClueSymbols(nine, false)}));
  // With the first option set, the board's last line has the placed values as well as the clues.
  EXPECT_EQ(SpecialGenerationReport({&nine}, criteria, {true, false, false}).back(), ClueSymbols(nine, false, true));
}

TEST_F(Export, FileBytesAreCrLfLinesCutAtTheLineLimit) {
  const std::string path = folder + "/out.txt";
  std::string error;
  // A newline inside an entry is also written as CR LF, so a text of several lines may be passed
  // as one entry. An empty entry still gives an empty line.
  ASSERT_TRUE(WriteLines(path, {"ab\ncd", " ", ""}, error));
  EXPECT_EQ(FileBytes(path), "ab\r\ncd\r\n \r\n\r\n");
  ASSERT_TRUE(WriteLines(path, {std::string(3000, 'x')}, error));
  // The limit counts the text only; the line ending comes on top of it, so a line that is cut
  // still ends properly.
  EXPECT_EQ(FileBytes(path), std::string(kMaxLineLength, 'x') + "\r\n");

  // A full disk: the old file stays whole and the error names it.
  {
    // The limit holds only inside this block. The 500 characters exceed it, so the write fails
    // part way, which would ruin the old file if it were written in place.
    CFileSizeLimit full(100);
    EXPECT_FALSE(WriteLines(path, {std::string(500, 'y')}, error));
  }
  EXPECT_EQ(FileBytes(path), std::string(kMaxLineLength, 'x') + "\r\n");
  EXPECT_NE(error.find(path), std::string::npos);
}

TEST_F(Export, EveryFormatImportsBackAsTheSameBoard) {
  struct Case {
    const CBoard* board;
    bool letters;
  };
  for (const Case& c : {Case{&nine, false}, Case{&sixteen, false}, Case{&wordoku, true}}) {
    for (int format = 0; format < kSingleBoardFormats; ++format) {
      for (bool all : {false, true}) {
        const Options options{all, c.letters, false};
        const std::string path = folder + "/round.txt";
        std::string error;
        // The text of a single board goes in as one entry, even in the layouts of several rows,
        // because WriteLines converts the newlines within it.
        ASSERT_TRUE(WriteLines(path, {SingleBoardText(*c.board, nullptr, format, options)}, error));
        CImportScan scan = CImportScanner::ScanText(FileBytes(path));
        ASSERT_EQ(scan.boards.size(), 1u) << c.board->m_nSize << " " << format;
        EXPECT_EQ(scan.boards[0].ListRow(), ClueSymbols(*c.board, c.letters, all)) << format;

        // The same board twice, with the second one checked below: borders, headers or blank lines
        // read wrongly would spoil it or change the number of boards found.
        ASSERT_TRUE(WriteLines(path, BoardListLines({c.board, c.board}, nullptr, format, options), error));
        scan = CImportScanner::ScanText(FileBytes(path));
        ASSERT_EQ(scan.boards.size(), 2u) << c.board->m_nSize << " list " << format;
        // In a list, format 0 writes every value whatever the option says, so the placed values
        // are expected even when only clues were asked for. The single text above does follow the
        // option.
        EXPECT_EQ(scan.boards[1].ListRow(), ClueSymbols(*c.board, c.letters, all || format == 0)) << format;
      }
    }
  }
}

// ---- The dialogs ----

TEST_F(Export, FileDialogWritesThePreviewAfterItsChecks) {
  auto dialog = FileDialog(nine, kLayoutVBForums);
  EXPECT_EQ(dialog->ExportFolder(), folder);
  EXPECT_FALSE(dialog->OkButton()->isEnabled());
  QTest::keyClicks(dialog->NameEdit(), "b");
  EXPECT_TRUE(dialog->OkButton()->isEnabled());
  dialog->NameEdit()->clear();
  EXPECT_FALSE(dialog->OkButton()->isEnabled());

  // A name that leaves the folder is refused before anything is written.
  QTest::keyClicks(dialog->NameEdit(), "../board");
  Click(dialog->OkButton());
  // The refusal shows one message and leaves the dialog open, so the name can be corrected and
  // tried again in the same dialog.
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(FileSystem::FileExists(folder + "/../board.msk"));

  // No extension: .msk without a question, the preview's bytes in the file.
  dialog->NameEdit()->setText("board");
  Click(dialog->OkButton());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->WrittenPath(), folder + "/board.msk");
  std::string expected = dialog->PreviewText();
  // Builds the file form of the preview. Each step moves two characters on, past the CR LF just
  // put in; one step less would find the same newline again without end.
  for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
    expected.replace(at, 1, "\r\n");
  EXPECT_EQ(FileBytes(folder + "/board.msk"), expected + "\r\n");
  // Still the one message from the refused name, which shows that appending the extension asked
  // nothing.
  EXPECT_EQ(TestHost().messages.size(), 1u);
}

TEST_F(Export, QuestionsAnsweredCancelKeepTheDialogOpenAndTheFileWhole) {
  const std::string path = folder + "/board.txt";
  ASSERT_TRUE(FileSystem::WriteFileAtomically(path, "old"));
  auto dialog = FileDialog(nine, kLayoutVBForums);
  dialog->NameEdit()->setText("board.txt");
  // Every question is answered with Cancel until the answer is changed further down.
  TestHost().answer = IDCANCEL;
  Click(dialog->OkButton());  // the extension question
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(".TXT"), std::string::npos);
  EXPECT_TRUE(dialog->isVisible());

  // In this format ".txt" is the standard extension, so the next click passes the extension check
  // and reaches the overwrite question.
  dialog->OnFormatChange(kLayoutWebFriendly);
  Click(dialog->OkButton());  // the overwrite question
  ASSERT_EQ(TestHost().messages.size(), 2u);
  EXPECT_EQ(TestHost().messages[1], "File Already Exist !!! Overwrite Existing File ?");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(FileBytes(path), "old");

  // A write that fails names the file, keeps the dialog open and the old file whole.
  TestHost().answer = IDOK;
  {
    // Ten bytes are too few for 81 symbols and a line ending, so the write fails after the
    // overwrite question was accepted.
    CFileSizeLimit full(10);
    Click(dialog->OkButton());
  }
  // The two cancelled questions, the overwrite question now answered with OK, and the message
  // about the failed write.
  ASSERT_EQ(TestHost().messages.size(), 4u);
  EXPECT_NE(TestHost().messages[3].find(path), std::string::npos);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(FileBytes(path), "old");

  // The limit is gone and the answer is still OK, so the same dialog can now finish the export.
  Click(dialog->OkButton());
  EXPECT_EQ(FileBytes(path), ClueSymbols(nine, false) + "\r\n");
}

TEST_F(Export, AFolderOrFifoOfThatNameIsRefusedBeforeTheOverwriteQuestion) {
  ASSERT_TRUE(FileSystem::MakeDirectories(folder + "/boards.txt"));
  // A FIFO exists under its name but is no regular file. Opening one can block until another
  // process opens the other end, so the dialog has to find out before it opens anything.
  ASSERT_EQ(::mkfifo((folder + "/pipe.txt").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string message;
  };
  // Before, both first asked "File Already Exist !!! Overwrite Existing File ?" and then failed.
  const Case cases[] = {
      {"boards.txt", folder + "/boards.txt is a folder: nothing was exported. Please choose another name."},
      {"pipe.txt",
       "The board could not be exported; the file was left as it was.\n" + folder + "/pipe.txt: Not a Regular File"},
  };
  auto dialog = FileDialog(nine, kLayoutWebFriendly);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog is reused, since a refusal leaves it open; clearing the messages makes the count
    // below belong to this name alone.
    TestHost().Clear();
    dialog->NameEdit()->setText(c.name);
    Click(dialog->OkButton());
    ASSERT_EQ(TestHost().messages.size(), 1u);
    EXPECT_EQ(TestHost().messages[0], c.message);
    EXPECT_TRUE(dialog->isVisible());
  }
  EXPECT_TRUE(FileSystem::IsDirectory(folder + "/boards.txt"));
}

TEST_F(Export, OptionsChangeThePreviewAndExportAllOfAnUnsolvedBoardSaysWhatItWrites) {
  auto dialog = FileDialog(nine);
  EXPECT_TRUE(dialog->CluesOnlyButton()->isChecked());
  EXPECT_EQ(dialog->PreviewText(), ClueSymbols(nine, false));
  ClickRadio(dialog->ExportAllButton());
  // Choosing Export All without a known solution gives this notice once, and the preview then
  // holds the clues and the placed values, with dots left for the empty cells.
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], LoadText(str::kTheSolutionOfThisBoardIsNotKnown));
  EXPECT_EQ(dialog->PreviewText(), ClueSymbols(nine, false, true));
  EXPECT_EQ(dialog->Preview()->toPlainText().toStdString(), dialog->PreviewText());

  // With the solution known, Export All takes the solution grid and says nothing.
  TestHost().Clear();
  CExportFileDlg solved;
  solved.m_pBoard = &nine;
  solved.m_bSolutionKnown = true;
  solved.show();
  ClickRadio(solved.ExportAllButton());
  EXPECT_TRUE(TestHost().messages.empty());
  // MakeBoard fills the reference grid completely, so a preview taken from it has no dot. A
  // preview from the playing grid would have some.
  EXPECT_EQ(solved.PreviewText().find('.'), std::string::npos);
}

TEST_F(Export, WithoutAStoredFolderTheDocumentsFolderIsOffered) {
  Settings::SetString(CExportDlg::kSettingExportPath, "");
  auto dialog = FileDialog(nine);
  EXPECT_NE(dialog->ExportFolder(), FileSystem::ProgramDirectory());
  // The documents folder may be named by the system without existing; the home folder is expected
  // then.
  QString expected = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(expected).exists()) expected = QDir::homePath();
  EXPECT_EQ(dialog->ExportFolder(), expected.toStdString());

  // Browse stores the folder at once; a cancelled browser changes nothing.
  dialog->m_chooseFolder = [](QWidget*, const QString&) { return QString(); };
  Click(dialog->BrowseButton());
  // The default "unset" would come back if the setting were missing, so an empty result shows that
  // the stored value was left alone.
  EXPECT_EQ(Settings::GetString(CExportDlg::kSettingExportPath, "unset"), "");
  const std::string chosen = folder;
  dialog->m_chooseFolder = [chosen](QWidget*, const QString&) { return QString::fromStdString(chosen); };
  Click(dialog->BrowseButton());
  EXPECT_EQ(dialog->FolderEdit()->text().toStdString(), folder + "/");
  EXPECT_EQ(Settings::GetString(CExportDlg::kSettingExportPath, ""), folder + "/");
}

TEST_F(Export, SolutionsModeWritesTheCluesThenTheSolution) {
  CExportFileDlg dialog;
  // A board of another size stands for the solution, so a mix-up of the two boards would show at
  // once in the preview.
  dialog.m_pBoard = &sixteen;
  dialog.m_pAmbiguous = &nine;
  dialog.show();
  EXPECT_FALSE(dialog.CluesOnlyButton()->isEnabled());
  EXPECT_FALSE(dialog.FormatCombo()->isEnabled());
  EXPECT_TRUE(dialog.ExportAllButton()->isChecked());
  // The clues come from the ambiguous board and the filled cells from the solution board, each on
  // its own line. The choices are locked because this form is fixed.
  EXPECT_EQ(dialog.PreviewText(), ClueSymbols(nine, false) + "\n" + ClueSymbols(sixteen, false, true));

  CExportBoardsDlg list;
  list.m_boards = {&nine, &nine};
  list.m_pAmbiguous = &nine;
  // Has no effect on the result: with an ambiguous board the lines are Web Friendly, and the file
  // below gets ".txt".
  list.m_nFormat = kLayoutSadMan;
  list.show();
  EXPECT_FALSE(list.ExportAllButton()->isEnabled());
  ASSERT_EQ(list.Preview()->count(), 3);
  EXPECT_EQ(list.Preview()->item(0)->text().toStdString(), ClueSymbols(nine, false));
  EXPECT_FALSE(list.OkButton()->isEnabled());
  list.NameEdit()->setText("solutions");
  Click(list.OkButton());
  const std::string expected = ClueSymbols(nine, false) + "\r\n" + ClueSymbols(nine, false, true) + "\r\n" +
                               ClueSymbols(nine, false, true) + "\r\n";
  EXPECT_EQ(FileBytes(folder + "/solutions.txt"), expected);
}

TEST_F(Export, ListDialogWritesExactlyItsPreviewLines) {
  CExportBoardsDlg dialog;
  dialog.m_boards = {};
  dialog.m_nFormat = kFormatSpecialReport;
  dialog.m_criteria = {20, 1, 3, 10, 1, 1};
  dialog.show();
  // The report of no boards is its eight header lines, so there is something to export and a name
  // is enough to enable OK.
  EXPECT_EQ(dialog.Preview()->count(), 8);
  EXPECT_EQ(dialog.Preview()->GetFaceName().toStdString(), "Courier New");
  dialog.NameEdit()->setText("report");
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  dialog.OnFormatChange(kLayoutSimpleSudoku);
  EXPECT_EQ(dialog.Preview()->count(), 0);
  dialog.m_boards = {&nine};
  // Putting boards in the list does not by itself rebuild the preview; the format change does,
  // even to the format already set.
  dialog.OnFormatChange(kLayoutSimpleSudoku);
  std::string expected;
  for (const std::string& line : dialog.PreviewLines()) expected += line + "\r\n";
  EXPECT_EQ(dialog.Preview()->count(), 14);
  Click(dialog.OkButton());
  EXPECT_EQ(FileBytes(folder + "/report.ss"), expected);
}

// The previews show the text as it will be written: each written line is one line on screen,
// however wide it is, and a line wider than the preview is reached with the horizontal bar.
TEST_F(Export, PreviewsShowEachWrittenLineOnOneLine) {
  for (const CBoard* board : {&nine, &sixteen}) {
    SCOPED_TRACE(board->m_nSize);
    auto dialog = FileDialog(*board);
    // Lets the pending layout and resize events run, as the widths and line counts below are not
    // settled before that.
    QApplication::processEvents();
    QPlainTextEdit* preview = dialog->Preview();
    ASSERT_EQ(preview->document()->blockCount(), 1);
    EXPECT_EQ(preview->document()->firstBlock().layout()->lineCount(), 1);
    const int textWidth = QFontMetrics(preview->font()).horizontalAdvance(preview->toPlainText());
    if (board == &sixteen) {
      // Guards the test itself: if 256 symbols fitted into the view, a preview that wraps its
      // lines would pass unnoticed.
      ASSERT_GT(textWidth, preview->viewport()->width());
    }
    if (textWidth > preview->viewport()->width()) {
      EXPECT_GT(preview->horizontalScrollBar()->maximum(), 0);
    }
  }

  // The report's board line is longer than the header lines above it, and is shown whole.
  CExportBoardsDlg list;
  list.m_boards = {&sixteen};
  list.m_nFormat = kFormatSpecialReport;
  list.m_criteria = {20, 1, 3, 10, 1, 1};
  list.show();
  QApplication::processEvents();
  const QFontMetrics metrics(list.Preview()->GetItemFont());
  for (int k = 0; k < list.Preview()->count(); ++k) {
    const QListWidgetItem* item = list.Preview()->item(k);
    // An item narrower than its text would be cut off on screen, with no way to scroll to the
    // rest.
    EXPECT_GE(list.Preview()->visualItemRect(item).width(), metrics.horizontalAdvance(item->text()))
        << item->text().toStdString();
  }
}

TEST_F(Export, ClipboardReceivesExactlyThePreview) {
  std::vector<std::string> copied;
  CExportClipBoardDlg dialog;
  dialog.m_pBoard = &wordoku;
  dialog.m_bWordoku = true;
  // Replaces the real clipboard, so the test sees each copied text and can decide whether the copy
  // succeeds.
  dialog.m_copyToClipboard = [&copied](const std::string& text) {
    copied.push_back(text);
    return true;
  };
  dialog.show();
  dialog.OnFormatChange(kLayoutSimpleSudoku);
  // The newline proves a layout of several rows and the "F" proves letters, so the comparison with
  // the copied text below covers both.
  EXPECT_NE(dialog.PreviewText().find('\n'), std::string::npos);
  EXPECT_NE(dialog.PreviewText().find('F'), std::string::npos);
  CExportClipBoardDlg cancelled;
  cancelled.m_pBoard = &nine;
  // Writes into the same list as the first dialog, so the empty list after Cancel shows that
  // cancelling copies nothing.
  cancelled.m_copyToClipboard = dialog.m_copyToClipboard;
  cancelled.show();
  Click(cancelled.CancelButton());
  EXPECT_TRUE(copied.empty());
  Click(dialog.OkButton());
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0], dialog.PreviewText());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  CExportClipBoardDlg failing;
  failing.m_pBoard = &nine;
  failing.m_copyToClipboard = [](const std::string&) { return false; };
  failing.show();
  EXPECT_TRUE(failing.OkButton()->isEnabled());
  Click(failing.OkButton());
  EXPECT_EQ(TestHost().messages,
            (std::vector<std::string>{"Internal Error in CExportClipBoardDlg::OnOK() !!! Contact Harlox"}));
  // The main window reads Accepted as "Exported Successfully": a failed copy must not say so.
  EXPECT_EQ(failing.result(), QDialog::Rejected);
}

TEST_F(Export, MultiSolutionsExportButtonsOpenTheExports) {
  // Four cells of a rectangle across two boxes whose digits can swap: two solutions.
  constexpr const char* kGrid = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
  CBoard board;
  CBoardSolver solver;
  solver.m_pBoard = &board;
  solver.SetupBoard(9, 0, "", "None", nullptr, false, false);
  const auto at = [&](int x, int y) { return kGrid[y * 9 + x]; };
  std::vector<int> blanks;
  // Looks for two rows and two columns whose corners hold the same two digits crosswise. Exactly
  // one pair may share a band or stack, so the corners lie in two boxes and swapping the digits
  // keeps every row, column and box valid. Here it stops at rows 0 and 3, columns 0 and 1, with
  // digits 1 and 2: cells 0, 1, 27 and 28.
  for (int y1 = 0; y1 < 9 && blanks.empty(); ++y1)
    for (int y2 = y1 + 1; y2 < 9 && blanks.empty(); ++y2)
      for (int x1 = 0; x1 < 9 && blanks.empty(); ++x1)
        for (int x2 = x1 + 1; x2 < 9 && blanks.empty(); ++x2)
          if ((x1 / 3 == x2 / 3) != (y1 / 3 == y2 / 3) && at(x1, y1) == at(x2, y2) && at(x1, y2) == at(x2, y1))
            blanks = {y1 * 9 + x1, y1 * 9 + x2, y2 * 9 + x1, y2 * 9 + x2};
  ASSERT_EQ(blanks.size(), 4u);
  std::string clues = kGrid;
  for (int i : blanks) clues[static_cast<std::size_t>(i)] = '.';
  for (int i = 0; i < 81; ++i)
    if (clues[static_cast<std::size_t>(i)] != '.')
      board.m_grid[i % 9][i / 9] = CBoardCell{clues[static_cast<std::size_t>(i)] - '0', kStateClue, 0, 0};
  // The clues were written straight into the grid, so the candidates must be worked out again
  // before the search.
  solver.RecomputeCandidates();
  board.CountCells();
  ASSERT_EQ(solver.SolveByBruteForce(kBruteForceList), kSolveFound);
  ASSERT_EQ(solver.m_nSolutions, 2);

  CMultiSolutionsDlg dialog;
  dialog.m_pSolver = &solver;
  dialog.m_pBoard = &board;
  dialog.show();
  QTreeWidget* list = dialog.SolutionList();
  // The number of selected solutions decides which export opens: one leads to the file dialog,
  // several to the list dialog.
  list->topLevelItem(0)->setSelected(true);
  std::string single;
  // Set up before the click, because the dialog has to be read and closed while the click is still
  // being handled.
  WhenOpen<CExportFileDlg>([&single](CExportFileDlg& d) {
    single = d.PreviewText();
    Click(d.CancelButton());
  });
  Click(dialog.ExportButton());
  EXPECT_EQ(single.substr(0, 82), clues + "\n");
  // The 81 clues, a newline and the 81 symbols of the selected solution, 163 characters in all.
  EXPECT_EQ(single.size(), 81u + 1 + 81);

  list->selectAll();
  int lines = 0;
  WhenOpen<CExportBoardsDlg>([&lines](CExportBoardsDlg& d) {
    lines = d.Preview()->count();
    Click(d.CancelButton());
  });
  Click(dialog.ExportButton());
  // One line for the clues and one for each of the two solutions.
  EXPECT_EQ(lines, 3);
}

TEST_F(Export, TheMainWindowsExportCommandsSayWhetherTheyExported) {
  CTavruneDlg window;
  ASSERT_TRUE(window.OnInitDialog());
  CBoard& board = *window.GetBoard();
  EXPECT_FALSE(window.GetCommandUi(kIdExportFile).enabled);
  // Fills the window's own board directly. The commands are enabled at the next query, so their
  // state follows the board and needs no notice of the change.
  MakeBoard(board, 9, false);
  EXPECT_TRUE(window.GetCommandUi(kIdExportFile).enabled);
  EXPECT_TRUE(window.GetCommandUi(kIdExportClipboard).enabled);

  WhenOpen<CExportClipBoardDlg>([](CExportClipBoardDlg& d) { Click(d.CancelButton()); });
  window.OnCommand(kIdExportClipboard);
  EXPECT_EQ(window.GetStatus().GetText(), "No Board Exported");

  WhenOpen<CExportClipBoardDlg>([](CExportClipBoardDlg& d) { Click(d.OkButton()); });
  window.OnCommand(kIdExportClipboard);
  EXPECT_EQ(window.GetStatus().GetText(), "Board Exported Successfully to ClipBoard . ");

  WhenOpen<CExportFileDlg>([](CExportFileDlg& d) {
    d.NameEdit()->setText("from-menu");
    Click(d.OkButton());
  });
  window.OnCommand(kIdExportFile);
  EXPECT_EQ(window.GetStatus().GetText(), "Board Exported Successfully to File . ");
  // The menu export took the folder from the settings and, with no format chosen, wrote the clues
  // as one line to a ".txt" file.
  EXPECT_EQ(FileBytes(folder + "/from-menu.txt"), ClueSymbols(board, false) + "\r\n");
}

TEST_F(Export, SpecialGenerationResultsGoToTheListExportWithTheRunsCriteria) {
  CSpecialBoardGenDlg special;
  InstallSpecialGenerationExports(special);
  ASSERT_TRUE(special.m_exportSingle && special.m_exportList);
  std::vector<std::unique_ptr<CBoard>> boards;
  boards.push_back(std::make_unique<CBoard>());
  MakeBoard(*boards.back(), 9, false);
  SpecialCriteria criteria;
  criteria.nTechnique = 33;
  criteria.nBoardsWanted = 5;
  std::vector<std::string> report;
  WhenOpen<CExportBoardsDlg>([&report](CExportBoardsDlg& d) {
    // The report is chosen by hand here, and its lines are kept before Cancel closes the dialog.
    d.OnFormatChange(kFormatSpecialReport);
    report = d.PreviewLines();
    Click(d.CancelButton());
  });
  special.m_exportList(boards, 0, "", "", criteria);
  ASSERT_EQ(report.size(), 8u + 9);
  // Five were wanted but one board is passed, so the 5 can only have come from the criteria of the
  // run. The 17 lines are the header and the nine of that board.
  EXPECT_EQ(report[2], "Number of Boards: 5");
  EXPECT_EQ(report.back(), ClueSymbols(*boards[0], false));
}
