#pragma once
// Scroll bars whose thumb stands out from its groove. Some styles draw the thumb a shade lighter
// than the groove, so that the groove reads as the thumb: the thumb then seems to stay put while
// the view scrolls, and a press on the groove, meant as a drag, pages the view away.

#include <QProxyStyle>

class QScrollBar;

class CScrollBarStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Follows the application's style; owned by parent.
  explicit CScrollBarStyle(QObject* parent);

  // Gives the bar this style; the style must outlive the bar.
  void Apply(QScrollBar* bar);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};
