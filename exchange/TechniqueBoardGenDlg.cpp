/*
 * Runs a search for boards that need a chosen technique, lists what it finds, and hands one result
 * back to the caller or several to an export. OnStart turns the controls into criteria and drives
 * m_run, whose callback adds results to m_rows while the window stays responsive. m_rows is the
 * master copy: the list is rebuilt from it after a sort or a new result, and each list row carries
 * its result's number, which m_nChosenResult and ResultOf use. Closing during a run is only noted,
 * and OnStart carries it out once the run has returned.
 */
#include "exchange/TechniqueBoardGenDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "controls/Icons.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardGenerator.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/TechHierarchy.h"
#include "exchange/ExportHooks.h"

namespace {

constexpr const char* kSettingLastSolveTech = "LastSolveTech";
// Technique ids run from 1 to 38 and fill the combo in that order, so a technique is its entry's
// index plus 1: the third entry, index 2, is technique 3. OnTechniqueChange and ReadCriteria both
// depend on this.
constexpr int kTechniqueCount = 38;

using ui::Text;

void Message(const std::string& text) { EngineHost().MessageBox(text, MB_OK); }

}  // namespace

// Builds the widgets and connections only; texts, combo entries and button states come in
// OnInitDialog. The handlers are therefore already connected when the combos are filled, which is
// why FillCombos blocks signals.
CSpecialBoardGenDlg::CSpecialBoardGenDlg(QWidget* parent) : CBannerResizingDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pCriteriaGroup = new QGroupBox(body);
  auto label = [](QWidget* parent) { return new QLabel(parent); };
  m_pTechniqueLabel = label(m_pCriteriaGroup);
  m_pBoardsLabel = label(m_pCriteriaGroup);
  m_pAttemptsLabel = label(m_pCriteriaGroup);
  m_pMinLevelLabel = label(m_pCriteriaGroup);
  m_pMaxLevelLabel = label(m_pCriteriaGroup);
  m_pMinOccurrenceLabel = label(m_pCriteriaGroup);
  m_pChainLabel = label(m_pCriteriaGroup);
  m_pNote = label(m_pCriteriaGroup);
  m_pNote->setWordWrap(true);
  m_pCounter = label(m_pCriteriaGroup);
  m_pTechnique = new QComboBox(m_pCriteriaGroup);
  m_pBoards = new QComboBox(m_pCriteriaGroup);
  // The number of boards can also be typed; Start checks it.
  m_pBoards->setEditable(true);
  // Without this, Enter in the edit field would add the typed text to the list, which is to hold
  // just the numbers from 1 to kMaxBoardsWanted.
  m_pBoards->setInsertPolicy(QComboBox::NoInsert);
  m_pAttempts = new QComboBox(m_pCriteriaGroup);
  m_pMinLevel = new QComboBox(m_pCriteriaGroup);
  m_pMaxLevel = new QComboBox(m_pCriteriaGroup);
  m_pMinOccurrence = new QComboBox(m_pCriteriaGroup);
  m_pChain = new QComboBox(m_pCriteriaGroup);
  m_pProgress = new QProgressBar(m_pCriteriaGroup);
  m_pProgress->setTextVisible(false);
  m_pStart = CShadeButton::MakeWithIcon(m_pCriteriaGroup, kIconStart, true);
  m_pStop = CShadeButton::MakeWithIcon(m_pCriteriaGroup, kIconStop, true);

  // Four columns make two label and field pairs per row. The chain pair sits beside the technique
  // it depends on and leaves its place blank while hidden.
  auto* criteria = new QGridLayout(m_pCriteriaGroup);
  criteria->addWidget(m_pTechniqueLabel, 0, 0);
  criteria->addWidget(m_pTechnique, 0, 1);
  criteria->addWidget(m_pChainLabel, 0, 2);
  criteria->addWidget(m_pChain, 0, 3);
  criteria->addWidget(m_pBoardsLabel, 1, 0);
  criteria->addWidget(m_pBoards, 1, 1);
  criteria->addWidget(m_pAttemptsLabel, 1, 2);
  criteria->addWidget(m_pAttempts, 1, 3);
  criteria->addWidget(m_pMinLevelLabel, 2, 0);
  criteria->addWidget(m_pMinLevel, 2, 1);
  criteria->addWidget(m_pMaxLevelLabel, 2, 2);
  criteria->addWidget(m_pMaxLevel, 2, 3);
  criteria->addWidget(m_pMinOccurrenceLabel, 3, 0);
  criteria->addWidget(m_pMinOccurrence, 3, 1);
  criteria->addWidget(m_pNote, 4, 0, 1, 4);
  auto* run = new QHBoxLayout;
  run->addWidget(m_pStart);
  run->addWidget(m_pStop);
  run->addWidget(m_pProgress, 1);
  run->addWidget(m_pCounter);
  run->addStretch(0);
  criteria->addLayout(run, 5, 0, 1, 4);
  criteria->setColumnStretch(1, 1);
  criteria->setColumnStretch(3, 1);

  m_pResultsGroup = new QGroupBox(body);
  m_pSortTypeLabel = label(m_pResultsGroup);
  m_pSortKeyLabel = label(m_pResultsGroup);
  m_pSortType = new QComboBox(m_pResultsGroup);
  m_pSortKey = new QComboBox(m_pResultsGroup);
  m_pResults = new QTreeWidget(m_pResultsGroup);
  m_pResults->setRootIsDecorated(false);
  m_pResults->setUniformRowHeights(true);
  m_pResults->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pResults->setColumnCount(SpecialResult::kColumns);
  m_pResults->setMinimumSize(720, 200);
  // The board column takes the width of its 81 or 256 symbols; the list scrolls sideways to them.
  m_pResults->header()->setStretchLastSection(false);
  auto* sort = new QHBoxLayout;
  sort->addWidget(m_pSortTypeLabel);
  sort->addWidget(m_pSortType);
  sort->addSpacing(16);
  sort->addWidget(m_pSortKeyLabel);
  sort->addWidget(m_pSortKey);
  sort->addStretch(1);
  auto* results = new QVBoxLayout(m_pResultsGroup);
  results->addLayout(sort);
  results->addWidget(m_pResults, 1);

  m_pSelectAll = CShadeButton::MakeWithIcon(body, kIconSelectAll, true);
  m_pUnselectAll = CShadeButton::MakeWithIcon(body, kIconUnselectAll, true);
  m_pImport = CShadeButton::MakeWithIcon(body, kIconImport, true);
  // Enter imports the chosen result. Without a default, Start took Enter and a new run wiped the
  // results the user was choosing from. While Import is disabled Enter does nothing.
  m_pImport->setDefault(true);
  m_pExport = CShadeButton::MakeWithIcon(body, kIconExport, true);
  m_pCancel = CShadeButton::MakeWithIcon(body, kIconCancel, true);
  auto* bottom = new QHBoxLayout;
  for (CShadeButton* button : {m_pSelectAll, m_pUnselectAll, m_pImport, m_pExport}) bottom->addWidget(button);
  bottom->addStretch(1);
  bottom->addWidget(m_pCancel);

  auto* layout = new QVBoxLayout(body);
  layout->addWidget(m_pCriteriaGroup);
  layout->addWidget(m_pResultsGroup, 1);
  layout->addLayout(bottom);

  connect(m_pStart, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnStart);
  connect(m_pStop, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnStop);
  connect(m_pTechnique, &QComboBox::currentIndexChanged, this, &CSpecialBoardGenDlg::OnTechniqueChange);
  connect(m_pSortType, &QComboBox::currentIndexChanged, this, &CSpecialBoardGenDlg::OnSortChange);
  connect(m_pSortKey, &QComboBox::currentIndexChanged, this, &CSpecialBoardGenDlg::OnSortChange);
  connect(m_pResults, &QTreeWidget::itemSelectionChanged, this, &CSpecialBoardGenDlg::OnSelectionChange);
  // A row chosen by a click or with the keyboard is the row that Import Board takes.
  connect(m_pResults, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The choice is kept as the result's own number, not its list position, so it still holds
    // after a sort. A null item means that no row is current, and -1 stands for that.
    m_nChosenResult = item ? item->data(0, Qt::UserRole).toInt() : -1;
    UpdateRowButtons();
  });
  connect(m_pSelectAll, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnSelectAll);
  connect(m_pUnselectAll, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnUnselectAll);
  connect(m_pImport, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnImportBoard);
  connect(m_pExport, &QPushButton::clicked, this, &CSpecialBoardGenDlg::OnExport);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CSpecialBoardGenDlg::~CSpecialBoardGenDlg() = default;

