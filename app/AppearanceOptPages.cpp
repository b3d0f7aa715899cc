/*
 * Builds the option pages for the board's look and ties each control to a setting of the working
 * board. Every constructor creates its widgets, connects them and ends with LocalizeControls,
 * while UpdateControls copies the board's values into the widgets. A user's change takes the other
 * way: the handler writes the setting and then announces it through Notify or SendOptionsChanged.
 * Settings that differ between screen and print are reached through the pointers of
 * options::BindVariant, which are fetched anew at each use, so that a page follows the board's
 * current variant.
 */
#include "app/AppearanceOptPages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/logic/OptionsModel.h"
#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"
#include "controls/FadeStyleButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Language.h"

namespace {

// The index of the chosen entry is itself the stored line width, so six entries stand for the
// values 0 to 5.
constexpr int kLineWidths = 6;
constexpr int kHighlightStyles = 3;

// Control ids by which the pickers tell their page which setting a colour is for.
enum : int {
  // An id has to differ only from the other picker that shares its handler. Those handlers test
  // for the first id and take any other as the second.
  kIdBackground = 1003,
  kIdBoxColour = 2452,
  kIdGridColour = 2456,
  kIdCluesColour = 2255,
  kIdSolvedColour = 2426,
  kIdMarkColour = 1013,
  kIdMarkAltColour = 2430,
};

using ui::Text;

// A stored value outside the list selects nothing rather than a wrong entry.
void SelectIndex(QComboBox* combo, int index) {
  // Showing a stored value is not a change by the user, so the combo's signals are held back until
  // the function returns.
  const QSignalBlocker block(combo);
  // In a combo with six entries, 5 selects the last one, while 6 or a negative value gives -1 and
  // leaves the combo blank.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// A blank combo reports -1, which must not reach a setting; it is stored as 0, the first entry.
int SelectedOrZero(const QComboBox* combo) { return std::max(combo->currentIndex(), 0); }

void ShowColour(CButtonColourPicker* picker, COLORREF colour) { picker->SetColour(colour); }

}  // namespace

// ---------------------------------------------------------------------------------------------

CBoardOptDlg::CBoardOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  // Nothing in this constructor reads the board's values into the controls; that is left to
  // UpdateControls.
  auto* layout = new QVBoxLayout(this);
  m_pBoardGroup = new QGroupBox(this);
  auto* boardLayout = new QVBoxLayout(m_pBoardGroup);
  m_pAlternate = new CShadeCheckBox(m_pBoardGroup);
  boardLayout->addWidget(m_pAlternate);
  m_pStyleGroup = new QGroupBox(m_pBoardGroup);
  auto* styleLayout = new QHBoxLayout(m_pStyleGroup);
  m_pStyleLabel = new QLabel(m_pStyleGroup);
  m_pStyle = MakeCombo(m_pStyleGroup);
  styleLayout->addWidget(m_pStyleLabel);
  styleLayout->addWidget(m_pStyle, 1);
  boardLayout->addWidget(m_pStyleGroup);
  m_pBackgroundGroup = new QGroupBox(m_pBoardGroup);
  auto* bkgLayout = new QVBoxLayout(m_pBackgroundGroup);
  m_pBackground = MakePicker(kIdBackground, m_pBackgroundGroup);
  m_pUseDefault = new CShadeCheckBox(m_pBackgroundGroup);
  bkgLayout->addWidget(m_pBackground);
  bkgLayout->addWidget(m_pUseDefault);
  boardLayout->addWidget(m_pBackgroundGroup);
  layout->addWidget(m_pBoardGroup);
  layout->addStretch(1);

