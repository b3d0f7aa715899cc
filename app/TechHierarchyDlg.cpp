/*
 * Builds the hierarchy editor's window and passes data between its widgets and m_model, which does
 * the editing on copies taken from the solver. A move reads the list's selection into the model,
 * lets the model change the ranking and writes the rows back in place; switching to another
 * hierarchy rebuilds the list through ShowHierarchy. Typed names go through CommitName before
 * another hierarchy is shown or the dialog closes, and a refusal stops that step.
 * RunTechHierarchyDialog copies the result to the solver, the settings and the file only after the
 * dialog was accepted.
 */
#include "app/TechHierarchyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/HierarchyFile.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"

namespace {

constexpr int kTemplateId = 365;

using ui::Text;

}  // namespace

CTechHierarchyDlg::CTechHierarchyDlg(const CBoardSolver& solver, QWidget* parent)
    : CBannerResizingDialog(kTemplateId, parent) {
  // Loaded here because OnInitDialog already sets the model's guess option and shows a hierarchy
  // from it.
  m_model.Load(solver);
}

// Creates the controls, gives them their state, connects them and fills them last. The widget
// pointers have no value before this has run, so the dialog must be initialised before its public
// operations are called.
bool CTechHierarchyDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, true);
  QWidget* body = GetBody();
  auto* outer = new QVBoxLayout(body);

  m_pFileGroup = new QGroupBox(body);
  auto* file = new QHBoxLayout(m_pFileGroup);
  m_pCountLabel = new QLabel(m_pFileGroup);
  m_pCount = new QLineEdit(m_pFileGroup);
  m_pCount->setReadOnly(true);
  m_pCount->setMaximumWidth(60);
  m_pNew = CShadeButton::MakeShaded(m_pFileGroup, kIconNew);
  m_pFirst = CShadeButton::MakeShaded(m_pFileGroup, kIconFirst);
  m_pPrevious = CShadeButton::MakeShaded(m_pFileGroup, kIconPrevious);
  m_pNext = CShadeButton::MakeShaded(m_pFileGroup, kIconNext);
  m_pLast = CShadeButton::MakeShaded(m_pFileGroup, kIconLast);
  file->addWidget(m_pCountLabel);
  file->addWidget(m_pCount);
  file->addWidget(m_pNew);
  file->addStretch(1);
  for (CShadeButton* b : {m_pFirst, m_pPrevious, m_pNext, m_pLast}) {
    b->setMinimumWidth(40);
    file->addWidget(b);
  }
  outer->addWidget(m_pFileGroup);

  m_pTechGroup = new QGroupBox(body);
  auto* tech = new QGridLayout(m_pTechGroup);
  m_pNameLabel = new QLabel(m_pTechGroup);
  m_pName = new QLineEdit(m_pTechGroup);
  m_pList = new QTreeWidget(m_pTechGroup);
  m_pList->setColumnCount(2);
  m_pList->setRootIsDecorated(false);
  // Several rows can be selected at once, with gaps between them, so the model is given a flag per
  // row and not a single index.
  m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pList->setUniformRowHeights(true);
  m_pList->setMinimumSize(380, 360);
  m_pMoveUp = CShadeButton::MakeShaded(m_pTechGroup, kIconMoveUp);
  m_pMoveDown = CShadeButton::MakeShaded(m_pTechGroup, kIconMoveDown);
  m_pReverse = CShadeButton::MakeShaded(m_pTechGroup, kIconReverse);
  m_pReset = CShadeButton::MakeShaded(m_pTechGroup, kIconResetDefaults);
  auto* side = new QVBoxLayout;
  for (CShadeButton* b : {m_pMoveUp, m_pMoveDown, m_pReverse, m_pReset}) side->addWidget(b);
  side->addStretch(1);
  tech->addWidget(m_pNameLabel, 0, 0);
  tech->addWidget(m_pName, 0, 1);
  tech->addWidget(m_pList, 1, 0, 1, 2);
  tech->addLayout(side, 1, 2);
  tech->setRowStretch(1, 1);
  tech->setColumnStretch(1, 1);
  outer->addWidget(m_pTechGroup, 1);

  m_pDefault = new QCheckBox(body);
  m_pBruteForceLast = new QCheckBox(body);
  outer->addWidget(m_pDefault);
  outer->addWidget(m_pBruteForceLast);
  auto* buttons = new QHBoxLayout;
  m_pClose = CShadeButton::MakeShaded(body, kIconOk);
  m_pCancel = CShadeButton::MakeShaded(body, kIconCancel);
  buttons->addStretch(1);
  buttons->addWidget(m_pClose);
  buttons->addWidget(m_pCancel);
  outer->addLayout(buttons);

  // The stored value decides whether the guess is kept last; the box lets the user change that
  // for the rest of the dialog, and its state is what Close stores back.
  m_model.SetBruteForceLast(Settings::GetDword("UseBruteForceTechLast", 1) != 0);
  // Set before the connection below, so this first state does not come back through the toggled
  // handler; the model already has it.
  m_pBruteForceLast->setChecked(m_model.GetBruteForceLast());
  connect(m_pBruteForceLast, &QCheckBox::toggled, this, [this](bool on) { m_model.SetBruteForceLast(on); });

  connect(m_pMoveUp, &QPushButton::clicked, this, &CTechHierarchyDlg::OnMoveUp);
  connect(m_pMoveDown, &QPushButton::clicked, this, &CTechHierarchyDlg::OnMoveDown);
  connect(m_pReverse, &QPushButton::clicked, this, &CTechHierarchyDlg::OnReverse);
  connect(m_pReset, &QPushButton::clicked, this, &CTechHierarchyDlg::OnResetRanking);
  connect(m_pNew, &QPushButton::clicked, this, &CTechHierarchyDlg::OnNewHierarchy);
  // Connected to clicked and not to toggled: UpdateSelection calls setChecked while browsing, and
  // toggled would then run OnSetDefault without the user having asked for it.
  connect(m_pDefault, &QCheckBox::clicked, this, &CTechHierarchyDlg::OnSetDefault);
  connect(m_pFirst, &QPushButton::clicked, this, [this] { Navigate(&CHierarchyEditModel::First); });
  connect(m_pPrevious, &QPushButton::clicked, this, [this] { Navigate(&CHierarchyEditModel::Previous); });
  connect(m_pNext, &QPushButton::clicked, this, [this] { Navigate(&CHierarchyEditModel::Next); });
  connect(m_pLast, &QPushButton::clicked, this, [this] { Navigate(&CHierarchyEditModel::Last); });
  // Qt sends this on Enter and when the edit loses focus, so a new name is also taken when the
  // user just goes on to the list. A later CommitName then finds the name unchanged and returns
  // true.
  connect(m_pName, &QLineEdit::editingFinished, this, [this] { CommitName(); });
  // Keeps the model in step with each selection the user makes, so Move Up and Move Down are
  // enabled for the rows now marked. Code that changes the list itself blocks this signal.
  connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
    ReadSelection();
    UpdateSelection();
  });
  connect(m_pClose, &QPushButton::clicked, this, [this] {
    if (CommitName()) accept();
  });
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The header labels come first because ShowHierarchy fits the columns to their contents, headers
  // included.
  LocalizeControls();
  ShowHierarchy();
  return true;
}

