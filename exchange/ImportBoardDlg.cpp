#include "exchange/ImportBoardDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "controls/Clipboard.h"
#include "controls/FontListBox.h"
#include "controls/Icons.h"
#include "controls/LogViewerDlg.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileReader.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"
#include "exchange/logic/BatchRun.h"

namespace {

// The file dialog's filters. Linux names are case-sensitive, so each pattern comes in both cases.
constexpr const char* kFileFilter =
    "Sudoku Files (.txt .msk .sdk .sol .spf .ss) (*.txt *.msk *.sdk *.sol *.spf *.ss *.TXT *.MSK *.SDK *.SOL *.SPF "
    "*.SS);;Text Files (.txt) (*.txt *.TXT)";

// With a fixed-pitch face, characters at the same position in different rows stand below each
// other.
constexpr const char* kListFace = "Courier New";
constexpr int kListFontSize = 12;
// The window repaints at most this often during a batch, however small the boards.
constexpr int kPumpIntervalMs = 30;

using ui::Text;

QLineEdit* MakeReadOnlyEdit(QWidget* parent) {
  // The ui:: prefix is needed: without it the call would find this function and recurse without
  // end.
  auto* edit = ui::MakeReadOnlyEdit(parent);
  edit->setMaximumWidth(90);
  return edit;
}

}  // namespace

// Builds the widgets, layouts and connections only. The texts wait for OnInitDialog, because the
// title depends on m_nSource, which the caller sets after construction.
CImportBoardDlg::CImportBoardDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pSelectionGroup = new QGroupBox(body);
  m_pCountLabel = new QLabel(m_pSelectionGroup);
  m_pIndexLabel = new QLabel(m_pSelectionGroup);
  m_pSelectedLabel = new QLabel(m_pSelectionGroup);
  m_pCount = MakeReadOnlyEdit(m_pSelectionGroup);
  m_pIndex = MakeReadOnlyEdit(m_pSelectionGroup);
  m_pSelected = MakeReadOnlyEdit(m_pSelectionGroup);
  m_pBrowse = CShadeButton::MakeWithIcon(m_pSelectionGroup, kIconBrowse, true);
  m_pRefused = new QLabel(m_pSelectionGroup);
  m_pRefused->setWordWrap(true);
  // Takes no room until LoadBoardText has refusals to show.
  m_pRefused->hide();
  m_pList = new CFontListBox(m_pSelectionGroup);
  // A click toggles a row, as in a multiple-selection list box.
  m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
  // 9x9 and 16x16 rows mix in one file: the widest row, wherever it stands, sets the scroll range.
  m_pList->setUniformItemSizes(false);
  m_pList->setMinimumSize(640, 240);

  auto* selection = new QGridLayout(m_pSelectionGroup);
  selection->addWidget(m_pCountLabel, 0, 0);
  selection->addWidget(m_pCount, 0, 1);
  selection->addWidget(m_pIndexLabel, 0, 2);
  selection->addWidget(m_pIndex, 0, 3);
  selection->addWidget(m_pSelectedLabel, 0, 4);
  selection->addWidget(m_pSelected, 0, 5);
  selection->setColumnStretch(6, 1);
  selection->addWidget(m_pBrowse, 0, 7);
  selection->addWidget(m_pRefused, 1, 0, 1, 8);
  selection->addWidget(m_pList, 2, 0, 1, 8);

  m_pSingleGroup = new QGroupBox(body);
  m_pImport = CShadeButton::MakeWithIcon(m_pSingleGroup, kIconImport, true);
  // Enter in the list imports the chosen board; without the default, Browse (the first button) took Enter
  // and opened the file dialog again. While Import is disabled Enter does nothing.
  m_pImport->setDefault(true);
  auto* single = new QHBoxLayout(m_pSingleGroup);
  single->addWidget(m_pImport);
  single->addStretch(1);

  m_pBatchGroup = new QGroupBox(body);
  m_pBatch = CShadeButton::MakeWithIcon(m_pBatchGroup, kIconBatch, true);
  m_pViewResults = CShadeButton::MakeWithIcon(m_pBatchGroup, kIconViewAttributes, true);
  m_pProgress = new QProgressBar(m_pBatchGroup);
  m_pProgress->setTextVisible(false);
  auto* batch = new QHBoxLayout(m_pBatchGroup);
  batch->addWidget(m_pBatch);
  batch->addWidget(m_pViewResults);
  batch->addWidget(m_pProgress, 1);
  batch->addStretch(0);

  m_pSelectAll = CShadeButton::MakeWithIcon(body, kIconSelectAll, true);
  m_pUnselectAll = CShadeButton::MakeWithIcon(body, kIconUnselectAll, true);
  m_pCancel = CShadeButton::MakeWithIcon(body, kIconCancel, true);

  auto* groups = new QHBoxLayout;
  groups->addWidget(m_pSingleGroup);
  groups->addWidget(m_pBatchGroup, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_pSelectAll);
  bottom->addWidget(m_pUnselectAll);
  bottom->addStretch(1);
  bottom->addWidget(m_pCancel);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(m_pSelectionGroup, 1);
  layout->addLayout(groups);
  layout->addLayout(bottom);

  connect(m_pBrowse, &QPushButton::clicked, this, &CImportBoardDlg::OnBrowse);
  // Functions here that change the list themselves block this signal, and OnSelChange is then
  // called once by hand.
  connect(m_pList, &QListWidget::itemSelectionChanged, this, &CImportBoardDlg::OnSelChange);
  connect(m_pImport, &QPushButton::clicked, this, &CImportBoardDlg::OnImportSelectedBoard);
  connect(m_pBatch, &QPushButton::clicked, this, &CImportBoardDlg::OnBatchProcessing);
  connect(m_pViewResults, &QPushButton::clicked, this, &CImportBoardDlg::OnViewResults);
  connect(m_pSelectAll, &QPushButton::clicked, this, &CImportBoardDlg::OnSelectAll);
  connect(m_pUnselectAll, &QPushButton::clicked, this, &CImportBoardDlg::OnUnselectAll);
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

  m_chooseFile = [](QWidget* owner) {
    // The patterns stay out of sight: the filter names list the extensions already.
    return QFileDialog::getOpenFileName(owner, QString(), QString(), QString::fromLatin1(kFileFilter), nullptr,
                                        QFileDialog::HideNameFilterDetails);
  };
  m_readClipboard = [](std::string& text) { return GetTextFromClipboard(text); };
  m_showResults = [this](const std::string& path) {
    CLogViewerDlg viewer(this);
    viewer.m_strFilePath = path;
    viewer.exec();
  };
}

