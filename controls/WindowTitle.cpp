#include "controls/WindowTitle.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace ui {

namespace {

// The icon and the minimise, maximise and close buttons.
constexpr int kTitleBarGlyphs = 4;
// Around each glyph, and at each end of the bar.
constexpr int kGlyphPadding = 8;
constexpr int kBarPadding = 12;

}  // namespace

int TitleBarWidth(const QWidget& window, const QString& title) {
  QFont bold = window.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return metrics.horizontalAdvance(title) + kTitleBarGlyphs * (metrics.height() + kGlyphPadding) + 2 * kBarPadding;
}

void HoldTitle(QDialog& dialog) {
  const int width = TitleBarWidth(dialog, dialog.windowTitle());
  // A message box sets a fixed size from its layout's minimum when it shows: the layout gets a
  // row as wide as the title needs, less the box's own margins.
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
    return;
  }
  dialog.setMinimumWidth(std::max(dialog.minimumWidth(), width));
}

}  // namespace ui