  connect(m_pAlternate, &QPushButton::clicked, this, [this](bool on) {
    *options::BindVariant(*m_pBoard).alternateColour = on ? 1 : 0;
    Notify();
  });
  connect(m_pStyle, qOverload<int>(&QComboBox::activated), this, [this](int) {
    // The style is written to m_screen whatever the variant is, unlike the other settings of this
    // page, which go through BindVariant.
    m_pBoard->m_screen.nCellHighLightStyle = SelectedOrZero(m_pStyle);
    SendOptionsChanged(this);
  });
  connect(m_pUseDefault, &QPushButton::clicked, this, [this](bool on) {
    // Whichever way the box is switched, the stored colour becomes the default. Unticking
    // therefore starts from the default colour, and an earlier pick does not come back.
    options::VariantSettings v = options::BindVariant(*m_pBoard);
    *v.useDefaultBkgColor = on ? 1 : 0;
    *v.backgroundColour = v.defaultBackground;
    ShowColour(m_pBackground, v.defaultBackground);
    // The picker can be used only while the default is off, the same rule that UpdateControls
    // applies.
    m_pBackground->setEnabled(!on);
    Notify();
  });
  connect(m_pBackground, &CButtonColourPicker::ColourSelEndOk, this, [this](COLORREF colour, int) {
    *options::BindVariant(*m_pBoard).backgroundColour = colour;
    Notify();
  });
  LocalizeControls();
}

void CBoardOptDlg::LocalizeControls() {
  m_pBoardGroup->setTitle(Text(str::kBoardOptions, kModePadded));
  m_pAlternate->setText(Text(str::kAlternateColourInBlocks));
  m_pStyleGroup->setTitle(Text(str::kCellsHighlighStyle, kModePadded));
  m_pStyleLabel->setText(Text(str::kStyle));
  m_pBackgroundGroup->setTitle(Text(str::kBoardBackground, kModePadded));
  m_pBackground->setText(Text(str::kBackgroundColour, kModeColon));
  m_pUseDefault->setText(Text(str::kUseDefaultBackgroundColour));
  FillCombo(m_pStyle, str::kNormal, kHighlightStyles);
}

void CBoardOptDlg::UpdateControls() {
  const options::VariantSettings v = options::BindVariant(*m_pBoard);
  m_pAlternate->SetChecked(*v.alternateColour != 0);
  // While the default is in use the picker shows that colour and the stored one is not consulted.
  ShowColour(m_pBackground, *v.useDefaultBkgColor ? v.defaultBackground : *v.backgroundColour);
  m_pUseDefault->SetChecked(*v.useDefaultBkgColor != 0);
  m_pBackground->setEnabled(*v.useDefaultBkgColor == 0);
  SelectIndex(m_pStyle, m_pBoard->m_screen.nCellHighLightStyle);
}

// ---------------------------------------------------------------------------------------------

CBoxGridOptDlg::CBoxGridOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pGroup = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  m_pShowGrid = new CShadeCheckBox(m_pGroup);
  groupLayout->addWidget(m_pShowGrid);
  // Builds the two sections, which have the same form. The pointers are taken by reference because
  // the lambda fills in the page's own members; the later connects rely on them, so both calls
  // must come first.
  const auto section = [this, groupLayout](QGroupBox*& box, CButtonColourPicker*& picker, int id, QLabel*& label,
                                           QComboBox*& combo) {
    box = new QGroupBox(m_pGroup);
    auto* grid = new QGridLayout(box);
    picker = MakePicker(id, box);
    label = new QLabel(box);
    combo = MakeCombo(box);
    // The picker spans both columns of the first row; the caption and the width list share the
    // second.
    grid->addWidget(picker, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(combo, 1, 1);
    groupLayout->addWidget(box);
  };
  section(m_pBoxGroup, m_pBoxColour, kIdBoxColour, m_pBoxWidthLabel, m_pBoxWidth);
  section(m_pGridGroup, m_pGridColour, kIdGridColour, m_pGridWidthLabel, m_pGridWidth);
  layout->addWidget(m_pGroup);
  layout->addStretch(1);

  connect(m_pShowGrid, &QPushButton::clicked, this, [this](bool on) {
    *options::BindVariant(*m_pBoard).showGrid = on ? 1 : 0;
    // Refreshes the page before the change is announced, so that the colour and width controls are
    // enabled or greyed with the tick.
    UpdateControls();
    Notify();
  });
  connect(m_pBoxWidth, qOverload<int>(&QComboBox::activated), this, [this](int) {
    *options::BindVariant(*m_pBoard).boxLineWidth = SelectedOrZero(m_pBoxWidth);
    Notify();
  });
  connect(m_pGridWidth, qOverload<int>(&QComboBox::activated), this, [this](int) {
    *options::BindVariant(*m_pBoard).gridLineWidth = SelectedOrZero(m_pGridWidth);
    Notify();
  });
  // One handler serves both pickers and tells them apart by the id they were made with: 2452
  // writes the box colour, 2456 the grid colour.
  const auto picked = [this](COLORREF colour, int id) {
    // The const covers only the pointers in v; what they point to is the board's own setting,
    // which the next line changes.
    const options::VariantSettings v = options::BindVariant(*m_pBoard);
    *(id == kIdBoxColour ? v.boxColour : v.gridColour) = colour;
    Notify();
  };
  connect(m_pBoxColour, &CButtonColourPicker::ColourSelEndOk, this, picked);
  connect(m_pGridColour, &CButtonColourPicker::ColourSelEndOk, this, picked);
  LocalizeControls();
}

