// The Wordoku letters dialog: the digits of a group of the solution, the letters a word gives in
// digit order, the check of the typed word, and the dialog's buttons.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/AssignWordokuDlg.h"
#include "app/TavruneView.h"
#include "app/logic/WordokuAssign.h"
#include "controls/ShadeButton.h"
#include "engine/Board.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

using namespace WordokuAssign;

constexpr const char* kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A 9x9 board whose solution is known, with one clue in the working grid.
void SetUpSolved(CBoard& board, bool withSolution = true) {
  board.m_nSize = 9;
  board.m_nBoxSize = 3;
  for (int i = 0; i < 81; ++i) {
    board.m_reference[i % 9][i / 9].value = withSolution ? kSolution[i] - '0' : -1;
    board.m_grid[i % 9][i / 9].value = -1;
  }
  board.m_grid[0][0].value = 5;
}

TEST(WordokuAssignTest, GroupDigitsReadRowsColumnsAndBlocksInOrder) {
  CBoard board;
  SetUpSolved(board);
  EXPECT_EQ(GroupDigits(board, kRow, 1), (std::vector<int>{5, 3, 4, 6, 7, 8, 9, 1, 2}));
  EXPECT_EQ(GroupDigits(board, kColumn, 9), (std::vector<int>{2, 8, 7, 3, 1, 6, 4, 5, 9}));
  EXPECT_EQ(GroupDigits(board, kBlock, 5), (std::vector<int>{7, 6, 1, 8, 5, 3, 9, 2, 4}));
  EXPECT_TRUE(GroupDigits(board, kRow, 0).empty());
  EXPECT_TRUE(GroupDigits(board, kRandom, 3).empty());
  EXPECT_TRUE(IsSolutionComplete(board));
  board.m_reference[4][4].value = -1;
  EXPECT_FALSE(IsSolutionComplete(board));
  EXPECT_EQ(GroupDigits(board, kRow, 5)[4], 0) << "an empty cell of the solution reads 0";
}

TEST(WordokuAssignTest, FlamingosOrderedByTheFirstRow) {
  CBoard board;
  SetUpSolved(board);
  const std::vector<int> row1 = GroupDigits(board, kRow, 1);
  // Digit 1 stands where the row holds 1 (place 8: "O"), digit 2 at place 9 ("S"), and so on.
  EXPECT_EQ(ApplyAssignment(board, "FLAMINGOS", row1), "OSLAFMING");
  EXPECT_EQ(ApplyAssignment(board, "FLAMINGOS", {}), "FLAMINGOS") << "a group without digits keeps the word";
  // A solution with an empty cell drops the letter under it: the result is no full set.
  std::vector<int> gap = row1;
  gap[2] = 0;
  EXPECT_FALSE(IsCompleteLetters(ApplyAssignment(board, "FLAMINGOS", gap), 9));
  // A board with no value at all takes the word as it is.
  board.m_grid[0][0].value = -1;
  EXPECT_EQ(ApplyAssignment(board, "FLAMINGOS", row1), "FLAMINGOS");
}

TEST(WordokuAssignTest, TheTypedWordIsCheckedLetterByLetter) {
  struct Case {
    const char* raw;
    const char* previous;
    CheckResult result;
    const char* word;
  };
  const Case cases[] = {
      {"flamingos", "FLAMINGO", kAccepted, "FLAMINGOS"},
      {" abc ", "", kAccepted, "ABC"},
      {"FLAMINGOSX", "FLAMINGOS", kTooLong, "FLAMINGOS"},
      {"FLAMF", "FLAM", kDuplicate, "FLAM"},
      {"FLa4", "FLA", kInvalid, "FLA"},
      {"F-", "F", kInvalid, "F"},
      {"F\xC3\xA9", "F", kInvalid, "F"},
      // An accented letter is one character: refused as such, not as a tenth byte or a repeat.
      {"FLAMINGO\xC3\xA9", "FLAMINGO", kInvalid, "FLAMINGO"},
      {"F\xC3\xA8\xC3\xA9", "F", kInvalid, "F"},
      {"FLAMINGOS\xC3\xA9", "FLAMINGOS", kTooLong, "FLAMINGOS"},
      {"   ", "ABC", kEmpty, ""},
      {"", "ABC", kEmpty, ""},
  };
  for (const Case& c : cases) {
    const LettersCheck check = CheckLetters(c.raw, c.previous, 9);
    EXPECT_EQ(check.result, c.result) << c.raw;
    EXPECT_EQ(check.word, c.word) << c.raw;
  }
  EXPECT_TRUE(IsCompleteLetters("FLAMINGOS", 9));
  EXPECT_FALSE(IsCompleteLetters("FLAMINGO", 9));
  EXPECT_FALSE(IsCompleteLetters("FLAMINGOO", 9));
  EXPECT_FALSE(IsCompleteLetters("FLAMINGO1", 9));
}

class AssignWordokuDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    TestHost().Clear();
  }
  void Open(bool withSolution) {
    SetUpSolved(m_board, withSolution);
    m_dialog.m_pBoard = &m_board;
    m_dialog.m_nLocationType = kRow;
    m_dialog.m_nLocationNbr = 1;
    ASSERT_TRUE(m_dialog.InitDialog());
  }
  void Type(const std::string& text) {
    m_dialog.GetWordEdit()->setText(QString::fromStdString(text));
    m_dialog.OnChangeWord(QString::fromStdString(text));
  }

  CBoard m_board;
  CAssignWordokuDlg m_dialog;
};

TEST_F(AssignWordokuDlgTest, AFullWordEnablesOkAndShowsTheBoardInLetters) {
  Open(true);
  EXPECT_FALSE(m_dialog.GetOkButton()->isEnabled());
  EXPECT_EQ(m_dialog.GetDigitButton(0)->text(), "5");
  Type("flaming");
  EXPECT_FALSE(m_dialog.GetOkButton()->isEnabled());
  EXPECT_EQ(m_dialog.GetLetterButton(6)->text(), "G");
  EXPECT_EQ(m_dialog.GetLetterButton(7)->text(), ".");
  Type("flamingos");
  EXPECT_EQ(m_dialog.GetWordEdit()->text(), "FLAMINGOS");
  EXPECT_EQ(m_dialog.m_strLetters, "OSLAFMING");
  EXPECT_TRUE(m_dialog.GetOkButton()->isEnabled());
  EXPECT_TRUE(m_dialog.GetApplyButton()->isEnabled());
  // The letter row stays under the digits it stands for: the word in order.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(m_dialog.GetLetterButton(i)->text(), QString(QChar("FLAMINGOS"[i])));
  m_dialog.SetShowMode(1);
  EXPECT_EQ(m_dialog.GetBoardButton(0, 0)->text(), "F") << "the solution's 5 in letters";
  m_dialog.SetShowMode(0);
  EXPECT_EQ(m_dialog.GetBoardButton(0, 0)->text(), "5");

  // A tenth letter is refused and the nine stay.
  Type("FLAMINGOSX");
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], LoadText(str::kMaximumLengthReached));
  EXPECT_EQ(m_dialog.GetWordEdit()->text(), "FLAMINGOS");
  m_dialog.OnOK();
  EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

// Enter in the word's edit is the OK button, as soon as the word is complete.
TEST_F(AssignWordokuDlgTest, EnterConfirmsACompleteWord) {
  Open(true);
  m_dialog.show();
  QLineEdit* edit = m_dialog.GetWordEdit();
  edit->setFocus();
  QTest::keyClicks(edit, "flaming");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(m_dialog.isVisible()) << "OK stays off for an incomplete word";
  QTest::keyClicks(edit, "os");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(m_dialog.isVisible());
  EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
  EXPECT_EQ(m_dialog.m_strWord, "FLAMINGOS");
}

TEST_F(AssignWordokuDlgTest, RefusedTextsPutTheWordBackAndAnUnsolvedBoardShowsZeros) {
  Open(false);
  EXPECT_FALSE(m_dialog.GetShowSudoku()->isEnabled());
  EXPECT_FALSE(m_dialog.GetShowWordoku()->isEnabled());
  EXPECT_EQ(m_dialog.GetDigitButton(3)->text(), "0");
  Type("FLAM");
  Type("FLAMF");
  Type("FLAM7");
  ASSERT_EQ(TestHost().messages.size(), 2u);
  EXPECT_EQ(TestHost().messages[0], LoadText(str::kDuplicateCharacterFound));
  EXPECT_EQ(TestHost().messages[1], LoadText(str::kInvalidCharacterEntered));
  EXPECT_EQ(m_dialog.GetWordEdit()->text(), "FLAM");
  // No solution to order them by: the letters keep the word's order.
  Type("FLAMINGOS");
  EXPECT_EQ(m_dialog.m_strLetters, "FLAMINGOS");
  EXPECT_TRUE(m_dialog.GetOkButton()->isEnabled());
  // A solution with a gap in the chosen row would drop a letter: OK goes off.
  m_board.m_reference[0][0].value = 5;
  m_board.m_reference[1][0].value = 3;
  m_dialog.UpdateControls();
  EXPECT_FALSE(m_dialog.GetOkButton()->isEnabled());
  m_dialog.OnOK();
  EXPECT_NE(m_dialog.result(), QDialog::Accepted);
}

TEST_F(AssignWordokuDlgTest, RandomLocationStaysRandom) {
  SetUpSolved(m_board, true);
  m_dialog.m_pBoard = &m_board;
  m_dialog.m_nLocationType = kRandom;
  ASSERT_TRUE(m_dialog.InitDialog());
  Type("FLAMINGOS");
  for (int i = 0; i < 5; ++i) {
    m_dialog.UpdateControls();
    EXPECT_EQ(m_dialog.m_nLocationType, kRandom);
    EXPECT_EQ(m_dialog.GetGroupDigits().size(), 9u);
    EXPECT_TRUE(IsCompleteLetters(m_dialog.m_strLetters, 9));
  }
}

}  // namespace