// Sets the fixed texts only. The technique names in the rows are loaded by ShowHierarchy, so
// showing another language takes both calls.
void CTechHierarchyDlg::LocalizeControls() {
  SetBannerTitle(Text(str::kAdvancedTavruneOptions));
  setWindowTitle(Text(str::kAdvancedTavruneOptions));
  m_pFileGroup->setTitle(Text(str::kHierarchyFileData, kModePadded));
  m_pCountLabel->setText(Text(str::kNumberOfHierarchy));
  m_pNew->setText(Text(str::kNewHierarchy));
  m_pTechGroup->setTitle(Text(str::kSolvingTechniquesHierarchy, kModePadded));
  m_pNameLabel->setText(Text(str::kNameOfHierarchy));
  m_pList->setHeaderLabels({QStringLiteral(" Id "), Text(str::kTechnique, kModePadded)});
  m_pMoveUp->setText(Text(str::kMoveUp));
  m_pMoveDown->setText(Text(str::kMoveDown));
  m_pReverse->setText(Text(str::kReverseRanking));
  m_pReset->setText(Text(str::kResetRanking));
  m_pDefault->setText(Text(str::kSelectAsDefaultHierarchy));
  m_pBruteForceLast->setText(Text(str::kAlwaysRankBruteForceAsTheLastSolving));
  m_pClose->setText(Text(str::kClose));
  m_pCancel->setText(Text(str::kCancel));
}