void CBoxGridOptDlg::LocalizeControls() {
  m_pGroup->setTitle(Text(str::kBoxGridOptions, kModePadded));
  m_pShowGrid->setText(Text(str::kShowBoxGrid));
  m_pBoxGroup->setTitle(Text(str::kBoxOptions, kModePadded));
  m_pBoxColour->setText(Text(str::kBoxColour));
  m_pBoxWidthLabel->setText(Text(str::kBoxLineWidth));
  m_pGridGroup->setTitle(Text(str::kGridOptions, kModePadded));
  m_pGridColour->setText(Text(str::kGridColour));
  m_pGridWidthLabel->setText(Text(str::kGridLineWidth));
  FillCombo(m_pBoxWidth, str::kNone_20472, kLineWidths);
  FillCombo(m_pGridWidth, str::kNone_20472, kLineWidths);
}

void CBoxGridOptDlg::UpdateControls() {
  const options::VariantSettings v = options::BindVariant(*m_pBoard);
  const bool show = *v.showGrid != 0;
  m_pShowGrid->SetChecked(show);
  ShowColour(m_pBoxColour, *v.boxColour);
  ShowColour(m_pGridColour, *v.gridColour);
  SelectIndex(m_pBoxWidth, *v.boxLineWidth);
  SelectIndex(m_pGridWidth, *v.gridLineWidth);
  // With the grid switched off these four are disabled but still show their stored values, and
  // switching it on again brings them back unchanged.
  for (QWidget* w : {static_cast<QWidget*>(m_pBoxColour), static_cast<QWidget*>(m_pGridColour),
                     static_cast<QWidget*>(m_pBoxWidth), static_cast<QWidget*>(m_pGridWidth)})
    w->setEnabled(show);
}

// ---------------------------------------------------------------------------------------------

namespace {

// What sets one gradient page apart in its texts: the string ids of the group and the two colour
// buttons, and the control ids of its two pickers.
struct GradientTexts {
  unsigned group;
  unsigned start;
  unsigned end;
  int startId;
  int endId;
};
// The rows are indexed by Kind and must keep its order: kBlocks is row 0, kAltBlocks row 1 and
// kMistakes row 2. The alternate blocks page thus gets the picker ids 2436 and 2437.
constexpr GradientTexts kGradientTexts[] = {
    {str::kBlocksColour, str::kBlocksStartingColour, str::kBlocksFinalColour, 2439, 2440},
    {str::kAlternateBlocksColour, str::kAlternateBlocksStartingColour, str::kAlternateBlocksFinalColour, 2436, 2437},
    {str::kMistakesHandling, str::kMistakesStartingColour, str::kMistakesFinalColour, 2445, 2446},
};

}  // namespace

