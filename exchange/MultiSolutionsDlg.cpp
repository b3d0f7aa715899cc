/*
 * Shows the solutions found for an ambiguous board, one per row, and exports the selected ones.
 * The caller's solver supplies the solutions and the caller's board their size; FillSolutions
 * turns them into rows, again whenever the separator changes. Each selection change passes through
 * OnListClick, which keeps the buttons in step with the number of selected rows. OnExport then
 * rebuilds the selected solutions as boards and opens the single-board or the multi-board export
 * dialog, with the ambiguous board alongside.
 */
#include "exchange/MultiSolutionsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <new>

#include "controls/ControlId.h"
#include "controls/FontFaces.h"
#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "exchange/ExportBoardsDlg.h"
#include "exchange/ExportFileDlg.h"
#include "exchange/logic/MultiSolutionsList.h"

namespace {

enum MultiSolutionsControl : int {
  kIdOk = 1,
  kIdSelectAll = 1072,
  kIdList = 1063,
  kIdHeadline = 1127,
  kIdGroup = 1128,
  kIdCount = 1129,
  kIdOnlyFirst = 1130,
  kIdSeparator = 1131,
  kIdSeparatorLabel = 1132,
  kIdExport = 1162,
  kIdCountLabel = 2333,
  kIdUnselectAll = 2457,
};

// The headline's face, size and colour (0x00BBGGRR red).
constexpr const char* kHeadlineFace = "Arial";
constexpr int kHeadlinePointSize = 20;
constexpr const char* kHeadlineColour = "#FF0000";

using ui::Qs;
using ui::Text;

using ui::Make;

// The factory takes an icon but no control id, so the id is attached afterwards as a property.
CShadeButton* MakeButton(QWidget* parent, int controlId, int iconId) {
  auto* button = CShadeButton::MakeWithIcon(parent, iconId, false);
  button->setProperty("controlId", controlId);
  return button;
}

}  // namespace

CMultiSolutionsDlg::CMultiSolutionsDlg(QWidget* parent) : CBannerResizingDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pHeadline = Make<QLabel>(body, kIdHeadline);
  m_pHeadline->setWordWrap(true);
  QFont font = MakeFaceFont(QString::fromLatin1(kHeadlineFace));
  font.setPointSize(kHeadlinePointSize);
  m_pHeadline->setFont(font);
  m_pHeadline->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(kHeadlineColour)));

  m_pGroup = Make<QGroupBox>(body, kIdGroup);
  m_pCountLabel = Make<QLabel>(m_pGroup, kIdCountLabel);
  m_pCount = Make<QLineEdit>(m_pGroup, kIdCount);
  m_pCount->setReadOnly(true);
  // A figure only: the keyboard passes it by.
  m_pCount->setFocusPolicy(Qt::NoFocus);
  m_pOnlyFirst = Make<QLabel>(m_pGroup, kIdOnlyFirst);
  m_pList = Make<QTreeWidget>(m_pGroup, kIdList);
  m_pList->setRootIsDecorated(false);
  m_pList->setUniformRowHeights(true);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows may be selected at once; their number decides which export dialog opens.
  m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pList->setColumnCount(2);
  // A row holds a whole board, wider than the list: the data column takes its full text and the
  // list scrolls sideways, where a column stretched to the list's width cut the last board rows.
  m_pList->header()->setStretchLastSection(false);
  m_pList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  auto* groupLayout = new QGridLayout(m_pGroup);
  groupLayout->addWidget(m_pCountLabel, 0, 0);
  groupLayout->addWidget(m_pCount, 0, 1);
  groupLayout->addWidget(m_pOnlyFirst, 0, 2);
  groupLayout->setColumnStretch(2, 1);
  groupLayout->addWidget(m_pList, 1, 0, 1, 3);

  m_pSeparatorLabel = Make<QLabel>(body, kIdSeparatorLabel);
  m_pSeparator = Make<QComboBox>(body, kIdSeparator);
  // The position of an entry is what CMultiSolutionsList::Separator receives, so the order here
  // must match that function. The items are added before the signal is connected, so filling the
  // combo does not trigger OnSeparatorChange.
  m_pSeparator->addItems({QStringLiteral("None"), QStringLiteral(" | "), QStringLiteral(" - ")});
  m_pSelectAll = MakeButton(body, kIdSelectAll, kIconSelectAll);
  m_pUnselectAll = MakeButton(body, kIdUnselectAll, kIconUnselectAll);
  m_pExport = MakeButton(body, kIdExport, kIconExport);
  m_pExit = MakeButton(body, kIdOk, kIconOk);
  // Enter closes the dialog; otherwise Select All, the first button, took Enter.
  m_pExit->setDefault(true);

  // The list takes every gain in size; the separator and the buttons stay along the bottom edge.
  // The separator has a row of its own above the buttons, so that the dialog fits a small screen.
  auto* separatorRow = new QHBoxLayout;
  separatorRow->addWidget(m_pSeparatorLabel);
  separatorRow->addWidget(m_pSeparator);
  separatorRow->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  for (CShadeButton* button : {m_pSelectAll, m_pUnselectAll, m_pExport, m_pExit}) bottom->addWidget(button);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(m_pHeadline);
  layout->addWidget(m_pGroup, 1);
  layout->addLayout(separatorRow);
  layout->addLayout(bottom);

  connect(m_pSeparator, &QComboBox::currentIndexChanged, this, &CMultiSolutionsDlg::OnSeparatorChange);
  connect(m_pList, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { m_nLastRow = m_pList->indexOfTopLevelItem(item); });
  // Selection changes made by keyboard, by Select All or by Unselect All arrive here too, so the
  // buttons do not depend on mouse clicks.
  connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CMultiSolutionsDlg::OnListClick);
  connect(m_pSelectAll, &QPushButton::clicked, this, &CMultiSolutionsDlg::OnSelectAll);
  connect(m_pUnselectAll, &QPushButton::clicked, this, &CMultiSolutionsDlg::OnUnselectAll);
  connect(m_pExport, &QPushButton::clicked, this, &CMultiSolutionsDlg::OnExport);
  connect(m_pExit, &QPushButton::clicked, this, &QDialog::accept);
}

