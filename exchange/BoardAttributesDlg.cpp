/*
 * Lists the attributes of one board in a two-column tree, label on the left and value on the
 * right. OnInitDialog sets the button and the texts and starts a short timer; when it fires,
 * FillAttributeList takes the rows from BoardRecords, fits the columns and lets the window grow.
 * The board is read at that moment and not in the constructor, so m_pBoard has to be set, and the
 * board still alive, by then.
 */
#include "exchange/BoardAttributesDlg.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/DialogLayout.h"
#include "controls/FontFaces.h"
#include "controls/Icons.h"
#include "controls/ScreenFit.h"
#include "controls/ShadeButton.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Language.h"
#include "exchange/logic/BoardRecords.h"

namespace {

constexpr int kStartDelayMs = 100;
constexpr int kInitialColumnWidth = 50;

using ui::Text;

}  // namespace

CBoardAttributesDlg::CBoardAttributesDlg(QWidget* parent) : CBannerDialog(kTemplateId, parent) {
  QWidget* body = GetBody();
  m_pGroup = new QGroupBox(body);
  m_pList = new QTreeWidget(m_pGroup);
  m_pList->setRootIsDecorated(false);
  // GrowToShowEveryRow measures row 0 and multiplies by the row count, which holds because the
  // rows share one height.
  m_pList->setUniformRowHeights(true);
  m_pList->setAllColumnsShowFocus(true);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pList->setColumnCount(2);
  m_pList->setColumnWidth(0, kInitialColumnWidth);
  m_pList->setColumnWidth(1, kInitialColumnWidth);
  // The rows of a 16 x 16 board are long: room for them without a scroll bar where it fits.
  m_pList->setMinimumSize(420, 420);
  auto* groupLayout = new QVBoxLayout(m_pGroup);
  groupLayout->addWidget(m_pList);

  m_pExit = new CShadeButton(body);
  ui::LayOutGroupAboveButtons(body, m_pGroup, nullptr, {m_pExit});
  connect(m_pExit, &QPushButton::clicked, this, &QDialog::accept);
}

bool CBoardAttributesDlg::OnInitDialog() {
  CBannerDialog::OnInitDialog();
  m_pExit->SetStandardShade();
  m_pExit->SetIconId(kIconOk);
  LocalizeControls();
  // The list is filled once the dialog is on screen.
  QTimer::singleShot(kStartDelayMs, this, [this] { FillAttributeList(); });
  return true;
}

void CBoardAttributesDlg::showEvent(QShowEvent* event) {
  CBannerDialog::showEvent(event);
  // A show event can come more than once; without the flag each one would push the dialog further
  // down and to the right.
  if (m_bMoved) return;
  m_bMoved = true;
  move(pos() + QPoint(kOffset, kOffset));
}

void CBoardAttributesDlg::LocalizeControls() {
  const QString title = Text(str::kViewBoardAttributes);
  SetBannerTitle(title);
  setWindowTitle(title);
  m_pGroup->setTitle(Text(str::kBoardAttributes, kModePadded));
  m_pList->setHeaderLabels({Text(str::kBoardAttributes), Text(str::kBoard)});
  m_pExit->setText(Text(str::kExit));
}

void CBoardAttributesDlg::AddTextRow(int row, const QString& label, const QString& value) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, label);
  item->setText(1, value);
  m_pList->insertTopLevelItem(row, item);
}

// Makes list and window taller by the same amount. With a header of 24, 29 rows of 18 and a frame
// of 1, needed is 24 + 522 + 2 = 548; a list 420 high lacks 128, but if the screen has 90 to
// spare, both grow by 90 and the list scrolls.
void CBoardAttributesDlg::GrowToShowEveryRow() {
  const int rows = m_pList->topLevelItemCount();
  if (rows == 0 || !isVisible()) return;
  const bool wide = m_pList->header()->length() > m_pList->viewport()->width();
  const int needed = m_pList->header()->height() + rows * m_pList->sizeHintForRow(0) + 2 * m_pList->frameWidth() +
                     (wide ? m_pList->horizontalScrollBar()->sizeHint().height() : 0);
  // A 16 x 16 board has 29 rows: the list grows for them as far as the screen allows.
  const QRect area = ScreenFit::NearestAvailableArea(frameGeometry());
  const int spare = area.height() - ScreenFit::kFrameAllowance.top() - ScreenFit::kFrameAllowance.bottom() - height();
  const int grow = std::min(needed - m_pList->height(), spare);
  if (grow <= 0) return;
  m_pList->setMinimumHeight(m_pList->height() + grow);
  setGeometry(ScreenFit::FitRect(QRect(geometry().topLeft(), QSize(width(), height() + grow)), area));
}

// Without a board the list ends up empty and m_bFilled is set all the same: the flag tells that
// the filling has run, not that there are rows.
bool CBoardAttributesDlg::FillAttributeList() {
  m_pList->clear();
  if (m_pBoard != nullptr) {
    int row = 0;
    for (const auto& [label, value] : BoardRecords::AttributeRows(*m_pBoard))
      AddTextRow(row++, QString::fromStdString(label), QString::fromStdString(value));
  }
  // The board rows are read in a fixed-pitch face, so that the columns of the grid line up.
  const QFont mono = MakeFaceFont(QStringLiteral("Courier New"));
  for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = m_pList->topLevelItem(i);
    if (item->text(0) == QStringLiteral("Board Data") || item->text(0) == QStringLiteral("  ")) item->setFont(1, mono);
  }
  // The widths are fitted after the fonts are set, so that the fixed-pitch text is measured in its
  // own face, and before the growing, which compares the header length with the viewport to allow
  // for a horizontal scroll bar.
  m_pList->resizeColumnToContents(0);
  m_pList->resizeColumnToContents(1);
  GrowToShowEveryRow();
  m_bFilled = true;
  return true;
}
