/*
 * Shows board records as rows of text and reports a clicked row by its board name. Records pass
 * through BoardRecords::ListRows, which yields the texts, and Fill copies these into tree items.
 * The headings are set separately, so they can change language without a refill.
 */
#include "exchange/BoardListView.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "controls/UiText.h"
#include "engine/Language.h"
#include "exchange/logic/BoardDataFile.h"
#include "exchange/logic/BoardRecords.h"

namespace {

// The values are column positions, so their order must match the heading list in SetHeadings.
enum BoardListColumn : int { kColumnNumber, kColumnName, kColumnDescription, kColumnLevel, kColumnCount };

using ui::Qs;

}  // namespace

CBoardListView::CBoardListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setColumnCount(kColumnCount);
  // The signal's column argument is dropped: a click on any cell of the row reports the name.
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { emit boardClicked(item->text(kColumnName)); });
}

CBoardListView* CBoardListView::MakeInGroup(QGroupBox* group) {
  auto* list = new CBoardListView(group);
  list->setMinimumSize(520, 260);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(list);
  return list;
}

void CBoardListView::SetHeadings() {
  using namespace BoardRecords;
  setHeaderLabels({QStringLiteral(" Id "), Qs(LoadText(str::kBoardName, kModePadded)),
                   Qs(LoadText(str::kDescription, kModePadded)), Qs(LoadText(str::kDifficultyLevel, kModePadded))});
}

void CBoardListView::Fill(const std::vector<CBoardRecord>& records) {
  // Deletes the old items, so Fill can be repeated after a deletion; the selection goes with them.
  clear();
  for (const BoardRecords::ListRow& row : BoardRecords::ListRows(records)) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(kColumnNumber, Qs(row.number));
    item->setText(kColumnName, Qs(row.name));
    item->setText(kColumnDescription, Qs(row.description));
    item->setText(kColumnLevel, Qs(row.level));
  }
  for (int c = 0; c < kColumnCount; ++c) resizeColumnToContents(c);
}
