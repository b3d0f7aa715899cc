/*
 * Builds one page from its entry in the layout table and later writes a hint's values into it. The
 * constructor creates only the controls the entry asks for and leaves the pointers of the others
 * null, so LocalizeControls and FillControls test those pointers instead of asking which page they
 * are on. Both can run any number of times, because they change texts and list rows but never the
 * set of controls. All widgets belong to the page through Qt's parent links; the vectors and
 * pointers here only refer to them.
 */
#include "panels/TechDetailPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/UiText.h"
#include "engine/Language.h"

namespace {

using ui::Text;

// Its size sets the column count of the chain list, and each chain row brings three texts in this
// same order.
const std::vector<unsigned> kChainColumns = {str::kIndex, str::kRow, str::kColumn};
constexpr int kColumnWidth = 50;

}  // namespace

// Controls are added from top to bottom in the order they appear on the page, so moving a block
// moves it on the screen.
CTechDetailPage::CTechDetailPage(HintPage page, QWidget* parent) : QWidget(parent), m_page(page) {
  const HintPageLayout& layout = GetHintPageLayout(page);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  m_pLocation = new QLabel(this);
  box->addWidget(m_pLocation);

  if (layout.hasChain) {
    m_pChain = MakeList(static_cast<int>(kChainColumns.size()), this);
    m_pChain->setFixedHeight(150);
    box->addWidget(m_pChain);
    auto* line = new QHBoxLayout;
    m_pChainLengthLabel = new QLabel(this);
    m_pChainLength = MakeEdit(this);
    line->addWidget(m_pChainLengthLabel, 1);
    line->addWidget(m_pChainLength);
    box->addLayout(line);
  }

  auto* cells = new QGridLayout;
  // Each location cell is one grid line: row label, row edit, column label, column edit. The chain
  // pages have no location cells, which leaves the grid empty.
  for (int i = 0; i < layout.locationCells; ++i) {
    m_rowLabels.push_back(new QLabel(this));
    m_columnLabels.push_back(new QLabel(this));
    m_rowEdits.push_back(MakeEdit(this));
    m_columnEdits.push_back(MakeEdit(this));
    cells->addWidget(m_rowLabels.back(), i, 0, Qt::AlignRight);
    cells->addWidget(m_rowEdits.back(), i, 1);
    cells->addWidget(m_columnLabels.back(), i, 2, Qt::AlignRight);
    cells->addWidget(m_columnEdits.back(), i, 3);
  }
  // Only the label columns stretch, so the fixed-width edits line up below one another.
  cells->setColumnStretch(0, 1);
  cells->setColumnStretch(2, 1);
  box->addLayout(cells);

  for (const HintCandidateLine& candidate : layout.candidateLines) {
    auto* line = new QHBoxLayout;
    m_candidateLabels.push_back(new QLabel(this));
    line->addWidget(m_candidateLabels.back(), 1);
    std::vector<QLineEdit*> edits;
    for (int k = 0; k < candidate.edits; ++k) {
      // The joining word goes before the second edit only, as in the hidden pair's edit, "and",
      // edit. Its label is not kept in m_candidateLabels, so LocalizeControls leaves it as it is.
      if (k == 1 && candidate.between) line->addWidget(new QLabel(QString::fromLatin1(candidate.between), this));
      edits.push_back(MakeEdit(this));
      line->addWidget(edits.back());
    }
    // One entry per candidate line, in table order; labels, edits and the content's candidates are
    // all matched by this index.
    m_candidateEdits.push_back(edits);
    box->addLayout(line);
  }

  if (layout.hasCount) {
    auto* line = new QHBoxLayout;
    m_pCountLabel = new QLabel(this);
    m_pCount = MakeEdit(this);
    line->addWidget(m_pCountLabel, 1);
    line->addWidget(m_pCount);
    box->addLayout(line);
  }
  if (!layout.columns.empty()) {
    m_pListCaption = new QLabel(this);
    box->addWidget(m_pListCaption);
    m_pCells = MakeList(static_cast<int>(layout.columns.size()), this);
    // The list takes all spare height. A page without one gets a spacer instead, which holds its
    // controls at the top.
    box->addWidget(m_pCells, 1);
  } else {
    box->addStretch(1);
  }
  // Captions wrap rather than widen the page: a long translation would otherwise push the pane,
  // and the board beside it, to another width at every hint of that page.
  for (QLabel* label : findChildren<QLabel*>()) label->setWordWrap(true);
  // Runs after all controls exist, since it captions whatever has been created.
  LocalizeControls();
}

