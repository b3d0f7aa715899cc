#include "controls/PageTabCtrl.h"

#include <QPaintEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVariant>
#include <algorithm>

namespace {

// How far below the centre the caption sits, as on the original tab faces.
constexpr int kTextDrop = 3;

}  // namespace

CPageTabCtrl::CPageTabCtrl(QWidget* parent) : QTabBar(parent) {
  m_bTabEnabled.fill(true);
  setDrawBase(true);
  connect(this, &QTabBar::currentChanged, this, &CPageTabCtrl::OnSelChange);
}

CPageTabCtrl::~CPageTabCtrl() = default;

int CPageTabCtrl::AddTab(int index, const QString& text, QWidget* page) {
  const QSignalBlocker blocker(this);
  const int at = insertTab(index, text);
  setTabData(at, QVariant::fromValue(page));
  m_nTabCount = std::max(m_nTabCount, index + 1);
  return index + 1;
}

void CPageTabCtrl::SetTabText(int index, const QString& text) {
  if (index < 0 || index >= kMaxTabs) return;
  setTabText(index, text);
}

QWidget* CPageTabCtrl::GetPage(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return tabData(index).value<QWidget*>();
}

void CPageTabCtrl::ShowPage(int index, bool show) const {
  if (QWidget* page = GetPage(index)) page->setVisible(show);
}

void CPageTabCtrl::SelectQuietly(int index) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

void CPageTabCtrl::SetActiveTab(int index) {
  for (int i = 0; i < count(); ++i) {
    if (i != index) ShowPage(i, false);
  }
  ShowPage(index, true);
  SelectQuietly(index);
  m_nCurrentTab = m_nPreviousTab = index;
}

void CPageTabCtrl::SelectTab(int index) {
  ShowPage(m_nCurrentTab, false);
  SelectQuietly(index);
  ShowPage(index, true);
  // The next change must hide this page, not the one shown before it.
  m_nCurrentTab = m_nPreviousTab = index;
}

void CPageTabCtrl::OnSelChange(int index) {
  if (!IsTabEnabled(index)) {
    SelectQuietly(m_nPreviousTab);
    return;
  }
  ShowPage(m_nPreviousTab, false);
  ShowPage(index, true);
  m_nCurrentTab = m_nPreviousTab = index;
}

void CPageTabCtrl::EnableTab(int index, bool enable) {
  if (index < 0 || index >= kMaxTabs || m_bTabEnabled[index] == enable) return;
  m_bTabEnabled[index] = enable;
  update();
}

bool CPageTabCtrl::IsTabEnabled(int index) const { return index < 0 || index >= kMaxTabs || m_bTabEnabled[index]; }

void CPageTabCtrl::DrawItem(QPainter& painter, const QRect& rect, int index) const {
  const QPalette& pal = palette();
  painter.fillRect(rect, pal.color(QPalette::Button));
  painter.setPen(IsTabEnabled(index) ? pal.color(QPalette::ButtonText)
                                     : pal.color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect.adjusted(0, kTextDrop, 0, 0), Qt::AlignCenter | Qt::TextSingleLine, tabText(index));
}

void CPageTabCtrl::paintEvent(QPaintEvent*) {
  // The style draws each tab's frame; the face inside it is ours.
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    // The whole inside of the tab is its face: filling only the text's rectangle left the style's
    // own shading showing as blocks at both ends of the tab.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    DrawItem(painter, option.rect.adjusted(frame + 1, frame + 1, -frame - 1, -1), i);
  }
}