// The board, the hierarchy and the export hooks have to be in place before exec, because
// OnInitDialog reads the board's view mode and size, and the button states depend on the hooks.
// The dialog keeps only the addresses of board and hierarchy. The result is true when the dialog
// was accepted, which OnImportBoard does after loading a result into the board.
bool CSpecialBoardGenDlg::Run(QWidget* parent, CBoard& board, const std::string& drive, const std::string& dir,
                              CTechHierarchy& hierarchy) {
  CSpecialBoardGenDlg dialog(parent);
  dialog.m_pBoard = &board;
  dialog.m_pHierarchy = &hierarchy;
  dialog.m_strDrive = drive;
  dialog.m_strDirectory = dir;
  InstallSpecialGenerationExports(dialog);
  return dialog.exec() == QDialog::Accepted;
}

bool CSpecialBoardGenDlg::OnInitDialog() {
  CBannerResizingDialog::OnInitDialog();
  SetResizable(true, true);
  if (m_pBoard) {
    m_nViewMode = m_pBoard->m_nViewMode;
    // A default size other than 16 is treated as 9, so the generator is set up for one of these
    // two sizes.
    m_nBoardSize = m_pBoard->m_nDefaultBoardSize == 16 ? 16 : 9;
  }
  // The chain length applies to some techniques only. FillCombos selects the first technique with
  // signals blocked, so OnTechniqueChange does not run at opening and the pair has to be hidden
  // here.
  m_pChain->hide();
  m_pChainLabel->hide();
  FillCombos();
  LocalizeControls();
  CShadeButton::ShadeWithIcons({m_pStart, m_pStop, m_pUnselectAll, m_pSelectAll, m_pCancel, m_pExport, m_pImport});
  // Init comes after the size has been taken from the board. If it fails there is nothing to
  // generate with, so the user is told and the dialog is rejected.
  if (!m_run.Init(m_nBoardSize)) {
    Message(LoadText(str::kUnableToInitializeGeneratorEndOfJob));
    reject();
    return false;
  }
  m_pResults->header()->resizeSections(QHeaderView::ResizeToContents);
  // At opening there are neither results nor a run, so the buttons that act on them start
  // disabled. SetRunning and UpdateRowButtons switch them later.
  for (QWidget* control : std::initializer_list<QWidget*>{m_pImport, m_pExport, m_pSelectAll, m_pUnselectAll, m_pStop})
    control->setEnabled(false);
  m_pProgress->hide();
  m_pCounter->hide();
  return true;
}

