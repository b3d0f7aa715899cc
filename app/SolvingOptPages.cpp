/*
 * Builds three option pages that edit the working board directly, with no copy to confirm or
 * discard. On each page the constructor creates the controls and connects them, LocalizeControls
 * sets the texts, and UpdateControls carries the board's values into the controls. A click goes
 * the other way: it writes to the board and then, where needed, refreshes the page or calls
 * SendOptionsChanged. The Wordoku page also writes its types and location number to defaults
 * shared by all boards.
 */
#include "app/SolvingOptPages.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

// The index is the assignment type stored in the board, so the order here must match the numbers
// passed to SetAssignment.
constexpr unsigned kAssignmentText[] = {str::kRandomLettersAssignmentOnSwitchToWordoku,
                                        str::kRandomWordAssignmentOnSwitchToWordoku,
                                        str::kUserDefinedLettersAssignmentOnSwitchToWordoku};
// The index is the location type: 0 for a random place, 1 to 3 for row, column and block. The
// number texts below leave out the random place, so their index is one less.
constexpr unsigned kLocationText[] = {str::kRandomLocation, str::kDefaultRow, str::kDefaultColumn, str::kDefaultBlock};
constexpr unsigned kNumberText[] = {str::kRow, str::kColumn, str::kBlock};

// Each picker gets one of these ids, and the colour handler tells by it which setting to change.
enum : int { kIdHintCell = 1022, kIdHintLine = 1087, kIdCrossOut = 1089, kIdHighLight = 1021 };

using ui::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------

CBoardSolvingOptDlg::CBoardSolvingOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pHintGroup = new QGroupBox(this);
  auto* hintLayout = new QVBoxLayout(m_pHintGroup);
  m_pHintCell = MakePicker(kIdHintCell, m_pHintGroup);
  m_pHintLine = MakePicker(kIdHintLine, m_pHintGroup);
  m_pCrossOut = MakePicker(kIdCrossOut, m_pHintGroup);
  for (QWidget* w : {m_pHintCell, m_pHintLine, m_pCrossOut}) hintLayout->addWidget(w);
  m_pTechGroup = new QGroupBox(this);
  auto* techLayout = new QVBoxLayout(m_pTechGroup);
  m_pAllowGuess = new CShadeCheckBox(m_pTechGroup);
  techLayout->addWidget(m_pAllowGuess);
  m_pHighLightGroup = new QGroupBox(this);
  auto* hlLayout = new QVBoxLayout(m_pHighLightGroup);
  m_pHighLight = MakePicker(kIdHighLight, m_pHighLightGroup);
  hlLayout->addWidget(m_pHighLight);
  layout->addWidget(m_pHintGroup);
  layout->addWidget(m_pTechGroup);
  layout->addWidget(m_pHighLightGroup);
  layout->addStretch(1);

  // The guess changes nothing the preview shows, so it asks for no repaint.
  connect(m_pAllowGuess, &QPushButton::clicked, this, [this](bool on) { m_pBoard->m_bAllowBruteForceTech = on; });
  // One handler serves all four pickers. The highlight colour is the default case, so a further
  // picker needs a case of its own or it would overwrite that colour.
  const auto picked = [this](COLORREF colour, int id) {
    BoardScreenSettings& s = m_pBoard->m_screen;
    switch (id) {
      case kIdHintCell:
        s.crHintCellColour = colour;
        break;
      case kIdHintLine:
        s.crHintLineColour = colour;
        break;
      case kIdCrossOut:
        s.crCrossOutColour = colour;
        break;
      default:
        s.crHighLightColour = colour;
    }
    SendOptionsChanged(this);
  };
  for (CButtonColourPicker* p : {m_pHintCell, m_pHintLine, m_pCrossOut, m_pHighLight})
    connect(p, &CButtonColourPicker::ColourSelEndOk, this, picked);
  // Only the texts are set here; the colours and the check mark wait for UpdateControls.
  LocalizeControls();
}

