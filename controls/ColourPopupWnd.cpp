/*
 * Shows a frameless window of colour boxes, follows one current box by mouse or arrow keys, and
 * reports one final colour. The constructor measures the texts, computes the layout and places the
 * window before showing it; painting, hit-testing and key handling then read that same layout.
 * Moves go through ChangeSelection, which signals the colour under way, while releases, keys,
 * hiding and loss of activation all finish in EndSelection, which signals OK or cancel once and
 * schedules the deletion. Two flags, for an ended choice and for a running colour dialog, keep the
 * hiding done by EndSelection itself from ending the choice again.
 */
#include "controls/ColourPopupWnd.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "controls/ButtonColourPicker.h"

namespace {

std::optional<COLORREF> RunSystemColourDialog(COLORREF initial, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial, Qt::black), parent);
  // getColor blocks until the dialog closes and returns an invalid colour when the user cancels
  // it.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

// Holds the one dialog function that all popups share. It is created on the first call and
// returned by reference, so SetColourDialog can assign to it.
CColourPopupWnd::ColourDialog& ColourDialogSlot() {
  static CColourPopupWnd::ColourDialog dialog = RunSystemColourDialog;
  return dialog;
}

// A one-pixel ring, light on the upper and left sides, dark on the others.
void DrawEdgeRing(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
  const QRect& r = rect;  // right() and bottom() are the last pixels inside
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  // Drawn second, so the top-right and bottom-left corner pixels, which both pairs of lines touch,
  // end up in this colour.
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

// The boxes in reading order: the default box, the colours, the custom box.
std::vector<int> BoxOrder(bool hasDefault, bool hasCustom) {
  // With both text boxes the order has 42 entries: -3, then 0 to 39, then -2.
  std::vector<int> order;
  if (hasDefault) order.push_back(kBoxDefault);
  for (int i = 0; i < CColourPopupWnd::kNumColours; ++i) order.push_back(i);
  if (hasCustom) order.push_back(kBoxCustom);
  return order;
}

// The % operator keeps the sign of a negative value, so count is added before the second division:
// Wrap(-1, 42) gives 41, and Wrap(42, 42) gives 0. The count must not be 0.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

// A box that is not shown, or an index out of range, gives an empty rectangle, so a caller may
// pass kBoxNone and have nothing updated.
QRect CColourPopupWnd::Layout::BoxRect(int index) const {
  if (index == kBoxDefault) return hasDefault ? defaultBox : QRect();
  if (index == kBoxCustom) return hasCustom ? customBox : QRect();
  if (index < 0 || index >= kNumColours) return {};
  // With the origin at (2, 27) and boxes of 18, box 10 is in column 2 of row 1 and starts at (38,
  // 45).
  return {gridOrigin.x() + (index % kNumColumns) * boxSize, gridOrigin.y() + (index / kNumColumns) * boxSize, boxSize,
          boxSize};
}

int CColourPopupWnd::Layout::HitTest(const QPoint& point) const {
  if (hasDefault && defaultBox.contains(point)) return kBoxDefault;
  if (hasCustom && customBox.contains(point)) return kBoxCustom;
  const int x = point.x() - gridOrigin.x();
  const int y = point.y() - gridOrigin.y();
  // Negative offsets must go before the division, which rounds toward zero: -5 / 18 is 0 and would
  // count as the first column.
  if (x < 0 || y < 0 || x >= kNumColumns * boxSize || y >= kNumRows * boxSize) return kBoxNone;
  const int index = (y / boxSize) * kNumColumns + x / boxSize;
  // Guards the unused places of a last row that is not full; 40 colours in 8 columns fill all five
  // rows.
  return index < kNumColours ? index : kBoxNone;
}

CColourPopupWnd::Layout CColourPopupWnd::ComputeLayout(const QPoint& corner, int margin, const QSize& defaultText,
                                                       const QSize& customText, bool hasDefault, bool hasCustom) {
  Layout layout;
  layout.margin = margin;
  layout.hasDefault = hasDefault;
  layout.hasCustom = hasCustom;
  // A box must keep at least 5 pixels inside its margins and border. With margin 2 that leaves 18
  // - 4 - 2 = 12, so the size stays 18; with margin 6 only 4 would remain, so the box grows to 19.
  layout.boxSize = kBoxSize - 2 * margin - 2 < 5 ? 2 * margin + 7 : kBoxSize;

  const int gridWidth = kNumColumns * layout.boxSize + 2 * margin;
  const int gridHeight = kNumRows * layout.boxSize + 2 * margin;
  // The widest part sets the width: the grid needs 8 * 18 + 4 = 148 with margin 2, and a longer
  // text stretches the window.
  int width = gridWidth;
  if (hasDefault) width = std::max(width, defaultText.width() + 2 * margin);
  if (hasCustom) width = std::max(width, customText.width() + 2 * margin);

  // A text band is as high as its text plus room for the box edges; the box sits inside it.
  const auto bandHeight = [margin](const QSize& text) { return text.height() + 4 * margin + 2; };
  // y runs down the window as each band is added. With margin 2 and both texts 15 high, a text
  // band takes 15 + 8 + 2 = 25: the default box starts at 2 and is 21 high, the grid starts at 27,
  // the custom box at 25 + 94 + 2 = 121, and the window is 144 high.
  int y = 0;
  if (hasDefault) {
    layout.defaultBox = QRect(margin, margin, width - 2 * margin, bandHeight(defaultText) - 2 * margin);
    y += bandHeight(defaultText);
  }
  // Centres the grid when a long text has made the window wider than the grid needs.
  layout.gridOrigin = QPoint((width - kNumColumns * layout.boxSize) / 2, y + margin);
  y += gridHeight;
  if (hasCustom) {
    layout.customBox = QRect(margin, y + margin, width - 2 * margin, bandHeight(customText) - 2 * margin);
    y += bandHeight(customText);
  }
  layout.window = QRect(corner, QSize(width, y));
  return layout;
}

QRect CColourPopupWnd::KeepOnScreen(const QRect& window, const QRect& screen, const QRect& picker) {
  QRect placed = window;
  // The right side is corrected before the left, so a window wider than the screen ends up with
  // its left edge visible.
  if (placed.right() > screen.right()) placed.moveRight(screen.right());
  if (placed.left() < screen.left()) placed.moveLeft(screen.left());
  if (placed.bottom() > screen.bottom()) placed.moveBottom(picker.top() - 1);
  // Neither below nor above fits: the top of the screen at least shows the grid.
  if (placed.top() < screen.top()) placed.moveTop(screen.top());
  return placed;
}

int CColourPopupWnd::FindBoxForColour(COLORREF colour, bool hasDefault, bool hasCustom) {
  // The default value is matched first and only when its box is shown; otherwise it is looked up
  // like any other colour.
  if (colour == kDefaultColour && hasDefault) return kBoxDefault;
  const auto found =
      std::find_if(kColours.begin(), kColours.end(), [colour](const NamedColour& c) { return c.colour == colour; });
  if (found != kColours.end()) return static_cast<int>(found - kColours.begin());
  // A colour missing from the table is taken as one from the dialog, so it marks the custom box;
  // without that box nothing is marked.
  return hasCustom ? kBoxCustom : kBoxNone;
}

int CColourPopupWnd::MoveSelection(int current, Direction direction, bool hasDefault, bool hasCustom) {
  // With nothing selected, or with a text box that is not shown, any arrow key starts at the first
  // colour.
  if (current == kBoxNone || (current == kBoxDefault && !hasDefault) || (current == kBoxCustom && !hasCustom)) return 0;
  // Left and right walk through the boxes in reading order, across row ends: right from 7 leads to
  // 8, and left from 0 to the default box, or without one to the last box.
  if (direction == kLeft || direction == kRight) {
    const std::vector<int> order = BoxOrder(hasDefault, hasCustom);
    const int at = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
    return order[Wrap(at + (direction == kRight ? 1 : -1), static_cast<int>(order.size()))];
  }
  // Rows from the top: the default box, the grid rows, the custom box; a text box counts as
  // column 0 of its row.
  std::vector<int> rows;
  // The text boxes get row numbers just outside the grid, -1 and kNumRows, so that one wrapped
  // step over the list covers them too.
  if (hasDefault) rows.push_back(-1);
  for (int r = 0; r < kNumRows; ++r) rows.push_back(r);
  if (hasCustom) rows.push_back(kNumRows);
  const int row = current == kBoxDefault ? -1 : current == kBoxCustom ? kNumRows : current / kNumColumns;
  // The column is not remembered across a text box: up from 3 reaches the default box, and down
  // from there gives 0. Without text boxes, down from 35 wraps to 3.
  const int column = current < 0 ? 0 : current % kNumColumns;
  const int at = static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
  const int next = rows[Wrap(at + (direction == kDown ? 1 : -1), static_cast<int>(rows.size()))];
  if (next == -1) return kBoxDefault;
  if (next == kNumRows) return kBoxCustom;
  // The limit keeps a step into a shorter last row from passing the last colour.
  return std::min(next * kNumColumns + column, kNumColours - 1);
}

COLORREF CColourPopupWnd::ColourOfBox(int box, COLORREF initial) {
  if (box >= 0 && box < kNumColours) return kColours[box].colour;
  if (box == kBoxDefault) return kDefaultColour;
  // The custom box has no colour of its own before the dialog has run, so it stands for the colour
  // the popup was opened with.
  return initial;
}

QString CColourPopupWnd::NameOfBox(int box, const QString& defaultText, const QString& customText) {
  if (box >= 0 && box < kNumColours) return QString::fromLatin1(kColours[box].name);
  if (box == kBoxDefault) return defaultText;
  if (box == kBoxCustom) return customText;
  return {};
}

void CColourPopupWnd::SetColourDialog(ColourDialog dialog) {
  // An empty function puts the system dialog back, so the slot never holds something that cannot
  // be called.
  ColourDialogSlot() = dialog ? std::move(dialog) : ColourDialog(RunSystemColourDialog);
}

CColourPopupWnd::CColourPopupWnd(const QPoint& corner, const QRect& pickerRect, COLORREF colour,
                                 CButtonColourPicker* picker, const QString& defaultText, const QString& customText)
    : QWidget(picker, Qt::Popup | Qt::FramelessWindowHint),
      m_strDefaultText(defaultText),
      m_strCustomText(customText),
      m_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont)),
      m_crInitialColour(colour),
      m_crColour(colour),
      m_pParent(picker) {
  // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
  // window itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, move events would arrive only while a button is held down, and the current
  // box would not follow the pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFont(m_font);
  // Placed before show(), so the window appears in its final position. It relies on the font and
  // both texts, which the initialisers have already set.
  SetWindowSize(corner, pickerRect);
  // The chosen box marks the starting colour and stays put; the current box begins there and moves
  // with the user.
  m_nChosenColourSel = FindBoxForColour(colour, !m_strDefaultText.isEmpty(), !m_strCustomText.isEmpty());
  m_nCurrentSel = m_nChosenColourSel;
  // With the popup as context object, the connection ends when the popup is destroyed, so the
  // lambda cannot run on a dead object.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) EndSelection(false);
  });
  show();
  setFocus();
}

