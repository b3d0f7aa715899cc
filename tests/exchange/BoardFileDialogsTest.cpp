// The load, save, delete and attributes dialogs driven as a user drives them: clicks on rows and
// buttons, the overwrite question answered both ways, and the board data file on disk checked
// after each step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/TavruneDlg.h"
#include "app/TavruneView.h"
#include "app/logic/MainMenu.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "exchange/BoardAttributesDlg.h"
#include "exchange/BoardListView.h"
#include "exchange/DeleteBoardDlg.h"
#include "exchange/LoadBoardDlg.h"
#include "exchange/SaveBoardDlg.h"
#include "exchange/logic/BoardDataFile.h"
#include "exchange/logic/BoardRecords.h"
#include "support/DriveDialogs.h"
#include "support/SameRecord.h"
#include "support/TestHost.h"

namespace {

// A board of size n whose cells follow a pattern: a clue, a placed value or an empty cell.
void FillBoard(CBoard& board, int n, const std::string& name, bool wordoku) {
  board.m_nSize = n;
  // The box is 4 wide on a 16 board and 3 wide otherwise; the value pattern below relies on the
  // same width.
  board.m_nBoxSize = n == 16 ? 4 : 3;
  board.m_strName = name;
  board.m_strDescription = "about " + name;
  board.m_nLevel = n == 16 ? 5 : 2;
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      // Two of the four kinds are empty cells. On a 9 board (0, 0) is a clue, (1, 0) has kind 5 %
      // 4 = 1 and is a placed value, and (0, 1) has kind 3 and is empty.
      const int kind = (x * 5 + y * 3) % 4;
      // Shifted rows that make a valid solution: on a 9 board the first column starts 1, 4, 7 and
      // goes on with 2 in the next band.
      const int value = (x + y * (n == 16 ? 4 : 3) + y / (n == 16 ? 4 : 3)) % n + 1;
      board.m_grid[x][y] = kind == 0   ? CBoardCell{value, kStateClue, 0, 0}
                           : kind == 1 ? CBoardCell{value, kStatePlaced, 0, 0}
                                       : CBoardCell{-1, kStatePlaced, 0, 0};
    }
  }
  board.m_bWordoku = wordoku ? 1 : 0;
  board.m_nWordokuAssignmentType = wordoku ? 2 : 0;
  board.m_nWordokuLocAssignmentType = wordoku ? 1 : 0;
  board.m_nWordokuLocationNbr = wordoku ? 4 : 0;
  // The word has nine letters whatever n is, so a test that wants a full Wordoku of 16 has to set
  // word and letters itself.
  board.m_strWordokuWord = wordoku ? "FLAMINGOS" : "";
  board.m_strWordokuLetters = wordoku ? "SOGNIMALF" : "";
  // The counts, such as m_nClues, are derived from the cells, so this comes after the grid is
  // filled.
  board.CountCells();
}