void CBoardSolvingOptDlg::LocalizeControls() {
  m_pHintGroup->setTitle(Text(str::kHintsColour, kModePadded));
  m_pHintCell->setText(Text(str::kHighlightColour));
  m_pHintLine->setText(Text(str::kHintLineColour));
  m_pCrossOut->setText(Text(str::kCandidateCrossOutColour));
  m_pTechGroup->setTitle(Text(str::kSolvingTechnique, kModePadded));
  m_pAllowGuess->setText(Text(str::kAllowBruteForceGuessTechnique));
  m_pHighLightGroup->setTitle(Text(str::kCandidateHighlight, kModePadded));
  m_pHighLight->setText(Text(str::kHighlightColour));
}

void CBoardSolvingOptDlg::UpdateControls() {
  const BoardScreenSettings& s = m_pBoard->m_screen;
  m_pHintCell->SetColour(s.crHintCellColour);
  m_pHintLine->SetColour(s.crHintLineColour);
  m_pCrossOut->SetColour(s.crCrossOutColour);
  m_pHighLight->SetColour(s.crHighLightColour);
  m_pAllowGuess->SetChecked(m_pBoard->m_bAllowBruteForceTech != 0);
}

// ---------------------------------------------------------------------------------------------

CWordokuOptDlg::CWordokuOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pSwitchGroup = new QGroupBox(this);
  auto* switchLayout = new QGridLayout(m_pSwitchGroup);
  for (auto& box : m_assignment) box = new CShadeCheckBox(m_pSwitchGroup);
  m_pPathLabel = new QLabel(m_pSwitchGroup);
  m_pPath = new QLineEdit(m_pSwitchGroup);
  // The path changes only through the file dialog, so the field never holds half-typed text.
  m_pPath->setReadOnly(true);
  m_pBrowse = new CShadeButton(m_pSwitchGroup);
  m_pBrowse->SetStandardShade();
  switchLayout->addWidget(m_assignment[0], 0, 0, 1, 3);
  switchLayout->addWidget(m_assignment[1], 1, 0, 1, 3);
  // The path row stands between the second and third choice because it belongs to the second, the
  // word taken from a list.
  switchLayout->addWidget(m_pPathLabel, 2, 0);
  switchLayout->addWidget(m_pPath, 2, 1);
  switchLayout->addWidget(m_pBrowse, 2, 2);
  switchLayout->addWidget(m_assignment[2], 3, 0, 1, 3);
  switchLayout->setColumnStretch(1, 1);

  m_pLocationGroup = new QGroupBox(this);
  auto* locLayout = new QGridLayout(m_pLocationGroup);
  for (auto& box : m_location) box = new CShadeCheckBox(m_pLocationGroup);
  for (auto& combo : m_number) combo = MakeCombo(m_pLocationGroup);
  locLayout->addWidget(m_location[0], 0, 0, 1, 2);
  for (int k = 0; k < 3; ++k) {
    // The first location has no number, so location box k + 1 shares its row with combo k.
    locLayout->addWidget(m_location[k + 1], k + 1, 0);
    locLayout->addWidget(m_number[k], k + 1, 1);
  }
  layout->addWidget(m_pSwitchGroup);
  layout->addWidget(m_pLocationGroup);
  layout->addStretch(1);

  connect(m_assignment[0], &QPushButton::clicked, this, [this] { SetAssignment(0); });
  connect(m_assignment[2], &QPushButton::clicked, this, [this] { SetAssignment(2); });
  // Choosing the word list asks for the file first. Cancelling keeps an earlier path, so the
  // message appears only when there has never been one; type 1 is set in either case.
  connect(m_assignment[1], &QPushButton::clicked, this, [this] {
    BrowseWordsList();
    if (m_pBoard->m_strWordokuWordListPath.empty())
      EngineHost().MessageBox(LoadText(str::kInvalidFilePathWithInvalidPathTavruneUses), MB_OK | MB_ICONINFORMATION);
    SetAssignment(1);
  });
  connect(m_pBrowse, &QPushButton::clicked, this, [this] { BrowseWordsList(); });
  for (int type = 0; type < 4; ++type)
    connect(m_location[type], &QPushButton::clicked, this, [this, type] { SetLocationType(type); });
  // activated fires for the user's choice only, not when UpdateControls sets the index. A combo
  // without a selection reports -1, which is stored as 0, the entry for none.
  for (QComboBox* combo : m_number)
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, combo](int) { SetLocationNumber(std::max(combo->currentIndex(), 0)); });
  LocalizeControls();
}