CColourPopupWnd::~CColourPopupWnd() = default;

void CColourPopupWnd::SetWindowSize(const QPoint& corner, const QRect& pickerRect) {
  const QFontMetrics metrics(m_font);
  const auto textSize = [&metrics](const QString& text) {
    // An empty text measures as nothing, and the flags passed below leave its box out of the
    // layout.
    return text.isEmpty() ? QSize() : QSize(metrics.horizontalAdvance(text), metrics.height());
  };
  m_layout = ComputeLayout(corner, m_nMargin, textSize(m_strDefaultText), textSize(m_strCustomText),
                           !m_strDefaultText.isEmpty(), !m_strCustomText.isEmpty());
  m_nBoxSize = m_layout.boxSize;
  // No screen is found when the picker's centre lies off all of them; the primary screen then sets
  // the limits.
  const QScreen* screen = QGuiApplication::screenAt(pickerRect.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) m_layout.window = KeepOnScreen(m_layout.window, screen->availableGeometry(), pickerRect);
  setGeometry(m_layout.window);
}

void CColourPopupWnd::ChangeSelection(int box) {
  // Pointer moves inside one box stop here, so SelChange is sent only when the box changes.
  if (box == m_nCurrentSel) return;
  // Both the old and the new box need repainting, since the highlight leaves one and enters the
  // other.
  update(m_layout.BoxRect(m_nCurrentSel));
  update(m_layout.BoxRect(box));
  m_nCurrentSel = box;
  // The text boxes have no table entry, so m_crColour keeps its value for them until EndSelection
  // settles it.
  if (box >= 0) m_crColour = kColours[box].colour;
  emit SelChange(ColourOfBox(box, m_crInitialColour));
}

