#include "app/CellPadDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/TavruneView.h"
#include "controls/HoverSound.h"
#include "controls/Icons.h"
#include "controls/PageTabCtrl.h"
#include "controls/UiText.h"
#include "engine/Language.h"
#include "engine/Symbols.h"

namespace {

constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 40;
// Between the tabs and the page's buttons, and between those and the Close row.
constexpr int kPageGap = 4;

// The face of a value button: the digit or letter of its symbol code (1..9, A = 10 ... Z = 35).
QString SymbolFace(int code) {
  if (code < 1 || code > 35) return {};
  return QString(QChar(Symbols::DigitSymbol(code)));
}

// The faces of the intersection and union buttons: two overlapping rings with the shared part, or
// both whole, filled.
QIcon RingsIcon(bool whole) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The rings span x from 3 to 19 and from 13 to 29, which leaves a shared part 6 pixels wide.
  const QRectF left(3, 8, 16, 16), right(13, 8, 16, 16);
  QPainterPath a, b;
  a.addEllipse(left);
  b.addEllipse(right);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2F, 0x6F, 0xC8));
  p.drawPath(whole ? a.united(b) : a.intersected(b));
  // The outlines come after the fill, so both rings stay visible in full over the coloured area.
  p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(left);
  p.drawEllipse(right);
  return QIcon(pixmap);
}

// QRect::right() is the last pixel inside, while the CRect edges here lie one past it: left 10 and
// width 5 must give 15, not the 14 of right(). ToQRect relies on the same convention to get the
// width back.
CRect ToCRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const CRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

// ---------------------------------------------------------------------------------------------

CPadPage::CPadPage(int tab, const CBoard& board, int col, int row, QWidget* parent)
    : QWidget(parent), m_nTab(tab), m_board(board), m_nCol(col), m_nRow(row) {
  auto* grid = new QGridLayout(this);
  // The pad's own margin frames the page: one more here would set the buttons in from the tabs.
  grid->setContentsMargins(0, kPageGap, 0, kPageGap);
  grid->setSpacing(2);
  const int n = board.m_nSize;
  const int side = board.m_nBoxSize;
  for (int v = 1; v <= n; ++v) {
    auto* button = new QToolButton(this);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    QFont face = button->font();
    face.setBold(true);
    face.setPixelSize(20);
    button->setFont(face);
    // A hidden button keeps its place, so the grid does not close up.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    connect(button, &QToolButton::clicked, this, [this, v] { emit Chosen(v); });
    PlaySoundOnHover(button, [this] { return m_board.m_screen.bPlaySoundOnSel != 0; });
    grid->addWidget(button, (v - 1) / side, (v - 1) % side);
    m_buttons[static_cast<std::size_t>(v - 1)] = button;
  }
  UpdateButtons(m_nMode);
}

// Refreshes faces, ids and states from the current board. The mode affects the removal page alone,
// where it decides which candidates are offered; on the selection page it is merely remembered.
void CPadPage::UpdateButtons(int mode) {
  m_nMode = mode;
  const int first = m_nTab == CellPad::kTabSelection ? kFirstSelectionButton : kFirstRemovalButton;
  for (int v = 1; v <= m_board.m_nSize; ++v) {
    QToolButton* button = GetButton(v);
    const int code = CellPad::ButtonSymbolCode(m_board, v);
    button->setText(SymbolFace(code));
    button->setProperty("symbolCode", code);
    // The ids run on from the tab's first one, so value 1 gets the first id itself.
    button->setProperty("controlId", first + v - 1);
    const bool available = m_nTab == CellPad::kTabSelection
                               ? CellPad::IsSelectionAvailable(m_board, m_nCol, m_nRow, v)
                               : CellPad::IsRemovalAvailable(m_board, m_nCol, m_nRow, v, mode);
    button->setVisible(available);
    // The last candidate of a cell stays: a removal that would take it from every cell is refused.
    button->setEnabled(m_nTab == CellPad::kTabSelection || CellPad::IsRemovalAllowed(m_board, m_nCol, m_nRow, v));
  }
}

// ---------------------------------------------------------------------------------------------

CCellPadDlg::CCellPadDlg(int templateId, const CBoard& board, int col, int row, const QRect& viewScreenRect,
                         QWidget* parent)
    : QDialog(parent, Qt::Popup), m_board(board), m_nCol(col), m_nRow(row), m_viewRect(viewScreenRect) {
  setProperty("templateId", templateId);
  // The style's margin for a window keeps the tabs, the buttons and Close clear of the border
  // that the pad draws round itself.
  auto* layout = new QVBoxLayout(this);
  m_pTabs = new CPageTabCtrl(this);
  layout->addWidget(m_pTabs);
  m_pSelection = new CPadPage(CellPad::kTabSelection, board, col, row, this);
  m_pRemoval = new CPadPage(CellPad::kTabRemoval, board, col, row, this);
  layout->addWidget(m_pSelection);
  layout->addWidget(m_pRemoval);
  connect(m_pSelection, &CPadPage::Chosen, this, &CCellPadDlg::SelectValue);
  connect(m_pRemoval, &CPadPage::Chosen, this, &CCellPadDlg::RemoveCandidate);

  auto* buttons = new QHBoxLayout;
  const bool selection = CellPad::HasSelection(board);
  if (board.m_nSize == 9) {
    m_pIntersection = new QToolButton(this);
    m_pIntersection->setIcon(RingsIcon(false));
    m_pUnion = new QToolButton(this);
    m_pUnion->setIcon(RingsIcon(true));
    for (QToolButton* button : {m_pIntersection, m_pUnion}) {
      button->setIconSize(QSize(20, 20));
      button->setVisible(selection);
      button->setEnabled(selection);
      buttons->addWidget(button);
    }
    connect(m_pUnion, &QToolButton::clicked, this, [this] { SetCombineMode(CellPad::kUnion); });
    connect(m_pIntersection, &QToolButton::clicked, this, [this] { SetCombineMode(CellPad::kIntersection); });
  }
  buttons->addStretch(1);
  auto* close = new QToolButton(this);
  close->setText(QStringLiteral("&Close"));
  close->setIcon(TavruneIcon(kIconCancel));
  close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  m_pTabs->AddTab(CellPad::kTabSelection, ui::Text(str::kSelection), m_pSelection);
  m_pTabs->AddTab(CellPad::kTabRemoval, ui::Text(str::kRemoval), m_pRemoval);
  m_pTabs->SetActiveTab(CellPad::InitialTab(board));
  m_pTabs->EnableTab(CellPad::kTabSelection, CellPad::IsSelectionTabEnabled(board));
  m_pTabs->EnableTab(CellPad::kTabRemoval, CellPad::IsRemovalTabEnabled(board, col, row));
}