CGradientOptDlg::CGradientOptDlg(Kind kind, CBoard* board, QWidget* parent) : COptionPage(board, parent), m_kind(kind) {
  // The kind indexes the table without a check, so it must be one of the three enum values.
  const GradientTexts& t = kGradientTexts[kind];
  auto* layout = new QVBoxLayout(this);
  m_pGroup = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  // The other two kinds leave m_pShowMistakes null, which is how LocalizeControls and
  // UpdateControls know that there is no such box.
  if (kind == kMistakes) {
    m_pShowMistakes = new CShadeCheckBox(m_pGroup);
    groupLayout->addWidget(m_pShowMistakes);
    connect(m_pShowMistakes, &QPushButton::clicked, this, [this](bool on) {
      *options::BindVariant(*m_pBoard).showMistakes = on ? 1 : 0;
      Notify();
    });
  }
  m_pStart = MakePicker(t.startId, m_pGroup);
  m_pEnd = MakePicker(t.endId, m_pGroup);
  groupLayout->addWidget(m_pStart);
  groupLayout->addWidget(m_pEnd);
  m_pGradientGroup = new QGroupBox(m_pGroup);
  auto* fadeLayout = new QHBoxLayout(m_pGradientGroup);
  // The position of a caption is the fading value that its button stores, so this order has to
  // match the meaning of the saved numbers.
  static constexpr const char* kCaptions[kFadeTypes] = {"None", "TD", "BU", "LR", "RL", "OI", "IO"};
  for (int type = 0; type < kFadeTypes; ++type) {
    auto* button = new CFadeStyleButton(m_pGradientGroup);
    button->setText(QString::fromLatin1(kCaptions[type]));
    // The tooltip strings must have consecutive ids from str::kNone on, in the order of the fading
    // types: the button for type 3 uses kNone + 3.
    button->setToolTip(Text(str::kNone + static_cast<unsigned>(type)));
    button->SetFadeType(type);
    button->SetStandardShade();
    button->setMinimumSize(40, 40);
    fadeLayout->addWidget(button);
    m_fade[type] = button;
    // The type is captured by value, so each button keeps its own number after the loop has ended.
    // Bind is called at the click, not here, to reach the variant that is current then.
    connect(button, &QPushButton::clicked, this, [this, type] {
      *Bind().fading = type;
      // Goes over all seven buttons so that just one stays selected: a click on type 4 marks
      // m_fade[4] and clears the others.
      for (int k = 0; k < kFadeTypes; ++k) m_fade[k]->SetSelected(k == type);
      Notify();
    });
  }
  groupLayout->addWidget(m_pGradientGroup);
  layout->addWidget(m_pGroup);
  layout->addStretch(1);

  // The start picker is recognised by the id in the table row of this kind; any other id writes
  // the end colour.
  const auto picked = [this](COLORREF colour, int id) {
    const Bound b = Bind();
    *(id == kGradientTexts[m_kind].startId ? b.start : b.end) = colour;
    // The fade buttons are given both colours too, so a new colour has to be passed on to all
    // seven of them.
    UpdateControls();
    Notify();
  };
  connect(m_pStart, &CButtonColourPicker::ColourSelEndOk, this, picked);
  connect(m_pEnd, &CButtonColourPicker::ColourSelEndOk, this, picked);
  LocalizeControls();
}

// Picks the three settings that this page edits, so that the rest of the class need not know its
// kind. The result points into the board's settings and is meant for immediate use, not for
// keeping.
CGradientOptDlg::Bound CGradientOptDlg::Bind() const {
  const options::VariantSettings v = options::BindVariant(*m_pBoard);
  switch (m_kind) {
    case kAltBlocks:
      return {v.altBlockStart, v.altBlockEnd, v.altBlockFading};
    case kMistakes:
      return {v.mistakesStart, v.mistakesEnd, v.mistakesFading};
    // An unexpected kind is treated as the blocks page, so the pointers are always filled in.
    case kBlocks:
    default:
      return {v.blockStart, v.blockEnd, v.blockFading};
  }
}

