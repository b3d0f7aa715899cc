#include "controls/ScrollBarStyle.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {

// The thumb keeps this much of the groove free across the bar, so that it reads as lying in it.
constexpr int kThumbInset = 2;
constexpr int kThumbRadius = 3;
// Hovered and pressed thumbs darken by this factor (percent, as QColor::darker takes it).
constexpr int kActiveDarker = 125;

}  // namespace

CScrollBarStyle::CScrollBarStyle(QObject* parent) { setParent(parent); }

void CScrollBarStyle::Apply(QScrollBar* bar) { bar->setStyle(this); }

void CScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // A bar with nothing to scroll has no thumb to show.
  if (control != CC_ScrollBar || !bar || bar->maximum <= bar->minimum) return;
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget)
                           .adjusted(horizontal ? 0 : kThumbInset, horizontal ? kThumbInset : 0,
                                     horizontal ? 0 : -kThumbInset, horizontal ? -kThumbInset : 0);
  if (slider.isEmpty()) return;
  QColor colour = bar->palette.color(QPalette::Mid);
  const bool active =
      (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & (QStyle::State_MouseOver | QStyle::State_Sunken));
  if (active) colour = colour.darker(kActiveDarker);
  if (!(bar->state & QStyle::State_Enabled)) colour = bar->palette.color(QPalette::Disabled, QPalette::Mid);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  painter->drawRoundedRect(slider, kThumbRadius, kThumbRadius);
  painter->restore();
}