void CSpecialBoardGenDlg::FillCombos() {
  // The signals of these three combos reach handlers. Unblocked, clearing and refilling them would
  // rebuild the chain list and the results from half-filled combos. The blockers release the
  // signals when the method returns.
  const QSignalBlocker quietTechnique(m_pTechnique);
  const QSignalBlocker quietType(m_pSortType);
  const QSignalBlocker quietKey(m_pSortKey);
  m_pTechnique->clear();
  for (int id = 1; id <= kTechniqueCount; ++id) m_pTechnique->addItem(Text(kStrTechniqueNameBase + id));
  m_pBoards->clear();
  for (int n = 1; n <= CSpecialGeneration::kMaxBoardsWanted; ++n) m_pBoards->addItem(QString::number(n));
  m_pAttempts->clear();
  for (int attempts : CSpecialGeneration::AttemptChoices()) {
    char text[16];
    // The width of 7 right-aligns the numbers: 500 would get four blanks in front. The plain
    // number goes along as item data, so ReadCriteria need not parse the padded text.
    std::snprintf(text, sizeof text, "%7d", attempts);
    m_pAttempts->addItem(QString::fromLatin1(text), attempts);
  }
  for (QComboBox* levels : {m_pMinLevel, m_pMaxLevel}) {
    levels->clear();
    // Levels start at 0, so here the entry's index is the level itself, with no offset as for
    // techniques and occurrences.
    for (int level = 0; level <= kMaxLevel; ++level) levels->addItem(Text(kStrLevelNameBase + level));
  }
  m_pMinOccurrence->clear();
  for (int n = 1; n <= CSpecialGeneration::kMaxMinOccurrence; ++n) m_pMinOccurrence->addItem(QString::number(n));
  m_pSortType->clear();
  m_pSortType->addItems({Text(str::kAscendingSort), Text(str::kDescendingSort)});
  m_pSortKey->clear();
  // SortResults gets the bare index of the chosen key, so the order of these entries must match
  // the keys it knows. In the sort type list above, entry 0 has to stay the ascending one.
  m_pSortKey->addItems(
      {Text(str::kBoardIndex), Text(str::kTechniqueOccurence), Text(str::kBoardScore), Text(str::kCluesNumber)});
  for (QComboBox* combo :
       {m_pMinLevel, m_pMaxLevel, m_pAttempts, m_pBoards, m_pTechnique, m_pMinOccurrence, m_pSortKey, m_pSortType})
    combo->setCurrentIndex(0);
}