void CGradientOptDlg::LocalizeControls() {
  const GradientTexts& t = kGradientTexts[m_kind];
  m_pGroup->setTitle(Text(t.group, kModePadded));
  m_pStart->setText(Text(t.start));
  m_pEnd->setText(Text(t.end));
  m_pGradientGroup->setTitle(Text(str::kColourGradient, kModePadded));
  if (m_pShowMistakes) m_pShowMistakes->setText(Text(str::kShowMistakes));
  // The tooltips were first set when the buttons were made; they are set again here so that they
  // follow the language.
  for (int type = 0; type < kFadeTypes; ++type)
    m_fade[type]->setToolTip(Text(str::kNone + static_cast<unsigned>(type)));
}

void CGradientOptDlg::UpdateControls() {
  const Bound b = Bind();
  ShowColour(m_pStart, *b.start);
  ShowColour(m_pEnd, *b.end);
  for (int type = 0; type < kFadeTypes; ++type) {
    // Each button gets the page's real colours, so it can show its own fading with them.
    m_fade[type]->SetStartColour(*b.start);
    m_fade[type]->SetEndColour(*b.end);
    // A stored fading outside 0 to 6 matches no button and leaves all of them unselected.
    m_fade[type]->SetSelected(type == *b.fading);
    m_fade[type]->update();
  }
  if (m_pShowMistakes) {
    const bool show = *options::BindVariant(*m_pBoard).showMistakes != 0;
    m_pShowMistakes->SetChecked(show);
    // The two colours can be changed only while mistakes are shown.
    m_pStart->setEnabled(show);
    m_pEnd->setEnabled(show);
  }
}

// ---------------------------------------------------------------------------------------------

CCluesColourOptDlg::CCluesColourOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pGroup = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  m_pClues = MakePicker(kIdCluesColour, m_pGroup);
  m_pSolved = MakePicker(kIdSolvedColour, m_pGroup);
  groupLayout->addWidget(m_pClues);
  groupLayout->addWidget(m_pSolved);
  layout->addWidget(m_pGroup);
  layout->addStretch(1);
  // The solved cells picker is tied to givensColour, and UpdateControls reads the same field; the
  // two places have to stay in step.
  const auto picked = [this](COLORREF colour, int id) {
    const options::VariantSettings v = options::BindVariant(*m_pBoard);
    *(id == kIdCluesColour ? v.cluesColour : v.givensColour) = colour;
    SendOptionsChanged(this);
  };
  connect(m_pClues, &CButtonColourPicker::ColourSelEndOk, this, picked);
  connect(m_pSolved, &CButtonColourPicker::ColourSelEndOk, this, picked);
  LocalizeControls();
}

void CCluesColourOptDlg::LocalizeControls() {
  m_pGroup->setTitle(Text(str::kCluesAndSolvedCellsColour, kModePadded));
  m_pClues->setText(Text(str::kCluesColour));
  m_pSolved->setText(Text(str::kSolvedCellsColour));
}

void CCluesColourOptDlg::UpdateControls() {
  const options::VariantSettings v = options::BindVariant(*m_pBoard);
  ShowColour(m_pClues, *v.cluesColour);
  ShowColour(m_pSolved, *v.givensColour);
}

// ---------------------------------------------------------------------------------------------

