#include "app/OptionsDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppearanceOptPages.h"
#include "app/HeaderFooterOptDlg.h"
#include "app/OptionsOutlineDlg.h"
#include "app/SolvingOptPages.h"
#include "app/logic/OptionsModel.h"
#include "controls/BoardPreviewButton.h"
#include "controls/Icons.h"
#include "controls/UiText.h"
#include "engine/Language.h"

namespace {

constexpr int kTemplateId = 230;

// The text of each page's button, by page index.
constexpr std::array<unsigned, COptionsDlg::kPageCount> kPageText = {
    str::kBoard,   str::kBlocks,   str::kAlternateBlocks, str::kCluesAndQuests, str::kPencilsMarks,
    str::kSolving, str::kMistakes, str::kWordoku,         str::kApplication,    str::kHeader,
    str::kFooter,  str::kBoxGrid,  str::kOutline};

// The column of page buttons, top to bottom; the Header and Footer buttons take the places of
// Solving and Wordoku in the print variant.
constexpr std::array<int, 11> kButtonColumn = {
    COptionsDlg::kPageBoard,       COptionsDlg::kPageBlocks,   COptionsDlg::kPageAltBlocks, COptionsDlg::kPageClues,
    COptionsDlg::kPagePencilMarks, COptionsDlg::kPageMistakes, COptionsDlg::kPageSolving,   COptionsDlg::kPageWordoku,
    COptionsDlg::kPageApplication, COptionsDlg::kPageBoxGrid,  COptionsDlg::kPageOutline};

// Pages whose buttons are hidden in the print variant. A page named neither here nor in
// IsPrintOnly appears in both variants, so of the 13 buttons print shows 10 and screen 11.
bool IsScreenOnly(int page) {
  return page == COptionsDlg::kPageSolving || page == COptionsDlg::kPageWordoku ||
         page == COptionsDlg::kPageApplication;
}
bool IsPrintOnly(int page) { return page == COptionsDlg::kPageHeader || page == COptionsDlg::kPageFooter; }

using ui::Text;

}  // namespace

COptionsDlg::COptionsDlg(QWidget* parent) : CBannerResizingDialog(kTemplateId, parent) {
  // Building a board reads the stored settings, and with them the process-wide Wordoku choices;
  // those made since the program started must survive the dialog opening.
  const WordokuDefaults kept = CBoard::s_wordokuDefaults;
  m_pWorkingBoard = std::make_unique<CBoard>();
  CBoard::s_wordokuDefaults = kept;
}

COptionsDlg::~COptionsDlg() = default;

// Read afresh from the working board on each call, so the print flag must be set before InitDialog
// and stay unchanged while the dialog is open.
bool COptionsDlg::IsPrintVariant() const { return options::IsPrintVariant(*m_pWorkingBoard); }