CImportBoardDlg::~CImportBoardDlg() = default;

// The dialog lives for this one call and borrows board and solver. The result is true only after
// accept(), so a batch run followed by Cancel returns false.
bool CImportBoardDlg::Run(QWidget* parent, CBoard& board, CBoardSolver& solver, const std::string& drive,
                          const std::string& dir, int source, int assignmentType) {
  CImportBoardDlg dialog(parent);
  dialog.m_pBoard = &board;
  dialog.m_pBoardSolver = &solver;
  dialog.m_nSource = source;
  dialog.m_strDrive = drive;
  dialog.m_strDirectory = dir;
  dialog.m_nWordokuAssignmentType = assignmentType;
  return dialog.exec() == QDialog::Accepted;
}

bool CImportBoardDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  // The texts go first so that each shade is made for the size its text gives the button.
  LocalizeControls();
  CShadeButton::ShadeWithIcons(
      {m_pBrowse, m_pImport, m_pBatch, m_pViewResults, m_pUnselectAll, m_pSelectAll, m_pCancel});
  m_pList->SetTextFont(kListFontSize, false, false, false, false, QString::fromLatin1(kListFace));
  m_pImport->setEnabled(false);
  m_pBatch->setEnabled(false);
  m_pViewResults->setEnabled(false);
  // The list is still empty here, so the range becomes 0 to 1. A range of 0 to 0 would make Qt
  // show a busy indicator instead.
  m_pProgress->setRange(0, std::max(1, BoardCount()));
  m_pProgress->setValue(0);
  m_pProgress->hide();
  m_pCount->clear();
  m_pIndex->clear();
  m_pSelected->clear();
  // Browsing waits 100 ms so that this function can return and the window can appear first.
  // startTimer gives 0 when it cannot start a timer; browsing then begins at once.
  m_nTimerId = startTimer(kStartDelayMs);
  if (m_nTimerId == 0) OnBrowse();
  return true;
}