void CColourPopupWnd::EndSelection(bool ok) {
  // Ends the choice at most once, and ignores requests that arrive while the colour dialog runs,
  // such as a change of application state.
  if (m_bEnded || m_bChildWindowVisible) return;
  if (ok && m_nCurrentSel == kBoxCustom) {
    // The popup steps aside while the dialog runs; its hiding must not count as a cancel.
    m_bChildWindowVisible = true;
    hide();
    const std::optional<COLORREF> picked = ColourDialogSlot()(m_crInitialColour, parentWidget());
    m_bChildWindowVisible = false;
    if (picked) {
      m_crColour = *picked;
    } else {
      // Cancelling the dialog cancels the whole choice; the popup does not come back.
      ok = false;
    }
  } else if (ok && m_nCurrentSel != kBoxNone) {
    m_crColour = ColourOfBox(m_nCurrentSel, m_crInitialColour);
  }
  if (!ok) m_crColour = m_crInitialColour;
  // Must be set before hide(), because hideEvent runs inside that call and would otherwise start a
  // second end of the choice.
  m_bEnded = true;
  hide();
  if (ok) {
    emit SelEndOk(m_crColour);
  } else {
    emit SelEndCancel(m_crColour);
  }
  // Deletion waits for the event loop, because this method can be running inside one of the
  // popup's own event handlers.
  deleteLater();
}