CTechDetailPage::~CTechDetailPage() = default;

QLineEdit* CTechDetailPage::MakeEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setFixedWidth(40);
  edit->setAlignment(Qt::AlignCenter);
  return edit;
}

QTableWidget* CTechDetailPage::MakeList(int columns, QWidget* parent) {
  auto* list = new QTableWidget(0, columns, parent);
  list->verticalHeader()->hide();
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setShowGrid(false);
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  // Columns keep the width of their caption and contents; a stretched last column was squeezed
  // below its caption when the page was narrower than the list, with no scroll bar to reach it.
  list->horizontalHeader()->setStretchLastSection(false);
  return list;
}

// Ids are matched to columns by position. A null list is allowed, so callers needn't know whether
// the page has one.
void CTechDetailPage::Caption(QTableWidget* list, const std::vector<unsigned>& ids) {
  if (!list) return;
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    QTableWidgetItem* header = list->horizontalHeaderItem(i);
    // A header item is null until the first captioning creates it; later calls change its text
    // only, and the table owns it.
    if (!header) {
      header = new QTableWidgetItem;
      list->setHorizontalHeaderItem(i, header);
    }
    header->setText(Text(ids[static_cast<std::size_t>(i)], kModePlain));
  }
}

void CTechDetailPage::LocalizeControls() {
  const HintPageLayout& layout = GetHintPageLayout(m_page);
  m_pLocation->setText(Text(layout.locationLabelId, kModeColon));
  for (QLabel* label : m_rowLabels) label->setText(Text(str::kRow, kModeColon));
  for (QLabel* label : m_columnLabels) label->setText(Text(str::kColumn, kModeColon));
  // The constructor made one label per candidate line of this same layout, so the index fits both.
  for (std::size_t i = 0; i < m_candidateLabels.size(); ++i)
    m_candidateLabels[i]->setText(Text(layout.candidateLines[i].labelId, kModeColon));
  if (m_pCountLabel) m_pCountLabel->setText(Text(str::kNumberOfCellsUpdated, kModeColon));
  if (m_pListCaption) m_pListCaption->setText(Text(str::kCellsUpdated, kModeColon));
  if (m_pChainLengthLabel) m_pChainLengthLabel->setText(Text(layout.chainLengthLabelId, kModeColon));
  Caption(m_pCells, layout.columns);
  Caption(m_pChain, kChainColumns);
}

void CTechDetailPage::FillList(QTableWidget* list, const std::vector<std::vector<std::string>>& rows) {
  if (!list) return;
  // Going through zero rows deletes the old items, so a shorter new row can't keep texts from an
  // earlier hint.
  list->setRowCount(0);
  list->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    // Texts beyond the last column are dropped, and a short row leaves its remaining cells empty.
    for (int c = 0; c < static_cast<int>(row.size()) && c < list->columnCount(); ++c)
      list->setItem(r, c, new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)])));
  }
  // Measured only now, because the widths depend on the new texts as well as on the captions.
  list->resizeColumnsToContents();
  list->resizeRowsToContents();
}

// The loops run over the edits, not the content: surplus values are ignored, and an edit without a
// value is blanked so that nothing from the previous hint remains.
void CTechDetailPage::FillControls(const HintPageContent& content) {
  for (std::size_t i = 0; i < m_rowEdits.size(); ++i) {
    const bool known = i < content.cells.size();
    // Each cell holds the row first and then the column, both already counted from 1.
    m_rowEdits[i]->setText(known ? QString::number(content.cells[i][0]) : QString());
    m_columnEdits[i]->setText(known ? QString::number(content.cells[i][1]) : QString());
  }
  for (std::size_t line = 0; line < m_candidateEdits.size(); ++line) {
    for (std::size_t k = 0; k < m_candidateEdits[line].size(); ++k) {
      const bool known = line < content.candidates.size() && k < content.candidates[line].size();
      m_candidateEdits[line][k]->setText(known ? QString::fromStdString(content.candidates[line][k]) : QString());
    }
  }
  if (m_pCount) m_pCount->setText(QString::number(content.count));
  if (m_pChainLength) m_pChainLength->setText(QString::number(content.chainLength));
  // A page without the list in question passes null here, and FillList returns at once.
  FillList(m_pCells, content.rows);
  FillList(m_pChain, content.chainRows);
}