void CImportBoardDlg::LocalizeControls() {
  SetBannerTitle(
      Text(m_nSource == kSourceClipboard ? str::kImportBoardDataFromClipboard : str::kImportBoardDataFromTextFile));
  setWindowTitle(
      Text(m_nSource == kSourceClipboard ? str::kImportBoardDataFromClipboard : str::kImportBoardDataFromTextFile));
  m_pSelectionGroup->setTitle(Text(str::kBoardSelection, kModePadded));
  m_pSingleGroup->setTitle(Text(str::kSingleFileSelection, kModePadded));
  m_pBatchGroup->setTitle(Text(str::kMultipleFileSelectionBatchProcessing, kModePadded));
  m_pCountLabel->setText(Text(str::kNumberOfBoards, kModeColon));
  m_pIndexLabel->setText(Text(str::kIndexOfSelectedBoard, kModeColon));
  m_pSelectedLabel->setText(Text(str::kNumberOfSelectedBoards, kModeColon));
  m_pBrowse->setText(Text(str::kBrowse));
  m_pImport->setText(Text(str::kImportBoard));
  m_pBatch->setText(Text(str::kStartBatchProcessing));
  m_pViewResults->setText(Text(str::kViewResults));
  m_pSelectAll->setText(Text(str::kSelectAll));
  m_pUnselectAll->setText(Text(str::kUnselectAll));
  m_pCancel->setText(Text(str::kCancel));
}

void CImportBoardDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_nTimerId) {
    CBannerDialog::timerEvent(event);
    return;
  }
  // A QObject timer repeats until it is killed. It has to stop before OnBrowse, whose file dialog
  // runs an event loop of its own in which the timer would fire again and open a second one.
  killTimer(m_nTimerId);
  m_nTimerId = 0;
  OnBrowse();
}