CCellPadDlg::~CCellPadDlg() = default;

// Stores the key code, not v, because ShowCellPad hands it to the view's EnterValue.
// RemoveCandidate keeps v unchanged, as ApplyRemoval takes the candidate itself.
void CCellPadDlg::SelectValue(int v) {
  m_nSelectedValue = CellPad::SelectedKeyCode(m_board, v);
  accept();
}

void CCellPadDlg::RemoveCandidate(int v) {
  m_nRemovedCandidate = v;
  accept();
}

void CCellPadDlg::SetCombineMode(int mode) { m_pRemoval->UpdateButtons(mode); }

QRect CCellPadDlg::ComputePosition(const QRect& screen) {
  // Before the pad is visible its real size is not settled, so the size hint stands in for it.
  const QSize size = isVisible() ? this->size() : sizeHint();
  const CRect view = ToCRect(m_viewRect);
  const CRect screenRect = ToCRect(screen);
  // This branch searches for a placement that fits and takes a negative m_nPlacement to mean that
  // none does. The other branch uses placement 0 without a search and relies on KeepOnScreen to
  // adjust it.
  if (RetriesPlacements()) {
    m_nPlacement = CellPad::FitPlacement(m_board, view, screenRect, m_nCol, m_nRow, size.width(), size.height(), 3);
    if (m_nPlacement >= 0) {
      return ToQRect(CellPad::PlacementRect(m_board, view, m_nCol, m_nRow, size.width(), size.height(), m_nPlacement));
    }
    // No corner of the cell leaves room: the pad goes over the middle of the view.
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(m_viewRect.center());
    return ToQRect(CellPad::KeepOnScreen(ToCRect(centred), screenRect));
  }
  m_nPlacement = 0;
  const CRect at = CellPad::PlacementRect(m_board, view, m_nCol, m_nRow, size.width(), size.height(), 0);
  return ToQRect(CellPad::KeepOnScreen(at, screenRect));
}

void CCellPadDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // A popup has no window frame of its own: a plain border sets it off the board.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  // A one pixel pen draws the right and bottom edges at x + width and y + height. On a pad 200
  // wide that is column 200, just outside the last one, 199, so the rectangle is shrunk by one.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CCellPadDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The screen is the one under the middle of the view, so the pad opens on the same monitor as
  // the board. If that point lies on no screen the primary one is used, and with no screen at all
  // the pad is not moved.
  const QScreen* screen = QGuiApplication::screenAt(m_viewRect.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  move(ComputePosition(screen->availableGeometry()).topLeft());
}

// ---------------------------------------------------------------------------------------------

bool ShowCellPad(CTavruneView& view, int col, int row, const QRect& viewScreenRect) {
  CBoard* board = view.GetBoard();
  // There are pads for 9x9 and 16x16 boards only; false tells the caller that nothing was changed.
  if (!board || (board->m_nSize != 9 && board->m_nSize != 16)) return false;
  int selected = 0;
  int removed = 0;
  {
    // The pad lives only inside this block, so its results are copied out and it is destroyed
    // before the board changes and the view repaints.
    std::unique_ptr<CCellPadDlg> pad;
    if (board->m_nSize == 9) {
      pad = std::make_unique<CCellPad9Dlg>(*board, col, row, viewScreenRect, &view);
    } else {
      pad = std::make_unique<CCellPad16Dlg>(*board, col, row, viewScreenRect, &view);
    }
    // While the pad has the focus the view keeps showing its cursor.
    view.SetPadOpen(true);
    const int result = pad->exec();
    // Reset before the result is looked at, so that a cancelled pad clears the flag as well.
    view.SetPadOpen(false);
    if (result != QDialog::Accepted) return false;
    selected = pad->GetSelectedValue();
    removed = pad->GetRemovedCandidate();
  }
  // The cell the pad was opened for takes the result, wherever the focus went meanwhile.
  board->m_cursor.nX = col;
  board->m_cursor.nY = row;
  // EnterValue is given no cell, which is why the cursor was moved to the pad's cell first.
  if (selected != 0) {
    view.EnterValue(selected);
    return true;
  }
  if (removed == 0) return false;
  const CellPad::RemovalResult result = CellPad::ApplyRemoval(*board, col, row, removed);
  // The beep tells the user that some cells were passed over, even when the removal worked in
  // others.
  if (result.skipped > 0) QApplication::beep();
  // With no cell changed, nothing is recorded in the document and the view is not repainted.
  if (result.changed == 0) return false;
  view.GetDocument()->RecordChange(*board);
  view.RepaintView();
  return true;
}
