/*
 * Shows the board's options as a read-only style summary: a two-column list of option names and
 * current values. The rows come from options::BuildOutlineRows; the page itself only lays out the
 * list, sets its titles and refills it.
 */
#include "app/OptionsOutlineDlg.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/logic/OptionsModel.h"
#include "controls/UiText.h"
#include "engine/Language.h"

namespace {
using ui::Text;
}  // namespace

COptionsOutlineDlg::COptionsOutlineDlg(CBoard* board, QWidget* parent) : COptionPage(board, parent) {
  auto* layout = new QVBoxLayout(this);
  m_pGroup = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  m_pList = new QTreeWidget(m_pGroup);
  m_pList->setColumnCount(2);
  m_pList->setRootIsDecorated(false);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pList->setUniformRowHeights(true);
  m_pList->setMinimumSize(360, 300);
  groupLayout->addWidget(m_pList);
  layout->addWidget(m_pGroup);
  LocalizeControls();
}

void COptionsOutlineDlg::LocalizeControls() {
  m_pGroup->setTitle(Text(str::kOptionsOutline, kModePadded));
  m_pList->setHeaderLabels({Text(str::kOption, kModePadded), Text(str::kCurrentValue, kModePadded)});
}

// Rebuilds the whole list from the board, which must not be null. Clearing deletes the old items,
// and the tree takes ownership of the new ones.
void COptionsOutlineDlg::FillOptionsList() {
  m_pList->clear();
  QList<QTreeWidgetItem*> items;
  for (const options::OutlineRow& row : options::BuildOutlineRows(*m_pBoard))
    items.append(new QTreeWidgetItem({QString::fromStdString(row.label), QString::fromStdString(row.value)}));
  m_pList->addTopLevelItems(items);
  // Column widths are fitted after the rows are in, since they depend on the contents.
  m_pList->resizeColumnToContents(0);
  m_pList->resizeColumnToContents(1);
}