// Joins drive, directory and name, adding a slash only where one is missing. An empty drive, the
// directory "/data" and the name "a.txt" give "/data/a.txt", and so does "/data/". With drive and
// directory both empty the bare name is returned, which is relative to the working directory.
std::string CImportBoardDlg::ProgramFile(const char* name) const {
  std::string path = m_strDrive + m_strDirectory;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

std::string CImportBoardDlg::BatchFilePath() const { return ProgramFile(CBatchRun::kFileName); }

void CImportBoardDlg::OnBrowse() {
  if (m_bBatchRunning) return;
  if (m_nSource == kSourceClipboard) {
    std::string text;
    if (!m_readClipboard || !m_readClipboard(text)) {
      EngineHost().MessageBox(
          "Internal Error in CImportBoardDlg::CreateBoardFileFromClipboard ... Please Contact Harlox ..", MB_OK);
      return;
    }
    // Text beyond the bound of a file is refused as a file would be, before it is copied or scanned.
    const FileReader::ReadCheck size = FileReader::CheckSize(text.size(), CImportScanner::kMaxTextBytes);
    if (size != FileReader::ReadCheck::kOk) {
      EngineHost().MessageBox(FormatText(str::kTheClipboardTextCouldNotBeRead,
                                         {FileReader::ReadCheckText(size, CImportScanner::kMaxTextBytes)}),
                              MB_OK | MB_ICONWARNING);
      return;
    }
    CreateBoardFileFromClipboard(ProgramFile(kClipboardFile), text);
    LoadBoardText(text);
    return;
  }
  const QString path = m_chooseFile ? m_chooseFile(this) : QString();
  if (path.isEmpty()) {
    // Only the first choice ends the dialog: a list already shown stays.
    if (m_boards.empty()) reject();
    return;
  }
  LoadBoardFile(path.toStdString());
}

bool CImportBoardDlg::CreateBoardFileFromClipboard(const std::string& path, const std::string& text) {
  std::string error;
  if (FileSystem::WriteFileAtomically(path, text, &error)) return true;
  // The boards come from the text itself, so the import goes on; the user learns that the copy is
  // not there.
  EngineHost().MessageBox(FileSystem::WriteFailedText(path, error), MB_OK | MB_ICONWARNING);
  return false;
}

bool CImportBoardDlg::LoadBoardFile(const std::string& path) {
  std::string text;
  const FileReader::ReadCheck read = FileReader::ReadFile(path, text, CImportScanner::kMaxTextBytes);
  if (read != FileReader::ReadCheck::kOk) {
    EngineHost().MessageBox(LoadText(str::kUnableToReadSudokuFile) + "\n" +
                                FileReader::ReadFailedText(path, read, CImportScanner::kMaxTextBytes),
                            MB_OK);
    EngineHost().MessageBox(LoadText(str::kUnableToGetBoardData), MB_OK);
    return false;
  }
  return LoadBoardText(text);
}

bool CImportBoardDlg::LoadBoardText(const std::string& text) {
  CImportScan scan = CImportScanner::ScanText(text);
  const std::string note = scan.NoteText();
  if (scan.boards.empty()) {
    EngineHost().MessageBox(
        note.empty() ? LoadText(str::kUnableToGetBoardData) : LoadText(str::kUnableToGetBoardData) + "\n" + note,
        MB_OK);
    return false;
  }
  m_boards = std::move(scan.boards);
  m_pRefused->setText(QString::fromStdString(note));
  m_pRefused->setVisible(!note.empty());
  FillList();
  // The new list has no selection; the buttons and the edits say so.
  OnSelChange();
  return true;
}

void CImportBoardDlg::FillList() {
  // Keeps OnSelChange from running while the old rows are being removed and the list does not
  // match m_boards yet.
  const QSignalBlocker quiet(m_pList);
  m_pList->clear();
  for (const CImportedBoard& board : m_boards) m_pList->addItem(QString::fromStdString(board.ListRow()));
  m_pCount->setText(QString::number(BoardCount()));
}

// Walks the list from top to bottom, so the indexes come out in ascending order whatever the order
// of the clicks: clicking row 4 and then row 1 gives {1, 4}.
std::vector<int> CImportBoardDlg::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < m_pList->count(); ++row)
    if (m_pList->item(row)->isSelected()) rows.push_back(row);
  return rows;
}

// Derives the buttons and number fields from the selection. One row enables Import and shows its
// index, counted from 0; two or more enable the batch and clear the index; none disables both.
// Rows {2, 5}, for example, show the count 2 and no index. While a batch runs both buttons stay
// off whatever is selected.
void CImportBoardDlg::OnSelChange() {
  const std::vector<int> rows = SelectedRows();
  const auto n = static_cast<int>(rows.size());
  m_pImport->setEnabled(n == 1 && !m_bBatchRunning);
  m_pBatch->setEnabled(n >= 2 && !m_bBatchRunning);
  m_pSelected->setText(QString::number(n));
  if (n == 1)
    m_pIndex->setText(QString::number(rows.front()));
  else
    m_pIndex->clear();
}

void CImportBoardDlg::OnSelectAll() {
  {
    // The inner block ends the signal blocking before OnSelChange runs, so the whole change is
    // handled by one call.
    const QSignalBlocker quiet(m_pList);
    m_pList->selectAll();
  }
  OnSelChange();
  // Matters when the list has a single row: OnSelChange has then just written its index, and
  // Select All leaves the field empty even so.
  m_pIndex->clear();
}

void CImportBoardDlg::OnUnselectAll() {
  {
    const QSignalBlocker quiet(m_pList);
    m_pList->clearSelection();
  }
  OnSelChange();
}