void ClickRow(QTreeWidget* list, int row) {
  // topLevelItem gives null for a row outside the list; the assertion then leaves this function
  // only, and the test goes on with a recorded failure.
  QTreeWidgetItem* item = list->topLevelItem(row);
  ASSERT_NE(item, nullptr) << row;
  // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not to
  // the list around it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

std::vector<std::string> Column(QTreeWidget* list, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    texts.push_back(list->topLevelItem(i)->text(column).toStdString());
  return texts;
}

// The load and delete dialogs read the file once they are on screen: true when the list is filled.
template <typename Dialog>
bool WaitUntilFilled(const Dialog& dialog) {
  // Runs the event loop while it waits, which lets the dialog do its reading; false after five
  // seconds.
  return QTest::qWaitFor([&] { return dialog.IsFilled(); }, 5000);
}

// The header string, the version and the count that begin every board data file.
constexpr std::size_t kFileHeadSize = 1 + 40 + 4 + 4;

// Holds the directory and data file path that the dialogs and the direct file checks share. Store
// goes through the save dialog as a user would, while StoreRecords writes records directly for
// files that the dialog would not produce.
class BoardFileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FileSystem::ProgramDirectory() + "/";
    path = CBoardDataFile::PathIn("", dir);
    // The defaults are static, so they are reset in case an earlier test changed them.
    CBoard::s_wordokuDefaults = WordokuDefaults{};
  }
  // The language is shared by the whole process; a test that switched to French would change the
  // texts later tests compare.
  void TearDown() override { CLanguage::GetLanguage()->SetLanguage("English"); }

  // What the window gives the save dialog before it starts: Save or Save As, over board, in dir.
  void Prepare(CSaveBoardDlg& dialog, CBoard& board, bool saveAs) const {
    dialog.m_bSaveAs = saveAs;
    dialog.m_pBoard = &board;
    dialog.m_strDirectory = dir;
  }

  // Saves a board through the dialog as the user does with Save As: the name as given, Save Board.
  bool SaveAs(CBoard& board) {
    CSaveBoardDlg dialog;
    Prepare(dialog, board, true);
    // Start returns false when there is no dialog to show, either because the save is already done
    // or because it was refused; Saved tells which.
    if (!dialog.Start()) return dialog.Saved();
    dialog.show();
    Click(dialog.SaveButton());
    return dialog.Saved();
  }

  // Use different names: a second board of the same name would raise the overwrite question.
  // ASSERT_TRUE ends only this function, not the calling test.
  void Store(std::initializer_list<std::tuple<int, const char*, bool>> boards) {
    for (const auto& [n, name, wordoku] : boards) {
      CBoard board;
      FillBoard(board, n, name, wordoku);
      ASSERT_TRUE(SaveAs(board)) << name;
    }
  }

  // Writes the boards as records straight through the codec: two records may share a name.
  void StoreRecords(std::initializer_list<std::tuple<int, const char*, bool>> boards) {
    // The file is not read first, so Write replaces whatever was there with these boards alone.
    CBoardDataFile file(path);
    for (const auto& [n, name, wordoku] : boards) {
      CBoard board;
      FillBoard(board, n, name, wordoku);
      file.m_records.push_back(CBoardRecord::FromBoard(board));
    }
    ASSERT_TRUE(file.Write());
  }

  // The dialog keeps a pointer to target, so the board has to outlive the returned dialog. It is
  // shown and not executed, which leaves the test free to send clicks from its own thread.
  std::unique_ptr<CLoadBoardDlg> OpenLoad(CBoard& target) {
    auto dialog = std::make_unique<CLoadBoardDlg>();
    dialog->m_pBoard = &target;
    dialog->m_strDirectory = dir;
    dialog->show();
    EXPECT_TRUE(WaitUntilFilled(*dialog));
    return dialog;
  }

  std::unique_ptr<CDeleteBoardDlg> OpenDelete() {
    auto dialog = std::make_unique<CDeleteBoardDlg>();
    dialog->m_strDirectory = dir;
    dialog->show();
    EXPECT_TRUE(WaitUntilFilled(*dialog));
    return dialog;
  }

  std::string dir;
  std::string path;
};

// Opens no dialog: records the board it would show.
class CRecordingLoadDlg : public CLoadBoardDlg {
 public:
  // One entry for each press of the attributes button, as name|description; the real dialog would
  // wait for the user to close it.
  std::vector<std::string> shown;

 protected:
  void ShowAttributes(const CBoard& board) override { shown.push_back(board.m_strName + "|" + board.m_strDescription); }
};

}  // namespace