// Rebuilds everything that depends on the shown hierarchy. It overwrites the name edit, so a typed
// name must be committed before the model moves to another hierarchy.
void CTechHierarchyDlg::ShowHierarchy() {
  const CTechHierarchy& shown = m_model.Shown();
  m_pCount->setText(QString::number(m_model.Count()));
  m_pName->setText(QString::fromStdString(shown.m_strName));
  m_pName->setReadOnly(shown.m_bStandard);
  m_pNew->setEnabled(m_model.CanAddHierarchy());
  m_pFirst->setEnabled(m_model.CanGoBack());
  m_pPrevious->setEnabled(m_model.CanGoBack());
  m_pNext->setEnabled(m_model.CanGoForward());
  m_pLast->setEnabled(m_model.CanGoForward());
  for (CShadeButton* b : {m_pReverse, m_pReset}) b->setEnabled(m_model.CanReorder());

  // Clearing the list drops its selection; unblocked, the signal would store that empty selection
  // in the model before WriteSelection could restore it. The blocker inside WriteSelection puts
  // back the state it found, so this one stays in force.
  const QSignalBlocker block(m_pList);
  m_pList->clear();
  QList<QTreeWidgetItem*> rows;
  for (const CTechnique& entry : shown.m_techniques) {
    // The name is loaded into a copy, so the model's own entry stays as it is.
    CTechnique named = entry;
    named.LoadName();
    rows.append(new QTreeWidgetItem({QString::number(named.m_nId), QString::fromStdString(named.m_strName)}));
  }
  m_pList->addTopLevelItems(rows);
  m_pList->resizeColumnToContents(0);
  m_pList->resizeColumnToContents(1);
  WriteSelection();
  UpdateSelection();
}

// Rows the list does not have stay unselected, and rows from kRows on are ignored.
void CTechHierarchyDlg::ReadSelection() {
  CHierarchyEditModel::Selection selection{};
  for (int r = 0; r < CHierarchyEditModel::kRows && r < m_pList->topLevelItemCount(); ++r)
    selection[r] = m_pList->topLevelItem(r)->isSelected();
  m_model.SetSelection(selection);
}

// Rewrites texts and marks of the existing rows without rebuilding the list. Row r shows technique
// r, so the list must already have been filled for the shown hierarchy.
void CTechHierarchyDlg::WriteSelection() {
  // Without the block, each changed mark would be read back into the model halfway through. If the
  // model has rows 3 and 4 selected while the list still marks 4 and 5, marking row 3 would store
  // 3, 4 and 5, and row 5 would then stay selected.
  const QSignalBlocker block(m_pList);
  const CTechHierarchy& shown = m_model.Shown();
  for (int r = 0; r < m_pList->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = m_pList->topLevelItem(r);
    CTechnique named = shown.m_techniques[r];
    named.LoadName();
    item->setText(0, QString::number(named.m_nId));
    item->setText(1, QString::fromStdString(named.m_strName));
    item->setSelected(m_model.IsSelected(r));
  }
  const int first = m_model.FirstSelected();
  // NoUpdate moves only the current row, from which the arrow keys start; the default would reduce
  // a multiple selection to this one row.
  if (first >= 0) m_pList->setCurrentItem(m_pList->topLevelItem(first), 0, QItemSelectionModel::NoUpdate);
}

void CTechHierarchyDlg::UpdateSelection() {
  m_pMoveUp->setEnabled(m_model.CanMoveUp());
  m_pMoveDown->setEnabled(m_model.CanMoveDown());
  m_pDefault->setChecked(m_model.Shown().m_bDefault != 0);
  m_pDefault->setEnabled(m_model.CanSetDefault());
  // The arrow keys then choose the rows that Move Up and Move Down take.
  m_pList->setFocus();
}

