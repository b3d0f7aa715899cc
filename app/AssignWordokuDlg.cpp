/*
 * Keeps the Wordoku letter dialog's preview board, digit row, letter row and buttons in step with
 * the chosen group and the typed word. A click on a radio button or combo entry stores the
 * location and runs UpdateControls, which reads the group's digits, combines them with the word
 * into m_strLetters and redraws the rest. Typing goes through OnChangeWord, which stores the
 * checked word and refreshes everything or just the parts that depend on it. Run copies the
 * assignment in before the dialog opens and back out only after OnOK has accepted it, so a cancel
 * leaves the caller's data as it was.
 */
#include "app/AssignWordokuDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/TavruneView.h"
#include "app/logic/WordokuAssign.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Random.h"

namespace {

// Indexed by location type, so the order must follow the radio buttons: 0 random, 1 row, 2 column,
// 3 block.
constexpr std::array<unsigned, 4> kRadioTexts = {str::kRandomLocation, str::kRowSelection, str::kColumnSelection,
                                                 str::kBlockSelection};
// Random has no combo, so this table runs one behind the location type: type 2, the columns, finds
// its text at index 1.
constexpr std::array<unsigned, 3> kComboTexts = {str::kRow, str::kColumn, str::kBlock};

using ui::Text;

QPushButton* SmallButton(QWidget* parent, int width) {
  auto* button = new QPushButton(parent);
  button->setFixedSize(width, 26);
  // Without focus these buttons stay out of the tab order, and a click on one leaves the keyboard
  // in the word edit.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

CAssignWordokuDlg::CAssignWordokuDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  for (auto& group : m_groups) group = new QGroupBox(body);
  for (auto& label : m_labels) label = new QLabel(body);

  auto* boardGrid = new QGridLayout;
  boardGrid->setSpacing(1);
  for (int row = 0; row < kN; ++row)
    for (int col = 0; col < kN; ++col) {
      QPushButton* button = SmallButton(m_groups[0], 28);
      // A gap between the blocks, so the board reads as one.
      boardGrid->addWidget(button, row + row / 3, col + col / 3);
      // Stored row by row, as GetBoardButton reads it: column 4 of row 2 is index 2 * 9 + 4 = 22.
      m_board[static_cast<std::size_t>(row * kN + col)] = button;
    }
  boardGrid->setRowMinimumHeight(3, 4);
  boardGrid->setRowMinimumHeight(7, 4);
  boardGrid->setColumnMinimumWidth(3, 4);
  boardGrid->setColumnMinimumWidth(7, 4);
  m_pShowSudoku = new QPushButton(m_groups[0]);
  m_pShowWordoku = new QPushButton(m_groups[0]);
  auto* boardLayout = new QVBoxLayout(m_groups[0]);
  boardLayout->addLayout(boardGrid);
  auto* shows = new QHBoxLayout;
  shows->addWidget(m_pShowSudoku);
  shows->addWidget(m_pShowWordoku);
  boardLayout->addLayout(shows);

  auto* settings = new QGridLayout(m_groups[1]);
  for (int i = 0; i < 4; ++i) {
    m_radios[static_cast<std::size_t>(i)] = new QRadioButton(m_groups[1]);
    settings->addWidget(m_radios[static_cast<std::size_t>(i)], i, 0);
    // The clicked signal is not emitted by setChecked, so UpdateControls can set the radios
    // without coming back here.
    connect(m_radios[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { SetLocationType(i); });
    if (i == 0) continue;
    auto* combo = new QComboBox(m_groups[1]);
    m_combos[static_cast<std::size_t>(i - 1)] = combo;
    settings->addWidget(combo, i, 1);
    // The activated signal comes from the user's choice alone, not from setCurrentIndex. The slot
    // need not know which combo sent it, because UpdateControls enables just the one of the
    // current type.
    connect(combo, &QComboBox::activated, this, [this](int index) { SetLocationNumber(index); });
  }
  auto* digitRow = new QHBoxLayout;
  auto* letterRow = new QHBoxLayout;
  for (int i = 0; i < kN; ++i) {
    m_digits[static_cast<std::size_t>(i)] = SmallButton(m_groups[1], 26);
    m_letters[static_cast<std::size_t>(i)] = SmallButton(m_groups[1], 26);
    digitRow->addWidget(m_digits[static_cast<std::size_t>(i)]);
    letterRow->addWidget(m_letters[static_cast<std::size_t>(i)]);
  }
  settings->addWidget(m_labels[0], 4, 0, 1, 2);
  settings->addLayout(digitRow, 5, 0, 1, 2);
  settings->addWidget(m_labels[1], 6, 0, 1, 2);
  settings->addLayout(letterRow, 7, 0, 1, 2);

  auto* assignment = new QHBoxLayout(m_groups[2]);
  m_pWord = new QLineEdit(m_groups[2]);
  assignment->addWidget(m_labels[2]);
  assignment->addWidget(m_pWord, 1);

  m_pApply = new CShadeButton(body);
  m_pCancel = new CShadeButton(body);
  m_pOk = new CShadeButton(body);
  m_pOk->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_pApply);
  bottom->addStretch(1);
  bottom->addWidget(m_pCancel);
  bottom->addWidget(m_pOk);

  auto* right = new QVBoxLayout;
  right->addWidget(m_groups[1]);
  right->addWidget(m_groups[2]);
  right->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(m_groups[0]);
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(body);
  layout->addLayout(top);
  layout->addLayout(bottom);

  // Unlike textChanged, textEdited stays silent on setText, so putting a corrected word back does
  // not start another check.
  connect(m_pWord, &QLineEdit::textEdited, this, &CAssignWordokuDlg::OnChangeWord);
  connect(m_pShowSudoku, &QPushButton::clicked, this, [this] { SetShowMode(0); });
  connect(m_pShowWordoku, &QPushButton::clicked, this, [this] { SetShowMode(1); });
  connect(m_pApply, &QPushButton::clicked, this, &CAssignWordokuDlg::OnApply);
  connect(m_pOk, &QPushButton::clicked, this, &CAssignWordokuDlg::OnOK);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Expects m_pBoard, the word and the location to be set already. LocalizeControls must run before
// UpdateControls: it refills the combos, which loses their selection, and UpdateControls then
// restores it.
bool CAssignWordokuDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pOk->SetIconId(kIconOk);
  m_pCancel->SetIconId(kIconCancel);
  for (CShadeButton* button : {m_pApply, m_pCancel, m_pOk}) button->SetStandardShade();
  m_nShowMode = m_pBoard ? m_pBoard->m_nViewMode : 0;
  LocalizeControls();
  {
    const QSignalBlocker blocker(m_pWord);
    m_pWord->setText(QString::fromStdString(m_strWord));
  }
  UpdateControls();
  return true;
}

void CAssignWordokuDlg::LocalizeControls() {
  const QString title = Text(str::kAssignWordokuLetters);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_groups[0]->setTitle(Text(str::kCurrentBoard, kModePadded));
  m_groups[1]->setTitle(Text(str::kWordokuSettings, kModePadded));
  m_groups[2]->setTitle(Text(str::kWordokuAssignment, kModePadded));
  for (int i = 0; i < 4; ++i)
    m_radios[static_cast<std::size_t>(i)]->setText(Text(kRadioTexts[static_cast<std::size_t>(i)]));
  m_labels[0]->setText(Text(str::kDigitsOfSelectedGroup));
  m_labels[1]->setText(Text(str::kLettersOfSelectedGroup));
  m_labels[2]->setText(Text(str::kEquivalenceLetters, kModeColon));
  m_pShowSudoku->setText(Text(str::kShowSudokuBoard));
  m_pShowWordoku->setText(Text(str::kShowWordokuBoard));
  m_pApply->setText(QStringLiteral("&Apply"));
  m_pCancel->setText(Text(str::kCancel));
  m_pOk->setText(QStringLiteral("OK"));
  for (int t = 0; t < 3; ++t) {
    QComboBox* combo = m_combos[static_cast<std::size_t>(t)];
    const QSignalBlocker blocker(combo);
    combo->clear();
    // The "none" entry takes index 0, so a combo's index is the group number itself: the entry for
    // row 4 is at index 4.
    combo->addItem(Text(str::kNone_20422));
    for (int k = 1; k <= kN; ++k) combo->addItem(Text(kComboTexts[static_cast<std::size_t>(t)]) + QString::number(k));
  }
}

// Does nothing without a board, and m_bUpdating stops a nested call. The order at the end matters:
// the letters are made from the new group digits, and the board buttons are drawn from the new
// letters.
void CAssignWordokuDlg::UpdateControls() {
  if (!m_pBoard || m_bUpdating) return;
  m_bUpdating = true;
  for (int i = 0; i < 4; ++i) m_radios[static_cast<std::size_t>(i)]->setChecked(i == m_nLocationType);
  for (int t = 1; t <= 3; ++t) {
    QComboBox* combo = GetCombo(t);
    const bool chosen = t == m_nLocationType;
    const QSignalBlocker blocker(combo);
    // The combos of the other types fall back to "none", so a number is shown only beside the type
    // it belongs to.
    combo->setCurrentIndex(chosen ? std::clamp(m_nLocationNbr, 0, kN) : 0);
    combo->setEnabled(chosen);
  }
  int type = m_nLocationType;
  int number = m_nLocationNbr;
  // A random location draws its group anew at every refresh; the stored choice stays random.
  if (type == WordokuAssign::kRandom) {
    // Both draws go into the locals and match the numbering of the stored choice: a Rand of 8
    // gives type 1 + 8 % 3 = 3, a block. The number starts at 1, so the draw never lands on
    // "none".
    type = 1 + Random::Rand() % 3;
    number = 1 + Random::Rand() % kN;
  }
  // Kept in a field so that ApplyAssignment can be run again from OnApply, OnOK or a short word
  // with the digits on show, without drawing another random group.
  m_groupDigits = WordokuAssign::GroupDigits(*m_pBoard, type, number);
  for (int i = 0; i < kN; ++i) {
    // A group with fewer than nine digits fills the rest of the row with 0.
    const int digit = i < static_cast<int>(m_groupDigits.size()) ? m_groupDigits[static_cast<std::size_t>(i)] : 0;
    GetDigitButton(i)->setText(QString::number(digit));
  }
  ApplyAssignment();
  UpdateLetterRow();
  UpdateBoardButtons();
  m_bUpdating = false;
}

void CAssignWordokuDlg::ApplyAssignment() {
  if (!m_pBoard) return;
  m_strLetters = WordokuAssign::ApplyAssignment(*m_pBoard, m_strWord, m_groupDigits);
}

void CAssignWordokuDlg::UpdateLetterRow() {
  // Letter i belongs under digit i of the group: the row shows the word as typed.
  for (int i = 0; i < kN; ++i) {
    const bool typed = i < static_cast<int>(m_strWord.size());
    GetLetterButton(i)->setText(typed ? QString(QChar(m_strWord[static_cast<std::size_t>(i)])) : QStringLiteral("."));
  }
}

void CAssignWordokuDlg::UpdateBoardButtons() {
  if (!m_pBoard) return;
  // Only letters that can stand for every digit are shown in place of the digits.
  const bool letters = m_nShowMode == 1 && WordokuAssign::IsCompleteLetters(m_strLetters, kN);
  for (int row = 0; row < kN; ++row)
    for (int col = 0; col < kN; ++col) {
      // The reference is indexed by column first, whereas the buttons are stored by row. A value
      // below 1 has no symbol and shows as a dot.
      const int value = m_pBoard->m_reference[col][row].value;
      std::string symbol;
      if (value >= 1) CBoard::GetSymbolTextFor(symbol, letters, value, m_strLetters);
      GetBoardButton(col, row)->setText(value >= 1 ? QString::fromStdString(symbol) : QStringLiteral("."));
    }
  // Both strings are tested because m_strLetters depends on the group digits as well, not on the
  // word alone.
  const bool ready =
      WordokuAssign::IsCompleteLetters(m_strWord, kN) && WordokuAssign::IsCompleteLetters(m_strLetters, kN);
  m_pOk->setEnabled(ready);
  m_pApply->setEnabled(ready);
  const bool solved = WordokuAssign::IsSolutionComplete(*m_pBoard);
  m_pShowSudoku->setEnabled(solved);
  m_pShowWordoku->setEnabled(solved);
}

void CAssignWordokuDlg::PutBackWord(const std::string& word) {
  const QSignalBlocker blocker(m_pWord);
  m_pWord->setText(QString::fromStdString(word));
}

// The new text is judged against m_strWord, the last stored word, so that field must not change
// before the check. The three refusals differ only in their message and share the steps after the
// switch.
void CAssignWordokuDlg::OnChangeWord(const QString& text) {
  const WordokuAssign::LettersCheck check = WordokuAssign::CheckLetters(text.toStdString(), m_strWord, kN);
  switch (check.result) {
    case WordokuAssign::kEmpty:
      m_strWord.clear();
      // An empty word leaves no letters to show, so the preview returns to digits.
      m_nShowMode = 0;
      UpdateControls();
      return;
    case WordokuAssign::kTooLong:
      EngineHost().MessageBox(LoadText(str::kMaximumLengthReached), MB_OK);
      break;
    case WordokuAssign::kDuplicate:
      EngineHost().MessageBox(LoadText(str::kDuplicateCharacterFound), MB_OK);
      break;
    case WordokuAssign::kInvalid:
      EngineHost().MessageBox(LoadText(str::kInvalidCharacterEntered), MB_OK);
      break;
    case WordokuAssign::kAccepted:
      m_strWord = check.word;
      // The edit shows the word as it will be used, in capitals.
      if (text.toStdString() != m_strWord) PutBackWord(m_strWord);
      // A full word refreshes everything, which also draws a new group when the location is
      // random. A shorter word keeps the group on show, so the digits do not jump about while the
      // user types.
      if (static_cast<int>(m_strWord.size()) >= kN) {
        UpdateControls();
      } else {
        UpdateLetterRow();
        ApplyAssignment();
        UpdateBoardButtons();
      }
      return;
  }
  // After a refusal the field and the edit both take the word from the check, so they cannot drift
  // apart. The letters and the board preview stay as they were.
  m_strWord = check.word;
  PutBackWord(m_strWord);
  UpdateLetterRow();
}

void CAssignWordokuDlg::SetLocationType(int type) {
  m_nLocationType = std::clamp(type, 0, 3);
  UpdateControls();
}

void CAssignWordokuDlg::SetLocationNumber(int number) {
  m_nLocationNbr = std::clamp(number, 0, kN);
  UpdateControls();
}

// Redraws only the board buttons: going through UpdateControls would draw a new group for a random
// location and change the letters at a mere switch of view.
void CAssignWordokuDlg::SetShowMode(int mode) {
  m_nShowMode = mode;
  UpdateBoardButtons();
}

// Affects the dialog's own preview only; the caller's assignment is written by Run after OK.
void CAssignWordokuDlg::OnApply() {
  ApplyAssignment();
  UpdateBoardButtons();
}

// The completeness test is repeated here because this method is public and can be called without
// the OK button's enabled state. An incomplete set leaves the dialog open.
void CAssignWordokuDlg::OnOK() {
  ApplyAssignment();
  // Only a full set of letters may reach the board: it shows and types no other.
  if (!WordokuAssign::IsCompleteLetters(m_strWord, kN) || !WordokuAssign::IsCompleteLetters(m_strLetters, kN)) return;
  accept();
}

bool CAssignWordokuDlg::Run(QWidget* parent, const CBoard& board, WordokuAssignment& assignment) {
  // The button arrays and the layout are fixed at 9x9, so another board size is turned away before
  // a dialog is built.
  if (board.m_nSize != kN) return false;
  CAssignWordokuDlg dialog(parent);
  // The board is borrowed, not copied; it has to outlive the modal exec below.
  dialog.m_pBoard = &board;
  dialog.m_strWord = assignment.strWord;
  dialog.m_strLetters = assignment.strLetters;
  dialog.m_nLocationType = std::clamp(assignment.nLocationType, 0, 3);
  dialog.m_nLocationNbr = std::clamp(assignment.nLocationNbr, 0, kN);
  if (dialog.exec() != QDialog::Accepted) return false;
  assignment.strWord = dialog.m_strWord;
  assignment.strLetters = dialog.m_strLetters;
  assignment.nLocationType = dialog.m_nLocationType;
  assignment.nLocationNbr = dialog.m_nLocationNbr;
  return true;
}