bool CColourPopupWnd::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int box = m_layout.HitTest(help->pos());
    // Only the colours get a tip; the text boxes already show their names. The box's rectangle
    // makes the tip vanish when the pointer leaves the box.
    if (box >= 0) {
      QToolTip::showText(help->globalPos(), NameOfBox(box, m_strDefaultText, m_strCustomText), this,
                         m_layout.BoxRect(box));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

void CColourPopupWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Button));
  if (m_layout.hasDefault) DrawBox(painter, kBoxDefault);
  for (int i = 0; i < m_nNumColours; ++i) DrawBox(painter, i);
  if (m_layout.hasCustom) DrawBox(painter, kBoxCustom);
  // The raised edge around the popup: an outer and an inner ring.
  DrawEdgeRing(painter, rect(), pal.color(QPalette::Midlight), pal.color(QPalette::Shadow));
  // The rings come after the boxes so that nothing paints over the edge.
  DrawEdgeRing(painter, rect().adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
}

void CColourPopupWnd::DrawBox(QPainter& painter, int box) {
  const QPalette& pal = palette();
  const QRect area = m_layout.BoxRect(box);
  const bool current = box == m_nCurrentSel;
  const bool chosen = box == m_nChosenColourSel;
  // The current box looks raised; the chosen one, when it is not current, looks sunken on a
  // lighter ground. A box that is both is drawn as current.
  painter.fillRect(area, pal.color(chosen && !current ? QPalette::Midlight : QPalette::Button));
  if (current) {
    DrawEdgeRing(painter, area, pal.color(QPalette::Light), pal.color(QPalette::Dark));
  } else if (chosen) {
    DrawEdgeRing(painter, area, pal.color(QPalette::Dark), pal.color(QPalette::Light));
  }
  // The two text boxes have negative indices and must return before the colour table is read.
  if (box < 0) {
    painter.setFont(m_font);
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, NameOfBox(box, m_strDefaultText, m_strCustomText));
    return;
  }
  // The swatch leaves room for the margin and the ring: with margin 2 the inset is 3, so a box of
  // 18 holds a swatch of 12.
  const int inset = m_nMargin + 1;
  const QRect swatch = area.adjusted(inset, inset, -inset, -inset);
  painter.fillRect(swatch, ToQColor(kColours[box].colour));
  painter.setPen(pal.color(QPalette::Dark));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

void CColourPopupWnd::mouseMoveEvent(QMouseEvent* event) {
  const int box = m_layout.HitTest(event->position().toPoint());
  // Between and outside the boxes the last current box stays selected.
  if (box != kBoxNone) ChangeSelection(box);
}

void CColourPopupWnd::mousePressEvent(QMouseEvent* event) {
  // A press, inside or out, only starts the click; the release decides. (A popup would close on
  // an outside press by default.)
  event->accept();
}

void CColourPopupWnd::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Any release inside the window accepts the current box, even when the pointer is in a gap
  // between boxes; a release outside cancels.
  EndSelection(rect().contains(event->position().toPoint()));
}

void CColourPopupWnd::keyPressEvent(QKeyEvent* event) {
  const bool hasDefault = m_layout.hasDefault;
  const bool hasCustom = m_layout.hasCustom;
  switch (event->key()) {
    case Qt::Key_Left:
      ChangeSelection(MoveSelection(m_nCurrentSel, kLeft, hasDefault, hasCustom));
      break;
    case Qt::Key_Right:
      ChangeSelection(MoveSelection(m_nCurrentSel, kRight, hasDefault, hasCustom));
      break;
    case Qt::Key_Up:
      ChangeSelection(MoveSelection(m_nCurrentSel, kUp, hasDefault, hasCustom));
      break;
    case Qt::Key_Down:
      ChangeSelection(MoveSelection(m_nCurrentSel, kDown, hasDefault, hasCustom));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Return, Enter and Space act like a click, so on the custom box they open the colour
      // dialog.
      EndSelection(true);
      break;
    case Qt::Key_Escape:
      m_crColour = m_crInitialColour;
      EndSelection(false);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void CColourPopupWnd::hideEvent(QHideEvent* event) {
  // Closed from outside (the application lost activation, the system closed the popup).
  if (!m_bEnded && !m_bChildWindowVisible) EndSelection(false);
  QWidget::hideEvent(event);
}
