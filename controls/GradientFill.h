#pragma once
// Fills a rectangle with one of seven colour gradients: the board cells, the mistake cells and the
// fade previews of the colour option pages all use it.

#include <QRect>

#include "controls/ColourRef.h"
#include "engine/Board.h"

class QPainter;

enum FadeStyle : int {
  kFadeNone = 0,
  kFadeTopDown = 1,
  kFadeBottomUp = 2,
  kFadeLeftRight = 3,
  kFadeRightLeft = 4,
  kFadeOutsideIn = 5,
  kFadeInsideOut = 6,
  kFadeStyleCount = 7
};

class CGradientFill {
 public:
  virtual ~CGradientFill();

  // Any mode outside FadeStyle draws nothing.
  void Fill(QPainter& dc, const QRect& rect, int mode, COLORREF start, COLORREF end) const;

  // The colour of band k (from 1) of a ramp of n bands; exposed so that previews and tests agree.
  static COLORREF BandColour(COLORREF start, COLORREF end, int k, int n);
};