// The type goes to the board and to the shared defaults, so both must be kept in step. The boxes
// are independent controls; the refresh is what clears the other two and makes them act as one
// choice.
void CWordokuOptDlg::SetAssignment(int type) {
  m_pBoard->m_nWordokuAssignmentType = type;
  CBoard::s_wordokuDefaults.nAssignmentType = type;
  UpdateControls();
}

// Works as SetAssignment does. The number is kept, so with row 5 chosen a click on column shows
// column 5.
void CWordokuOptDlg::SetLocationType(int type) {
  m_pBoard->m_nWordokuLocAssignmentType = type;
  CBoard::s_wordokuDefaults.nLocAssignmentType = type;
  UpdateControls();
}

// No refresh is needed, as the combo already shows the choice.
void CWordokuOptDlg::SetLocationNumber(int number) {
  m_pBoard->m_nWordokuLocationNbr = number;
  CBoard::s_wordokuDefaults.nLocationNbr = number;
}

QString CWordokuOptDlg::AskWordListPath() {
  return QFileDialog::getOpenFileName(this, Text(str::kWordsList), QString(),
                                      QStringLiteral("Text Files (.txt) (*.txt *.TXT)"));
}

void CWordokuOptDlg::BrowseWordsList() {
  const QString path = AskWordListPath();
  // A cancelled dialog gives an empty path, and the one in use stays.
  if (path.isEmpty()) return;
  m_pBoard->m_strWordokuWordListPath = path.toStdString();
  m_pPath->setText(path);
}

// The entry for none comes first, so an entry's index is the number it stands for: a board of size
// 9 gives ten entries, and index 4 is row, column or block 4. UpdateControls and SetLocationNumber
// use the index as the number without converting it.
void CWordokuOptDlg::FillNumberCombos() {
  // One entry per row, column or block of the board in hand, so a 16x16 board offers 1 to 16.
  const int n = m_pBoard ? m_pBoard->m_nSize : 9;
  for (int k = 0; k < 3; ++k) {
    QComboBox* combo = m_number[k];
    // Clearing and refilling changes the current index several times; none of these changes may
    // look like a choice.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(Text(str::kNone_20422));
    const QString stem = Text(kNumberText[k]);
    for (int i = 1; i <= n; ++i) combo->addItem(stem + QString::number(i));
  }
  // Lets UpdateControls refill only when the board's size has changed.
  m_nFilledFor = n;
}

void CWordokuOptDlg::LocalizeControls() {
  m_pSwitchGroup->setTitle(Text(str::kOptionsForSudokuToWordokuSwitch, kModePadded));
  for (int k = 0; k < 3; ++k) m_assignment[k]->setText(Text(kAssignmentText[k]));
  m_pPathLabel->setText(Text(str::kWordsList, kModeColon));
  m_pBrowse->setText(Text(str::kBrowse));
  m_pLocationGroup->setTitle(Text(str::kDefaultWordLocationOnBoard, kModePadded));
  for (int k = 0; k < 4; ++k) m_location[k]->setText(Text(kLocationText[k]));
  // The entries contain translated words, so a new language needs a refill even at the same size.
  // It drops the selection, which UpdateControls puts back.
  FillNumberCombos();
}