void CSpecialBoardGenDlg::LocalizeControls() {
  SetBannerTitle(Text(str::kSpecialBoardGeneration));
  setWindowTitle(Text(str::kSpecialBoardGeneration));
  m_pCriteriaGroup->setTitle(Text(str::kGenerationCriteria, kModePadded));
  m_pResultsGroup->setTitle(Text(str::kResults, kModePadded));
  m_pTechniqueLabel->setText(Text(str::kTechniqueToInclude, kModeColon));
  m_pBoardsLabel->setText(Text(str::kNumberOfBoards, kModeColon));
  m_pAttemptsLabel->setText(Text(str::kNumberOfGenerationAttempts, kModeColon));
  m_pMinLevelLabel->setText(Text(str::kMinimumLevel, kModeColon));
  m_pMaxLevelLabel->setText(Text(str::kMaximumLevel, kModeColon));
  m_pMinOccurrenceLabel->setText(Text(str::kMinimumOccurence, kModeColon));
  m_pChainLabel->setText(Text(str::kMinimumChainsLength, kModeColon));
  m_pNote->setText(Text(str::kNoteSomeCombinationsOfCriteriaMayBeIrrelevant, kModeColon));
  m_pSortTypeLabel->setText(Text(str::kSortType, kModeColon));
  m_pSortKeyLabel->setText(Text(str::kResultsSortedBy, kModeColon));
  m_pStart->setText(Text(str::kStart));
  m_pStop->setText(Text(str::kStop));
  m_pSelectAll->setText(Text(str::kSelectAll));
  m_pUnselectAll->setText(Text(str::kUnselectAll));
  m_pImport->setText(Text(str::kImportBoard));
  // The caption follows the number of selected rows, as in UpdateRowButtons, so setting the texts
  // again does not put the wrong form on the button.
  m_pExport->setText(
      Text(SelectedRows().size() > 1 ? str::kExportSelectedBoardsToTextFile : str::kExportSelectedBoardToTextFile));
  m_pCancel->setText(Text(str::kCancel));
  // The headings must stand in the order in which SpecialResult::Columns gives its texts, since
  // ShowRows fills the cells by position.
  m_pResults->setHeaderLabels({Text(str::kIndex), Text(str::kAttemptIndex), Text(str::kNumberOfClues),
                               Text(str::kNumberOfOccurrence), Text(str::kDifficultyLevel), Text(str::kBoardScore),
                               Text(str::kBoard)});
  for (int column = 0; column < SpecialResult::kColumns; ++column)
    m_pResults->headerItem()->setTextAlignment(column, Qt::AlignCenter);
}

// ---------------------------------------------------------------------------------------------
// Criteria and the run