void CTechHierarchyDlg::OnMoveUp() {
  ReadSelection();
  // Taken before the move, so that the row to scroll to can be worked out from the old position:
  // with rows 4 to 6 selected, first is 4 and row 3 is brought into view.
  const int first = m_model.FirstSelected();
  if (!m_model.MoveUp()) return;
  WriteSelection();
  m_pList->scrollToItem(m_pList->topLevelItem(std::max(first - 1, 0)));
  UpdateSelection();
  m_pList->setFocus();
}

void CTechHierarchyDlg::OnMoveDown() {
  ReadSelection();
  const int last = m_model.LastSelected();
  if (!m_model.MoveDown()) return;
  WriteSelection();
  // The row below the old last one is where the selection ends after the move; the limit keeps the
  // index inside the list.
  m_pList->scrollToItem(m_pList->topLevelItem(std::min(last + 1, CHierarchyEditModel::kRows - 1)));
  UpdateSelection();
  m_pList->setFocus();
}

void CTechHierarchyDlg::OnReverse() {
  if (!m_model.Reverse()) return;
  WriteSelection();
  UpdateSelection();
}

void CTechHierarchyDlg::OnResetRanking() {
  m_model.ResetRanking();
  ShowHierarchy();
}

void CTechHierarchyDlg::OnNewHierarchy() {
  if (!CommitName()) return;
  if (m_model.AddHierarchy()) ShowHierarchy();
}

// The click has already flipped the box; UpdateSelection sets it again from the model, which has
// the final say.
void CTechHierarchyDlg::OnSetDefault() {
  m_model.SetShownAsDefault();
  UpdateSelection();
}

// Shared by the four browse buttons, which differ only in the model method passed as step. A
// refused name keeps the current hierarchy on show.
void CTechHierarchyDlg::Navigate(void (CHierarchyEditModel::*step)()) {
  if (!CommitName()) return;
  (m_model.*step)();
  ShowHierarchy();
}

// Returns true when the caller may go on, which includes a built-in hierarchy and an unchanged
// name; neither reaches Rename.
bool CTechHierarchyDlg::CommitName() {
  const std::string typed = m_pName->text().toStdString();
  if (m_model.IsShownStandard() || typed == m_model.Shown().m_strName) return true;
  switch (m_model.Rename(typed)) {
    case CHierarchyEditModel::kRenamed:
      return true;
    case CHierarchyEditModel::kNameEmpty:
      EngineHost().MessageBox(LoadText(str::kAHierarchyNeedsANameTheNameWas), MB_OK | MB_ICONWARNING);
      break;
    default:
      EngineHost().MessageBox(Text(str::kTheNameSAlreadyTakenPleaseChooseAnother).arg(m_pName->text()).toStdString(),
                              MB_OK | MB_ICONWARNING);
  }
  // Puts the stored name back, so the edit and the model agree again and the next call has nothing
  // to report.
  m_pName->setText(QString::fromStdString(m_model.Shown().m_strName));
  return false;
}

bool RunTechHierarchyDialog(CBoardSolver& solver, QWidget* parent, void (*drive)(CTechHierarchyDlg&)) {
  CTechHierarchyDlg dialog(solver, parent);
  dialog.InitDialog();
  // A zero timer fires once exec runs its event loop, so drive works on the open dialog. With the
  // dialog as context, the call is dropped if the dialog is destroyed first.
  if (drive) QTimer::singleShot(0, &dialog, [&dialog, drive] { drive(dialog); });
  if (dialog.exec() != QDialog::Accepted) return false;
  // The solver must have the edited hierarchies before SaveTechHierarchy, which is given only the
  // solver. On Cancel none of these three steps runs.
  dialog.GetModel().Store(solver);
  Settings::SetDword("UseBruteForceTechLast", dialog.GetModel().GetBruteForceLast() ? 1 : 0);
  HierarchyFile::SaveTechHierarchy(solver);
  return true;
}