void CWordokuOptDlg::UpdateControls() {
  CBoard& b = *m_pBoard;
  // The refill must come before the indexes are set below, or a number that fits the new board
  // could lie beyond the old entries.
  if (m_nFilledFor != b.m_nSize) FillNumberCombos();
  // Exactly the box whose index equals the stored type is checked; a type outside the range leaves
  // them all unchecked.
  for (int k = 0; k < 3; ++k) m_assignment[k]->SetChecked(b.m_nWordokuAssignmentType == k);
  for (int k = 0; k < 4; ++k) m_location[k]->SetChecked(b.m_nWordokuLocAssignmentType == k);
  m_pPath->setText(QString::fromStdString(b.m_strWordokuWordListPath));
  // The file matters only for the word-list assignment, so browsing is off for the other two.
  m_pBrowse->setEnabled(b.m_nWordokuAssignmentType == 1);
  // Repairs the board itself and not just the display: a location of 12 kept from a 16x16 board
  // becomes 0 on a 9x9 one, where the combos end at 9.
  if (b.m_nWordokuLocationNbr < 0 || b.m_nWordokuLocationNbr > b.m_nSize) b.m_nWordokuLocationNbr = 0;
  for (int k = 0; k < 3; ++k) {
    // Type 2 makes k = 1, the column combo, the active one. The other two show none and are
    // disabled, so the single stored number appears in one place only; with type 0 all three are
    // off.
    const bool active = b.m_nWordokuLocAssignmentType == k + 1;
    const QSignalBlocker block(m_number[k]);
    m_number[k]->setCurrentIndex(active ? b.m_nWordokuLocationNbr : 0);
    m_number[k]->setEnabled(active);
  }
}

// ---------------------------------------------------------------------------------------------

CApplicationOptDlg::CApplicationOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pAppGroup = new QGroupBox(this);
  auto* appLayout = new QVBoxLayout(m_pAppGroup);
  m_pAnimation = new CShadeCheckBox(m_pAppGroup);
  m_pSound = new CShadeCheckBox(m_pAppGroup);
  appLayout->addWidget(m_pAnimation);
  appLayout->addWidget(m_pSound);
  m_pLoadGroup = new QGroupBox(this);
  auto* loadLayout = new QVBoxLayout(m_pLoadGroup);
  m_pRetrieveClues = new CShadeCheckBox(m_pLoadGroup);
  loadLayout->addWidget(m_pRetrieveClues);
  layout->addWidget(m_pAppGroup);
  layout->addWidget(m_pLoadGroup);
  layout->addStretch(1);

  // Flips a flag kept as an int, where any value but 0 counts as on. The lambda holds nothing but
  // the page pointer, so the copies in the connections below stay valid after the constructor
  // ends. The flag's address is taken at each click, from the board the page then points to.
  const auto toggle = [this](CShadeCheckBox* box, int* flag) {
    *flag = *flag ? 0 : 1;
    box->SetChecked(*flag != 0);
    SendOptionsChanged(this);
  };
  connect(m_pAnimation, &QPushButton::clicked, this, [this, toggle] {
    toggle(m_pAnimation, &m_pBoard->m_screen.bPlayAnimation);
    // Shown after the flag is stored, so the box only informs and its answer is ignored.
    EngineHost().MessageBox(LoadText(str::kNewSettingWillBeTakenIntoAccountOn), MB_OK | MB_ICONINFORMATION);
  });
  connect(m_pSound, &QPushButton::clicked, this,
          [this, toggle] { toggle(m_pSound, &m_pBoard->m_screen.bPlaySoundOnSel); });
  connect(m_pRetrieveClues, &QPushButton::clicked, this,
          [this, toggle] { toggle(m_pRetrieveClues, &m_pBoard->m_screen.bRetrieveOnlyClues); });
  LocalizeControls();
}

void CApplicationOptDlg::LocalizeControls() {
  m_pAppGroup->setTitle(Text(str::kApplicationOptions, kModePadded));
  m_pAnimation->setText(Text(str::kPlaySudokuAnimation));
  m_pSound->setText(Text(str::kPlaySoundOnCandidateSelection));
  m_pLoadGroup->setTitle(Text(str::kSudokuBoardLoading, kModePadded));
  m_pRetrieveClues->setText(Text(str::kRetrieveOnlyCluesWhenLoadingSudokuBoard));
}

// The flags are compared with 0 because they are ints; SetChecked only shows the state here and
// stores nothing.
void CApplicationOptDlg::UpdateControls() {
  const BoardScreenSettings& s = m_pBoard->m_screen;
  m_pAnimation->SetChecked(s.bPlayAnimation != 0);
  m_pSound->SetChecked(s.bPlaySoundOnSel != 0);
  m_pRetrieveClues->SetChecked(s.bRetrieveOnlyClues != 0);
}