void CSpecialBoardGenDlg::OnTechniqueChange() {
  const int entry = m_pTechnique->currentIndex();
  // An empty combo has index -1, which would otherwise turn into technique 0.
  if (entry < 0) return;
  const int technique = entry + 1;
  // The list is rebuilt for each technique. ReadCriteria passes on the position in it, not the
  // length, so the entries must keep the order of ChainLengths. A technique without lengths leaves
  // it empty and hidden.
  m_pChain->clear();
  const std::vector<int> lengths = CSpecialGeneration::ChainLengths(technique);
  for (int length : lengths) {
    // A length of 4 gives one blank and the digit in both formats; 12 gives two characters for
    // Remote Pairs and three, with a leading blank, otherwise.
    char text[8];
    // Remote Pairs lengths line up in two places; the XY chain lengths keep the sign blank.
    std::snprintf(text, sizeof text, technique == kTechRemotePairs ? "%2d" : "% 2d", length);
    m_pChain->addItem(QString::fromLatin1(text));
  }
  if (!lengths.empty()) m_pChain->setCurrentIndex(0);
  m_pChain->setVisible(!lengths.empty());
  m_pChainLabel->setVisible(!lengths.empty());
}

// Reads the controls in turn and stops at the first that is unusable, after telling the user. On
// false the criteria are only partly filled and must not be used. The typed number of boards is
// the one value a user can get wrong; the other checks catch a combo without a current entry.
bool CSpecialBoardGenDlg::ReadCriteria(SpecialCriteria& criteria) {
  criteria.nMinLevel = 0;
  criteria.nMaxLevel = 0;
  if (m_pTechnique->currentIndex() < 0) {
    Message("Internal Error in Special Board Generation (Invalid Tech) !!! Contact Harlox");
    return false;
  }
  criteria.nTechnique = m_pTechnique->currentIndex() + 1;
  criteria.nChainIndex = 0;
  // The chain index counts for these two techniques only and stays 0 for the rest. They must be
  // the same ones for which ChainLengths returns entries, or the combo would be shown and then
  // ignored.
  if (criteria.nTechnique == kTechRemotePairs || criteria.nTechnique == kTechXYChains) {
    if (m_pChain->currentIndex() < 0) {
      Message("Internal Error in Special Board Generation (Invalid Min Length) !!! Contact Harlox");
      return false;
    }
    criteria.nChainIndex = m_pChain->currentIndex();
  }
  // Stored as soon as the technique and its chain length are accepted, so it is remembered even
  // when a later check refuses the start.
  Settings::SetDword(kSettingLastSolveTech, static_cast<DWORD>(criteria.nTechnique));
  if (m_pMinLevel->currentIndex() < 0) {
    Message("Internal Error in Special Board Generation (Invalid Min Level) !!! Contact Harlox");
    return false;
  }
  criteria.nMinLevel = m_pMinLevel->currentIndex();
  if (m_pMaxLevel->currentIndex() < 0) {
    Message("Internal Error in Special Board Generation (Invalid Max Level) !!! Contact Harlox");
    return false;
  }
  criteria.nMaxLevel = m_pMaxLevel->currentIndex();
  if (m_pAttempts->currentIndex() < 0) {
    Message("Internal Error in Special Board Generation (Invalid Attempt Nbr) !!! Contact Harlox");
    return false;
  }
  criteria.nAttempts = m_pAttempts->currentData().toInt();
  // What the user typed counts, when it is a number the list could hold.
  bool number = false;
  // Blanks around the number are allowed. Empty text or letters leave number false, while 0 or a
  // value above the maximum parses but fails the range test.
  const int boards = m_pBoards->currentText().trimmed().toInt(&number);
  if (!number || boards < 1 || boards > CSpecialGeneration::kMaxBoardsWanted) {
    Message(LoadText(str::kTheNumberOfBoardsMustBeANumber));
    return false;
  }
  criteria.nBoardsWanted = boards;
  if (m_pMinOccurrence->currentIndex() < 0) {
    Message("Internal Error in Special Board Generation (Invalid Min Occurence) !!! Contact Harlox");
    return false;
  }
  // The list starts at 1, so entry 0 means at least one occurrence.
  criteria.nMinOccurrence = m_pMinOccurrence->currentIndex() + 1;
  return true;
}