void CImportBoardDlg::OnImportSelectedBoard() {
  const std::vector<int> rows = SelectedRows();
  // The code below needs a selected row for rows.front() and a board to copy into. If either is
  // lacking, the dialog ends as Cancel and Run returns false.
  if (rows.empty() || !m_pBoard) {
    EngineHost().MessageBox(LoadText(str::kErrorSelectingTheBoardEndOfJob), MB_OK);
    reject();
    return;
  }
  // The board goes through a board of its own, as every imported board would be one. Every copy
  // also carries the general fields (zoom, scroll, highlight ...): the scratch board first takes the
  // main board's own, so the copy back changes the board's data and keeps the user's view choices.
  auto imported = std::make_unique<CBoard>();
  m_boards[static_cast<std::size_t>(rows.front())].FillBoard(*imported, m_nWordokuAssignmentType);
  imported->CopyFrom(*m_pBoard, kSectionPrint);
  m_pBoard->CopyFrom(*imported, kSectionBoard);
  accept();
}

// The flag has to change before the controls do, because OnSelChange reads it. When the run ends,
// OnSelChange enables Import or the batch again according to the selection, which the disabled
// list has kept.
void CImportBoardDlg::SetBatchRunning(bool running) {
  m_bBatchRunning = running;
  for (QWidget* control :
       std::initializer_list<QWidget*>{m_pBrowse, m_pList, m_pViewResults, m_pSelectAll, m_pUnselectAll, m_pCancel})
    control->setEnabled(!running);
  if (running) {
    m_pImport->setEnabled(false);
    m_pBatch->setEnabled(false);
  } else {
    OnSelChange();
  }
}

void CImportBoardDlg::OnBatchProcessing() {
  const std::vector<int> rows = SelectedRows();
  if (rows.size() < 2 || m_bBatchRunning) return;
  std::vector<const CImportedBoard*> boards;
  boards.reserve(rows.size());
  for (int row : rows) boards.push_back(&m_boards[static_cast<std::size_t>(row)]);

  CTechHierarchy hierarchy;
  if (m_pBoardSolver) hierarchy = m_pBoardSolver->m_activeHierarchy;
  auto run = std::make_unique<CBatchRun>(hierarchy);
  if (m_batchTicks) run->SetTickSource(m_batchTicks);

  SetBatchRunning(true);
  m_pProgress->setRange(0, static_cast<int>(boards.size()));
  m_pProgress->setValue(0);
  m_pProgress->show();
  // The boards are solved on worker threads; this thread writes the report and keeps the window
  // alive meanwhile.
  QElapsedTimer sincePump;
  sincePump.start();
  run->SetIdle([&] {
    if (sincePump.elapsed() >= kPumpIntervalMs) {
      QCoreApplication::processEvents();
      sincePump.restart();
    }
  });
  std::string error;
  const bool written = run->Run(
      boards, BatchFilePath(), [&](int k) { m_pProgress->setValue(k); }, &error);
  m_pProgress->hide();
  SetBatchRunning(false);
  // A failed run must not offer the previous run's file as its result.
  m_pViewResults->setEnabled(written);
  if (!written) EngineHost().MessageBox(error, MB_OK | MB_ICONERROR);
}

void CImportBoardDlg::OnViewResults() {
  if (m_showResults) m_showResults(BatchFilePath());
}

// accept() and reject() of a QDialog both end here, so one check covers Import, Cancel and Escape.
void CImportBoardDlg::done(int result) {
  // The run works on this dialog's boards: the window stays until it has ended.
  if (m_bBatchRunning) return;
  // A start timer that is still pending would otherwise open the file dialog after this window has
  // closed.
  if (m_nTimerId != 0) {
    killTimer(m_nTimerId);
    m_nTimerId = 0;
  }
  CBannerDialog::done(result);
}

// A close request can arrive through processEvents in the middle of a batch. Ignoring it keeps the
// window, and the boards the run is reading, in place until the run has ended.
void CImportBoardDlg::closeEvent(QCloseEvent* event) {
  if (m_bBatchRunning) {
    event->ignore();
    return;
  }
  CBannerDialog::closeEvent(event);
}