// Builds the controls in dependency order: buttons first, then pages and preview, and last the
// calls that need them all, LocalizeControls and ShowPage.
bool COptionsDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, true);
  const bool print = IsPrintVariant();
  CBoard* board = m_pWorkingBoard.get();

  QWidget* body = GetBody();
  auto* outer = new QVBoxLayout(body);
  auto* middle = new QHBoxLayout;
  auto* column = new QVBoxLayout;
  // Both variants create every button, even those that get no place in the column, because later
  // loops and GetPageButton index the whole array without null checks.
  for (int k = 0; k < kPageCount; ++k) m_buttons[k] = CShadeButton::MakeShaded(body, 0);
  for (int page : kButtonColumn) {
    // In the print variant the Header and Footer buttons stand where Solving and Wordoku stand.
    int shown = page;
    if (print && page == kPageSolving) shown = kPageHeader;
    if (print && page == kPageWordoku) shown = kPageFooter;
    column->addWidget(m_buttons[shown]);
    // The Application button is hidden in print and a hidden widget takes no room in the layout,
    // so this spacing leaves a gap of one button's height before the next one.
    if (print && page == kPageApplication) column->addSpacing(m_buttons[page]->sizeHint().height());
  }
  column->addStretch(1);
  // The shaded button measures its caption without the "&&" of "Box && Grid"; give the column
  // room for its longest caption in any language.
  int widest = 0;
  for (unsigned id : kPageText) {
    const QString caption = Text(id).replace(QStringLiteral("&&"), QStringLiteral("&"));
    widest = std::max(widest, m_buttons[0]->fontMetrics().horizontalAdvance(caption));
  }
  for (int k = 0; k < kPageCount; ++k) {
    // All buttons share one minimum width: a longest caption of 100 pixels gives 148.
    m_buttons[k]->setMinimumWidth(widest + 48);
    m_buttons[k]->setVisible(print ? !IsScreenOnly(k) : !IsPrintOnly(k));
    connect(m_buttons[k], &QPushButton::clicked, this, [this, k] { ShowPage(k); });
  }
  middle->addLayout(column);

  m_pStack = new QStackedWidget(body);
  m_pages[kPageBoard] = new CBoardOptDlg(board);
  m_pages[kPageBlocks] = new CBlocksColourOptDlg(board);
  m_pages[kPageAltBlocks] = new CAltBlocksColourOptDlg(board);
  m_pages[kPageClues] = new CCluesColourOptDlg(board);
  m_pages[kPagePencilMarks] = new CPencilMarksOptDlg(board);
  m_pages[kPageSolving] = new CBoardSolvingOptDlg(board);
  m_pages[kPageHeader] = new CHeaderFooterOptDlg(board, true);
  m_pages[kPageFooter] = new CHeaderFooterOptDlg(board, false);
  m_pages[kPageMistakes] = new CMistakesOptDlg(board);
  m_pages[kPageWordoku] = new CWordokuOptDlg(board);
  m_pages[kPageApplication] = new CApplicationOptDlg(board);
  m_pages[kPageBoxGrid] = new CBoxGridOptDlg(board);
  m_pages[kPageOutline] = new COptionsOutlineDlg(board);
  // Adding the pages in array order makes each stack position equal to its page index, which
  // ShowPage relies on. The stack also becomes the parent of each page, which gives it ownership
  // and links the page to the dialog for change notices.
  for (COptionPage* page : m_pages) m_pStack->addWidget(page);
  m_pStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  middle->addWidget(m_pStack, 0, Qt::AlignTop);

  m_pPreview = new CBoardPreviewButton(body);
  m_pPreview->SetBoard(board);
  m_pPreview->setMinimumSize(260, 260);
  m_pPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  middle->addWidget(m_pPreview, 1);
  outer->addLayout(middle, 1);

  auto* buttons = new QHBoxLayout;
  m_pReset = CShadeButton::MakeShaded(body, 369);
  m_pCopy = CShadeButton::MakeShaded(body, 453);
  m_pOk = CShadeButton::MakeShaded(body, kIconOk);
  m_pCancel = CShadeButton::MakeShaded(body, kIconCancel);
  // These two captions are fixed here; LocalizeControls does not touch them.
  m_pOk->setText(QStringLiteral("OK"));
  m_pCancel->setText(QStringLiteral("Cancel"));
  m_pOk->setDefault(true);
  buttons->addWidget(m_pReset);
  buttons->addWidget(m_pCopy);
  buttons->addStretch(1);
  buttons->addWidget(m_pOk);
  buttons->addWidget(m_pCancel);
  outer->addLayout(buttons);
  m_pCopy->setVisible(print);
  connect(m_pReset, &QPushButton::clicked, this, &COptionsDlg::OnResetDefaults);
  connect(m_pCopy, &QPushButton::clicked, this, &COptionsDlg::OnCopyScreenSettings);
  connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

  const options::VariantSettings v = options::BindVariant(*board);
  m_buttons[kPageAltBlocks]->setEnabled(*v.alternateColour != 0);
  LocalizeControls();
  ShowPage(kPageBoard);
  return true;
}

void COptionsDlg::LocalizeControls() {
  SetBannerTitle(Text(str::kTavruneOptions));
  setWindowTitle(Text(str::kTavruneOptions));
  for (int k = 0; k < kPageCount; ++k) m_buttons[k]->setText(Text(kPageText[k]));
  m_pReset->setText(Text(str::kResetToDefaultOptions));
  m_pCopy->setText(Text(str::kCopyScreenSettings));
}