// Locks the criteria, the sort and Start for the length of a run, and shows Stop, the bar and the
// counter in exchange. With the sort combos locked, results that arrive during the run all go into
// the same order.
void CSpecialBoardGenDlg::SetRunning(bool running) {
  m_bRunning = running;
  for (QWidget* control :
       std::initializer_list<QWidget*>{m_pMinLevel, m_pMaxLevel, m_pAttempts, m_pBoards, m_pTechnique, m_pMinOccurrence,
                                       m_pChain, m_pSortKey, m_pSortType, m_pStart, m_pCancel})
    control->setEnabled(!running);
  m_pStop->setEnabled(running);
  m_pProgress->setVisible(running);
  m_pCounter->setVisible(running);
}

void CSpecialBoardGenDlg::OnStart() {
  // Run processes events while it waits, so handlers can be called in the middle of this method.
  // The flag keeps a second run from starting inside the first.
  if (m_bRunning || !m_pHierarchy) return;
  SpecialCriteria criteria;
  if (!ReadCriteria(criteria)) return;

  m_pProgress->setRange(0, criteria.nAttempts);
  m_pProgress->setValue(0);
  m_pCounter->setText(QStringLiteral("0"));
  // A new run starts without a chosen row: Import and Export wait for a row of these results.
  m_rows.clear();
  // The list is emptied before SetRunning, because UpdateRowButtons leaves Select All and Unselect
  // All alone during a run. Done later, they would keep the state they had for the previous
  // results.
  m_nChosenResult = -1;
  ShowRows();
  SetRunning(true);
  // Qt keeps override cursors on a stack, so this call needs its one restoreOverrideCursor below,
  // on every way out.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_run.Begin(criteria, *m_pHierarchy, m_nWordoku != 0);
  // The attempts run on worker threads; this thread shows them, in turn, and keeps the window alive.
  m_run.Run(
      [&](int attempt, const SpecialResult* kept) {
        // ShowsCounter picks the attempts at which the bar and the counter are redrawn; the others
        // leave them as they are.
        if (CSpecialGeneration::ShowsCounter(attempt)) {
          m_pProgress->setValue(attempt);
          m_pCounter->setText(QString::number(attempt));
        }
        // kept is null for an attempt that gave no result to keep. A result is copied into m_rows,
        // then the rows are sorted and the list is rebuilt, so it stays in order while the run
        // goes on.
        if (kept) {
          m_rows.push_back(*kept);
          CSpecialGeneration::SortResults(m_rows, m_pSortKey->currentIndex(), m_pSortType->currentIndex() == 0);
          ShowRows();
        }
        if (m_onAttempt) m_onAttempt(attempt);
      },
      [] { QCoreApplication::processEvents(); });
  const int found = m_run.Found();
  m_run.End();
  // The cursor and the controls are restored before the end message, so the message box does not
  // come up under a wait cursor.
  QApplication::restoreOverrideCursor();
  SetRunning(false);
  m_pProgress->setValue(0);

  // The test has to include 0, because QDialog::Rejected is 0 and is what closing the window
  // leaves here.
  if (m_nPendingResult >= 0) {
    // The dialog was closed during the run: it ends now that the run has.
    CBannerResizingDialog::done(m_nPendingResult);
    return;
  }
  Message(CSpecialGeneration::EndMessage(found));
  // UpdateRowButtons did not touch this button during the run, so its state is set from the number
  // of boards found.
  m_pSelectAll->setEnabled(found > 0);
  m_pUnselectAll->setEnabled(false);
}

// Only asks the run to end. OnStart goes on once Run returns, and the results found so far stay in
// the list.
void CSpecialBoardGenDlg::OnStop() { m_run.Stop(); }

// ---------------------------------------------------------------------------------------------
// Results