TEST_F(BoardFileDialogs, ThreeBoardsRoundTripThroughTheFileAndADeleteKeepsTheOthersBytes) {
  Store({{9, "Nine", false}, {16, "Sixteen", false}, {9, "Letters", true}});
  const std::string before = FileBytes(path);
  ASSERT_FALSE(before.empty());

  for (const auto& [row, n, name, wordoku] :
       {std::tuple{0, 9, "Nine", false}, {1, 16, "Sixteen", false}, {2, 9, "Letters", true}}) {
    CBoard expected;
    FillBoard(expected, n, name, wordoku);
    CBoard target;
    // A value the stored boards do not set, so the check after the load shows that loading leaves
    // the zoom alone.
    target.m_nZoomRatio = 150;  // the user's own view choice
    auto dialog = OpenLoad(target);
    EXPECT_EQ(Column(dialog->BoardList(), 0), (std::vector<std::string>{"1", "2", "3"}));
    ClickRow(dialog->BoardList(), row);
    Click(dialog->OkButton());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_strSelectedName, name);
    ExpectSameData(target, expected);
    EXPECT_EQ(target.m_nClues, expected.m_nClues);
    EXPECT_EQ(target.m_nZoomRatio, 150);
  }

  {
    auto dialog = OpenDelete();
    ClickRow(dialog->BoardList(), 1);
    Click(dialog->DeleteButton());
    EXPECT_EQ(Column(dialog->BoardList(), 1), (std::vector<std::string>{"Nine", "Letters"}));
    // The first column is a running number, not a record's identity: after the middle board goes,
    // Letters moves from 3 to 2.
    EXPECT_EQ(Column(dialog->BoardList(), 0), (std::vector<std::string>{"1", "2"}));
    // Up to here only the list has changed; OK is the step that writes the shorter list to the
    // file.
    Click(dialog->OkButton());
    EXPECT_TRUE(dialog->Deleted());
  }
  // The records left keep their bytes: the new file is the old one without the middle record
  // (and with the count one lower).
  const auto recordBytes = [](int n, const char* name, bool wordoku) {
    // Encodes a file of this one board and cuts off the 49 bytes of head, which leaves the bytes
    // the record should have in any file.
    CBoard board;
    FillBoard(board, n, name, wordoku);
    std::string bytes, problem;
    EXPECT_TRUE(CBoardDataFile::Encode({CBoardRecord::FromBoard(board)}, nullptr, bytes, problem));
    return bytes.substr(kFileHeadSize);
  };
  const std::string nine = recordBytes(9, "Nine", false);
  const std::string sixteen = recordBytes(16, "Sixteen", false);
  const std::string letters = recordBytes(9, "Letters", true);
  const std::string after = FileBytes(path);
  ASSERT_EQ(before.size(), kFileHeadSize + nine.size() + sixteen.size() + letters.size());
  EXPECT_EQ(before.substr(kFileHeadSize), nine + sixteen + letters);
  // The header string and version, the first 45 bytes, must not change; the count in the next four
  // bytes is checked on its own.
  EXPECT_EQ(after.substr(0, kFileHeadSize - 4), before.substr(0, kFileHeadSize - 4));
  // The count is stored low byte first. The explicit length of 4 is needed, as a plain C string
  // would end at the first zero byte.
  EXPECT_EQ(after.substr(kFileHeadSize - 4, 4), std::string("\x02\x00\x00\x00", 4));
  EXPECT_EQ(after.substr(kFileHeadSize), nine + letters);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(BoardFileDialogs, QuickSaveWritesTheWholeBoardWithoutShowingTheDialog) {
  // Two records of one name, which saving through the dialog would not give, to see which of them
  // a quick save replaces.
  StoreRecords({{9, "Easy one", false}, {9, "Easy one", false}});
  CBoard board;
  FillBoard(board, 16, "Easy one", true);
  // FillBoard gives a nine-letter word; a board of 16 gets sixteen letters so that the comparison
  // covers full-length texts.
  board.m_strWordokuWord = "ABCDEFGHIJKLMNOP";
  board.m_strWordokuLetters = "PONMLKJIHGFEDCBA";
  CSaveBoardDlg dialog;
  Prepare(dialog, board, false);
  // False together with Saved() being true means that Start did the whole save itself.
  EXPECT_FALSE(dialog.Start());
  EXPECT_TRUE(dialog.Saved());
  EXPECT_FALSE(dialog.isVisible());

  // The first record of that name took the whole board, the second stayed as it was.
  CBoardDataFile file(path);
  ASSERT_TRUE(file.Read(COlderRecordDefaults::ForLoading()));
  ASSERT_EQ(file.m_records.size(), 2u);
  CBoard first, second;
  file.m_records[0].ToBoard(first);
  file.m_records[1].ToBoard(second);
  ExpectSameData(first, board);
  EXPECT_EQ(second.m_nSize, 9);
  EXPECT_EQ(second.m_bWordoku, 0);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(BoardFileDialogs, TheDialogShowsForSaveAsAndForBoardsThatWereNeverNamed) {
  Store({{9, "Default", false}, {9, "Par défaut", false}, {9, "Easy", false}});
  struct Case {
    const char* language;
    const char* name;
    bool saveAs;
    bool shows;
  };
  // A name counts as never given when it is "Default", in either language, or the current
  // language's own word for it. So "Par défaut" shows the dialog in French but is an ordinary
  // stored name in English and is saved at once. "easy" shows it because names are compared with
  // their case and only "Easy" is stored.
  const Case cases[] = {
      {"English", "Easy", false, false},       {"English", "Easy", true, true},
      {"English", "easy", false, true},        {"English", "Default", false, true},
      {"French", "Par défaut", false, true},   {"French", "Default", false, true},
      {"English", "Par défaut", false, false},
  };
  for (const Case& c : cases) {
    CLanguage::GetLanguage()->SetLanguage(c.language);
    CBoard board;
    FillBoard(board, 9, c.name, false);
    CSaveBoardDlg dialog;
    Prepare(dialog, board, c.saveAs);
    EXPECT_EQ(dialog.Start(), c.shows) << c.language << " " << c.name << " " << c.saveAs;
    if (c.shows) {
      EXPECT_EQ(dialog.NameEdit()->text().toStdString(), c.name);
      // FillBoard gives a board of 9 the level 2, and the combo's index equals the level.
      EXPECT_EQ(dialog.LevelCombo()->currentIndex(), 2);
    }
  }
}

TEST_F(BoardFileDialogs, OverwriteAskedAndAnsweredBothWays) {
  Store({{9, "Easy one", false}});
  const std::string stored = FileBytes(path);
  CBoard board;
  FillBoard(board, 16, "Mine", true);
  CSaveBoardDlg dialog;
  Prepare(dialog, board, true);
  ASSERT_TRUE(dialog.Start());
  dialog.show();
  // The edits live in the dialog's fields; the board takes them over only when a save goes
  // through.
  dialog.NameEdit()->setText("Easy one");
  dialog.DescriptionEdit()->setText("changed");
  dialog.LevelCombo()->setCurrentIndex(6);

  // No: nothing written, and the window's board keeps its name, description and level.
  TestHost().answer = IDCANCEL;
  // The stored board has the typed name, so the click leads to the question, which the test host
  // answers at once with the value set above.
  Click(dialog.SaveButton());
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Board Easy one Already exists in Tavrune Data File !!! Overwrite Existing Data ?");
  // Comparing the whole file shows that a refusal leaves not only the record but every byte as it
  // was.
  EXPECT_EQ(FileBytes(path), stored);
  EXPECT_EQ(board.m_strName, "Mine");
  EXPECT_EQ(board.m_strDescription, "about Mine");
  EXPECT_EQ(board.m_nLevel, 5);
  EXPECT_FALSE(dialog.Saved());

  // Yes: the record takes the whole board (a Wordoku of 16 now) and the dialog stays open.
  TestHost().answer = IDOK;
  Click(dialog.SaveButton());
  EXPECT_TRUE(dialog.Saved());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(board.m_strName, "Easy one");
  EXPECT_EQ(board.m_nLevel, 6);
  CBoardDataFile file(path);
  ASSERT_TRUE(file.Read(COlderRecordDefaults::ForLoading()));
  ASSERT_EQ(file.m_records.size(), 1u);
  CBoard reloaded;
  file.m_records[0].ToBoard(reloaded);
  ExpectSameData(reloaded, board);

  // Asked again and written again.
  Click(dialog.SaveButton());
  // One question for the refused save and one for each of the two accepted ones: a name saved a
  // moment ago is asked about again.
  EXPECT_EQ(TestHost().messages.size(), 3u);

  // An empty name cannot be saved.
  dialog.NameEdit()->clear();
  EXPECT_FALSE(dialog.SaveButton()->isEnabled());
  // Called directly because the disabled button would swallow a click; the handler itself must
  // refuse an empty name as well.
  dialog.OnSaveBoard();
  EXPECT_EQ(board.m_strName, "Easy one");
}

// Another copy of the program saves a board while this save dialog is open: Save Board still
// saves, and the other board stays in the file.
TEST_F(BoardFileDialogs, ASaveAfterAnotherProgramSavedKeepsBoth) {
  Store({{9, "Easy one", false}});
  CBoard board;
  FillBoard(board, 9, "Mine", false);
  CSaveBoardDlg dialog;
  Prepare(dialog, board, true);
  ASSERT_TRUE(dialog.Start());
  dialog.show();

  // Plays the other program by reading and writing the file through its own CBoardDataFile, after
  // the dialog has started and without the dialog knowing.
  CBoard other;
  FillBoard(other, 16, "From elsewhere", true);
  CBoardDataFile elsewhere(path);
  ASSERT_TRUE(elsewhere.Read(COlderRecordDefaults::ProcessWide()));
  const CBoardRecord record = CBoardRecord::FromBoard(other);
  // The record passed to Write is added to those read before, so the file now holds two boards.
  ASSERT_TRUE(elsewhere.Write(&record));

  TestHost().messages.clear();
  Click(dialog.SaveButton());
  EXPECT_TRUE(dialog.Saved());
  EXPECT_TRUE(TestHost().messages.empty());
  CBoardDataFile file(path);
  ASSERT_TRUE(file.Read(COlderRecordDefaults::ForLoading()));
  std::vector<std::string> names;
  for (const CBoardRecord& r : file.m_records) names.push_back(r.strName);
  // Mine stands after the other program's board, so the dialog's save was added to the file as it
  // is now and not to the list it had when it started.
  EXPECT_EQ(names, (std::vector<std::string>{"Easy one", "From elsewhere", "Mine"}));
}

TEST_F(BoardFileDialogs, ALevelOutOfRangeShowsAsUnknown) {
  CBoard board;
  FillBoard(board, 9, "Odd", false);
  // The combo has no entry for 9; the dialog falls back to its first one instead of showing
  // nothing selected.
  board.m_nLevel = 9;
  CSaveBoardDlg dialog;
  Prepare(dialog, board, true);
  ASSERT_TRUE(dialog.Start());
  EXPECT_EQ(dialog.LevelCombo()->currentIndex(), 0);
  EXPECT_EQ(dialog.LevelCombo()->currentText().toStdString(), "Unknown");
}

TEST_F(BoardFileDialogs, AFailedWriteNamesTheFileKeepsTheOldOneAndIsNotASave) {
  Store({{9, "Kept", false}});
  const std::string stored = FileBytes(path);
  CBoard board;
  FillBoard(board, 9, "New one", false);
  CSaveBoardDlg dialog;
  Prepare(dialog, board, true);
  ASSERT_TRUE(dialog.Start());
  dialog.show();
  // A new name makes the rollback visible: the board must still be called "New one" after the
  // failure and "Renamed" after the second try.
  dialog.NameEdit()->setText("Renamed");
  {
    // A full disk: the new file cannot grow past a few bytes.
    CFileSizeLimit full(100);
    Click(dialog.SaveButton());
  }
  EXPECT_FALSE(dialog.Saved());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_NE(TestHost().messages[0].find(path), std::string::npos);
  // The old file has to survive a write that breaks off halfway, so the new content cannot be
  // written straight over it.
  EXPECT_EQ(FileBytes(path), stored);
  EXPECT_EQ(board.m_strName, "New one");
  // The list still matches the file: a second try once there is room saves the board.
  Click(dialog.SaveButton());
  EXPECT_TRUE(dialog.Saved());
  EXPECT_EQ(board.m_strName, "Renamed");
}

TEST_F(BoardFileDialogs, AFileThatCouldNotBeReadIsNeverWritten) {
  // The file breaks off before its 49-byte head is complete, so no record count can be read from
  // it.
  const std::string damaged = std::string("\x28") + CBoardDataFile::kHeader + "\x0C\x00\x00\x00\x05";
  std::ofstream(path, std::ios::binary) << damaged;

  // Save refuses after saying why; the dialog does not show.
  CBoard board;
  FillBoard(board, 9, "Any", false);
  CSaveBoardDlg save;
  Prepare(save, board, true);
  // False here means refused: no dialog, nothing saved and one message. A program that went on
  // would replace a file that may still hold boards.
  EXPECT_FALSE(save.Start());
  EXPECT_FALSE(save.Saved());
  EXPECT_EQ(TestHost().messages.size(), 1u);

  // Delete shows an empty list; OK says that nothing was deleted.
  TestHost().Clear();
  // The list counts as filled even when the read failed, so the wait ends with an empty list.
  auto dialog = OpenDelete();
  EXPECT_EQ(dialog->BoardList()->topLevelItemCount(), 0);
  EXPECT_FALSE(dialog->DeleteButton()->isEnabled());
  Click(dialog->OkButton());
  EXPECT_FALSE(dialog->Deleted());
  // The first message comes from the failed read and the second from OK, which must name the file
  // and leave it untouched.
  ASSERT_EQ(TestHost().messages.size(), 2u);
  EXPECT_NE(TestHost().messages[1].find(path), std::string::npos);
  EXPECT_EQ(FileBytes(path), damaged);
}

TEST_F(BoardFileDialogs, LoadPicksByMouseOnlyAndTakesTheFirstOfTwoNames) {
  StoreRecords({{9, "Twin", false}, {16, "Other", false}, {9, "Twin", true}});
  CBoard target;
  // The dialog takes the starting state of its clues-only box from this setting of the board.
  target.m_screen.bRetrieveOnlyClues = 0;
  FillBoard(target, 9, "Before", false);
  CRecordingLoadDlg dialog;
  dialog.m_pBoard = &target;
  dialog.m_strDirectory = dir;
  dialog.show();
  ASSERT_TRUE(WaitUntilFilled(dialog));
  EXPECT_FALSE(dialog.CluesOnlyBox()->isChecked());
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_FALSE(dialog.AttributesButton()->isEnabled());
  // Column 3 shows the level as text: 2 is "Easy" and 5 is "Very hard".
  EXPECT_EQ(Column(dialog.BoardList(), 3), (std::vector<std::string>{"Easy", "Very hard", "Easy"}));

  // The keyboard moves through the rows but picks nothing.
  dialog.BoardList()->setFocus();
  // Moving the current row must not select a board, or OK would load one the user never clicked.
  QTest::keyClick(dialog.BoardList(), Qt::Key_Down);
  QTest::keyClick(dialog.BoardList(), Qt::Key_Down);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.m_strSelectedName.empty());

  // The click is on the second Twin, a Wordoku, but the dialog remembers only the name, so the
  // load finds the first record that has it.
  ClickRow(dialog.BoardList(), 2);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  Click(dialog.AttributesButton());
  EXPECT_EQ(dialog.shown, (std::vector<std::string>{"Twin|about Twin"}));
  Click(dialog.CluesOnlyBox());
  Click(dialog.OkButton());
  EXPECT_TRUE(dialog.m_bRetrieveOnlyClues);
  EXPECT_EQ(target.m_bWordoku, 0);  // the first "Twin", a Sudoku
}

