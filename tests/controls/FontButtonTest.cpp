/*
 * Checks the font and colour a button holds and the caption it paints from them. Settings are read
 * back through MakeFont, and the painting is judged by the bounding box of pixels in the caption
 * colour.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/FontButton.h"

namespace {

TEST(FontButton, StartsInGreenCourierAndTakesANewFont) {
  CFontButton button;
  EXPECT_EQ(button.GetTextColour(), MakeColourRef(0, 255, 0));
  EXPECT_EQ(button.GetMode(), 0);
  QFont font = button.MakeFont();
  EXPECT_EQ(font.pixelSize(), 36);
  EXPECT_FALSE(font.bold());

  button.SetTextFont(16, 14, 700, CFontButton::kItalic | CFontButton::kStrikeOut, "Arial");
  font = button.MakeFont();
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_FALSE(font.underline());
  EXPECT_TRUE(font.strikeOut());
  // The width asked for is the average character width the font is stretched to.
  EXPECT_NEAR(QFontMetrics(font).averageCharWidth(), 14, 2);
}

TEST(FontButton, DrawsItsCaptionCentredInItsOwnColour) {
  CFontButton button;
  button.resize(160, 40);
  button.setText("Sudoku");
  button.SetTextFont(16, 14, 700, 0, "Arial");
  button.SetTextColour(MakeColourRef(0, 0, 255));
  const QImage image = button.grab().toImage();
  // The box starts inside out, so the first match sets all four sides; right stays -1 if nothing
  // matches.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(0, 0, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // This must stop the test: with no match the centre would be (160 - 1) / 2 = 79.5, close enough
  // to 80 to pass.
  ASSERT_GE(right, 0) << "no pixel in the caption colour";
  EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 6);
  EXPECT_NEAR((top + bottom) / 2.0, image.height() / 2.0, 6);
}

}  // namespace