CMultiSolutionsDlg::~CMultiSolutionsDlg() = default;

bool CMultiSolutionsDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, true);
  CShadeButton::ShadeWithIcons({m_pSelectAll, m_pUnselectAll, m_pExport, m_pExit});
  {
    // Silenced so that resetting the combo does not fill the list before the headers have their
    // texts; the separator is set directly below instead.
    const QSignalBlocker quiet(m_pSeparator);
    m_pSeparator->setCurrentIndex(0);
  }
  m_strSeparator = CMultiSolutionsList::Separator(0);
  // Must come before FillSolutions, which sizes the index column from its header text.
  SetTexts();
  FillSolutions();
  OnListClick();
  // kFolderNone marks that no export folder has been chosen. The program directory then takes its
  // place, with a trailing slash, and the drive is emptied together with it.
  if (m_strExportDirectory == kFolderNone) {
    m_strExportDrive.clear();
    m_strExportDirectory = FileSystem::ProgramDirectory() + "/";
  }
  return true;
}

void CMultiSolutionsDlg::SetTexts() {
  const QString title = Text(str::kMultiSolutionsBoard);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kBoardData, kModePadded));
  // The text brings its own colon.
  m_pCountLabel->setText(Text(str::kNumberOfSolutions));
  m_pSeparatorLabel->setText(Text(str::kSeparatorBetweenBoardRows, kModeColon));
  m_pList->setHeaderLabels({Text(str::kIndex), Text(str::kBoardData)});
  m_pSelectAll->setText(QStringLiteral("&Select All"));
  m_pUnselectAll->setText(QStringLiteral("&Unselect All"));
  // The same choice of wording as in OnListClick: plural from two selected rows on.
  m_pExport->setText(
      Text(SelectedRows().size() > 1 ? str::kExportSelectedBoardsToTextFile : str::kExportSelectedBoardToTextFile));
  m_pExit->setText(Text(str::kExit));
}

// Rebuilds the headline, the count and the list from the solver. Without a solver the count is 0;
// without a solver or a board the list stays empty.
void CMultiSolutionsDlg::FillSolutions() {
  const int solutions = m_pSolver != nullptr ? m_pSolver->m_nSolutions : 0;
  m_pHeadline->setText(Qs(CMultiSolutionsList::Headline(solutions)));
  m_pCount->setText(Qs(CMultiSolutionsList::CountText(solutions)));
  m_pOnlyFirst->setText(Qs(CMultiSolutionsList::OnlyFirstNote(solutions)));
  m_pList->clear();
  // The remembered row would point into the list that was just cleared.
  m_nLastRow = -1;
  if (m_pSolver != nullptr && m_pBoard != nullptr) {
    int index = 1;
    for (const std::string& row : CMultiSolutionsList::Rows(*m_pSolver, m_pBoard->m_nSize, m_strSeparator)) {
      auto* item = new QTreeWidgetItem(m_pList);
      // The shown index starts at 1 while list positions start at 0: the solution shown as 3 is
      // row 2 in SelectedRows and SolutionBoard.
      item->setText(0, QString::number(index++));
      item->setText(1, Qs(row));
    }
  }
  // The index column is sized to its header; the data column follows its rows.
  m_pList->setColumnWidth(0, m_pList->header()->sectionSizeHint(0));
  // The new rows are unselected, so this turns Export and Unselect All off until the user selects
  // again.
  OnListClick();
}

