/*
 * Checks where the button puts its gradient preview and what it paints, by grabbing the widget
 * into an image and reading pixels. The same button is repainted after each change of selection or
 * fade type, so later checks build on the colours set at the start.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/FadeStyleButton.h"
#include "controls/GradientFill.h"

namespace {

TEST(FadeStyleButton, PreviewIsACentredSquareOfFourFifthsOfTheShortSide) {
  // 30 x 4 / 5 = 24, centred at (50 - 24) / 2 = 13. Fractions are cut off: 31 gives 24.8, so 24,
  // and an offset of 3.5 becomes 3.
  EXPECT_EQ(CFadeStyleButton::PreviewRect({50, 30}), QRect(13, 3, 24, 24));
  EXPECT_EQ(CFadeStyleButton::PreviewRect({31, 31}), QRect(3, 3, 24, 24));
  EXPECT_EQ(CFadeStyleButton::PreviewRect({20, 41}), QRect(2, 12, 16, 16));
}

TEST(FadeStyleButton, DrawsTheGradientAndAFrameWhenSelected) {
  CFadeStyleButton button;
  button.resize(50, 30);
  button.SetFadeType(0);
  button.SetStartColour(MakeColourRef(255, 0, 0));
  button.SetEndColour(MakeColourRef(0, 0, 255));
  const QRect preview = CFadeStyleButton::PreviewRect(button.size());

  // Counts black pixels along row 2, where the upper frame line runs, leaving out two columns at
  // each end.
  const auto frameBlack = [](const QImage& image) {
    int black = 0;
    for (int x = 2; x < image.width() - 2; ++x) black += image.pixel(x, 2) == qRgb(0, 0, 0);
    return black;
  };
  QImage image = button.grab().toImage();
  // Fade type 0 is a flat fill, so the far corner still has the start colour.
  EXPECT_EQ(image.pixel(preview.center()), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(preview.bottomRight()), qRgb(255, 0, 0));
  EXPECT_NE(image.pixel(preview.left() - 1, preview.center().y()), qRgb(255, 0, 0));
  EXPECT_EQ(frameBlack(image), 0);

  // Dotted: some of the line is black, not all of it.
  button.SetSelected(true);
  image = button.grab().toImage();
  EXPECT_GT(frameBlack(image), 5);
  EXPECT_LT(frameBlack(image), image.width() - 4);

  // Left to right: the square is exactly the gradient fill of that rectangle.
  button.SetFadeType(3);
  image = button.grab().toImage();
  QImage reference(button.size(), QImage::Format_RGB32);
  reference.fill(Qt::white);
  {
    QPainter painter(&reference);
    CGradientFill().Fill(painter, preview, 3, MakeColourRef(255, 0, 0), MakeColourRef(0, 0, 255));
  }
  int differing = 0;
  for (int y = preview.top(); y <= preview.bottom(); ++y)
    for (int x = preview.left(); x <= preview.right(); ++x) differing += image.pixel(x, y) != reference.pixel(x, y);
  EXPECT_EQ(differing, 0);
  // Guards the comparison above: two flat fills would match as well.
  EXPECT_NE(image.pixel(preview.left(), preview.center().y()), image.pixel(preview.right(), preview.center().y()));
}

}  // namespace
