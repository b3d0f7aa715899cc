/*
 * Widens the base dialog's fixed layout into one the user can resize, then caps each direction
 * that is switched off at the size the window has when it is shown.
 */
#include "controls/BannerResizingDialog.h"

#include <QShowEvent>
#include <QWidget>

CBannerResizingDialog::CBannerResizingDialog(int templateId, QWidget* parent) : CBannerDialog(templateId, parent) {
  SetFixedToContents(false);
  setSizeGripEnabled(true);
}

CBannerResizingDialog::~CBannerResizingDialog() = default;

void CBannerResizingDialog::SetResizable(bool horizontal, bool vertical) {
  m_bHorizontal = horizontal;
  m_bVertical = vertical;
  if (isVisible()) ApplyResizeLimits();
}

void CBannerResizingDialog::ApplyResizeLimits() {
  const QSize opened = size();
  setMaximumSize(m_bHorizontal ? QWIDGETSIZE_MAX : opened.width(), m_bVertical ? QWIDGETSIZE_MAX : opened.height());
  setSizeGripEnabled(m_bHorizontal || m_bVertical);
}

void CBannerResizingDialog::showEvent(QShowEvent* event) {
  // The base sizes and places the window on first show, so the limits must come after it.
  CBannerDialog::showEvent(event);
  ApplyResizeLimits();
}
