/*
 * Shows the solver's last logical solve in two lists, technique counts and logged steps, and lets
 * the user store it as a text file. The constructor builds the widgets and captions them, but rows
 * appear only when Update runs, which needs both the solver and the board to be set. Update clears
 * both lists, then either fills them from the solver's statistics or puts a single no-data row in
 * each. Counting, ordering and wording are left to CStatsReport and the file to CSolveLogWriter,
 * so the pane holds no solve data of its own.
 */
#include "panels/SolveLogPane.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "controls/DialogKeys.h"
#include "controls/LogViewerDlg.h"
#include "controls/UiText.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "panels/logic/SolveLogWriter.h"
#include "panels/logic/StatsReport.h"

namespace {

// Put on the widgets as the dynamic property "controlId", so a control can be told by number as
// well as by member pointer.
enum SolveLogPaneControl : int {
  kIdStatistics = 1047,
  kIdStatisticsGroup = 1051,
  kIdStepLogGroup = 1048,
  kIdStepLog = 1049,
  kIdStoreLog = 1125,
};

// Shared by both lists. The fill methods write columns 0 to 2 by literal index, so a change here
// needs new caption ids and new setText calls as well.
constexpr int kColumns = 3;
constexpr std::array<unsigned, kColumns> kStatisticsColumns = {str::kIndex, str::kTechnique, str::kNumberOfCalls};
constexpr std::array<unsigned, kColumns> kStepLogColumns = {str::kIndex, str::kTechnique, str::kDescription_20430};

using ui::Qs;
using ui::Text;

// Starts with no columns at all: CaptionColumns takes that as the sign that the columns and their
// first widths are still to be made.
QTreeWidget* MakeList(QWidget* parent, int controlId) {
  auto* list = new QTreeWidget(parent);
  list->setProperty("controlId", controlId);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setColumnCount(0);
  return list;
}

// The columns are made on the first call only; later calls just recaption them.
void CaptionColumns(QTreeWidget* list, const std::array<unsigned, kColumns>& captions) {
  // Widths are set in this branch only, so a change of language keeps the widths the columns have
  // by then.
  if (list->columnCount() != kColumns) {
    list->setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c) list->setColumnWidth(c, CSolveLogPane::kInitialColumnWidth);
  }
  QStringList labels;
  for (unsigned id : captions) labels << Text(id);
  list->setHeaderLabels(labels);
}

}  // namespace

CSolveLogPane::CSolveLogPane(QWidget* parent) : QWidget(parent) {
  setProperty("templateId", kTemplateId);
  m_pStatisticsGroup = new QGroupBox(this);
  m_pStatisticsGroup->setProperty("controlId", kIdStatisticsGroup);
  m_pStatistics = MakeList(m_pStatisticsGroup, kIdStatistics);
  (new QVBoxLayout(m_pStatisticsGroup))->addWidget(m_pStatistics);

  m_pStepLogGroup = new QGroupBox(this);
  m_pStepLogGroup->setProperty("controlId", kIdStepLogGroup);
  m_pStepLog = MakeList(m_pStepLogGroup, kIdStepLog);
  (new QVBoxLayout(m_pStepLogGroup))->addWidget(m_pStepLog);

  m_pStoreLog = new QPushButton(this);
  m_pStoreLog->setProperty("controlId", kIdStoreLog);
  connect(m_pStoreLog, &QPushButton::clicked, this, &CSolveLogPane::OnStoreLog);

  // The statistics keep their height; the step log takes every gain; the button stays at the
  // bottom right.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pStatisticsGroup, 0);
  layout->addWidget(m_pStepLogGroup, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_pStoreLog);
  layout->addLayout(buttons);

  // Comes last because it uses both groups, both lists and the button. It also gives the lists
  // their columns.
  Localize();
}

CSolveLogPane::~CSolveLogPane() = default;

QString CSolveLogPane::TabText() { return Text(str::kResolution); }

// Changes titles, button and headers only. Rows already in the lists keep their old texts until
// the next Update.
void CSolveLogPane::Localize() {
  m_pStatisticsGroup->setTitle(Text(str::kBoardSolvingStatistics, kModePadded));
  m_pStepLogGroup->setTitle(Text(str::kBoardSolvingLog, kModePadded));
  m_pStoreLog->setText(Text(str::kStoreLog));
  CaptionColumns(m_pStatistics, kStatisticsColumns);
  CaptionColumns(m_pStepLog, kStepLogColumns);
}