void CSpecialBoardGenDlg::ShowRows() {
  // Clearing the list would otherwise signal that no row is current, and the handler would set
  // m_nChosenResult to -1 before the loop below could find the row again. Of several selected
  // rows, only the chosen one is selected again after a rebuild.
  const QSignalBlocker quiet(m_pResults);
  m_pResults->clear();
  QList<QTreeWidgetItem*> items;
  for (const SpecialResult& row : m_rows) {
    auto* item = new QTreeWidgetItem;
    const auto columns = row.Columns();
    for (int column = 0; column < SpecialResult::kColumns; ++column) {
      item->setText(column, QString::fromStdString(columns[static_cast<std::size_t>(column)]));
      item->setTextAlignment(column, Qt::AlignCenter);
    }
    // This number ties the row to its entry in m_rows; list positions change with each sort.
    item->setData(0, Qt::UserRole, row.nIndex);
    items.push_back(item);
  }
  m_pResults->addTopLevelItems(items);
  // The chosen row stays chosen where the sort moved it.
  for (QTreeWidgetItem* item : items)
    if (item->data(0, Qt::UserRole).toInt() == m_nChosenResult) m_pResults->setCurrentItem(item);
  m_pResults->header()->resizeSections(QHeaderView::ResizeToContents);
  // Has to be called directly, since the blocked list has not reported the new selection.
  UpdateRowButtons();
}

void CSpecialBoardGenDlg::OnSortChange() {
  if (m_pSortKey->currentIndex() < 0 || m_pSortType->currentIndex() < 0) return;
  CSpecialGeneration::SortResults(m_rows, m_pSortKey->currentIndex(), m_pSortType->currentIndex() == 0);
  ShowRows();
}

// Gives list positions from top to bottom, not result numbers. To get from a position to its
// result, read the number stored in the item and pass it to ResultOf.
std::vector<int> CSpecialBoardGenDlg::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < m_pResults->topLevelItemCount(); ++row)
    if (m_pResults->topLevelItem(row)->isSelected()) rows.push_back(row);
  return rows;
}

// The pointer leads into m_rows and holds only until the rows are sorted, added to or cleared. It
// is null when no row has the number.
const SpecialResult* CSpecialBoardGenDlg::ResultOf(int resultNumber) const {
  const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                  [resultNumber](const SpecialResult& row) { return row.nIndex == resultNumber; });
  return found == m_rows.end() ? nullptr : &*found;
}

void CSpecialBoardGenDlg::UpdateRowButtons() {
  const auto n = SelectedRows().size();
  // Both hooks are required even for a single row, so with just one of them installed Export stays
  // disabled.
  const bool exportable = m_exportSingle && m_exportList;
  // Import needs exactly one selected row as well as a chosen result that is still in m_rows. With
  // three rows selected it is disabled, while Export switches to the list form.
  m_pImport->setEnabled(n == 1 && ResultOf(m_nChosenResult) != nullptr);
  // One row goes to the single-board export as the row last chosen; several go to the list
  // export as they are selected, so Select All is enough for them.
  m_pExport->setEnabled(exportable && (n > 1 || (n == 1 && ResultOf(m_nChosenResult) != nullptr)));
  m_pExport->setText(Text(n > 1 ? str::kExportSelectedBoardsToTextFile : str::kExportSelectedBoardToTextFile));
  if (m_bRunning) return;
  m_pSelectAll->setEnabled(n > 0 || !m_rows.empty());
  m_pUnselectAll->setEnabled(n > 0);
}

void CSpecialBoardGenDlg::OnSelectionChange() { UpdateRowButtons(); }

void CSpecialBoardGenDlg::OnSelectAll() {
  {
    // Blocking the list keeps its signals from reaching the handlers while the selection changes;
    // the buttons are then updated once, below.
    const QSignalBlocker quiet(m_pResults);
    m_pResults->selectAll();
  }
  UpdateRowButtons();
  // These two lines must follow UpdateRowButtons, which enables Select All whenever there are
  // rows. Import goes off even when the list has a single row.
  m_pSelectAll->setEnabled(false);
  m_pImport->setEnabled(false);
}

