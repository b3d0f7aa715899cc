#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/GradientFill.h"

namespace {

constexpr COLORREF kUntouched = 0x123456;

COLORREF RefAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16;
}

// Fills rect on a canvas of the given size, marked outside so that spills show.
QImage Render(QSize canvas, QRect rect, int mode, COLORREF start, COLORREF end) {
  QImage image(canvas, QImage::Format_RGB32);
  image.fill(ToQColor(kUntouched));
  QPainter dc(&image);
  CGradientFill().Fill(dc, rect, mode, start, end);
  return image;
}

int Red(COLORREF c) { return int(c & 0xFF); }

TEST(GradientFill, NoneFillsTheExactStartColourAndNothingOutside) {
  const QImage image = Render({12, 12}, QRect(2, 3, 6, 5), kFadeNone, 0x000000, 0xFFFFFF);
  EXPECT_EQ(RefAt(image, 2, 3), 0x000000u);  // no channel raised to 1 without a ramp
  EXPECT_EQ(RefAt(image, 7, 7), 0x000000u);
  EXPECT_EQ(RefAt(image, 8, 7), kUntouched);
  EXPECT_EQ(RefAt(image, 7, 8), kUntouched);
  EXPECT_EQ(RefAt(image, 1, 3), kUntouched);
}

TEST(GradientFill, ModesOutsideTheTableAndEmptyRectanglesDrawNothing) {
  for (int mode : {-1, 7, 100}) {
    const QImage image = Render({8, 8}, QRect(0, 0, 8, 8), mode, 0x0000FF, 0xFF0000);
    EXPECT_EQ(RefAt(image, 4, 4), kUntouched) << mode;
  }
  const QImage empty = Render({8, 8}, QRect(2, 2, 0, 5), kFadeTopDown, 0x0000FF, 0xFF0000);
  EXPECT_EQ(RefAt(empty, 2, 4), kUntouched);
}

TEST(GradientFill, BandsRunTheWholeLengthAndEachBandIsOneColour) {
  // 100 x 20 top down: 100 bands of which 20 have height; the last one reaches the bottom edge.
  const COLORREF start = 0x202020, end = 0xE0E0E0;
  const QImage image = Render({100, 22}, QRect(0, 0, 100, 20), kFadeTopDown, start, end);
  EXPECT_NE(RefAt(image, 50, 19), kUntouched);
  EXPECT_EQ(RefAt(image, 50, 20), kUntouched);
  int previous = 0;
  for (int y = 0; y < 20; ++y) {
    const COLORREF row = RefAt(image, 0, y);
    EXPECT_EQ(RefAt(image, 99, y), row) << y;
    EXPECT_EQ(row, CGradientFill::BandColour(start, end, (y + 1) * 5, 100)) << y;
    EXPECT_GE(Red(row), previous) << y;  // the ramp only moves toward the end colour
    previous = Red(row);
  }
  EXPECT_GT(previous, 0xC0);
}

TEST(GradientFill, SwappedModesMirrorTheirTwins) {
  const COLORREF a = 0x0000C0, b = 0x00C000;
  struct Case {
    int mode, twin;
    bool vertical;
  };
  for (const Case& c : {Case{kFadeTopDown, kFadeBottomUp, false}, Case{kFadeLeftRight, kFadeRightLeft, true}}) {
    const QImage one = Render({30, 30}, QRect(0, 0, 30, 30), c.mode, a, b);
    const QImage two = Render({30, 30}, QRect(0, 0, 30, 30), c.twin, b, a);
    EXPECT_EQ(one, two) << c.mode;
    // Left-right bands are columns: the colour holds down a column and changes along a row.
    EXPECT_EQ(RefAt(one, 0, 29) == RefAt(one, 0, 0), c.vertical) << c.mode;
    EXPECT_EQ(RefAt(one, 29, 0) == RefAt(one, 0, 0), !c.vertical) << c.mode;
  }
}

TEST(GradientFill, ZeroChannelsRampFromOne) {
  const QImage image = Render({10, 10}, QRect(0, 0, 10, 10), kFadeLeftRight, 0x000000, 0x0000FF);
  EXPECT_EQ(RefAt(image, 0, 5), 0x010101u);
  EXPECT_GT(Red(RefAt(image, 9, 5)), 200);
}

TEST(GradientFill, ConcentricRampsReachTheEndColourAtTheCentre) {
  const COLORREF outer = 0x101040, inner = 0x1010F0;
  const QImage out = Render({40, 40}, QRect(0, 0, 40, 40), kFadeOutsideIn, outer, inner);
  EXPECT_EQ(RefAt(out, 0, 0), outer);
  EXPECT_EQ(RefAt(out, 39, 39), outer);
  EXPECT_GE(Red(RefAt(out, 20, 20)), 0xEE);
  EXPECT_EQ(out, Render({40, 40}, QRect(0, 0, 40, 40), kFadeInsideOut, inner, outer));
  // A rectangle one pixel thin still gets its one step.
  const QImage thin = Render({4, 4}, QRect(1, 1, 1, 1), kFadeInsideOut, outer, inner);
  EXPECT_EQ(RefAt(thin, 1, 1), inner);
}

}  // namespace