void CSolveLogPane::Update() {
  // Clearing removes the rows but keeps the headers. It has to come first, since both fill methods
  // add to what is there.
  m_pStatistics->clear();
  m_pStepLog->clear();
  // The pointers are tested before the statistics are read, and the two fill methods rely on this
  // test: they use m_pSolver without one of their own.
  if (m_pSolver != nullptr && m_pBoard != nullptr && CStatsReport::LoggedSteps(m_pSolver->m_stats) > 0) {
    FillStatistics();
    FillStepLog();
    // Dropped only after both lists have been filled; an Update that finds nothing to show leaves
    // the flag alone.
    m_pSolver->m_stats.m_bValid = 0;
    return;
  }
  ShowNoData(m_pStatistics);
  ShowNoData(m_pStepLog);
}

void CSolveLogPane::FillStatistics() {
  int row = 0;
  // The row advances only by what was really added: counts of 5, 0 and 2 give rows numbered 1 and
  // 2, with no gap for the unused technique.
  for (int id : CStatsReport::StatisticsOrder()) row += AddStatisticsRow(row, id, m_pSolver->m_stats.CountOf(id));
  SizeColumns(m_pStatistics);
}

// Returns how many rows it added, 0 or 1. The id indexes the solver's name table unchecked, so it
// must be a valid technique id.
int CSolveLogPane::AddStatisticsRow(int row, int techniqueId, int count) {
  if (count == 0) return 0;
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::number(row + 1));
  item->setText(1, Qs(m_pSolver->m_strTechNames[techniqueId]));
  item->setText(2, QString::number(count));
  m_pStatistics->insertTopLevelItem(row, item);
  return 1;
}

void CSolveLogPane::FillStepLog() {
  // Without a board view the list stays empty: no steps, and no no-data row either.
  if (!m_bHasBoardView) return;
  const CSolveStats& stats = m_pSolver->m_stats;
  for (int i = 0; i < CStatsReport::LoggedSteps(stats); ++i) {
    const QString number = QString::number(i + 1);
    std::string name =
        CStatsReport::HierarchyName(m_pSolver->m_activeHierarchy, CStatsReport::StepTechniqueId(stats, i));
    // A step whose technique is not in the active hierarchy goes by its number. Step 7 then shows
    // "7" as its name, and again as its description if it has no sentence.
    if (name.empty()) name = number.toStdString();
    auto* item = new QTreeWidgetItem(m_pStepLog);
    item->setText(0, number);
    item->setText(1, Qs(name));
    item->setText(2, Qs(DescribeStep(stats, i, name)));
  }
  SizeColumns(m_pStepLog);
}

void CSolveLogPane::ShowNoData(QTreeWidget* list) {
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, Text(str::kThereIsNoDataToShow));
  list->resizeColumnToContents(0);
}

void CSolveLogPane::SizeColumns(QTreeWidget* list) {
  for (int c = 0; c < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

// Tests the board itself because it can be called without going through Update.
std::string CSolveLogPane::DescribeStep(const CSolveStats& stats, int step, const std::string& fallback) const {
  return m_pBoard != nullptr ? CStatsReport::DescribeStep(stats, step, fallback, *m_pBoard) : fallback;
}

// The digits array needs room for N entries, as every digit may be set.
int CSolveLogPane::MaskToDigitList(unsigned mask, int* digits, int N) {
  return CStatsReport::MaskToDigitList(mask, digits, N);
}

// With no solver or board it returns false before anything is written or reported.
bool CSolveLogPane::WriteSolveLog() const {
  return m_pSolver != nullptr && m_pBoard != nullptr && CSolveLogWriter::WriteSolveLog(*m_pBoard, *m_pSolver);
}

std::string CSolveLogPane::SolveLogPath() { return CSolveLogWriter::SolveLogPath(); }

void CSolveLogPane::OnStoreLog() {
  CLogViewerDlg viewer(window());
  // Written before the viewer opens, so a warning about a failed write is answered first. The
  // result is not needed, as the viewer opens either way.
  WriteSolveLog();
  viewer.m_strFilePath = SolveLogPath();
  viewer.exec();
}

void CSolveLogPane::keyPressEvent(QKeyEvent* event) {
  if (!ui::KeepDialogKeys(event)) QWidget::keyPressEvent(event);
}