CPencilMarksOptDlg::CPencilMarksOptDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  // All three check boxes are created whatever the variant is; showEvent decides which of them can
  // be seen.
  auto* layout = new QVBoxLayout(this);
  m_pDisplayGroup = new QGroupBox(this);
  auto* displayLayout = new QVBoxLayout(m_pDisplayGroup);
  m_pSetMode = new CShadeCheckBox(m_pDisplayGroup);
  m_pShowHelper = new CShadeCheckBox(m_pDisplayGroup);
  m_pSmart = new CShadeCheckBox(m_pDisplayGroup);
  displayLayout->addWidget(m_pSetMode);
  displayLayout->addWidget(m_pShowHelper);
  displayLayout->addWidget(m_pSmart);
  m_pColourGroup = new QGroupBox(this);
  auto* colourLayout = new QVBoxLayout(m_pColourGroup);
  m_pMark = MakePicker(kIdMarkColour, m_pColourGroup);
  m_pMarkAlt = MakePicker(kIdMarkAltColour, m_pColourGroup);
  colourLayout->addWidget(m_pMark);
  colourLayout->addWidget(m_pMarkAlt);
  layout->addWidget(m_pDisplayGroup);
  layout->addWidget(m_pColourGroup);
  layout->addStretch(1);

  connect(m_pSetMode, &QPushButton::clicked, this, [this](bool on) {
    // Written straight to m_screen, as is the smart display flag below, so neither depends on the
    // variant. Only the helper flag between them goes through BindVariant.
    m_pBoard->m_screen.bShowPencilMarksSetMode = on ? 1 : 0;
    Notify();
  });
  connect(m_pShowHelper, &QPushButton::clicked, this, [this](bool on) {
    *options::BindVariant(*m_pBoard).showHelper = on ? 1 : 0;
    Notify();
  });
  connect(m_pSmart, &QPushButton::clicked, this, [this](bool on) {
    m_pBoard->m_screen.bSmartPencilsDisplay = on ? 1 : 0;
    Notify();
  });
  // The id decides the target: 1013 is the main mark colour, and the other picker's 2430 falls to
  // the alternate one.
  const auto picked = [this](COLORREF colour, int id) {
    const options::VariantSettings v = options::BindVariant(*m_pBoard);
    *(id == kIdMarkColour ? v.markColour : v.markAltColour) = colour;
    Notify();
  };
  connect(m_pMark, &CButtonColourPicker::ColourSelEndOk, this, picked);
  connect(m_pMarkAlt, &CButtonColourPicker::ColourSelEndOk, this, picked);
  // This caption is a fixed text and not a string table entry, so it is set once here and
  // LocalizeControls leaves it alone.
  m_pSmart->setText(QStringLiteral("Smart Pencils Display"));
  LocalizeControls();
}

void CPencilMarksOptDlg::LocalizeControls() {
  // The constructor calls this too, and a page made without a board then takes the screen wording.
  // The handlers, showEvent and UpdateControls do need a board.
  const bool print = m_pBoard && options::IsPrintVariant(*m_pBoard);
  m_pDisplayGroup->setTitle(Text(str::kPencilMarksDisplay, kModePadded));
  m_pSetMode->setText(Text(str::kShowPencilMarksWhileSettingUpBoard));
  // The longer caption speaks of solving the board, which has no sense on paper, so the print
  // variant takes the shorter one.
  m_pShowHelper->setText(Text(print ? str::kShowPencilMarks : str::kShowPencilMarksWhileSolvingBoard));
  m_pColourGroup->setTitle(Text(str::kPencilMarksColour, kModePadded));
  m_pMark->setText(Text(str::kPencilMarksColour));
  m_pMarkAlt->setText(Text(str::kPencilsMarksAlternateColour));
}

// The variant is looked up at each showing, as it may have changed while the page was hidden. The
// set-up box appears only for the screen and the smart display box only for print.
void CPencilMarksOptDlg::showEvent(QShowEvent* event) {
  const bool print = options::IsPrintVariant(*m_pBoard);
  m_pSetMode->setVisible(!print);
  m_pSmart->setVisible(print);
  COptionPage::showEvent(event);
}

// Fills in the hidden check box as well, so its state is already right if a later showing makes it
// visible.
void CPencilMarksOptDlg::UpdateControls() {
  const options::VariantSettings v = options::BindVariant(*m_pBoard);
  m_pSetMode->SetChecked(m_pBoard->m_screen.bShowPencilMarksSetMode != 0);
  m_pShowHelper->SetChecked(*v.showHelper != 0);
  m_pSmart->SetChecked(m_pBoard->m_screen.bSmartPencilsDisplay != 0);
  ShowColour(m_pMark, *v.markColour);
  ShowColour(m_pMarkAlt, *v.markAltColour);
}