void CSpecialBoardGenDlg::OnUnselectAll() {
  {
    const QSignalBlocker quiet(m_pResults);
    // This removes the selection but not the current row, so m_nChosenResult keeps its value.
    // Import and Export go off because no row is selected.
    m_pResults->clearSelection();
  }
  UpdateRowButtons();
  m_pSelectAll->setEnabled(!m_rows.empty());
}

// Loads a result into m_pBoard, the caller's board. An import leaves it there as the outcome, and
// the exports use the same board to work from, so each load replaces the one before.
bool CSpecialBoardGenDlg::LoadResultBoard(const SpecialResult& row) {
  if (!m_pBoard || !CSpecialGeneration::LoadResult(*m_pBoard, row)) {
    Message(LoadText(str::kErrorGettingBoardDataEndOfJob));
    return false;
  }
  return true;
}

void CSpecialBoardGenDlg::OnImportBoard() {
  const SpecialResult* row = ResultOf(m_nChosenResult);
  // Import can be enabled while a run is going on, since UpdateRowButtons sets it before its check
  // for a run. The test here makes a click at that time do nothing.
  if (!row || m_bRunning) return;
  if (LoadResultBoard(*row)) accept();
}

void CSpecialBoardGenDlg::OnExport() {
  const std::vector<int> rows = SelectedRows();
  // Export is disabled while nothing is selected, so an empty selection here is reported as an
  // internal error.
  if (rows.empty()) {
    Message("Internal Error in CSpecialBoardGenDlg::OnExport() !!! Contact Harlox");
    return;
  }
  if (rows.size() == 1)
    ExportSingleBoard();
  else
    ExportMultiplesBoard(rows);
}

void CSpecialBoardGenDlg::ExportSingleBoard() {
  // Takes the chosen result rather than the selected list position, in line with the condition
  // under which UpdateRowButtons enables Export for one row.
  const SpecialResult* row = ResultOf(m_nChosenResult);
  if (!row || !LoadResultBoard(*row)) {
    Message(LoadText(str::kErrorGettingBoardDataUnableToExportBoard));
    return;
  }
  if (m_exportSingle) m_exportSingle(*m_pBoard, m_nViewMode, m_strDrive, m_strDirectory);
}

// Exports all the selected rows or none: if one cannot be loaded, the boards collected so far are
// dropped and the hook is not called.
void CSpecialBoardGenDlg::ExportMultiplesBoard(const std::vector<int>& rows) {
  std::vector<std::unique_ptr<CBoard>> boards;
  for (int listRow : rows) {
    const SpecialResult* row = ResultOf(m_pResults->topLevelItem(listRow)->data(0, Qt::UserRole).toInt());
    if (!row || !LoadResultBoard(*row)) {
      Message(LoadText(str::kErrorGettingBoardDataUnableToExportBoard));
      return;
    }
    // Each board needs its own copy, because the next pass loads another result into m_pBoard.
    auto board = std::make_unique<CBoard>();
    board->CopyFrom(*m_pBoard, kSectionAll);
    boards.push_back(std::move(board));
  }
  // The criteria come from m_run and not from the combos, which the user may have changed since
  // the run.
  if (m_exportList) m_exportList(boards, m_nViewMode, m_strDrive, m_strDirectory, m_run.Criteria());
}

// ---------------------------------------------------------------------------------------------
// Closing

void CSpecialBoardGenDlg::done(int result) {
  // Close, Escape and Cancel stop a run first; the window ends when the run has.
  if (m_bRunning) {
    // A close request arrives here while OnStart is still waiting inside Run, whose callbacks use
    // this dialog. Ending now could take the dialog away under it, so the result is noted and
    // OnStart passes it to the base class after the run.
    m_nPendingResult = result;
    m_run.Stop();
    return;
  }
  CBannerResizingDialog::done(result);
}

void CSpecialBoardGenDlg::closeEvent(QCloseEvent* event) {
  if (m_bRunning) {
    // Ignoring the event keeps the window open until the run has stopped. The pending result then
    // makes OnStart close it as rejected, without the end message.
    event->ignore();
    m_nPendingResult = QDialog::Rejected;
    m_run.Stop();
    return;
  }
  CBannerResizingDialog::closeEvent(event);
}
