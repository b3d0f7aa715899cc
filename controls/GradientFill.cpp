#include "controls/GradientFill.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// A zero channel would divide by zero in the ramp, so the ramp sees it as 1.
int RampChannel(COLORREF colour, int shift) { return std::max(1, int((colour >> shift) & 0xFF)); }

// The value after band k: it eases from c0 toward c1 and reaches c1 at k = n.
int EaseChannel(int c0, int c1, int k, int n) {
  const int t = (k * c1) / n;
  return c1 - ((c1 - t) * (c1 - t) * (c1 - c0)) / (c1 * c1);
}

void FillBand(QPainter& dc, int x, int y, int w, int h, COLORREF colour) {
  if (w > 0 && h > 0) dc.fillRect(QRect(x, y, w, h), ToQColor(colour));
}

}  // namespace

CGradientFill::~CGradientFill() = default;

COLORREF CGradientFill::BandColour(COLORREF start, COLORREF end, int k, int n) {
  COLORREF colour = 0;
  for (int shift : {0, 8, 16}) {
    const int c0 = RampChannel(start, shift);
    const int value = (k <= 1 || n <= 0) ? c0 : EaseChannel(c0, RampChannel(end, shift), k - 1, n);
    colour |= COLORREF(value) << shift;
  }
  return colour;
}

void CGradientFill::Fill(QPainter& dc, const QRect& rect, int mode, COLORREF start, COLORREF end) const {
  if (mode < kFadeNone || mode >= kFadeStyleCount) return;
  const int left = rect.left(), top = rect.top(), w = rect.width(), h = rect.height();
  if (w <= 0 || h <= 0) return;
  if (mode == kFadeNone) {
    FillBand(dc, left, top, w, h, start);
    return;
  }
  if (mode == kFadeBottomUp || mode == kFadeRightLeft || mode == kFadeInsideOut) std::swap(start, end);
  const int n = std::max(w, h);

  if (mode == kFadeTopDown || mode == kFadeBottomUp) {
    for (int k = 1, edge = top; k <= n; ++k) {
      const int next = top + (k * h) / n;
      FillBand(dc, left, edge, w, next - edge, BandColour(start, end, k, n));
      edge = next;
    }
  } else if (mode == kFadeLeftRight || mode == kFadeRightLeft) {
    for (int k = 1, edge = left; k <= n; ++k) {
      const int next = left + (k * w) / n;
      FillBand(dc, edge, top, next - edge, h, BandColour(start, end, k, n));
      edge = next;
    }
  } else {
    // Concentric rectangles close in on the centre after n / 2 steps, so the ramp runs over those
    // steps and the centre shows the end colour; a one-pixel rectangle still gets its one step.
    const int steps = std::max(1, n / 2);
    for (int k = 1; k <= steps; ++k) {
      const int dx = ((k - 1) * w) / n, dy = ((k - 1) * h) / n;
      FillBand(dc, left + dx, top + dy, w - 2 * dx, h - 2 * dy, BandColour(start, end, k, steps));
    }
  }
}