// The separator is part of each row's text, so the list is rebuilt as a whole and the selection is
// lost.
void CMultiSolutionsDlg::OnSeparatorChange(int entry) {
  m_strSeparator = CMultiSolutionsList::Separator(entry);
  FillSolutions();
}

// Sets the buttons from the current selection. With no row selected Export and Unselect All are
// off; one row gives the singular export text, two or more the plural. Export also needs
// HasExportDialogs to be true.
void CMultiSolutionsDlg::OnListClick() {
  const std::size_t selected = SelectedRows().size();
  m_pExport->setEnabled(selected > 0 && HasExportDialogs());
  m_pUnselectAll->setEnabled(selected > 0);
  m_pSelectAll->setEnabled(m_pList->topLevelItemCount() > 0);
  m_pExport->setText(Text(selected > 1 ? str::kExportSelectedBoardsToTextFile : str::kExportSelectedBoardToTextFile));
}

void CMultiSolutionsDlg::OnSelectAll() { m_pList->selectAll(); }

void CMultiSolutionsDlg::OnUnselectAll() { m_pList->clearSelection(); }

// Routes by the number of selected rows; with none selected nothing happens.
void CMultiSolutionsDlg::OnExport() {
  const std::size_t selected = SelectedRows().size();
  if (selected == 1)
    ExportSelectedBoard();
  else if (selected > 1)
    ExportSelectedBoards(static_cast<int>(selected));
}

// Walks the list from the top, so the rows come back in ascending order whatever order they were
// clicked in. Exports of several boards keep that order.
std::vector<int> CMultiSolutionsDlg::SelectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
    if (m_pList->topLevelItem(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Builds a new board, owned by the caller, from the solution at this list position. Null stands
// for a missing solver or board as well as for failed allocation, and both callers answer it with
// the memory message.
std::unique_ptr<CBoard> CMultiSolutionsDlg::SolutionBoard(int row) const {
  if (m_pSolver == nullptr || m_pBoard == nullptr) return nullptr;
  try {
    return CMultiSolutionsList::BoardFromSolution(*m_pSolver, *m_pBoard, row);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void CMultiSolutionsDlg::ExportSelectedBoard() {
  const std::vector<int> rows = SelectedRows();
  if (rows.size() != 1) return;
  std::unique_ptr<CBoard> solution = SolutionBoard(rows.front());
  if (!solution) {
    EngineHost().MessageBox(LoadText(str::kUnableToAllocateMemoryForBoardDataStorage), MB_OK);
    return;
  }
  // Getting here means SolutionBoard succeeded, so m_pBoard is not null.
  RunSingleBoardExport(*solution, *m_pBoard);
}

// Builds all boards before any dialog opens. If one fails, those already built are released and
// nothing is exported, so the user never gets a partial set.
void CMultiSolutionsDlg::ExportSelectedBoards(int count) {
  const std::vector<int> rows = SelectedRows();
  std::vector<std::unique_ptr<CBoard>> solutions;
  for (int row : rows) {
    // The count is an upper limit: with a count of 2 and three rows selected, the first two are
    // taken.
    if (static_cast<int>(solutions.size()) == count) break;
    std::unique_ptr<CBoard> solution = SolutionBoard(row);
    if (!solution) {
      EngineHost().MessageBox(LoadText(str::kUnableToAllocateMemoryForBoardDataStorage), MB_OK);
      return;
    }
    solutions.push_back(std::move(solution));
  }
  RunBoardListExport(solutions, *m_pBoard);
}

// The dialog receives plain pointers to both boards. They stay valid because exec does not return
// until the dialog is closed.
void CMultiSolutionsDlg::RunSingleBoardExport(CBoard& solution, CBoard& ambiguous) {
  CExportFileDlg dialog(this);
  dialog.m_pBoard = &solution;
  dialog.m_pAmbiguous = &ambiguous;
  dialog.exec();
}

void CMultiSolutionsDlg::RunBoardListExport(std::vector<std::unique_ptr<CBoard>>& solutions, CBoard& ambiguous) {
  CExportBoardsDlg dialog(this);
  // Ownership stays with the caller's vector, which must keep its boards until exec returns; the
  // dialog holds just the raw pointers.
  for (const auto& solution : solutions) dialog.m_boards.push_back(solution.get());
  dialog.m_pAmbiguous = &ambiguous;
  dialog.exec();
}