TEST_F(BoardFileDialogs, CancelLeavesTheBoardAndDeleteCancelKeepsEveryBoard) {
  Store({{9, "A", false}, {9, "B", false}});
  const std::string stored = FileBytes(path);
  CBoard target;
  FillBoard(target, 16, "Mine", false);
  {
    auto dialog = OpenLoad(target);
    ClickRow(dialog->BoardList(), 0);
    Click(dialog->CancelButton());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  CBoard expected;
  FillBoard(expected, 16, "Mine", false);
  // All of the board's data is compared, since Cancel must not leave a partly loaded board behind.
  ExpectSameData(target, expected);

  auto dialog = OpenDelete();
  for (int i = 0; i < 2; ++i) {
    // Row 0 both times: after the first delete the remaining board moves up to it.
    ClickRow(dialog->BoardList(), 0);
    Click(dialog->DeleteButton());
  }
  EXPECT_EQ(dialog->BoardList()->topLevelItemCount(), 0);
  Click(dialog->CancelButton());
  // Both boards were gone from the list, yet Deleted reports what happened to the file, and Cancel
  // drops the pending deletes.
  EXPECT_FALSE(dialog->Deleted());
  EXPECT_EQ(FileBytes(path), stored);
}

TEST_F(BoardFileDialogs, TabGoesThroughTheButtonsInTheOrderTheyStand) {
  CSaveBoardDlg save;
  // The focus chain exists as soon as the dialog is built, so the order can be checked without
  // showing it.
  EXPECT_EQ(save.LevelCombo()->nextInFocusChain(), save.SaveButton());
  EXPECT_EQ(save.SaveButton()->nextInFocusChain(), save.CancelButton());
  CDeleteBoardDlg remove;
  EXPECT_EQ(remove.DeleteButton()->nextInFocusChain(), remove.CancelButton());
  EXPECT_EQ(remove.CancelButton()->nextInFocusChain(), remove.OkButton());
}

TEST_F(BoardFileDialogs, EnterInTheDeleteListConfirmsAndNeverDeletesTheClickedBoard) {
  Store({{9, "A", false}, {9, "B", false}});
  const std::string stored = FileBytes(path);
  auto dialog = OpenDelete();
  ClickRow(dialog->BoardList(), 0);
  // In a dialog Return usually presses the default button. Here it must act as OK; were it Delete,
  // a clicked board would vanish from the list.
  QTest::keyClick(dialog->BoardList(), Qt::Key_Return);
  EXPECT_EQ(dialog->BoardList()->topLevelItemCount(), 2);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(FileBytes(path), stored);
}

TEST_F(BoardFileDialogs, DeletingEveryBoardThenOkRemovesTheFile) {
  StoreRecords({{9, "Same", false}, {16, "Same", false}, {9, "Last", false}});
  auto dialog = OpenDelete();
  // The selected name stays after a delete: clicking again removes the next record of that name.
  ClickRow(dialog->BoardList(), 1);
  Click(dialog->DeleteButton());
  // The 16 board was clicked, but it is the one still listed: the delete went by name and removed
  // the first "Same", which was Easy.
  EXPECT_EQ(Column(dialog->BoardList(), 3), (std::vector<std::string>{"Very hard", "Easy"}));
  Click(dialog->DeleteButton());
  // No record is called "Same" any more, so this click finds nothing and must not take "Last"
  // instead.
  Click(dialog->DeleteButton());
  EXPECT_EQ(Column(dialog->BoardList(), 1), (std::vector<std::string>{"Last"}));
  ClickRow(dialog->BoardList(), 0);
  Click(dialog->DeleteButton());
  Click(dialog->OkButton());
  EXPECT_TRUE(dialog->Deleted());
  // With no board left the file is removed instead of being written with a count of zero.
  EXPECT_FALSE(FileSystem::FileExists(path));
}

TEST_F(BoardFileDialogs, AttributeRowsOfBothSizesAndOfOlderRecords) {
  CBoard board;
  FillBoard(board, 9, "Nine", true);
  const auto rows = BoardRecords::AttributeRows(board);
  // Eight rows come before the grid, one for each of the nine board rows and five after it for the
  // Wordoku settings. A board of 16 has 8 + 16 + 5 = 29.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[7], (std::pair<std::string, std::string>{"Board Type", "Wordoku"}));
  EXPECT_EQ(rows[8].first, "Board Data");
  // Only the first grid row carries the label; the others have two spaces in its place.
  EXPECT_EQ(rows[9].first, "  ");
  // A Wordoku's cells still show as digits.
  std::string top;
  // Empty cells hold -1 and show as a dot, so this pattern gives 12..56..9 for the top row.
  for (int x = 0; x < 9; ++x) top += board.m_grid[x][0].value < 0 ? "." : std::to_string(board.m_grid[x][0].value);
  EXPECT_EQ(rows[8].second, top);
  EXPECT_EQ(rows[17].second, "User-Defined Assignment");
  EXPECT_EQ(rows[18].second, "Wordoku Row Location");
  EXPECT_EQ(rows[20].second, "FLAMINGOS");

  CBoard big;
  FillBoard(big, 16, "Big", false);
  // Values outside the known location types must still give readable rows: a text that says so,
  // and the plain number -1.
  big.m_nWordokuLocAssignmentType = -1;
  big.m_nWordokuLocationNbr = -1;
  big.m_nLevel = 0;
  const auto bigRows = BoardRecords::AttributeRows(big);
  ASSERT_EQ(bigRows.size(), 29u);
  // Level 0 reads "Unspecified" in this list but "Unknown" in the save dialog's combo.
  EXPECT_EQ(bigRows[2].second, "Unspecified");
  EXPECT_EQ(bigRows[8 + 16].second, "Random Letters");
  EXPECT_EQ(bigRows[9 + 16].second, "Unknown Location Assignment !!!");
  EXPECT_EQ(bigRows[10 + 16].second, "-1");
  EXPECT_EQ(bigRows[11 + 16].second, "None");
  std::string grid;
  for (int y = 0; y < 16; ++y) grid += bigRows[8 + static_cast<std::size_t>(y)].second;
  // Sixteen rows of sixteen characters, so each cell takes one character even for values above
  // nine, which show as letters.
  EXPECT_EQ(grid.size(), 256u);
  EXPECT_NE(grid.find('G'), std::string::npos);

  CBoardAttributesDlg dialog;
  dialog.m_pBoard = &big;
  dialog.show();
  ASSERT_TRUE(WaitUntilFilled(dialog));
  EXPECT_EQ(dialog.AttributeList()->topLevelItemCount(), 29);
  // The dialog grows for the long list of a 16 x 16 board where the screen has room: the last
  // row is seen whole, not half behind the edge.
  QTreeWidget* list = dialog.AttributeList();
  const QRect last = list->visualItemRect(list->topLevelItem(28));
  const QRect screen = dialog.screen()->availableGeometry();
  // The last row can be seen whole only if the dialog was free to grow. When its height comes
  // within 40 pixels of the screen's, the list may have to scroll and the check is skipped.
  if (dialog.frameGeometry().height() < screen.height() - 40) {
    EXPECT_LE(last.bottom(), list->viewport()->height()) << "list " << list->height();
  }
  EXPECT_TRUE(screen.contains(dialog.geometry())) << "and it stays on the screen";
  Click(dialog.ExitButton());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---- From the main window's menus ----

class BoardFileMenus : public BoardFileDialogs {
 protected:
  void SetUp() override {
    // The base sets dir and path first; both are replaced below by the window's own program
    // directory, so the file checks look where the menus write.
    BoardFileDialogs::SetUp();
    // The settings branch has to exist in the registry before OnInitDialog starts the window.
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    ASSERT_TRUE(window.OnInitDialog());
    dir = window.GetProgramDirectory();
    path = CBoardDataFile::PathIn("", dir);
  }
  std::string Status() const { return window.GetStatus().GetText(); }

  CTavruneDlg window;
};

TEST_F(BoardFileMenus, SaveOpenAndDeleteFromTheMenusSayWhatHappened) {
  // The reference stays good for the whole test, as New and Open fill this same board and the
  // later checks read their results through it.
  CBoard& board = *window.GetBoard();
  // Open is greyed while there is no data file; the save below enables it and the last delete
  // greys it again.
  EXPECT_FALSE(window.GetCommandUi(kIdFileOpen).enabled);
  FillBoard(board, 9, "Default", false);

  // Save of a board never named shows the dialog; Cancel is not a save.
  WhenOpen<CSaveBoardDlg>([](CSaveBoardDlg& d) { Click(d.CancelButton()); });
  window.OnCommand(kIdFileSave);
  EXPECT_EQ(Status(), "Board Not Saved");
  EXPECT_FALSE(FileSystem::FileExists(path));

  WhenOpen<CSaveBoardDlg>([](CSaveBoardDlg& d) {
    d.NameEdit()->setText("Kept");
    Click(d.SaveButton());
  });
  window.OnCommand(kIdFileSave);
  EXPECT_EQ(Status(), "Board Saved to Tavrune Board Data File . ");
  EXPECT_EQ(board.m_strName, "Kept");
  EXPECT_TRUE(window.GetCommandUi(kIdFileOpen).enabled);

  // Save again: the quick save, no dialog.
  board.m_strDescription = "second";
  window.OnCommand(kIdFileSave);
  EXPECT_EQ(Status(), "Board Saved to Tavrune Board Data File . ");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  window.OnCommand(kIdFileNew);
  // Loading must keep this zoom, as it is the window's and not the stored board's.
  board.m_nZoomRatio = 125;
  WhenOpen<CLoadBoardDlg>([](CLoadBoardDlg& d) {
    ASSERT_TRUE(WaitUntilFilled(d));
    Click(d.CancelButton());
  });
  window.OnCommand(kIdFileOpen);
  EXPECT_EQ(Status(), "No Board Loaded");

  WhenOpen<CLoadBoardDlg>([](CLoadBoardDlg& d) {
    ASSERT_TRUE(WaitUntilFilled(d));
    ClickRow(d.BoardList(), 0);
    Click(d.OkButton());
  });
  window.OnCommand(kIdFileOpen);
  EXPECT_EQ(Status(), "Board Loaded Successfully from Tavrune Board Data File");
  EXPECT_EQ(board.m_strName, "Kept");
  EXPECT_EQ(board.m_strDescription, "second");
  EXPECT_EQ(board.m_nZoomRatio, 125);

  // A marker text: cancelling a delete reports nothing, unlike a cancelled save or open, so the
  // status must still read the same afterwards.
  window.SetStatusText("before", 0, false);
  WhenOpen<CDeleteBoardDlg>([](CDeleteBoardDlg& d) {
    ASSERT_TRUE(WaitUntilFilled(d));
    Click(d.CancelButton());
  });
  window.OnCommand(kIdFileDelete);
  EXPECT_EQ(Status(), "before");

  WhenOpen<CDeleteBoardDlg>([](CDeleteBoardDlg& d) {
    ASSERT_TRUE(WaitUntilFilled(d));
    ClickRow(d.BoardList(), 0);
    Click(d.DeleteButton());
    Click(d.OkButton());
  });
  window.OnCommand(kIdFileDelete);
  EXPECT_EQ(Status(), "Board Deleted Successfully from Tavrune Sudoku Data File");
  // The only board was deleted, so the file itself is gone, and that is why both menu entries are
  // disabled again.
  EXPECT_FALSE(FileSystem::FileExists(path));
  EXPECT_FALSE(window.GetCommandUi(kIdFileOpen).enabled);
  EXPECT_FALSE(window.GetCommandUi(kIdFileDelete).enabled);
}