void COptionsDlg::showEvent(QShowEvent* event) {
  CBannerResizingDialog::showEvent(event);
  // The print variant holds a taller page; the window opens a fifth taller, and the user may still
  // shrink it back to its laid-out size.
  if (IsPrintVariant() && !m_bGrown) {
    // The flag limits the growth to the first showing; without it, hiding and showing the window
    // again would enlarge it each time. A laid-out height of 500 opens at 600, with 500 kept as
    // the minimum.
    m_bGrown = true;
    const QSize laidOut = size();
    setMinimumSize(laidOut);
    resize(laidOut.width(), laidOut.height() * 12 / 10);
  }
}

// Ignores an index out of range, and any call made before the stack exists. Bringing another page
// to the front of a visible dialog also sends it a show event, through which COptionPage refreshes
// its controls.
void COptionsDlg::ShowPage(int index) {
  if (index < 0 || index >= kPageCount || !m_pStack) return;
  m_nPageShown = index;
  m_pStack->setCurrentIndex(index);
  for (int k = 0; k < kPageCount; ++k) m_buttons[k]->SetIconId(k == index ? kIconCurrentItem : 0);
}

// Runs after any change to the working board. The alternate blocks page can be opened only while
// the current variant's alternate colour setting is non-zero, so its button is brought up to date
// here as well.
void COptionsDlg::OnOptionsChanged() {
  const options::VariantSettings v = options::BindVariant(*m_pWorkingBoard);
  m_buttons[kPageAltBlocks]->setEnabled(*v.alternateColour != 0);
  if (m_pPreview) m_pPreview->update();
}

void COptionsDlg::OnResetDefaults() {
  options::ResetVariantSettings(*m_pWorkingBoard);
  // The page in view shows the defaults at once. The header and footer pages hold their current
  // object's values between changes, so both read them again even when hidden; the other pages
  // read the board each time they are shown.
  m_pages[m_nPageShown]->UpdateControls();
  for (int page : {kPageHeader, kPageFooter})
    if (page != m_nPageShown) m_pages[page]->UpdateControls();
  OnOptionsChanged();
}

void COptionsDlg::OnCopyScreenSettings() {
  options::CopyScreenToPrint(*m_pWorkingBoard);
  ShowPage(kPageBoard);
  // ShowPage alone is not enough: if the board page was already in front, no show event follows
  // and its controls would keep the old values.
  m_pages[kPageBoard]->UpdateControls();
  OnOptionsChanged();
}

// The steps before InitDialog must stay ahead of it, and the overrides must follow CopyFrom, which
// could otherwise overwrite them. If the dialog is not accepted, the function returns before it
// writes anything to the main board.
bool RunOptionsDialog(CBoard& mainBoard, CSolveStep* step, bool print, QWidget* parent, void (*drive)(COptionsDlg&)) {
  COptionsDlg dialog(parent);
  CBoard& working = dialog.GetWorkingBoard();
  working.CopyFrom(mainBoard, kSectionAll);
  working.m_pSolveStep = step;
  working.m_printContext.bPrintRendering = print ? 1 : 0;
  if (!print) {
    // The preview shows a solving board at full size, whatever the main board shows now.
    working.m_nEntryMode = 0;
    working.m_nZoomRatio = 100;
  }
  dialog.InitDialog();
  // The zero timer fires only once exec is running its event loop, so the hook finds the dialog
  // open. With the dialog as context, the call is dropped if the dialog is destroyed first.
  if (drive) QTimer::singleShot(0, &dialog, [&dialog, drive] { drive(dialog); });
  if (dialog.exec() != QDialog::Accepted) return false;

  // Saved before the copy back, because the screen variant forced entry mode 0 and zoom 100 on the
  // working board; a main board at zoom 150 must come out at 150, not 100.
  const int entryMode = mainBoard.m_nEntryMode;
  const int zoom = mainBoard.m_nZoomRatio;
  mainBoard.CopyFrom(working, kSectionAll);
  // The working board may carry the print flag, which must not stay set on the main board, and
  // least of all when SaveSettings runs.
  mainBoard.m_printContext.bPrintRendering = 0;
  if (!print) {
    mainBoard.m_nEntryMode = entryMode;
    mainBoard.m_nZoomRatio = zoom;
  }
  mainBoard.SaveSettings();
  return true;
}
